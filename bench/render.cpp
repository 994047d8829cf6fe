// Frames per second of the renderer gallery with 500 meshes and 200 particles at 540x960,
// next to an empty frame (clear and swap only) on the same display, and their ratio.
// Run it on the display you care about; `make bench` runs it under Xvfb with Mesa's software GL.
// Each side also shows where its frame goes: the frame's own work (the game's step and the GL
// calls, on this thread), the swap (where a software GPU rasterises and shows the frame) and the
// processor time of the whole process, every thread of the GL driver included.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/scenes/gallery_scene.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/sdl/window.h"
#include "engine/runtime.h"
#include "engine/scene.h"

namespace {

constexpr int kWarmupFrames = 30;
constexpr double kSecondsPerMeasure = 3.0;

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto toSeconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
    return toSeconds(usage.ru_utime) + toSeconds(usage.ru_stime);
}

struct Measure {
    double fps = 0.0;
    double workMs = 0.0, swapMs = 0.0, processorMs = 0.0;  // per frame
};

template <class Frame>
Measure measure(engine::backends::sdl::Window& window, Frame frame) {
    for (int i = 0; i < kWarmupFrames; ++i) {
        frame();
        window.swap();
    }
    double processorStart = processorSeconds();
    auto start = Clock::now();
    int frames = 0;
    double elapsed = 0.0, work = 0.0, swap = 0.0;
    while (elapsed < kSecondsPerMeasure) {
        window.pollEvents();
        auto before = Clock::now();
        frame();
        auto drawn = Clock::now();
        window.swap();
        auto shown = Clock::now();
        work += seconds(before, drawn);
        swap += seconds(drawn, shown);
        ++frames;
        elapsed = seconds(start, shown);
    }
    double toMs = 1000.0 / frames;
    return {frames / elapsed, work * toMs, swap * toMs, (processorSeconds() - processorStart) * toMs};
}

void printWhereTheFrameGoes(const Measure& m) {
    std::printf("      per frame: work %.3f ms, swap %.3f ms, processor %.3f ms\n", m.workMs, m.swapMs, m.processorMs);
}

}  // namespace

int main() {
    engine::backends::sdl::WindowOptions options;
    options.vsync = false;  // measure the work, not the display's refresh
    std::string note;
    auto window = engine::backends::sdl::Window::open(options, note);
    if (!window) {
        std::fprintf(stderr, "bench_render: no window (is there a display? try xvfb-run): %s\n", note.c_str());
        return 1;
    }
    auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
    if (!gl->ok()) {
        std::fprintf(stderr, "bench_render: %s\n", gl->problem().c_str());
        return 1;
    }
    engine::backends::gl::GlRenderer* renderer = gl.get();
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.renderer = std::move(gl);
    runtimeOptions.echoLog = false;
    engine::Runtime runtime(std::move(runtimeOptions));
    const auto& box = window->letterbox();
    renderer->setViewport({window->drawableWidth(), window->drawableHeight(), box.x, box.y, box.width, box.height});

    Measure empty = measure(*window, [&] { renderer->clearOnly(); });

    app::buildGalleryScene(runtime.scene(), *renderer, {500, 200});
    Measure gallery = measure(*window, [&] { runtime.step(1.0 / 60.0); });
    const auto& stats = renderer->lastFrameStats();

    std::printf("render at %dx%d (%s)\n", box.width, box.height, std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?");
    std::printf("  empty frame (clear + swap):        %8.1f fps\n", empty.fps);
    printWhereTheFrameGoes(empty);
    std::printf("  gallery, 500 meshes, 200 particles: %8.1f fps  (%d draw calls, %d triangles)\n", gallery.fps,
                stats.drawCalls, stats.triangles);
    printWhereTheFrameGoes(gallery);
    std::printf("  ratio empty / gallery:              %8.2f  (goal: 2.5 or less)\n", empty.fps / gallery.fps);
    runtime.scene().clear();
    return 0;
}
