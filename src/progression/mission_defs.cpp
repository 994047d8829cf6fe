/*
 * Builds the mission table as constant data: each line of the array calls `row`, which fills one
 * definition from the columns that differ and the values all missions share. A row's position is
 * the mission's id, and `cMISSIONS_OUT_OF_REACH` names rows by that same number, so inserting or
 * reordering rows changes which missions it hides and which stored status belongs to which
 * mission. Rows with the same event must stay next to each other, though the events need not
 * ascend: 3 is followed by 11, then 4 and 8. A row only points at its rule; the rule runs later,
 * when an event is reported.
 */
#include "progression/mission_defs.h"

#include "progression/mission_callbacks.h"

namespace {

using Text = clMissionLocStrings;
using Check = clMissionCallbacks;
using Defs = clMissionDefs;

// The columns every mission shares are fixed here; a row gives the rest.
constexpr Defs::stMissionDefinition row(const clMissionLocStrings::Text& aText, int aEvent, bool aOverTime, int aTarget,
                                     int aSubType, int aMinimum, int aSpecialItem, Defs::EvaluateFunction aRule,
                                     bool aImmediate) {
    // The member initialisers give every field a value first, so a field added to the struct but
    // not set here gets the same default in all the rows.
    Defs::stMissionDefinition d;
    d.missionClass = Defs::MISSION_CLASS_A;
    // Copies six string views, not their characters. The views point at string literals, which
    // live as long as the program, so the copy stays valid.
    d.missionDesc = aText;
    d.missionEvent = aEvent;
    // False in rows 4 to 6, 10 to 13 and 37. Row 14 needs true, because its five runs of 150 can
    // only add up if progress is carried over.
    d.overTime = aOverTime;
    d.displayRemaining = false;
    d.remainingSuffix = "";
    // The unit depends on the rule. Row 0 adds up coin amounts, so gains of 60 and 50 make 110 and
    // pass its target of 100. Row 14 counts runs, so its target is 5 while the 150 sits in the
    // minimum. A weapon report adds five, so row 35 reaches 600 after 120 reports.
    d.targetAmount = aTarget;
    // The number is read together with the event: 3 is a killer's type in row 22, a killed enemy's
    // type in row 27 and a weapon id in row 32. The 0 in the `MCB_Execute_X_Times` rows is a
    // filler, since that rule counts every event of its kind.
    d.targetSubType = aSubType;
    // The bound is inclusive: in row 10 a score of 100 counts and 99 does not.
    d.minimumRange = aMinimum;
    d.maximumRange = 0;
    d.rewardType = Defs::MISSION_REWARD_TYPE_COINS;
    // The reward does not grow with the target: row 0 and row 42 both carry 200. The 42 playable
    // missions together carry 42 x 200 = 8400 coins.
    d.rewardAmount = Defs::REWARD_LV_1;
    d.specialGameItemRequest = aSpecialItem;
    // Event and rule are chosen separately, which lets the death rows and the kill rows share the
    // sub-type rule.
    d.evaluateConditionsCallBack = aRule;
    d.requireImediateEvaluation = aImmediate;
    d.notificationCenterMessage = "";
    // Every argument must be a constant expression: `constinit` turns anything else into a compile
    // error instead of start-up work, so other static initialisers can already read the table. Too
    // many rows also fail to compile, but too few do not: the missing ones at the end would be
    // default definitions with a target of 0 and a null rule.
    return d;
}

}  // namespace

