// Missions are switched off in this game and their table arrives with the missions work; the
// flow still reports its events here, and the mission-reward popup reads the slots and the
// definitions below (none yet: it then has nothing to reward).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class clMissionDefs {
public:
    static constexpr int MISSION_REWARD_TYPE_COINS = 0;
    static constexpr int MISSION_REWARD_TYPE_NOTIFICATION_CENTER_MSG = 1;
    static constexpr int cLANGUAGE_SLOTS = 6;

    // A mission's run-time slot (slot index = mission index).
    struct stMissionData {
        std::int32_t slotActive = 0;
        std::int32_t missionID = -1;
        std::int32_t missionDone = 0;
        std::int32_t missionClass = 0;
        std::int32_t executedAmount = 0;
        std::int32_t displayInGameAchievement = 0;
        std::int32_t displayEndGameAchievement = 0;  // completed and not yet rewarded at the camp
        std::int32_t bufferValue = 0;
    };
    // What the reward popup reads of a mission's definition.
    struct stMissionDefinition {
        std::array<std::string_view, cLANGUAGE_SLOTS> missionDesc{};
        std::int32_t rewardType = MISSION_REWARD_TYPE_COINS;
        std::int32_t rewardAmount = 0;
    };
    static std::vector<stMissionDefinition> missionDefinitions;
    static int MISSION_COUNT() { return static_cast<int>(missionDefinitions.size()); }
};

class clMissionLocStrings {
public:
    static const std::array<std::string_view, clMissionDefs::cLANGUAGE_SLOTS> cMSTR_MISSION_COMPLETED;
};

class clMissionSystem {
public:
    static constexpr int MISSION_EVENT_SCORE = 2;
    static constexpr int MISSION_EVENT_PLAY_GAME = 10;

    static std::vector<clMissionDefs::stMissionData> missionSlots;

    static void ResetMissionSlotsForNewRun() {}
    static void NotifyMissionEvent(int /*eventName*/, int /*paramCount*/, const int* /*paramData*/) {}
    static void EvaluateMissionSlotsCompletion() {}
};
