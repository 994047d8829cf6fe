/*
 * Paints small pictures on the CPU and hands them to the renderer as textures. A shape is a
 * function giving a signed distance; Canvas samples it at each pixel and blends a colour in, so a
 * design is a list of calls painted back to front, later shapes covering earlier ones. Each design
 * lays two gradients that together cover all rows, and adds its shapes over them. posterTexture
 * keeps the resulting ids in gCache for the current renderer, while paintPoster paints afresh on
 * every call.
 */
#include "art/posters.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "engine/backends/renderer.h"

namespace art {

namespace {

using engine::Color;
constexpr int W = kPosterWidth;
constexpr int H = kPosterHeight;

// Distance to a shape in poster pixels (y down); negative inside.
using Shape = std::function<float(float, float)>;

Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}
// Beyond a corner this gives the larger of the two axis distances, not the true one; fill looks
// only at the sign, so that is enough.
Shape rect(float x0, float y0, float x1, float y1) {
    return [=](float x, float y) { return std::max({x0 - x, x - x1, y0 - y, y - y1}); };
}
// A triangle given in either winding.
Shape triangle(float ax, float ay, float bx, float by, float cx, float cy) {
    // Twice the signed area. Its sign tells the winding and flips the edge distances so that
    // inside is negative either way. For (0,0), (4,0), (0,4) it is 16, side is 1, and the point
    // (1,1) lies at -1 from the first edge.
    const float area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    const float side = area > 0.0f ? 1.0f : -1.0f;
    auto edge = [side](float px, float py, float qx, float qy, float x, float y) {
        // The floor on the length avoids a division by zero when two corners coincide.
        const float ex = qx - px, ey = qy - py, len = std::max(1e-3f, std::hypot(ex, ey));
        return side * ((x - px) * ey - (y - py) * ex) / len;
    };
    return [=](float x, float y) {
        return std::max({edge(ax, ay, bx, by, x, y), edge(bx, by, cx, cy, x, y), edge(cx, cy, ax, ay, x, y)});
    };
}

class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(W * H)) {}

    // Top to bottom from `top` to `bottom` between rows y0 and y1.
    void gradient(int y0, int y1, Color top, Color bottom) {
        // Row y1 is left out, so a second gradient can start at the same number without overlap,
        // as road does at 104.
        for (int y = std::max(0, y0); y < std::min(H, y1); ++y) {
            const float t = y1 > y0 ? static_cast<float>(y - y0) / static_cast<float>(y1 - y0) : 0.0f;
            const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t, 1.0f};
            for (int x = 0; x < W; ++x) pixels_[static_cast<std::size_t>(y * W + x)] = c;
        }
    }
    // Tests four points in each pixel, at 0.25 and 0.75 on both axes, to smooth the edges. A left
    // edge at x = 5.5 takes in two of pixel 5's four points, so the colour goes in at half
    // strength. Every call visits the whole canvas, however small the shape.
    void fill(const Shape& shape, Color color) {
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                int covered = 0;
                for (int s = 0; s < 4; ++s) {
                    if (shape(static_cast<float>(x) + 0.25f + 0.5f * static_cast<float>(s % 2),
                              static_cast<float>(y) + 0.25f + 0.5f * static_cast<float>(s / 2)) <= 0.0f) {
                        ++covered;
                    }
                }
                if (covered) blend(pixels_[static_cast<std::size_t>(y * W + x)], color, 0.25f * static_cast<float>(covered));
            }
        }
    }
    // A soft light: strongest at the middle, gone at `r`.
    void glow(float cx, float cy, float r, Color color) {
        for (int y = 0; y < H; ++y) {
            for (int x = 0; x < W; ++x) {
                // The distance as a share of r, which must be above zero. Squaring the remainder
                // makes the light fall off quickly: halfway out it is 0.25, so a colour with alpha
                // 0.8 goes in at 0.2.
                const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / r;
                if (d < 1.0f) blend(pixels_[static_cast<std::size_t>(y * W + x)], color, (1.0f - d) * (1.0f - d));
            }
        }
    }
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out;
        out.reserve(pixels_.size());
        for (const Color& c : pixels_) {
            auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            // Red sits in the lowest byte and alpha is always full: kGold becomes 250, 199, 56 and
            // packs to 0xff38c7fa.
            out.push_back((0xffu << 24) | (byte(c.b) << 16) | (byte(c.g) << 8) | byte(c.r));
        }
        return out;
    }

private:
    // The source's alpha only scales how far the pixel moves towards the new colour; the pixel
    // itself stays opaque.
    static void blend(Color& dst, Color src, float coverage) {
        const float a = std::clamp(src.a * coverage, 0.0f, 1.0f);
        dst = {dst.r + (src.r - dst.r) * a, dst.g + (src.g - dst.g) * a, dst.b + (src.b - dst.b) * a, 1.0f};
    }
    std::vector<Color> pixels_;
};

