/*
 * Starts one trip from the idle main menu and samples the game's state after every frame into a
 * summary and a trace. beforeFrame retries until the menu is ready and then does nothing more;
 * afterFrame copies values until the run is decided, and from then on only watches for the game
 * flow to leave play. The last-seen members turn repeated samples into single trace lines, so each
 * is updated after its comparison. toJson turns the finished summary into one object.
 */
#include "app/run_driver.h"

#include "app/json_writer.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "flow/game_manager.h"
#include "progression/profile_manager.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/templates.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/weapon.h"
#include "screens/sub_map.h"

namespace app {

// Called every frame, it returns without effect until the game manager exists and the main menu is
// idle. A weapon must be set before that moment, since it is applied just once, with the start.
void RunDriver::beforeFrame() {
    if (started_) return;
    auto* game = clGameManager::mRegistered();
    if (!game || game->pPrgCtrl != clGameManager::enPrgCtrl::MainMenu ||
        game->pMainMenu != clGameManager::enMenuCtrl::Idle) {
        return;
    }
    // As a pick from the trip's weapon panel would leave it for the next trip.
    if (weapon_ >= 0) clJumper::primaryWeaponID = weapon_;
    // The map's own trip start, as its trip buttons call it.
    clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (tutorial_) {
        // As the options screen's reset does, then the map's trip.
        if (profile) {
            // The flag is set and saved before the trip starts, so the start already finds the
            // tutorial pending.
            profile->mSetTutorial(true);
            profile->mSaveData();
        }
        clSubMap::mStartTrip(tripMeters_);
    } else {
        // The asked-for trip, whatever the profile says: a pending tutorial stays pending.
        const bool pending = profile && profile->mGetTutorial();
        // The flag is down only while mStartTrip runs and is put back straight after, with no save
        // asked for here in between.
        if (pending) profile->mSetTutorial(false);
        clSubMap::mStartTrip(tripMeters_);
        if (pending) profile->mSetTutorial(true);
    }
    // Set last, this makes later calls return at the top.
    started_ = true;
}

// The names match exactly. An empty or unknown name gives -1, which beforeFrame takes as leaving
// the primary weapon alone.
int RunDriver::weaponOfName(const std::string& name) {
    if (name == "pistol") return clWeapon::cWEAPON_ID_PISTOL;
    if (name == "shotgun") return clWeapon::cWEAPON_ID_SHOTGUN;
    if (name == "machinegun") return clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1;
    return -1;
}

void RunDriver::note(std::uint64_t frame, const std::string& what) {
    // A line is the frame number, a space and the event, as in "120 ladder 2".
    trace_.push_back(std::to_string(frame) + " " + what);
}

void RunDriver::afterFrame(std::uint64_t frame) {
    // The game flow has the run's end once it leaves play: it saves the profile as it does.
    if (decided() && !ended_) {
        const auto* game = clGameManager::mRegistered();
        // Start counts as still in play, as Game does, and a missing manager counts as ended. A
        // run decided further down in this call is first tested here on the next one.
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
        // lastRunner_ begins at -1000, so the first state seen is noted as a change too.
        if (state != lastRunner_) {
            note(frame, "runner " + std::string(clJumper::mStateName(runner->currentState)) + " x " +
                            std::to_string(runner->transform().localPosition().x));
            lastRunner_ = state;
        }
        if (runner->currentState == clJumper::ePlayerState::RUN) sawRun_ = true;
        // These are plain copies, overwritten every frame. The early return after a decision
        // freezes them at the values of the deciding frame.
        summary_.metersLeft = clJumper::metersCount;
        summary_.score = clGameData::pProperties.pScore;
        if (const clWeapon* gun = runner->weapon.get()) summary_.shots = gun->shotsFired;
        const clWeapon::stWeaponAmmo& ammo = clWeapon::ammoBuffer;
        summary_.ammo[0] = ammo.pistolAmmo;
        summary_.ammo[1] = ammo.shotgunAmmo;
        summary_.ammo[2] = ammo.machineGunAmmo;
        summary_.ammo[3] = ammo.grenadesAmmo;
        // Nothing on the road gives grenades: every drop in the stock is one thrown.
        if (lastGrenades_ >= 0 && ammo.grenadesAmmo < lastGrenades_) summary_.grenadesThrown += lastGrenades_ - ammo.grenadesAmmo;
        // The -1 at the start makes the first sample a baseline and not a throw. Going from 3 to 2
        // adds one throw; a rise only moves the baseline.
        lastGrenades_ = ammo.grenadesAmmo;
        summary_.kills = clEngine::runTally.kills;
        summary_.boxes = clEngine::runTally.boxes;
        summary_.crates = clEngine::runTally.crates;
        // The order matters: a death outranks a decision, and a decision outranks the waiting
        // prompt. "trip_end" does not count as decided, so sampling goes on and a later frame can
        // still replace it.
        if (runner->willDie) {
            summary_.outcome = "death";
            const int slot = runner->killedByFactoryType;
            // The check keeps the index inside the table. A slot outside it leaves the name empty,
            // which becomes null in the JSON.
            if (slot >= 0 && slot < static_cast<int>(enemies::kSlotTemplates.size())) {
                const std::string_view path = enemies::kSlotTemplates[static_cast<std::size_t>(slot)];
                // Keeps what follows the last slash. Without a slash, rfind gives npos and adding
                // 1 wraps to 0, so the whole text is kept.
                summary_.damageTakenBy = std::string(path.substr(path.rfind('/') + 1));
            }
        } else if (run->decisionScreen >= 0) {
            summary_.outcome = "decision";
            summary_.nextScreen = run->decisionScreen;
        } else if (sawRun_ && (runner->currentState == clJumper::ePlayerState::WAIT_DECISION ||
                               runner->currentState == clJumper::ePlayerState::DECISION_DONE)) {
            // Needs sawRun_, so a waiting state seen before the runner has ever run is not taken
            // for the end of the trip.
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
            // Entering the boss phase names the boss from its slot and clears the beaten flag, so
            // an earlier win does not carry over.
            if (dispenser->currentState == clEnemyDispenser::STATE_ACTIVE_BOSS) {
                const int slot = clEnemyDispenser::bossType;
                if (slot >= 0 && slot < static_cast<int>(enemies::kSlotTemplates.size())) {
                    const std::string_view path = enemies::kSlotTemplates[static_cast<std::size_t>(slot)];
                    summary_.boss = std::string(path.substr(path.rfind('/') + 1));
                }
                summary_.bossBeaten = false;
            } else if (lastDispenser_ == clEnemyDispenser::STATE_ACTIVE_BOSS &&
                       dispenser->currentState == clEnemyDispenser::STATE_ACTIVE) {
                // Only a direct change from the boss phase to the active state counts as a win,
                // which needs the state of the sample before.
                summary_.bossBeaten = true;
            }
            // Must stay after the tests above, which still compare with the old state.
            lastDispenser_ = dispenser->currentState;
        }
        // The zombie boss comes with a pattern, not the boss phase: met when its slot is in use.
        if (const clEnemyFactory* factory = run->enemyFactory.get();
            factory && (summary_.boss.empty() || summary_.boss == "Enemy_H")) {
            for (const clEnemyBase* enemy : factory->enemyArray) {
                if (!enemy || enemy->factoryType != clEnemyFactory::cENEMY_H || enemy->isAvailable) continue;
                // Written once per meeting, since the name set on the next line makes this test
                // fail from then on.
                if (summary_.boss.empty()) note(frame, "zombie boss");
                summary_.boss = "Enemy_H";
                // The flag is only raised here, so it stays up after the enemy's slot is free
                // again.
                if (enemy->willDie) summary_.bossBeaten = true;
            }
        }
        if (dispenser->shuffleDifficultyIndex != lastPhase_) {
            note(frame, "phase " + std::to_string(dispenser->shuffleDifficultyIndex));
            lastPhase_ = dispenser->shuffleDifficultyIndex;
        }
        // Compares a running count, so several patterns placed between two samples give one line,
        // describing the latest.
        if (dispenser->pPatternsPlaced != lastPatterns_) {
            note(frame, "pattern " + std::string(clPatternDefs::mTypeName(dispenser->patternType)) + " " +
                            std::to_string(dispenser->patternIndex) + " placed " + std::to_string(dispenser->pObjectsPlaced) +
                            " enemies " + std::to_string(dispenser->enemyCount));
            lastPatterns_ = dispenser->pPatternsPlaced;
        }
        static constexpr const char* kPhases[] = {"EASY", "MEDIUM", "HARD"};
        // The index is held to 0 to 2 to stay inside the three names: -1 gives EASY and 5 gives
        // HARD.
        summary_.phase = kPhases[dispenser->shuffleDifficultyIndex < 0 ? 0 : (dispenser->shuffleDifficultyIndex > 2 ? 2 : dispenser->shuffleDifficultyIndex)];
        summary_.patterns = dispenser->pPatternsPlaced;
        summary_.placed = dispenser->pObjectsPlaced;
    }
    // Outside the blocks above, so the speed is taken even when there is no runner or dispenser.
    summary_.speed = clEngine::scrollFactor;
}

// The outer object stays open across all these statements, so each nested object must be ended
// before the next outer key is written.
std::string toJson(const RunSummary& run) {
    JsonWriter json;
    json.beginObject()
        .text("outcome", run.outcome)
        .number("meters_left", run.metersLeft)
        .number("score", run.score)
        .text("phase", run.phase)
        .number("patterns", run.patterns)
        .number("placed", run.placed)
        .number("speed", run.speed, 2)
        .number("kills", run.kills)
        .number("shots", run.shots);
    json.beginObject("ammo_left")
        .number("pistol", run.ammo[0])
        .number("shotgun", run.ammo[1])
        .number("machine_gun", run.ammo[2])
        .number("grenades", run.ammo[3])
        .end();
    if (run.damageTakenBy.empty()) {
        json.null("damage_taken_by");
    } else {
        json.text("damage_taken_by", run.damageTakenBy);
    }
    json.number("boxes", run.boxes).number("crates", run.crates).number("grenades_thrown", run.grenadesThrown);
    if (run.boss.empty()) {
        json.null("boss");
    } else {
        json.beginObject("boss").text("kind", run.boss).boolean("beaten", run.bossBeaten).end();
    }
    // The key is left out for other outcomes, so readers must not expect it in every line.
    if (run.outcome == "decision") json.number("next_screen", run.nextScreen);
    // The last end closes the outer object. str() gives a reference into the local writer, and the
    // return type makes a copy before the writer goes.
    return json.end().str();
}

}  // namespace app