// Columns: text, event, kept across runs, target, sub-type (sub-type and weapon rules),
// minimum (minimum rules), special item, rule, saved at once.
constinit const std::array<clMissionDefs::stMissionDefinition, clMissionDefs::MISSION_COUNT>
    clMissionDefs::missionDefinitions = {
    row(Text::cMSTR_COLLECT_100_CURRENCY, 0, true, 100, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 0
    row(Text::cMSTR_COLLECT_500_CURRENCY, 0, true, 500, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 1
    row(Text::cMSTR_COLLECT_2500_CURRENCY, 0, true, 2500, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 2
    row(Text::cMSTR_COLLECT_5000_CURRENCY, 0, true, 5000, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 3
    row(Text::cMSTR_COLLECT_15_COINS_1_RUN, 0, false, 15, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 4
    row(Text::cMSTR_COLLECT_50_COINS_1_RUN, 0, false, 50, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 5
    row(Text::cMSTR_COLLECT_100_COINS_1_RUN, 0, false, 100, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 6
    row(Text::cMSTR_COLLECT_1_ROAD_WEAPON, 1, true, 1, 0, 0, 0, &Check::MCB_Execute_X_Times, false),  // 7
    row(Text::cMSTR_COLLECT_10_ROAD_WEAPONS, 1, true, 10, 0, 0, 0, &Check::MCB_Execute_X_Times, false),  // 8
    row(Text::cMSTR_COLLECT_50_ROAD_WEAPONS, 1, true, 50, 0, 0, 0, &Check::MCB_Execute_X_Times, false),  // 9
    row(Text::cMSTR_SCORE_100_POINTS, 2, false, 1, 0, 100, -1, &Check::MCB_Execute_X_Times_ValueOverMinimum, false),  // 10
    row(Text::cMSTR_SCORE_150_POINTS, 2, false, 1, 0, 150, -1, &Check::MCB_Execute_X_Times_ValueOverMinimum, false),  // 11
    row(Text::cMSTR_SCORE_200_POINTS, 2, false, 1, 0, 200, -1, &Check::MCB_Execute_X_Times_ValueOverMinimum, false),  // 12
    row(Text::cMSTR_SCORE_300_POINTS, 2, false, 1, 0, 300, -1, &Check::MCB_Execute_X_Times_ValueOverMinimum, false),  // 13
    row(Text::cMSTR_SCORE_150_POINTS_5_TIMES, 2, true, 5, 0, 150, -1, &Check::MCB_Execute_X_Times_ValueOverMinimum, false),  // 14
    row(Text::cMSTR_SCORE_300_POINTS_3_TIMES, 2, true, 3, 0, 300, -1, &Check::MCB_Execute_X_Times_ValueOverMinimum, false),  // 15
    row(Text::cMSTR_COMPLETE_10_CHALLENGES, 3, true, 10, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 16
    row(Text::cMSTR_COMPLETE_25_CHALLENGES, 3, true, 25, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 17
    row(Text::cMSTR_COMPLETE_ALL_CHALLENGES, 3, true, 53, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 18
    row(Text::cMSTR_UNLOCK_1_CHARS, 11, true, 1, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 19
    row(Text::cMSTR_UNLOCK_3_CHARS, 11, true, 3, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 20
    row(Text::cMSTR_UNLOCK_ALL_CHARS, 11, true, 8, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 21
    row(Text::cMSTR_DEATH_ZOMBIE_50_TIMES, 4, true, 50, 3, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 22
    row(Text::cMSTR_DEATH_BIG_ZOMBIE_30_TIMES, 4, true, 30, 7, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 23
    row(Text::cMSTR_DEATH_30_MINES, 4, true, 30, 6, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 24
    row(Text::cMSTR_DEATH_SPOOL_15_TIMES, 4, true, 15, 8, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 25
    row(Text::cMSTR_DEATH_ZOMBIE_1000, 4, true, 1000, 3, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 26
    row(Text::cMSTR_KILL_100_ZOMBIES, 8, true, 100, 3, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 27
    row(Text::cMSTR_KILL_50_BIG_ZOMBIES, 8, true, 50, 7, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 28
    row(Text::cMSTR_EXPLODE_100_RED_BARRELS, 8, true, 100, 5, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 29
    row(Text::cMSTR_KILL_1000_ZOMBIES, 8, true, 1000, 3, 0, -1, &Check::MCB_Execute_X_Times_Subtype, false),  // 30
    row(Text::cMSTR_SLAM_INTO_40_BARRELS, 12, true, 40, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 31
    row(Text::cMSTR_FIRE_1000_PISTOL, 5, true, 1000, 3, 0, 0, &Check::MCB_Execute_X_Times_With_Weapon, true),  // 32
    row(Text::cMSTR_200_RPG, 5, true, 200, 5, 0, 0, &Check::MCB_Execute_X_Times_With_Weapon, true),  // 33
    row(Text::cMSTR_2000_MINIGUN, 5, true, 2000, 2, 0, 28, &Check::MCB_Execute_X_Times_With_Weapon, true),  // 34
    row(Text::cMSTR_600_SHOTGUN, 5, true, 600, 6, 0, 0, &Check::MCB_Execute_X_Times_With_Weapon, true),  // 35
    row(Text::cMSTR_750_RIFLE, 5, true, 750, 4, 0, 0, &Check::MCB_Execute_X_Times_With_Weapon, true),  // 36
    row(Text::cMSTR_SHARE_SCORE_WITH_FRIEND, 6, false, 1, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 37
    row(Text::cMSTR_PLAY_10_TIMES, 10, true, 10, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 38
    row(Text::cMSTR_PLAY_50_TIMES, 10, true, 50, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 39
    row(Text::cMSTR_PLAY_100_TIMES, 10, true, 100, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 40
    row(Text::cMSTR_PLAY_400_TIMES, 10, true, 400, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 41
    row(Text::cMSTR_PLAY_1000_TIMES, 10, true, 1000, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 42
    row(Text::cMSTR_AIRSTRIKE_10, 9, true, 10, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 43
    row(Text::cMSTR_AIRSTRIKE_50, 9, true, 50, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 44
    row(Text::cMSTR_AIRSTRIKE_150, 9, true, 150, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 45
    row(Text::cMSTR_COLLECT_5_GIFTS, 7, true, 5, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 46
    row(Text::cMSTR_COLLECT_20_GIFTS, 7, true, 20, 0, 0, -1, &Check::MCB_Execute_X_Times, true),  // 47
    row(Text::cMSTR_ZOMBIE_DASH_30, 13, true, 30, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 48
    row(Text::cMSTR_ZOMBIE_DASH_150, 13, true, 150, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 49
    row(Text::cMSTR_ZOMBIE_BOSS_KILL_1, 14, true, 1, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 50
    row(Text::cMSTR_ZOMBIE_BOSS_KILL_10, 14, true, 10, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 51
    row(Text::cMSTR_ZOMBIE_BOSS_KILL_50, 14, true, 50, 0, 0, -1, &Check::MCB_Execute_X_Times, false),  // 52
};
