// A non-English game shows no English: walked through the screens (the missions switched on,
// their list scrolled through) and a trip in French, no text on the screen (shown now or
// waiting to be shown) holds a word that only the English column of the text tables (menus and
// missions) has; every mission has its own line in each language; and every Chinese text has
// its glyphs in the Chinese face.
#include <gtest/gtest.h>

#include <stb_truetype.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "engine/gui_text.h"
#include "engine/node.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/loot_manager.h"
#include "progression/mission_defs.h"
#include "progression/risk_decision_manager.h"
#include "progression/trip_state.h"
#include "run/engine.h"
#include "screens/game_fixture.h"
#include "screens/store_strings.h"
#include "screens/sub_missions.h"
#include "screens/sub_map.h"
#include "ui/loc_strings.h"
#include "ui/swipe_control.h"
#include "test_support.h"

namespace {

using L = clLocStrings;

std::vector<const clLocText*> everyTable() {
    std::vector<const clLocText*> tables(L::cALL_TABLES.begin(), L::cALL_TABLES.end());
    tables.insert(tables.end(), L::cTRADE_TABLES.begin(), L::cTRADE_TABLES.end());
    tables.insert(tables.end(), L::cRUN_TABLES.begin(), L::cRUN_TABLES.end());
    for (const clLocText& line : L::cLST_TUTORIAL_LINES) tables.push_back(&line);
    for (const clLocText* t : {&L::cLST_TUTORIAL_BTN_SKIP, &L::cLST_SUB_TUTORIAL_TITLE, &L::cLST_SUB_TUTORIAL_MSG,
                               &L::cLST_SUB_TUTORIAL_BTN_GO, &L::cLST_TUTORIAL_HUD_FREE, &L::cLST_TUTORIAL_HUD_AIR,
                               &L::cLST_TUTORIAL_HUD_NONE}) {
        tables.push_back(t);
    }
    for (const clLocText* t : clStoreStrings::cALL) tables.push_back(t);
    for (const clLocText& t : clStoreStrings::cLST_STORE_PRODUCT_NAMES) tables.push_back(&t);
    for (const clLocText& t : clStoreStrings::cLST_STORE_PRODUCT_LINES) tables.push_back(&t);
    return tables;
}

// Every text of the menus and of the missions in a language, each with its English line. A
// mission's own slot, not its English stand-in: an untranslated line adds no word of the language.
struct stText {
    std::string_view english;
    std::string_view text;
};
std::vector<stText> everyText(int aLanguage) {
    std::vector<stText> out;
    for (const clLocText* table : everyTable()) {
        out.push_back({L::mAt(*table, clGameData::cLANGUAGE_IDX_EN), L::mAt(*table, aLanguage)});
    }
    auto mission = [&](const clMissionLocStrings::Text& aText) {
        out.push_back({aText[clGameData::cLANGUAGE_IDX_EN], aText[static_cast<std::size_t>(aLanguage)]});
    };
    for (const clMissionDefs::stMissionDefinition& def : clMissionDefs::missionDefinitions) mission(def.missionDesc);
    mission(clMissionLocStrings::cMSTR_MISSION_COMPLETED);
    mission(clMissionLocStrings::cMSTR_UPPERCASE_MISSIONS);
    return out;
}

// The Latin words of a text, in small letters (accented letters split a word: both columns
// are split alike).
std::vector<std::string> words(std::string_view aText) {
    std::vector<std::string> out;
    std::string word;
    for (char c : aText) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 128 && std::isalpha(u)) {
            word += static_cast<char>(std::tolower(u));
        } else if (!word.empty()) {
            out.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) out.push_back(word);
    return out;
}

// Words of the English column that no entry of the language has.
std::set<std::string> englishOnlyWords(int aLanguage) {
    std::set<std::string> english, other;
    for (const stText& t : everyText(aLanguage)) {
        for (const std::string& w : words(t.english)) english.insert(w);
        for (const std::string& w : words(t.text)) other.insert(w);
    }
    std::set<std::string> only;
    for (const std::string& w : english) {
        if (!other.count(w)) only.insert(w);
    }
    return only;
}

