// The backdrop and HUD pictures drawn in code: the sky deepens upwards from the haze, the
// silhouettes stand solid below their outline and clear above it, every icon has a dark rim.
#include "art/backdrop.h"

#include <gtest/gtest.h>

#include "art/hud_icons.h"

namespace {

int alpha(std::uint32_t px) { return static_cast<int>(px >> 24); }
int brightness(std::uint32_t px) { return static_cast<int>((px & 0xff) + ((px >> 8) & 0xff) + ((px >> 16) & 0xff)); }

TEST(Backdrop, TheSkyDeepensFromTheHazeUpwards) {
    const art::BackdropPicture sky = art::backdropPicture(art::BackdropLayer::Sky, art::duskRoad());
    ASSERT_EQ(sky.pixels.size(), static_cast<std::size_t>(sky.width * sky.height));
    const std::uint32_t top = sky.pixels.front(), bottom = sky.pixels.back();
    EXPECT_EQ(alpha(top), 255);
    EXPECT_LT(brightness(top) + 150, brightness(bottom));  // violet overhead, bright haze below
    // The haze where the sky meets the ground is the fog's colour.
    const engine::Color haze = art::horizonHaze(art::duskRoad());
    EXPECT_NEAR((bottom & 0xff) / 255.0f, haze.r, 0.01f);
}

TEST(Backdrop, SilhouettesAreSolidBelowTheirOutlineAndClearAbove) {
    for (art::BackdropLayer layer : {art::BackdropLayer::FarHills, art::BackdropLayer::Town, art::BackdropLayer::NearHills}) {
        const art::BackdropPicture p = art::backdropPicture(layer, art::duskRoad());
        ASSERT_GT(p.width, 0);
        for (int x = 0; x < p.width; x += 37) {
            // Bottom row solid, top row clear, and one change from clear to solid going down.
            EXPECT_EQ(alpha(p.pixels[static_cast<std::size_t>((p.height - 1) * p.width + x)]), 255) << x;
            EXPECT_EQ(alpha(p.pixels[static_cast<std::size_t>(x)]), 0) << x;
            int changes = 0;
            for (int row = 1; row < p.height; ++row) {
                changes += (alpha(p.pixels[static_cast<std::size_t>(row * p.width + x)]) > 0) !=
                           (alpha(p.pixels[static_cast<std::size_t>((row - 1) * p.width + x)]) > 0);
            }
            EXPECT_EQ(changes, 1) << x;
        }
    }
}

TEST(HudIcons, EveryIconHasAShapeAndADarkRim) {
    for (art::HudIcon icon : {art::HudIcon::Bullet, art::HudIcon::Shell, art::HudIcon::Magazine, art::HudIcon::Grenade,
                              art::HudIcon::Weapons, art::HudIcon::Pause}) {
        const std::vector<std::uint32_t> px = art::hudIconPixels(icon);
        ASSERT_EQ(px.size(), static_cast<std::size_t>(art::kHudIconSize * art::kHudIconSize));
        int solid = 0, dark = 0;
        for (std::uint32_t p : px) {
            if (alpha(p) == 0) continue;
            ++solid;
            dark += brightness(p) < 80 ? 1 : 0;
        }
        EXPECT_GT(solid, 60) << static_cast<int>(icon);
        EXPECT_GT(dark, 20) << static_cast<int>(icon);  // the rim
        EXPECT_LT(solid, static_cast<int>(px.size())) << static_cast<int>(icon);
    }
}

}  // namespace
