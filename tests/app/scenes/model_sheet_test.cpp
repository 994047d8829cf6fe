// The model sheet drawn for real: the grid above and both runner's views below show the art.
#include "app/scenes/model_sheet.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "art/models/palette.h"
#include "engine/backends/gl/gl_scene_fixture.h"

namespace {

using picture::Picture;
using picture::Rgb;

class ModelSheet : public picture::GlSceneTest {};

int difference(const Rgb& a, const Rgb& b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

TEST_F(ModelSheet, GridAndBothRunnerViewsShowTheModels) {
    app::buildModelSheetScene(scene(), gl());
    Picture shot = frames(3);
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    const art::Palette& p = art::duskRoad();
    // The barrel's red in the grid and down the road in each runner's view.
    for (engine::Rect box : {engine::Rect{0.0f, 0.5f, 1.0f, 0.5f}, engine::Rect{0.0f, 0.0f, 0.5f, 0.5f},
                               engine::Rect{0.5f, 0.0f, 0.5f, 0.5f}}) {
        EXPECT_GT(shot.countHue(box, picture::toRgb(p.barrelRed), 30), 40) << box.x << ", " << box.y;
    }
    // The tank's green makes a patch of the grid.
    EXPECT_GT(shot.countHue({0.0f, 0.5f, 1.0f, 0.5f}, picture::toRgb(p.tankGreen), 20), 200);
    // The two views see the same road, so where the road shows they match; low on the right
    // where each holds its own gun (right of the middle, above the sleeve), they differ.
    Rgb roadLeft = shot.mean({0.02f, 0.3f, 0.1f, 0.05f}), roadRight = shot.mean({0.52f, 0.3f, 0.1f, 0.05f});
    EXPECT_LE(difference(roadLeft, roadRight), 3);
    Rgb gunLeft = shot.mean({0.37f, 0.1f, 0.08f, 0.07f}), gunRight = shot.mean({0.87f, 0.1f, 0.08f, 0.07f});
    EXPECT_GT(difference(gunLeft, gunRight), 15);
}

}  // namespace
