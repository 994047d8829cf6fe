// The end of a run by death (screen 2): what caught the runner, how far the run got, what it
// killed, what its crates gave and the best run, the button back to the camp, and on a new best
// a button that shares it. The buttons wake only once the screen has settled and no
// finger rests on the screen, so the touch that ended the run cannot press one.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/sub_menu.h"

namespace engine {
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;

class clSubGameOver final : public clSubMenu {
public:
    // The menu music (track 0, looping) unless it already plays.
    static void PlayMusic();

    void SpringInComponents() override;
    void SpringOutComponents() override;
    bool mOnBackKey() override;
    void NTF_GO_MENU_BTN();
    // Shares the new best once: the screen's picture and the score's message.
    void NTF_GO_SHARE_BTN();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;

    // Set on the template.
    engine::ComponentRef<clMenuPositionComponent> pBottomPivot;
    std::vector<engine::ComponentRef<clMenuTouchComponent>> buttonsToActivateArray;
    engine::ComponentRef<engine::WorldText> txtCaughtBy, txtDistance, txtKills, txtLoot, txtBest, txtNewBest;

    // What the game-over screen says caught the runner, by the pool slot that killed it (-1 or
    // a slot that hurts no one: the road itself).
    static std::string mCaughtByText(int aSlot);
    bool hasEnabledButton = false;
    bool pPressed = false;  // the button's press was taken: a second one does nothing
    engine::ComponentRef<clMenuTouchComponent> pShareButton;  // shown on a new best only
    bool pShared = false;  // this screen's new best has been shared

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onFirstFrame() override;
    void onUpdate() override;
};
