// The 53 missions row by row as the design's table has them: text, event, rule, target, the
// sub-type or minimum, whether progress lasts across runs and whether it is saved at once, and
// the columns every row shares.
#include "progression/mission_defs.h"

#include <gtest/gtest.h>

#include <set>

#include "progression/mission_callbacks.h"

namespace {

using D = clMissionDefs;
using C = clMissionCallbacks;

// Checks the mission definitions against a hand-written copy of the design, one row per mission.
// Each row names its mission by index and its rule by a Rule value, which ruleOf turns into the
// callback the definition must hold. The rule also decides which definition field the row's shared
// last number is compared with. The callbacks are compared by address and not run, so what they
// compute is outside this test.
enum Rule { Count, Minimum, Subtype, Weapon };

// Columns that differ between missions; values common to all of them are written out in the test
// instead.
struct Row {
    // Position in missionDefinitions, and the label a failure is reported under.
    int index;
    const char* text;
    // Missions can share an event and differ further on: rows 22 and 27 both have sub-type 3, but
    // events 4 and 8.
    int event;
    Rule rule;
    int target;
    // Count rows put 0 here, and it is not compared with anything.
    int subOrMinimum;  // sub-type for the sub-type and weapon rules, minimum for the minimum rule
    bool keep;         // progress lasts across runs
    bool now;          // saved in the frame it changes
};

// The test looks definitions up by index, not by position here, so each index from 0 to 52 has to
// appear once: a repeated one would leave another mission unchecked while the row count still
// matched. Row 18's target equals the number of missions, so adding a mission touches that row
// too.
const Row kRows[] = {
        {0, "collect 100 coins", 0, Count, 100, 0, true, false},
        {1, "collect 500 coins", 0, Count, 500, 0, true, false},
        {2, "collect 2500 coins", 0, Count, 2500, 0, true, false},
        {3, "collect 5000 coins", 0, Count, 5000, 0, true, false},
        {4, "collect 15 coins in one run", 0, Count, 15, 0, false, false},
        {5, "collect 50 coins in one run", 0, Count, 50, 0, false, false},
        {6, "collect 100 coins in one run", 0, Count, 100, 0, false, false},
        {7, "collect one road weapon", 1, Count, 1, 0, true, false},
        {8, "collect 10 road weapons", 1, Count, 10, 0, true, false},
        {9, "collect 50 road weapons", 1, Count, 50, 0, true, false},
        {10, "run 100m", 2, Minimum, 1, 100, false, false},
        {11, "run 150m", 2, Minimum, 1, 150, false, false},
        {12, "run 200m", 2, Minimum, 1, 200, false, false},
        {13, "run 300m", 2, Minimum, 1, 300, false, false},
        {14, "run 150m 5 times", 2, Minimum, 5, 150, true, false},
        {15, "run 300m 3 times", 2, Minimum, 3, 300, true, false},
        {16, "complete 10 missions", 3, Count, 10, 0, true, true},
        {17, "complete 25 missions", 3, Count, 25, 0, true, true},
        {18, "complete all missions", 3, Count, 53, 0, true, true},
        {19, "buy a weapon upgrade", 11, Count, 1, 0, true, true},
        {20, "buy 3 weapon upgrades", 11, Count, 3, 0, true, true},
        {21, "buy 8 weapon upgrades", 11, Count, 8, 0, true, true},
        {22, "50 zombie bites", 4, Subtype, 50, 3, true, false},
        {23, "30 big zombie bites", 4, Subtype, 30, 7, true, false},
        {24, "trigger 30 land mines", 4, Subtype, 30, 6, true, false},
        {25, "15 flaming spool deaths", 4, Subtype, 15, 8, true, false},
        {26, "turn into a zombie 1000 times", 4, Subtype, 1000, 3, true, false},
        {27, "kill 100 zombies", 8, Subtype, 100, 3, true, false},
        {28, "kill 50 big zombies", 8, Subtype, 50, 7, true, false},
        {29, "explode red 100 barrels", 8, Subtype, 100, 5, true, false},
        {30, "kill 1000 zombies", 8, Subtype, 1000, 3, true, false},
        {31, "slam into 40 barrels", 12, Count, 40, 0, true, false},
        {32, "1000 pistol shots", 5, Weapon, 1000, 3, true, true},
        {33, "200 RPG rockets", 5, Weapon, 200, 5, true, true},
        {34, "2000 Minigun shots", 5, Weapon, 2000, 2, true, true},
        {35, "600 Shotgun shells", 5, Weapon, 600, 6, true, true},
        {36, "750 rifle shots", 5, Weapon, 750, 4, true, true},
        {37, "share your score with a friend", 6, Count, 1, 0, false, true},
        {38, "play 10 times", 10, Count, 10, 0, true, false},
        {39, "play 50 times", 10, Count, 50, 0, true, false},
        {40, "play 100 times", 10, Count, 100, 0, true, false},
        {41, "play 400 times", 10, Count, 400, 0, true, false},
        {42, "play 1.000 times", 10, Count, 1000, 0, true, false},
        {43, "10 Air Strikes", 9, Count, 10, 0, true, false},
        {44, "50 Air Strikes", 9, Count, 50, 0, true, false},
        {45, "150 Air Strikes", 9, Count, 150, 0, true, false},
        {46, "collect 5 gifts", 7, Count, 5, 0, true, true},
        {47, "collect 20 gifts", 7, Count, 20, 0, true, true},
        {48, "dash through 30 zombies", 13, Count, 30, 0, true, false},
        {49, "dash through 150 zombies", 13, Count, 150, 0, true, false},
        {50, "defeat 1 zombie boss", 14, Count, 1, 0, true, false},
        {51, "defeat 10 zombie bosses", 14, Count, 10, 0, true, false},
        {52, "defeat 50 zombie bosses", 14, Count, 50, 0, true, false},
};

D::EvaluateFunction ruleOf(Rule aRule) {
    switch (aRule) {
        case Count: return &C::MCB_Execute_X_Times;
        case Minimum: return &C::MCB_Execute_X_Times_ValueOverMinimum;
        case Subtype: return &C::MCB_Execute_X_Times_Subtype;
        case Weapon: return &C::MCB_Execute_X_Times_With_Weapon;
    }
    // Each Rule value returns inside the switch; this line is for a value outside the enum.
    return nullptr;
}

TEST(MissionTable, EveryRowAsDesigned) {
    // An assertion rather than an expectation: with a different number of rows the test stops
    // before the loop indexes the definitions.
    ASSERT_EQ(std::size(kRows), static_cast<std::size_t>(D::MISSION_COUNT));
    // The road-weapon and shot missions ask for a special item: 28 for the minigun, 0 for the rest.
    const std::set<int> specialZero = {7, 8, 9, 32, 33, 35, 36};
    for (const Row& row : kRows) {
        // The expectations below don't stop the loop, so one run can report several missions, and
        // the index tells them apart.
        SCOPED_TRACE(row.index);
        const D::stMissionDefinition& d = D::missionDefinitions[static_cast<std::size_t>(row.index)];
        EXPECT_EQ(d.missionDesc[0], row.text);
        EXPECT_EQ(d.missionEvent, row.event);
        EXPECT_EQ(d.evaluateConditionsCallBack, ruleOf(row.rule));
        // For a minimum rule this counts runs, not metres: row 14 needs 5 runs, with 150 in
        // minimumRange.
        EXPECT_EQ(d.targetAmount, row.target);
        // Weapon rows keep their number in targetSubType just as sub-type rows do; only the
        // callback separates the two.
        if (row.rule == Minimum) {
            EXPECT_EQ(d.minimumRange, row.subOrMinimum);
        } else if (row.rule == Subtype || row.rule == Weapon) {
            EXPECT_EQ(d.targetSubType, row.subOrMinimum);
        }
        // Rows 0 and 6 share event, rule and target 100; apart from the text, only this flag
        // separates a lifetime total from a single run.
        EXPECT_EQ(d.overTime, row.keep);
        // Independent of the flag above: row 37 is saved at once though its progress doesn't last
        // across runs.
        EXPECT_EQ(d.requireImediateEvaluation, row.now);
        // Row 34 is tested first and gives 28, rows in the set give 0, and the rest give -1, so
        // mission 0 expects -1.
        EXPECT_EQ(d.specialGameItemRequest, row.index == 34 ? 28 : specialZero.count(row.index) ? 0 : -1);
        // Shared by every row.
        EXPECT_EQ(d.missionClass, D::MISSION_CLASS_A);
        EXPECT_FALSE(d.displayRemaining);
        EXPECT_EQ(d.remainingSuffix, "");
        // Zero for the minimum rows as well: they set only a lower bound.
        EXPECT_EQ(d.maximumRange, 0);
        EXPECT_EQ(d.rewardType, D::MISSION_REWARD_TYPE_COINS);
        EXPECT_EQ(d.rewardAmount, 200);
        EXPECT_EQ(d.notificationCenterMessage, "");
    }
}

}  // namespace
