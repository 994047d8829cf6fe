// Draws the five news pictures a feed serves ("nf_0.jpg" ... "nf_4.jpg"), each a poster of
// another of the maker's games with its two store links in the 130-byte trailer the game
// reads, for trying the news popup against a local server (tools/news_server) and as seeds for
// the trailer's fuzz target. Everything is drawn here; nothing comes from outside.
//
// Usage: news_picture OUTPUT_FOLDER TITLE_FONT [WIDTH HEIGHT]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

// Paints each entry of a fixed table on a floating-point canvas, encodes it as a JPEG in memory
// and appends a fixed-length tail holding two links. For each picture main() makes a new canvas,
// lets poster() cover it with scenery and then calls text() four times, an order that matters
// because blend() paints over what is already there. The font file is read once and shared by all
// the pictures. The random generator is reseeded from the picture's index, so one poster's skyline
// does not depend on those drawn before it.
struct Rgb {
    float r, g, b;
};
// t is not clamped: outside 0 to 1 the result runs past either colour, so callers limit it or
// ignore the result.
Rgb mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

struct Game {
    const char* title;
    const char* line;
    const char* slug;
    // top colours the upper sky and, darkened towards the horizon, the ground; low is the sky at
    // the horizon and tints the disc; ink is for the title and tag line.
    Rgb top, low, ink;
};
// The maker's other games, one a picture.
const Game kGames[] = {
    {"LANTERN KEEP", "hold the tower till dawn", "lanternkeep", {0.06f, 0.08f, 0.22f}, {0.95f, 0.62f, 0.25f}, {1.0f, 0.86f, 0.5f}},
    {"MARSH RUNNER", "outrun the fog", "marshrunner", {0.10f, 0.22f, 0.18f}, {0.62f, 0.78f, 0.55f}, {0.92f, 0.98f, 0.86f}},
    {"CINDER TIDE", "sail a burning sea", "cindertide", {0.20f, 0.04f, 0.05f}, {0.98f, 0.45f, 0.15f}, {1.0f, 0.9f, 0.7f}},
    {"RUST ORCHARD", "the last harvest", "rustorchard", {0.25f, 0.12f, 0.06f}, {0.86f, 0.64f, 0.36f}, {0.98f, 0.92f, 0.8f}},
    {"NIGHT FERRY", "cross before midnight", "nightferry", {0.02f, 0.03f, 0.10f}, {0.25f, 0.40f, 0.70f}, {0.85f, 0.92f, 1.0f}},
};

class Canvas {
public:
    Canvas(int w, int h) : w_(w), h_(h), pixels_(static_cast<std::size_t>(w) * static_cast<std::size_t>(h)) {}
    int width() const { return w_; }
    int height() const { return h_; }
    // All clipping happens here, so shapes and letters may run off the canvas without checks of
    // their own. Alpha above 1 counts as 1, and zero or less leaves the pixel alone.
    void blend(int x, int y, Rgb c, float alpha) {
        if (x < 0 || y < 0 || x >= w_ || y >= h_ || alpha <= 0.0f) return;
        Rgb& p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(w_) + static_cast<std::size_t>(x)];
        p = mix(p, c, std::min(1.0f, alpha));
    }
    // The edge fades over one pixel: with a radius of 10, coverage is 1 at distance 9.5, 0.5 at 10
    // and 0 at 10.5. The scanned box is a pixel wider on each side to take in that fade.
    void disc(float cx, float cy, float radius, Rgb c) {
        for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y) {
            for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
                const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
                blend(x, y, c, std::clamp(radius - d + 0.5f, 0.0f, 1.0f));
            }
        }
    }
    // Gives three bytes a pixel, row by row from the top with no padding, as the JPEG writer
    // expects. Adding 0.5 rounds to nearest, so 0.5 becomes 128.
    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        out.reserve(pixels_.size() * 3);
        for (const Rgb& p : pixels_) {
            for (float v : {p.r, p.g, p.b}) out.push_back(static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
        }
        return out;
    }

private:
    int w_, h_;
    std::vector<Rgb> pixels_;
};

