/*
 * Runs the player's character on the road as a state machine, from the start of a run through
 * running, crouching, stumbling and opening crates to the decision prompt or death. Process
 * advances one frame: input, the metre countdown, the current state's step, then the timers that
 * end a crouch, a crate, a stumble or a borrowed weapon. Changes of state go through RequestState,
 * which lets mLeave undo the old state before mEnter sets up the new one. Outside calls mostly
 * raise flags that Process acts on later. Once willDie is set, those later timers stop, so nothing
 * pending can bring a dying runner back to the road.
 */
#include "run/jumper.h"

#include "progression/trip_state.h"

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "core/particle_pool.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "progression/loot_manager.h"
#include "progression/mission_system.h"
#include "progression/risk_decision_manager.h"
#include "run/enemies/coin.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/input_manager.h"
#include "run/left_arm.h"
#include "run/main_camera.h"
#include "run/player_hud.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"
#include "run/throwable.h"
#include "run/tutorial.h"
#include "run/weapon.h"
#include "services/sound_manager.h"

// These statics belong to the class, not to one runner, so they outlive it; mResetStatics puts
// them back to these same values.
int clJumper::primaryWeaponID = clJumper::cWEAPON_ID_PISTOL;
int clJumper::metersCount = 0;
float clJumper::lastVoiceTimeStamp = 0.0f;
int clJumper::lastVoiceEvent = -1;

namespace {
float now() { return static_cast<float>(engine::time().timeSinceStart()); }
void playSound(int aSound) {
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPlaySound(aSound);
}
}  // namespace

// The table is built on the first call and kept. The message body is not passed on, so handlers
// listed here must work without one.
bool clJumper::receiveMessage(std::string_view aName, const engine::Message*) {
    static const engine::MessageTable table{
        engine::MessageTable<clJumper>::on("NTF_HUD_TOGGLE", &clJumper::NTF_HUD_TOGGLE),
    };
    return table.dispatch(*this, aName, nullptr);
}

// The distance is taken here and not in Init, so calling Init again does not refill metres already
// covered.
void clJumper::onCreate() {
    inputManager = node().getComponent<clInputManager>();
    metersCount = clTripState::targetDistance;
}

// The flag remembers the subscription, so that mTeardown removes it once and a second call, for
// instance through Finish, returns at once.
void clJumper::onFirstFrame() {
    clNotificationCenter::AddObserver(this, "NTF_HUD_TOGGLE");
    pObservingHud = true;
}

void clJumper::mTeardown() {
    if (!pObservingHud) return;
    pObservingHud = false;
    clNotificationCenter::RemoveObserver(this, "NTF_HUD_TOGGLE");
}

// pLessonRun was fixed by Init, so a tutorial flag that changes during the run does not change
// whether the ammunition is saved.
void clJumper::Finish() {
    mTeardown();
    if (clPlayerHud* hud = playerHud.get()) hud->Finish();
    // What was spent and picked up on the road stays with the player; a lesson's run is on
    // the house: nothing it spends or picks up (a box past a gun's capacity) touches the stash.
    if (!pLessonRun) clWeapon::SaveAmmoBuffer();
}

clRoadManager* clJumper::mRoad() const { return clRoadManager::GetInstance(); }

void clJumper::mDump(std::string_view aLine) const {
    if (DEBUG_DumpStateData) engine::log().info(aLine);
}

float clJumper::mClampX(float x) const { return std::clamp(x, cPLAYER_MIN_X, cPLAYER_MAX_X); }

// Works on the local position and keeps y and z. The steering, the stumble and the pull towards a
// crate all end here, which is what holds the runner between cPLAYER_MIN_X and cPLAYER_MAX_X.
void clJumper::mSetX(float x) {
    engine::Vec3 p = transform().localPosition();
    p.x = mClampX(x);
    transform().setLocalPosition(p);
}

