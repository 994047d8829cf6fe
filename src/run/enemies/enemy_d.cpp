/*
 * Waits in STATE_IDLE to be set off. The runner's touch does it at once and reports the explosion
 * back to the runner; bullets must wear down currentLife first. Either way SetupKillWaitState
 * parks the spent mine, which stays handed out until ParentRoadIsGone calls Kill and frees its
 * slot.
 */
#include "run/enemies/enemy_d.h"

#include "core/game_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "run/enemies/enemy_factory.h"
#include "run/jumper.h"

int clEnemy_D::soundOwnerID = -1;

void clEnemy_D::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

void clEnemy_D::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_D::StartEnemy(const engine::Vec3& startPos, int) {
    mStartAt(startPos);
    currentState = STATE_IDLE;
}

void clEnemy_D::SetupKillWaitState() {
    willDie = true;
    mPark();
    currentState = STATE_DEAD;
}

void clEnemy_D::NotifyTakeDamage(float damageVal, int damageSource, int) {
    // A spent mine is parked: a second touch or shot in the same frame finds nothing.
    if (willDie || currentState != STATE_IDLE) return;
    // Read while the mine still stands on the road; SetupKillWaitState moves the node away.
    const engine::Vec3 aim = mAimPosition();
    if (damageSource == clEnemyFactory::cDAMAGE_SOURCE_PLAYER) {
        engine::Node* root = enemyRoot.get();
        const engine::Vec3 at = root ? root->transform().position() : node().transform().position();
        // Spent before the runner is told, so a blow that comes back from NotifyExplosion meets
        // willDie.
        SetupKillWaitState();
        mPlaySound(mRandomExplosionSound());
        mFireParticle("Explosion_Medium", aim, false, true);
        if (clJumper* runner = jumper.get()) runner->NotifyExplosion(at, damage, factoryType);
        return;
    }
    // A barrel's blast, for one, ends here, so it does not set off mines.
    if (damageSource != clEnemyFactory::cDAMAGE_SOURCE_PLAYER_BULLET) return;
    currentLife -= damageVal;
    // With a currentLife of 2 and bullets of 1, the first leaves 1 and shows an impact, the second
    // leaves 0 and explodes.
    if (currentLife > 0.0f) {
        mPlaySound(mRandomMetalHitSound());
        mFireParticle("BulletImpact", aim, false, true);
        return;
    }
    SetupKillWaitState();
    mPlaySound(mRandomExplosionSound());
    engine::log().info("ID " + std::to_string(id) + " GUID " + std::to_string(GUID) + " death by Explosion");
    mFireParticle("Explosion_Medium", aim, false, true);
}

void clEnemy_D::ParentRoadIsGone() {
    mPark();
    Kill();
}

void clEnemy_D::KillFX() {
    mPark();
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
