// Live pattern trials: a pattern that fills every lane with zombies cannot be survived and
// the trial says what killed the runner; a gentle one is survived; the dispenser plays the
// pattern alone and at its phase's speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "patterns/live_trial.h"
#include "run/enemies/pattern_reader.h"

namespace {

// Blocks as the run needs them; the patterns under trial sit in EASY and HARD.
const char* kLibrary = R"(shamble-patterns 1
block EASY
pattern gentle
  row .......
  row ...z...
  row .......
end
pattern zombie-wall
  row zzzzzzz
  row eeeeeee
  row zzzzzzz
  row kkkkkkk
  row zzzzzzz
  row zzzzzzz
end
pattern mine-wall
  row .......
  row ooooooo
  row .......
end
block MEDIUM
pattern m
  row .......
end
block HARD
pattern barrel-gap
  row bbb.bbb
  row .......
end
block COINS
pattern c
  row .......
end
block TUTORIAL
pattern t
  row .......
end
)";

clPatternDefs::stAllPatterns library() {
    clPatternDefs::stAllPatterns out;
    std::vector<clPatternReader::stProblem> problems;
    clPatternReader::mRead(kLibrary, out, problems);
    return out;
}

// Without grenades: two well placed ones open a gap even in the zombie wall.
patterns::TrialOptions options() {
    patterns::TrialOptions o;
    o.assetFolder = SHAMBLE_TEST_ASSETS;
    o.seeds = {1, 2};
    o.grenades = 0;
    return o;
}

TEST(PatternTrials, SaysWhichPatternsCanBeSurvivedAndWhatKills) {
    struct Case {
        int type, index;
        bool survived;
        const char* cause;  // part of the cause of a loss
    };
    const Case cases[] = {
        {clPatternDefs::EASY, 0, true, ""},
        {clPatternDefs::EASY, 1, false, "caught by a"},
        {clPatternDefs::EASY, 2, false, "blown up by a land mine"},
        {clPatternDefs::HARD, 0, true, ""},
    };
    const auto lib = library();
    for (const Case& c : cases) {
        const patterns::TrialResult r = patterns::tryPattern(lib, c.type, c.index, options());
        EXPECT_EQ(r.runs, 2);
        EXPECT_EQ(r.ok(), c.survived) << r.name << ": " << r.cause;
        if (c.survived) {
            EXPECT_EQ(r.cause, "") << r.name;
        } else {
            EXPECT_NE(r.cause.find(c.cause), std::string::npos) << r.name << ": " << r.cause;
        }
    }
}

TEST(PatternTrials, TheReportNamesEachPatternAndTheLosses) {
    const auto results = patterns::tryLibrary(library(), options());
    // The tutorial's patterns are not dealt by the dispenser: the boss fight comes after the
    // dealt blocks, then the lessons, which a one-pattern tutorial block cannot see through.
    ASSERT_EQ(results.size(), 8u);
    const std::string report = patterns::formatTrials(results);
    EXPECT_NE(report.find("live: EASY gentle at run speed 1.2: survived 2/2"), std::string::npos) << report;
    EXPECT_NE(report.find("live: EASY zombie-wall at run speed 1.2: NOT SURVIVED"), std::string::npos) << report;
    EXPECT_NE(report.find("caught by a"), std::string::npos) << report;
    EXPECT_NE(report.find("live: HARD barrel-gap at run speed 1.4: survived"), std::string::npos) << report;
    EXPECT_NE(report.find("live: BOSS truck boss at run speed 1.2: survived 2/2"), std::string::npos) << report;
    EXPECT_NE(report.find("live: TUTORIAL lessons at run speed 1.2: NOT SURVIVED 0/2 (seed 1: the tutorial was not over"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("live: 5/8 patterns survived"), std::string::npos) << report;
}

// The tutorial's eight lessons, with `mines` as the mines lesson's pattern.
clPatternDefs::stAllPatterns tutorialLibrary(const std::string& mines) {
    std::string text = std::string(kLibrary);
    text = text.substr(0, text.find("block TUTORIAL"));
    text += "block TUTORIAL\n";
    const std::string lessons[8] = {" row .......\n", " row zzz....\n", mines, " row bbb.bbb\n",
                                    " row ..lll..\n", " row ...z...\n", " row ..z....\n", " row lllllll\n"};
    for (int i = 0; i < 8; ++i) text += "pattern lesson" + std::to_string(i) + "\n row .......\n" + lessons[i] + "end\n";
    clPatternDefs::stAllPatterns out;
    std::vector<clPatternReader::stProblem> problems;
    clPatternReader::mRead(text, out, problems);
    for (const auto& p : problems) EXPECT_FALSE(p.pError) << p.pText;
    return out;
}

TEST(PatternTrials, TheLessonsArePlayedThroughAndALessonThatKillsIsNamed) {
    patterns::TrialOptions o = options();
    o.seeds = {1};
    const patterns::TrialResult good = patterns::tryTutorial(tutorialLibrary(" row ooo....\n"), o);
    EXPECT_TRUE(good.ok()) << good.cause;
    // Mines across the whole road: nobody gets through the mines lesson.
    const patterns::TrialResult bad = patterns::tryTutorial(tutorialLibrary(" row ooooooo\n"), o);
    EXPECT_FALSE(bad.ok());
    EXPECT_NE(bad.cause.find("lesson DASH_MINES"), std::string::npos) << bad.cause;
    EXPECT_NE(bad.cause.find("blown up by a land mine"), std::string::npos) << bad.cause;
}

}  // namespace
