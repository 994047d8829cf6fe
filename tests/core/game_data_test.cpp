// Shared run state and locale detection.
#include "core/game_data.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

// Writes the shared fields of clGameData directly, calls mInitiate or mReset, and reads back what
// changed. mInitiate derives the Europe flag from the country code, sets the language index and
// logs one line; mReset puts the run's fields back but leaves the country and the quality as they
// were.
class GameDataTest : public test::RuntimeTest {};

TEST_F(GameDataTest, EuropeIsAnExactCaseSensitiveMatch) {
    struct Case {
        const char* country;
        bool europe;
        const char* logLine;
    };
    // The empty country still gets its log line, with two spaces where the code would stand.
    for (const Case& c : std::vector<Case>{{"GB", true, "Country: GB Europe: True Language: en"},
                                           {"gb", false, "Country: gb Europe: False Language: en"},
                                           {"GI", true, "Country: GI Europe: True Language: en"},
                                           {"US", false, "Country: US Europe: False Language: en"},
                                           {"", false, "Country:  Europe: False Language: en"}}) {
        // Cleared for each row, so the count of one below covers a single mInitiate call.
        log().clear();
        clGameData::pLocalization.pCountry = c.country;
        clGameData::pLocalization.pLanguage = "en";
        // Overwritten before the call, so the check below cannot pass on the index left by the
        // previous row.
        clGameData::pLocalization.pLanguageIdx = 3;
        clGameData::mInitiate();
        EXPECT_EQ(clGameData::pLocalization.pEurope, c.europe) << c.country;
        EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_EN);
        ASSERT_EQ(log().lines().size(), 1u);
        EXPECT_EQ(log().lines()[0], c.logLine);
    }
}

TEST_F(GameDataTest, DesktopLeavesTheLocaleEmpty) {
    clGameData::mInitiate();
    EXPECT_EQ(clGameData::pLocalization.pCountry, "");
    EXPECT_FALSE(clGameData::pLocalization.pEurope);
}

TEST_F(GameDataTest, ResetClearsTheRunButNotTheLocaleOrQuality) {
    // Each field is first moved off the value expected after the reset; otherwise the checks would
    // pass even if mReset did nothing.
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

// Every country of the European list counts as Europe, and a few outside it do not. The list is
// the one the privacy rules name, written out here on its own.
TEST_F(GameDataTest, EveryCountryOfTheEuropeanListCountsAsEurope) {
    const char* europe[] = {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
                            "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB",
                            "GF", "GP", "MQ", "ME", "YT", "RE", "MF", "GI", "AX", "PM", "GL", "BL", "SX", "AW",
                            "CW", "WF", "PF", "NC", "TF", "AI", "BM", "IO", "VG", "KY", "FK", "MS", "PN", "SH",
                            "GS", "TC", "AD", "LI", "MC", "SM", "VA", "JE", "GG"};
    // CH, NO and IS show that the test is membership of the list, not geography.
    const char* elsewhere[] = {"US", "BR", "CN", "CH", "NO", "IS", "TR", "RU", "UA", "CA"};
    // The flag is worked out inside mInitiate, so setting the country alone would leave the
    // previous country's answer in place.
    auto europeanIs = [](const char* country) {
        clGameData::pLocalization.pCountry = country;
        clGameData::mInitiate();
        return clGameData::pLocalization.pEurope;
    };
    for (const char* country : europe) EXPECT_TRUE(europeanIs(country)) << country;
    // Runs after the European loop, which ends with the flag true, so the first country here also
    // shows that mInitiate clears the flag and does not merely set it.
    for (const char* country : elsewhere) EXPECT_FALSE(europeanIs(country)) << country;
}

}  // namespace
