/*
 * Carries a thrown grenade from launch to blast. StartThrowable sets up the arc and enters
 * STATE_FLYING, the one state in which Process does anything; Process then moves the node each
 * call until the projectile lands, and deals the radial damage there. KillFX puts the state back
 * to idle and parks the object, so each throw must begin with StartThrowable.
 */
#include "run/throwable.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/trail_renderer.h"
#include "run/enemies/enemy_factory.h"
#include "run/main_camera.h"
#include "run/weapon.h"
#include "services/sound_manager.h"

void clThrowable::onFirstFrame() {
    clEnemyBase::onFirstFrame();
    trail = node().getComponent<engine::TrailRenderer>();
}

void clThrowable::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    activeBulletType = -1;
}

void clThrowable::StartEnemy(int, int) { engine::log().info("Invalid way to start enemy!"); }
void clThrowable::StartEnemy(const engine::Vec3&, int) { engine::log().info("Invalid way to start enemy!"); }

void clThrowable::StartThrowable(const engine::Vec3& startPos, float distZ, int throwableType) {
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition(startPos);
    // The type doubles as the mesh index; a type outside the array leaves every mesh hidden.
    for (std::size_t i = 0; i < ammoMeshArray.size(); ++i) {
        if (engine::Node* mesh = ammoMeshArray[i].get()) mesh->setActive(static_cast<int>(i) == throwableType);
    }
    activeBulletType = throwableType;
    // Cleared after the move, so no streak is drawn from where the last throw ended.
    if (engine::TrailRenderer* t = trail.get()) {
        t->clear();
        t->visible = true;
    }
    // The 2D path holds world height in x and world z in y: from height 1, z 10 with distZ 45, it
    // runs (1, 10) to (1, 55).
    projectile.Initialize({startPos.y, startPos.z}, {startPos.y, startPos.z + distZ}, cARCH, cFLIGHT_TIME, false);
    elapsedTime = 0.0f;
    willDie = false;
    hasActivatedTrail = false;
    currentState = STATE_FLYING;
}

void clThrowable::Process() {
    if (currentState != STATE_FLYING) return;
    projectile.Process();
    engine::Transform& t = node().transform();
    const engine::Vec3 p{t.position().x, projectile.position.x, projectile.position.y};
    t.setPosition(p);
    if (projectile.HasLanded()) {
        for (engine::NodeRef& ref : ammoMeshArray) {
            if (engine::Node* mesh = ref.get()) mesh->setActive(false);
        }
        if (clSoundManager* sound = clGameRefs::pSoundManager.get()) {
            sound->mPlaySound(clGameDefs::cSOUND_EXPLOSION_1 + engine::random().range(0, 3));
        }
        mFireParticle("Explosion_Big", p, false, false);
        // The blast radius is read from the grenade level's damage field.
        const float radius =
            clWeapon::mLevelEntry(clWeapon::cMETA_ID_WEAPON_GRENADE, clWeapon::weaponLevel.grenadeLevel).damage;
        clWeapon::GenerateRadialDamageBlast(p, radius, 100.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET, id);
        Kill();
        clMainCamera::mShakeMain(0.5f);
        return;
    }
    // Runs once per throw, restoring the trail time that KillFX zeroed.
    if (!hasActivatedTrail && !willDie) {
        hasActivatedTrail = true;
        if (engine::TrailRenderer* tr = trail.get()) {
            tr->startWidth = 0.5f;
            tr->time = 1.0f;
        }
    }
}

void clThrowable::NotifyTakeDamage(float, int, int) {
    // Only the first hit counts, and it ends the flight without a blast.
    if (willDie) return;
    if (engine::TrailRenderer* t = trail.get()) t->time = 0.0f;
    willDie = true;
    Kill();
}

void clThrowable::GoUnder() {
    if (engine::TrailRenderer* t = trail.get()) t->time = 0.0f;
}

void clThrowable::KillFX() {
    if (engine::TrailRenderer* t = trail.get()) {
        t->time = 0.0f;
        t->clear();
    }
    currentState = STATE_IDLE;
    mPark();
}
