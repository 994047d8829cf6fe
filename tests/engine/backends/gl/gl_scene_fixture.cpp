/*
 * Opens a window, hands a GL renderer to a runtime and turns stepped frames into pictures. Each
 * frame sets the viewport from the window and then steps the runtime; the last picture passes
 * through a file in the scratch folder. The window comes first and the runtime last, and teardown
 * runs the other way round.
 */
#include "engine/backends/gl/gl_scene_fixture.h"

namespace picture {

void GlSceneTest::SetUp() {
    if (!displayAvailable()) GTEST_SKIP() << "no display to open a window on";
    std::string note;
    window_ = engine::backends::sdl::Window::open({}, note);
    ASSERT_TRUE(window_) << note;
    auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
    ASSERT_TRUE(gl->ok()) << gl->problem();
    gl_ = gl.get();
    engine::RuntimeOptions options;
    options.assetFolder = SHAMBLE_TEST_ASSETS;
    options.echoLog = false;
    options.captureLog = true;
    options.renderer = std::move(gl);
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    runtime_->setInputSource([this](engine::Input& input) { window_->writeInput(input); });
}

void GlSceneTest::TearDown() {
    runtime_.reset();
    window_.reset();
}

void GlSceneTest::drawFrame(bool readEvents) {
    if (readEvents) window_->pollEvents();
    const auto& box = window_->letterbox();
    gl_->setViewport({window_->drawableWidth(), window_->drawableHeight(), box.x, box.y, box.width, box.height});
    runtime_->step(1.0 / 60.0);
}

Picture GlSceneTest::frames(int count) {
    for (int i = 0; i < count; ++i) {
        drawFrame();
        // The last frame stays unswapped until capture has read it, since a swap leaves the back
        // buffer undefined.
        if (i + 1 < count) window_->swap();
    }
    Picture picture;
    auto file = folder_.file("frame.png");
    EXPECT_TRUE(gl_->capture(file.string()));
    EXPECT_TRUE(load(file, picture));
    window_->swap();
    return picture;
}

}  // namespace picture