class FrenchTexts : public test::GameTest {
protected:
    void SetUp() override {
        boot([](app::SessionOptions& options) {
            options.languageOverride = clGameData::cLANGUAGE_IDX_FR;
            options.missions = true;
        });
        forbidden = englishOnlyWords(clGameData::cLANGUAGE_IDX_FR);
    }
    // Every text of the scene in a shown branch (on the screen, or slid off it to come back),
    // with any English word it holds.
    void checkTexts(const std::string& aWhere) {
        const engine::Scene* scene = engine::Scene::current();
        ASSERT_NE(scene, nullptr);
        int seen = 0;
        auto check = [&](const std::string& text) {
            ++seen;
            shown.insert(text);
            for (const std::string& w : words(text)) {
                EXPECT_FALSE(forbidden.count(w)) << aWhere << ": \"" << text << "\" has the English \"" << w << "\"";
            }
        };
        for (const engine::Component* c : scene->worldDrawables()) {
            const auto* t = dynamic_cast<const engine::WorldText*>(c);
            if (t && t->node().activeInHierarchy()) check(t->text);
        }
        for (const engine::Component* c : scene->guiDrawables()) {
            const auto* t = dynamic_cast<const engine::GuiText*>(c);
            if (t && t->visible && t->node().activeInHierarchy()) check(t->text);
        }
        EXPECT_GT(seen, 0) << aWhere;
    }
    std::set<std::string> forbidden;
    std::set<std::string> shown;  // every text walked so far
};

TEST_F(FrenchTexts, TheWordsCheckedAreTheEnglishOnes) {
    for (const char* w : {"metres", "weapon", "pick", "cancel", "tap", "open", "crowbar", "give", "keep", "going", "yes", "no",
                          "risk", "got", "found", "privacy", "policy", "collect", "coins", "kill", "times"}) {
        EXPECT_TRUE(forbidden.count(w)) << w;
    }
    for (const char* w : {"ok", "shamble", "road", "x", "zombies"}) EXPECT_FALSE(forbidden.count(w)) << w;
}

