// Frame health of a whole trip in a window: a 100 m trip played by the bot at a phone's size
// (540x960) and a tablet's (1536x2048), at each once at high and once at low graphics quality,
// each frame timed from one to the next (the game's step, the GL calls and the swap, where a
// software GPU draws), next to an empty frame (clear and swap only) on the same display in the
// same run. For each: p50 and p99, the share of slow frames (over one 60 Hz refresh), the count
// of frozen ones (over 0.7 s), the process's resident peak during the trip, and the processor
// time a frame takes: on the game's thread, and in the whole process (a software GPU's threads
// included), which is what a phone's battery pays for even where the frame's length is set by
// the game's thread.
// Goals: at 540x960 under 1 % slow at either quality and none frozen; low quality at least
// 1.5x faster than high at p50 and p99; a trip's resident peak at most 100 MB.
// `make bench` runs it under Xvfb with Mesa's software GL (llvmpipe).
#include <stdlib.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/bot/bot.h"
#include "app/frame_stats.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/sdl/window.h"
#include "run/engine.h"
#include "run/jumper.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTripMeters = 100;
constexpr int kEmptyFrames = 600;
constexpr std::uint64_t kFrameCap = 60ull * 240;  // four minutes of game time at most

struct Side {
    app::FrameStats stats;
    std::string outcome;
    double workMs = 0.0, swapMs = 0.0;  // per frame of the run: the step (with the GL calls), the swap
    int triangles = 0, drawCalls = 0;   // of the last frame of the run
    long residentPeakKb = 0;            // the process's, during the run
    double threadMs = 0.0, processMs = 0.0;  // processor time per frame of the trip: this thread's, every thread's
};

// Processor seconds used so far by this thread (RUSAGE_THREAD) or the whole process.
double processorSeconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    auto toSeconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

// The process's resident peak (kB) since it was last reset; 0 where the system does not say.
long residentPeakKb() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

// Starts the resident peak again from what the process holds now, so each trip shows its own.
void resetResidentPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void setViewport(engine::backends::sdl::Window& window, engine::backends::gl::GlRenderer& renderer) {
    const auto& box = window.letterbox();
    renderer.setViewport({window.drawableWidth(), window.drawableHeight(), box.x, box.y, box.width, box.height});
}

