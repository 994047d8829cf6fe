// Text for the GL renderer: glyphs rasterised once with stb_truetype into atlas pages (GL
// textures), and lines laid out from UTF-8 with "\n" breaks and left, centre or right alignment.
// Faces: "Fonts/Display.otf" for titles and numbers, "Fonts/Body.ttf" for body text and
// "Fonts/Chinese.ttc" as the fallback for glyphs the others lack (Chinese texts; a collection,
// whose first face is used, or a plain TrueType file such as a subset of it).
// Limits: no kerning, no shaping beyond one glyph per code point; invalid UTF-8 shows as "?".
// Depends on: stb_truetype, OpenGL ES 3.0, the asset folder.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render_types.h"

namespace engine::backends::gl {

// One glyph's rectangle in layout units (y up, the text block centred vertically on 0) and its
// place in an atlas page.
struct GlyphQuad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
    GLuint texture;
};

// Code points of a UTF-8 string; a broken sequence becomes U+FFFD and reading goes on.
std::u32string decodeUtf8(std::string_view text);

class TextAtlas {
public:
    TextAtlas();
    ~TextAtlas();
    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Opens the faces from the asset folder; false (one WARNING line) when none opens.
    bool open();
    bool isOpen() const { return !faces_.empty(); }

    // Lays `text` out with lines `lineHeight` units apart, horizontally by `align` around x = 0.
    void layout(std::string_view text, engine::TextFont font, engine::TextAlign align, float lineHeight,
                std::vector<GlyphQuad>& out);
    // Width of the widest line in the same units.
    float measure(std::string_view text, engine::TextFont font, float lineHeight);
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    struct Glyph {
        GLuint texture = 0;
        int width = 0;   // rasterised size in atlas pixels
        int height = 0;
        int advance = 0;
        int bearing = 0;  // the picture's left edge from the pen, in the face's pixels
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        float scale = 1.0f;  // fallback faces differ in height: brought to the primary's line
        float drop = 0.0f;   // in the primary's units: a fallback's baseline set on the primary's
    };
    struct Face;  // a font file's bytes, stb's view of them and its metrics at the rasterised size
    struct Page {
        GLuint texture = 0;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    const Glyph& glyph(engine::TextFont font, char32_t code);
    bool place(int width, int height, Page*& page, int& x, int& y);

    const Face* baseFace(engine::TextFont font) const;
    // The face at index 0 of a font file or collection, or null with the reason it is unreadable.
    static std::unique_ptr<Face> readFace(std::vector<std::uint8_t> bytes, std::string& reason);

    std::vector<std::unique_ptr<Face>> faces_;  // Display, Body, Chinese (missing ones are null)
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
    std::vector<Page> pages_;
    bool warnedFull_ = false;
};

}  // namespace engine::backends::gl
