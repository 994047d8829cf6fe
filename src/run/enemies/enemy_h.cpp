/*
 * Runs a boss fight as a state machine in Process: slide in, wait, attack, and on death slide out
 * and Kill. An attack only starts a clip; the clip's cues set flags in the receiver, and Process
 * answers them by showing a barrel or by calling mThrow, which starts a pooled hazard and returns
 * the boss to waiting. NotifyTakeDamage lowers the life, feeds the gauge and switches to
 * STATE_DYING. Init must come before StartEnemy, because it alone refills the life that the gauge
 * shows.
 */
#include "run/enemies/enemy_h.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "run/enemies/boss_kill.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/jumper.h"
#include "run/main_camera.h"
#include "ui/menu_gauge.h"

int clEnemy_H::soundOwnerID = -1;

bool clEnemy_H_EventReciever::receiveMessage(std::string_view aName, const engine::Message*) {
    using Table = engine::MessageTable<clEnemy_H_EventReciever>;
    static const engine::MessageTable table{
        Table::on("LoadWeaponProp", &clEnemy_H_EventReciever::LoadWeaponProp),
        Table::on("LoadDoubleWeaponProp", &clEnemy_H_EventReciever::LoadDoubleWeaponProp),
        Table::on("FireWeapon", &clEnemy_H_EventReciever::FireWeapon),
        Table::on("FireDoubleWeapon", &clEnemy_H_EventReciever::FireDoubleWeapon),
    };
    return table.dispatch(*this, aName, nullptr);
}

// The two points differ in z alone, 15 against 0, so entering and leaving are straight slides
// along the road.
clEnemy_H::clEnemy_H() : hiddenPos{5.0f, 0.0f, 15.0f}, showingPos{5.0f, 0.0f, 0.0f} {}

void clEnemy_H::mSetAnim(int aState) {
    if (engine::Animator* a = animator.get()) a->setInteger("pState", aState);
}

// An empty list or an unset barrel reference is quietly passed over, so callers need no check of
// their own.
void clEnemy_H::mShowProp(std::vector<engine::NodeRef>& aProps, bool aOn) {
    if (aProps.size() <= cPROP_BARREL) return;
    if (engine::Node* p = aProps[cPROP_BARREL].get()) p->setActive(aOn);
}

void clEnemy_H::mUpdateGauge() {
    // originalLife is 0 until the first StartEnemy and cannot be divided by. After that, 50 left
    // of 200 gives 0.25.
    if (originalLife == 0.0f) return;
    float v = currentLife / originalLife;
    v = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    if (clMenuGauge* g = gauge.get()) {
        g->value = v;
        g->UpdateGauge();
    }
}

void clEnemy_H::onFirstFrame() {
    clEnemyBase::onFirstFrame();
    mSetAnim(cANIM_STATE_IDLE);
    mShowProp(props_L, false);
    mShowProp(props_R, false);
}

void clEnemy_H::Init() {
    clEnemyBase::Init();
    isAvailable = false;
    currentState = STATE_IDLE;
    willDie = false;
    currentLife = defaultLife;
}

void clEnemy_H::Finish() {
    mPark();
    clEnemyBase::Finish();
}

void clEnemy_H::StartEnemy(int, int) {
    willDie = false;
    currentState = STATE_ENTER_SCENE;
    if (engine::Node* root = clGameRefs::pEngine.pObject.get()) node().setParent(root);
    node().transform().setPosition(hiddenPos);
    elapsedTime = interpolationValue = 0.0f;
    // Process shortens this wait during a fight, so each start has to put it back.
    attackTargetTime = cFIRST_ATTACK_TIME;
    originalLife = defaultLife;
    mUpdateGauge();
    if (engine::Node* g = gaugePivot.get()) g->setActive(true);
    mSetAnim(cANIM_STATE_IDLE);
    mShowProp(props_L, false);
    mShowProp(props_R, false);
    if (clEnemy_H_EventReciever* ev = eventReciever.get()) ev->ResetEventFlags();
    mPlaySound(clGameDefs::cSOUND_BOSS_ENTER);
}

void clEnemy_H::mThrow(const std::vector<engine::NodeRef>& aProps) {
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clEnemyFactory* factory = enemyFactory.get();
    const int hazardId = dispenser ? dispenser->SpawnEnemy(clEnemyFactory::cENEMY_I) : -1;
    if (clEnemyBase* hazard = factory ? factory->GetEnemy(hazardId) : nullptr) {
        const engine::Node* prop = aProps.size() > cPROP_BARREL ? aProps[cPROP_BARREL].get() : nullptr;
        const float depth = prop ? prop->transform().position().z : node().transform().position().z;
        // 1.5 to one side or the other of the boss's own x of 5.
        const float x = engine::random().range(0, 2) == 0 ? 6.5f : 3.5f;
        hazard->StartEnemy(engine::Vec3{x, 2.0f, depth}, 0);
        clMainCamera::mShakeMain(0.5f);
    }
    // Done even when no hazard came, or the boss would stay in STATE_ATTACK until the safeguard.
    // elapsedTime keeps running from the start of the attack: with a wait of 3.8 s, a throw at 1.5
    // s leaves 2.3 s.
    currentState = STATE_IDLE;
}

void clEnemy_H::mIdleAfterClip() { pendingIdle = true; }

