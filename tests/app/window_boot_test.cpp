// The boot in a real window: the game's own screenshots show the splash, the progress number
// where the boot puts it, and the white fade at the end of the boot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "engine/backends/gl/picture_support.h"
#include "flow/loader.h"

namespace {

using picture::Picture;
using picture::Rgb;

// The progress number's colour and place, as the first scene and the boot set them.
constexpr Rgb kProgressColour{245, 237, 217};
constexpr engine::Rect kProgressBox{0.35f, 0.19f, 0.30f, 0.12f};

struct RunResult {
    int exitCode = -1;
    std::string summary;  // the JSON line
};

// The game's sound goes to OpenAL Soft's null output unless a test picks another: these
// machines may have no sound card, and the pictures should not depend on one.
RunResult runGame(const picture::ScratchFolder& folder, const std::string& arguments, std::string env = "") {
    if (env.empty()) {
        std::string conf = folder.file("null-sound.conf").string();
        std::ofstream(conf) << "[general]\ndrivers = null\n";
        env = "ALSOFT_CONF='" + conf + "'";
    }
    std::string out = folder.file("stdout.txt").string();
    std::string command = env + " '" + SHAMBLE_BINARY + "' --fixed-step --save-dir '" +
                          folder.file("save").string() + "' " + arguments + " > '" + out + "' 2> '" +
                          folder.file("stderr.txt").string() + "'";
    RunResult result;
    result.exitCode = std::system(command.c_str());
    std::ifstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.front() == '{') result.summary = line;
    }
    return result;
}

// The first frame without the loader (its white fade completed the frame before), found by
// running the same boot headless.
std::uint64_t loaderGoneFrame() {
    app::SessionOptions options;
    options.assetFolder = SHAMBLE_TEST_ASSETS;
    options.echoLog = false;
    app::GameSession session(std::move(options));
    for (std::uint64_t frame = 1; frame < 2000; ++frame) {
        session.step();
        if (!clGameRefs::pLoader.get()) return frame;
    }
    return 0;
}

class WindowBoot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!picture::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
    }
    picture::ScratchFolder folder_;
};

TEST_F(WindowBoot, SplashAndProgressNumberShowWhereTheBootPutsThem) {
    std::string shot = folder_.file("boot.png").string();
    RunResult run = runGame(folder_, "--frames 12 --screenshot 10:'" + shot + "'");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_NE(run.summary.find("\"warnings\": 0"), std::string::npos) << run.summary;

    Picture boot, splash;
    ASSERT_TRUE(picture::load(shot, boot));
    ASSERT_TRUE(picture::load(std::string(SHAMBLE_TEST_ASSETS) + "/SplashScreens/Splash_iPhone6.png", splash));
    EXPECT_EQ(boot.width, 540);
    EXPECT_EQ(boot.height, 960);
    EXPECT_GT(boot.brightnessSpread(), 20.0);

    // Away from the number, the screen is the splash picture, scaled to the window.
    for (engine::Rect box : {engine::Rect{0.1f, 0.85f, 0.1f, 0.05f}, engine::Rect{0.45f, 0.5f, 0.1f, 0.05f},
                               engine::Rect{0.7f, 0.05f, 0.1f, 0.05f}, engine::Rect{0.4f, 0.75f, 0.2f, 0.1f}}) {
        Rgb shown = boot.mean(box), authored = splash.mean(box);
        EXPECT_NEAR(shown.r, authored.r, 6) << box.x << "," << box.y;
        EXPECT_NEAR(shown.g, authored.g, 6) << box.x << "," << box.y;
        EXPECT_NEAR(shown.b, authored.b, 6) << box.x << "," << box.y;
    }
    // The number's pixels are there, and they are not part of the picture.
    EXPECT_GT(boot.countNear(kProgressBox, kProgressColour, 24), 1500);
    EXPECT_EQ(splash.countNear(kProgressBox, kProgressColour, 24), 0);
    // Nothing of it strays far from its anchor at (0.5, 0.25).
    EXPECT_EQ(boot.countNear({0.0f, 0.0f, 1.0f, 0.15f}, kProgressColour, 24), 0);
}

TEST_F(WindowBoot, EndsOnAWhiteScreen) {
    std::uint64_t frame = loaderGoneFrame() - 1;
    ASSERT_GT(frame, 100u);
    std::string before = folder_.file("before.png").string(), done = folder_.file("done.png").string();
    RunResult run = runGame(folder_, "--frames " + std::to_string(frame) + " --screenshot " +
                                         std::to_string(frame - 15) + ":'" + before + "' --screenshot " +
                                         std::to_string(frame) + ":'" + done + "'");
    ASSERT_EQ(run.exitCode, 0);
    Picture half, white;
    ASSERT_TRUE(picture::load(before, half));
    ASSERT_TRUE(picture::load(done, white));
    // Half-way the splash shows through; at the end every pixel is white.
    EXPECT_GT(half.brightnessSpread(), 5.0);
    EXPECT_EQ(white.countNear({0.0f, 0.0f, 1.0f, 1.0f}, {255, 255, 255}, 3), 540 * 960);
}

TEST_F(WindowBoot, WindowOptionSetsThePictureSize) {
    std::string shot = folder_.file("small.png").string();
    RunResult run = runGame(folder_, "--window 360x640 --frames 12 --screenshot 10:'" + shot + "'");
    ASSERT_EQ(run.exitCode, 0);
    Picture boot;
    ASSERT_TRUE(picture::load(shot, boot));
    EXPECT_EQ(boot.width, 360);
    EXPECT_EQ(boot.height, 640);
    // The number scales with the screen: the same share of its box.
    EXPECT_GT(boot.countNear(kProgressBox, kProgressColour, 24), 1500 * 360 * 640 / (540 * 960));
}

TEST_F(WindowBoot, WithoutASoundDeviceItRunsSilentWithOneWarning) {
    std::string conf = folder_.file("alsoft.conf").string();
    std::ofstream(conf) << "[general]\ndrivers = no-such-output\n";
    RunResult run = runGame(folder_, "--frames 5", "ALSOFT_CONF='" + conf + "'");
    ASSERT_EQ(run.exitCode, 0);
    std::ifstream err(folder_.file("stderr.txt"));
    std::string line;
    int warnings = 0;
    while (std::getline(err, line)) {
        if (line.rfind("WARNING: No audio device", 0) == 0) ++warnings;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_NE(run.summary.find("\"frames\": 5"), std::string::npos) << run.summary;
    EXPECT_NE(run.summary.find("\"warnings\": 1"), std::string::npos) << run.summary;
}

}  // namespace
