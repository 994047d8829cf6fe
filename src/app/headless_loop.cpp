#include "app/headless_loop.h"

#include <chrono>
#include <memory>

#include "app/bot/bot.h"
#include "app/frame_stats.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "app/startup_checks.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/backends/headless/touch_script.h"
#include "run/engine.h"

namespace app {

Summary runSession(GameSession& session, const TripOptions& options, std::optional<std::uint64_t> frames,
                   std::vector<std::string>* trace) {
    constexpr std::uint64_t kDefaultFrames = 600;
    constexpr std::uint64_t kTripCap = 60ull * 600;  // ten minutes of simulated time
    constexpr std::uint64_t kAfterDecision = 30;     // let the last frame's reports land
    constexpr std::uint64_t kUnanswered = 60ull * 10;  // nobody answers the prompt: stop after 10 s
    std::optional<RunDriver> driver;
    if (options.meters) {
        driver.emplace(*options.meters, options.tutorial);
        driver->setWeapon(options.weapon);
    }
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