void clJumper::Init() {
    if (clInputManager* input = inputManager.get()) input->Init();
    hasInput = hadInputLastFrame = false;
    touchDelta = touchDownPos = {};
    // Without a running engine the three references keep what they held. The ladder is not
    // reported below when it is empty, but INIT waits for it in Process and does not move on to
    // RUN without it.
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
        enemyDispenser = run->enemyDispenser;
        enemyFactory = run->enemyFactory;
        maestro = run->maestro;
    }
    if (!enemyDispenser) engine::log().error("Jumper was unable to retrieve enemy dispenser.");
    if (!enemyFactory) engine::log().error("Jumper was unable to retrieve enemy factory.");
    isTripping = false;
    tripInterpolationValue = 0.0f;
    isCrouching = stopCrouchingRequestFlag = false;
    stopCrouchingDelay = crouchingInterpolationValue = 0.0f;
    isOpeningObject = stopOpeningObjectRequestFlag = false;
    openObjectEnemyID = -1;
    isLookingAtTransform = false;
    lookTransform.reset();
    // Assigned directly and not through RequestState, so no leave or enter step runs for whatever
    // state was there before.
    currentState = ePlayerState::INIT;
    // Cleared before LoadWeapon, which would otherwise take the call as the end of a borrowed
    // weapon and turn to the HUD's gauge.
    temporaryWeaponLoaded = false;
    temporaryWeaponElapsedTime = 0.0f;
    LoadWeapon(primaryWeaponID, false);
    metersCounterElapsedTime = 0.0f;
    soundRunElapsedTime = 0.0f;
    lastVoiceEvent = -1;
    // Starting the clock at the present moment keeps VoiceEvent silent for the first two seconds
    // of a run.
    lastVoiceTimeStamp = now();
    pDecisionWaits = 0;
    killedByFactoryType = -1;
    pLessonRun = clEngine::tutorialModeActive;
    glideLeft = 0.0f;
}

// touchDelta is measured from where the finger went down, not from the last frame. A finger put
// down at x = 100 and held at 160 gives 60 in every frame, so the runner keeps moving while the
// finger rests off its starting point. Lifting it gives zero at once.
void clJumper::mSideMoveInput() {
    engine::Vec2 finger;
    hasInput = clInputManager::mReadFinger(finger);
    if (hasInput && !hadInputLastFrame) touchDownPos = finger;
    touchDelta = hasInput ? engine::Vec2{finger.x - touchDownPos.x, finger.y - touchDownPos.y} : engine::Vec2{};
    hadInputLastFrame = hasInput;
}

