// Draws the boot's splash picture: a road at dusk running to the horizon, dead trees and
// shambling figures at its sides, and the title. Everything is drawn here, in code, so the
// game ships no outside art. The band where the boot shows its progress number is kept dark.
//
// Usage: splash OUTPUT.png TITLE_FONT
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image_write.h>
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace {

constexpr int kWidth = 750;  // the picture of a 4.7-inch phone in portrait
constexpr int kHeight = 1334;

struct Rgb {
    float r, g, b;
};

// t = 0 gives a and t = 1 gives b; t is not clamped here, so callers must keep it in that range.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// Float colours stored row by row from the top. Shapes reach the pixels through blend, and later
// ones cover earlier ones, so the order of drawing calls decides what stands in front.
class Canvas {
public:
    Canvas() : pixels_(static_cast<std::size_t>(kWidth) * kHeight) {}
    // y from the top, as the file stores rows.
    void blend(int x, int y, Rgb c, float alpha) {
        // Clipping happens here, before the index is formed, so shapes may run past the picture's
        // edges without checks of their own.
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight || alpha <= 0.0f) return;
        Rgb& p = pixels_[static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)];
        p = mix(p, c, std::min(1.0f, alpha));
    }
    void set(int x, int y, Rgb c) { blend(x, y, c, 1.0f); }
    void disc(float cx, float cy, float radius, Rgb c) {
        // The extra pixel on each side leaves room for the soft edge.
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
                float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
                // Distance to the rim becomes coverage: with radius 10, a pixel 9.5 away is solid,
                // one at 10 is half covered and one at 10.5 is untouched.
                blend(x, y, c, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
            }
        }
    }
    void box(float x0, float y0, float x1, float y1, Rgb c) {
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y) {
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) set(x, y, c);
        }
    }
    // A thick line with round ends.
    void stroke(float x0, float y0, float x1, float y1, float width, Rgb c) {
        float length = std::hypot(x1 - x0, y1 - y0);
        // Roughly one disc per pixel of length leaves no gaps. The minimum of 1 keeps the division
        // below valid when both ends are the same point.
        int steps = std::max(1, static_cast<int>(length));
        for (int i = 0; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, width * 0.5f, c);
        }
    }
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        out.reserve(pixels_.size() * 3);
        for (const Rgb& p : pixels_) {
            // Adding 0.5 rounds to the nearest byte instead of down: 0.85 becomes 217.
            for (float v : {p.r, p.g, p.b}) out.push_back(static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
        }
        return out;
    }

private:
    std::vector<Rgb> pixels_;
};

constexpr float kHorizon = kHeight * 0.46f;  // from the top
constexpr Rgb kSkyTop{0.10f, 0.07f, 0.20f};
constexpr Rgb kSkyLow{0.85f, 0.38f, 0.20f};
constexpr Rgb kGround{0.10f, 0.12f, 0.08f};
constexpr Rgb kRoad{0.13f, 0.12f, 0.14f};
constexpr Rgb kSilhouette{0.04f, 0.03f, 0.06f};

void sky(Canvas& c) {
    for (int y = 0; y < static_cast<int>(kHorizon); ++y) {
        float t = static_cast<float>(y) / kHorizon;
        // Squaring t holds the dark top colour longer: halfway down, only a quarter of the low
        // colour is mixed in.
        for (int x = 0; x < kWidth; ++x) c.set(x, y, mix(kSkyTop, kSkyLow, t * t));
    }
    // The centre is 70 pixels above the horizon and the radius 60, so the whole disc stays clear
    // of the ground.
    c.disc(kWidth * 0.68f, kHorizon - 70.0f, 60.0f, {0.98f, 0.72f, 0.35f});
}

// Road edges at a height below the horizon: the road narrows to a point far away.
float roadHalfWidth(float y) { return (y - kHorizon) / (kHeight - kHorizon) * kWidth * 0.62f + 4.0f; }

void ground(Canvas& c) {
    for (int y = static_cast<int>(kHorizon); y < kHeight; ++y) {
        float depth = (static_cast<float>(y) - kHorizon) / (kHeight - kHorizon);
        // The square root brings the near colour in early: at a quarter of the depth the mix is
        // already half done.
        Rgb field = mix({0.30f, 0.22f, 0.16f}, kGround, std::sqrt(depth));
        // One half-width per row places both the road's edge and the painted line at 90% of it, so
        // they converge together.
        float half = roadHalfWidth(static_cast<float>(y));
        for (int x = 0; x < kWidth; ++x) {
            // Distance from the middle, so one test serves the left and right sides alike.
            float dx = std::fabs(static_cast<float>(x) - kWidth * 0.5f);
            Rgb p = dx < half ? mix({0.32f, 0.25f, 0.24f}, kRoad, std::sqrt(depth)) : field;
            // Worn white edge lines, well away from the middle where the progress number goes.
            if (std::fabs(dx - half * 0.9f) < 1.0f + depth * 5.0f) p = mix(p, {0.75f, 0.72f, 0.66f}, 0.55f);
            c.set(x, y, p);
        }
    }
}

void tree(Canvas& c, float x, float baseY, float height) {
    c.stroke(x, baseY, x + height * 0.05f, baseY - height, height * 0.06f, kSilhouette);
    for (int i = 0; i < 4; ++i) {
        // Branches leave at 45, 58, 71 and 84% of the height, on alternating sides. The topmost
        // tip ends at 106%, slightly above the trunk.
        float at = baseY - height * (0.45f + 0.13f * static_cast<float>(i));
        float side = (i % 2 == 0) ? 1.0f : -1.0f;
        c.stroke(x, at, x + side * height * 0.3f, at - height * 0.22f, height * 0.025f, kSilhouette);
    }
}

