/*
 * Drives a tank through a timed run: a short entrance, about four seconds in play, an exit and a
 * brief wind-down before Kill. Process moves through these states in order and restarts
 * elapsedTime at each change, so every threshold counts from the start of its own state. Missiles
 * are asked for by name through receiveMessage and leave in STATE_IN; enemies touched on the way
 * are damaged by mCollide. The node stays where StartEnemy put it while Process runs; what moves
 * during the exit is the centre of the collider.
 */
#include "run/enemies/enemy_j.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/time.h"
#include "run/bullet.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/main_camera.h"
#include "run/weapon.h"
#include "services/sound_manager.h"

int clEnemy_J::rideMode = clEnemy_J::cRIDE_MODE_POWERUP;
int clEnemy_J::soundOwnerID = -1;
// Goes false when a run starts and true in KillFX, so true means that a run has ended since the
// last reset.
bool clEnemy_J::isReadyToGo = false;
// Set on the object's first frame and dropped by mResetStatics, so it can be empty before the one
// and after the other.
engine::ComponentRef<clEnemy_J> clEnemy_J::instance;

void clEnemy_J::mResetStatics() {
    rideMode = cRIDE_MODE_POWERUP;
    soundOwnerID = -1;
    isReadyToGo = false;
    instance.reset();
}

bool clEnemy_J::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    // The IN clip's key frames ask for the missiles by name.
    if (aName == "RequestFireTankMissile") {
        RequestFireTankMissile();
        return true;
    }
    // Names not handled here go on to the base class, which would otherwise lose its messages.
    return clEnemyBase::receiveMessage(aName, aMessage);
}

void clEnemy_J::mSetAnim(int aState) {
    if (engine::Animator* a = animator.get()) a->setInteger("pState", aState);
}

void clEnemy_J::mSetCollider(bool aOn) {
    if (engine::BoxCollider* c = theCollider.get()) c->setEnabled(aOn);
}

void clEnemy_J::mPushCollider(float aSpeed) {
    engine::BoxCollider* c = theCollider.get();
    // Slides the box forward along z. The limit is tested before the step, so the centre can end
    // slightly past 80.
    if (c && c->center.z < 80.0f) c->center.z += aSpeed * engine::time().frameTime();
}

void clEnemy_J::onFirstFrame() {
    clEnemyBase::onFirstFrame();
    instance = this;
    mSetAnim(cANIM_STATE_OUT);
    // Has to come before the centre and enabled calls below, which do nothing while the reference
    // is empty.
    theCollider = node().getComponent<engine::BoxCollider>();
    if (engine::BoxCollider* c = theCollider.get()) c->center = originalColiderOffset;
    mSetCollider(false);
    requestTankMissile = false;
    if (engine::Node* p = parSpeed.get()) p->setActive(false);
    if (engine::Node* p = parFire.get()) p->setActive(false);
}

void clEnemy_J::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

void clEnemy_J::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_J::StartEnemy(int, int) {
    isReadyToGo = false;
    willDie = false;
    currentState = STATE_ENTER;
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition({4.5f, 0.0f, 0.0f});
    mSetAnim(cANIM_STATE_ENTER);
    // Starting lastExplosionTime at 0 lets the first crushed enemy sound at once.
    elapsedTime = lastExplosionTime = 0.0f;
    if (engine::Node* p = parSpeed.get()) p->setActive(true);
    if (engine::Node* p = parFire.get()) p->setActive(false);
    // Drops a request left from an earlier run, which would otherwise fire as soon as STATE_IN
    // begins.
    requestTankMissile = false;
    mPlaySound(clGameDefs::cSOUND_TANK_BURST);
}

