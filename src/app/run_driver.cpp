#include "app/run_driver.h"

#include <cstdio>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "flow/game_manager.h"
#include "progression/profile_manager.h"
#include "progression/trip_state.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/templates.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/weapon.h"

namespace app {

void RunDriver::beforeFrame() {
    if (started_) return;
    auto* game = clGameManager::mRegistered();
    if (!game || game->pPrgCtrl != clGameManager::enPrgCtrl::MainMenu ||
        game->pMainMenu != clGameManager::enMenuCtrl::Idle) {
        return;
    }
    // As the map's trip buttons do.
    clTripState::targetDistance = tripMeters_;
    clTripState::metaRunLength = tripMeters_ >= 100 ? 2 : tripMeters_ >= 75 ? 1 : 0;
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (tutorial_) {
        // As the options screen's reset does, then the map's play.
        if (profile) {
            profile->mSetTutorial(true);
            profile->mSaveData();
        }
        game->mMenuPlay();
    } else {
        // The asked-for trip, whatever the profile says: a pending tutorial stays pending.
        const bool pending = profile && profile->mGetTutorial();
        if (pending) profile->mSetTutorial(false);
        game->mMenuPlay();
        if (pending) profile->mSetTutorial(true);
    }
    started_ = true;
}

void RunDriver::note(std::uint64_t frame, const std::string& what) {
    trace_.push_back(std::to_string(frame) + " " + what);
}

void RunDriver::afterFrame(std::uint64_t frame) {
    // The game flow has the run's end once it leaves play: it saves the profile as it does.
    if (decided() && !ended_) {
        const auto* game = clGameManager::mRegistered();
        ended_ = !game || (game->pPrgCtrl != clGameManager::enPrgCtrl::Game &&
                           game->pPrgCtrl != clGameManager::enPrgCtrl::Start);
    }
    // The summary is the asked-for trip's: what the game goes on to (a help mission after it)
    // is not.
    if (decided()) return;
    clEngine* run = clGameRefs::pEngine.pScript.get();
    if (!run) return;
    // The tutorial is not the trip: its runs (and their deaths) are the lessons'.
    if (clEngine::tutorialModeActive || clGameData::pGame.pStart == clGameData::enGameStart::Tutorial) return;
    const clJumper* runner = run->jumper.get();
    const clMaestro* ladder = run->maestro.get();
    const clEnemyDispenser* dispenser = run->enemyDispenser.get();
    if (runner) {
        const int state = static_cast<int>(runner->currentState);
        if (state != lastRunner_) {
            note(frame, "runner " + std::string(clJumper::mStateName(runner->currentState)) + " x " +
                            std::to_string(runner->transform().localPosition().x));
            lastRunner_ = state;
        }
        if (runner->currentState == clJumper::ePlayerState::RUN) sawRun_ = true;
        summary_.metersLeft = clJumper::metersCount;
        if (const clWeapon* gun = runner->weapon.get()) summary_.shots = gun->shotsFired;
        const clWeapon::stWeaponAmmo& ammo = clWeapon::ammoBuffer;
        summary_.ammo[0] = ammo.pistolAmmo;
        summary_.ammo[1] = ammo.shotgunAmmo;
        summary_.ammo[2] = ammo.machineGunAmmo;
        summary_.ammo[3] = ammo.grenadesAmmo;
        // Nothing on the road gives grenades: every drop in the stock is one thrown.
        if (lastGrenades_ >= 0 && ammo.grenadesAmmo < lastGrenades_) summary_.grenadesThrown += lastGrenades_ - ammo.grenadesAmmo;
        lastGrenades_ = ammo.grenadesAmmo;
        summary_.kills = clEngine::runTally.kills;
        summary_.boxes = clEngine::runTally.boxes;
        summary_.crates = clEngine::runTally.crates;
        if (runner->willDie) {
            summary_.outcome = "death";
            const int slot = runner->killedByFactoryType;
            if (slot >= 0 && slot < static_cast<int>(enemies::kSlotTemplates.size())) {
                const std::string_view path = enemies::kSlotTemplates[static_cast<std::size_t>(slot)];
                summary_.damageTakenBy = std::string(path.substr(path.rfind('/') + 1));
            }
        } else if (run->decisionScreen >= 0) {
            summary_.outcome = "decision";
            summary_.nextScreen = run->decisionScreen;
        } else if (sawRun_ && (runner->currentState == clJumper::ePlayerState::WAIT_DECISION ||
                               runner->currentState == clJumper::ePlayerState::DECISION_DONE)) {
            summary_.outcome = "trip_end";
        }
    }
    if (ladder && ladder->currentState != lastLadder_) {
        note(frame, "ladder " + std::to_string(ladder->currentState));
        lastLadder_ = ladder->currentState;
    }
    if (dispenser) {
        if (dispenser->currentState != lastDispenser_) {
            note(frame, "dispenser " + std::to_string(dispenser->currentState));
            if (dispenser->currentState == clEnemyDispenser::STATE_ACTIVE_BOSS) {
                const int slot = clEnemyDispenser::bossType;
                if (slot >= 0 && slot < static_cast<int>(enemies::kSlotTemplates.size())) {
                    const std::string_view path = enemies::kSlotTemplates[static_cast<std::size_t>(slot)];
                    summary_.boss = std::string(path.substr(path.rfind('/') + 1));
                }
                summary_.bossBeaten = false;
            } else if (lastDispenser_ == clEnemyDispenser::STATE_ACTIVE_BOSS &&
                       dispenser->currentState == clEnemyDispenser::STATE_ACTIVE) {
                summary_.bossBeaten = true;
            }
            lastDispenser_ = dispenser->currentState;
        }
        // The zombie boss comes with a pattern, not the boss phase: met when its slot is in use.
        if (const clEnemyFactory* factory = run->enemyFactory.get();
            factory && (summary_.boss.empty() || summary_.boss == "Enemy_H")) {
            for (const clEnemyBase* enemy : factory->enemyArray) {
                if (!enemy || enemy->factoryType != clEnemyFactory::cENEMY_H || enemy->isAvailable) continue;
                if (summary_.boss.empty()) note(frame, "zombie boss");
                summary_.boss = "Enemy_H";
                if (enemy->willDie) summary_.bossBeaten = true;
            }
        }
        if (dispenser->shuffleDifficultyIndex != lastPhase_) {
            note(frame, "phase " + std::to_string(dispenser->shuffleDifficultyIndex));
            lastPhase_ = dispenser->shuffleDifficultyIndex;
        }
        if (dispenser->pPatternsPlaced != lastPatterns_) {
            note(frame, "pattern " + std::string(clPatternDefs::mTypeName(dispenser->patternType)) + " " +
                            std::to_string(dispenser->patternIndex) + " placed " + std::to_string(dispenser->pObjectsPlaced) +
                            " enemies " + std::to_string(dispenser->enemyCount));
            lastPatterns_ = dispenser->pPatternsPlaced;
        }
        static constexpr const char* kPhases[] = {"EASY", "MEDIUM", "HARD"};
        summary_.phase = kPhases[dispenser->shuffleDifficultyIndex < 0 ? 0 : (dispenser->shuffleDifficultyIndex > 2 ? 2 : dispenser->shuffleDifficultyIndex)];
        summary_.patterns = dispenser->pPatternsPlaced;
        summary_.placed = dispenser->pObjectsPlaced;
    }
    summary_.speed = clEngine::scrollFactor;
}

std::string toJson(const RunSummary& run) {
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.2f", run.speed);
    return "{\"outcome\": \"" + run.outcome + "\", \"meters_left\": " + std::to_string(run.metersLeft) + ", \"phase\": \"" +
           run.phase + "\", \"patterns\": " + std::to_string(run.patterns) + ", \"placed\": " + std::to_string(run.placed) +
           ", \"speed\": " + speed + ", \"kills\": " + std::to_string(run.kills) +
           ", \"shots\": " + std::to_string(run.shots) + ", \"ammo_left\": {\"pistol\": " + std::to_string(run.ammo[0]) +
           ", \"shotgun\": " + std::to_string(run.ammo[1]) + ", \"machine_gun\": " + std::to_string(run.ammo[2]) +
           ", \"grenades\": " + std::to_string(run.ammo[3]) + "}, \"damage_taken_by\": " +
           (run.damageTakenBy.empty() ? std::string("null") : "\"" + run.damageTakenBy + "\"") +
           ", \"boxes\": " + std::to_string(run.boxes) + ", \"crates\": " + std::to_string(run.crates) +
           ", \"grenades_thrown\": " + std::to_string(run.grenadesThrown) + ", \"boss\": " +
           (run.boss.empty() ? std::string("null")
                             : "{\"kind\": \"" + run.boss + "\", \"beaten\": " + (run.bossBeaten ? "true" : "false") + "}") +
           (run.outcome == "decision" ? ", \"next_screen\": " + std::to_string(run.nextScreen) : std::string()) + "}";
}

}  // namespace app

