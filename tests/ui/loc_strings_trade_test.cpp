// The market's, the trader's, the robbers' and the house card's texts: every language has
// each, and a text with a value to fill in has its place in every language.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/loc_strings.h"

namespace {

TEST(TradeTexts, EveryLanguageHasEachTextAndItsPlaceForAValue) {
    std::set<const clLocText*> seen;
    for (const clLocText* table : clLocStrings::cTRADE_TABLES) {
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(seen.insert(table).second) << "listed twice: " << (*table)[0];
        const bool hasValue = std::string((*table)[0]).find("{0}") != std::string::npos;
        for (int language = 0; language < 5; ++language) {
            const std::string text(clLocStrings::mAt(*table, language));
            EXPECT_FALSE(text.empty()) << (*table)[0] << " / " << language;
            EXPECT_EQ(text.find("{0}") != std::string::npos, hasValue) << (*table)[0] << " / " << language;
        }
    }
    for (const clLocText* title : clLocStrings::cLST_HOUSE_AD_TITLES) EXPECT_TRUE(seen.count(title));
}

TEST(TradeTexts, TheValueGoesInItsPlace) {
    EXPECT_EQ(clLocStrings::mFormat(clLocStrings::cLST_SUB_TRADE_YOU_HAVE, 12), "you have 12");
    EXPECT_EQ(clLocStrings::mFormat(clLocStrings::cLST_SUB_MARKET_EACH, 30), "30 gold each");
}

}  // namespace