// The order matters: a state changed by the metre countdown or in the switch is already the
// current one for everything after it in the same frame.
void clJumper::Process() {
    const float dt = engine::time().frameTime();
    // The request is cleared before it is carried out, so one tick of the debug switch gives one
    // change of state.
    if (DEBUG_changeState) {
        DEBUG_changeState = false;
        RequestState(DEBUG_requestedState);
    }
    if (clInputManager* input = inputManager.get()) input->Process();
    mSideMoveInput();
    const engine::Input& keys = engine::input();

    // The metres hold while a boss is on the road: the fight is the trip's last stretch.
    const clEnemyDispenser* dispenser = enemyDispenser.get();
    const bool bossOnRoad = dispenser && dispenser->mIsBossPhase();
    if (currentState == ePlayerState::RUN && !clEngine::tutorialModeActive && !DEBUG_infiniteRun && !bossOnRoad) {
        // The time is scaled by the scroll factor: at a factor of 2 a metre takes half of
        // cMETER_TIME.
        metersCounterElapsedTime += dt * clEngine::scrollFactor;
        if (metersCounterElapsedTime >= cMETER_TIME) {
            // Set to zero, not reduced by cMETER_TIME, so one frame counts at most one metre
            // however long it lasted.
            metersCounterElapsedTime = 0.0f;
            if (metersCount > 0) {
                --metersCount;
                // Each metre covered is a point: the run's score is its distance.
                ++clGameData::pProperties.pScore;
            }
            // Tested after the decrement: going from 1 to 0 scores the last metre and asks for the
            // decision in the same frame. A run that starts at 0 gets there after one cMETER_TIME
            // without scoring.
            if (metersCount == 0) WaitDecision();
        }
    }

    switch (currentState) {
        case ePlayerState::INIT:
            // The runner waits here until the ladder is idle. Leaving INIT does not raise the gun
            // in mLeave, so the first shots are started here, or the gun is hidden for a lesson.
            if (clMaestro* ladder = maestro.get(); ladder && ladder->currentState == clMaestro::STATE_IDLE) {
                RequestState(ePlayerState::RUN);
                if (clWeapon* gun = weapon.get()) {
                    if (clEngine::tutorialModeActive) {
                        gun->HideWeapon();
                    } else {
                        gun->StartFiring();
                    }
                }
            }
            break;
        case ePlayerState::RUN: {
            // The tutorial run moves too: its lessons are moving, dodging and steering clear.
            {
                // Holding both keys counts as holding neither: left and right must differ for the
                // keys to steer or to end a glide.
                const bool left = keys.keyHeld(engine::Key::Left);
                const bool right = keys.keyHeld(engine::Key::Right);
                // glideLeft is the signed distance still to cover, spent at no more than
                // cMAX_DELTA_X a frame. A glide of 2.5 times that step takes three frames: one
                // step, one step, half a step.
                if (glideLeft != 0.0f) {
                    // A glide goes on under the swipe's own finger; the keys' steering ends it.
                    const float from = transform().localPosition().x;
                    mSetX(from + std::clamp(glideLeft, -cMAX_DELTA_X, cMAX_DELTA_X));
                    // The distance is read back from the position because mSetX may have cut it
                    // short. At the road's edge it comes out as 0, which ends the glide instead of
                    // leaving a remainder that could never be spent.
                    const float moved = transform().localPosition().x - from;
                    // Done, stopped at the road's edge, or overruled by a key.
                    glideLeft = moved == 0.0f || left != right ? 0.0f : glideLeft - moved;
                    // Repeated float subtraction can leave a tiny rest; dropping it stops the
                    // glide from lingering.
                    if (std::fabs(glideLeft) < 1e-4f) glideLeft = 0.0f;
                }
                // A finger takes precedence over the keys. Its movement comes on top of the glide
                // above, so a frame with both can shift the runner by up to twice cMAX_DELTA_X.
                if (hasInput) {
                    movementDeltaX = std::clamp(touchDelta.x * dt * cDELTA_MULTIPLIER, -cMAX_DELTA_X, cMAX_DELTA_X);
                    mSetX(transform().localPosition().x + movementDeltaX);
                } else if (left != right) {
                    // Desktop keys: full sideways speed.
                    movementDeltaX = left ? -cMAX_DELTA_X : cMAX_DELTA_X;
                    mSetX(transform().localPosition().x + movementDeltaX);
                } else {
                    // Without steering just the stored value fades, 1 to 0.9 to 0.81 and so on; no
                    // position is written here.
                    movementDeltaX *= 0.9f;
                }
            }
            // The request is used up even when the runner is already crouching, so it cannot fire
            // later, after standing up.
            if (crouchButtonRequested) {
                crouchButtonRequested = false;
                if (!isCrouching) {
                    crouchingInterpolationValue = 0.0f;
                    isCrouching = true;
                    RequestState(ePlayerState::CROUCH);
                }
            }
            break;
        }
        // DYING and EXPLOSION share dyingElapsedTime; mEnter sets it to zero for both, and both
        // end in DEAD once it passes cDYING_TIME.
        case ePlayerState::DYING:
            dyingElapsedTime += dt;
            if (dyingElapsedTime > cDYING_TIME) RequestState(ePlayerState::DEAD);
            break;
        case ePlayerState::EXPLOSION: {
            // Only the model flies; the runner's own node stays where it was hit.
            if (engine::Node* model = thePlayer.get()) {
                engine::Transform& t = model->transform();
                t.setLocalPosition(t.localPosition() + explosionVector * (dt * explosionForce));
                explosionInterpolationValue = std::min(1.0f, explosionInterpolationValue + dt);
                const float v = explosionInterpolationValue;
                // A straight rise and fall over one second: 1 at v = 0.25, the peak of 2 at 0.5, 1
                // again at 0.75 and 0 from v = 1 on. It replaces the world height each frame, so
                // the push above decides just the sideways and forward travel.
                const float height = v < 1.0f ? (v <= 0.5f ? 4.0f * v : 4.0f * (1.0f - v)) : 0.0f;
                engine::Vec3 world = t.position();
                world.y = height;
                t.setPosition(world);
            }
            // The push loses 2% per frame, 10 to 9.8 to 9.604, so the model goes on sliding after
            // it lands, slower and slower.
            explosionForce *= 0.98f;
            dyingElapsedTime += dt;
            if (dyingElapsedTime > cDYING_TIME) RequestState(ePlayerState::DEAD);
            break;
        }
        case ePlayerState::OPEN_OBJECT: {
            // This timer is started by mShowLootPanel when there is no loot panel. When it runs
            // out, StopOpenObject raises a flag that the step after this switch picks up in the
            // same frame.
            if (openObjectTimeLeft > 0.0f) {
                openObjectTimeLeft -= dt;
                if (openObjectTimeLeft <= 0.0f) StopOpenObject();
            }
            clEnemyFactory* factory = enemyFactory.get();
            clEnemyBase* crate = factory ? factory->GetEnemy(openObjectEnemyID) : nullptr;
            if (crate) {
                const float x = transform().position().x;
                const float target = crate->node().transform().position().x;
                engine::Vec3 world = transform().position();
                // Closes a tenth of the remaining gap each frame: a gap of 1 becomes 0.9, then
                // 0.81. It is written in world space to meet the crate, then mSetX brings the
                // local x back within the road's limits.
                world.x = x + (target - x) * 0.1f;
                transform().setPosition(world);
                mSetX(transform().localPosition().x);
            }
            break;
        }
        case ePlayerState::WAIT_DECISION:
            // Waits for the prompt's answer; without a prompt it waits for good.
            if (clRiskDecisionManager* prompt = riskDecisionManager.get();
                prompt && prompt->currentState == clRiskDecisionManager::cSTATE_DONE) {
                RequestState(ePlayerState::DECISION_DONE);
            }
            break;
        default:
            break;
    }

    // The switch above still runs for a dying runner, so its timers reach DEAD. The steps below
    // must not: a pending stand-up, crate or stumble would request RUN over the death.
    if (willDie) return;
    mTemporaryWeaponStep(dt);
    // StopCrouching sets the flag and the delay. The test is strictly below zero, so a delay of 0
    // ends the crouch in the first frame that has any length.
    if (isCrouching && stopCrouchingRequestFlag) {
        stopCrouchingDelay -= dt;
        if (stopCrouchingDelay < 0.0f) {
            isCrouching = stopCrouchingRequestFlag = false;
            RequestState(ePlayerState::RUN);
        }
    }
    // Both flags are cleared before the request, so the crate's opening ends once and OpenObject
    // accepts the next crate.
    if (isOpeningObject && stopOpeningObjectRequestFlag) {
        isOpeningObject = stopOpeningObjectRequestFlag = false;
        RequestState(ePlayerState::RUN);
    }
    if (isTripping) {
        // At a scroll factor of 1 the stumble lasts half a second, at 2 a quarter.
        tripInterpolationValue = std::min(1.0f, tripInterpolationValue + dt * clEngine::scrollFactor * 2.0f);
        // The shove starts at 4 and halves every frame: 1.6, 0.8, 0.4 and so on, about 3.2 in all
        // unless the road's edge cuts it short.
        mSetX(transform().localPosition().x + tripForce * 0.4f * tripDogeDirection);
        tripForce *= 0.5f;
        if (tripInterpolationValue >= 1.0f) {
            isTripping = false;
            if (!willDie) RequestState(ePlayerState::RUN);
        }
    }
    if (!isCrouching) {
        // Init leaves the timer at 0, so the first step sounds in the first frame and the next
        // ones 0.3 seconds apart.
        soundRunElapsedTime -= dt;
        // Footsteps: the sound manager plays them once it has its clips.
        if (soundRunElapsedTime < 0.0f) {
            soundRunElapsedTime = 0.3f;
            playSound(clGameDefs::cSOUND_RUN_1 + engine::random().range(0, 3));
        }
    }
}

