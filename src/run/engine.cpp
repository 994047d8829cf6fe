/*
 * Plays one run as a state machine that onUpdate advances frame by frame. The first frame resets
 * per-run statics, then the components are initialised, a short wait follows, and play goes on in
 * the idle state. There each update ends in mEndChecks, which turns a death, a decided trip or a
 * pending manage request into the next state. Power-ups and tutorial mode live in statics, because
 * they are chosen before the engine object exists. A regular end passes through FinishObjects, and
 * mTeardownRun then still runs when the object is destroyed.
 */
#include "run/engine.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/interpolator.h"
#include "core/notification_center.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/time.h"
#include "progression/loot_manager.h"
#include "progression/profile_manager.h"
#include "progression/risk_decision_manager.h"
#include "progression/trip_state.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/templates.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"
#include "run/tutorial.h"
#include "run/weapon.h"
#include "services/sound_manager.h"
#include "ui/menu_manager.h"

// Being static, the value outlives the engine object, so the pointer the interpolators hold stays
// valid between runs.
float clEngine::scrollFactor = clEngine::DEFAULT_SCROLL_FACTOR;
namespace {
// Interpolators that follow the run's speed read it through this (they sit below the run).
[[maybe_unused]] const bool kScrollFactorInstalled = (clInterpolator::pRunScrollFactor = &clEngine::scrollFactor, true);
}  // namespace
// Must be set before the engine's first frame, because onFirstFrame reads it to decide whether to
// listen for the skip notification.
bool clEngine::tutorialModeActive = false;
bool clEngine::MOD_CoinX2 = false;
bool clEngine::MOD_Magnet = false;
bool clEngine::MOD_DoubleDamage = false;
bool clEngine::MOD_AmmoCrate = false;
bool clEngine::MOD_HeadStartLv1 = false;
int clEngine::airStrikesReady = 0;

// Assigns instead of adding: a false argument clears what was armed before, and air strikes are 0
// or 1 however often this is called. The coin, magnet and head start flags are left as they are.
void clEngine::mArmPowerUps(bool aAirStrike, bool aDoubleDamage, bool aAmmoCrate) {
    airStrikesReady = aAirStrike ? 1 : 0;
    MOD_DoubleDamage = aDoubleDamage;
    MOD_AmmoCrate = aAmmoCrate;
}

void clEngine::mDisarmPowerUps() {
    airStrikesReady = 0;
    MOD_DoubleDamage = false;
    MOD_AmmoCrate = false;
}
clEngine::stRunTally clEngine::runTally{};

bool clEngine::receiveMessage(std::string_view aName, const engine::Message*) {
    // Built on the first message and shared by later ones. The message's payload is dropped:
    // dispatch gets nullptr in its place.
    static const engine::MessageTable table{
        engine::MessageTable<clEngine>::on("NTF_SKIP_TUTORIAL", &clEngine::NTF_SKIP_TUTORIAL),
    };
    return table.dispatch(*this, aName, nullptr);
}

// Starts the run from clean shared state, since these statics still hold the previous run's
// values. The armed power-ups are deliberately not cleared here: they were set for this run before
// it started.
void clEngine::onFirstFrame() {
    pEnabled = true;
    scrollFactor = DEFAULT_SCROLL_FACTOR;
    runTally = {};
    startRunEnemyKindStatics();
    requestStateManageFlag = false;
    lauchManageStateAction = MANAGE_ACTION_NONE;
    clRoadManager::noPropsMode = false;
    clRoadManager::noFencesMode = false;
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPlayMusic(clGameDefs::cMUSIC_GAME, true, 0);
    if (tutorialModeActive) {
        clNotificationCenter::AddObserver(this, "NTF_SKIP_TUTORIAL");
        // Remembers the registration itself, because tutorialModeActive may already be false by
        // the time the observer has to be removed.
        pSkipTutorialObserved = true;
    }
}

void clEngine::NTF_SKIP_TUTORIAL() {
    // The tutorial decides: not while the runner is missing or dying, and once only.
    if (clTutorial* tutorial = clTutorial::instance) tutorial->SkipTutorial();
}

// Only records the request; mEndChecks acts on it at the end of an idle update. A second request
// before then replaces the first, and one made in any other state is dropped. If the run ends in
// that same update, the end wins and the request is not carried out.
void clEngine::RequestManageState(int requestedAction) {
    if (currentState != STATE_IDLE) return;
    requestStateManageFlag = true;
    lauchManageStateAction = requestedAction;
}

// Undoes what entering the manage state did. The action is still stored from the request, as no
// new one is accepted outside idle, so it tells whether there is a menu to clear.
void clEngine::ReturnFromManageState() {
    if (currentState != STATE_MANAGE) return;
    if (lauchManageStateAction == MANAGE_ACTION_EVENT) {
        if (dumData) engine::log().info("ENGINE: exited MANAGE_ACTION_EVENT");
    } else if (lauchManageStateAction == MANAGE_ACTION_MENU) {
        if (clMenuManager* menus = clGameRefs::pMenuManager.pScript.get()) menus->RequestClearMenu();
    }
    clNotificationCenter::PostNotification(this, "NTF_GLB_UNPAUSE_ANIMATIONS");
    currentState = STATE_IDLE;
}