#include <chrono>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/bot.h"
#include "app/frame_stats.h"
#include "app/game_session.h"
#include "app/startup_checks.h"
#include "app/startup_checks.h"
#include "engine/backends/headless/touch_script.h"

namespace app {

std::shared_ptr<engine::backends::headless::TouchScript> loadTouchScript(const std::string& aFile, engine::Log& aLog) {
    auto script = std::make_shared<engine::backends::headless::TouchScript>();
    std::string error;
    if (!loadTouchScript(aFile, *script, &error)) {
        aLog.error("Touch script " + error);
        return nullptr;
    }
    return script;
}

Summary runSession(GameSession& session, const TripOptions& options, std::optional<std::uint64_t> frames,
                   std::vector<std::string>* trace) {
    constexpr std::uint64_t kDefaultFrames = 600;
    constexpr std::uint64_t kTripCap = 60ull * 600;  // ten minutes of simulated time
    constexpr std::uint64_t kAfterDecision = 30;     // let the last frame's reports land
    constexpr std::uint64_t kUnanswered = 60ull * 10;  // nobody answers the prompt: stop after 10 s
    std::optional<RunDriver> driver;
    if (options.meters) driver.emplace(*options.meters, options.tutorial);
    if (options.bot) {
        auto bot = std::make_shared<Bot>();
        session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    } else if (!options.touchScript.empty()) {
        if (auto script = loadTouchScript(options.touchScript, session.runtime().log())) {
            session.runtime().setInputSource([script](engine::Input& input) { (*script)(input); });
        }
    }
    const std::uint64_t limit = frames.value_or(driver ? kTripCap : kDefaultFrames);
    std::uint64_t afterDecision = 0;
    std::uint64_t waited = 0;
    // The work of each frame while a run is played (all frames when none is).
    FrameStats runFrames, allFrames;
    for (std::uint64_t i = 0; i < limit; ++i) {
        if (driver) driver->beforeFrame();
        const auto start = std::chrono::steady_clock::now();
        session.step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        (clGameRefs::pEngine.pScript ? runFrames : allFrames).add(ms);
        if (driver) {
            driver->afterFrame(i);
            // Not before the game flow has taken the end (a death reaches it after the runner's
            // fall): its save must land before the program stops.
            if (!frames && driver->ended() && ++afterDecision > kAfterDecision) break;
            if (!frames && driver->waiting() && ++waited > kUnanswered) break;
        }
    }
    Summary summary = session.summary();
    summary.frameJson = (runFrames.count() > 0 ? runFrames : allFrames).toJson();
    if (driver) summary.runJson = toJson(driver->summary());
    if (driver && trace) *trace = driver->trace();
    return summary;
}

}  // namespace app
