/*
 * Turns reported game events into mission progress, banners and a save file. NotifyMissionEvent
 * finds the slots for an event, asks each mission's rule for an answer, marks completions, queues
 * their banners and raises flags that Process acts on later. Progress lives twice: missionSlots
 * has the working values and pProfilesMissionData the stored ones, and
 * EvaluateMissionSlotsCompletion copies the first into the second before saving. The slots need
 * onCreate to size them and SetupMissionSystemSlots to fill them. Creation also turns the system
 * off, so activation has to come after it.
 */
#include "progression/mission_system.h"

#include <algorithm>
#include <exception>

#include "core/damaged_save.h"
#include "core/aux_functions.h"
#include "core/binary_reader.h"
#include "core/binary_writer.h"
#include "core/game_data.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/storage.h"
#include "ui/mission_feedback.h"

using Defs = clMissionDefs;

engine::ComponentRef<clMissionSystem> clMissionSystem::instance;
// Once set up, slot index, mission id and row of missionDefinitions are the same number. That is
// why the scan ranges below, taken from table rows, can index the slots directly.
std::vector<Defs::stMissionData> clMissionSystem::missionSlots;
std::vector<int> clMissionSystem::missionClassScanStartIndex;
std::vector<int> clMissionSystem::missionClassScanEndIndex;
bool clMissionSystem::disableSystem = true;
bool clMissionSystem::ignoreMissionNotifications = false;
Defs::stMissionProfileData clMissionSystem::pProfilesMissionData;
bool clMissionSystem::bypassOperationsOnAwake = true;
bool clMissionSystem::imediateEvaluationRequestFlag = false;
// Completions that Process has not reported yet. It goes back to 0 there, while
// completedThisSession keeps growing until mResetStatics.
int clMissionSystem::missionCompletedOnexecutionFrameCount = 0;
bool clMissionSystem::missionCompletedProcessFlag = false;
bool clMissionSystem::slotsSetUp = false;
int clMissionSystem::completedThisSession = 0;

void clMissionSystem::mResetStatics() {
    instance.reset();
    missionSlots.clear();
    missionClassScanStartIndex.clear();
    missionClassScanEndIndex.clear();
    disableSystem = true;
    ignoreMissionNotifications = false;
    pProfilesMissionData = {};
    bypassOperationsOnAwake = true;
    imediateEvaluationRequestFlag = false;
    missionCompletedOnexecutionFrameCount = 0;
    missionCompletedProcessFlag = false;
    slotsSetUp = false;
    completedThisSession = 0;
}

void clMissionSystem::onCreate() {
    instance = this;
    disableSystem = true;
    ignoreMissionNotifications = false;
    imediateEvaluationRequestFlag = false;
    missionCompletedProcessFlag = false;
    missionCompletedOnexecutionFrameCount = 0;
    // mResetSlots and SetupMissionSystemSlots rewrite only the entries that exist, so the vector
    // gets its full size here.
    missionSlots.assign(static_cast<std::size_t>(Defs::MISSION_COUNT), {});
    missionClassScanStartIndex.assign(static_cast<std::size_t>(Defs::KNOWN_MISSION_EVENT_TYPES_COUNT), 0);
    missionClassScanEndIndex.assign(static_cast<std::size_t>(Defs::KNOWN_MISSION_EVENT_TYPES_COUNT), 0);
    inGameAchievementDisplayData = {};
    inGameAchievementDisplayData.manager = this;
    // The defaults go in before the load because mDecode leaves alone whatever a short file does
    // not reach.
    pProfilesMissionData = {};
    const std::string folder = clAuxFunctions::mGetApplicationSavePath();
    pFilePath = folder.empty() ? std::string() : folder + std::string(cDATA_FILENAME);
    if (!pFilePath.empty()) {
        // A first launch writes the file of zeros; a damaged one keeps what could be read.
        if (engine::fileExists(pFilePath)) {
            mLoadData();
        } else {
            mSaveData();
        }
    }
    // Whatever the switch: every slot starts empty, with no mission, so nothing reads a
    // mission 0 that was never set up.
    mResetSlots();
    slotsSetUp = false;
    if (!disableSystem) SetupMissionSystemSlots();
    bypassOperationsOnAwake = false;
}

