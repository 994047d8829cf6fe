#include "app/window_loop.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "app/bot/bot.h"
#include "app/frame_stats.h"
#include "app/run_driver.h"
#include "app/startup_checks.h"
#include "core/generic_holder.h"
#include "engine/backends/headless/touch_script.h"
#include "core/game_refs.h"
#include "engine/node.h"
#include "run/engine.h"
#include "engine/backends/al/openal_audio.h"
#include "engine/backends/clock.h"
#include "engine/backends/curl/curl_web.h"
#include "engine/backends/desktop/desktop_platform.h"
#include "engine/backends/desktop/local_game_services.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/links.h"
#include "engine/backends/sdl/open_url.h"
#include "engine/backends/sdl/window.h"
#include "engine/log.h"

namespace app {

namespace {
std::string screenshotPath(const std::string& saveFolder, std::uint64_t frame) {
    std::filesystem::path folder = std::filesystem::path(saveFolder) / "screenshots";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    return (folder / ("shot-" + std::to_string(frame) + ".png")).string();
}
}  // namespace

int takeScreenshots(engine::backends::Renderer& renderer, const engine::Input& input, std::uint64_t frame,
                    const std::vector<ScreenshotRequest>& requests, const std::string& saveFolder) {
    int written = 0;
    for (const ScreenshotRequest& shot : requests) {
        if (shot.frame == frame && renderer.capture(shot.file)) ++written;
    }
    if (input.keyPressed(engine::Key::Screenshot)) {
        // Without a save folder there is nowhere to put it: never the working folder.
        if (saveFolder.empty()) {
            engine::log().warning("F12: no save folder, so no screenshot");
        } else if (renderer.capture(screenshotPath(saveFolder, frame))) {
            ++written;
        }
    }
    return written;
}

std::optional<int> runWindowed(const CommandLine& cli, SessionOptions options, std::string& problem) {
    engine::backends::sdl::WindowOptions windowOptions;
    if (auto size = engine::backends::sdl::parseWindowSize(cli.windowSize)) {
        windowOptions.width = size->first;
        windowOptions.height = size->second;
    } else {
        std::fprintf(stderr, "WARNING: window size \"%s\" is not WIDTHxHEIGHT within 64..8192; using 540x960\n",
                     cli.windowSize.c_str());
    }
    windowOptions.fullscreen = cli.fullscreen;
    windowOptions.vsync = !cli.noVsync;
    windowOptions.followFocus = !cli.fixedStep;
    std::vector<ScreenshotRequest> shots;
    for (const std::string& text : cli.screenshots) {
        if (auto shot = parseScreenshot(text)) shots.push_back(*shot);
    }

    // The window and its renderer come before the runtime: they tell their problems here.
    std::string windowNote;
    std::unique_ptr<engine::backends::sdl::Window> window = engine::backends::sdl::Window::open(windowOptions, windowNote);
    if (!window) {
        problem = windowNote;
        return std::nullopt;
    }
    auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
    if (!gl->ok()) {
        problem = "the GL ES 3.0 shaders do not build on this driver\n" + gl->problem();
        return std::nullopt;
    }
    engine::backends::gl::GlRenderer* renderer = gl.get();
    options.renderer = std::move(gl);
    if (!cli.fixedStep) options.clock = std::make_unique<engine::backends::SystemClock>();
    std::string audioWarning;
    options.audio = engine::backends::al::openAudio(audioWarning);
    options.web = std::make_unique<engine::backends::curl::CurlWeb>();
    // The desktop's own: the local player's scores in the save folder, the locale from the
    // environment.
    options.gameServices = std::make_unique<engine::backends::desktop::LocalGameServices>();
    options.platform = std::make_unique<engine::backends::desktop::DesktopPlatform>();
    std::string saveFolder = options.saveFolder;

    engine::backends::setLinkOpener(engine::backends::sdl::openUrl);
    int exitCode = 0;
    {
        GameSession session(std::move(options));
        if (!windowNote.empty()) session.runtime().log().info(windowNote);
        if (!audioWarning.empty()) session.runtime().log().warning(audioWarning);
        // The window's fingers and keys; with --bot the bot steers, with --touches a script
        // taps, on top of the window's keys.
        Bot bot;
        std::shared_ptr<engine::backends::headless::TouchScript> script;
        if (!cli.touchScript.empty()) script = loadTouchScript(cli.touchScript, session.runtime().log());
        session.runtime().setInputSource([&window, &bot, &cli, script](engine::Input& input) {
            window->writeInput(input);
            if (cli.bot) bot(input);
            if (script) (*script)(input);
        });
        // --trip: straight into a trip once the menu is up, as the headless runs do.
        std::optional<RunDriver> trip;
        if (cli.trip || cli.tutorial) {
            trip.emplace(cli.trip.value_or(50), cli.tutorial);
            trip->setWeapon(RunDriver::weaponOfName(cli.weapon));
        }
        auto last = std::chrono::steady_clock::now();
        std::uint64_t limit = cli.frames.value_or(0);
        // Frame to frame, as the player sees them: while a run is played (all frames when none is).
        FrameStats runFrames, allFrames;
        bool first = true;
        while (!window->quitRequested() && !session.runtime().quitRequested()) {
            window->pollEvents();
            const auto& box = window->letterbox();
            renderer->setViewport({window->drawableWidth(), window->drawableHeight(), box.x, box.y, box.width,
                                   box.height});
            auto now = std::chrono::steady_clock::now();
            const double real = std::chrono::duration<double>(now - last).count();
            if (!first) (clGameRefs::pEngine.pScript ? runFrames : allFrames).add(real * 1000.0);
            first = false;
            double seconds = cli.fixedStep ? kFixedStep : real;
            last = now;
            if (trip) trip->beforeFrame();
            session.step(seconds);
            std::uint64_t frame = session.runtime().time().frameCount();
            if (trip) trip->afterFrame(frame);
            takeScreenshots(*renderer, session.runtime().input(), frame, shots, saveFolder);
            window->swap();
            // Where the display gives no vsync (a virtual one), hold the game to the frame rate
            // it asks for rather than spin a core. Fixed-step runs (tests, pictures) and
            // --no-vsync go flat out.
            if (const int rate = session.runtime().time().targetFrameRate(); rate > 0 && !cli.fixedStep && !cli.noVsync) {
                std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / rate - 1'200));
            }
            if (limit && frame >= limit) break;
        }
        session.runtime().quit();
        Summary summary = session.summary();
        summary.frameJson = (runFrames.count() > 0 ? runFrames : allFrames).toJson();
        if (trip) summary.runJson = toJson(trip->summary());
        std::printf("%s\n", toJson(summary).c_str());
        std::fflush(stdout);
    }
    engine::backends::setLinkOpener(nullptr);
    return exitCode;
}

}  // namespace app