void clEnemy_J::Process() {
    const float dt = engine::time().frameTime();
    elapsedTime += dt;
    // Stops just below zero, which is enough for the test in mCollide.
    if (lastExplosionTime >= 0.0f) lastExplosionTime -= dt;
    switch (currentState) {
        case STATE_ENTER:
            if (elapsedTime > 0.2f) {
                mSetAnim(cANIM_STATE_IN);
                currentState = STATE_IN;
                elapsedTime = 0.0f;
                // The tank can crush from here until the end of STATE_EXIT, where the collider
                // goes off again.
                mSetCollider(true);
                // The id is kept because mStopSound needs it to end this loop.
                tankSoundLoopID = mPlaySound(clGameDefs::cSOUND_TANK_LOOP, 1.0f, true);
            }
            break;
        case STATE_IN:
            // No other state consumes the request, so one that arrives during the entrance waits
            // for this state.
            if (requestTankMissile) {
                requestTankMissile = false;
                FireMissile();
            }
            if (elapsedTime > 4.0f) {
                mFireParticle("Explosion_Big", node().transform().position(), false, false);
                mPlaySound(clGameDefs::cSOUND_BARREL_IMPACT);
                if (engine::Node* p = parFire.get()) p->setActive(true);
                if (engine::Node* p = parSpeed.get()) p->setActive(false);
                mSetAnim(cANIM_STATE_EXIT);
                currentState = STATE_EXIT;
                elapsedTime = 0.0f;
                if (clSoundManager* sound = clGameRefs::pSoundManager.get()) {
                    sound->mStopSound(clGameDefs::cSOUND_TANK_LOOP, tankSoundLoopID);
                }
                // Marks the loop as stopped, so KillFX does not stop it a second time.
                tankSoundLoopID = -1;
                mPlaySound(clGameDefs::cSOUND_TANK_BURST);
            }
            break;
        case STATE_EXIT:
            // At 30 units a second for 2 s the box moves about 60 units ahead, unless it reaches
            // the limit first.
            mPushCollider(30.0f);
            if (elapsedTime > 2.0f) {
                mSetAnim(cANIM_STATE_OUT);
                currentState = STATE_OUT;
                elapsedTime = 0.0f;
                mSetCollider(false);
            }
            break;
        case STATE_OUT:
            mPushCollider(60.0f);
            if (elapsedTime > 0.1f) {
                if (engine::Node* p = parFire.get()) p->setActive(false);
                // Undoes the pushes, so the next run from the pool begins with the box in its
                // original place.
                if (engine::BoxCollider* c = theCollider.get()) c->center = originalColiderOffset;
                Kill();
            }
            break;
        default:
            break;
    }
}

// Takes a pooled bullet and starts it as a rocket; with none to be had it logs and returns, and
// the request that led here is already spent.
void clEnemy_J::FireMissile() {
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clEnemyFactory* factory = enemyFactory.get();
    const int index = dispenser ? dispenser->SpawnEnemy(clEnemyFactory::cBULLET) : -1;
    clEnemyBase* pooled = factory ? factory->GetEnemy(index) : nullptr;
    if (!pooled) {
        engine::log().info("WARINING: No bullets on cache? Maybe we need to increase the factory value");
        return;
    }
    // The pool hands out base pointers, so the type is checked before StartBullet can be called.
    auto* bullet = dynamic_cast<clBullet*>(pooled);
    if (!bullet) {
        engine::log().error("Unable to retrieve bullet script?!");
        pooled->Kill();  // handed out but never flying: back to the pool, uncounted
        return;
    }
    engine::Node* pivot = missilePivot.get();
    const engine::Vec3 from = pivot ? pivot->transform().position() : node().transform().position();
    // Sideways spread against a forward part of 1: 0.1 turns the shot by about 5.7 degrees.
    const float r = engine::random().range(-0.1f, 0.1f);
    bullet->StartBullet(from, clWeapon::cWEAPON_ID_RPG, engine::Vec3{r, 0.0f, 1.0f}.normalized(), false);
    mFireParticle("TankMissile", from, false, false);
}

void clEnemy_J::mCollide(engine::Node& aOther) {
    if (willDie) return;
    clEnemyBase* other = mCrushable(aOther);
    if (!other) return;
    // Limits the sound alone: enemies crushed within the gap share one explosion sound, while each
    // still gets its shake, particle and damage.
    if (lastExplosionTime <= 0.0f) {
        lastExplosionTime = cCRUSH_SOUND_GAP;
        mPlaySound(mRandomExplosionSound());
    }
    clMainCamera::mShakeMain(0.1f);
    mFireParticle("Explosion_Big", aOther.transform().position(), false, false);
    other->NotifyTakeDamage(damage, clEnemyFactory::cDAMAGE_SOURCE_ENEMY, id);
}

void clEnemy_J::KillFX() {
    // Covers a kill while the loop is still playing, before STATE_IN has run its time; without
    // this the sound would go on after the tank is gone.
    if (tankSoundLoopID != -1) {
        if (clSoundManager* sound = clGameRefs::pSoundManager.get()) {
            sound->mStopSound(clGameDefs::cSOUND_TANK_LOOP, tankSoundLoopID);
        }
        tankSoundLoopID = -1;
    }
    mPark();
    if (soundOwnerID == GUID) soundOwnerID = -1;
    isReadyToGo = true;
}
