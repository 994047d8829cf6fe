// The missions: their constants, the event ids game code reports, the record types of a
// mission's definition, its run-time slot and its stored status, and the table of the 53
// missions. The table is ordered so that the missions of one event are contiguous: the
// mission system scans only the run of its event.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "progression/mission_loc_strings.h"

class clMissionDefs {
public:
    static constexpr int cMISSION_ABSOLUTE_MAX_COUNT = 100;  // entries of the stored status
    static constexpr int MISSION_CLASS_A = 0;
    static constexpr int MISSION_CLASS_COUNT = 1;
    static constexpr int MISSION_REWARD_TYPE_COINS = 0;
    static constexpr int MISSION_REWARD_TYPE_NOTIFICATION_CENTER_MSG = 1;
    static constexpr int KNOWN_MISSION_EVENT_TYPES_COUNT = 15;
    static constexpr int MISSION_RESULT_NOT_RELEVANT = -1;
    static constexpr int MISSION_RESULT_NOT_COMPLETED = 0;
    static constexpr int MISSION_RESULT_COMPLETED = 1;
    static constexpr std::string_view STR_REMAINING_SUFFIX = " remaining";
    static constexpr std::string_view STR_LEFT_SUFFIX = " left";
    static constexpr int REWARD_LV_1 = 200;
    static constexpr int cLANGUAGE_SLOTS = clMissionLocStrings::cLANGUAGE_SLOTS;

    // Event ids, with what reports them in this game.
    static constexpr int MISSION_EVENT_GOT_CURRENCY = 0;         // coins enter the wallet: how many
    static constexpr int MISSION_EVENT_GOT_COLLECTABLE = 1;      // an ammunition box is picked up
    static constexpr int MISSION_EVENT_SCORE = 2;                // the run is over: its score
    static constexpr int MISSION_EVENT_CHALLENGE_COMPLETED = 3;  // the system: missions completed a frame before
    static constexpr int MISSION_EVENT_DEATH_BY_HAZARD = 4;      // the runner is killed: the killer's type
    static constexpr int MISSION_EVENT_FIRE_WEAPON = 5;          // every fifth bullet: the weapon id
    static constexpr int MISSION_EVENT_SHARE_SCORE = 6;          // a new best is shared from the game-over screen
    static constexpr int MISSION_EVENT_COLLECT_A_GIFT = 7;       // the trader's video gift is taken
    static constexpr int MISSION_EVENT_KILL_HAZARD = 8;          // an enemy is killed: its type
    static constexpr int MISSION_EVENT_AIR_STRIKE = 9;           // an air strike is set up
    static constexpr int MISSION_EVENT_PLAY_GAME = 10;           // a run starts
    static constexpr int MISSION_EVENT_BUY_WEAPON = 11;          // a weapon upgrade is bought at the camp
    static constexpr int MISSION_EVENT_SLAM_BARRELS = 12;        // the runner runs into a barrel
    static constexpr int MISSION_EVENT_ZOMBIE_DASH = 13;         // the runner pushes a zombie over
    static constexpr int MISSION_EVENT_BOSS_KILL = 14;           // a boss's life runs out

    // A mission's rule: (event id, the event's value, the reporter's data (always empty), slot
    // index) -> not relevant (-1), counted (0) or completed (1).
    using EvaluateFunction = int (*)(int aEvent, int aParamCount, const void* aParamData, int aSlot);

    // Immutable after static initialisation.
    struct stMissionDefinition {
        std::int32_t missionClass = MISSION_CLASS_A;
        clMissionLocStrings::Text missionDesc{};
        std::int32_t missionEvent = 0;
        bool overTime = false;  // progress carries over from run to run
        bool displayRemaining = false;
        std::string_view remainingSuffix;
        std::int32_t targetAmount = 0;
        std::int32_t targetSubType = 0;
        std::int32_t minimumRange = 0;
        std::int32_t maximumRange = 0;
        std::int32_t rewardType = MISSION_REWARD_TYPE_COINS;
        std::int32_t rewardAmount = 0;
        std::int32_t specialGameItemRequest = -1;
        EvaluateFunction evaluateConditionsCallBack = nullptr;
        bool requireImediateEvaluation = false;  // progress is saved in the frame it changes
        std::string_view notificationCenterMessage;
    };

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

    // One mission's stored progress.
    struct stMissionStatus {
        std::int32_t pCompleted = 0;  // 1: done
        std::int32_t pExecutedAmount = 0;
    };
    // What "ms.dat" holds.
    struct stMissionProfileData {
        std::int32_t pVersion = 1;
        std::array<stMissionStatus, cMISSION_ABSOLUTE_MAX_COUNT> pStatus{};
    };

    static constexpr int MISSION_COUNT = 53;
    static const std::array<stMissionDefinition, MISSION_COUNT> missionDefinitions;

    // Rows whose goal this game cannot give: coins never reach the wallet during a run (4-6),
    // a trip is 100 m at most (11-15), "complete all missions" would have to count itself (18),
    // and there is no RPG or rifle (33, 36). They keep their place in "ms.dat", but they are
    // not shown, not counted and never listen.
    static constexpr std::array<int, 11> cMISSIONS_OUT_OF_REACH = {4, 5, 6, 11, 12, 13, 14, 15, 18, 33, 36};
    static constexpr bool mIsPlayable(int aMission) {
        if (aMission < 0 || aMission >= MISSION_COUNT) return false;
        for (int row : cMISSIONS_OUT_OF_REACH) {
            if (row == aMission) return false;
        }
        return true;
    }
    // The missions a player can finish: the camp's "n/M MISSIONS".
    static constexpr int PLAYABLE_MISSION_COUNT = MISSION_COUNT - static_cast<int>(cMISSIONS_OUT_OF_REACH.size());
};