Side emptyFrames(engine::backends::sdl::Window& window) {
    Side side;
    engine::backends::gl::GlRenderer renderer;
    auto last = Clock::now();
    for (int i = 0; i <= kEmptyFrames; ++i) {
        window.pollEvents();
        setViewport(window, renderer);
        renderer.clearOnly();
        window.swap();
        const auto now = Clock::now();
        if (i > 0) side.stats.add(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
    }
    side.outcome = "-";
    return side;
}

Side trip(engine::backends::sdl::Window& window, bool highQuality, const std::string& saves) {
    Side side;
    resetResidentPeak();
    auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
    if (!gl->ok()) return side;
    engine::backends::gl::GlRenderer* renderer = gl.get();
    app::SessionOptions options;
    options.seed = 5;
    options.assetFolder = SHAMBLE_BENCH_ASSETS;
    options.saveFolder = saves;
    options.echoLog = false;
    options.renderer = std::move(gl);
    options.quality = highQuality ? 1 : 0;
    app::GameSession session(std::move(options));
    auto bot = std::make_shared<app::Bot>();
    session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    app::RunDriver driver(kTripMeters);
    auto last = Clock::now();
    const double threadStart = processorSeconds(RUSAGE_THREAD), processStart = processorSeconds(RUSAGE_SELF);
    std::uint64_t afterEnd = 0;
    for (std::uint64_t frame = 0; frame < kFrameCap; ++frame) {
        window.pollEvents();
        setViewport(window, *renderer);
        driver.beforeFrame();
        const auto start = Clock::now();
        session.step(app::kFixedStep);
        driver.afterFrame(frame);
        const auto stepped = Clock::now();
        window.swap();
        const auto now = Clock::now();
        clEngine* run = clGameRefs::pEngine.pScript.get();
        // The same trip length on both sides: the bot plays on through what would end it.
        if (run && run->jumper) run->jumper->isInvincible = true;
        if (run) {
            side.stats.add(std::chrono::duration<double, std::milli>(now - last).count());
            side.workMs += std::chrono::duration<double, std::milli>(stepped - start).count();
            side.swapMs += std::chrono::duration<double, std::milli>(now - stepped).count();
            side.triangles = renderer->lastFrameStats().triangles;
            side.drawCalls = renderer->lastFrameStats().drawCalls;
        }
        last = now;
        if ((driver.decided() || driver.waiting()) && ++afterEnd > 30) break;
    }
    side.outcome = driver.summary().outcome + ", " + std::to_string(kTripMeters - driver.summary().metersLeft) + " m";
    side.residentPeakKb = residentPeakKb();
    if (side.stats.count() > 0) {
        const double frames = static_cast<double>(side.stats.count());
        side.workMs /= frames;
        side.swapMs /= frames;
        // Over the whole loop (the boot's frames too), shared out over the trip's frames.
        side.threadMs = (processorSeconds(RUSAGE_THREAD) - threadStart) * 1000.0 / frames;
        side.processMs = (processorSeconds(RUSAGE_SELF) - processStart) * 1000.0 / frames;
    }
    return side;
}

void print(const char* name, const Side& side) {
    const app::FrameStats::Figures f = side.stats.figures();
    const double share = side.stats.count() ? 100.0 * f.slow / static_cast<double>(side.stats.count()) : 0.0;
    std::printf("  %-13s p50 %6.2f ms  p99 %6.2f ms  max %7.2f ms  slow %5.2f %%  frozen %d  (%zu frames; %s)\n", name,
                f.p50, f.p99, f.max, share, f.frozen, side.stats.count(), side.outcome.c_str());
    if (side.workMs > 0.0) {
        std::printf("                per frame: step %.2f ms, swap %.2f ms; %d draw calls, %d triangles at the end; resident peak %.0f MB\n",
                    side.workMs, side.swapMs, side.drawCalls, side.triangles, static_cast<double>(side.residentPeakKb) / 1024.0);
        std::printf("                processor per frame: %.2f ms on the game's thread, %.2f ms in the whole process\n", side.threadMs,
                    side.processMs);
    }
}

// One size: its own window, the empty frames, then both qualities. False when there is no window.
bool runSize(int width, int height, const std::filesystem::path& saves) {
    engine::backends::sdl::WindowOptions options;
    options.width = width;
    options.height = height;
    options.vsync = false;  // measure the frames, not the display's refresh
    std::string note;
    auto window = engine::backends::sdl::Window::open(options, note);
    if (!window) {
        std::fprintf(stderr, "trip_frames: no window (%s; is there a display? try xvfb-run)\n", note.c_str());
        return false;
    }
    const std::string tag = std::to_string(width) + "x" + std::to_string(height);
    const Side empty = emptyFrames(*window);
    const Side high = trip(*window, true, (saves / (tag + "-high")).string());
    const Side low = trip(*window, false, (saves / (tag + "-low")).string());
    const auto& box = window->letterbox();
    std::printf("trip_frames: a %d m bot trip at %dx%d (%s)\n", kTripMeters, box.width, box.height,
                std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?");
    print("empty frame", empty);
    print("high quality", high);
    print("low quality", low);
    auto slowShare = [](const Side& side) {
        return side.stats.count() ? 100.0 * side.stats.figures().slow / static_cast<double>(side.stats.count()) : 100.0;
    };
    const app::FrameStats::Figures h = high.stats.figures(), l = low.stats.figures();
    const bool phone = width <= 540;
    std::printf("  slow frames: high %.2f %%, low %.2f %%%s; frozen: high %d, low %d (goal 0)\n", slowShare(high), slowShare(low),
                phone ? " (goal under 1 % each)" : "", h.frozen, l.frozen);
    std::printf("  low quality is %.2fx as fast as high at p50, %.2fx at p99 (goal 1.5x or more)\n",
                l.p50 > 0.0 ? h.p50 / l.p50 : 0.0, l.p99 > 0.0 ? h.p99 / l.p99 : 0.0);
    std::printf("  low quality takes %.2fx the processor time of high per frame (whole process; %.2fx on the game's thread)\n",
                high.processMs > 0.0 ? low.processMs / high.processMs : 0.0, high.threadMs > 0.0 ? low.threadMs / high.threadMs : 0.0);
    std::printf("  resident peak of a trip: high %.0f MB, low %.0f MB (goal 100 MB or less)\n",
                static_cast<double>(high.residentPeakKb) / 1024.0, static_cast<double>(low.residentPeakKb) / 1024.0);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main() {
    // Each side boots a fresh profile in a folder of its own, gone afterwards.
    char pattern[] = "/tmp/trip_frames-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder) return 1;
    const std::filesystem::path saves(folder);
    // A phone's portrait size, then a tablet's.
    bool ok = runSize(540, 960, saves);
    ok = ok && runSize(1536, 2048, saves);
    std::error_code ec;
    std::filesystem::remove_all(saves, ec);
    return ok ? 0 : 1;
}
