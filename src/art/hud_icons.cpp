/*
 * Draws the HUD's icons pixel by pixel from boxes and discs and turns each into a texture on first
 * request. hudIcon checks a cache tied to the current renderer and on a miss uploads what
 * hudIconPixels painted on a fresh Canvas. Later shapes cover earlier ones, and the rim goes on
 * last.
 */
#include "art/hud_icons.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/models/palette.h"
#include "engine/backends/renderer.h"

namespace art {

namespace {

std::uint32_t pack(const engine::Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

engine::Color darker(const engine::Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A canvas with y up from the bottom row, so shapes read like the game's coordinates.
struct Canvas {
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(kHudIconSize * kHudIconSize, 0u);
    void set(int x, int y, const engine::Color& c) {
        if (x < 0 || y < 0 || x >= kHudIconSize || y >= kHudIconSize) return;
        // Rows are stored top first, so y 0 lands in the last row.
        px[static_cast<std::size_t>((kHudIconSize - 1 - y) * kHudIconSize + x)] = pack(c);
    }
    // Inclusive box.
    void box(int x0, int y0, int x1, int y1, const engine::Color& c) {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) set(x, y, c);
        }
    }
    void disc(float cx, float cy, float r, const engine::Color& c) {
        for (int y = 0; y < kHudIconSize; ++y) {
            for (int x = 0; x < kHudIconSize; ++x) {
                const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
                if (dx * dx + dy * dy <= r * r) set(x, y, c);
            }
        }
    }
    // A dark rim round everything drawn, so an icon reads over any background.
    void outline(const engine::Color& c) {
        // The test reads this copy: in px itself, fresh rim pixels would count as filled and the
        // rim would spread across the canvas.
        const std::vector<std::uint32_t> before = px;
        auto filled = [&](int x, int y) {
            // Outside counts as empty and can't be painted, so a shape needs a free pixel on each
            // side to get its full rim.
            if (x < 0 || y < 0 || x >= kHudIconSize || y >= kHudIconSize) return false;
            return (before[static_cast<std::size_t>((kHudIconSize - 1 - y) * kHudIconSize + x)] >> 24) != 0u;
        };
        for (int y = 0; y < kHudIconSize; ++y) {
            for (int x = 0; x < kHudIconSize; ++x) {
                if (filled(x, y)) continue;
                if (filled(x - 1, y) || filled(x + 1, y) || filled(x, y - 1) || filled(x, y + 1)) set(x, y, c);
            }
        }
    }
};

// One round standing up: a case and a rounded tip.
void round(Canvas& c, int x0, int width, int caseTop, int tipTop, const engine::Color& body, const engine::Color& tip) {
    c.box(x0, 3, x0 + width - 1, caseTop, body);
    c.box(x0, 3, x0 + width - 1, 4, darker(body, 0.7f));  // the rim
    const float cx = static_cast<float>(x0) + static_cast<float>(width) * 0.5f;
    const float r = static_cast<float>(width) * 0.5f;
    // For the bullet (x0 12, width 8, caseTop 18, tipTop 28) the case fills rows 3 to 18, this box
    // rows 19 to 24, and a disc of radius 4 centred at (16, 24.5) rounds off the top.
    c.box(x0, caseTop + 1, x0 + width - 1, tipTop - static_cast<int>(r), tip);
    c.disc(cx, static_cast<float>(tipTop) - r + 0.5f, r, tip);
}

}  // namespace

std::vector<std::uint32_t> hudIconPixels(HudIcon icon) {
    const Palette& p = duskRoad();
    const engine::Color rim{0.08f, 0.07f, 0.06f, 1.0f};
    const engine::Color paper{0.96f, 0.93f, 0.85f, 1.0f};
    Canvas c;
    switch (icon) {
        case HudIcon::Bullet:
            round(c, 12, 8, 18, 28, p.brass, p.woodLight);
            break;
        case HudIcon::Shell:
            c.box(10, 3, 21, 9, p.brass);
            c.box(10, 3, 21, 4, darker(p.brass, 0.7f));
            c.box(11, 10, 20, 28, p.shotgunAmmo);
            c.box(11, 26, 20, 28, darker(p.shotgunAmmo, 0.75f));
            break;
        case HudIcon::Magazine:
            // A curved box magazine with two rounds showing at its lips.
            for (int y = 3; y <= 24; ++y) {
                // Whole-number division shifts the slices in steps: row 24 leans 0 and spans 9 to
                // 20, row 3 leans 4 and spans 13 to 24. Rows 21 to 24 don't lean, so the dark lip
                // fits them.
                const int lean = (24 - y) / 5;
                c.box(9 + lean, y, 20 + lean, y, p.gunMetal);
            }
            c.box(9, 21, 20, 24, darker(p.gunMetal, 0.75f));
            round(c, 10, 4, 25, 30, p.brass, p.brass);
            round(c, 16, 4, 25, 30, p.brass, p.brass);
            break;
        case HudIcon::Grenade:
            c.disc(16.0f, 13.0f, 10.0f, p.grenadeGreen);
            // Starts at row 22, the highest row the disc reaches, so body and neck join.
            c.box(13, 22, 19, 26, p.steelDark);
            c.box(19, 25, 24, 26, p.steel);
            break;
        case HudIcon::Weapons:
            // A pistol seen from the side: slide, grip, trigger guard.
            c.box(5, 19, 27, 25, p.steel);
            c.box(5, 19, 27, 20, darker(p.steel, 0.7f));
            c.box(7, 5, 13, 18, p.gunGrip);
            c.box(14, 13, 18, 14, p.gunGrip);
            // Closes the guard round a clear hole of 4 by 4 pixels. The rim takes a ring one pixel
            // wide inside it, which leaves 2 by 2 open; a smaller hole would fill up.
            c.box(18, 13, 19, 18, p.gunGrip);
            break;
        case HudIcon::Pause:
            c.box(9, 6, 13, 25, paper);
            c.box(18, 6, 22, 25, paper);
            break;
    }
    c.outline(rim);
    return c.px;
}

namespace {
struct IconCache {
    const engine::backends::Renderer* renderer = nullptr;
    // One slot for each icon drawn above, indexed by the enum's value, so a new icon needs a
    // larger array too. An empty slot must equal kNoTexture, or hudIcon would never upload.
    std::array<engine::TextureId, 6> ids{};
};
IconCache gIcons;
}  // namespace

// Forgets the ids without destroying the textures; the next hudIcon call uploads afresh.
void resetHudIconCache() { gIcons = {}; }

engine::TextureId hudIcon(HudIcon icon) {
    IconCache& cache = gIcons;
    engine::backends::Renderer* current = &engine::backends::renderer();
    if (cache.renderer != current) cache = {current, {}};
    engine::TextureId& id = cache.ids[static_cast<std::size_t>(icon)];
    if (id == engine::kNoTexture) {
        const std::vector<std::uint32_t> pixels = hudIconPixels(icon);
        id = current->createTexture(kHudIconSize, kHudIconSize, pixels);
    }
    return id;
}

}  // namespace art