// Goes over the line twice, first to add up the advances so it can be centred, then to draw. Each
// char is passed on as a code point, so lines have to stay plain ASCII. Returns false, with
// nothing drawn, when the font data cannot be used.
bool text(Canvas& c, const std::vector<unsigned char>& fontData, const std::string& line, float centreY, float pixelHeight,
          Rgb colour) {
    stbtt_fontinfo font;
    // The empty check comes first because finding the font's offset already reads the data.
    if (fontData.empty() || !stbtt_InitFont(&font, fontData.data(), stbtt_GetFontOffsetForIndex(fontData.data(), 0))) {
        return false;
    }
    const float scale = stbtt_ScaleForPixelHeight(&font, pixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&font, &ascent, &descent, &gap);
    float width = 0.0f;
    for (char ch : line) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, ch, &advance, &bearing);
        width += static_cast<float>(advance) * scale;
    }
    float pen = (static_cast<float>(c.width()) - width) * 0.5f;
    // descent is negative, so this centres the full letter height on centreY. With a scaled ascent
    // of 80 and descent of -20 the baseline lies 30 below the centre, and the letters span 50
    // above to 50 below.
    const float baseline = centreY + static_cast<float>(ascent + descent) * scale * 0.5f;
    for (char ch : line) {
        int w = 0, h = 0, xoff = 0, yoff = 0;
        // The offsets run from the pen and baseline to the bitmap's top left corner. A space gives
        // a bitmap of no size, so the loops draw nothing and only the pen moves.
        unsigned char* bitmap = stbtt_GetCodepointBitmap(&font, 0, scale, ch, &w, &h, &xoff, &yoff);
        for (int pass = 0; pass < 2; ++pass) {
            // The first pass lays a dark shadow down and to the right, and the second puts the
            // letter over it. A 96-pixel title gets a shift of 3; small text keeps at least 2.
            const int shift = pass == 0 ? std::max(2, static_cast<int>(pixelHeight / 30)) : 0;
            const Rgb ink = pass == 0 ? Rgb{0.02f, 0.02f, 0.03f} : colour;
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    c.blend(static_cast<int>(pen) + xoff + x + shift, static_cast<int>(baseline) + yoff + y + shift, ink,
                            bitmap[y * w + x] / 255.0f);
                }
            }
        }
        stbtt_FreeBitmap(bitmap, nullptr);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font, ch, &advance, &bearing);
        // The pen keeps its fraction and is cut to whole pixels only when drawing, so rounding
        // does not build up along the line.
        pen += static_cast<float>(advance) * scale;
    }
    return true;
}

void poster(Canvas& c, const Game& g, int index) {
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float horizon = h * 0.62f;
    for (int y = 0; y < c.height(); ++y) {
        const float t = std::min(1.0f, static_cast<float>(y) / horizon);
        // Squaring t holds the top colour for longer: halfway to the horizon the sky is only a
        // quarter of the way to low.
        const Rgb sky = mix(g.top, g.low, t * t);
        // Above the horizon the mix factor is negative, but the result is used only from the
        // horizon down.
        const Rgb ground = mix(mix(g.top, Rgb{0, 0, 0}, 0.5f), g.top, (static_cast<float>(y) - horizon) / (h - horizon));
        for (int x = 0; x < c.width(); ++x) c.blend(x, y, static_cast<float>(y) < horizon ? sky : ground, 1.0f);
    }
    // The disc moves right with the index, from 0.25 of the width on the first picture to 0.73 on
    // the fifth.
    c.disc(w * (0.25f + 0.12f * static_cast<float>(index)), horizon - h * 0.12f, h * 0.1f, mix(g.low, Rgb{1, 1, 0.9f}, 0.6f));
    // A skyline of silhouettes on the horizon, its own for each game.
    std::srand(static_cast<unsigned>(index * 7919 + 17));
    for (float x = 0.0f; x < w; x += w / 24.0f) {
        // Each block rises between 3% and just under 15% of the picture's height above the
        // horizon. Blocks are w / 26 wide at steps of w / 24, which leaves narrow gaps between
        // them.
        const float top = horizon - h * (0.03f + 0.12f * static_cast<float>(std::rand() % 100) / 100.0f);
        for (int y = static_cast<int>(top); y < static_cast<int>(horizon) + 2; ++y) {
            for (int dx = 0; dx < static_cast<int>(w / 26.0f); ++dx) c.blend(static_cast<int>(x) + dx, y, {0.03f, 0.03f, 0.05f}, 1.0f);
        }
    }
    // A "new game" ribbon across the top.
    for (int y = static_cast<int>(h * 0.05f); y < static_cast<int>(h * 0.13f); ++y) {
        for (int x = 0; x < c.width(); ++x) c.blend(x, y, {0.78f, 0.12f, 0.10f}, 0.85f);
    }
}

