/*
 * Runs a barrel's life from hand-out to the end of its road block. Damage reports drive it: the
 * runner's touch starts a slide that Process carries on, while bullets and other blows wear down
 * currentLife until mDestroy ends it. A destroyed barrel is parked but stays handed out; Kill,
 * reached through ParentRoadIsGone, frees its slot. The red kind shares this code and differs
 * through mIsRed and mSoundOwner.
 */
#include "run/enemies/enemy_b.h"

#include <cmath>

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "progression/mission_system.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/main_camera.h"
#include "run/weapon.h"

int clEnemy_B::soundOwnerID = -1;
int clEnemy_C::soundOwnerID = -1;

namespace {
}  // namespace

void clEnemy_B::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

void clEnemy_B::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_B::StartEnemy(const engine::Vec3& startPos, int) {
    mStartAt(startPos);
    const float yaw = mIsRed() ? 0.0f : static_cast<float>(engine::random().range(0, 90));
    node().transform().setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, yaw, 0.0f));
    bounceForce = 0.0f;
    currentState = STATE_IDLE;
}

// The slide loses 2% of its force per call: 4.0 becomes 3.92, and about half is left after 34
// calls. The state stays STATE_BOUNCE, so the barrel cannot be kicked twice.
void clEnemy_B::Process() {
    if (currentState != STATE_BOUNCE) return;
    engine::Transform& t = node().transform();
    t.setPosition(t.position() + bounceVector * (engine::time().frameTime() * clEngine::scrollFactor * bounceForce));
    bounceForce *= 0.98f;
}

void clEnemy_B::mDestroy() {
    // Dying first: its own blast, or a chain coming back to it, finds it already gone.
    willDie = true;
    // Read before mPark moves the node away from where it blew up.
    deathPosition = mAimPosition();
    mPark();
    currentState = STATE_DEAD;
}

void clEnemy_B::NotifyTakeDamage(float damageVal, int damageSource, int damageSourceId) {
    if (willDie) return;
    clJumper* runner = jumper.get();
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER) {
        if (currentState != STATE_IDLE || !runner) return;
        mPlaySound(clGameDefs::cSOUND_BARREL_IMPACT);
        const engine::Vec3 here = node().transform().position();
        // Pushes away from the runner along x alone: barrel at 2, runner at 1.5 gives 0.5,
        // normalized to (1, 0, 0).
        bounceVector = engine::Vec3{here.x - runner->transform().position().x, 0.0f, 0.0f}.normalized();
        bounceForce = 4.0f;
        runner->NotifyStaticCollision(here);
        currentState = STATE_BOUNCE;
        clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_SLAM_BARRELS, 1, nullptr);
        return;
    }
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET) {
        currentLife -= damageVal;
        // Taken now because mDestroy parks the barrel, and the effect, the blast and the shake
        // test still need the spot.
        const engine::Vec3 aim = mAimPosition();
        if (currentLife > 0.0f) {
            mPlaySound(engine::random().range(0, 20) == 5 ? clGameDefs::cSOUND_RICOCHET : mRandomMetalHitSound());
            mFireParticle("BulletImpact", aim, false, true);
            return;
        }
        mDestroy();
        mPlaySound(mRandomExplosionSound());
        mFireParticle("Explosion_Big", aim, false, true);
        clWeapon::GenerateRadialDamageBlast(aim, cBLAST_RANGE, cBLAST_DAMAGE, clEnemyFactory::cDAMAGE_SOURCE_ENEMY, id);
        // Distance ahead of the runner along z: 3 shakes the camera, 8 does not, and a barrel
        // already behind him gives a negative depth and shakes it too.
        const float depth = runner ? aim.z - runner->transform().position().z : aim.z;
        if (depth < 5.0f) clMainCamera::mShakeMain(0.2f);
        if (mIsRed()) {
            clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_KILL_HAZARD, factoryType, nullptr);
        }
        return;
    }
    clEnemyFactory* factory = enemyFactory.get();
    // The runner's own sources have returned above, so damageSourceId is read here as a pool id.
    clEnemyBase* from = factory ? factory->GetEnemy(damageSourceId) : nullptr;
    if (from && from->factoryType == clEnemyFactory::cENEMY_F) {
        if (mIsRed()) {
            engine::log().info("ID " + std::to_string(id) + " GUID " + std::to_string(GUID) + " death by Spool Hit");
        }
        const engine::Vec3 aim = mAimPosition();
        mDestroy();
        mFireParticle("Explosion_Medium", aim, false, true);
        return;
    }
    currentLife -= damageVal;
    if (currentLife <= 0.0f) mDestroy();  // silently: no effect, no blast
}

void clEnemy_B::ParentRoadIsGone() {
    mPark();
    Kill();
}

void clEnemy_B::KillFX() {
    mPark();
    if (mSoundOwner() == GUID) mSoundOwner() = -1;
}