// Asking for the state already held is not ignored: it is left and entered again, which is how a
// second obstacle restarts a stumble.
void clJumper::RequestState(ePlayerState theState) {
    if (DEBUG_DumpStateData) engine::log().info("Requesting STATE: " + std::string(mStateName(theState)));
    // Read before currentState is overwritten, since the check further down needs the old state.
    const bool wasOnTheRoad = currentState == ePlayerState::RUN || currentState == ePlayerState::TRIP;
    // Leaving comes first so that entering has the last word. A crouch that cuts a stumble short
    // gets the gun raised by mLeave and then silenced and hidden by mEnter; the other way round it
    // would end up firing.
    mLeave(currentState);
    currentState = theState;
    // The road moves under a running or stumbling runner only: whatever comes after either
    // (a crate reached mid-stumble, a crouch, a death) stands it still.
    if (wasOnTheRoad && theState != ePlayerState::RUN && theState != ePlayerState::TRIP) {
        if (clRoadManager* road = mRoad()) road->StopScrolling();
    }
    mEnter(theState);
}

// Shared by the states that take the HUD away: DYING, EXPLOSION, WAIT_DECISION and DEAD. The gauge
// is hidden just when it is showing.
void clJumper::mHudGone() {
    clPlayerHud* hud = playerHud.get();
    if (!hud) return;
    hud->ForceHideState();
    hud->HideAmmoCountPivot();
    hud->HideWeaponSelectToggle();
    hud->HintHideWeaponSelect();
    if (hud->temporaryWeaponActive) hud->HideTemporaryWeapon();
}

void clJumper::mTutorialSkipGone() {
    // A dying runner cannot skip: the tutorial replays after the fall.
    if (clEngine::tutorialModeActive && clTutorial::instance) clTutorial::instance->DisableSkipButton();
}

void clJumper::mTemporaryWeaponStep(float aDt) {
    if (!temporaryWeaponLoaded) return;
    // The time counts on the road only: crouched or at a crate it waits.
    if (currentState != ePlayerState::RUN && currentState != ePlayerState::TRIP) return;
    temporaryWeaponElapsedTime += aDt;
    if (temporaryWeaponElapsedTime < temporaryWeaponMaxTime) return;
    if (clPlayerHud* hud = playerHud.get()) hud->HideTemporaryWeapon();
    // This call also clears temporaryWeaponLoaded, which keeps the step from running again in the
    // next frame.
    LoadWeapon(primaryWeaponID, false);
}

