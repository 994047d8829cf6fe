/*
 * Moves a thrown hazard along the road from the position given to StartEnemy until it is destroyed
 * or passes behind the origin. Process does the spin, the flight and the optional fall; mCollide
 * passes damage on to enemies it touches, and NotifyTakeDamage decides by the source of a hit how
 * the hazard ends.
 */
#include "run/enemies/enemy_i.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/time.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"

int clEnemy_I::soundOwnerID = -1;

void clEnemy_I::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

void clEnemy_I::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_I::StartEnemy(const engine::Vec3& startPos, int) {
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition(startPos);
    if (useGravity) {
        if (engine::Node* shadow = shadowObject.get()) shadow->transform().setPosition({startPos.x, 0.0f, startPos.z});
    }
    willDie = false;
    hasPlayedSound = false;
    currentState = STATE_IDLE;
    mPlaySound(overrideSound ? sndSpawn : clGameDefs::cSOUND_BARREL_IMPACT);
}

void clEnemy_I::Process() {
    if (currentState != STATE_IDLE) return;
    const float dt = engine::time().frameTime();
    if (doRotation) {
        if (engine::Node* spin = rotatingObj.get()) {
            // The angle comes from total running time, not from a sum of steps. At the default 360
            // degrees a second, 0.25 s adds 90 degrees about z.
            const engine::Vec3 e = initialRotation + rotationVector * static_cast<float>(engine::time().timeSinceStart());
            spin->transform().setLocalRotation(engine::Quat::fromEulerDegrees(e.x, e.y, e.z));
        }
    }
    engine::Transform& me = node().transform();
    engine::Vec3 p = me.position() + engine::Vec3{0.0f, 0.0f, zTranslationSpeed * dt * clEngine::scrollFactor};
    if (useGravity) {
        // The fall has a constant speed of 9 units a second, without acceleration, and stops at 0.
        // From height 2 it takes about 0.22 s.
        if (p.y > 0.0f) p.y = p.y - 9.0f * dt < 0.0f ? 0.0f : p.y - 9.0f * dt;
        if (engine::Node* shadow = shadowObject.get()) shadow->transform().setPosition({p.x, 0.0f, p.z});
    }
    me.setPosition(p);
    clJumper* runner = jumper.get();
    const float depth = runner ? p.z - runner->transform().position().z : p.z;
    if (!hasPlayedSound && depth < 45.0f) {
        hasPlayedSound = true;
        mPlaySound(overrideSound ? sndPassPlayer : clGameDefs::cSOUND_BOSS_PROJECTILE);
    }
    // Tests world z, not the depth from the runner used for the sound above.
    if (p.z < -5.0f) Kill();
}

void clEnemy_I::NotifyTakeDamage(float damageVal, int damageSource, int) {
    if (willDie || currentState != STATE_IDLE) return;
    // Read before any Kill, because the bullet branch places its explosion after Kill, when the
    // node may already be parked.
    const engine::Vec3 aim = mAimPosition();
    const int explode = overrideSound ? sndExplode : clGameDefs::cSOUND_EXPLOSION_2;
    // Contact with the player sets it off whatever life is left; damageVal plays no part.
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER) {
        mPlaySound(explode);
        mFireParticle("Explosion_Big", aim, false, true);
        if (clJumper* runner = jumper.get()) runner->NotifyExplosion(node().transform().position(), damage, factoryType);
        Kill();
        return;
    }
    currentLife -= damageVal;
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET) {
        if (currentLife <= 0.0f) {
            Kill();
            mPlaySound(explode);
            mFireParticle("Explosion_Big", aim, false, true);
        } else {
            mPlaySound(overrideSound ? sndBulletImpact : mRandomMetalHitSound());
            mFireParticle("BulletImpact", aim, false, true);
        }
        return;
    }
    // Damage from other sources ends it without sound or explosion.
    if (currentLife <= 0.0f) Kill();
}

void clEnemy_I::mCollide(engine::Node& aOther) {
    if (willDie || currentState != STATE_IDLE) return;
    // Only the other enemy is hurt; the hazard loses no life and flies on.
    if (clEnemyBase* other = mCrushable(aOther)) other->NotifyTakeDamage(damage, clEnemyFactory::cDAMAGE_SOURCE_ENEMY, id);
}

void clEnemy_I::KillFX() {
    mPark();
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
