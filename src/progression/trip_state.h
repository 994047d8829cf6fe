// The trip's lasting state, written by the map screen and read by the run, the decision
// panel and the screens that follow a trip: the map's trip statics and its two rules (the
// trip's risk, and what follows a trip the player goes on with), the help screen's mode and
// the robbers' target. They outlive every screen. Each screen inherits its state class
// (clSubMap from clTripState, clSubHelp from clHelpState, clSubRobbed from clRobbedState), so
// `clSubMap::targetDistance` and `clTripState::targetDistance` are one value; the run, which
// sits below the screens, names the state class.
#pragma once

// The map screen's trip statics.
class clTripState {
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
    // A finished trip unlocks the next length: a short one the medium, a medium one the long.
    static void EvaluateMapUnlockDistanceOption();
    // Having helped a survivor once unlocks trade (the market, and traders after trips).
    static void EvaluateMapUnlockTradeOption();
    // The help mission is over (the player died, or was thanked).
    static void ClearMission() { onMission = false; }
    // The screen that follows a trip the player chose to go on with: help (8), trade (9),
    // robbery (10), or the main screen (0) for an unknown mission type.
    static int GetDecisionTargetSubMenuID();

    // Trips started by length (50, 75, 100 m) and trips that reached their end, since start.
    static int pTripsStarted[3];
    static int pTripsFinished;
    static void mCountTripStart();

    static void mResetStatics();
};

// Whether the help screen asks for help or rewards a finished help mission; set by the trip
// outcome before the screen is requested.
class clHelpState {
public:
    static constexpr int cMODE_IDLE = -1;
    static constexpr int cMODE_ASK_HELP = 0;
    static constexpr int cMODE_MISSION_COMPLETED = 1;

    static int mode;
    static int lastCharacterIdx;  // the stranger shown when help was asked
    // A finished help mission's reward is still to be given: once per entry into the
    // mission-completed mode, however often the screen is made.
    static bool rewardPending;

    static void mEnterMode(int aMode) {
        mode = aMode;
        rewardPending = aMode == cMODE_MISSION_COMPLETED;
    }
    static void mResetStatics() {
        mode = cMODE_IDLE;
        lastCharacterIdx = 0;
        rewardPending = false;
    }
};

// Which inventory slot the robbers go for; chosen by the trip outcome before the screen opens.
class clRobbedState {
public:
    static int consumableProductToSteal;  // shop slot, -1 until a robbery is chosen

    static void mResetStatics() { consumableProductToSteal = -1; }
};