void clMissionSystem::onDestroy() {
    resetInGameMissionAchievementDisplay();
    // The reference may already point to a component created later, and that registration has to
    // survive the end of this one.
    if (instance.get() == this) instance.reset();
}

void clMissionSystem::mResetSlots() {
    for (Defs::stMissionData& slot : missionSlots) {
        slot = {};
        slot.slotActive = 0;
        slot.missionID = -1;
    }
}

// Switching off and on again keeps the slots as they were, because slotsSetUp lets the set-up run
// once. A second set-up would rebuild them from the stored status and lose counts not yet copied
// there. With no component alive, only the flag changes.
void clMissionSystem::SetMissionSystemActive(bool aActive) {
    disableSystem = !aActive;
    clMissionSystem* system = instance.get();
    if (!system) return;
    if (aActive) {
        if (!slotsSetUp) system->SetupMissionSystemSlots();
    } else {
        // Switched off: nothing of it stays on screen.
        system->ClearVisuals();
    }
}

void clMissionSystem::SetupMissionSystemSlots() {
    // 1. Empty slots.
    mResetSlots();
    // 2. One slot per mission, from the stored status.
    const int count = std::min(Defs::MISSION_COUNT, static_cast<int>(missionSlots.size()));
    for (int i = 0; i < count; ++i) {
        Defs::stMissionData& slot = missionSlots[static_cast<std::size_t>(i)];
        const Defs::stMissionStatus& stored = pProfilesMissionData.pStatus[static_cast<std::size_t>(i)];
        const Defs::stMissionDefinition& def = Defs::missionDefinitions[static_cast<std::size_t>(i)];
        slot.missionID = i;
        // A slot left inactive here is also passed over by the run reset and by the copy back to
        // the stored status.
        if (stored.pCompleted == 1 || !Defs::mIsPlayable(i)) {
            slot.slotActive = 0;  // a completed mission, or one out of this game's reach, listens no more
            continue;
        }
        slot.slotActive = 1;
        slot.missionDone = 0;
        // Only a mission counted over time resumes its amount: a stored 40 gives 40 with overTime
        // set and 0 without it.
        slot.executedAmount = def.overTime ? stored.pExecutedAmount : 0;
        slot.displayInGameAchievement = 0;
        slot.displayEndGameAchievement = 0;
    }
    // 3. Where each event's missions lie in the table.
    missionClassScanStartIndex.assign(static_cast<std::size_t>(Defs::KNOWN_MISSION_EVENT_TYPES_COUNT), 0);
    missionClassScanEndIndex.assign(static_cast<std::size_t>(Defs::KNOWN_MISSION_EVENT_TYPES_COUNT), 0);
    // Finds the first unbroken block of rows for each event and stops there, so missions of one
    // event have to stay next to each other in the table. If rows 3, 4 and 5 carry event e, its
    // range is 3 to 5; a row 9 with the same event would lie outside it. An event with no row
    // keeps the range 0 to 0.
    for (int e = 0; e < Defs::KNOWN_MISSION_EVENT_TYPES_COUNT; ++e) {
        for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
            if (Defs::missionDefinitions[static_cast<std::size_t>(i)].missionEvent != e) continue;
            int last = i;
            while (last + 1 < Defs::MISSION_COUNT &&
                   Defs::missionDefinitions[static_cast<std::size_t>(last + 1)].missionEvent == e) {
                ++last;
            }
            missionClassScanStartIndex[static_cast<std::size_t>(e)] = i;
            missionClassScanEndIndex[static_cast<std::size_t>(e)] = last;
            break;
        }
    }
    // 4. The banner's template.
    if (pFeedbackTemplate.empty() || !engine::templates().has(pFeedbackTemplate)) {
        engine::log().error("The mission feedback template is not set!");
    }
    // 5.
    ignoreMissionNotifications = false;
    slotsSetUp = true;
}

