/*
 * Paints small flat pictures by testing signed distance functions on a pixel grid, and hands them
 * out as pixel arrays or as cached renderer textures. Builder functions return closures that can
 * be joined or cut into larger shapes; a canvas samples these closures and blends their colours
 * over what is already there, so later calls cover earlier ones. One switch holds the drawing
 * steps of each icon in a fixed 64-unit space, which lets the same steps serve any picture size.
 * Textures go through a cache tied to the current renderer, so a picture is painted and uploaded
 * on its first request and again only after a renderer change or a reset.
 */
#include "art/icons.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/backends/renderer.h"

namespace art {

namespace {

using engine::Color;

// Distance fields of simple shapes, in icon units (0..64, y down); negative inside.
using Shape = std::function<float(float, float)>;

// The closure outlives this call, so the parameters are captured by value; references would point
// at variables that are gone. The other builders do the same.
Shape circle(float cx, float cy, float r) {
    return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// A box centred on (cx, cy), half sizes (hx, hy), corners rounded by r, turned by `degrees`.
Shape box(float cx, float cy, float hx, float hy, float r = 0.0f, float degrees = 0.0f) {
    // The sample point is turned back into the box's own axes instead of turning the box. With y
    // down, a positive angle turns clockwise on screen: the crowbar's bar, centred on (32, 33)
    // with half length 24 at 35 degrees, runs from about (46, 13) down to (18, 53).
    const float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    return [=](float x, float y) {
        const float lx = (x - cx) * c + (y - cy) * s, ly = -(x - cx) * s + (y - cy) * c;
        // The half sizes shrink by r here and the final distance drops by r, which rounds the
        // corners without changing the overall size. Keep r within the smaller half size; when it
        // equals that, the ends become half circles, as on the AirStrike bomb with hx and r both
        // 5.
        const float qx = std::fabs(lx) - (hx - r), qy = std::fabs(ly) - (hy - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        // At most one of the first two terms is non-zero: the hypot counts outside the shrunken
        // box, the negative min counts inside it.
        return outside + std::min(std::max(qx, qy), 0.0f) - r;
    };
}

// A ring between two radii.
Shape ring(float cx, float cy, float r, float thickness) {
    // Measures from the middle line of the band, so ring(32, 24, 12, 6) fills radii 9 to 15.
    return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - thickness * 0.5f; };
}

// A convex polygon (points in order).
Shape polygon(std::vector<std::pair<float, float>> points) {
    // Either winding: the sign of the area says which side of each edge is inside.
    float area = 0.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto [ax, ay] = points[i];
        const auto [bx, by] = points[(i + 1) % points.size()];
        area += ax * by - bx * ay;
    }
    const float side = area > 0.0f ? 1.0f : -1.0f;
    return [points, side](float x, float y) {
        float d = -1e9f;
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto [ax, ay] = points[i];
            const auto [bx, by] = points[(i + 1) % n];
            const float ex = bx - ax, ey = by - ay, len = std::hypot(ex, ey);
            // Each edge gives the distance to its endless line and the largest wins, so a point is
            // inside only when it is behind every edge; this holds for convex outlines only. For
            // (0, 0), (10, 0), (10, 10) side is 1, and the point (8, 2) gives -2, -2 and about
            // -4.2, so d is -2. A repeated point has len 0; dividing by 1 instead avoids a NaN.
            d = std::max(d, side * ((x - ax) * ey - (y - ay) * ex) / (len > 0 ? len : 1.0f));
        }
        // Beyond a corner this is less than the true distance, so an outline grown from it keeps
        // pointed corners where a box or circle would give round ones.
        return d;
    };
}

// The smaller distance decides, since a point need be inside only one of the two. Both shapes are
// copied into the new closure, which is what lets a loop reassign a shape to its own union and
// grow it step by step.
Shape unite(Shape a, Shape b) {
    return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
// Negating b turns it inside out, so the result is negative only inside a and outside b. An
// outline therefore grows into the hole or notch as well as outwards.
Shape cut(Shape a, Shape b) {
    return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

// A square of colours with straight (not premultiplied) alpha, starting fully clear. The size must
// be above zero because the unit is divided by it; paintIcon sees to that.
class Canvas {
public:
    // Shapes are drawn in icon units (0..64) whatever the picture's size in pixels.
    explicit Canvas(int aSize = kIconSize)
        : size_(aSize), unit_(static_cast<float>(kIconSize) / static_cast<float>(aSize)),
          pixels_(static_cast<std::size_t>(aSize * aSize), Color{0, 0, 0, 0}) {}

    // Paints a shape in a colour, with a dark outline of `outline` units around it.
    void fill(const Shape& shape, Color color, float outline = 2.0f) {
        // Subtracting the outline grows the shape by that many units. The dark copy is painted
        // first and lies under the whole shape: an opaque colour leaves only its rim visible, but
        // a translucent one would let it show through, so such fills pass an outline of 0.
        if (outline > 0.0f) {
            paint([&](float x, float y) { return shape(x, y) - outline; }, {0.08f, 0.07f, 0.06f, 1.0f});
        }
        paint(shape, color);
    }
    void paint(const Shape& shape, Color color) {
        for (int y = 0; y < size_; ++y) {
            for (int x = 0; x < size_; ++x) {
                // Four samples a pixel: smooth edges.
                int covered = 0;
                for (int sy = 0; sy < 2; ++sy) {
                    for (int sx = 0; sx < 2; ++sx) {
                        // Samples sit at a quarter and three quarters of the pixel, then scale to
                        // icon units. In a 128-pixel picture unit_ is 0.5, so pixel 10 is sampled
                        // at 5.125 and 5.375.
                        const float ux = (static_cast<float>(x) + 0.25f + 0.5f * sx) * unit_;
                        const float uy = (static_cast<float>(y) + 0.25f + 0.5f * sy) * unit_;
                        if (shape(ux, uy) <= 0.0f) ++covered;
                    }
                }
                if (!covered) continue;
                // One to four hits become 0.25 to 1 of the colour's alpha.
                blend(pixels_[static_cast<std::size_t>(y * size_ + x)], color, 0.25f * static_cast<float>(covered));
            }
        }
    }
    std::vector<std::uint32_t> pixels() const {
        std::vector<std::uint32_t> out;
        out.reserve(pixels_.size());
        for (const Color& c : pixels_) {
            auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
            // Red goes in the lowest byte and alpha in the highest. kRed's 0.78, 0.16, 0.12 and 1
            // round to 199, 41, 31 and 255, giving 0xFF1F29C7.
            out.push_back((byte(c.a) << 24) | (byte(c.b) << 16) | (byte(c.g) << 8) | byte(c.r));
        }
        return out;
    }

private:
    // Source-over blending. Dividing by the resulting alpha keeps edge colours true: half coverage
    // of an opaque colour over a clear pixel gives that same colour at alpha 0.5, not a darkened
    // one.
    static void blend(Color& dst, Color src, float coverage) {
        const float a = src.a * coverage;
        const float outA = a + dst.a * (1.0f - a);
        // Both layers are clear here, and going on would divide zero by zero.
        if (outA <= 0.0f) return;
        auto mix = [&](float s, float d) { return (s * a + d * dst.a * (1.0f - a)) / outA; };
        dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), outA};
    }
    int size_;
    float unit_;
    std::vector<Color> pixels_;
};

// These colours are opaque, so a fill hides what lies below it except at partly covered edge
// pixels.
constexpr Color kSteel{0.62f, 0.65f, 0.70f, 1.0f};
constexpr Color kSteelDark{0.38f, 0.40f, 0.45f, 1.0f};
constexpr Color kGold{0.98f, 0.78f, 0.22f, 1.0f};
constexpr Color kGoldDark{0.78f, 0.55f, 0.10f, 1.0f};
constexpr Color kRust{0.74f, 0.28f, 0.14f, 1.0f};
constexpr Color kOlive{0.42f, 0.50f, 0.24f, 1.0f};
constexpr Color kOliveDark{0.28f, 0.34f, 0.16f, 1.0f};
constexpr Color kRed{0.78f, 0.16f, 0.12f, 1.0f};
constexpr Color kCream{0.96f, 0.92f, 0.80f, 1.0f};
constexpr Color kBrass{0.85f, 0.66f, 0.30f, 1.0f};
constexpr Color kBlue{0.30f, 0.45f, 0.70f, 1.0f};
constexpr Color kBone{0.92f, 0.90f, 0.84f, 1.0f};
constexpr Color kLeather{0.50f, 0.32f, 0.18f, 1.0f};

// Within a case the calls run from back to front, so their order is part of the drawing. A new
// icon needs its own case, or its picture stays clear.
void paint(Canvas& c, Icon icon) {
    switch (icon) {
        // The cut box removes x 29 to 45 and y 8 to 28 from the ring, leaving its right half and a
        // lip at the top left as the hook.
        case Icon::Crowbar: {
            // A long bar across, a hook at the top and a split claw at the bottom.
            c.fill(unite(box(32, 33, 5, 24, 3, 35), cut(ring(45, 14, 8, 7), box(37, 18, 8, 10))), kRed);
            c.fill(box(19, 53, 4, 5, 1, 35), kSteelDark, 0.0f);
            break;
        }
        // The stacked coins are 8 units high but only 7 apart, from y 48 up to 27, so each one and
        // its outline overlap the coin below.
        case Icon::Gold: {
            // A stack of coins and one standing in front.
            for (int i = 0; i < 4; ++i) c.fill(box(24, 48.0f - 7.0f * i, 16, 4, 4), i % 2 ? kGold : kGoldDark);
            c.fill(circle(42, 42, 14), kGold);
            c.fill(circle(42, 42, 9), kGoldDark, 0.0f);
            c.fill(box(42, 42, 2, 6, 1), kGold, 0.0f);
            break;
        }
        case Icon::Parts: {
            // A cog.
            Shape teeth = circle(32, 32, 19);
            // Each bar passes through the centre and reaches 27 units both ways, 8 beyond the
            // disc, so it makes two opposite teeth.
            for (int i = 0; i < 8; ++i) teeth = unite(teeth, box(32, 32, 5, 27, 1.5f, 22.5f * 2 * i));
            c.fill(cut(teeth, circle(32, 32, 8)), kSteel);
            c.fill(ring(32, 32, 8, 3), kSteelDark, 0.0f);
            break;
        }
        case Icon::Tools: {
            // A wrench across a hammer.
            c.fill(box(32, 32, 4, 24, 2, -40), kLeather);
            c.fill(box(45, 17, 11, 6, 2, -40), kSteelDark);
            // The notch is cut after the handle and head are joined, and turned by the same 40
            // degrees so that the jaw opens in line with the handle.
            c.fill(cut(unite(box(32, 34, 4.5f, 20, 2, 40), circle(19, 18, 10)), box(15, 13, 4, 8, 0, 40)), kSteel);
            break;
        }
        case Icon::Food: {
            // A tin can with a label.
            c.fill(box(32, 34, 17, 22, 4), kSteel);
            c.fill(box(32, 35, 17, 11, 0), kRust, 0.0f);
            c.fill(box(32, 35, 8, 5, 2), kCream, 0.0f);
            c.fill(box(32, 13, 15, 2, 1), kSteelDark, 0.0f);
            break;
        }
        case Icon::Clothes: {
            // A shirt.
            c.fill(unite(box(32, 38, 14, 20, 3), polygon({{10, 26}, {20, 12}, {44, 12}, {54, 26}, {46, 32}, {18, 32}})),
                   kBlue);
            c.fill(polygon({{26, 12}, {38, 12}, {32, 20}}), kCream, 0.0f);
            break;
        }
        case Icon::AmmoPistol: {
            // A small yellow carton with cartridges on top.
            for (int i = 0; i < 3; ++i) c.fill(box(21.0f + 11.0f * i, 20, 4, 9, 3), kBrass);
            // Painted after the cartridges to hide their lower ends: they reach down to y 29 and
            // the carton starts at 26.
            c.fill(box(32, 40, 20, 14, 3), kGold);
            c.fill(box(32, 40, 12, 5, 1), kGoldDark, 0.0f);
            break;
        }
        case Icon::AmmoShotgun: {
            // Two red shells with brass heads.
            for (int i = 0; i < 2; ++i) {
                const float x = 23.0f + 18.0f * i;
                c.fill(box(x, 28, 7, 18, 3), kRed);
                c.fill(box(x, 48, 8, 6, 2), kBrass);
            }
            break;
        }
        case Icon::AmmoMachineGun: {
            // A green can with a belt of rounds hanging out.
            c.fill(box(28, 38, 18, 16, 3), kOlive);
            c.fill(box(28, 26, 18, 3, 1), kOliveDark, 0.0f);
            // The rounds are 6 units high and 9 apart, so two outlines of 1.5 exactly fill the gap
            // of 3 and the belt reads as one piece.
            for (int i = 0; i < 4; ++i) c.fill(box(50, 14.0f + 9.0f * i, 7, 3, 1.5f), kBrass, 1.5f);
            break;
        }
        case Icon::AmmoGrenade: {
            // A grenade with its lever and pin.
            c.fill(circle(30, 38, 17), kOlive);
            c.fill(box(30, 38, 13, 2, 1), kOliveDark, 0.0f);
            c.fill(box(30, 18, 7, 5, 2), kSteelDark);
            c.fill(box(40, 22, 3, 11, 1.5f, 35), kSteel);
            c.fill(ring(44, 12, 5, 2.5f), kSteel, 1.0f);
            break;
        }
        case Icon::Padlock: {
            // Cutting away y 24 to 44 leaves the upper half of the ring as the shackle.
            c.fill(cut(ring(32, 24, 12, 6), box(32, 34, 20, 10)), kSteel);
            c.fill(box(32, 42, 18, 15, 4), kGold);
            c.fill(unite(circle(32, 39, 4), box(32, 46, 2, 6)), kGoldDark, 0.0f);
            break;
        }
        case Icon::Sound:
        case Icon::SoundOff: {
            c.fill(unite(box(18, 32, 7, 9, 1), polygon({{20, 23}, {34, 11}, {34, 53}, {20, 41}})), kCream);
            if (icon == Icon::Sound) {
                // The cut box spans x 10 to 34, up to the ring's centre, so only the right half
                // stays as a sound wave; the larger ring below is halved the same way.
                c.fill(cut(ring(34, 32, 12, 4), box(22, 32, 12, 24)), kCream, 1.5f);
                c.fill(cut(ring(34, 32, 21, 4), box(22, 32, 12, 30)), kCream, 1.5f);
            } else {
                c.fill(box(48, 32, 2.5f, 13, 1, 45), kRed, 1.5f);
                c.fill(box(48, 32, 2.5f, 13, 1, -45), kRed, 1.5f);
            }
            break;
        }
        case Icon::Music: {
            c.fill(unite(unite(circle(20, 48, 8), circle(46, 42, 8)),
                         unite(unite(box(27, 30, 2, 18), box(53, 24, 2, 18)), polygon({{25, 12}, {55, 6}, {55, 14}, {25, 20}}))),
                   kCream);
            break;
        }
        case Icon::Spinner: {
            // Eight dots round a circle, fading: turning it reads as waiting.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
                // With y down the dots run clockwise from the right, their alpha rising from 0.25
                // to 1. No outline, because its opaque dark would show through the faint dots.
                c.fill(circle(32 + 20 * std::cos(a), 32 + 20 * std::sin(a), 5.5f),
                       {kCream.r, kCream.g, kCream.b, 0.25f + 0.75f * static_cast<float>(i) / 7.0f}, 0.0f);
            }
            break;
        }
        case Icon::Star: {
            Shape star = circle(32, 34, 9);
            for (int i = 0; i < 5; ++i) {
                const float a = -1.5708f + static_cast<float>(i) * 2.0f * 3.14159265f / 5.0f;
                const float b1 = a - 0.45f, b2 = a + 0.45f;
                // A star is not convex, so polygon cannot take its whole outline; five convex
                // kites from the centre to each tip are united instead. The start angle is a
                // quarter turn upwards, which puts the first tip at (32, 8).
                star = unite(star, polygon({{32 + 26 * std::cos(a), 34 + 26 * std::sin(a)},
                                            {32 + 10 * std::cos(b2), 34 + 10 * std::sin(b2)},
                                            {32, 34},
                                            {32 + 10 * std::cos(b1), 34 + 10 * std::sin(b1)}}));
            }
            c.fill(star, kGold);
            break;
        }
        case Icon::Skull: {
            c.fill(unite(circle(32, 28, 18), box(32, 46, 11, 9, 3)), kBone);
            c.fill(circle(25, 29, 5), {0.1f, 0.08f, 0.08f, 1}, 0.0f);
            c.fill(circle(39, 29, 5), {0.1f, 0.08f, 0.08f, 1}, 0.0f);
            c.fill(polygon({{32, 35}, {35, 41}, {29, 41}}), {0.1f, 0.08f, 0.08f, 1}, 0.0f);
            for (int i = 0; i < 3; ++i) c.fill(box(27.0f + 5.0f * i, 50, 1, 4), {0.1f, 0.08f, 0.08f, 1}, 0.0f);
            break;
        }
        case Icon::Boot: {
            c.fill(unite(box(26, 28, 10, 20, 3), box(34, 48, 20, 8, 4)), kLeather);
            c.fill(box(34, 55, 20, 2.5f, 1), {0.15f, 0.12f, 0.1f, 1}, 0.0f);
            for (int i = 0; i < 3; ++i) c.fill(box(26, 16.0f + 8.0f * i, 6, 1.2f), kCream, 0.0f);
            break;
        }
        case Icon::Gift: {
            c.fill(box(32, 40, 20, 15, 2), kRust);
            c.fill(box(32, 22, 23, 5, 2), kRed);
            c.fill(box(32, 36, 4, 20, 0), kGold, 0.0f);
            c.fill(ring(25, 13, 6, 3), kGold, 1.0f);
            c.fill(ring(39, 13, 6, 3), kGold, 1.0f);
            break;
        }
        case Icon::Globe: {
            // The world, with its meridians and parallels.
            c.fill(circle(32, 32, 24), kBlue);
            c.fill(cut(ring(32, 32, 24, 3), box(0, 0, 0, 0)), kCream, 0.0f);
            c.fill(box(32, 32, 24, 1.5f), kCream, 0.0f);
            c.fill(box(32, 32, 1.5f, 24), kCream, 0.0f);
            c.fill(cut(ring(32, 32 + 30, 33, 3), box(32, 67, 40, 12)), kCream, 0.0f);
            c.fill(cut(ring(32, 32 - 30, 33, 3), box(32, -3, 40, 12)), kCream, 0.0f);
            c.fill(cut(cut(ring(32, 32, 12, 3), box(32, 32, 24, 0.1f)), box(32, 32, 0.1f, 24)), kCream, 0.0f);
            break;
        }
        case Icon::Coin: {
            // A coin with a raised rim and a star struck in it.
            c.fill(circle(32, 32, 24), kGold);
            c.fill(ring(32, 32, 19, 2.5f), kGoldDark, 0.0f);
            Shape star = circle(32, 33, 5);
            for (int i = 0; i < 5; ++i) {
                const float a = -1.5708f + static_cast<float>(i) * 2.0f * 3.14159265f / 5.0f;
                star = unite(star, polygon({{32 + 13 * std::cos(a), 33 + 13 * std::sin(a)},
                                            {32 + 5 * std::cos(a + 0.6f), 33 + 5 * std::sin(a + 0.6f)},
                                            {32, 33},
                                            {32 + 5 * std::cos(a - 0.6f), 33 + 5 * std::sin(a - 0.6f)}}));
            }
            c.fill(star, kGoldDark, 0.0f);
            break;
        }
        // The bend and the legs share measures: the ring's middle radius of 12.5 puts its ends at
        // x 26 - 12.5 = 13.5 and 26 + 12.5 = 38.5, and its thickness of 11 gives the half width
        // 5.5. The leg boxes and steel tips repeat these numbers, so change them together.
        case Icon::CoinMagnet: {
            // A red horseshoe magnet with steel tips, a coin drawn to it.
            c.fill(unite(unite(cut(ring(26, 24, 12.5f, 11), box(26, 38, 20, 14)), box(13.5f, 31, 5.5f, 7)),
                         box(38.5f, 31, 5.5f, 7)),
                   kRed);
            c.fill(box(13.5f, 42, 5.5f, 4.5f, 1), kSteel);
            c.fill(box(38.5f, 42, 5.5f, 4.5f, 1), kSteel);
            c.fill(circle(48, 48, 10), kGold);
            c.fill(circle(48, 48, 6), kGoldDark, 0.0f);
            for (int i = 0; i < 3; ++i) c.fill(box(40.0f - 4.0f * i, 52.0f + 3.0f * i, 2.5f, 1, 0.5f, 35), kCream, 0.0f);
            break;
        }
        case Icon::CoinsX2: {
            // Two coins, one over the other, with a bold "2".
            c.fill(circle(24, 38, 16), kGoldDark);
            c.fill(circle(36, 28, 16), kGold);
            c.fill(circle(36, 28, 11), kGoldDark, 0.0f);
            // "x2" in strokes.
            c.fill(unite(box(30, 29, 1.6f, 5, 0.8f, 45), box(30, 29, 1.6f, 5, 0.8f, -45)), kCream, 0.0f);
            c.fill(unite(unite(box(41, 20, 4.5f, 1.6f, 0.8f), box(44, 23, 1.6f, 3.6f, 0.8f)),
                         unite(box(40.5f, 30.5f, 1.6f, 6, 0.8f, 40), box(41, 36, 5, 1.6f, 0.8f))),
                   kCream, 0.0f);
            break;
        }
        case Icon::AirStrike: {
            // A plane seen from above, diving, with a bomb below it.
            c.fill(unite(unite(box(30, 28, 4, 20, 3), box(30, 24, 22, 4, 2)), box(30, 44, 10, 3, 1.5f)), kOlive);
            c.fill(box(30, 14, 2.5f, 4, 1), kSteelDark, 0.0f);
            c.fill(unite(box(50, 51, 5, 9, 5), polygon({{44, 38}, {56, 38}, {53, 44}, {47, 44}})), kSteelDark);
            break;
        }
        case Icon::DoubleDamage: {
            // Two bullets side by side and a burst behind them.
            Shape burst = circle(32, 32, 16);
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) * 3.14159265f / 4.0f;
                // Each ray's base corners lie at radius 12, inside the disc of radius 16, so no
                // gap opens between ray and disc.
                burst = unite(burst, polygon({{32 + 27 * std::cos(a), 32 + 27 * std::sin(a)},
                                              {32 + 12 * std::cos(a + 0.4f), 32 + 12 * std::sin(a + 0.4f)},
                                              {32 + 12 * std::cos(a - 0.4f), 32 + 12 * std::sin(a - 0.4f)}}));
            }
            c.fill(burst, kRust);
            for (int i = 0; i < 2; ++i) {
                const float x = 25.0f + 14.0f * i;
                // The circle's radius equals the case's half width and its centre lies on the
                // case's top edge at y 27, so the nose joins without a step.
                c.fill(unite(box(x, 38, 5, 11, 1), circle(x, 27, 5)), kBrass);
                c.fill(box(x, 47, 5.5f, 2.5f, 1), kGoldDark, 0.0f);
            }
            break;
        }
        case Icon::AmmoCrate: {
            // A wooden crate with its planks and a cartridge stencilled on.
            c.fill(box(32, 36, 22, 19, 2), kLeather);
            for (int i = 0; i < 3; ++i) c.fill(box(32, 24.0f + 12.0f * i, 22, 1, 0), {0.32f, 0.2f, 0.1f, 1}, 0.0f);
            c.fill(box(32, 36, 2, 19, 0, 45), {0.32f, 0.2f, 0.1f, 1}, 0.0f);
            c.fill(unite(box(32, 37, 4, 8, 1), circle(32, 29, 4)), kGold, 1.5f);
            break;
        }
        case Icon::HeadStart: {
            // A running boot with speed lines.
            c.fill(unite(box(34, 26, 8, 15, 3), box(41, 45, 15, 7, 3)), kLeather);
            c.fill(box(41, 51, 15, 2.5f, 1), {0.15f, 0.12f, 0.1f, 1}, 0.0f);
            for (int i = 0; i < 3; ++i) c.fill(box(34, 16.0f + 7.0f * i, 5, 1.2f), kCream, 0.0f);
            // Half lengths go 7, 6, 5, so the lines shorten downwards.
            for (int i = 0; i < 3; ++i) c.fill(box(12, 26.0f + 9.0f * i, 7.0f - i, 1.8f, 0.9f), kCream, 0.0f);
            break;
        }
        // Count is the number of icons, not a picture; asking for it gives a clear square.
        case Icon::Count: break;
    }
}

