#include "engine/backends/gl/text_atlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The one copy of stb_truetype's code in the program.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine::backends::gl {

namespace {
constexpr int kGlyphPoints = 64;  // rasterised size; big titles scale this up
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between glyphs
// Every language's texts fit in a few pages; a flood of distinct glyphs must not eat the GPU.
constexpr std::size_t kMaxPages = 16;
// The positions matter: 0, 1 and 2 are used as face numbers by glyph(), measure() and layout(),
// and open() loops over exactly three.
const char* const kFacePaths[] = {"Fonts/Display.otf", "Fonts/Body.ttf", "Fonts/Chinese.ttc"};
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the number of bytes that follow: 0xC3 >> 5 is 6, so
        // one follows. A stray continuation byte such as 0xA9 matches no pattern and gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        // The last byte of the sequence is at i + extra, so this also catches text cut off in the
        // middle of a character before the loop below reads past the end.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For
        // "é" (C3 A9), 0xC3 & 0x1F is 3, then (3 << 6) | 0x29 gives 0xE9.
        char32_t code = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((cc >> 6) != 0x2) {
                ok = false;
                break;
            }
            code = (code << 6) | (cc & 0x3F);
        }
        if (!ok || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a good character right after a broken lead byte is
            // still read; one broken sequence may therefore give several U+FFFD.
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

struct TextAtlas::Face {
    std::vector<std::uint8_t> bytes;  // stb reads the glyphs from these for the face's life
    stbtt_fontinfo info{};
    float scale = 1.0f;  // font units to pixels at kGlyphPoints per em
    // In pixels, rounded up as the desktop's text always was: the ascent over the baseline and
    // the distance between two lines' baselines (ascent, descent and line gap).
    int ascent = 0;
    int lineSkip = 0;
};

namespace {
std::uint32_t bigEndian32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// stb trusts the file's table directory: one that points outside the bytes is refused first.
bool tablesInside(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    if (offset + 12 > bytes.size()) return false;
    const std::size_t tables = (std::size_t{bytes[offset + 4]} << 8) | bytes[offset + 5];
    if (tables == 0 || offset + 12 + tables * 16 > bytes.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t entry = offset + 12 + i * 16;
        const std::uint64_t start = bigEndian32(bytes, entry + 8);
        const std::uint64_t length = bigEndian32(bytes, entry + 12);
        if (start + length > bytes.size()) return false;
    }
    return true;
}
}  // namespace

TextAtlas::TextAtlas() = default;

TextAtlas::~TextAtlas() {
    for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
}

bool TextAtlas::open() {
    int opened = 0;
    faces_.clear();
    faces_.resize(3);
    for (int i = 0; i < 3; ++i) {
        // Each face that fails is named: its texts fall back to another face, or are not drawn.
        if (!engine::resources().find(kFacePaths[i])) {
            engine::log().warning(std::string("Font \"") + kFacePaths[i] + "\" is missing");
            continue;
        }
        std::vector<std::uint8_t> bytes;
        std::string reason = "the file cannot be read";
        std::unique_ptr<Face> face;
        if (engine::resources().readBytes(kFacePaths[i], bytes)) face = readFace(std::move(bytes), reason);
        if (face) {
            faces_[static_cast<std::size_t>(i)] = std::move(face);
            ++opened;
        } else {
            engine::log().warning(std::string("Font \"") + kFacePaths[i] + "\" cannot be read: " + reason);
        }
    }
    if (opened == 0) {
        engine::log().warning("No fonts found under \"Fonts/\": texts are not drawn");
        faces_.clear();
        return false;
    }
    return true;
}

std::unique_ptr<TextAtlas::Face> TextAtlas::readFace(std::vector<std::uint8_t> bytes, std::string& reason) {
    if (bytes.size() < 12 || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
        reason = "not a font file";
        return nullptr;
    }
    const int offset = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (offset < 0 || !tablesInside(bytes, static_cast<std::size_t>(offset))) {
        reason = "not a font file";
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->bytes = std::move(bytes);
    if (!stbtt_InitFont(&face->info, face->bytes.data(), offset)) {
        reason = "no usable outlines or character map";
        return nullptr;
    }
    face->scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(kGlyphPoints));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &gap);
    face->ascent = static_cast<int>(std::ceil(static_cast<float>(ascent) * face->scale));
    face->lineSkip = static_cast<int>(std::ceil(static_cast<float>(ascent - descent + gap) * face->scale));
    return face;
}

