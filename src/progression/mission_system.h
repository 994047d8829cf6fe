// The mission system: game code everywhere reports events to it (a kill, a shot, a death, the
// score of a finished run); each mission's rule counts the events that concern it; a mission
// that reaches its target is completed, announced by a short banner during the run, stored in
// "ms.dat" and offered for its reward at the camp.
//
// It has a master switch and starts switched off: "ms.dat" is still read (or created) and the
// missions screen still shows the stored progress, but every event report answers -1 and
// nothing counts. SetMissionSystemActive(true) switches it on; the slots are set up on the
// first switch-on.
//
// A component on a scene object of the first scene; it registers itself as `instance`.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"
#include "progression/mission_defs.h"

class clMissionFeedback;

class clMissionSystem final : public engine::Component {
public:
    using Defs = clMissionDefs;
    static constexpr std::string_view cDATA_FILENAME = "ms.dat";
    static constexpr int cDATA_FILE_SIZE = 4 + 8 * Defs::cMISSION_ABSOLUTE_MAX_COUNT;  // 804
    // Where a damaged file is kept before a save replaces it.
    static constexpr std::string_view cDAMAGED_SUFFIX = ".bad";

    // The event ids the flow names through this class.
    static constexpr int MISSION_EVENT_SCORE = Defs::MISSION_EVENT_SCORE;
    static constexpr int MISSION_EVENT_PLAY_GAME = Defs::MISSION_EVENT_PLAY_GAME;

    // The banner queue: completions wait here for their turn on screen.
    class clIngameAchievementDisplayData {
    public:
        static constexpr int STATE_IDLE = 0;
        static constexpr int STATE_DISPLAY_WAIT = 1;

        engine::ComponentRef<clMissionSystem> manager;
        std::deque<int> slotQueue;
        int currentSlotID = -1;
        int currentState = STATE_IDLE;
        engine::ComponentRef<clMissionFeedback> feedbackScript;
    };

    // Evaluates an event for the missions of its kind: 1 when some mission completed, 0 when
    // some mission counted it without completing, -1 when none was concerned or the system is
    // off. `paramData` is opaque and every reporter passes none.
    static int NotifyMissionEvent(int eventName, int paramCount, const void* paramData);
    // Copies the slots' progress into the stored status and writes "ms.dat".
    static void EvaluateMissionSlotsCompletion();
    // Clears the progress of the missions that count within one run.
    static void ResetMissionSlotsForNewRun();
    // Missions a player can finish that are stored as completed (works while the system is off).
    static int GetMissionsAcomplishedCount();
    // Missions completed, stored or not yet saved.
    static int mCompletedCount();
    // The system is on and some mission waits for its reward at the camp.
    bool MissionsAcomplished() const;
    static clMissionSystem* GetInstance() { return instance.get(); }
    // Empties the banner queue and takes down the banner on show.
    void ClearVisuals();
    static void SetMissionSystemActive(bool aActive);
    static bool mIsActive() { return !disableSystem; }

    // Builds the slots from the stored status and the scan ranges of every event (steps 2 to 5
    // of the set-up; the first step, clearing the slots, runs at creation whatever the switch).
    void SetupMissionSystemSlots();
    bool mLoadData();
    bool mSaveData();

    // The banner's template (set on the scene object) and where the banner is put.
    std::string pFeedbackTemplate;
    engine::NodeRef pFeedbackParent;  // none: this object
    clIngameAchievementDisplayData inGameAchievementDisplayData;
    std::string pFilePath;

    static engine::ComponentRef<clMissionSystem> instance;
    static std::vector<Defs::stMissionData> missionSlots;
    static std::vector<int> missionClassScanStartIndex;
    static std::vector<int> missionClassScanEndIndex;
    static bool disableSystem;
    static bool ignoreMissionNotifications;
    static Defs::stMissionProfileData pProfilesMissionData;
    static bool bypassOperationsOnAwake;
    static bool imediateEvaluationRequestFlag;
    static int missionCompletedOnexecutionFrameCount;
    static bool missionCompletedProcessFlag;
    // The slots have been built from the stored status (the first switch-on, or creation
    // while on).
    static bool slotsSetUp;
    // Missions completed since start (the headless summary reports it).
    static int completedThisSession;

    // The stored status as the bytes of "ms.dat", and back. Reading stops at the first value
    // the bytes do not hold: what was read stays, the rest keeps its value; false then, with
    // the reason in `aError`.
    static std::vector<std::uint8_t> mEncode(const Defs::stMissionProfileData& aData);
    static bool mDecode(std::span<const std::uint8_t> aBytes, Defs::stMissionProfileData& aData, std::string* aError);
    static void mResetStatics();
    // Brings each stored value into its meaning (each said at debug level); how many it changed.
    static int mHoldLoadedValues(Defs::stMissionProfileData& aData);

protected:
    void onCreate() override;
    void onUpdate() override { Process(); }
    void onDestroy() override;

private:
    void Process();
    void mProcessBanner();
    void mQueueBanner(int aSlot);
    void resetInGameMissionAchievementDisplay();
    static void mResetSlots();
    // `aHeld`: the values held, said in the same WARNING.
    void mKeepDamagedFile(bool aMoveAside, int aHeld);
};