TEST_F(FrenchTexts, NoEnglishOnTheScreensOrInATrip) {
    checkTexts("camp");
    for (int index : {clMenuManager::SUB_IDX_OPTIONS, clMenuManager::SUB_IDX_MAP, clMenuManager::SUB_IDX_GAME_OVER,
                      clMenuManager::SUB_IDX_SHOP, clMenuManager::SUB_IDX_MARKET, clMenuManager::SUB_IDX_TUTORIAL,
                      clMenuManager::SUB_IDX_HELP, clMenuManager::SUB_IDX_TRADE}) {
        ASSERT_TRUE(show(index)) << index;
        checkTexts("screen " + std::to_string(index));
    }
    // The missions list, scrolled from its first row to its last (rows far from the middle are
    // switched off).
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MISSIONS));
    clSwipeControl* list = screen<clSubMissions>()->swipeControl.get();
    ASSERT_NE(list, nullptr);
    for (int row = 0; row < clMissionDefs::MISSION_COUNT; row += 3) {
        list->SnapToBlockIndex(row);
        steps(2);
        checkTexts("missions at row " + std::to_string(row));
    }
    // The robbers, then a watched video.
    shop()->mSetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_FOOD, 8);
    clRobbedState::consumableProductToSteal = clCategoryConsumablesDefs::cSHOP_PRODUCT_FOOD;
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_ROBBED));
    checkTexts("robbers");
    // The options again after a language change made in the game: English, then French back.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_OPTIONS));
    for (int i = 0; i < 5; ++i) clNotificationCenter::PostNotification(nullptr, "NTF_LANGUAGE_BTN");
    steps(2);
    ASSERT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_FR);
    checkTexts("options after a language round");

    // A short trip from the map's button.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAP));
    tap(screen<clSubMap>()->tcBtnShort.get());
    ASSERT_TRUE(until([&] { return clGameRefs::pEngine.pScript && clGameRefs::pEngine.pScript->pEnabled; }, 900));
    steps(30);
    clEngine* run = clGameRefs::pEngine.pScript.get();
    ASSERT_NE(run, nullptr);
    checkTexts("trip");
    // The pause screen over the road.
    clNotificationCenter::PostNotification(nullptr, "NTF_PAUSE");
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_PAUSE); }));
    steps(30);
    checkTexts("pause");
    clNotificationCenter::PostNotification(nullptr, "NTF_CONTINUE_BTN");
    steps(30);
    // The crate's strip and the end-of-trip panel, with their figures filled in.
    clLootManager* loot = run->lootManager.get();
    ASSERT_NE(loot, nullptr);
    loot->ShowLootDisaplay(clCategoryConsumablesDefs::cSHOP_PRODUCT_PARTS, 1);
    clRiskDecisionManager* prompt = run->riskDecisionManager.get();
    ASSERT_NE(prompt, nullptr);
    prompt->ActivateDecisionProcess();
    steps(2);
    checkTexts("crate strip and end-of-trip panel");
    // The walk reached the trip's own texts.
    for (const clLocText* t : {&L::cLST_HUD_METRES, &L::cLST_HUD_WEAPON, &L::cLST_HUD_PICK_WEAPON, &L::cLST_BTN_CANCEL,
                               &L::cLST_LOOT_TAP_TO_OPEN, &L::cLST_LOOT_BTN_GIVE_UP, &L::cLST_DECISION_TITLE,
                               &L::cLST_DECISION_RISK_MEANS, &L::cLST_SUB_OPTIONS_BTN_PRIVACY}) {
        EXPECT_TRUE(shown.count(std::string(L::mAt(*t, clGameData::cLANGUAGE_IDX_FR)))) << L::mAt(*t, 0);
    }
    EXPECT_TRUE(shown.count("trouvé : pièces x 1"));
    // ...and every shown mission's line (a long one wrapped on the screen).
    std::set<std::string> unwrapped;
    for (std::string text : shown) {
        std::erase(text, '\n');
        unwrapped.insert(text);
    }
    for (int row = 0; row < clMissionDefs::MISSION_COUNT; ++row) {
        if (!clMissionDefs::mIsPlayable(row)) continue;
        const clMissionDefs::stMissionDefinition& def = clMissionDefs::missionDefinitions[static_cast<std::size_t>(row)];
        EXPECT_TRUE(unwrapped.count(std::string(clMissionLocStrings::mAt(def.missionDesc, clGameData::cLANGUAGE_IDX_FR))))
            << def.missionDesc[0];
    }
}

// A mission's line in each language is its own: not missing (read in English) nor the English one.
TEST(MissionTexts, EveryMissionHasItsOwnLineInEachLanguage) {
    for (int language : {clGameData::cLANGUAGE_IDX_PT, clGameData::cLANGUAGE_IDX_BR, clGameData::cLANGUAGE_IDX_FR,
                         clGameData::cLANGUAGE_IDX_CN}) {
        for (const clMissionDefs::stMissionDefinition& def : clMissionDefs::missionDefinitions) {
            const std::string_view own = def.missionDesc[static_cast<std::size_t>(language)];
            EXPECT_FALSE(own.empty()) << def.missionDesc[0] << " in language " << language;
            EXPECT_NE(own, def.missionDesc[0]) << "language " << language;
        }
    }
}

// Every code point past ASCII of every Chinese text.
std::set<char32_t> chineseCodePoints() {
    std::set<char32_t> codes;
    for (const stText& t : everyText(clGameData::cLANGUAGE_IDX_CN)) {
        const std::string_view text = t.text;
        for (std::size_t i = 0; i < text.size();) {
            const auto b = static_cast<unsigned char>(text[i]);
            char32_t code = b;
            std::size_t n = 1;
            if (b >= 0xF0) {
                code = b & 0x07u, n = 4;
            } else if (b >= 0xE0) {
                code = b & 0x0Fu, n = 3;
            } else if (b >= 0xC0) {
                code = b & 0x1Fu, n = 2;
            }
            for (std::size_t k = 1; k < n && i + k < text.size(); ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
            i += n;
            if (code >= 128) codes.insert(code);
        }
    }
    return codes;
}

std::vector<unsigned char> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string hex(char32_t code) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04X", static_cast<unsigned>(code));
    return buffer;
}

