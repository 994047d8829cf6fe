// The text tables: every language has every text, the four-entry tables fall back to English,
// and the language follows the device, the player's choice and the command line in that order.
#include "ui/loc_strings.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "flow/game_statics.h"
#include "test_support.h"

namespace {

// A runtime, for the log the language detection writes to.
class LocStrings : public test::RuntimeTest {
protected:
    // The tests write the language index, the device language and the override, all of them
    // statics. Resetting on both sides keeps one test's leftovers, such as an index of 9, from the
    // next, which may count on starting in English.
    void SetUp() override { resetGameStatics(); }
    void TearDown() override { resetGameStatics(); }
};

// mAt takes the language as an argument, so this walk leaves the current language alone.
TEST_F(LocStrings, EveryTableHasATextInEveryLanguage) {
    for (const clLocText* table : clLocStrings::cALL_TABLES) {
        for (int i = 0; i <= clGameData::cLANGUAGE_LAST_IDX; ++i) {
            EXPECT_FALSE(clLocStrings::mAt(*table, i).empty()) << (*table)[0] << " at " << i;
        }
    }
    // Pins the column order that the indexes stand for: 0 en, 1 pt, 2 br, 3 fr, 4 cn. A table
    // filled in another order would still pass the check for empty texts above.
    EXPECT_EQ(clLocStrings::cLST_COUNTRY, (clLocText{"en", "pt", "br", "fr", "cn"}));
}

// Compares whole texts, line breaks included, since a break moved within a button's or a popup's
// text changes its layout. The expected entries stand in column order, so the loop's number serves
// both as the current language and as the index into the row.
TEST_F(LocStrings, TheTranslatedTextsAsTheDesignGivesThem) {
    struct Row {
        const char* name;
        const clLocText* table;
        clLocText expected;  // English, Portuguese, Brazilian Portuguese, French, Chinese
    };
    const Row rows[] = {
        {"tutorial title", &clLocStrings::cLST_POPUP_TITLE_TUTORIAL, {"tutorial", "tutorial", "tutorial", "tutoriel", "教程"}},
        {"tutorial next time", &clLocStrings::cLST_POPUP_MSG_WILL_SHOW_NEXT_TIME_PLAY_GAME,
         {"the tutorial will\nshow next time\nyou play the game!", "o tutorial irá\naparecer na\npróxima vez\nque jogares!",
          "o tutorial irá\nsurgir na próxima vez\nque você jogar!", "le tutoriel va\ns'afficher à la\nprochaine partie !",
          "教程将在\n下次玩游戏时\n出现"}},
        {"ok", &clLocStrings::cLST_POPUP_BTN_OK, {"ok", "ok", "ok", "ok", "ok"}},
        {"settings", &clLocStrings::cLST_SUB_OPTIONS_SETTINGS_TITLE, {"settings", "definições", "definições", "réglages", "设置"}},
        {"sound", &clLocStrings::cLST_SUB_OPTIONS_BTN_SOUND, {"sound", "som", "som", "son", "音效"}},
        {"reset tutorial", &clLocStrings::cLST_SUB_OPTIONS_BTN_RESET_TUTORIAL,
         {"reset\ntutorial", "repetir\ntutorial", "repetir\ntutorial", "recommencer\ntutoriel", "重置教程"}},
    };
    for (const Row& row : rows) {
        for (int language = 0; language <= clGameData::cLANGUAGE_LAST_IDX; ++language) {
            // mGet has no language argument and reads this static, so it must be set before each
            // lookup.
            clGameData::pLocalization.pLanguageIdx = language;
            EXPECT_EQ(clLocStrings::mGet(*row.table), row.expected[static_cast<std::size_t>(language)]) << row.name << " at " << language;
        }
    }
    // The share line has English, both Portuguese and Spanish (its fourth entry), and no French or Chinese.
    EXPECT_EQ(clLocStrings::cLST_SHARE_CAN_YOU_BEAT_MY_SCORE,
              (clLocText4{"I Just Scored  ", "Consegues bater o meu recorde? ", "Você consegue fazer mais pontos? ",
                          "Es capaz de superar mi puntuación? "}));
}

// A four-entry table has no French column: index 3 is French elsewhere, but here the fourth entry
// may be Spanish, as in the share line. A plain lookup would show Spanish to a French player, and
// index 4 would read past the end. So 3 and 4 must give English, and so must -1 and 9, which are
// no language at all.
TEST_F(LocStrings, TheFourEntryTablesReadEnglishForFrenchAndChinese) {
    struct Case {
        int language;
        const char* expected;
    };
    for (const Case& c : {Case{0, "get now!"}, Case{1, "obter já!"}, Case{2, "baixe já!"}, Case{3, "get now!"},
                          Case{4, "get now!"}, Case{-1, "get now!"}, Case{9, "get now!"}}) {
        clGameData::pLocalization.pLanguageIdx = c.language;
        EXPECT_EQ(clLocStrings::mGet(clLocStrings::cLST_NEWSFEED_BTN_GET_NOW), c.expected) << c.language;
    }
}

// The first three checks set no language and rely on the fixture's reset for English. After the
// switch to Chinese the same tables give other words, which shows that mFormat picks its pattern
// by the current language before it fills in the number.
TEST_F(LocStrings, EnglishEntriesAsGivenAndAFormatFillsItsValue) {
    EXPECT_EQ(clLocStrings::mGet(clLocStrings::cLST_SHARE_CAN_YOU_BEAT_MY_SCORE), "I Just Scored  ");
    EXPECT_EQ(clLocStrings::mGet(clLocStrings::cLST_SUB_OPTIONS_BTN_RESET_TUTORIAL), "reset\ntutorial");
    EXPECT_EQ(clLocStrings::mFormat(clLocStrings::cLST_SUB_MAP_LOCKED_DISTANCE, 50), "Run 50m to unlock");
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_CN;
    EXPECT_EQ(clLocStrings::mGet(clLocStrings::cLST_SUB_OPTIONS_SETTINGS_TITLE), "设置");
    EXPECT_EQ(clLocStrings::mFormat(clLocStrings::cLST_SUB_MAP_LOCKED_DISTANCE, 75), "跑完75米\n即可解锁");
}

// The country decides between the two Portuguese columns: pt with PT gives 1, pt with BR gives 2,
// while fr with CA is still plain French. Case does not matter, as PT with br also gives 2. The
// codes br and cn work as languages without a country, and -1 means that no column fits.
TEST_F(LocStrings, TheDeviceLanguagePicksTheColumn) {
    struct Case {
        const char *language, *country;
        int expected;
    };
    for (const Case& c : {Case{"en", "US", 0}, Case{"pt", "PT", 1}, Case{"pt", "BR", 2}, Case{"PT", "br", 2},
                          Case{"fr", "CA", 3}, Case{"zh", "CN", 4}, Case{"de", "DE", -1}, Case{"", "", -1},
                          Case{"br", "", 2}, Case{"cn", "", 4}}) {
        EXPECT_EQ(clGameData::mLanguageIndexOf(c.language, c.country), c.expected) << c.language << "_" << c.country;
    }
    // The second mInitiate starts with French still set. The lookup gives -1 for de, and the index
    // must then become English, neither staying at 3 nor taking the -1.
    clGameData::pLocalization.pLanguage = "fr";
    clGameData::mInitiate();
    EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_FR);
    clGameData::pLocalization.pLanguage = "de";
    clGameData::mInitiate();
    EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_EN);
}

// While an override is set, mApplyProfileLanguage changes nothing and returns false. Once it is
// back at -1, which stands for no override, the same call is accepted at once, with no new
// mInitiate.
TEST_F(LocStrings, TheCommandLineWinsOverTheDeviceAndTheProfile) {
    clGameData::pLocalization.pLanguage = "fr";
    clGameData::pLanguageOverride = clGameData::cLANGUAGE_IDX_CN;
    clGameData::mInitiate();
    EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_CN);
    EXPECT_FALSE(clGameData::mApplyProfileLanguage(clGameData::cLANGUAGE_IDX_PT));
    EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_CN);
    clGameData::pLanguageOverride = -1;
    EXPECT_TRUE(clGameData::mApplyProfileLanguage(clGameData::cLANGUAGE_IDX_PT));
    EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_PT);
    // A profile's language from a damaged file is no language.
    EXPECT_FALSE(clGameData::mApplyProfileLanguage(7));
    // A refused index leaves the language as it was: Portuguese stays, with no fall back to
    // English.
    EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_PT);
}

}  // namespace