constexpr Color kInk{0.07f, 0.06f, 0.06f, 1.0f};
constexpr Color kCream{0.96f, 0.92f, 0.80f, 1.0f};
constexpr Color kGold{0.98f, 0.78f, 0.22f, 1.0f};
constexpr Color kRust{0.74f, 0.28f, 0.14f, 1.0f};
constexpr Color kWood{0.45f, 0.29f, 0.16f, 1.0f};
constexpr Color kWoodDark{0.30f, 0.19f, 0.10f, 1.0f};

// A walker seen from afar: head, slumped body, arms out; `s` is its height.
void walker(Canvas& c, float x, float feet, float s) {
    c.fill(circle(x + 0.06f * s, feet - 0.86f * s, 0.12f * s), kInk);
    c.fill(rect(x - 0.14f * s, feet - 0.74f * s, x + 0.14f * s, feet - 0.32f * s), kInk);
    c.fill(rect(x + 0.10f * s, feet - 0.70f * s, x + 0.42f * s, feet - 0.62f * s), kInk);
    // The legs start at 0.34 of the height, a little above the body's lower edge at 0.32, so the
    // shapes overlap and leave no gap.
    c.fill(rect(x - 0.12f * s, feet - 0.34f * s, x - 0.03f * s, feet), kInk);
    c.fill(rect(x + 0.03f * s, feet - 0.34f * s, x + 0.12f * s, feet), kInk);
}

void crate(Canvas& c, float x0, float y0, float size) {
    c.fill(rect(x0, y0, x0 + size, y0 + size), kWoodDark);
    c.fill(rect(x0 + 0.1f * size, y0 + 0.1f * size, x0 + 0.9f * size, y0 + 0.9f * size), kWood);
    c.fill(rect(x0 + 0.1f * size, y0 + 0.44f * size, x0 + 0.9f * size, y0 + 0.56f * size), kWoodDark);
}

void road(Canvas& c) {
    c.gradient(0, 104, {0.36f, 0.18f, 0.36f, 1}, {0.98f, 0.55f, 0.24f, 1});
    c.glow(72, 98, 60, {1.0f, 0.80f, 0.40f, 0.8f});
    c.fill(circle(72, 98, 20), {1.0f, 0.86f, 0.52f, 1});
    c.gradient(104, H, {0.24f, 0.17f, 0.12f, 1}, {0.12f, 0.09f, 0.06f, 1});
    constexpr Color kTarmac{0.40f, 0.39f, 0.41f, 1};
    // Two triangles sharing one long edge make the road: 12 pixels wide at the horizon, 120 at the
    // bottom.
    c.fill(triangle(66, 104, 78, 104, 132, static_cast<float>(H)), kTarmac);
    c.fill(triangle(66, 104, 132, static_cast<float>(H), 12, static_cast<float>(H)), kTarmac);
    // The centre line, dashes growing as they come nearer.
    for (float y = 108.0f, len = 4.0f; y < static_cast<float>(H); y += len * 2.2f, len *= 1.35f) {
        // The loop steps by the old length before growing it: dashes start at 108, 116.8 and
        // 128.68 with lengths 4, 5.4 and 7.29. The half width grows with the distance below the
        // horizon at 104, from 0.62 at the first dash.
        const float half = 0.5f + (y - 104.0f) * 0.03f;
        c.fill(rect(72 - half, y, 72 + half, y + len), kGold);
    }
    // Farthest first, so that a nearer, larger walker covers one behind it.
    walker(c, 58, 112, 14);
    walker(c, 84, 118, 20);
    walker(c, 40, 136, 34);
    walker(c, 100, 150, 44);
}

