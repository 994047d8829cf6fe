// Text: UTF-8 read safely, glyph pages that stop growing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backends/gl/gl_scene_fixture.h"
#include "engine/backends/gl/text_atlas.h"
#include "test_support.h"

namespace {

// Each byte that cannot be decoded is expected to give its own U+FFFD: the stub E7 94 gives two,
// the surrogate ED A0 80 three. Reading picks up at the next byte, so the A after a stray 80
// survives. That literal is split because A is a hex digit and would join the escape.
TEST(Utf8, DecodesAndReplacesBrokenSequences) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    for (const Case& c : std::vector<Case>{
             {"ROAD 40", U"ROAD 40"},
             {"\xE7\x94\xBB\xE5\xBB\x8A", U"\u753B\u5ECA"},             // two Chinese characters
             {"caf\xC3\xA9\n2", U"caf\u00E9\n2"},
             {"\xF0\x9F\x98\x80", U"\U0001F600"},                        // four bytes
             {"\xC3", U"\uFFFD"},                                         // cut short
             {"\xE7\x94", U"\uFFFD\uFFFD"},
             {"\x80" "A", U"\uFFFDA"},                                    // a stray continuation byte
             {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},                     // a surrogate
             {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},           // past U+10FFFF
             {"\xFF\xFE", U"\uFFFD\uFFFD"},
             {"", U""},
         }) {
        EXPECT_EQ(engine::backends::gl::decodeUtf8(c.text), c.expected) << c.text;
    }
}

// The atlas tests use the fixture for its GL context and its captured log, and are skipped where
// there is no display.
class TextAtlasPages : public picture::GlSceneTest {};

TEST_F(TextAtlasPages, AFloodOfGlyphsStopsAtTheLastPageWithOneWarning) {
    engine::backends::gl::TextAtlas atlas;
    ASSERT_TRUE(atlas.open());
    // More distinct glyphs than the sixteen pages hold.
    constexpr char32_t kFlood = 6000;
    std::string flood;
    for (char32_t c = 0x4E00; c < 0x4E00 + kFlood; ++c) {
        // UTF-8 of a three-byte code point.
        flood += static_cast<char>(0xE0 | (c >> 12));
        flood += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        flood += static_cast<char>(0x80 | (c & 0x3F));
    }
    int before = runtime().log().warningCount();
    std::vector<engine::backends::gl::GlyphQuad> quads;
    atlas.layout(flood, engine::TextFont::Body, engine::TextAlign::Left, 20.0f, quads);
    atlas.layout(flood, engine::TextFont::Body, engine::TextAlign::Left, 20.0f, quads);
    EXPECT_EQ(atlas.pageCount(), 16);
    EXPECT_EQ(runtime().log().warningCount() - before, 1);
    // What fitted is still drawn.
    EXPECT_GT(quads.size(), 1000u);
    EXPECT_LT(quads.size(), 2u * kFlood);
}

TEST_F(TextAtlasPages, EachFontThatFailsIsNamedOnce) {
    // One face whole, one damaged, one missing: the texts still draw, and both others are named.
    test::TempFolder assets;
    std::filesystem::create_directories(assets.file("Fonts"));
    std::filesystem::copy_file(std::string(SHAMBLE_TEST_ASSETS) + "/Fonts/Display.otf", assets.file("Fonts/Display.otf"));
    std::ofstream(assets.file("Fonts/Body.ttf")) << "not a font at all, only words";
    // The root has to move before open(), since the font warnings are expected from there, ahead
    // of any layout.
    runtime().resources().setRoot(assets.path());
    const int before = runtime().log().warningCount();
    engine::backends::gl::TextAtlas atlas;
    ASSERT_TRUE(atlas.open());
    EXPECT_EQ(runtime().log().warningCount() - before, 2);
    EXPECT_EQ(runtime().log().countContaining("WARNING: Font \"Fonts/Body.ttf\" cannot be read"), 1);
    EXPECT_EQ(runtime().log().countContaining("WARNING: Font \"Fonts/Chinese.ttc\" is missing"), 1);
    std::vector<engine::backends::gl::GlyphQuad> quads;
    atlas.layout("ROAD", engine::TextFont::Display, engine::TextAlign::Left, 20.0f, quads);
    EXPECT_EQ(quads.size(), 4u);
}

TEST_F(TextAtlasPages, APlainFaceAtTheCollectionsPathAndACutFaceAreHandled) {
    // The browser's Chinese face is a plain TrueType subset under the collection's name; a font
    // file cut short (its table directory pointing past the end) is refused, never read past.
    test::TempFolder assets;
    std::filesystem::create_directories(assets.file("Fonts"));
    const std::string body = std::string(SHAMBLE_TEST_ASSETS) + "/Fonts/Body.ttf";
    std::filesystem::copy_file(body, assets.file("Fonts/Chinese.ttc"));
    std::ifstream whole(body, std::ios::binary);
    std::string head(4096, '\0');
    whole.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(assets.file("Fonts/Body.ttf"), std::ios::binary) << head;
    runtime().resources().setRoot(assets.path());
    engine::backends::gl::TextAtlas atlas;
    ASSERT_TRUE(atlas.open());
    EXPECT_EQ(runtime().log().countContaining("WARNING: Font \"Fonts/Body.ttf\" cannot be read: not a font file"), 1);
    std::vector<engine::backends::gl::GlyphQuad> quads;
    atlas.layout("Road", engine::TextFont::Body, engine::TextAlign::Left, 20.0f, quads);
    ASSERT_EQ(quads.size(), 4u);
    // One line on one baseline: the "R" and the "d" stand on it, the "o" and the "a" too, and
    // every glyph starts right of the one before.
    EXPECT_NEAR(quads[0].y0, quads[3].y0, 0.5f);
    EXPECT_NEAR(quads[1].y0, quads[2].y0, 0.5f);
    for (std::size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].x0, quads[i - 1].x0);
    // Capitals and ascenders rise above the "o".
    EXPECT_GT(quads[0].y1, quads[1].y1 + 2.0f);
}

}  // namespace
