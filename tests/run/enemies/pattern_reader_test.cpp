/*
 * Feeds pattern library text to the reader and looks at both results it fills: the parsed blocks
 * and the list of problems. Bad text is expected to be mended or dropped while the five blocks and
 * their limits hold, and this is tried with small handwritten libraries and with randomly damaged
 * copies of the real one. Other tests load the library into the static data of clPatternDefs, or
 * pass parsed patterns to the checker, which judges whether they can be played and obey the
 * content rules.
 */
#include "run/enemies/pattern_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/generic_holder.h"
#include "run/enemies/pattern_check.h"
#include "run/run_fixture.h"

namespace {

using Defs = clPatternDefs;

// A small library with all five blocks filled. Tests append further text to it: naming a block
// again adds to that block, so a pattern appended under EASY lands at index 2, after a and b.
const char* kFiveBlocks =
    "shamble-patterns 1\n"
    "block EASY\npattern a\n row ...z...\nend\npattern b\n row z......\nend\n"
    "block MEDIUM\npattern m\n row ..b....\nend\n"
    "block HARD\npattern h\n row ...o...\nend\n"
    "block COINS\npattern c\n row ...$...\nend\n"
    "block TUTORIAL\npattern t\n row .......\nend\n";

// The flag tells whether the matching problem must be an error or a mere warning.
struct LimitCase {
    const char* name;
    std::string text;
    const char* problem;  // a fragment of the one problem expected
    bool error;
};

TEST(PatternReader, LimitViolationsAreReportedAndMended) {
    const std::string head = "shamble-patterns 1\n";
    // Every block but EASY, so a case can vary EASY alone.
    const std::string rest =
        "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
        "block COINS\npattern c\n row .......\nend\nblock TUTORIAL\npattern t\n row .......\nend\n";
    const std::string easyTwo = "block EASY\npattern a\n row .......\nend\npattern b\n row .......\nend\n";
    // A missing or empty block is an error; a dropped pattern, a short row or an unknown symbol is
    // not. The two cases that lose a pattern supply three, so EASY still has two left.
    const LimitCase cases[] = {
        {"ten rows", head + "block EASY\npattern long\n" +
                         [] { std::string r; for (int i = 0; i < 10; ++i) r += " row ...z...\n"; return r; }() +
                         "end\npattern b\n row .......\nend\npattern c\n row .......\nend\n" + rest,
         "more than the ladder's 9; dropped", false},
        {"five lanes", head + "block EASY\npattern a\n row ..z..\nend\npattern b\n row .......\nend\n" + rest,
         "fewer than 7; the missing lanes stay empty", false},
        {"unknown symbol", head + "block EASY\npattern a\n row ..Q....\nend\npattern b\n row .......\nend\n" + rest,
         "unknown lane symbol 'Q'", false},
        {"four blocks", head + easyTwo + "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
                                          "block COINS\npattern c\n row .......\nend\n",
         "4 of its 5 blocks", true},
        {"empty easy", head + "block EASY\n" + rest, "block EASY is empty", true},
        {"empty coins", head + easyTwo + "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
                                         "block COINS\nblock TUTORIAL\npattern t\n row .......\nend\n",
         "block COINS is empty", true},
        {"no rows", head + "block EASY\npattern a\nend\npattern b\n row .......\nend\npattern c\n row .......\nend\n" + rest,
         "has no rows; dropped", false},
    };
    for (const LimitCase& c : cases) {
        Defs::stAllPatterns out;
        std::vector<clPatternReader::stProblem> problems;
        clPatternReader::mRead(c.text, out, problems);
        bool found = false;
        for (const auto& p : problems) {
            if (p.pText.find(c.problem) != std::string::npos) {
                found = true;
                EXPECT_EQ(p.pError, c.error) << c.name;
            }
        }
        EXPECT_TRUE(found) << c.name;
        // Holds for the four-block text as well: the absent block is still present in the result,
        // so indexing by pattern type stays valid.
        ASSERT_EQ(out.pAllPatterns.size(), 5u) << c.name;
        for (const auto& block : out.pAllPatterns) {
            for (const auto& pattern : block.pPattern) {
                EXPECT_GE(pattern.size(), 1u) << c.name;
                EXPECT_LE(pattern.size(), 9u) << c.name;
            }
        }
    }
}

TEST(PatternReader, BadLanesAreLeftEmptyAndTheRestKept) {
    Defs::stAllPatterns out;
    std::vector<clPatternReader::stProblem> problems;
    // Three symbols for seven lanes, the middle one unknown, so lanes 3 to 6 are missing
    // altogether.
    clPatternReader::mRead(std::string("shamble-patterns 1\nblock EASY\npattern a\n row z?b\nend\n"), out, problems);
    const auto& row = out.pAllPatterns[0].pPattern.at(0).at(0);
    EXPECT_EQ(row.nodeInstruction[0], Defs::NI_ENMY);
    EXPECT_EQ(row.nodeParamA[0], Defs::NP_EN_A);
    EXPECT_EQ(row.nodeInstruction[1], Defs::NI_VOID);  // '?' is no symbol
    // The unknown symbol keeps its place, so the b stays in lane 2 and does not slide into lane 1.
    EXPECT_EQ(row.nodeParamA[2], Defs::NP_EN_B);
    for (int lane = 3; lane < 7; ++lane) EXPECT_EQ(row.nodeInstruction[static_cast<std::size_t>(lane)], Defs::NI_VOID);
}

TEST(PatternReader, NotALibraryIsRefused) {
    // An empty text, a wrong first line, and the right word with a version other than 1.
    for (const char* text : {"", "hello\n", "shamble-patterns 2\nblock EASY\n"}) {
        Defs::stAllPatterns out;
        std::vector<clPatternReader::stProblem> problems;
        EXPECT_FALSE(clPatternReader::mRead(text, out, problems)) << text;
        ASSERT_FALSE(problems.empty());
        EXPECT_TRUE(problems.front().pError);
    }
}

TEST(PatternReader, SymbolsCarryEveryField) {
    Defs::stAllPatterns out = testing_run::library(std::string(kFiveBlocks) + "block EASY\npattern all\n row $+msp.-\n row zbxoer. 1 4 5\n row tkl....\nend\n",
                                                   true);
    const auto& p = out.pAllPatterns[0].pPattern.at(2);
    EXPECT_EQ(p[0].patternInstruction, Defs::PI_NOP);
    // The symbols + m s p all give slot 2 and differ in the second parameter: -1, 0, 1 and 2. Both
    // '.' and '-' leave the slot at 0, so it takes the instruction to tell them apart.
    const std::array<int, 7> slots0{1, 2, 2, 2, 2, 0, 0};
    const std::array<int, 7> params0{0, -1, 0, 1, 2, 0, 0};
    EXPECT_EQ(p[0].nodeParamA, slots0);
    EXPECT_EQ(p[0].nodeParamB, params0);
    EXPECT_EQ(p[0].nodeInstruction[6], Defs::NI_DISA);
    // The three numbers after the lanes, "1 4 5", become the row's instruction and its two
    // parameters. A row without them gets PI_NOP, as the first row shows.
    EXPECT_EQ(p[1].patternInstruction, 1);
    EXPECT_EQ(p[1].patternParam1, 4);
    EXPECT_EQ(p[1].patternParam2, 5);
    const std::array<int, 7> slots1{3, 4, 5, 6, 7, 8, 0};
    EXPECT_EQ(p[1].nodeParamA, slots1);
    EXPECT_EQ(p[2].nodeParamA[0], 12);
    EXPECT_EQ(p[2].nodeParamA[1], 13);
    EXPECT_EQ(p[2].nodeParamA[2], 14);
}

class PatternAsset : public testing_run::RunFixture {};

// A failed load still leaves five blocks, each empty, so mCount can be asked about every type.
TEST_F(PatternAsset, MissingAssetBootsWithAnEmptyLibrary) {
    runtime.resources().setRoot("/nonexistent");
    clPatternDefs::mLoadPatternDefs();
    EXPECT_EQ(log().countContaining("ERROR: Pattern library not found"), 1);
    ASSERT_EQ(clPatternDefs::pPatternData.pAllPatterns.size(), 5u);
    for (int t = 0; t < 5; ++t) EXPECT_EQ(clPatternDefs::mCount(t), 0);
    EXPECT_TRUE(clPatternDefs::lstEasyIndexShuffle.empty());
}

TEST_F(PatternAsset, ShippedLibraryLoadsCleanAndPassesTheChecker) {
    clPatternDefs::mLoadPatternDefs();
    EXPECT_EQ(log().errorCount(), 0);
    EXPECT_EQ(log().warningCount(), 0);
    EXPECT_GE(clPatternDefs::mCount(Defs::EASY), 8);
    EXPECT_GE(clPatternDefs::mCount(Defs::MEDIUM), 13);
    EXPECT_GE(clPatternDefs::mCount(Defs::HARD), 8);
    EXPECT_GE(clPatternDefs::mCount(Defs::COINS), 4);
    EXPECT_EQ(clPatternDefs::mCount(Defs::TUTORIAL), 8);
    // The shuffle list needs one entry per EASY pattern.
    EXPECT_EQ(static_cast<int>(clPatternDefs::lstEasyIndexShuffle.size()), clPatternDefs::mCount(Defs::EASY));
    const auto report = clPatternCheck::mCheck(clPatternDefs::pPatternData);
    EXPECT_TRUE(report.failures.empty()) << clPatternCheck::mFormat(report);
}

TEST(PatternCheck, WallsWithoutAGapOrWithGapsTooFarApartAreNotPassable) {
    struct Case {
        const char* rows;
        float speed;
        bool passable;
    };
    // A gap is no use if the player cannot reach it in time. In the fifth case it moves from lane
    // 6 to lane 0 with seven free rows between, which is still too far at speed 1.2. In the sixth,
    // lanes 2 to 4 are open in both obstacle rows, so running straight on is enough.
    const Case cases[] = {
        {" row bbbbbbb\n", 1.2f, false},
        {" row bbb.bbb\n", 1.2f, true},
        {" row .bbbbbb\n", 1.2f, true},                        // gap at the kerb
        {" row bbbbbb.\n row .bbbbbb\n", 1.2f, false},          // gap jumps across the road in one row
        {" row bbbbbb.\n row .......\n row .......\n row .......\n row .......\n row .......\n row .......\n row .......\n row .bbbbbb\n", 1.2f, false},
        {" row bb.....\n row .......\n row .......\n row .......\n row .....bb\n", 1.2f, true},
        {" row zzzzzzz\n", 1.2f, true},                         // zombies are not static obstacles
    };
    for (const Case& c : cases) {
        auto lib = testing_run::library(std::string(kFiveBlocks) + "block HARD\npattern p\n" + c.rows + "end\n", true);
        // The case was appended to HARD, behind the pattern already there, so it is the last one.
        const auto& pattern = lib.pAllPatterns[Defs::HARD].pPattern.back();
        EXPECT_EQ(clPatternCheck::mPassable(pattern, c.speed), c.passable) << c.rows;
    }
}

TEST(PatternCheck, ContentRulesAreEnforced) {
    auto lib = testing_run::library(kFiveBlocks, true);
    // Lane 2 already holds an enemy, so changing its slot is enough to make it a tank. Lane 3 was
    // empty and needs the slot and the instruction before it counts as the second tank.
    lib.pAllPatterns[Defs::MEDIUM].pPattern[0][0].nodeParamA[2] = 12;
    lib.pAllPatterns[Defs::MEDIUM].pPattern[0][0].nodeParamA[3] = 12;  // not NI_ENMY: ignored
    lib.pAllPatterns[Defs::MEDIUM].pPattern[0][0].nodeInstruction[3] = Defs::NI_ENMY;
    lib.pAllPatterns[Defs::HARD].pPattern[0][0].nodeParamA[3] = 0;     // a bullet placed by a pattern
    const auto report = clPatternCheck::mCheck(lib);
    const std::string text = clPatternCheck::mFormat(report);
    EXPECT_NE(text.find("more than one tank"), std::string::npos) << text;
    EXPECT_NE(text.find("slot 0 may not be placed"), std::string::npos) << text;
    EXPECT_NE(text.find("block EASY has 2 patterns, fewer than 8"), std::string::npos) << text;
}

}  // namespace