void clEnemy_H::Process() {
    const float dt = engine::time().frameTime();
    clEnemy_H_EventReciever* ev = eventReciever.get();
    // The attack clip plays to its end before the idle one takes over: a clip that holds at
    // its end has a clock that stopped.
    if (engine::Animator* a = animator.get(); pendingIdle && a) {
        // Reads on successive frames are exactly equal once the clock stands still, so the
        // comparison needs no tolerance.
        if (a->clipTime() == lastClipTime) {
            pendingIdle = false;
            mSetAnim(cANIM_STATE_IDLE);
        }
        lastClipTime = a->clipTime();
    }
    switch (currentState) {
        case STATE_ENTER_SCENE:
            interpolationValue += dt;
            if (interpolationValue >= 1.0f) {
                // Held at 1 so the last step lands on showingPos, where the death slide begins.
                interpolationValue = 1.0f;
                currentState = STATE_IDLE;
            }
            node().transform().setPosition(hiddenPos + (showingPos - hiddenPos) * interpolationValue);
            return;
        case STATE_IDLE:
            elapsedTime += dt;
            if (elapsedTime > attackTargetTime) {
                // The waits run 4.0, 3.8, 3.61 and so on. The test comes before the cut, so the
                // last cut takes about 2.05 to 1.95, a little under the constant, and there it
                // stays.
                if (attackTargetTime > cFASTEST_ATTACK_TIME) attackTargetTime *= 0.95f;
                elapsedTime = 0.0f;
                attackMode = engine::random().range(0, 2);
                // An idle request left from the previous attack would otherwise cut the new clip
                // short.
                pendingIdle = false;
                mSetAnim(cANIM_STATE_IDLE);  // a repeated attack starts its clip again
                mSetAnim(attackMode == 0 ? cANIM_STATE_ATTACK_1 : cANIM_STATE_ATTACK_2);
                currentState = STATE_ATTACK;
            }
            break;
        case STATE_ATTACK:
            elapsedTime += dt;
            // The normal way out is the throw cue; if it never arrives, this timeout lets the boss
            // attack again.
            if (elapsedTime > cATTACK_SAFEGUARD) {
                engine::log().info("ENEMY_H -> Safeguard from attack loop");
                elapsedTime = 0.0f;
                currentState = STATE_IDLE;
            }
            break;
        case STATE_DYING:
            elapsedTime += dt;
            if (elapsedTime > 0.1f) mSetAnim(cANIM_STATE_DEAD);
            if (elapsedTime > 2.0f) {
                // The body stays put until 2 s, then slides back during the third second: at 2.5 s
                // the factor is 0.5 and z is 7.5.
                interpolationValue = elapsedTime - 2.0f;
                if (interpolationValue > 1.0f) interpolationValue = 1.0f;
                node().transform().setPosition(showingPos + (hiddenPos - showingPos) * interpolationValue);
                if (elapsedTime >= 3.0f) {
                    currentState = STATE_DEAD;
                    Kill();
                }
            }
            // Leaves before the cue handling below, so a dying boss cannot throw.
            return;
        default:
            return;
    }
    if (willDie || !ev) return;
    // Load cues are handled before fire cues. If both land in one frame, the barrel is shown, then
    // hidden and thrown, and does not stay in the hand.
    if (ev->loadWeaponPropRequest) {
        ev->loadWeaponPropRequest = false;
        mShowProp(props_L, true);
        mIdleAfterClip();
        mPlaySound(clGameDefs::cSOUND_BOSS_THROW_1);
    }
    if (ev->loadDoubleWeaponPropRequest) {
        ev->loadDoubleWeaponPropRequest = false;
        mShowProp(props_R, true);
        mIdleAfterClip();
        mPlaySound(clGameDefs::cSOUND_BOSS_THROW_1);
    }
    if (ev->fireWeaponRequest) {
        ev->fireWeaponRequest = false;
        mShowProp(props_L, false);
        mThrow(props_L);
    }
    if (ev->fireDoubleWeaponRequest) {
        ev->fireDoubleWeaponRequest = false;
        mShowProp(props_R, false);
        mThrow(props_R);
    }
}

void clEnemy_H::NotifyTakeDamage(float damageVal, int, int) {
    // Hits during the entrance do not count. Once willDie is set, further hits stop here too, so
    // the death branch and its notifyBossKill run once per fight.
    if (willDie || currentState == STATE_DYING || currentState == STATE_ENTER_SCENE) return;
    currentLife -= damageVal;
    if (currentLife <= 0.0f) {
        currentLife = 0.0f;
        if (engine::Node* g = gaugePivot.get()) g->setActive(false);
        willDie = true;
        clJumper::VoiceEvent(clJumper::cVOICE_EVENT_KILLED_ZOMBIE_FAR);
        elapsedTime = interpolationValue = 0.0f;
        pendingIdle = false;
        mSetAnim(cANIM_STATE_DIE);
        currentState = STATE_DYING;
        enemies::notifyBossKill();
        mPlaySound(clGameDefs::cSOUND_BOSS_DIE);
    }
    mUpdateGauge();
}

void clEnemy_H::KillFX() {
    // A kill between pick-up and throw would otherwise leave the barrel showing on the pooled
    // object.
    mShowProp(props_L, false);
    mShowProp(props_R, false);
    mPark();
    if (soundOwnerID == GUID) soundOwnerID = -1;
}
