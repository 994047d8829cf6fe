// A trip in a real window: the game's own screenshots show the runner's view of the road, the
// dusk sky above it, and road objects coming closer as the road scrolls.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/backends/gl/picture_support.h"

namespace {

using picture::Picture;
using picture::Rgb;

class WindowTrip : public ::testing::Test {
protected:
    void SetUp() override {
        if (!picture::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
    }
    // Runs a bot trip with two screenshots; returns the exit code and keeps the summary line.
    int runTrip(const std::string& early, const std::string& late) {
        std::string conf = folder_.file("null-sound.conf").string();
        std::ofstream(conf) << "[general]\ndrivers = null\n";
        std::string out = folder_.file("stdout.txt").string();
        std::string command = "ALSOFT_CONF='" + conf + "' '" + SHAMBLE_BINARY + "' --fixed-step --seed 3 --save-dir '" +
                              folder_.file("save").string() + "' --trip 50 --bot --frames 620 --screenshot 560:'" +
                              early + "' --screenshot 600:'" + late + "' > '" + out + "' 2>/dev/null";
        int code = std::system(command.c_str());
        std::ifstream in(out);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.front() == '{') summary_ = line;
        }
        return code;
    }
    picture::ScratchFolder folder_;
    std::string summary_;
};

TEST_F(WindowTrip, ShowsTheRoadTheSkyAndObjectsComingCloser) {
    std::string early = folder_.file("early.png").string(), late = folder_.file("late.png").string();
    ASSERT_EQ(runTrip(early, late), 0);
    EXPECT_NE(summary_.find("\"outcome\": \"running\""), std::string::npos) << summary_;
    Picture a, b;
    ASSERT_TRUE(picture::load(early, a));
    ASSERT_TRUE(picture::load(late, b));
    EXPECT_EQ(b.width, 540);
    EXPECT_EQ(b.height, 960);

    // A dusk sky on top, left of the distance counter: warm and bright, and deeper at the very
    // top than lower down (a gradient, not one flat colour).
    Rgb sky = b.mean({0.03f, 0.8f, 0.25f, 0.08f});
    EXPECT_GT(sky.r, 120) << sky.r << " " << sky.g << " " << sky.b;
    EXPECT_GT(sky.r, sky.b);
    Rgb zenith = b.mean({0.03f, 0.96f, 0.25f, 0.03f});
    EXPECT_GT(std::abs(zenith.r - sky.r) + std::abs(zenith.g - sky.g) + std::abs(zenith.b - sky.b), 20);
    // Road below the horizon: much darker than the sky.
    Rgb road = b.mean({0.1f, 0.05f, 0.5f, 0.2f});
    EXPECT_LT(road.r + road.g + road.b, sky.r + sky.g + sky.b - 150);
    // Things on the road: the band below the horizon is not one flat colour, and it changes
    // from one picture to the next as the road brings them closer.
    engine::Rect horizon{0.0f, 0.5f, 1.0f, 0.2f};
    EXPECT_LT(b.countNear(horizon, b.mean(horizon), 6), 540 * 960 * 0.2 * 0.9);
    int changed = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 54; ++x) {
            float u = (x + 0.5f) / 54.0f, v = 0.5f + 0.2f * (y + 0.5f) / 20.0f;
            Rgb p = a.at(u, v), q = b.at(u, v);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++changed;
        }
    }
    EXPECT_GT(changed, 10);
}

}  // namespace