// Texture ids by icon number, valid only for the renderer stored beside them.
struct Cache {
    const engine::backends::Renderer* renderer = nullptr;
    std::map<int, engine::TextureId> textures;
};
Cache gCache;

}  // namespace

std::vector<std::uint32_t> paintIcon(Icon icon, int size) {
    // A size of zero or less falls back to the standard size.
    Canvas canvas(size > 0 ? size : kIconSize);
    paint(canvas, icon);
    return canvas.pixels();
}

engine::TextureId iconTexture(Icon icon) {
    engine::backends::Renderer* current = &engine::backends::renderer();
    if (gCache.renderer != current) {
        // Ids from another renderer mean nothing to this one, so they are dropped before the
        // lookup. The check compares addresses only; resetIconCache covers a new renderer that
        // happens to reuse the old address.
        gCache = {};
        gCache.renderer = current;
    }
    const int key = static_cast<int>(icon);
    if (auto it = gCache.textures.find(key); it != gCache.textures.end()) return it->second;
    const std::vector<std::uint32_t> pixels = paintIcon(icon);
    // The sizes given here must match paintIcon's default size, which made the pixels.
    const engine::TextureId id = current->createTexture(kIconSize, kIconSize, pixels);
    gCache.textures[key] = id;
    return id;
}

// The stored renderer becomes null too, so the next iconTexture call starts afresh.
void resetIconCache() { gCache = {}; }

}  // namespace art