const TextAtlas::Face* TextAtlas::baseFace(engine::TextFont font) const {
    const Face* base = faces_[font == engine::TextFont::Display ? 0 : 1].get();
    return base ? base : (faces_[1] ? faces_[1].get() : faces_[2].get());
}

// Packs glyphs left to right on shelves, and shelves downwards, in the newest page only; gaps in
// older pages are not revisited. The returned page points into pages_ and holds only until the
// next page is added.
bool TextAtlas::place(int width, int height, Page*& page, int& x, int& y) {
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
    // The check also moves to a new shelf when the row is full: at shelfX 1000 a glyph 40 wide
    // needs 1041 > 1024, so x returns to 0 and y moves below the tallest glyph of the old shelf.
    // Only then is the height tested.
    if (pages_.empty() || [&] {
            Page& p = pages_.back();
            if (p.shelfX + width + kPadding > kPageSize) {
                p.shelfY += p.shelfHeight + kPadding;
                p.shelfX = 0;
                p.shelfHeight = 0;
            }
            return p.shelfY + height + kPadding > kPageSize;
        }()) {
        if (pages_.size() >= kMaxPages) {
            if (!warnedFull_) engine::log().warning("Text atlas full: further new glyphs are not drawn");
            warnedFull_ = true;
            return false;
        }
        Page fresh;
        glGenTextures(1, &fresh.texture);
        glBindTexture(GL_TEXTURE_2D, fresh.texture);
        // Uploaded as zeros because a texture made without data has undefined contents, and
        // filtering at a glyph's edge can read the padding around it.
        std::vector<std::uint8_t> clear(static_cast<std::size_t>(kPageSize) * kPageSize * 4, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kPageSize, kPageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        pages_.push_back(fresh);
    }
    page = &pages_.back();
    x = page->shelfX;
    y = page->shelfY;
    page->shelfX += width + kPadding;
    page->shelfHeight = std::max(page->shelfHeight, height);
    return true;
}

namespace {
// The capital of a Latin letter with an accent (à to þ, œ, ÿ); anything else as it is.
char32_t capitalOf(char32_t c) {
    // "à" (E0) becomes "À" (C0). The division sign F7 lies inside the range but has no capital,
    // and œ and ÿ have theirs elsewhere, hence the separate cases.
    if (c >= U'\u00e0' && c <= U'\u00fe' && c != U'\u00f7') return c - 0x20;
    if (c == U'\u0153') return U'\u0152';
    if (c == U'\u00ff') return U'\u0178';
    if (c >= U'a' && c <= U'z') return c - 0x20;
    return c;
}
}  // namespace

const TextAtlas::Glyph& TextAtlas::glyph(engine::TextFont font, char32_t code) {
    int primary = font == engine::TextFont::Display ? 0 : 1;
    auto key = std::make_pair(primary, code);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    Glyph& g = glyphs_[key];
    // The asked face, then the body face, then the Chinese one.
    int order[] = {primary, 1, 2};
    const Face* face = nullptr;
    int index = 0;
    for (int candidate : order) {
        const Face* tried = faces_[static_cast<std::size_t>(candidate)].get();
        // The display face draws capitals only: a letter it lacks is taken from another face as
        // a capital too ("é" from the body face would stand out small in a line of capitals).
        const char32_t wanted = primary == 0 && candidate != 0 ? capitalOf(code) : code;
        const int found = tried ? stbtt_FindGlyphIndex(&tried->info, static_cast<int>(wanted)) : 0;
        if (found != 0) {
            face = tried;
            index = found;
            break;
        }
    }
    const Face* base = baseFace(font);
    if (!face) {
        face = base;
        index = stbtt_FindGlyphIndex(&face->info, '?');
    }
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
    g.advance = static_cast<int>(std::lround(static_cast<float>(advance) * face->scale));
    g.scale = static_cast<float>(base->lineSkip) / static_cast<float>(std::max(1, face->lineSkip));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face->info, index, face->scale, face->scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0, height = y1 - y0;
    if (width <= 0 || height <= 0) return g;  // a space: advance only
    // Coverage into the alpha of white pixels, the picture's top row first.
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    stbtt_MakeGlyphBitmap(&face->info, coverage.data(), width, height, width, face->scale, face->scale, index);
    std::vector<std::uint8_t> rgba(coverage.size() * 4, 255);
    for (std::size_t i = 0; i < coverage.size(); ++i) rgba[i * 4 + 3] = coverage[i];
    g.bearing = x0;
    // The picture's top stands -y0 over the baseline; set so every glyph of a line shares the
    // primary face's baseline, whatever its face's size.
    g.drop = static_cast<float>(base->ascent) + static_cast<float>(y0) * g.scale;
    Page* page = nullptr;
    int x = 0, y = 0;
    if (place(width, height, page, x, y)) {
        glBindTexture(GL_TEXTURE_2D, page->texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        g.texture = page->texture;
        g.width = width;
        g.height = height;
        // Rows are stored top first: v grows downwards in the glyph.
        g.u0 = static_cast<float>(x) / kPageSize;
        g.v0 = static_cast<float>(y) / kPageSize;
        g.u1 = static_cast<float>(x + width) / kPageSize;
        g.v1 = static_cast<float>(y + height) / kPageSize;
    }
    return g;
}

float TextAtlas::measure(std::string_view text, engine::TextFont font, float lineHeight) {
    if (!isOpen()) return 0.0f;
    float unit = lineHeight / static_cast<float>(std::max(1, baseFace(font)->lineSkip));
    float widest = 0.0f, width = 0.0f;
    for (char32_t c : decodeUtf8(text)) {
        if (c == U'\n') {
            widest = std::max(widest, width);
            width = 0.0f;
            continue;
        }
        const Glyph& g = glyph(font, c);
        width += static_cast<float>(g.advance) * g.scale * unit;
    }
    return std::max(widest, width);
}

void TextAtlas::layout(std::string_view text, engine::TextFont font, engine::TextAlign align, float lineHeight,
                       std::vector<GlyphQuad>& out) {
    if (!isOpen() || text.empty()) return;
    float unit = lineHeight / static_cast<float>(std::max(1, baseFace(font)->lineSkip));
    std::u32string codes = decodeUtf8(text);
    int lines = 1 + static_cast<int>(std::count(codes.begin(), codes.end(), U'\n'));
    float top = lineHeight * static_cast<float>(lines) * 0.5f;
    std::size_t start = 0;
    for (int line = 0; line < lines; ++line) {
        std::size_t end = codes.find(U'\n', start);
        if (end == std::u32string::npos) end = codes.size();
        float width = 0.0f;
        for (std::size_t i = start; i < end; ++i) {
            const Glyph& g = glyph(font, codes[i]);
            width += static_cast<float>(g.advance) * g.scale * unit;
        }
        float pen = align == engine::TextAlign::Left ? 0.0f
                    : align == engine::TextAlign::Right ? -width
                                                          : -width * 0.5f;
        float lineTop = top - lineHeight * static_cast<float>(line);
        for (std::size_t i = start; i < end; ++i) {
            const Glyph& g = glyph(font, codes[i]);
            float s = g.scale * unit;
            if (g.texture) {
                const float glyphTop = lineTop - g.drop * unit;
                const float left = pen + static_cast<float>(g.bearing) * s;
                out.push_back({left, glyphTop - static_cast<float>(g.height) * s, left + static_cast<float>(g.width) * s,
                               glyphTop, g.u0, g.v1, g.u1, g.v0, g.texture});
            }
            pen += static_cast<float>(g.advance) * s;
        }
        start = end + 1;
    }
}

}  // namespace engine::backends::gl