// Runs the rules of one event's range and returns the strongest answer: completed over not
// completed over not relevant. Nothing is saved or shown from here; completions leave marks in the
// slot, a queued banner and flags for Process.
int clMissionSystem::NotifyMissionEvent(int eventName, int paramCount, const void* paramData) {
    if (disableSystem || ignoreMissionNotifications) return Defs::MISSION_RESULT_NOT_RELEVANT;
    // An id outside the known events has no scan range.
    if (eventName < 0 || eventName >= Defs::KNOWN_MISSION_EVENT_TYPES_COUNT ||
        eventName >= static_cast<int>(missionClassScanStartIndex.size()) ||
        eventName >= static_cast<int>(missionClassScanEndIndex.size())) {
        return Defs::MISSION_RESULT_NOT_RELEVANT;
    }
    int result = Defs::MISSION_RESULT_NOT_RELEVANT;
    const int from = missionClassScanStartIndex[static_cast<std::size_t>(eventName)];
    // With no slots this bound becomes -1 and the loop does not run.
    const int to = std::min(missionClassScanEndIndex[static_cast<std::size_t>(eventName)],
                            static_cast<int>(missionSlots.size()) - 1);
    for (int i = std::max(0, from); i <= to; ++i) {
        Defs::stMissionData& slot = missionSlots[static_cast<std::size_t>(i)];
        // A mission finished in this session keeps slotActive at 1, so missionDone is what stops
        // it from completing, and being counted, a second time.
        if (slot.slotActive == 0 || slot.missionDone == 1) continue;
        if (slot.missionID < 0 || slot.missionID >= Defs::MISSION_COUNT) continue;
        const Defs::stMissionDefinition& def = Defs::missionDefinitions[static_cast<std::size_t>(slot.missionID)];
        if (!def.evaluateConditionsCallBack) continue;
        // This function never changes executedAmount; it hands the rule the slot index and acts on
        // the answer alone.
        const int answer = def.evaluateConditionsCallBack(eventName, paramCount, paramData, i);
        if (answer == Defs::MISSION_RESULT_COMPLETED) {
            slot.missionDone = 1;
            slot.displayInGameAchievement = 1;
            slot.displayEndGameAchievement = 1;
            if (clMissionSystem* system = instance.get()) {
                system->mQueueBanner(i);
            } else {
                engine::log().error("Mission system manager instance is null!");
            }
            // Raising a flag instead of saving here lets several completions between two updates
            // share one write.
            if (def.requireImediateEvaluation) imediateEvaluationRequestFlag = true;
            ++missionCompletedOnexecutionFrameCount;
            missionCompletedProcessFlag = true;
            ++completedThisSession;
            result = Defs::MISSION_RESULT_COMPLETED;
        } else if (answer == Defs::MISSION_RESULT_NOT_COMPLETED) {
            // A completion found earlier in the loop is not lowered: answers of 1, 0 and -1, in
            // that order, still return 1.
            if (result != Defs::MISSION_RESULT_COMPLETED) result = Defs::MISSION_RESULT_NOT_COMPLETED;
            if (def.requireImediateEvaluation) imediateEvaluationRequestFlag = true;
        }
    }
    return result;
}

void clMissionSystem::EvaluateMissionSlotsCompletion() {
    if (disableSystem) return;
    for (const Defs::stMissionData& slot : missionSlots) {
        // Copying an inactive slot would replace the stored 1 of a mission completed in an earlier
        // session with the cleared missionDone of its slot.
        if (slot.slotActive == 0) continue;
        if (slot.missionID < 0 || slot.missionID >= Defs::cMISSION_ABSOLUTE_MAX_COUNT) continue;
        Defs::stMissionStatus& stored = pProfilesMissionData.pStatus[static_cast<std::size_t>(slot.missionID)];
        stored.pExecutedAmount = slot.executedAmount;
        stored.pCompleted = slot.missionDone;
    }
    // The file path belongs to the component, so without one the stored status is updated in
    // memory but not written.
    if (clMissionSystem* system = instance.get()) system->mSaveData();
}

