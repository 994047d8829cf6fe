// The map screen's trip state: the statics the run engine, the runner, the dispenser and the
// help screen read, and the two rules of a trip's risk and of what follows it. They outlive
// every screen; the map screen itself builds on them.
#pragma once

class clSubMap {
public:
    static constexpr int cMISSION_TYPE_HELP = 0;
    static constexpr int cACTIVITY_NONE = -1;
    static constexpr int cACTIVITY_TRADE = 1;
    static constexpr int cACTIVITY_HELP = 2;
    static constexpr int cACTIVITY_ROBBED = 3;

    static int metaRunLength;      // 0 short, 1 medium, 2 long
    static int targetDistance;     // metres of the current trip
    static bool onMission;         // the current run is a help mission
    static int missionType;        // cMISSION_TYPE_HELP is the only one
    static int riskFactor;         // percent, drawn at every map start
    static int lastActivityType;   // carries over trips: no robbery twice in a row
    static int debugForceActivity;  // -1 = off; the debug buttons force an outcome

    // riskFactor = uniform 0..24.
    static void CalculateRiskForCurrentRun();
    // The screen that follows a trip the player chose to go on with: help (8), trade (9),
    // robbery (10), or the main screen (0) for an unknown mission type.
    static int GetDecisionTargetSubMenuID();

    static void mResetStatics();
};
