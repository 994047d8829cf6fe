/*
 * Moves one shot from launch to impact and hands it back for reuse. StartBullet places and dresses
 * the bullet and sets it flying; Process then moves it each frame until it leaves the run's
 * bounds, outlives its time or, for a rocket, drops below the ground. Contacts arrive through
 * mHit, which deals the weapon's damage and decides whether the shot ends there. currentState
 * gates it all: outside STATE_FLYING neither Process nor mHit does anything, and KillFX returns
 * the bullet to STATE_IDLE.
 */
#include "run/bullet.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/log.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/trail_renderer.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/main_camera.h"
#include "run/weapon.h"
#include "services/sound_manager.h"

namespace {
void playExplosion() {
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) {
        // The integer range leaves out its upper bound, so this picks one of three consecutive
        // sound ids.
        sound->mPlaySound(clGameDefs::cSOUND_EXPLOSION_1 + engine::random().range(0, 3));
    }
}
// The grenade's radius at the level the profile holds now.
float grenadeRadius() {
    clProfileManagerDefs::stWeaponLevel levels = clWeapon::weaponLevel;
    // The grenade's level entry carries its blast radius in the damage field.
    return clWeapon::mLevelEntry(clWeapon::cMETA_ID_WEAPON_GRENADE, levels.grenadeLevel).damage;
}
}  // namespace

clBullet::clBullet() {
    isAvailable = true;
    isShootable = true;
    defaultLife = currentLife = 1.0f;
    damage = 1.0f;
}

void clBullet::onFirstFrame() {
    clEnemyBase::onFirstFrame();
    trail = node().getComponent<engine::TrailRenderer>();
    if (!boxCollider) boxCollider = node().getComponent<engine::BoxCollider>();
    // A bullet already started before its first frame keeps its collider on.
    if (currentState != STATE_FLYING) mSetCollider(false);
}

void clBullet::mSetCollider(bool aOn) {
    if (engine::BoxCollider* box = boxCollider.get()) box->setEnabled(aOn);
}

void clBullet::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    // Forgetting the type makes the next StartBullet set mesh, trail and collider size again.
    activeBulletType = -1;
}

void clBullet::StartEnemy(int, int) { engine::log().info("Invalid way to start enemy!"); }
void clBullet::StartEnemy(const engine::Vec3&, int) { engine::log().info("Invalid way to start enemy!"); }

void clBullet::StartBullet(const engine::Vec3& startPos, int weaponIdx, const engine::Vec3& spray, bool autoTarget) {
    const clWeapon::stWeaponDef& def = clWeapon::mWeaponDef(weaponIdx);
    // Flies free of the road, under the run's root.
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition(startPos);
    node().transform().setLocalRotation(engine::Quat{});
    // For an aimed shot this is the flight direction, whose length scales the speed; for an
    // unaimed one it is the sideways spread.
    deviation = spray;
    targeted = autoTarget;
    weaponIndex = weaponIdx;
    elapsedTime = 0.0f;
    // Look and collider size depend on the bullet type alone here, so a bullet reused for the same
    // type skips this work.
    if (def.bulletType != activeBulletType) {
        if (engine::MeshRenderer* mesh = meshRenderer.get()) {
            const bool known = def.bulletType >= 0 && def.bulletType < static_cast<int>(ammoMeshArray.size());
            mesh->mesh = known ? ammoMeshArray[static_cast<std::size_t>(def.bulletType)] : engine::kNoMesh;
        }
        if (engine::TrailRenderer* t = trail.get()) t->visible = def.bulletType != cBULLET_ROCKETS;
        if (engine::BoxCollider* box = boxCollider.get()) {
            box->size = def.bulletColliderSize;
            box->center = {};
        }
        activeBulletType = def.bulletType;
    }
    // Has to follow the move to startPos, or the trail would stretch from the bullet's previous
    // place.
    if (engine::TrailRenderer* t = trail.get()) t->clear();
    willDie = false;
    hasActivatedTrail = false;
    currentState = STATE_FLYING;
    mSetCollider(true);
}