void clMissionSystem::ResetMissionSlotsForNewRun() {
    if (disableSystem) return;
    for (Defs::stMissionData& slot : missionSlots) {
        if (slot.slotActive == 0 || slot.missionDone == 1 || slot.missionID == -1) continue;
        if (slot.missionID < 0 || slot.missionID >= Defs::MISSION_COUNT) continue;
        // With 12 reached, an overTime mission enters the next run at 12 and any other unfinished
        // one at 0.
        if (Defs::missionDefinitions[static_cast<std::size_t>(slot.missionID)].overTime) continue;
        slot.executedAmount = 0;
        slot.bufferValue = 0;
    }
}

// Reads the stored status alone, so a completion still waiting in its slot for
// EvaluateMissionSlotsCompletion is not in this number.
int clMissionSystem::GetMissionsAcomplishedCount() {
    int count = 0;
    for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
        if (Defs::mIsPlayable(i) && pProfilesMissionData.pStatus[static_cast<std::size_t>(i)].pCompleted == 1) ++count;
    }
    return count;
}

int clMissionSystem::mCompletedCount() {
    int count = 0;
    for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
        const bool stored = pProfilesMissionData.pStatus[static_cast<std::size_t>(i)].pCompleted == 1;
        const bool now = i < static_cast<int>(missionSlots.size()) && missionSlots[static_cast<std::size_t>(i)].missionDone == 1;
        // After a save, a mission finished in this session is marked in both places, and the "or"
        // counts it once. There is no mIsPlayable test here, so the total can differ from
        // GetMissionsAcomplishedCount.
        if (stored || now) ++count;
    }
    return count;
}

bool clMissionSystem::MissionsAcomplished() const {
    if (disableSystem) return false;
    for (const Defs::stMissionData& slot : missionSlots) {
        // NotifyMissionEvent sets this mark at completion, and saving the status does not clear
        // it.
        if (slot.displayEndGameAchievement == 1) return true;
    }
    return false;
}

void clMissionSystem::ClearVisuals() { resetInGameMissionAchievementDisplay(); }

// The order matters: banners first, then the requested save, then the report of completions. What
// that last report completes gets its banner, and any save it asks for, in a later update.
void clMissionSystem::Process() {
    if (disableSystem) return;
    mProcessBanner();
    if (imediateEvaluationRequestFlag) {
        imediateEvaluationRequestFlag = false;
        EvaluateMissionSlotsCompletion();
    }
    if (missionCompletedProcessFlag) {
        // Flag and count are taken and cleared before the report, since the report can complete
        // more missions and raise both again. Two completions are sent as a count of 2; if that
        // finishes a third mission, the flag is up again with a count of 1 for the next update.
        // Clearing afterwards would lose it.
        missionCompletedProcessFlag = false;
        const int completed = missionCompletedOnexecutionFrameCount;
        missionCompletedOnexecutionFrameCount = 0;
        // Completions count towards the missions about missions, one frame late.
        NotifyMissionEvent(Defs::MISSION_EVENT_CHALLENGE_COMPLETED, completed, nullptr);
    }
}

void clMissionSystem::mQueueBanner(int aSlot) { inGameAchievementDisplayData.slotQueue.push_back(aSlot); }