void clJumper::mEnter(ePlayerState aState) {
    clLeftArm* arm = leftArm.get();
    clWeapon* gun = weapon.get();
    clRoadManager* road = mRoad();
    clPlayerHud* hud = playerHud.get();
    switch (aState) {
        // The gun is not raised here: mLeave does it after a pause, and the INIT step in Process
        // does it at the start.
        case ePlayerState::RUN:
            mDump("State TO Run");
            if (road) road->StartScrolling();
            if (arm) arm->SetAnimState(clLeftArm::cANIM_RUN);
            break;
        case ePlayerState::CROUCH:
            mDump("State TO Crouch");
            if (gun) {
                gun->StopFiring();
                gun->HideWeapon();
            }
            if (hud) hud->ShowWeaponSelect();
            if (arm) arm->SetAnimState(clLeftArm::cANIM_HIDE);
            requestedWeaponPointingDirection = {};
            break;
        case ePlayerState::DYING:
            mDump("State TO Die");
            mHudGone();
            mTutorialSkipGone();
            dyingElapsedTime = 0.0f;
            if (gun) {
                gun->StopFiring();
                gun->DisableArmRoot();
            }
            playSound(engine::random().range(0, 2) == 0 ? clGameDefs::cSOUND_PLAYER_ARGH_1 : clGameDefs::cSOUND_PLAYER_ARGH_2);
            if (arm) {
                arm->SetAnimState(clLeftArm::cANIM_HIDE);
                arm->node().setActive(false);
            }
            if (road) road->StopScrolling();
            if (clMainCamera* camera = clGameRefs::pMainCamera.pScript.get()) camera->SetDeathBackgroundState(true);
            break;
        case ePlayerState::TRIP:
            mDump("State TO Trip");
            if (gun) {
                gun->StopFiring();
                gun->HideWeapon();
            }
            if (arm) arm->SetAnimState(clLeftArm::cANIM_TRIP);
            // Set afresh on every entry, so an obstacle hit in mid-stumble gives a full shove and
            // a full stumble again.
            tripForce = 4.0f;
            tripInterpolationValue = 0.0f;
            break;
        case ePlayerState::EXPLOSION:
            mHudGone();
            mTutorialSkipGone();
            if (engine::Node* shadow = theShadow.get()) shadow->setActive(false);
            if (gun) gun->StopFiring();
            playSound(engine::random().range(0, 2) == 0 ? clGameDefs::cSOUND_PLAYER_ARGH_1 : clGameDefs::cSOUND_PLAYER_ARGH_2);
            dyingElapsedTime = 0.0f;
            if (road) road->StopScrolling();
            // Restarts the arc that Process draws from this value; its push and direction were set
            // by NotifyExplosion before the request.
            explosionInterpolationValue = 0.0f;
            break;
        case ePlayerState::OPEN_OBJECT: {
            // A crate reached mid-trip ends the trip: the stumble must not resume after the crate.
            isTripping = false;
            if (hud) {
                hud->HideWeaponSelectToggle();
                hud->HideAmmoCountPivot();
            }
            if (arm) arm->SetAnimState(clLeftArm::cANIM_OPEN);
            if (gun) gun->OpenObject();
            mShowLootPanel();
            clEnemyFactory* factory = enemyFactory.get();
            if (clEnemyBase* crate = factory ? factory->GetEnemy(openObjectEnemyID) : nullptr) {
                // A crate that is a clCoin may offer its own point to look at; without one the
                // look goes to the crate's node. mLeave drops the reference again.
                auto* coin = dynamic_cast<clCoin*>(crate);
                engine::Node* look = coin ? coin->jumperLookPoint.get() : nullptr;
                lookTransform = look ? look->ref() : crate->node().ref();
                isLookingAtTransform = true;
            }
            if (clLootManager* loot = lootManager.get()) loot->Show();
            break;
        }
        case ePlayerState::WAIT_DECISION:
            ++pDecisionWaits;
            mHudGone();
            if (gun) {
                gun->StopFiring();
                gun->HideWeapon();
            }
            if (clMaestro* ladder = maestro.get()) ladder->HideMetersCounter();
            if (arm) arm->SetAnimState(clLeftArm::cANIM_HIDE);
            requestedWeaponPointingDirection = {};
            if (clRiskDecisionManager* prompt = riskDecisionManager.get()) {
                // The prompt gets the trip's figures before it is activated, so they are in place
                // when it starts. Without a gun the rounds count as 0.
                prompt->tripKills = clEngine::runTally.kills;
                prompt->tripRoundsUsed = gun ? gun->shotsFired : 0;
                prompt->ActivateDecisionProcess();
            }
            break;
        case ePlayerState::DEAD:
            mHudGone();
            break;
        default:
            break;
    }
}

