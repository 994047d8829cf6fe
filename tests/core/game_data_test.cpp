// Shared run state and locale detection.
#include "core/game_data.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Checks the static state in clGameData that a run shares, and the fixed numbers in clGameDefs
// that identify sounds. mInitiate works on whatever the localization fields hold when it is
// called, sets the Europe flag and logs one line. mReset puts the run's own fields back to their
// defaults and leaves locale and quality alone.
class GameDataTest : public test::RuntimeTest {};

TEST_F(GameDataTest, EuropeIsAnExactCaseSensitiveMatch) {
    struct Case {
        const char* country;
        bool europe;
        const char* logLine;
    };
    for (const Case& c : std::vector<Case>{{"GB", true, "Country: GB Europe: True Language: en"},
                                           {"gb", false, "Country: gb Europe: False Language: en"},
                                           {"GI", true, "Country: GI Europe: True Language: en"},
                                           {"US", false, "Country: US Europe: False Language: en"},
                                           {"", false, "Country:  Europe: False Language: en"}}) {
        log().clear();
        clGameData::pLocalization.pCountry = c.country;
        clGameData::pLocalization.pLanguage = "en";
        // Whatever index stood here before, mInitiate must leave cLANGUAGE_IDX_EN for the language
        // "en".
        clGameData::pLocalization.pLanguageIdx = 3;
        clGameData::mInitiate();
        EXPECT_EQ(clGameData::pLocalization.pEurope, c.europe) << c.country;
        EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_EN);
        ASSERT_EQ(log().lines().size(), 1u);
        EXPECT_EQ(log().lines()[0], c.logLine);
    }
}

// No country is set here, so mInitiate must not invent one, and an empty country counts as outside
// Europe.
TEST_F(GameDataTest, DesktopLeavesTheLocaleEmpty) {
    clGameData::mInitiate();
    EXPECT_EQ(clGameData::pLocalization.pCountry, "");
    EXPECT_FALSE(clGameData::pLocalization.pEurope);
}

TEST_F(GameDataTest, ResetClearsTheRunButNotTheLocaleOrQuality) {
    clGameData::pPaused = true;
    clGameData::pProperties.pScore = 17;
    clGameData::pGame = {clGameData::enGameStart::Tutorial, true};
    clGameData::pQuality = clGameData::enGameQuality::Low;
    clGameData::pLocalization.pCountry = "FR";
    clGameData::mReset();
    EXPECT_FALSE(clGameData::pPaused);
    EXPECT_EQ(clGameData::pProperties.pScore, 0);
    EXPECT_EQ(clGameData::pGame.pStart, clGameData::enGameStart::Null);
    EXPECT_FALSE(clGameData::pGame.pRunning);
    EXPECT_EQ(clGameData::pQuality, clGameData::enGameQuality::Low);
    EXPECT_EQ(clGameData::pLocalization.pCountry, "FR");
}

TEST(GameDefs, SoundIdentifiersMatchTheirListPositions) {
    EXPECT_EQ(clGameDefs::cSOUND_CLICK_TAP, 0);
    EXPECT_EQ(clGameDefs::cSOUND_GAME_OVER, 1);
    EXPECT_EQ(clGameDefs::cSOUND_ZOMBIE_CHASE_1, 29);
    EXPECT_EQ(clGameDefs::cSOUND_PLAYER_YEAH, 38);
    EXPECT_EQ(clGameDefs::cSOUND_TANK_LOOP, 58);
    EXPECT_EQ(clGameDefs::cSOUND_TRUCK_SKID, 61);
    // Identifiers count from 0, so the count is one more than the 61 checked above.
    EXPECT_EQ(clGameDefs::cSOUND_COUNT, 62);
    // "GI" stands in the country list twice, at 35 and at 65, and both positions are pinned.
    EXPECT_EQ(clGameData::cCOUNTRY_CODES_EU[35], "GI");
    EXPECT_EQ(clGameData::cCOUNTRY_CODES_EU[65], "GI");
}

}  // namespace
