// The options screen (screen 1): sound effects, music, high-quality effects, the tutorial's
// reset and the language, with the game's version line.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "ui/sub_menu.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;

class clSubOptions final : public clSubMenu {
public:
    bool mOnBackKey() override;

    void NTF_SOUND_BTN();
    void NTF_MUSIC_BTN();
    void NTF_QUALITY_BTN();
    void NTF_RESET_TUTORIAL_BTN();
    void NTF_LANGUAGE_BTN();
    // The missions on or off (kept for the next start).
    void NTF_MISSIONS_BTN();
    void NTF_BACK_BTN_PRESSED();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;
    // Shows every text in the current language and every switch as it stands.
    void mRefresh();

    // Set on the template.
    engine::ComponentRef<engine::SpriteRenderer> btnSfx, btnMusic, btnQuality, btnMissions;
    engine::Color soundColorOnState{0.33f, 0.52f, 0.25f, 1.0f};
    engine::Color soundColorOffState{0.33f, 0.35f, 0.38f, 1.0f};
    engine::ComponentRef<engine::WorldText> txtInfo;
    std::vector<engine::ComponentRef<engine::SpriteRenderer>> themedSprites;
    std::vector<engine::ComponentRef<engine::WorldText>> themedTexts;
    engine::ComponentRef<engine::WorldText> txtLocTitle, txtLocSound, txtLocMusic, txtLocQuality, txtLocResetTutorial,
        txtLocLanguageButton, txtLocBack, txtLocMissions, txtLocPrivacy;
    int pCheatCount = 0;

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onFirstFrame() override;
};
