/*
 * Runs the truck boss as a state machine paced by its animation clips. The clips send named
 * messages, the receiver turns them into flags, and Process reads the flags each frame to change
 * state, fire or finish the death. Damage comes in separately through NotifyTakeDamage, which
 * shares willDie, canBeHit, currentState and elapsedTime with Process. Init leaves the truck
 * inactive, and StartEnemy has to follow before Process does anything.
 */
#include "run/enemies/enemy_m.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/time.h"
#include "run/enemies/boss_kill.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/jumper.h"
#include "services/sound_manager.h"
#include "ui/menu_gauge.h"

int clEnemy_M::soundOwnerID = -1;

// The strings are the event names the clips send, so the spelling must match on both sides,
// OffRoadIdleCyle included. The handlers take no data, so the message itself is not passed on.
bool clEnemy_M_EventReciever::receiveMessage(std::string_view aName, const engine::Message*) {
    static const engine::MessageTable table{
        engine::MessageTable<clEnemy_M_EventReciever>::on("IdleCycle", &clEnemy_M_EventReciever::IdleCycle),
        engine::MessageTable<clEnemy_M_EventReciever>::on("OffRoadIdleCyle", &clEnemy_M_EventReciever::OffRoadIdleCyle),
        engine::MessageTable<clEnemy_M_EventReciever>::on("CanBeHit", &clEnemy_M_EventReciever::CanBeHit),
        engine::MessageTable<clEnemy_M_EventReciever>::on("DeathJump", &clEnemy_M_EventReciever::DeathJump),
        engine::MessageTable<clEnemy_M_EventReciever>::on("DeathAnimationCompleted",
                                                          &clEnemy_M_EventReciever::DeathAnimationCompleted),
        engine::MessageTable<clEnemy_M_EventReciever>::on("Skid", &clEnemy_M_EventReciever::Skid),
    };
    return table.dispatch(*this, aName, nullptr);
}

void clEnemy_M::mSetAnim(int aState) {
    if (engine::Animator* a = animator.get()) a->setInteger("pState", aState);
}

void clEnemy_M::mShowGauge(bool aOn) {
    if (engine::Node* g = gaugePivot.get()) g->setActive(aOn);
}

void clEnemy_M::mUpdateGauge() {
    // originalLife is zero until StartEnemy sets it, which is why StartEnemy does so before
    // calling here.
    if (originalLife == 0.0f) return;
    float v = currentLife / originalLife;
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    if (clMenuGauge* g = gauge.get()) {
        g->value = v;
        g->UpdateGauge();
    }
}

// Can be called whether or not the loop plays, since -1 means no loop. The id is forgotten even
// without a sound manager, so a stale one is not stopped later.
void clEnemy_M::mStopLoop() {
    if (truckSoundLoopID == -1) return;
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mStopSound(clGameDefs::cSOUND_TRUCK_LOOP, truckSoundLoopID);
    truckSoundLoopID = -1;
}

void clEnemy_M::onFirstFrame() {
    clEnemyBase::onFirstFrame();
    collider = node().getComponent<engine::BoxCollider>();
    // The box's own centre is kept as the base for mFollowBody; adding the body's offset to the
    // live centre would make it pile up frame after frame.
    if (engine::BoxCollider* c = collider.get()) colliderCenter = c->center;
    mSetAnim(cANIM_STATE_DEAD);
    if (engine::Node* p = deathParticles.get()) p->setActive(false);
}

void clEnemy_M::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_NOT_ACTIVE;
    willDie = false;
    currentLife = defaultLife;
}

