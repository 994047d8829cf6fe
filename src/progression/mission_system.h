// Missions are switched off in this game; the flow still reports its events here.
#pragma once

class clMissionSystem {
public:
    static constexpr int MISSION_EVENT_SCORE = 2;
    static constexpr int MISSION_EVENT_PLAY_GAME = 10;

    static void ResetMissionSlotsForNewRun() {}
    static void NotifyMissionEvent(int /*eventName*/, int /*paramCount*/, const int* /*paramData*/) {}
    static void EvaluateMissionSlotsCompletion() {}
};