void clJumper::mLeave(ePlayerState aState) {
    clWeapon* gun = weapon.get();
    // Back to the road from a pause in the shooting: the gun comes up and fires again.
    const bool rearm = !willDie && (aState == ePlayerState::CROUCH || aState == ePlayerState::OPEN_OBJECT ||
                                    (aState == ePlayerState::TRIP && !clEngine::tutorialModeActive));
    if (gun && rearm) {
        gun->ShowWeapon();
        gun->StartFiring();
    }
    switch (aState) {
        case ePlayerState::RUN:
            mDump("Cleared Run");
            // RUN to TRIP is the one way off RUN that keeps the road moving, and isTripping tells
            // it apart. It must therefore be set before TRIP is requested.
            if (!isTripping) {
                if (clRoadManager* road = mRoad()) road->StopScrolling();
            }
            break;
        case ePlayerState::CROUCH:
            mDump("Cleared Crouch");
            // Up again by any way (the tutorial, a debug switch): the panel goes too.
            if (clPlayerHud* hud = playerHud.get()) hud->HintHideWeaponSelect();
            break;
        case ePlayerState::DYING: mDump("Cleared DIE"); break;
        case ePlayerState::TRIP: mDump("Cleared Trip"); break;
        case ePlayerState::OPEN_OBJECT:
            mDump("Cleared Open object");
            lookTransform.reset();
            isLookingAtTransform = false;
            if (clLootManager* loot = lootManager.get()) loot->Hide();
            // This runs for a death at the crate as well; mHudGone, called on entering the death
            // state, then hides both again.
            if (clPlayerHud* hud = playerHud.get()) {
                hud->ShowWeaponSelectToggle();
                hud->ShowAmmoCountPivot();
            }
            break;
        case ePlayerState::WAIT_DECISION:
            // The road moves on only for a trip that goes on.
            if (clRiskDecisionManager* prompt = riskDecisionManager.get();
                prompt && prompt->decision == clRiskDecisionManager::cDECISION_YES) {
                if (clRoadManager* road = mRoad()) road->StartScrolling();
            }
            break;
        default:
            break;
    }
}

bool clJumper::Crouch() {
    if (isCrouching) return false;
    isCrouching = true;
    crouchingInterpolationValue = 0.0f;
    RequestState(ePlayerState::CROUCH);
    return true;
}

// Records the wish and leaves the change of state to Process. A second call before the time is up
// replaces the delay.
bool clJumper::StopCrouching(float theDelay) {
    if (willDie || !isCrouching) return false;
    stopCrouchingRequestFlag = true;
    stopCrouchingDelay = theDelay;
    return true;
}

// The crate's id must be stored before the request, because mEnter looks the crate up by it.
// Clearing the stop flag keeps an old request from closing the new crate at once.
bool clJumper::OpenObject(int enemyID) {
    if (willDie || isOpeningObject) return false;
    isOpeningObject = true;
    stopOpeningObjectRequestFlag = false;
    openObjectEnemyID = enemyID;
    RequestState(ePlayerState::OPEN_OBJECT);
    return true;
}

void clJumper::mShowLootPanel() {
    // The crate panel pumps the loot out and ends the opening itself.
    if (lootManager) return;
    // A bare rig without the panel: the crate gives its loot and the runner moves on.
    clLootManager::UnlockCrateLoot();
    openObjectTimeLeft = cOPEN_OBJECT_TIME;
}

// The id is dropped immediately, but the state and isOpeningObject hold until Process sees the
// flag; until then OpenObject refuses another crate.
bool clJumper::StopOpenObject() {
    if (willDie || !isOpeningObject) return false;
    openObjectEnemyID = -1;
    stopOpeningObjectRequestFlag = true;
    return true;
}

// Refusing a repeat keeps pDecisionWaits at one count per wait and the prompt from being activated
// twice.
bool clJumper::WaitDecision() {
    if (currentState == ePlayerState::WAIT_DECISION) return false;
    RequestState(ePlayerState::WAIT_DECISION);
    return true;
}