// A figure dragging itself along: head, hunched body, one arm reaching out.
void shambler(Canvas& c, float x, float footY, float height, float lean) {
    float head = height * 0.09f;
    float hipY = footY - height * 0.45f, neckY = footY - height * 0.8f;
    c.stroke(x - height * 0.08f, footY, x, hipY, height * 0.08f, kSilhouette);
    c.stroke(x + height * 0.1f, footY, x, hipY, height * 0.08f, kSilhouette);
    c.stroke(x, hipY, x + lean * height * 0.12f, neckY, height * 0.16f, kSilhouette);
    c.disc(x + lean * height * 0.16f, neckY - head, head, kSilhouette);
    c.stroke(x + lean * height * 0.1f, neckY + height * 0.05f, x + lean * height * 0.45f, neckY + height * 0.02f,
             height * 0.05f, kSilhouette);
    // The second arm hangs: it ends a quarter of the height below the neck, while the first stays
    // almost level.
    c.stroke(x + lean * height * 0.05f, neckY + height * 0.08f, x + lean * height * 0.3f, neckY + height * 0.25f,
             height * 0.05f, kSilhouette);
}

// Draws one centred line and returns false if the font cannot be used. Each char is taken as a
// code point, so text should be plain ASCII.
bool title(Canvas& c, const char* fontPath, const std::string& text, float centreY, float pixelHeight, Rgb colour) {
    std::ifstream in(fontPath, std::ios::binary);
    // A file that cannot be opened leaves this empty. The font object points into these bytes
    // rather than copying them, so they must outlive every stbtt call below.
    std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    stbtt_fontinfo font;
    if (data.empty() || !stbtt_InitFont(&font, data.data(), stbtt_GetFontOffsetForIndex(data.data(), 0))) return false;
    float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    // The width is measured first, with the same advances the drawing loop uses, so the pen can
    // start where the line comes out centred.
    float width = 0.0f;
    for (char ch : text) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, ch, &advance, &bearing);
        width += static_cast<float>(advance) * scale;
    }
    float pen = (kWidth - width) * 0.5f;
    // Descent is negative in stb_truetype. With a scaled ascent of 160 and descent of -50 the
    // baseline sits 55 below centreY, which leaves 105 pixels of letter height on each side.
    float baseline = centreY + (static_cast<float>(ascent + descent) * scale) * 0.5f;
    for (char ch : text) {
        int w = 0, h = 0, xoff = 0, yoff = 0;
        unsigned char* bitmap = stbtt_GetCodepointBitmap(&font, 0, scale, ch, &w, &h, &xoff, &yoff);
        for (int pass = 0; pass < 2; ++pass) {
            // A dark shadow first, then the letters.
            int shift = pass == 0 ? 5 : 0;
            Rgb ink = pass == 0 ? kSilhouette : colour;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    float a = bitmap[y * w + x] / 255.0f;
                    // The offsets run from the pen and baseline to the bitmap's top left corner;
                    // yoff is usually negative, as letters rise above the baseline.
                    c.blend(static_cast<int>(pen) + xoff + x + shift, static_cast<int>(baseline) + yoff + y + shift, ink, a);
                }
            }
        }
        // stb_truetype allocates a bitmap per letter, so it is released before the next one.
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, ch, &advance, &bearing);
        // The pen keeps its fraction and is cut to whole pixels only when drawing, so rounding
        // does not add up along the word.
        pen += static_cast<float>(advance) * scale;
    }
    return true;
}

}  // namespace

// Paints from back to front and writes the file last. Exits with 2 for wrong arguments and 1 when
// the font or the output fails.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: splash OUTPUT.png TITLE_FONT\n");
        return 2;
    }
    Canvas c;
    sky(c);
    ground(c);
    for (auto [x, scale] : {std::pair{60.0f, 1.0f}, {150.0f, 0.55f}, {640.0f, 0.8f}, {560.0f, 0.4f}}) {
        // Base and height shrink together: scale 0.4 gives a tree 132 high, standing 16 below the
        // horizon, which makes it look far off.
        tree(c, x, kHorizon + 40.0f * scale, 330.0f * scale);
    }
    // Shamblers on the verges, smaller the farther they are; none stands in the road's middle.
    shambler(c, 95.0f, kHeight * 0.93f, 300.0f, 1.0f);
    // Figures left of the middle lean right and those right of it lean left, so they all reach
    // inward.
    shambler(c, 660.0f, kHeight * 0.86f, 240.0f, -1.0f);
    shambler(c, 215.0f, kHorizon + 120.0f, 110.0f, 1.0f);
    shambler(c, 560.0f, kHorizon + 70.0f, 70.0f, -1.0f);
    // The road is about 27 pixels to each side of the middle at this height, and this figure
    // stands 95 away.
    shambler(c, 470.0f, kHorizon + 35.0f, 40.0f, -1.0f);
    // Both lines sit in the sky, centred near rows 213 and 387. A font failure ends the run before
    // any picture is written.
    if (!title(c, argv[2], "SHAMBLE", kHeight * 0.16f, 210.0f, {0.93f, 0.88f, 0.78f}) ||
        !title(c, argv[2], "ROAD", kHeight * 0.29f, 150.0f, {0.80f, 0.16f, 0.12f})) {
        std::fprintf(stderr, "splash: cannot read the font %s\n", argv[2]);
        return 1;
    }
    std::vector<std::uint8_t> rgb = c.bytes();
    // The row stride of kWidth * 3 matches the unpadded rows that bytes() packs.
    if (!stbi_write_png(argv[1], kWidth, kHeight, 3, rgb.data(), kWidth * 3)) {
        std::fprintf(stderr, "splash: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
