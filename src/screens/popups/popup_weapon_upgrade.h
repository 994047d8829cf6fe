// The popup after a weapon upgrade: the weapon that was upgraded and its new level.
#pragma once

#include <array>
#include <string>

#include "engine/node_ref.h"
#include "ui/popup.h"

namespace engine {
class WorldText;
}

class clMenuTouchComponent;

class clPopupWeaponUpgrade final : public clPopup {
public:
    // 0 machine gun, 1 shotgun, 2 pistol, 3 grenade; set by the caller before the request.
    static int weaponToDisplay;

    void SetButtonAText(const std::string& text) override;
    void SetButtonANotification(const std::string& name) override;
    // The level the popup reads for its weapon: the profile's plus one (1 for an unknown weapon).
    static int mShownLevel();

    engine::ComponentRef<engine::WorldText> message;      // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonA;   // set on the template
    engine::ComponentRef<engine::WorldText> buttonAText;  // set on the template
    std::array<engine::NodeRef, 4> weaponDisplays;        // one per weapon; set on the template

protected:
    void onFirstFrame() override;
};