void clJumper::LoadWeapon(int weaponID, bool temp) {
    if (willDie) return;
    // The primary weapon is the player's choice (the HUD keeps it); a temporary one only
    // lends the hand for a while.
    clPlayerHud* hud = playerHud.get();
    // Picking up a temporary weapon while one is loaded starts its time from zero again; the two
    // times are not added. Loading a lasting weapon ends the loan early. primaryWeaponID is not
    // changed in either case.
    if (temp) {
        temporaryWeaponLoaded = true;
        temporaryWeaponElapsedTime = 0.0f;
        if (hud) hud->ShowTemporaryWeapon();
    } else if (temporaryWeaponLoaded) {
        temporaryWeaponLoaded = false;
        if (hud && hud->temporaryWeaponActive) hud->HideTemporaryWeapon();
    }
    if (clWeapon* gun = weapon.get()) gun->LoadWeapon(weaponID);
    if (hud) hud->mShowAmmoIconFor(weaponID);
}

// Starts the arm's movement and nothing more; the grenade and its cost come with
// FinalizeLaunchThrowable.
void clJumper::LaunchThrowable(int throwableType) {
    if (clLeftArm* arm = leftArm.get()) arm->Throw(throwableType);
}

void clJumper::FinalizeLaunchThrowable(int throwableType) {
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clEnemyFactory* factory = enemyFactory.get();
    if (!dispenser || !factory) return;
    const int id = dispenser->SpawnEnemy(clEnemyFactory::cTHROWABLE);
    clEnemyBase* thrown = factory->GetEnemy(id);
    if (!thrown) return;  // nothing free: nothing thrown, nothing spent
    auto* grenade = dynamic_cast<clThrowable*>(thrown);
    // The dispenser has already put the object on the road, so one of the wrong type is killed
    // before returning and does not stay behind.
    if (!grenade) {
        engine::log().error("Unable to retrieve throwable script?!");
        thrown->Kill();
        return;
    }
    // The throw starts at the runner's own position when there is no arm or no hand to take it
    // from.
    engine::Vec3 hand = transform().position();
    if (clLeftArm* arm = leftArm.get()) {
        if (engine::Node* h = arm->handTransform.get()) hand = h->transform().position();
    }
    grenade->StartThrowable(hand, 45.0f, throwableType);
    // Spent last, so each early return above costs no ammunition.
    clWeapon::SpendThrowableAmmo(throwableType, 1);
}

// The damage value is not used: one contact kills unless the runner is invincible. Setting willDie
// first makes the first cause of death the one recorded and turns later hits away.
void clJumper::NotifyEnemyOfContact(float /*damageVal*/, int factoryType) {
    if (isInvincible || willDie) return;
    willDie = true;
    killedByFactoryType = factoryType;
    clEngine::runTally.killedBy = factoryType;
    clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_DEATH_BY_HAZARD, factoryType, nullptr);
    mFireParticle("PlayerBloodExplosion", {0.0f, 1.5f, 0.0f}, true);
    RequestState(ePlayerState::DYING);
    clMainCamera::mShakeMain(cSHAKE_DEATH);
}

void clJumper::NotifyExplosion(const engine::Vec3& impactPoint, float /*damageVal*/, int factoryType) {
    if (isInvincible || willDie) return;
    willDie = true;
    killedByFactoryType = factoryType;
    clEngine::runTally.killedBy = factoryType;
    clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_DEATH_BY_HAZARD, factoryType, nullptr);
    engine::Node* model = thePlayer.get();
    engine::Vec3 from = model ? model->transform().position() : transform().position();
    engine::Vec3 v = from - impactPoint;
    v.y = 0.0f;
    // The throw is kept level and its z positive, wherever the blast was. A difference of (3, 1,
    // -4) becomes (3, 0, 4) and, normalised, (0.6, 0, 0.8).
    v.z = std::fabs(v.z);
    explosionVector = v.normalized();
    // A blast right on the runner has no direction: throw it backwards.
    if (explosionVector.length() < 0.5f) explosionVector = {0.0f, 0.0f, 1.0f};
    explosionForce = 10.0f;
    mFireParticle("PlayerBloodExplosion", {0.0f, 1.5f, 0.0f}, true);
    RequestState(ePlayerState::EXPLOSION);
    clMainCamera::mShakeMain(cSHAKE_DEATH);
}

void clJumper::NotifyStaticCollision(const engine::Vec3& impactPoint) {
    if (willDie) return;
    // Only a running (or already stumbling) runner trips; crouching or waiting it stands still.
    if (currentState != ePlayerState::RUN && currentState != ePlayerState::TRIP) return;
    // Must come before the request: mLeave reads it to keep the road scrolling under the stumble.
    isTripping = true;
    tripImpactPoint = impactPoint;
    // Pushes away from the obstacle: a runner at x = 1 hitting one at 1.5 goes to -1, the left.
    // With equal x it goes to the right.
    tripDogeDirection = transform().position().x < impactPoint.x ? -1.0f : 1.0f;
    RequestState(ePlayerState::TRIP);
    clMainCamera::mShakeMain(cSHAKE_TRIP);
}

