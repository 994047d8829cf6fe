// The unlock popup: the new look shown in the theme's colours, its trail in the player
// material chosen by the caller; its button comes after a second, so the look is seen first.
#pragma once

#include <string>

#include "ui/popup.h"

namespace engine {
class SpriteRenderer;
class TrailRenderer;
class WorldText;
}

class clMenuTouchComponent;

class clPopupFunnyUnlock final : public clPopup {
public:
    static constexpr float cBUTTON_DELAY = 1.0f;
    static int BallToBeUnlockedIndex;  // the theme manager's player material; -1 none

    void SetButtonAText(const std::string& text) override;
    void SetButtonANotification(const std::string& name) override;

    engine::ComponentRef<engine::WorldText> caption;          // set on the template
    engine::ComponentRef<engine::WorldText> message;          // set on the template
    engine::ComponentRef<clMenuTouchComponent> buttonA;       // set on the template
    engine::ComponentRef<engine::WorldText> buttonAText;      // set on the template
    engine::ComponentRef<engine::SpriteRenderer> buttonSprite;  // set on the template
    engine::ComponentRef<engine::SpriteRenderer> baseSprite;    // set on the template
    engine::ComponentRef<engine::SpriteRenderer> playerSprite;  // set on the template
    engine::ComponentRef<engine::TrailRenderer> trailRenderer;  // set on the template
    float pElapsed = 0.0f;
    bool pTrailCleared = false;

protected:
    void onFirstFrame() override;
    void onUpdate() override;
};
