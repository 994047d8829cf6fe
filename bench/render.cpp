// Frames per second of the renderer gallery with 500 meshes and 200 particles at 540x960,
// next to an empty frame (clear and swap only) on the same display, and their ratio.
// Run it on the display you care about; `make bench` runs it under Xvfb with Mesa's software GL.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/gallery_scene.h"
#include "engine/gl/gl_renderer.h"
#include "engine/runtime.h"
#include "engine/sdl/window.h"

namespace {

constexpr int kWarmupFrames = 30;
constexpr double kSecondsPerMeasure = 3.0;

template <class Frame>
double framesPerSecond(engine::sdl::Window& window, Frame frame) {
    for (int i = 0; i < kWarmupFrames; ++i) {
        frame();
        window.swap();
    }
    auto start = std::chrono::steady_clock::now();
    int frames = 0;
    double elapsed = 0.0;
    while (elapsed < kSecondsPerMeasure) {
        window.pollEvents();
        frame();
        window.swap();
        ++frames;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return frames / elapsed;
}

}  // namespace

int main() {
    engine::sdl::WindowOptions options;
    options.vsync = false;  // measure the work, not the display's refresh
    auto window = engine::sdl::Window::open(options);
    if (!window) {
        std::fprintf(stderr, "bench_render: no window (is there a display? try xvfb-run)\n");
        return 1;
    }
    auto gl = std::make_unique<engine::gl::GlRenderer>();
    if (!gl->ok()) return 1;
    engine::gl::GlRenderer* renderer = gl.get();
    engine::RuntimeOptions runtimeOptions;
    runtimeOptions.renderer = std::move(gl);
    runtimeOptions.echoLog = false;
    engine::Runtime runtime(std::move(runtimeOptions));
    const auto& box = window->letterbox();
    renderer->setViewport({window->drawableWidth(), window->drawableHeight(), box.x, box.y, box.width, box.height});

    double empty = framesPerSecond(*window, [&] { renderer->clearOnly(); });

    app::buildGalleryScene(runtime.scene(), *renderer, {500, 200});
    double gallery = framesPerSecond(*window, [&] { runtime.step(1.0 / 60.0); });
    const auto& stats = renderer->lastFrameStats();

    std::printf("render at %dx%d (%s)\n", box.width, box.height, std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "?");
    std::printf("  empty frame (clear + swap):        %8.1f fps\n", empty);
    std::printf("  gallery, 500 meshes, 200 particles: %8.1f fps  (%d draw calls, %d triangles)\n", gallery,
                stats.drawCalls, stats.triangles);
    std::printf("  ratio empty / gallery:              %8.2f  (goal: 3 or less)\n", empty / gallery);
    runtime.scene().clear();
    return 0;
}
