/*
 * Paints the backdrop's layers into pixel arrays and hands them to the renderer as textures, each
 * on first request. backdropTexture looks in gCache, which serves one renderer at a time, and on a
 * miss calls backdropPicture with the dusk palette. Sky and sun are worked out pixel by pixel;
 * hills and town begin as column heights from a seeded generator, which silhouette then fills in.
 */
#include "art/backdrop.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/backends/renderer.h"

namespace art {

namespace {

using engine::Color;

Color mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Clamping comes first, so a channel above 1 can't spill into its neighbour's byte. Opaque red {1,
// 0, 0, 1} packs to 0xFF0000FF.
std::uint32_t pack(const Color& c) {
    auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return byte(c.r) | byte(c.g) << 8 | byte(c.b) << 16 | byte(c.a) << 24;
}

// The same outline on every machine: a small generator of its own.
struct Draw {
    std::uint32_t state;
    float next() {
        // Unsigned arithmetic wraps at 32 bits. The top 24 bits fit a float exactly, so the result
        // runs from 0 up to, but not including, 1.
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / 16777216.0f;
    }
};

const Color kZenith{0.24f, 0.2f, 0.36f, 1.0f};

// Heights (0 bottom, 1 top) of a ridge made of straight runs between random peaks.
std::vector<float> ridge(int width, std::uint32_t seed, float low, float high, int stepMin, int stepMax) {
    Draw draw{seed};
    std::vector<float> out(static_cast<std::size_t>(width));
    int x = 0;
    float y = low + (high - low) * draw.next();
    while (x < width) {
        // next() stays below 1, so 40 and 110 give runs of 40 to 109 columns. stepMin must be at
        // least 1, or x might not advance.
        const int step = stepMin + static_cast<int>(draw.next() * static_cast<float>(stepMax - stepMin));
        const float to = low + (high - low) * draw.next();
        for (int i = 0; i < step && x + i < width; ++i) {
            out[static_cast<std::size_t>(x + i)] = y + (to - y) * static_cast<float>(i) / static_cast<float>(step);
        }
        x += step;
        y = to;
    }
    return out;
}

// A ruined skyline: blocks of flats, a few towers, broken roofs and gaps.
std::vector<float> skyline(int width, std::uint32_t seed) {
    Draw draw{seed};
    std::vector<float> out(static_cast<std::size_t>(width), 0.0f);
    int x = 0;
    while (x < width) {
        const bool gap = draw.next() < 0.18f;
        const int w = 10 + static_cast<int>(draw.next() * 34.0f);
        // A gap leaves rubble 0.08 to 0.14 high. Elsewhere the product of two draws favours small
        // values, so tall towers are rare.
        const float h = gap ? 0.08f + 0.06f * draw.next() : 0.2f + 0.5f * draw.next() * draw.next() + 0.1f * draw.next();
        const float slant = draw.next() < 0.3f ? (draw.next() - 0.5f) * 0.25f : 0.0f;  // a roof fallen in
        for (int i = 0; i < w && x + i < width; ++i) {
            // A slant reaches 0.125 either way and can take a gap below zero; silhouette then
            // paints nothing in that column.
            out[static_cast<std::size_t>(x + i)] = h + slant * static_cast<float>(i) / static_cast<float>(w);
        }
        x += w;
    }
    return out;
}

BackdropPicture silhouette(const std::vector<float>& heights, int height, const Color& body, const Color& rim) {
    BackdropPicture p;
    p.width = static_cast<int>(heights.size());
    p.height = height;
    p.pixels.assign(static_cast<std::size_t>(p.width * p.height), 0u);
    for (int x = 0; x < p.width; ++x) {
        // With 64 rows, a height of 0.5 puts top at 32: row 32, centred at 31.5, gets the rim, and
        // row 33, at 30.5, already the body colour. Rows centred above top stay clear.
        const float top = heights[static_cast<std::size_t>(x)] * static_cast<float>(height);
        for (int row = 0; row < height; ++row) {
            const float y = static_cast<float>(height - 1 - row) + 0.5f;  // up from the bottom
            if (y > top) continue;
            // A lighter lip along the outline catches the low sun.
            const Color c = top - y < 1.5f ? rim : body;
            p.pixels[static_cast<std::size_t>(row * p.width + x)] = pack(c);
        }
    }
    return p;
}

}  // namespace

Color horizonHaze(const Palette& palette) { return mix(palette.sky, Color{1.0f, 0.86f, 0.66f, 1.0f}, 0.35f); }

BackdropPicture backdropPicture(BackdropLayer layer, const Palette& palette) {
    const Color haze = horizonHaze(palette);
    const Color ground = mix(palette.verge, Color{0.2f, 0.16f, 0.18f, 1.0f}, 0.35f);
    switch (layer) {
        case BackdropLayer::Sky: {
            // Bottom quarter below the horizon (haze), then warm dusk rising to violet.
            BackdropPicture p{4, 256, {}};
            p.pixels.resize(4 * 256);
            for (int row = 0; row < 256; ++row) {
                const float up = 1.0f - (static_cast<float>(row) + 0.5f) / 256.0f;
                const float above = std::max(0.0f, (up - 0.26f) / 0.74f);
                // Both halves meet at the plain sky colour, so no seam shows. The power below 1
                // brings the violet in sooner: at row 127 above is about 0.33, and the mix is 0.16
                // where a straight line would give 0.10.
                Color c = above < 0.25f ? mix(haze, palette.sky, above / 0.25f) : mix(palette.sky, kZenith, std::pow((above - 0.25f) / 0.75f, 0.8f));
                for (int x = 0; x < 4; ++x) p.pixels[static_cast<std::size_t>(row * 4 + x)] = pack(c);
            }
            return p;
        }
        case BackdropLayer::Sun: {
            BackdropPicture p{64, 64, {}};
            p.pixels.resize(64 * 64);
            const Color core{1.0f, 0.9f, 0.66f, 1.0f};
            for (int row = 0; row < 64; ++row) {
                for (int x = 0; x < 64; ++x) {
                    const float dx = (static_cast<float>(x) + 0.5f) / 32.0f - 1.0f;
                    const float dy = (static_cast<float>(row) + 0.5f) / 32.0f - 1.0f;
                    const float r = std::sqrt(dx * dx + dy * dy);
                    Color c = core;
                    // The floor at zero must come before the squaring below: in the corners r
                    // passes 1, and a negative value squared would glow again.
                    c.a = r < 0.3f ? 1.0f : std::max(0.0f, 1.0f - (r - 0.3f) / 0.7f);
                    c.a = r < 0.3f ? 1.0f : c.a * c.a * 0.55f;
                    p.pixels[static_cast<std::size_t>(row * 64 + x)] = pack(c);
                }
            }
            return p;
        }
        case BackdropLayer::FarHills:
            // The share of ground colour grows from 0.3 here to 0.55 for the town and 0.8 for the
            // near hills, so distance reads as haze.
            return silhouette(ridge(1024, 7u, 0.3f, 0.75f, 40, 110), 64, mix(haze, ground, 0.3f), mix(haze, Color{1, 1, 1, 1}, 0.15f));
        case BackdropLayer::Town:
            return silhouette(skyline(1024, 11u), 64, mix(haze, ground, 0.55f), mix(haze, ground, 0.35f));
        case BackdropLayer::NearHills:
            return silhouette(ridge(1024, 23u, 0.08f, 0.4f, 30, 90), 64, mix(haze, ground, 0.8f), mix(haze, ground, 0.55f));
        case BackdropLayer::Count: break;
    }
    return {};
}

namespace {
struct Cache {
    const engine::backends::Renderer* renderer = nullptr;
    std::array<engine::TextureId, static_cast<std::size_t>(BackdropLayer::Count)> ids{};
};
Cache gCache;
}  // namespace

engine::TextureId backdropTexture(BackdropLayer layer) {
    engine::backends::Renderer* current = &engine::backends::renderer();
    // Ids mean nothing to another renderer, so a change drops them all. The test is by address: a
    // new renderer at the old address passes for the old one unless resetBackdropCache ran in
    // between.
    if (gCache.renderer != current) gCache = {current, {}};
    engine::TextureId& id = gCache.ids[static_cast<std::size_t>(layer)];
    if (id == engine::kNoTexture) {
        const BackdropPicture picture = backdropPicture(layer, duskRoad());
        id = current->createTexture(picture.width, picture.height, picture.pixels);
    }
    return id;
}

void resetBackdropCache() { gCache = {}; }

}  // namespace art
