/*
 * Drives a pooled road hazard that moves by itself once it is started. StartEnemy places it and
 * moves it under the run's root, Process then spins it and carries it towards lower z until it is
 * killed past the end, and hits and contacts arrive through NotifyTakeDamage and mCollide. Moving,
 * taking damage and crushing others all depend on currentState being STATE_IDLE.
 */
#include "run/enemies/enemy_f.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/time.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"

int clEnemy_F::soundOwnerID = -1;

void clEnemy_F::onFirstFrame() {
    clEnemyBase::onFirstFrame();
}

// Clearing isAvailable takes the object out of the factory's search, and restoring currentLife
// keeps a reused object from starting with old damage.
void clEnemy_F::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

// Parks first because a started object hangs from the run's root. The factory's onDestroy calls
// the base Finish directly to avoid this move.
void clEnemy_F::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_F::StartEnemy(const engine::Vec3& startPos, int) {
    // Listed on the spawning block, so blasts reach it and the block's recycling ends it, but
    // carried by the run's root: it rolls at its own speed, not the road's.
    mStartAt(startPos);
    // The world position is read before the change of parent and written back after it, so the new
    // parent cannot shift the object.
    const engine::Vec3 at = node().transform().position();
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition(at);
    hasPlayedSound = false;
    currentState = STATE_IDLE;
}

void clEnemy_F::Process() {
    if (currentState != STATE_IDLE) return;
    const float dt = engine::time().frameTime();
    if (engine::Node* spin = rotatingObj.get()) {
        // The angle comes from total time, not from adding up frames: 90 degrees per second gives
        // the initial rotation plus 180 at t = 2.
        const float t = static_cast<float>(engine::time().timeSinceStart());
        const engine::Vec3 e = initialRotation + rotationVector * t;
        spin->transform().setLocalRotation(engine::Quat::fromEulerDegrees(e.x, e.y, e.z));
    }
    engine::Transform& me = node().transform();
    // With a scrollFactor of 1 and a 0.02 s frame this moves 0.7 units; a scrollFactor of 0 stops
    // it.
    me.setPosition(me.position() + engine::Vec3{0.0f, 0.0f, -cROLL_SPEED * clEngine::scrollFactor * dt});
    const float z = me.position().z;
    clJumper* runner = jumper.get();
    // With no runner the depth is measured from z 0, so the sound still gets its cue.
    const float depth = runner ? z - runner->transform().position().z : z;
    if (!hasPlayedSound && depth < 45.0f) {
        hasPlayedSound = true;
        mPlaySound(clGameDefs::cSOUND_BURN);
    }
    if (z < -5.0f) Kill();
}

void clEnemy_F::NotifyTakeDamage(float damageVal, int damageSource, int) {
    if (willDie || currentState != STATE_IDLE) return;
    // Read before any Kill, because the bullet branch fires its explosion after Kill.
    const engine::Vec3 aim = mAimPosition();
    // Contact with the player kills at once, whatever life is left.
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER) {
        mPlaySound(clGameDefs::cSOUND_WOOD_DESTROYED);
        mFireParticle("Explosion_Medium", aim, false, true);
        engine::Node* root = enemyRoot.get();
        const engine::Vec3 at = root ? root->transform().position() : node().transform().position();
        if (clJumper* runner = jumper.get()) runner->NotifyExplosion(at, damage, factoryType);
        Kill();
        return;
    }
    currentLife -= damageVal;
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET) {
        if (currentLife <= 0.0f) {
            Kill();
            mPlaySound(clGameDefs::cSOUND_WOOD_DESTROYED);
            mFireParticle("Explosion_Medium", aim, false, true);
        } else {
            mPlaySound(clGameDefs::cSOUND_BULLET_ON_WOOD);
            mFireParticle("BulletImpact", aim, false, true);
        }
        return;
    }
    if (currentLife <= 0.0f) Kill();
}

void clEnemy_F::mCollide(engine::Node& aOther) {
    if (willDie || currentState != STATE_IDLE) return;
    if (clEnemyBase* other = mCrushable(aOther)) other->NotifyTakeDamage(damage, clEnemyFactory::cDAMAGE_SOURCE_ENEMY, id);
}

void clEnemy_F::ParentRoadIsGone() {
    mPark();
    Kill();
}

void clEnemy_F::KillFX() {
    mPark();
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