void clJumper::NTF_HUD_TOGGLE() {
    // Only noted here; Process turns it into a crouch in its RUN step. A press in another state is
    // dropped, not kept for later.
    if (currentState == ePlayerState::RUN) crouchButtonRequested = true;
}

void clJumper::VoiceEvent(int voiceEvent) {
    // The same event does not speak twice in a row, however long ago it was; another event has to
    // speak in between, or Init has to clear the memory.
    if (voiceEvent == lastVoiceEvent || now() - lastVoiceTimeStamp < 2.0f) return;
    const int gateRange = voiceEvent == cVOICE_EVENT_POWERUP ? 2 : 4;
    using G = clGameDefs;
    static constexpr int cNEAR[] = {G::cSOUND_PLAYER_DIE, G::cSOUND_PLAYER_AH, G::cSOUND_PLAYER_EH, G::cSOUND_PLAYER_DOWN};
    static constexpr int cFAR[] = {G::cSOUND_PLAYER_YEAH, G::cSOUND_PLAYER_AH, G::cSOUND_PLAYER_OH_YEAH};
    static constexpr int cPUSHED[] = {G::cSOUND_PLAYER_DIE, G::cSOUND_PLAYER_AH, G::cSOUND_PLAYER_DOWN};
    static constexpr int cPOWERUP[] = {G::cSOUND_PLAYER_YEAH, G::cSOUND_PLAYER_ALRIGHT};
    const int* lines = nullptr;
    // The count is written by hand beside each list and must match its length, or the random index
    // would run past the end or miss the last lines.
    int count = 0;
    switch (voiceEvent) {
        case cVOICE_EVENT_KILLED_ZOMBIE_NEAR: lines = cNEAR; count = 4; break;
        case cVOICE_EVENT_KILLED_ZOMBIE_FAR: lines = cFAR; count = 3; break;
        case cVOICE_EVENT_PUSHED_ZOMBIE: lines = cPUSHED; count = 3; break;
        case cVOICE_EVENT_POWERUP: lines = cPOWERUP; count = 2; break;
        default: return;
    }
    // One in two power-ups passes and one in four of the others, range leaving out its upper bound
    // as the index below also needs. A failed roll leaves the memory untouched, so the same event
    // may try again at once.
    if (engine::random().range(0, gateRange) != 0) return;
    playSound(lines[engine::random().range(0, count)]);
    lastVoiceEvent = voiceEvent;
    lastVoiceTimeStamp = now();
}

void clJumper::mFireParticle(std::string_view aParticle, const engine::Vec3& aPosition, bool aLocal) {
    engine::Node* effect = clParticlePool::mFire(aParticle);
    if (!effect) return;
    engine::Node* model = thePlayer.get();
    // The parent is set before the position in both branches. A local effect takes its offset from
    // the model and travels with it; otherwise it hangs under the run's root at a place in the
    // world.
    if (aLocal && model) {
        effect->setParent(model);
        effect->transform().setLocalPosition(aPosition);
    } else {
        if (engine::Node* root = clGameRefs::pEngine.pObject.get()) effect->setParent(root);
        effect->transform().setPosition(aPosition);
    }
}

void clJumper::onContact(engine::Component& other) {
    if (auto* enemy = other.node().getComponent<clEnemyBase>()) {
        // Reports the touch with no damage and the player as its source; how to react is up to the
        // enemy, and the runner's own state is not touched here.
        enemy->NotifyTakeDamage(0.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER, 0);
    }
}

// The switch has no default, so a compiler can warn when a new state lacks a name; the last return
// covers values outside the list.
std::string_view clJumper::mStateName(ePlayerState aState) {
    switch (aState) {
        case ePlayerState::IDLE: return "IDLE";
        case ePlayerState::INIT: return "INIT";
        case ePlayerState::RUN: return "RUN";
        case ePlayerState::CROUCH: return "CROUCH";
        case ePlayerState::DYING: return "DYING";
        case ePlayerState::TRIP: return "TRIP";
        case ePlayerState::EXPLOSION: return "EXPLOSION";
        case ePlayerState::OPEN_OBJECT: return "OPEN_OBJECT";
        case ePlayerState::WAIT_DECISION: return "WAIT_DECISION";
        case ePlayerState::DECISION_DONE: return "DECISION_DONE";
        case ePlayerState::DEAD: return "DEAD";
    }
    return "IDLE";
}

// metersCount stays 0 until the next runner's onCreate takes the trip's distance.
void clJumper::mResetStatics() {
    primaryWeaponID = cWEAPON_ID_PISTOL;
    metersCount = 0;
    lastVoiceTimeStamp = 0.0f;
    lastVoiceEvent = -1;
}
