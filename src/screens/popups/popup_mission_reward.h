// The mission-reward popup at the camp: shows each mission completed since the last visit in
// turn, delivers its reward as it shows it, and closes after the last one. Its button first
// comes to the popup itself ("NTF_NEXT_MISSION_HIJACK"); only after the last mission is it
// given back to the popup manager, so that press closes the popup with result 0.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim.h"
#include "ui/popup.h"

namespace engine {
class WorldText;
}

class clMenuTouchComponent;
class clNotification;

class clPopupMissionReward final : public clPopup {
public:
    static constexpr float cBUTTON_DELAY = 0.75f;
    static constexpr int cSOUND_MISSION = 51;

    void SetButtonANotification(const std::string& name) override;
    void WillCleanup() override;
    void NTF_NEXT_MISSION_HIJACK(const clNotification& aNote);
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    engine::ComponentRef<engine::WorldText> caption;           // set on the template
    engine::ComponentRef<engine::WorldText> message;           // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonA;        // set on the template
    engine::ComponentRef<engine::WorldText> buttonAText;       // set on the template
    engine::ComponentRef<engine::WorldText> rewardAmountText;  // set on the template
    engine::ComponentRef<engine::Animator> coverAnimator;      // set on the template

    std::string notificationBackUp;
    std::string notificationHashBackup;
    bool pRestoreButton = false;
    float pButtonElapsed = 0.0f;
    int pShownMissions = 0;

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    void mShowNextMission();
};
