/*
 * Runs one game session in a page. The constructor builds the canvas, the renderer and the session
 * in that order, and a failure on the way leaves no session and a text in problem_, which the
 * methods that use the session check for. frame() is then called again and again: it fits the
 * viewport to the canvas, measures the time, steps the session with the trip driver acting before
 * and after, and looks whether the camp is up or the frame limit is reached.
 */
#include "app/browser_loop.h"

#include <emscripten/emscripten.h>

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/backends/al/openal_audio.h"
#include "engine/backends/browser/browser_platform.h"
#include "engine/backends/browser/canvas_window.h"
#include "engine/backends/browser/fetch_web.h"
#include "engine/backends/browser/open_link.h"
#include "engine/backends/clock.h"
#include "engine/backends/desktop/local_game_services.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/links.h"
#include "engine/log.h"
#include "flow/first_scene.h"
#include "flow/loader.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "ui/menu_manager.h"

namespace app {

namespace {
// The game's portrait frame, as the desktop window opens it (540 x 960).
constexpr float kAspect = 540.0f / 960.0f;
}  // namespace

BrowserLoop::BrowserLoop(PageQuery query, bool savesLoaded, const std::string& loadProblem) : query_(std::move(query)) {
    // Runs whose frames must repeat exactly (fixed steps: tests, pictures) play on when the tab
    // is hidden, as the desktop's do when another window takes the focus.
    std::string note;
    window_ = engine::backends::browser::CanvasWindow::open(kAspect, !query_.fixedStep, note);
    if (!window_) {
        problem_ = note;
        // Returning early leaves session_ null, which is what ok() reports.
        return;
    }
    auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
    if (!gl->ok()) {
        problem_ = "the GL ES 3.0 shaders do not build on this browser's WebGL 2\n" + gl->problem();
        return;
    }
    // Taken before the renderer is moved into the options: the session owns it from then on, and
    // frame() uses this pointer only while there is a session.
    renderer_ = gl.get();

    SessionOptions options;
    options.seed = query_.seed;
    options.assetFolder = kBrowserAssetFolder;
    options.saveFolder = kBrowserSaveFolder;
    options.renderer = std::move(gl);
    if (!query_.fixedStep) options.clock = std::make_unique<engine::backends::SystemClock>();
    std::string audioWarning;
    options.audio = engine::backends::al::openAudio(audioWarning);
    options.web = std::make_unique<engine::backends::browser::FetchWeb>();
    // The desktop's own game services (the local player's scores in the save folder), the
    // browser's language and network.
    options.gameServices = std::make_unique<engine::backends::desktop::LocalGameServices>();
    options.platform = std::make_unique<engine::backends::browser::BrowserPlatform>();
    options.startWarnings = query_.warnings;
    if (!savesLoaded) {
        options.startWarnings.push_back("The saves kept in this browser could not be read (" + loadProblem +
                                        "); starting as a first launch");
    }
    options.newsUrl = query_.newsUrl;
    if (!query_.language.empty()) options.languageOverride = clGameData::mLanguageIndexOf(query_.language);
    engine::backends::setLinkOpener(engine::backends::browser::openLink);
    session_ = std::make_unique<GameSession>(std::move(options));
    // The log belongs to the session's runtime, so a warning from opening the audio has to wait
    // until the session exists.
    if (!audioWarning.empty()) session_->runtime().log().warning(audioWarning);
    if (query_.trip) trip_.emplace(*query_.trip, false);
    // The canvas's fingers and keys; with ?bot=1 the bot steers on top of them.
    session_->runtime().setInputSource([this](engine::Input& input) {
        window_->writeInput(input);
        if (query_.bot) bot_(input);
    });
}

BrowserLoop::~BrowserLoop() {
    // Left to the members' own order, the bot and the trip driver would go before the session,
    // whose input callback uses the bot. The explicit reset ends the session first.
    session_.reset();
    engine::backends::setLinkOpener(nullptr);
}

std::uint64_t BrowserLoop::frames() const { return session_ ? session_->runtime().time().frameCount() : 0; }

bool BrowserLoop::frame() {
    if (!session_ || stopped_) return false;
    window_->refreshSize();
    const auto& box = window_->box();
    renderer_->setViewport({window_->drawableWidth(), window_->drawableHeight(), box.x, box.y, box.width, box.height});
    const double now = emscripten_get_now();
    // The first frame has no earlier one to measure from and takes the fixed step. After that the
    // clock's milliseconds become seconds: from 1000 to 1016 is 0.016.
    const double realSeconds = first_ ? kFixedStep : (now - lastMs_) / 1000.0;
    // Frames during a run are kept apart from the others, and the first is left out. Real time is
    // recorded even when the game is stepped by fixed steps.
    if (!first_) (clGameRefs::pEngine.pScript ? runFrames_ : allFrames_).add(realSeconds * 1000.0);
    first_ = false;
    lastMs_ = now;
    if (trip_) trip_->beforeFrame();
    session_->step(query_.fixedStep ? kFixedStep : realSeconds);
    // Read after the step, so the trip driver and the limit below both see the frame just made.
    const std::uint64_t frame = session_->runtime().time().frameCount();
    if (trip_) trip_->afterFrame(frame);
    if (!ready_) {
        // The camp is up: the loader is gone and the menus show the main screen.
        const clMenuManager* menus = clGameRefs::pMenuManager.pScript.get();
        // Once true it is not worked out again, so leaving the camp does not undo it.
        ready_ = !clGameRefs::pLoader.get() && menus && menus->pLastRequestedIndex == clMenuManager::SUB_IDX_MAIN_MENU;
    }
    // With a limit of 300, the step that brings the count to 300 is the last; stopped_ then makes
    // later calls return false without stepping or printing again.
    if (query_.frames && frame >= *query_.frames) {
        stopped_ = true;
        session_->runtime().quit();
        std::printf("%s\n", summaryJson().c_str());
        std::fflush(stdout);
        return false;
    }
    return true;
}

double BrowserLoop::runnerX() const {
    const clEngine* run = clGameRefs::pEngine.pScript.get();
    const clJumper* runner = run ? run->jumper.get() : nullptr;
    // Not a number rather than 0, because 0 is a real place on the road.
    return runner ? static_cast<double>(runner->transform().position().x) : std::nan("");
}

std::string BrowserLoop::summaryJson() const {
    if (!session_) return "{}";
    Summary summary = session_->summary();
    // The frame times of runs are preferred; those from outside a run serve only when no run was
    // measured.
    summary.frameJson = (runFrames_.count() > 0 ? runFrames_ : allFrames_).toJson();
    if (trip_) summary.runJson = toJson(trip_->summary());
    return toJson(summary);
}

void BrowserLoop::saveFlushFailed(const std::string& error) {
    // The save folder reports on its own time, so this can be called when the game has not
    // started.
    if (!session_) return;
    session_->runtime().log().error("Saves could not be copied to the browser's storage: " + error);
    showSaveNotice(session_->runtime().scene(), "SaveFailedNotice", cSAVE_FAILED_NOTICE);
}

}  // namespace app
