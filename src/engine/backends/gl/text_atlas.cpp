#include "engine/backends/gl/text_atlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/log.h"
#include "engine/resources.h"

namespace engine::backends::gl {

namespace {
constexpr int kGlyphPoints = 64;  // rasterised size; big titles scale this up
constexpr int kPageSize = 1024;
constexpr int kPadding = 1;  // keeps linear filtering from bleeding between glyphs
// Every language's texts fit in a few pages; a flood of distinct glyphs must not eat the GPU.
constexpr std::size_t kMaxPages = 16;
const char* const kFacePaths[] = {"Fonts/Display.otf", "Fonts/Body.ttf", "Fonts/Chinese.ttc"};
}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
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
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TextAtlas::~TextAtlas() {
    for (TTF_Font* face : faces_) {
        if (face) TTF_CloseFont(face);
    }
    for (const Page& page : pages_) glDeleteTextures(1, &page.texture);
    if (ttfStarted_) TTF_Quit();
}

bool TextAtlas::open() {
    if (TTF_Init() != 0) {
        engine::log().warning(std::string("No text: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    int opened = 0;
    faces_.assign(3, nullptr);
    for (int i = 0; i < 3; ++i) {
        // Each face that fails is named: its texts fall back to another face, or are not drawn.
        auto path = engine::resources().find(kFacePaths[i]);
        if (!path) {
            engine::log().warning(std::string("Font \"") + kFacePaths[i] + "\" is missing");
            continue;
        }
        faces_[static_cast<std::size_t>(i)] = TTF_OpenFont(path->c_str(), kGlyphPoints);
        if (faces_[static_cast<std::size_t>(i)]) {
            ++opened;
        } else {
            engine::log().warning(std::string("Font \"") + kFacePaths[i] + "\" cannot be read: " + TTF_GetError());
        }
    }
    if (opened == 0) {
        engine::log().warning("No fonts found under \"Fonts/\": texts are not drawn");
        faces_.clear();
        return false;
    }
    return true;
}

bool TextAtlas::place(int width, int height, Page*& page, int& x, int& y) {
    if (width + kPadding > kPageSize || height + kPadding > kPageSize) return false;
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
    if (code > 0xFFFF) code = U'\uFFFD';  // SDL_ttf's 32-bit calls still want a BMP glyph on old builds
    // The asked face, then the body face, then the Chinese one.
    int order[] = {primary, 1, 2};
    TTF_Font* face = nullptr;
    for (int index : order) {
        TTF_Font* candidate = faces_[static_cast<std::size_t>(index)];
        // The display face draws capitals only: a letter it lacks is taken from another face as
        // a capital too ("é" from the body face would stand out small in a line of capitals).
        const char32_t wanted = primary == 0 && index != 0 ? capitalOf(code) : code;
        if (candidate && TTF_GlyphIsProvided32(candidate, static_cast<Uint32>(wanted))) {
            face = candidate;
            code = wanted;
            break;
        }
    }
    TTF_Font* base = faces_[static_cast<std::size_t>(primary)] ? faces_[static_cast<std::size_t>(primary)]
                                                               : (faces_[1] ? faces_[1] : faces_[2]);
    if (!face) {
        face = base;
        code = U'?';
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(face, static_cast<Uint32>(code), &minx, &maxx, &miny, &maxy, &advance);
    g.advance = advance;
    g.scale = static_cast<float>(TTF_FontLineSkip(base)) / static_cast<float>(std::max(1, TTF_FontLineSkip(face)));
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(code), white);
    if (!rendered) return g;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return g;
    // The picture's top stands this high over the baseline: the face's ascent, or more for a
    // glyph that reaches above it (a capital's accent). Set so every glyph of a line shares the
    // primary face's baseline.
    const int above = TTF_FontAscent(face) + std::max(0, rgba->h - TTF_FontHeight(face));
    g.drop = static_cast<float>(TTF_FontAscent(base)) - static_cast<float>(above) * g.scale;
    Page* page = nullptr;
    int x = 0, y = 0;
    if (place(rgba->w, rgba->h, page, x, y)) {
        glBindTexture(GL_TEXTURE_2D, page->texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, rgba->w, rgba->h, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        g.texture = page->texture;
        g.width = rgba->w;
        g.height = rgba->h;
        // Rows are stored top first: v grows downwards in the glyph.
        g.u0 = static_cast<float>(x) / kPageSize;
        g.v0 = static_cast<float>(y) / kPageSize;
        g.u1 = static_cast<float>(x + rgba->w) / kPageSize;
        g.v1 = static_cast<float>(y + rgba->h) / kPageSize;
    }
    SDL_FreeSurface(rgba);
    return g;
}

float TextAtlas::measure(std::string_view text, engine::TextFont font, float lineHeight) {
    if (!isOpen()) return 0.0f;
    TTF_Font* base = faces_[font == engine::TextFont::Display ? 0 : 1];
    if (!base) base = faces_[1] ? faces_[1] : faces_[2];
    float unit = lineHeight / static_cast<float>(std::max(1, TTF_FontLineSkip(base)));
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
    TTF_Font* base = faces_[font == engine::TextFont::Display ? 0 : 1];
    if (!base) base = faces_[1] ? faces_[1] : faces_[2];
    float unit = lineHeight / static_cast<float>(std::max(1, TTF_FontLineSkip(base)));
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
                out.push_back({pen, glyphTop - static_cast<float>(g.height) * s, pen + static_cast<float>(g.width) * s, glyphTop, g.u0, g.v1, g.u1, g.v0, g.texture});
            }
            pen += static_cast<float>(g.advance) * s;
        }
        start = end + 1;
    }
}

}  // namespace engine::backends::gl
