// The debug overlay in a real window over the camp: a dark box 10 px in and 50 px down, its
// title and its lines drawn light inside it, nothing of it once hidden. With SHAMBLE_SHOT_DIR
// set the picture is kept there, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/debug_overlay_feed.h"
#include "app/game_session.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/gl/picture_support.h"
#include "engine/backends/sdl/window.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "flow/game_statics.h"
#include "services/debug.h"
#include "test_support.h"
#include "ui/menu_manager.h"

namespace {

TEST(DebugOverlayPicture, ABoxOfLightLinesOverTheCamp) {
    if (!picture::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
    resetGameStatics();
    test::TempFolder save;
    engine::backends::sdl::WindowOptions windowOptions;
    windowOptions.width = 540;
    windowOptions.height = 960;
    windowOptions.hidden = true;
    std::string note;
    auto window = engine::backends::sdl::Window::open(windowOptions, note);
    ASSERT_TRUE(window) << note;
    auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
    ASSERT_TRUE(gl->ok());
    engine::backends::gl::GlRenderer* renderer = gl.get();
    app::SessionOptions options = test::sessionOptions(save.path());
    options.renderer = std::move(gl);
    auto session = std::make_unique<app::GameSession>(std::move(options));
    if (!session->runtime().scene().find("DebugOverlayFeed")) {
        session->runtime().scene().createNode("DebugOverlayFeed")->addComponent<app::DebugOverlayFeed>();
    }
    bool f3 = false;
    session->runtime().setInputSource([&](engine::Input& input) {
        window->writeInput(input);
        input.setKey(engine::Key::DebugOverlay, f3);
    });
    auto frame = [&] {
        const auto& box = window->letterbox();
        renderer->setViewport({window->drawableWidth(), window->drawableHeight(), box.x, box.y, box.width, box.height});
        session->step();
        window->swap();
    };
    for (int i = 0; i < 600 && !(clMenuManager::GetInstance() && clMenuManager::GetInstance()->activeSubMenuIndex == 0); ++i) {
        frame();
    }
    for (int i = 0; i < 60; ++i) frame();
    f3 = true;
    frame();
    f3 = false;
    for (int i = 0; i < 5; ++i) frame();
    ASSERT_TRUE(clDebug::pInstance);

    const std::string file = save.file("debug.png");
    ASSERT_TRUE(renderer->capture(file));
    if (const char* keep = std::getenv("SHAMBLE_SHOT_DIR")) {
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "debug_overlay_540.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    picture::Picture shot;
    ASSERT_TRUE(picture::load(file, shot));
    // The box: x 10..410 px, from 50 px below the top; normalised with the origin bottom-left.
    const engine::Rect inside{20.0f / 540.0f, 1.0f - 140.0f / 960.0f, 380.0f / 540.0f, 80.0f / 960.0f};
    const picture::Rgb mean = shot.mean(inside);
    EXPECT_LT(mean.r + mean.g + mean.b, 3 * 90) << "a dark box under the text";
    EXPECT_GT(shot.countNear(inside, {255, 255, 255}, 60), 80) << "light lines of text in it";
    // Hidden with F3: the camp shows there again.
    f3 = true;
    frame();
    f3 = false;
    for (int i = 0; i < 3; ++i) frame();
    ASSERT_TRUE(renderer->capture(file));
    ASSERT_TRUE(picture::load(file, shot));
    EXPECT_EQ(shot.countNear(inside, {255, 255, 255}, 60), 0);
    session.reset();
    window.reset();
    resetGameStatics();
}

}  // namespace
