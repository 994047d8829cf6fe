// The tutorial's texts: every lesson's line in five languages, the English as the lessons say it.
#include <gtest/gtest.h>

#include <string_view>

#include "ui/loc_strings.h"

namespace {

TEST(TutorialTexts, EveryLineHasFiveLanguagesAndTheEnglishStandsAsWritten) {
    using L = clLocStrings;
    // The position in this list is the line's index in cLST_TUTORIAL_LINES, so a line put in the
    // middle there needs its English at the same place here. One entry too many does not compile;
    // one too few leaves an empty view at the end, which the checks below turn into a failure.
    static constexpr std::string_view kEnglish[L::cTUT_LINE_COUNT] = {
        "move right", "move left", "to dodge that zombie\nmove right!", "good!", "dash",
        "you can jump\nover obstacles\nand small zombie crowds", "let's try it", "alright!", "one more", "ok!",
        "dash through\nthose zombies!", "outstanding!", "time to fight back,\nlet's pick a weapon!", "take out those zombies",
        "pick another weapon", "look more zombies!", "one more thing...", "sometimes we can\ncall in some help", "oh yeah!",
        "do it again!", "but remember:\nyou don't have to\nkill everything\nall the time",
        "sometimes it's best to\ndodge and push through", "there is only one goal :\nto SURVIVE!"};
    for (int i = 0; i < L::cTUT_LINE_COUNT; ++i) {
        const clLocText& line = L::cLST_TUTORIAL_LINES[static_cast<std::size_t>(i)];
        EXPECT_EQ(line[0], kEnglish[i]) << i;
        for (int lang = 0; lang < 5; ++lang) EXPECT_FALSE(line[static_cast<std::size_t>(lang)].empty()) << i << " " << lang;
    }
    // These texts stand outside the list of lines, so each gets only the check for empty entries;
    // their wording is not fixed here.
    for (const clLocText* table : {&L::cLST_TUTORIAL_BTN_SKIP, &L::cLST_SUB_TUTORIAL_TITLE, &L::cLST_SUB_TUTORIAL_MSG, &L::cLST_SUB_TUTORIAL_BTN_GO}) {
        for (std::string_view entry : *table) EXPECT_FALSE(entry.empty());
    }
}

}  // namespace