void clEnemy_M::Finish() {
    mStopLoop();
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_M::StartEnemy(int, int) {
    if (engine::Node* p = deathParticles.get()) p->setActive(false);
    willDie = false;
    currentState = STATE_ENTER_SCENE;
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition({5.0f, 0.0f, 0.0f});
    elapsedTime = 0.0f;
    idleCycleCounter = offRoadCycleCounter = 0;
    originalLife = defaultLife;
    mUpdateGauge();
    mShowGauge(false);
    mSetAnim(cANIM_STATE_ENTER);
    if (clEnemy_M_EventReciever* ev = eventReciever.get()) {
        ev->ResetEventFlags();
        // ResetEventFlags leaves this flag alone, so one left from an earlier run must be cleared
        // by hand.
        ev->canBeHit = false;
    }
    canBeHit = false;
    mPlaySound(clGameDefs::cSOUND_TRUCK_GO);
    // An old loop has to end before its id is overwritten below, or nothing could stop it any
    // more.
    mStopLoop();
    truckSoundLoopID = mPlaySound(clGameDefs::cSOUND_TRUCK_LOOP, 1.0f, true);
    mFollowBody();
}

void clEnemy_M::mFollowBody() {
    // Bullets meet the object that carries the behaviour: its box goes where the clips drive.
    engine::BoxCollider* c = collider.get();
    engine::Node* b = body.get();
    if (c && b) c->center = colliderCenter + b->transform().localPosition();
}

void clEnemy_M::mEnterDeath() {
    mStopLoop();
    mSetAnim(cANIM_STATE_DIE);
    currentState = STATE_DYING;
    elapsedTime = 0.0f;
}

// Takes an enemy from the dispenser, looks it up in the factory by id and starts it at a random
// pivot. If no enemy comes back, the shot is dropped without a flame.
void clEnemy_M::mFireProjectile() {
    if (firePivot.empty()) {
        engine::log().warning("The truck boss has no fire pivot; its shot is skipped");
        return;
    }
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clEnemyFactory* factory = enemyFactory.get();
    const int shotId = dispenser ? dispenser->SpawnEnemy(clEnemyFactory::cENEMY_N) : -1;
    clEnemyBase* shot = factory ? factory->GetEnemy(shotId) : nullptr;
    if (!shot) return;
    // The draw is used as an index, so range must leave out its upper bound: three pivots give 0,
    // 1 or 2.
    const int pick = engine::random().range(0, static_cast<int>(firePivot.size()));
    engine::Node* pivot = firePivot[static_cast<std::size_t>(pick)].get();
    shot->StartEnemy(pivot ? pivot->transform().position() : node().transform().position(), 0);
    if (engine::Node* at = spawnExplosionPivot.get()) mFireParticle("FlameBurst", at->transform().position(), false, false);
}

void clEnemy_M::Process() {
    if (currentState == STATE_NOT_ACTIVE || currentState == STATE_DEAD) return;
    const float dt = engine::time().frameTime();
    clJumper* runner = jumper.get();
    const bool crouching = runner && runner->isCrouching;
    // A stopped animator also stops the clips' events, so cycles, shots and swerves wait for the
    // runner to stand up. A dying truck keeps moving so its death clip can finish.
    if (engine::Animator* a = animator.get()) a->speed = crouching && !willDie ? 0.0f : 1.0f;
    clEnemy_M_EventReciever* ev = eventReciever.get();
    if (!ev) return;
    mFollowBody();
    // Handled ahead of the switch, since the state changes below reset this flag and the sound
    // would be lost.
    if (ev->skid) {
        ev->skid = false;
        mPlaySound(clGameDefs::cSOUND_TRUCK_SKID);
    }
    elapsedTime += dt;
    switch (currentState) {
        case STATE_ENTER_SCENE:
            if (ev->idleCycle) {
                mSetAnim(cANIM_STATE_IDLE);
                currentState = STATE_IDLE;
                // Without this the event that ended the entry would count as the first idle cycle
                // and fire a shot on the next frame.
                ev->ResetEventFlags();
                mShowGauge(true);
                canBeHit = true;
            }
            break;
        case STATE_IDLE:
            if (runner && runner->willDie) {
                currentState = STATE_LEAVE_SCENE;
                mSetAnim(cANIM_STATE_LEAVE);
                mPlaySound(clGameDefs::cSOUND_TRUCK_GO);
                mStopLoop();
                break;
            }
            if (willDie) {
                if (elapsedTime > cDYING_AT_IDLE_AFTER || ev->idleCycle) {
                    mEnterDeath();
                    ev->ResetEventFlags();
                }
                break;
            }
            // This flag survives ResetEventFlags, so one set while off the road takes effect here
            // on return.
            if (ev->canBeHit) {
                ev->canBeHit = false;
                canBeHit = true;
                mShowGauge(true);
            }
            if (ev->idleCycle) {
                ev->idleCycle = false;
                canBeHit = true;
                mShowGauge(true);
                ++idleCycleCounter;
                mFireProjectile();
            }
            // Each cycle fires one shot, so the swerve follows the fourth. While the runner
            // crouches the count is kept and the swerve waits.
            if (idleCycleCounter >= cIDLE_CYCLES_BEFORE_OFF_ROAD && !crouching) {
                idleCycleCounter = 0;
                elapsedTime = 0.0f;
                attackMode = engine::random().range(0, 2);
                mSetAnim(attackMode == 0 ? cANIM_STATE_GO_LEFT : cANIM_STATE_GO_RIGHT);
                ev->ResetEventFlags();
                canBeHit = false;
                mShowGauge(false);
                currentState = STATE_OFF_ROAD;
            }
            break;
        case STATE_OFF_ROAD:
            if (ev->offRoadIdleCycle) {
                ev->offRoadIdleCycle = false;
                ++offRoadCycleCounter;
            }
            // Three clip cycles end the swerve. canBeHit stays false here; the next idle cycle or
            // CanBeHit event in STATE_IDLE turns it back on.
            if ((offRoadCycleCounter >= cOFF_ROAD_CYCLES && !crouching) || willDie) {
                offRoadCycleCounter = 0;
                elapsedTime = 0.0f;
                currentState = STATE_IDLE;
                mSetAnim(cANIM_STATE_IDLE);
                ev->ResetEventFlags();
            }
            break;
        case STATE_DYING:
            if (ev->deathJump) {
                ev->deathJump = false;
                if (engine::Node* at = deathJumpExplosionPivot.get()) {
                    mFireParticle("Explosion_Big", at->transform().position(), false, false);
                }
                mPlaySound(clGameDefs::cSOUND_EXPLOSION_3);
            }
            // The 25 second limit, counted from mEnterDeath, ends the death if the clip's last
            // event does not arrive.
            if (ev->deathAnimationCompleted || elapsedTime > cDEATH_TIMEOUT) {
                ev->ResetEventFlags();
                currentState = STATE_DEAD;
                Kill();
            }
            break;
        default:
            break;
    }
}

void clEnemy_M::NotifyTakeDamage(float damageVal, int, int) {
    // The hit that kills sets willDie, so later hits stop here and the boss kill is reported once
    // per life.
    if (willDie || currentState == STATE_DYING || currentState == STATE_ENTER_SCENE || !canBeHit) return;
    currentLife -= damageVal;
    if (currentLife <= 0.0f) {
        currentLife = 0.0f;
        mShowGauge(false);
        willDie = true;
        if (engine::Node* p = deathParticles.get()) p->setActive(true);
        clJumper::VoiceEvent(clJumper::cVOICE_EVENT_KILLED_ZOMBIE_FAR);
        elapsedTime = 0.0f;
        if (currentState == STATE_OFF_ROAD) {
            currentState = STATE_IDLE;
            mSetAnim(cANIM_STATE_IDLE);
        } else {
            mEnterDeath();
        }
        enemies::notifyBossKill();
        mPlaySound(clGameDefs::cSOUND_EXPLOSION_1);
    }
    mUpdateGauge();
}

// After a death by damage the loop is already stopped and this second stop does nothing; it
// matters for a kill that comes from another state.
void clEnemy_M::KillFX() {
    mStopLoop();
    mShowGauge(false);
    if (engine::Node* p = deathParticles.get()) p->setActive(false);
    mPark();
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