void stall(Canvas& c) {
    c.gradient(0, 130, {0.05f, 0.07f, 0.18f, 1}, {0.18f, 0.22f, 0.40f, 1});
    c.glow(110, 34, 34, {0.85f, 0.88f, 1.0f, 0.5f});
    c.fill(circle(110, 34, 13), {0.93f, 0.94f, 0.88f, 1});
    for (const auto& [sx, sy] : std::array<std::pair<float, float>, 6>{{{20, 20}, {46, 44}, {70, 14}, {28, 70}, {84, 56}, {126, 84}}}) {
        c.fill(circle(sx, sy, 1.3f), kCream);
    }
    c.gradient(130, H, {0.16f, 0.13f, 0.10f, 1}, {0.08f, 0.07f, 0.06f, 1});
    // The stall: posts, a striped awning, the counter.
    c.fill(rect(26, 74, 32, 150), kWoodDark);
    c.fill(rect(112, 74, 118, 150), kWoodDark);
    for (int i = 0; i < 8; ++i) {
        // Eight stripes of 13.5 span 18 to 126. Each block runs to 71, one pixel past the top of
        // its triangle, which hides the seam.
        const float x0 = 18.0f + 13.5f * static_cast<float>(i);
        c.fill(triangle(x0, 70, x0 + 13.5f, 70, x0 + 6.75f, 86), i % 2 ? kCream : kRust);
        c.fill(rect(x0, 60, x0 + 13.5f, 71), i % 2 ? kCream : kRust);
    }
    // Comes before the counter and the goods, so it tints the awning and posts but leaves those in
    // their own colours.
    c.glow(72, 116, 46, {1.0f, 0.70f, 0.30f, 0.55f});
    c.fill(rect(20, 118, 124, 150), kWood);
    c.fill(rect(20, 118, 124, 124), kWoodDark);
    // Gold on the counter, goods beside it.
    for (int i = 0; i < 4; ++i) c.fill(rect(36, 110 - 4.0f * static_cast<float>(i), 56, 114 - 4.0f * static_cast<float>(i)), i % 2 ? kGold : Color{0.80f, 0.58f, 0.14f, 1});
    c.fill(circle(74, 110, 8), kGold);
    c.fill(circle(74, 110, 5), {0.80f, 0.58f, 0.14f, 1});
    // This one stands on the counter: 98 + 20 gives the counter's top edge, 118.
    crate(c, 88, 98, 20);
    crate(c, 100, 154, 26);
    crate(c, 14, 160, 22);
}

void camp(Canvas& c) {
    c.gradient(0, 120, {0.04f, 0.06f, 0.10f, 1}, {0.14f, 0.20f, 0.22f, 1});
    for (const auto& [sx, sy] : std::array<std::pair<float, float>, 7>{{{14, 16}, {40, 38}, {66, 10}, {96, 30}, {126, 18}, {120, 60}, {22, 64}}}) {
        c.fill(circle(sx, sy, 1.2f), kCream);
    }
    // Pines against the sky.
    for (float x : {8.0f, 30.0f, 118.0f, 138.0f}) c.fill(triangle(x - 14, 124, x + 14, 124, x, 70), {0.06f, 0.10f, 0.08f, 1});
    c.gradient(120, H, {0.14f, 0.12f, 0.09f, 1}, {0.07f, 0.06f, 0.05f, 1});
    c.fill(triangle(16, 150, 84, 150, 50, 92), {0.36f, 0.42f, 0.24f, 1});
    c.fill(triangle(42, 150, 58, 150, 50, 120), {0.12f, 0.12f, 0.08f, 1});
    // Painted over the tent and ground so they catch the firelight, but before the flames and
    // crates, which keep their own colours.
    c.glow(96, 152, 60, {1.0f, 0.55f, 0.18f, 0.75f});
    c.fill(rect(80, 158, 112, 164), kWoodDark);
    // The three flames share a base at 158 and go from tallest to shortest; in the reverse order
    // the largest would hide the others.
    c.fill(triangle(84, 158, 108, 158, 96, 118), kRust);
    c.fill(triangle(88, 158, 104, 158, 96, 130), {1.0f, 0.62f, 0.16f, 1});
    c.fill(triangle(92, 158, 100, 158, 96, 142), {1.0f, 0.90f, 0.50f, 1});
    crate(c, 112, 140, 22);
    crate(c, 118, 118, 16);
    crate(c, 4, 150, 24);
}

// The made flags record which textures exist, so no TextureId value has to mean "none".
struct Cache {
    const engine::backends::Renderer* renderer = nullptr;
    std::array<engine::TextureId, kPosterCount> textures{};
    std::array<bool, kPosterCount> made{};
};
Cache gCache;

}  // namespace

std::vector<std::uint32_t> paintPoster(int design) {
    Canvas c;
    switch (design) {
        case 1: stall(c); break;
        case 2: camp(c); break;
        default: road(c); break;
    }
    return c.pixels();
}

engine::TextureId posterTexture(int design) {
    // Folding a bad design to 0 keeps the array index in range and shares the first poster's
    // texture instead of making another.
    if (design < 0 || design >= kPosterCount) design = 0;
    engine::backends::Renderer* current = &engine::backends::renderer();
    // Ids are kept for one renderer at a time, told apart by address; a different one empties the
    // cache. The old textures are not destroyed here, only forgotten.
    if (gCache.renderer != current) {
        gCache = {};
        gCache.renderer = current;
    }
    const auto i = static_cast<std::size_t>(design);
    if (!gCache.made[i]) {
        gCache.textures[i] = current->createTexture(W, H, paintPoster(design));
        // Set after the texture is stored, so if painting or creation throws, the next call tries
        // again.
        gCache.made[i] = true;
    }
    return gCache.textures[i];
}

void resetPosterCache() { gCache = {}; }

}  // namespace art