// Writes the length before the text in groups of seven bits, lowest first, with the high bit set
// on all but the last byte. A length of 300 becomes 0xAC 0x02; anything under 128 takes a single
// byte.
void put7bit(std::vector<std::uint8_t>& out, const std::string& s) {
    auto n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
        out.push_back(static_cast<std::uint8_t>(n | 0x80));
        n >>= 7;
    }
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), s.begin(), s.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: news_picture OUTPUT_FOLDER TITLE_FONT [WIDTH HEIGHT]\n");
        return 2;
    }
    const std::string folder = argv[1];
    // atoi gives 0 for text that is not a number, which the size check below then turns away.
    const int width = argc == 5 ? std::atoi(argv[3]) : 640;
    const int height = argc == 5 ? std::atoi(argv[4]) : 480;
    if (width < 16 || height < 16 || width > 2048 || height > 2048) {
        std::fprintf(stderr, "news_picture: a size of 16..2048 on each side\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    // A font file that cannot be opened leaves this empty, and the first text() call then reports
    // it. The extra parentheses keep the line from being read as a function declaration.
    const std::vector<unsigned char> font((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int i = 0; i < 5; ++i) {
        const Game& g = kGames[i];
        Canvas c(width, height);
        poster(c, g, i);
        const float h = static_cast<float>(height);
        if (!text(c, font, "NEW FROM THE MAKERS", h * 0.09f, h * 0.06f, {1.0f, 0.95f, 0.9f}) ||
            !text(c, font, g.title, h * 0.32f, h * 0.2f, g.ink) || !text(c, font, g.line, h * 0.46f, h * 0.075f, g.ink) ||
            !text(c, font, "FREE ON YOUR PHONE", h * 0.83f, h * 0.08f, {1.0f, 1.0f, 1.0f})) {
            std::fprintf(stderr, "news_picture: cannot read the font %s\n", argv[2]);
            return 1;
        }
        std::vector<std::uint8_t> out;
        const std::vector<std::uint8_t> rgb = c.bytes();
        // The encoder hands over its output in pieces, so the callback appends each one to out.
        // The trailer can be added only after this call returns.
        stbi_write_jpg_to_func(
            [](void* context, void* data, int size) {
                auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
                const auto* at = static_cast<const std::uint8_t*>(data);
                bytes->insert(bytes->end(), at, at + size);
            },
            &out, width, height, 3, rgb.data(), 88);
        // The trailer: the iOS link, then the Android one, padded to 130 bytes.
        std::vector<std::uint8_t> trailer;
        put7bit(trailer, std::string("https://apps.example.com/quillfern/") + g.slug);
        put7bit(trailer, std::string("market://details?id=games.quillfern.") + g.slug);
        // resize would also cut a longer trailer short, so both links with their length bytes have
        // to fit in 130. The longest pair here takes 95, leaving 35 zeros.
        trailer.resize(130, 0);
        // Image decoders stop at the JPEG's end marker, so the extra bytes do not alter the
        // picture.
        out.insert(out.end(), trailer.begin(), trailer.end());
        const std::string path = folder + "/nf_" + std::to_string(i) + ".jpg";
        // The output folder has to exist already, as opening a stream does not create it. A failed
        // open also shows up in the check after the write.
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!file) {
            std::fprintf(stderr, "news_picture: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
