// The house cards' posters: each design paints its own scene, and its shapes are where they
// belong (the road's tarmac between the verges, the stall's awning, the camp's fire).
#include "art/posters.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb at(const std::vector<std::uint32_t>& pixels, int x, int y) {
    const std::uint32_t p = pixels[static_cast<std::size_t>(y * art::kPosterWidth + x)];
    return {static_cast<int>(p & 0xffu), static_cast<int>((p >> 8) & 0xffu), static_cast<int>((p >> 16) & 0xffu)};
}

TEST(Posters, EachDesignPaintsItsScene) {
    const auto road = art::paintPoster(0), stall = art::paintPoster(1), camp = art::paintPoster(2);
    ASSERT_EQ(road.size(), static_cast<std::size_t>(art::kPosterWidth * art::kPosterHeight));
    EXPECT_NE(road, stall);
    EXPECT_NE(stall, camp);
    EXPECT_EQ(art::paintPoster(7), road) << "an unknown design paints the first";

    // The road: grey tarmac in the middle low down, brown verge at the side.
    const Rgb tarmac = at(road, 60, 175), verge = at(road, 4, 120);
    EXPECT_NEAR(tarmac.r, tarmac.b, 12);
    EXPECT_GT(tarmac.r, verge.r + 20);
    // The stall's awning: red and cream stripes.
    const Rgb red = at(stall, 24, 66), cream = at(stall, 38, 66);
    EXPECT_GT(red.r, red.g + 80);
    EXPECT_GT(cream.g, 200);
    // The camp's fire: orange flame over the logs.
    const Rgb flame = at(camp, 96, 148);
    EXPECT_GT(flame.r, 200);
    EXPECT_GT(flame.r, flame.b + 120);
    // The tent's green cloth.
    const Rgb tent = at(camp, 40, 140);
    EXPECT_GT(tent.g, tent.b + 30);
}

}  // namespace
