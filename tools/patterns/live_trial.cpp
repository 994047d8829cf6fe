/*
 * Plays enemy patterns in a full game session with a bot at the controls and reports which ones it
 * lives through. tryLibrary walks the blocks, tryPattern and tryTutorial repeat a trial once per
 * seed, and playOnce and playTutorialOnce step one session until it is won, lost or out of time.
 * Trial and game share the game's statics, so order matters: the session is built first, then the
 * solo settings are written, and the library is swapped in once the game has loaded its own.
 * formatTrials turns the results into text.
 */
#include "patterns/live_trial.h"

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "app/bot/bot.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "progression/category_consumables_defs.h"
#include "progression/shop.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/pattern_check.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/tutorial.h"

namespace patterns {

namespace {
namespace fs = std::filesystem;
using Defs = clPatternDefs;

// Long enough a trip that the road clears before its end, even at the hard speed.
constexpr int kTripMeters = 100;
// A pattern passes the runner within seconds; a run still going after this is stuck.
constexpr double kSecondsCap = 90.0;

// Words for the slot in the runner's killedByFactoryType. A slot without a case becomes
// "something", so the sentence still reads.
const char* killerName(int slot) {
    switch (slot) {
        case clEnemyFactory::cENEMY_A: return "a zombie";
        case clEnemyFactory::cENEMY_B: return "a barrel";
        case clEnemyFactory::cENEMY_C: return "a red barrel";
        case clEnemyFactory::cENEMY_D: return "a land mine";
        case clEnemyFactory::cENEMY_E: return "a big zombie";
        case clEnemyFactory::cENEMY_F: return "a rolling spool";
        case clEnemyFactory::cENEMY_I: return "a flying hazard";
        case clEnemyFactory::cENEMY_J: return "the tank";
        case clEnemyFactory::cENEMY_K: return "a lateral zombie";
        case clEnemyFactory::cENEMY_L: return "a weak zombie";
        default: return "something";
    }
}

// A save folder of its own per run: every trial starts from the default profile.
class ScratchFolder {
public:
    // The process id keeps parallel processes apart and the counter keeps trials within one
    // process apart, since the same seed returns for every pattern. A folder that cannot be
    // created throws here, before a session starts.
    explicit ScratchFolder(unsigned seed) {
        static int counter = 0;
        path_ = fs::temp_directory_path() / ("shamble-pattern-trial-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter++) + "-" + std::to_string(seed));
        fs::create_directories(path_);
    }
    // The overload with an error code keeps a failed removal from throwing out of a destructor;
    // the folder is then simply left behind.
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string path() const { return path_.string(); }

private:
    fs::path path_;
};

// The cause stays empty when the runner survived.
struct Outcome {
    bool survived = false;
    std::string cause;
};

// One session, one pattern, one seed. A negative `grenades` leaves the stock as the profile has
// it, and `index` is not used for the boss trial.
Outcome playOnce(const Defs::stAllPatterns& library, int type, int index, unsigned seed, const fs::path& assets,
                 int grenades) {
    // Declared before the session, so it is destroyed after it and the folder outlives whatever
    // the session does with it on the way out.
    ScratchFolder save(seed);
    app::SessionOptions options;
    options.seed = seed;
    options.assetFolder = assets;
    options.saveFolder = save.path();
    options.echoLog = false;
    app::GameSession session(std::move(options));
    // After the session's fresh statics: the dispenser plays this pattern alone.
    if (type == kBossTrial) {
        clEnemyDispenser::soloBoss = true;  // the opening waits on the ladder while the boss fights
        // The boss trial's type is no pattern block, so the solo setting names a real one, the
        // first easy pattern.
        clEnemyDispenser::soloPatternType = Defs::EASY;
        clEnemyDispenser::soloPatternIndex = 0;
    } else {
        clEnemyDispenser::soloPatternType = type;
        clEnemyDispenser::soloPatternIndex = index;
    }
    // Shared, so the bot lives as long as the input source that holds the lambda, and copies of
    // the lambda steer the same bot.
    auto bot = std::make_shared<app::Bot>();
    session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    app::RunDriver driver(kTripMeters);
    bool installed = false, sped = false;
    std::uint64_t placedAt = 0;
    // The cap is counted in game time, not on the clock: with a step of 1/60 s, 90 s would be 5400
    // frames.
    const auto cap = static_cast<std::uint64_t>(kSecondsCap / app::kFixedStep);
    for (std::uint64_t frame = 0; frame < cap; ++frame) {
        // The boot reads the game's own library; the trial swaps in the one under check.
        if (!installed && Defs::pLoadCalls > 0) {
            // Waiting for the first load keeps that load from replacing the trial's library; the
            // flag makes the swap happen once.
            Defs::mSetPatternData(library);
            installed = true;
        }
        // The grenades the runner sets out with, when the trial names them: written into the
        // stock before the run reads it.
        if (grenades >= 0 && !clGameRefs::pEngine.pScript) {
            if (clShop* shop = clGameRefs::pShop.get()) {
                // Repeated each frame until the run's engine script exists, so the last write
                // still comes before the run.
                shop->mSetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_GRENADES_AMMO, grenades);
            }
        }
        // The driver brackets the step, and the run's objects are looked up again after it,
        // because a step may create or remove them.
        driver.beforeFrame();
        session.step();
        driver.afterFrame(frame);
        clEngine* run = clGameRefs::pEngine.pScript.get();
        const clEnemyDispenser* dispenser = run ? run->enemyDispenser.get() : nullptr;
        const clJumper* runner = run ? run->jumper.get() : nullptr;
        if (!dispenser || !runner) continue;
        // The run speed is set once, when the dispenser leaves idle, so this loop does not
        // override later changes. The boss is fought at the easy speed.
        if (!sped && dispenser->currentState != clEnemyDispenser::STATE_IDLE) {
            clEngine::scrollFactor = clPatternCheck::mPhaseSpeed(type == kBossTrial ? Defs::EASY : type);
            sped = true;
        }
        if (type == kBossTrial) {
            // Zero in placedAt means "not placed yet". For the boss the clock starts when the
            // dispenser enters the boss state, not when a pattern is placed.
            if (placedAt == 0 && dispenser->currentState == clEnemyDispenser::STATE_ACTIVE_BOSS) placedAt = frame;
        } else if (placedAt == 0 && dispenser->pPatternsPlaced > 0) {
            placedAt = frame;
        }
        // Tested before the cleared road, so dying in the very frame the wave clears counts as a
        // loss.
        if (runner->willDie) {
            char where[96];
            // Placed at frame 600 and dead at 690 with a step of 1/60 s gives 90 frames, printed
            // as 1.5 s.
            std::snprintf(where, sizeof where, " at x %.1f, %.1f s after the pattern was placed",
                          runner->transform().position().x, static_cast<double>(frame - placedAt) * app::kFixedStep);
            const bool blown = runner->currentState == clJumper::ePlayerState::EXPLOSION;
            return {false, std::string(blown ? "blown up by " : "caught by ") + killerName(runner->killedByFactoryType) + where};
        }
        // The flag counts only after placement; a clear road before that would prove nothing.
        if (placedAt > 0 && dispenser->waveIsCleared) return {true, ""};
        if (driver.waiting() || driver.decided()) return {false, "the trip ended before the road was clear"};
    }
    return {false, "the road was not clear after " + std::to_string(static_cast<int>(kSecondsCap)) + " s"};
}
// The tutorial from its first lesson to its end, the bot at the finger. Lost at the first death
// (a tutorial would replay it) or when it is not over within its cap.
Outcome playTutorialOnce(const Defs::stAllPatterns& library, unsigned seed, const fs::path& assets) {
    constexpr double kTutorialCap = 240.0;
    ScratchFolder save(seed);
    app::SessionOptions options;
    options.seed = seed;
    options.assetFolder = assets;
    options.saveFolder = save.path();
    options.echoLog = false;
    app::GameSession session(std::move(options));
    auto bot = std::make_shared<app::Bot>();
    session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    app::RunDriver driver(50, true);
    bool installed = false;
    const auto cap = static_cast<std::uint64_t>(kTutorialCap / app::kFixedStep);
    for (std::uint64_t frame = 0; frame < cap; ++frame) {
        if (!installed && Defs::pLoadCalls > 0) {
            Defs::mSetPatternData(library);
            installed = true;
        }
        driver.beforeFrame();
        session.step();
        driver.afterFrame(frame);
        // Asked before the runner is looked up, so a finished tutorial counts even if its run has
        // already gone.
        if (clTutorial::tally.completed) return {true, ""};
        clEngine* run = clGameRefs::pEngine.pScript.get();
        const clJumper* runner = run ? run->jumper.get() : nullptr;
        const clTutorial* lesson = clTutorial::instance;
        // Outside the tutorial's own run there is no lesson to blame, so such frames are passed
        // over.
        if (!runner || !lesson || !clEngine::tutorialModeActive) continue;
        if (runner->willDie) {
            // During the delay between lessons the current state names only the delay, so the
            // report gives the lesson that comes next.
            const int step = lesson->currentState == clTutorial::cPROCESS_DELAY ? lesson->nextState : lesson->currentState;
            const bool blown = runner->currentState == clJumper::ePlayerState::EXPLOSION;
            char where[64];
            std::snprintf(where, sizeof where, " at x %.1f", runner->transform().position().x);
            return {false, "lesson " + std::string(clTutorial::mStateName(step)) + " (" + std::to_string(lesson->subState) + "): " + (blown ? "blown up by " : "caught by ") +
                               killerName(runner->killedByFactoryType) + where};
        }
    }
    // There may be no tutorial at this point; the report then leaves out the lesson.
    const clTutorial* lesson = clTutorial::instance;
    return {false, "the tutorial was not over after " + std::to_string(static_cast<int>(kTutorialCap)) + " s" +
                       (lesson ? " (at lesson " + std::string(clTutorial::mStateName(lesson->currentState)) + ")" : "")};
}
}  // namespace

// One run per seed. The result keeps the cause of the first seed that failed, while the counts
// cover all of them.
TrialResult tryTutorial(const Defs::stAllPatterns& library, const TrialOptions& options) {
    TrialResult result;
    result.type = kTutorialTrial;
    result.name = "lessons";
    for (unsigned seed : options.seeds) {
        const Outcome outcome = playTutorialOnce(library, seed, options.assetFolder);
        ++result.runs;
        if (outcome.survived) {
            ++result.survived;
        } else if (result.cause.empty()) {
            result.cause = "seed " + std::to_string(seed) + ": " + outcome.cause;
        }
    }
    return result;
}

// The name is the library's own if it has one, "truck boss" for the boss, or else the index as a
// number, so an unnamed pattern 7 is reported as "7". The range checks here guard only that
// lookup.
TrialResult tryPattern(const Defs::stAllPatterns& library, int type, int index, const TrialOptions& options) {
    TrialResult result;
    result.type = type;
    result.index = index;
    if (type >= 0 && type < static_cast<int>(library.pAllPatterns.size())) {
        const auto& block = library.pAllPatterns[static_cast<std::size_t>(type)];
        // The names are a list of their own, so the index is checked against their count, not the
        // patterns'.
        if (index >= 0 && index < static_cast<int>(block.pNames.size())) result.name = block.pNames[static_cast<std::size_t>(index)];
    }
    if (type == kBossTrial) result.name = "truck boss";
    if (result.name.empty()) result.name = std::to_string(index);
    for (unsigned seed : options.seeds) {
        const Outcome outcome = playOnce(library, type, index, seed, options.assetFolder, options.grenades);
        ++result.runs;
        if (outcome.survived) {
            ++result.survived;
        } else if (result.cause.empty()) {
            // If seeds 1, 2 and 3 are played and the last two fail, the result is 1 of 3 with the
            // cause of seed 2.
            result.cause = "seed " + std::to_string(seed) + ": " + outcome.cause;
        }
    }
    return result;
}

std::vector<TrialResult> tryLibrary(const Defs::stAllPatterns& library, const TrialOptions& options) {
    std::vector<TrialResult> results;
    // The tutorial's patterns are played by its lessons (below), not dealt by the run's dispenser.
    for (int type : {Defs::EASY, Defs::MEDIUM, Defs::HARD, Defs::COINS}) {
        // A library may hold fewer blocks than the game knows; the absent ones are skipped.
        if (type >= static_cast<int>(library.pAllPatterns.size())) continue;
        const int count = static_cast<int>(library.pAllPatterns[static_cast<std::size_t>(type)].pPattern.size());
        // Counted from the patterns rather than the names, so a pattern without a name is tried
        // too.
        for (int index = 0; index < count; ++index) results.push_back(tryPattern(library, type, index, options));
    }
    // The boss phase of a long trip: the truck alone, fought to its end.
    results.push_back(tryPattern(library, kBossTrial, 0, options));
    // The tutorial's block, played by its lessons.
    if (Defs::TUTORIAL < static_cast<int>(library.pAllPatterns.size())) results.push_back(tryTutorial(library, options));
    return results;
}

// One line per result and a closing total.
std::string formatTrials(const std::vector<TrialResult>& results) {
    std::string out;
    int good = 0;
    for (const TrialResult& r : results) {
        char speed[16];
        // A negative type has no block of its own, so its speed is looked up as the easy one.
        const int phase = r.type < 0 ? Defs::EASY : r.type;
        std::snprintf(speed, sizeof speed, "%.1f", static_cast<double>(clPatternCheck::mPhaseSpeed(phase)));
        const std::string block = r.type == kBossTrial ? "BOSS" : r.type == kTutorialTrial ? "TUTORIAL" : std::string(Defs::mTypeName(r.type));
        out += "live: " + block + " " + r.name + " at run speed " + speed + ": ";
        if (r.ok()) {
            ++good;
            out += "survived " + std::to_string(r.survived) + "/" + std::to_string(r.runs) + "\n";
        } else {
            out += "NOT SURVIVED " + std::to_string(r.survived) + "/" + std::to_string(r.runs) + " (" + r.cause + ")\n";
        }
    }
    // The total counts results, not runs: a pattern adds at most one, however many seeds it was
    // played with.
    out += "live: " + std::to_string(good) + "/" + std::to_string(results.size()) + " patterns survived\n";
    return out;
}

}  // namespace patterns