// Shows one banner at a time. Idle takes the next slot from the queue and builds its banner; the
// wait state holds back the rest until that banner is gone.
void clMissionSystem::mProcessBanner() {
    clIngameAchievementDisplayData& banner = inGameAchievementDisplayData;
    switch (banner.currentState) {
        case clIngameAchievementDisplayData::STATE_IDLE: {
            if (banner.slotQueue.empty()) return;
            const int slot = banner.slotQueue.front();
            // Removed from the queue before the banner is built, so a slot whose banner fails is
            // dropped and not tried again every frame.
            banner.slotQueue.pop_front();
            banner.currentSlotID = slot;
            engine::Node* node = pFeedbackTemplate.empty() ? nullptr : engine::templates().instantiate(pFeedbackTemplate);
            if (!node) {
                engine::log().error("Unable to instantiate mission feedback object");
                // With no banner the wait ends on the next frame.
                banner.feedbackScript.reset();
                banner.currentState = clIngameAchievementDisplayData::STATE_DISPLAY_WAIT;
                return;
            }
            clMissionFeedback* feedback = node->getComponent<clMissionFeedback>();
            if (!feedback) {
                engine::log().error("The mission feedback object has no clMissionFeedback: " + node->name());
                node->destroy();  // it would stay on screen for ever
                // The state is still idle, so the next update goes on with the next slot in the
                // queue.
                return;
            }
            engine::Node* parent = pFeedbackParent.get();
            node->setParent(parent ? parent : &this->node());
            // Stays empty when the slot or its mission id is out of range; the banner is shown all
            // the same.
            std::string_view text;
            if (slot >= 0 && slot < static_cast<int>(missionSlots.size())) {
                const int id = missionSlots[static_cast<std::size_t>(slot)].missionID;
                if (id >= 0 && id < Defs::MISSION_COUNT) {
                    text = clMissionLocStrings::mAt(Defs::missionDefinitions[static_cast<std::size_t>(id)].missionDesc,
                                                    clGameData::pLocalization.pLanguageIdx);
                }
            }
            feedback->SetText(text);
            banner.feedbackScript = feedback;
            banner.currentState = clIngameAchievementDisplayData::STATE_DISPLAY_WAIT;
            break;
        }
        // Relies on feedbackScript reading as null once the banner's component is gone. That, and
        // no timer here, lets the next banner in.
        case clIngameAchievementDisplayData::STATE_DISPLAY_WAIT:
            // The banner destroys itself when it is done.
            if (!banner.feedbackScript.get()) {
                banner.currentSlotID = -1;
                banner.currentState = clIngameAchievementDisplayData::STATE_IDLE;
            }
            break;
        default:
            banner.currentState = clIngameAchievementDisplayData::STATE_IDLE;
            break;
    }
}

// Completions whose banners are discarded here stay completed, because the slots and the stored
// status are not touched.
void clMissionSystem::resetInGameMissionAchievementDisplay() {
    clIngameAchievementDisplayData& banner = inGameAchievementDisplayData;
    banner.currentSlotID = -1;
    banner.slotQueue.clear();
    banner.currentState = clIngameAchievementDisplayData::STATE_IDLE;
    // The node is destroyed before the reference is dropped, since the reference is the way to
    // reach it.
    if (clMissionFeedback* live = banner.feedbackScript.get()) live->node().destroy();
    banner.feedbackScript.reset();
}

// Writes the version and then an amount and a completed value per mission, in the order mDecode
// reads them. With 4 bytes a value, mission 3 starts at 4 + 8 * 3 = 28 and its completed value at
// 32. Changing the order or the widths breaks existing files.
std::vector<std::uint8_t> clMissionSystem::mEncode(const Defs::stMissionProfileData& aData) {
    clBinaryWriter writer;
    writer.Write(aData.pVersion);
    for (const Defs::stMissionStatus& status : aData.pStatus) {
        writer.Write(status.pExecutedAmount);
        writer.Write(status.pCompleted);
    }
    return writer.mBytes();
}

// Fills aData in place as it reads. A file of 20 bytes gives the version and missions 0 and 1,
// then the read for mission 2 throws, and the caller gets false with those values already set.
bool clMissionSystem::mDecode(std::span<const std::uint8_t> aBytes, Defs::stMissionProfileData& aData,
                              std::string* aError) {
    clBinaryReader reader(aBytes);
    try {
        aData.pVersion = reader.ReadInt32();
        for (Defs::stMissionStatus& status : aData.pStatus) {
            status.pExecutedAmount = reader.ReadInt32();
            status.pCompleted = reader.ReadInt32();
        }
    } catch (const std::exception& e) {
        if (aError) *aError = e.what();
        return false;
    }
    return true;
}

