/*
 * Steps through the completed missions, showing and paying one at a time. The flag
 * displayEndGameAchievement in the shared mission slots marks what is still to be shown, and
 * mShowNextMission clears it as it goes. While missions remain, the button posts the popup's
 * private name and each press brings up the next one. When none is left, pRestoreButton is set and
 * onUpdate gives the button its original notification back. SetButtonANotification must have run
 * by then, as it stores that notification.
 */
#include "screens/popups/popup_mission_reward.h"

#include "engine/message_table.h"
#include "core/aux_functions.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/world_text.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "screens/sub_missions.h"
#include "services/sound_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
constexpr std::string_view kHijack = "NTF_NEXT_MISSION_HIJACK";

// The popup's own button, while it still belongs to the popup.
const auto& messages() {
    using Table = engine::MessageTable<clPopupMissionReward>;
    static const engine::MessageTable table{
        Table::on(kHijack, &clPopupMissionReward::NTF_NEXT_MISSION_HIJACK),
    };
    return table;
}

std::string_view inLanguage(const std::array<std::string_view, clMissionDefs::cLANGUAGE_SLOTS>& aTexts) {
    const int idx = clGameData::pLocalization.pLanguageIdx;
    const std::string_view text = idx >= 0 && idx < clMissionDefs::cLANGUAGE_SLOTS ? aTexts[static_cast<std::size_t>(idx)] : "";
    // A language index out of range and an empty translation both end here, and both fall back to
    // slot 0.
    return text.empty() ? aTexts[0] : text;
}
}  // namespace

bool clPopupMissionReward::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    return messages().dispatch(*this, aName, aMessage);
}

// Puts the caller's name aside instead of wiring it, and gives the button the private name with
// this popup's id as its hash. Popup 7 sends "7", so another popup's "8" is ignored.
void clPopupMissionReward::SetButtonANotification(const std::string& name) {
    notificationBackUp = name;
    notificationHashBackup = std::to_string(popupID);
    if (clMenuTouchComponent* a = buttonA.get()) {
        a->touchNotificationHash = notificationHashBackup;
        a->touchUpNotification = std::string(kHijack);
    }
    pAcceptButton = buttonA;
    pBackButton = buttonA;
}

void clPopupMissionReward::onFirstFrame() {
    mCheckParts(caption && message && buttonA && buttonAText && rewardAmountText && coverAnimator);
    if (clMenuTouchComponent* a = buttonA.get()) a->node().setActive(false);
    clMenuKit::mSetText(caption.get(), std::string(inLanguage(clMissionLocStrings::cMSTR_MISSION_COMPLETED)));
    clMenuKit::mSetText(buttonAText.get(), clLocStrings::mGet(clLocStrings::cLST_POPUP_BTN_OK));
    // onUpdate hands the button back only while observing, so this also arms the handoff.
    mObserve(messages().names());
    mShowNextMission();
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}

// A press that still arrives after the last mission has been shown is dropped.
void clPopupMissionReward::NTF_NEXT_MISSION_HIJACK(const clNotification& aNote) {
    // Every popup's button could post this name: only a press on this popup's own counts (a
    // message that is no notification carries no id).
    if (aNote.mGetInt("dataStr", -1) != popupID || pRestoreButton) return;
    mShowNextMission();
}

void clPopupMissionReward::mShowNextMission() {
    std::vector<clMissionDefs::stMissionData>& slots = clMissionSystem::missionSlots;
    // The smaller of the two limits, so a list shorter than MISSION_COUNT is not read past its
    // end.
    const int count = std::min(clMissionDefs::MISSION_COUNT, static_cast<int>(slots.size()));
    int found = -1;
    for (int i = 0; i < count; ++i) {
        clMissionDefs::stMissionData& slot = slots[static_cast<std::size_t>(i)];
        if (slot.displayEndGameAchievement != 1) continue;
        if (slot.missionID == -1 || slot.missionID >= clMissionDefs::MISSION_COUNT) {
            engine::log().error("Unexpected mission Id to be -1!");
            // Skipped for good: it would stop every later scan at the same slot.
            slot.displayEndGameAchievement = 0;
            continue;
        }
        found = i;
        break;
    }
    // Also reached after some missions were shown, when the flagged slots left had unusable ids:
    // the text stays as it is and the button is handed back.
    if (found < 0) {
        if (pShownMissions == 0) engine::log().error("Popup mission reward was called with no missons to reward!");
        pRestoreButton = true;
        return;
    }
    clMissionDefs::stMissionData& slot = slots[static_cast<std::size_t>(found)];
    const clMissionDefs::stMissionDefinition& def = clMissionDefs::missionDefinitions[static_cast<std::size_t>(slot.missionID)];
    std::string text(inLanguage(def.missionDesc));
    // A description of 17 bytes is shown as it stands; one of 18 goes through the helper with a
    // count of 15.
    if (text.size() > 17) text = clAuxFunctions::mBoxStringAtCharCountNoReturnAtTheEnd(15, text);
    clMenuKit::mSetText(message.get(), text);
    if (def.rewardType == clMissionDefs::MISSION_REWARD_TYPE_COINS) {
        clMenuKit::mSetText(rewardAmountText.get(), "+" + std::to_string(def.rewardAmount));
    } else {
        engine::log().info("Reward type not implemented yet!");
    }
    // Hidden again for each mission, so every one gets the full delay before it can be pressed
    // away.
    if (clMenuTouchComponent* a = buttonA.get()) a->node().setActive(false);
    pButtonElapsed = 0.0f;
    // The name must match the clip built with the popup's template.
    if (engine::Animator* cover = coverAnimator.get()) cover->play("CoverMissionRewards");
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPlaySound(cSOUND_MISSION);
    if (def.rewardType == clMissionDefs::MISSION_REWARD_TYPE_COINS) {
        if (clProfileManager* profile = clGameRefs::pProfileManager.get()) {
            profile->mAddShopTokens(def.rewardAmount);
            profile->mSaveData();
        }
    } else {
        engine::log().info("Reward type not implemented yet, can't deliver!");
    }
    // Without this the next press would find the same slot and pay its reward again.
    slot.displayEndGameAchievement = 0;
    // Looked for after the coins went in: they can complete a coin mission anywhere in the list.
    bool more = false;
    // Starts again from 0, not from the slot just shown: if slot 2 was paid and its coins
    // completed slot 0, the popup must stay open for slot 0.
    for (int i = 0; i < count; ++i) {
        if (slots[static_cast<std::size_t>(i)].displayEndGameAchievement == 1) more = true;
    }
    if (!more) pRestoreButton = true;
    // Overwritten by each mission, so after missions 3 and 7 the value left is 7.
    clSubMissions::jumpToLastUnlockedMission = slot.missionID;
    ++pShownMissions;
}

void clPopupMissionReward::WillCleanup() { mStopObserving(); }

void clPopupMissionReward::onUpdate() {
    // Stopping the observation makes this block run once.
    if (pRestoreButton && mObserving()) {
        // The last mission is up: the next press closes the popup through the popup manager.
        mStopObserving();
        if (clMenuTouchComponent* a = buttonA.get()) {
            a->touchUpNotification = notificationBackUp;
            a->touchNotificationHash = notificationHashBackup;
        }
    }
    clMenuTouchComponent* a = buttonA.get();
    if (!a || a->node().activeSelf()) return;
    pButtonElapsed += engine::time().menuStep();
    if (pButtonElapsed >= cBUTTON_DELAY) a->node().setActive(true);
}