void clEngine::mInitObjects() {
    if (clEnemyFactory* factory = enemyFactory.get()) factory->Init();
    if (clLootManager* loot = lootManager.get()) {
        // The loot manager gets its crate opener before its own Init, and both come before the
        // runner's Init, so Init must not count on an initialised runner.
        loot->pCrateOpener = jumper.get();
        loot->Init();
    }
    if (clJumper* runner = jumper.get()) runner->Init();
    if (clMaestro* ladder = maestro.get()) ladder->Init();
    if (clEnemyDispenser* dispenser = enemyDispenser.get()) dispenser->Init();
    if (clRiskDecisionManager* decision = riskDecisionManager.get()) decision->Init();
}

void clEngine::onUpdate() {
    // Comes before the pause test, so the override also applies while the run is paused or
    // disabled, and it replaces the default set on the first frame.
    if (allowScrollFactorManipulator) scrollFactor = scrollFactorManipulator;
    if (!pEnabled || clGameData::pPaused) return;
    clMaestro* ladder = maestro.get();
    clJumper* runner = jumper.get();
    clEnemyFactory* factory = enemyFactory.get();
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clWeapon* gun = runner ? runner->weapon.get() : nullptr;
    switch (currentState) {
        case STATE_INIT:
            mInitObjects();
            currentState = STATE_START_GAME;
            elapsedTime = 0.0f;
            break;
        case STATE_START_GAME:
            elapsedTime += engine::time().frameTime();
            if (ladder) ladder->Process();
            // Both conditions must hold: the delay has passed and the ladder has come to rest.
            // With frames of 0.2 s the delay is first met on the third one, at 0.6, even if the
            // ladder was idle earlier; a slower ladder extends the wait.
            if (elapsedTime >= cSTART_GAME_DELAY && ladder && ladder->currentState == clMaestro::STATE_IDLE) {
                elapsedTime = 0.0f;
                if (tutorialModeActive && !node().findChild(cNAME_TUTORIAL)) {
                    mNoTutorial();
                    // Leaves the switch with the state unchanged; mNoTutorial has disabled the
                    // engine, so the next update stops at the test at the top.
                    break;
                }
                if (dispenser) {
                    if (tutorialModeActive) {
                        dispenser->StartTutorialMode();
                    } else {
                        dispenser->StartPatternMode();
                    }
                }
                currentState = STATE_IDLE;
            }
            break;
        case STATE_IDLE:
            if (ladder) ladder->Process();
            if (runner) runner->Process();
            if (gun) gun->Process();
            if (factory) factory->Process();
            if (dispenser) dispenser->Process();
            // Runs last so that it judges the states the ladder and runner reached in this very
            // frame.
            mEndChecks();
            break;
        // The scene keeps moving after the end, but without weapon, dispenser or end checks, so an
        // end is reported to the flow only once.
        case STATE_DEAD:
            if (ladder) ladder->Process();
            if (runner) runner->Process();
            if (factory) factory->Process();
            break;
        // Nothing is processed here; the run stands still until ReturnFromManageState puts it back
        // to idle.
        case STATE_MANAGE:
        default:
            break;
    }
}

void clEngine::mNoTutorial() {
    // Tutorial mode with nothing to lead its lessons would wait on the first one for ever: go
    // on as a skipped tutorial does, with a normal run.
    engine::log().warning("ENGINE: this run has no tutorial; playing a normal trip");
    pEnabled = false;
    tutorialModeActive = false;
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mEventTutorialEnd();
}