void clBullet::Process() {
    if (currentState != STATE_FLYING) return;
    // Scaling by scrollFactor ties both the flight and its age to the run speed: at factor 0.5 a
    // bullet covers 60 units a second and ages half as fast.
    const float step = engine::time().frameTime() * clEngine::scrollFactor;
    elapsedTime += step;
    engine::Transform& t = node().transform();
    if (targeted) {
        t.setPosition(t.position() + deviation * (step * cSPEED));
    } else {
        // The sideways spread is per frame, the forward motion per second.
        const engine::Vec3 local{deviation.x / 70.0f, deviation.y / 70.0f, step * cSPEED};
        // With a deviation.x of 7 the shot drifts 0.1 units sideways each frame, while a step of
        // 1/60 carries it 2 units forward.
        t.setPosition(t.position() + t.localRotation().rotate(local));
    }
    const engine::Vec3 p = t.position();
    // A rocket that reaches the ground without a hit bursts there with the grenade's current
    // radius; a direct hit uses the RPG's radius in mExplode. The return keeps the bounds check
    // below from killing it a second time.
    if (activeBulletType == cBULLET_ROCKETS && p.y < 0.0f) {
        playExplosion();
        mFireParticle("Explosion_Big", p, false, false);
        clWeapon::GenerateRadialDamageBlast(p, grenadeRadius(), 100.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, id);
        Kill();
        clMainCamera::mShakeMain(0.5f);
        return;
    }
    // The weapon shifts the far limit: a rangeModZ of 10 lets its bullets reach z 80 instead of
    // 70.
    const float maxZ = clWeapon::mWeaponDef(weaponIndex).rangeModZ + cMAX_Z;
    if (p.x > cMAX_X || p.x < cMIN_X || p.z < cMIN_Z || p.z > maxZ || elapsedTime > 5.0f) {
        Kill();
        return;
    }
    // The trail length must be restored for every flight, because KillFX leaves it at 0. Double
    // damage makes the trail three times as long and wide.
    if (!hasActivatedTrail && !willDie) {
        hasActivatedTrail = true;
        if (engine::TrailRenderer* tr = trail.get()) {
            const float w = clEngine::MOD_DoubleDamage ? 0.3f : 0.1f;
            tr->time = w;
            tr->startWidth = w;
        }
    }
}

void clBullet::onContact(engine::Component& other) { mHit(other.node()); }

void clBullet::mHit(engine::Node& aOther) {
    // Only a flying bullet hits: a parked or spent one passes through everything.
    if (currentState != STATE_FLYING || willDie) return;
    clEnemyBase* enemy = aOther.getComponent<clEnemyBase>();
    if (!enemy) {
        engine::log().info("Unexpected collision! : " + aOther.name());
        return;
    }
    if (enemy->factoryType == clEnemyFactory::cBULLET || enemy->willDie) return;
    // Crates, boxes and the tank are passed over, never shot.
    if (!enemy->isShootable) return;
    // Weapon level and double damage are read at impact, not when the shot was fired.
    float dmg = clWeapon::GetWeaponDamageValueForCurrentLevel(weaponIndex);
    if (clEngine::MOD_DoubleDamage) dmg *= 2.0f;
    enemy->NotifyTakeDamage(dmg, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, id);
    if (activeBulletType == cBULLET_ROCKETS) mExplode();
    // Shotgun pellets and piercing rounds survive the hit and can go on to strike further targets.
    if (activeBulletType == cBULLET_SHOTGUN || activeBulletType == cBULLET_PIERCING) return;
    // NotifyTakeDamage kills the bullet and sets willDie, so this avoids a second Kill if that has
    // already happened.
    if (!willDie) Kill();
}

void clBullet::mExplode() {
    const engine::Vec3 p = node().transform().position();
    playExplosion();
    mFireParticle("Explosion_Big", p, false, false);
    clWeapon::GenerateRadialDamageBlast(p, clWeapon::cWD_RPG.blastRadius, 100.0f,
                                        clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, id);
}

void clBullet::NotifyTakeDamage(float, int, int) {
    if (willDie) return;
    if (engine::TrailRenderer* t = trail.get()) t->time = 0.0f;
    willDie = true;
    Kill();
}

void clBullet::GoUnder() {
    if (engine::TrailRenderer* t = trail.get()) t->time = 0.0f;
}

void clBullet::KillFX() {
    if (engine::TrailRenderer* t = trail.get()) {
        t->time = 0.0f;
        t->clear();
    }
    // The collider goes off and the state goes idle before parking, so a pooled bullet cannot hit
    // anything.
    mSetCollider(false);
    currentState = STATE_IDLE;
    mPark();
}
