// The trip's texts: every language has each, with the places for its values, and a text with
// two values takes both.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game_data.h"
#include "ui/loc_strings.h"

namespace {

// Tables are told apart by address, so the set catches one listed twice even when two different
// tables hold the same words.
TEST(RunTexts, EveryLanguageHasEachTextAndItsPlacesForValues) {
    std::set<const clLocText*> seen;
    for (const clLocText* table : clLocStrings::cRUN_TABLES) {
        // Stops the test here, as the lines below read through the pointer.
        ASSERT_NE(table, nullptr);
        EXPECT_TRUE(seen.insert(table).second) << "listed twice: " << (*table)[0];
        const std::string english((*table)[0]);
        for (int language = 0; language < 5; ++language) {
            const std::string text(clLocStrings::mAt(*table, language));
            EXPECT_FALSE(text.empty()) << english << " / " << language;
            for (const char* place : {"{0}", "{1}"}) {
                // Compares presence with presence: a translation fails if it loses a place that
                // English has, and also if it has one that English lacks.
                EXPECT_EQ(text.find(place) != std::string::npos, english.find(place) != std::string::npos)
                    << english << " / " << language << " " << place;
            }
            // Only English may read as English.
            if (language != clGameData::cLANGUAGE_IDX_EN) {
                EXPECT_NE(text, english) << language;
            }
        }
    }
}

// mFormat reads the language from a static and this test has no fixture to reset it, so French is
// set for one check and English put back at the end. A failed EXPECT does not leave the test
// early, so the last line still runs.
TEST(RunTexts, BothValuesGoInTheirPlaces) {
    EXPECT_EQ(clLocStrings::mFormat(clLocStrings::cLST_LOOT_GOT, "gold", "12"), "got gold x 12");
    EXPECT_EQ(clLocStrings::mFormat(clLocStrings::cLST_DECISION_RISK, 7), "risk : 7 %");
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_FR;
    EXPECT_EQ(clLocStrings::mFormat(clLocStrings::cLST_LOOT_FOUND, "outils", "2"), "trouvé : outils x 2");
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
}

}  // namespace
