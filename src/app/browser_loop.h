// The page's frame loop: the canvas window, the GL renderer on its WebGL 2 context, OpenAL on
// Web Audio, fetch, the browser's platform and the local game services, one game session
// stepped once per animation frame (real frame times, or fixed 1/60 s steps with ?fixed=1).
// ?bot=1 lets the whole-game bot play, ?trip= goes straight into a trip, ?frames= stops after
// that many frames and prints the desktop's JSON summary line.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/bot/bot.h"
#include "app/frame_stats.h"
#include "app/game_session.h"
#include "app/page_query.h"
#include "app/run_driver.h"

namespace engine::backends::browser {
class CanvasWindow;
}
namespace engine::backends::gl {
class GlRenderer;
}

namespace app {

inline constexpr const char* kBrowserSaveFolder = "/save";
inline constexpr const char* kBrowserAssetFolder = "/assets";

class BrowserLoop {
public:
    // Opens the canvas and starts the game; on a page without WebGL 2 `problem()` says why and
    // the loop has no session.
    explicit BrowserLoop(PageQuery query, bool savesLoaded, const std::string& loadProblem);
    ~BrowserLoop();
    BrowserLoop(const BrowserLoop&) = delete;
    BrowserLoop& operator=(const BrowserLoop&) = delete;

    bool ok() const { return session_ != nullptr; }
    const std::string& problem() const { return problem_; }
    // One animation frame; false once ?frames= is reached (the summary is printed then).
    bool frame();
    std::uint64_t frames() const;
    // The first camp frame is drawn.
    bool ready() const { return ready_; }
    // The summary line of the game as it is now.
    std::string summaryJson() const;
    // Where the runner stands across the road (world units, 0 the middle lane); not a number
    // when no trip is on. Tests read it to see a lane drag steer.
    double runnerX() const;
    // Saves could not be copied to IndexedDB: said in the log and on screen.
    void saveFlushFailed(const std::string& error);

private:
    PageQuery query_;
    std::string problem_;
    std::unique_ptr<engine::backends::browser::CanvasWindow> window_;
    engine::backends::gl::GlRenderer* renderer_ = nullptr;  // the session's
    std::unique_ptr<GameSession> session_;
    Bot bot_;
    std::optional<RunDriver> trip_;
    FrameStats runFrames_, allFrames_;
    double lastMs_ = 0.0;
    bool first_ = true;
    bool ready_ = false;
    bool stopped_ = false;
};

}  // namespace app