TEST(ChineseTexts, TheChineseFaceHasEveryGlyph) {
    const std::string path = std::string(SHAMBLE_TEST_ASSETS) + "/Fonts/Chinese.ttc";
    const std::vector<unsigned char> bytes = readFile(path);
    stbtt_fontinfo font{};
    ASSERT_GT(bytes.size(), 1000u) << path;
    ASSERT_TRUE(stbtt_InitFont(&font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) << path;
    for (char32_t code : chineseCodePoints()) {
        EXPECT_NE(stbtt_FindGlyphIndex(&font, static_cast<int>(code)), 0) << "U+" << hex(code);
    }
}

// The browser build's Chinese face, cut by tools/font_subset from the collection and the game's
// sources: one plain TrueType face, a small part of the collection's size, that still has every
// glyph of every Chinese text (read by fontTools, and drawn by stb as the text atlas draws it).
TEST(FontSubset, TheBrowsersChineseFaceHoldsEveryGlyphOfTheTexts) {
    test::TempFolder folder;
    const std::string face = std::string(SHAMBLE_TEST_ASSETS) + "/Fonts/Chinese.ttc";
    const std::string subset = folder.file("web/Chinese.ttf");
    const test::ProgramRun made = test::runProgram(std::string(SHAMBLE_SOURCE_DIR) + "/tools/font_subset",
                                                   {"--font", face, "--sources", std::string(SHAMBLE_SOURCE_DIR) + "/src",
                                                    "--out", subset});
    ASSERT_EQ(made.exitCode, 0) << made.out << made.err;
    const std::set<char32_t> needed = chineseCodePoints();
    ASSERT_GT(needed.size(), 200u);
    {
        std::ofstream list(folder.file("needed.txt"));
        for (char32_t code : needed) list << hex(code) << "\n";
    }
    const char* const check =
        "import sys\n"
        "from fontTools.ttLib import TTFont\n"
        "head = open(sys.argv[1], 'rb').read(4)\n"
        "if head not in (b'\\0\\1\\0\\0', b'true'): sys.exit('not one TrueType face: %r' % head)\n"
        "cmap = TTFont(sys.argv[1]).getBestCmap()\n"
        "need = [int(line, 16) for line in open(sys.argv[2]) if line.strip()]\n"
        "missing = ['U+%04X' % c for c in need if c not in cmap]\n"
        "if missing: sys.exit('missing: ' + ' '.join(missing))\n";
    const test::ProgramRun checked = test::runProgram("/usr/bin/python3", {"-c", check, subset, folder.file("needed.txt")});
    EXPECT_EQ(checked.exitCode, 0) << checked.out << checked.err;
    const auto original = std::filesystem::file_size(face);
    const auto small = std::filesystem::file_size(subset);
    EXPECT_LT(small * 10, original) << small << " of " << original << " bytes";

    const std::vector<unsigned char> bytes = readFile(subset);
    ASSERT_EQ(stbtt_GetFontOffsetForIndex(bytes.data(), 0), 0);
    stbtt_fontinfo font{};
    ASSERT_TRUE(stbtt_InitFont(&font, bytes.data(), 0));
    const float scale = stbtt_ScaleForPixelHeight(&font, 64.0f);
    for (char32_t code : needed) {
        const int glyph = stbtt_FindGlyphIndex(&font, static_cast<int>(code));
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBox(&font, glyph, scale, scale, &x0, &y0, &x1, &y1);
        EXPECT_TRUE(glyph != 0 && (x1 > x0 || code == U'\u3000')) << "U+" << hex(code);
    }
}

}  // namespace
