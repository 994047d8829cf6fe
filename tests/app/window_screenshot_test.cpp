// The game's own screenshots: asked for by frame on the command line, or with F12.
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>

#include "app/command_line.h"
#include "app/window_loop.h"
#include "engine/backends/gl/gl_scene_fixture.h"
#include "engine/gui_picture.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

TEST(ScreenshotOption, ReadsFrameAndPngFile) {
    struct Case {
        const char* text;
        bool ok;
        std::uint64_t frame;
        const char* file;
    };
    for (const Case& c : {Case{"120:boot.png", true, 120, "boot.png"}, Case{"1:/tmp/a:b.png", true, 1, "/tmp/a:b.png"},
                          Case{"0:zero.png", false, 0, ""}, Case{"-5:x.png", false, 0, ""},
                          Case{"12:shot.jpg", false, 0, ""}, Case{"12:", false, 0, ""}, Case{":x.png", false, 0, ""},
                          Case{"twelve:x.png", false, 0, ""}, Case{"12x:x.png", false, 0, ""}, Case{"12:.png", false, 0, ""}}) {
        auto shot = app::parseScreenshot(c.text);
        ASSERT_EQ(shot.has_value(), c.ok) << c.text;
        if (shot) {
            EXPECT_EQ(shot->frame, c.frame);
            EXPECT_EQ(shot->file, c.file);
        }
    }
}

class WindowScreenshots : public picture::GlSceneTest {};

TEST_F(WindowScreenshots, F12AndFrameRequestsWriteTheBackBuffer) {
    auto* swatch = scene().createNode("Swatch")->addComponent<engine::GuiPicture>();
    std::vector<std::uint32_t> green(4, 0xff00ff00u);
    swatch->texture = gl().createTexture(2, 2, green);
    swatch->scale = {0.5f, 0.5f};
    std::vector<app::ScreenshotRequest> requests{{2, folder_.file("asked.png").string()}};
    std::string save = folder_.file("save").string();

    // Each frame is read before it is shown, as the frame loop does. The key is fed by hand,
    // so the display's own events stay out.
    auto frame = [&](std::uint64_t number) {
        drawFrame(false);
        int written = app::takeScreenshots(gl(), runtime().input(), number, requests, save);
        swap();
        return written;
    };
    EXPECT_EQ(frame(1), 0);
    EXPECT_EQ(frame(2), 1);
    SDL_Event f12{};
    f12.type = SDL_KEYDOWN;
    f12.key.keysym.scancode = SDL_SCANCODE_F12;
    window_->handleEvent(f12);
    EXPECT_EQ(frame(3), 1);
    EXPECT_EQ(frame(4), 0);  // still held: no second picture

    // Playing without saving, F12 has nowhere to write and says so; the working folder stays empty.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(folder_.file("save"));
    save.clear();
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.scancode = SDL_SCANCODE_F12;
    window_->handleEvent(up);
    EXPECT_EQ(frame(5), 0);
    window_->handleEvent(f12);
    EXPECT_EQ(frame(6), 0);
    std::filesystem::current_path(before);
    EXPECT_EQ(runtime().log().countContaining("WARNING: F12: no save folder, so no screenshot"), 1);
    EXPECT_EQ(test::listFolder(folder_.file("save").string()), (std::vector<std::string>{"screenshots", "screenshots/shot-3.png"}));

    for (const auto& file : {folder_.file("asked.png"), folder_.file("save/screenshots/shot-3.png")}) {
        picture::Picture shot;
        ASSERT_TRUE(picture::load(file, shot)) << file;
        EXPECT_EQ(shot.width, 540);
        EXPECT_EQ(shot.height, 960);
        EXPECT_GT(shot.countNear({0.3f, 0.3f, 0.4f, 0.4f}, {0, 255, 0}, 2), 40000);
        EXPECT_EQ(shot.countNear({0.0f, 0.0f, 0.2f, 0.2f}, {0, 255, 0}, 2), 0);
    }
}

}  // namespace