// False does not mean that nothing was loaded: a damaged file still leaves its readable values in
// pProfilesMissionData.
bool clMissionSystem::mLoadData() {
    if (pFilePath.empty()) return false;
    // The margin lets a file a little over size arrive with its bytes, so its missions can be
    // decoded and the surplus reported below.
    engine::SaveFile file = engine::readSaveFile(pFilePath, cDATA_FILE_SIZE + engine::kSaveFileMargin);
    switch (file.state) {
        case engine::SaveFileState::Missing: return false;
        case engine::SaveFileState::Unreadable:
            // The missions done may still be on the disk: never written over.
            engine::holdUnreadable(pFilePath, file.error);
            return false;
        case engine::SaveFileState::TooLarge:
            engine::log().error("clMissionSystem::mLoadData -> Exception: " + file.error);
            mKeepDamagedFile(true, 0);
            return false;
        case engine::SaveFileState::Read: break;
    }
    std::string error;
    // What could be read still counts.
    bool whole = mDecode(file.bytes, pProfilesMissionData, &error);
    // Extra bytes do not stop mDecode, so the length is checked apart: 810 bytes decode fully and
    // leave 6 over, which marks the file as damaged. A decoding error found first keeps its own
    // message.
    if (whole && file.bytes.size() > static_cast<std::size_t>(cDATA_FILE_SIZE)) {
        whole = false;
        error = std::to_string(file.bytes.size() - static_cast<std::size_t>(cDATA_FILE_SIZE)) +
                " bytes after the end of the missions";
    }
    // Runs before the damage is handled, so values from a partly read file are corrected too and
    // their number can go into the message.
    const int held = mHoldLoadedValues(pProfilesMissionData);
    if (!whole) {
        engine::log().error("clMissionSystem::mLoadData -> Exception: " + error);
        mKeepDamagedFile(false, held);
        return false;
    }
    // A complete file with corrected values is still accepted. The corrections are in memory only,
    // and reach the disk with the next successful save.
    if (held > 0) engine::log().warning("clMissionSystem::mLoadData -> " + damaged_save::heldText(held));
    return true;
}

int clMissionSystem::mHoldLoadedValues(Defs::stMissionProfileData& aData) {
    // A damaged or edited file may hold what no play gives: only 1 means done (the rules read
    // nothing else as done), a count never goes below 0, and no mission lies past the table.
    int held = 0;
    // Logs the old value before overwriting it. Each call counts one value, so a mission with both
    // values wrong adds 2.
    auto hold = [&held](const char* aWhat, std::size_t aIndex, std::int32_t& aValue, std::int32_t aMeant) {
        engine::log().debug("clMissionSystem::mLoadData -> value out of range: " + std::string(aWhat) + " of mission " +
                            std::to_string(aIndex) + " " + std::to_string(aValue) + ", using " + std::to_string(aMeant));
        aValue = aMeant;
        ++held;
    };
    for (std::size_t i = 0; i < aData.pStatus.size(); ++i) {
        Defs::stMissionStatus& status = aData.pStatus[i];
        const bool inTable = i < static_cast<std::size_t>(Defs::MISSION_COUNT);
        if (!inTable) {
            if (status.pCompleted != 0) hold("completed", i, status.pCompleted, 0);
            if (status.pExecutedAmount != 0) hold("executed", i, status.pExecutedAmount, 0);
            continue;
        }
        // A completed value of 7 becomes 0, not 1, so the mission is open again; an amount of -5
        // becomes 0.
        if (status.pCompleted != 0 && status.pCompleted != 1) hold("completed", i, status.pCompleted, 0);
        if (status.pExecutedAmount < 0) hold("executed", i, status.pExecutedAmount, 0);
    }
    return held;
}

// aMoveAside is true for a file too large to be decoded, and false when its readable values are
// already in use.
void clMissionSystem::mKeepDamagedFile(bool aMoveAside, int aHeld) {
    damaged_save::keep(pFilePath, cDAMAGED_SUFFIX, aMoveAside, aHeld, "clMissionSystem::mLoadData");
}

// Writes the stored status, not the slots, so progress made since the last
// EvaluateMissionSlotsCompletion is not included.
bool clMissionSystem::mSaveData() {
    // Playing without saving, or the file was found unreadable (said once then).
    if (pFilePath.empty() || !engine::storage().canWrite(pFilePath)) return false;
    const std::vector<std::uint8_t> bytes = mEncode(pProfilesMissionData);
    std::string error;
    if (!engine::atomicWrite(pFilePath, bytes, &error)) {
        engine::log().error("clMissionSystem::mSaveData -> Exception: " + error);
        return false;
    }
    return true;
}