namespace {

// Outside bytes: mangled copies of the shipped library never break the reader or its limits.
TEST(PatternReader, MangledLibrariesStayWithinTheLimits) {
    // Binary mode keeps the bytes as they are stored, with no newline translation.
    std::ifstream in(std::string(SHAMBLE_TEST_ASSETS) + "/Data/PatternDefs.txt", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string original = text.str();
    // A file that failed to open would give an empty string, and the edits below need at least one
    // character to work on.
    ASSERT_FALSE(original.empty());
    // The fixed seed makes each run try the same edits, so a failing round can be repeated.
    engine::Random rng(2024);
    for (int round = 0; round < 300; ++round) {
        std::string mangled = original;
        const int edits = rng.range(1, 40);
        for (int e = 0; e < edits; ++e) {
            // The upper bound has to be exclusive, or mangled[at] could write one past the last
            // character.
            const auto at = static_cast<std::size_t>(rng.range(0, static_cast<int>(mangled.size())));
            switch (rng.range(0, 4)) {
                case 0: mangled[at] = static_cast<char>(rng.range(0, 256)); break;
                // A count reaching past the end is fine, since erase stops at the end of the
                // string.
                case 1: mangled.erase(at, static_cast<std::size_t>(rng.range(1, 30))); break;
                // Ten symbols are more than the seven lanes, and repeated inserts can push a
                // pattern past nine rows.
                case 2: mangled.insert(at, " row zzzzzzzzzz\n"); break;
                default: mangled.resize(at); break;
            }
            // Cutting at position 0, or erasing all that is left, empties the text and leaves no
            // valid position for a further edit.
            if (mangled.empty()) break;
        }
        Defs::stAllPatterns out;
        std::vector<clPatternReader::stProblem> problems;
        clPatternReader::mRead(mangled, out, problems);
        ASSERT_EQ(out.pAllPatterns.size(), 5u);
        for (const auto& block : out.pAllPatterns) {
            // Names and patterns are parallel lists, so dropping a pattern must drop its name too.
            ASSERT_EQ(block.pPattern.size(), block.pNames.size());
            for (const auto& pattern : block.pPattern) {
                ASSERT_GE(pattern.size(), 1u);
                ASSERT_LE(pattern.size(), 9u);
                for (const auto& row : pattern) {
                    for (int lane = 0; lane < 7; ++lane) {
                        const auto l = static_cast<std::size_t>(lane);
                        // The first parameter is an enemy slot only under this instruction; in
                        // other lanes it says nothing about a slot.
                        if (row.nodeInstruction[l] != Defs::NI_ENMY) continue;
                        const int slot = row.nodeParamA[l];
                        // Slot 0, the bullet, must never come out of the reader, however the text
                        // is damaged.
                        EXPECT_TRUE((slot >= 1 && slot <= 14) || slot == Defs::NP_EN_H) << slot;
                    }
                }
            }
        }
    }
}

}  // namespace