// The order sets the priority: a death beats a finished trip, and both beat a manage request,
// since each end returns early.
void clEngine::mEndChecks() {
    clMaestro* ladder = maestro.get();
    clJumper* runner = jumper.get();
    clEnemyDispenser* dispenser = enemyDispenser.get();
    clGameFlow* game = clGameRefs::pGameManager.get();
    const bool gameOver = ladder && ladder->currentState == clMaestro::STATE_GAME_OVER;
    const bool decisionDone = runner && runner->currentState == clJumper::ePlayerState::DECISION_DONE;
    if (gameOver) {
        if (dumData) engine::log().info("ENGINE: GAME OVER!");
        FinishObjects();
        currentState = STATE_DEAD;
        if (dispenser) dispenser->SendEnemiesUnder();
        if (clProfileManager* profile = clGameRefs::pProfileManager.get()) {
            profile->mIncStatTimesKilled();
            // The run's metres are its score: the game-over screen shows them beside the best.
            profile->mSetScore(clGameData::pProperties.pScore);
        }
        // A death ends a help mission too.
        clTripState::ClearMission();
        if (clRoadManager* road = clRoadManager::GetInstance()) road->GameOverEvent();
        if (game) game->mEventPlayerGameOver();
        return;
    }
    if (decisionDone) {
        if (dumData) engine::log().info("ENGINE: GAME OVER!");
        FinishObjects();
        currentState = STATE_DEAD;
        if (dispenser) dispenser->SendEnemiesUnder();
        if (clRoadManager* road = clRoadManager::GetInstance()) road->GameOverEvent();
        if (clProfileManager* profile = clGameRefs::pProfileManager.get()) {
            // Only a decided trip adds distance here, and it adds the trip's target, not the
            // metres run. The death branch counts a kill of the player instead.
            profile->mIncStatDist(clTripState::targetDistance);
            profile->mSetScore(clGameData::pProperties.pScore);
        }
        // A finished trip opens the next length on the map (the flow saves it right after).
        clTripState::EvaluateMapUnlockDistanceOption();
        // NO (or no prompt at all) goes back to the main menu; YES lets the map choose.
        const clRiskDecisionManager* prompt = riskDecisionManager.get();
        // A missing prompt counts as NO, so the main menu is the fallback.
        const bool yes = prompt && prompt->decision == clRiskDecisionManager::cDECISION_YES;
        decisionScreen = yes ? clTripState::GetDecisionTargetSubMenuID() : clMenuManager::SUB_IDX_MAIN_MENU;
        if (game) game->mEventPlayerCustom(decisionScreen);
        return;
    }
    if (requestStateManageFlag) {
        // Cleared on entry; otherwise the first idle update after the return would enter the
        // manage state again.
        requestStateManageFlag = false;
        clNotificationCenter::PostNotification(this, "NTF_GLB_PAUSE_ANIMATIONS");
        if (lauchManageStateAction == MANAGE_ACTION_MENU) {
            if (clMenuManager* menus = clGameRefs::pMenuManager.pScript.get()) {
                menus->RequestMenuIndex(clMenuManager::SUB_IDX_PAUSE);
            }
        } else if (lauchManageStateAction == MANAGE_ACTION_EVENT && dumData) {
            engine::log().info("ENGINE: entered MANAGE_ACTION_EVENT");
        }
        currentState = STATE_MANAGE;
    }
}

// Does not mark the run as torn down, so mTeardownRun later calls Finish again on the loot
// manager, the decision manager and the dispenser. Their Finish must therefore tolerate a second
// call.
void clEngine::FinishObjects() {
    if (pSkipTutorialObserved) {
        clNotificationCenter::RemoveObserver(this, "NTF_SKIP_TUTORIAL");
        pSkipTutorialObserved = false;
    }
    if (clLootManager* loot = lootManager.get()) loot->Finish();
    if (clJumper* runner = jumper.get()) runner->Finish();
    if (clEnemyFactory* factory = enemyFactory.get()) factory->Finish();
    if (clEnemyDispenser* dispenser = enemyDispenser.get()) dispenser->Finish();
    if (clRiskDecisionManager* decision = riskDecisionManager.get()) decision->Finish();
    // After the runner's finish, which hands the crate's rounds back.
    mDisarmPowerUps();
}

void clEngine::mTeardownRun() {
    // Guards the two ways in: an explicit call from the reset and the one from onDestroy that
    // follows it.
    if (pTornDown) return;
    pTornDown = true;
    pEnabled = false;
    if (pSkipTutorialObserved) {
        clNotificationCenter::RemoveObserver(this, "NTF_SKIP_TUTORIAL");
        pSkipTutorialObserved = false;
    }
    // The road outlives the run: it must not keep a single pooled object of this one.
    if (clRoadManager* road = clRoadManager::GetInstance()) road->GameOverEvent();
    if (clLootManager* loot = lootManager.get()) loot->Finish();
    if (clRiskDecisionManager* decision = riskDecisionManager.get()) decision->Finish();
    // Takes the runner's teardown instead of its Finish, which would hand the crate's rounds back;
    // the pool is likewise parked rather than finished.
    if (clJumper* runner = jumper.get()) runner->mTeardown();
    if (clEnemyDispenser* dispenser = enemyDispenser.get()) dispenser->Finish();
    if (clEnemyFactory* factory = enemyFactory.get()) factory->mParkAll();
    mDisarmPowerUps();
}

// Also drops armed power-ups and tutorial mode, so calling it between arming and the run's start
// would lose them. The tally otherwise survives a run's end and can be read until the next first
// frame.
void clEngine::mResetStatics() {
    scrollFactor = DEFAULT_SCROLL_FACTOR;
    tutorialModeActive = false;
    MOD_CoinX2 = MOD_Magnet = MOD_DoubleDamage = MOD_AmmoCrate = MOD_HeadStartLv1 = false;
    airStrikesReady = 0;
    runTally = {};
}
