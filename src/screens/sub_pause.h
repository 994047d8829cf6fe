// The pause screen of a run (screen 4): continue, try the trip again, or give it up for the camp.
#pragma once

#include <span>
#include <string_view>

#include "ui/sub_menu.h"

class clSubPause final : public clSubMenu {
public:
    void SpringInComponents() override;
    void SpringOutComponents() override;
    bool mOnBackKey() override;
    void NTF_GO_MENU_BTN();
    void NTF_RETRY_BTN();
    void NTF_CONTINUE_BTN();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;

    // A press was taken: presses arriving with it (two fingers, a key) change nothing.
    bool pActed = false;
    // The tutorial's hand was showing when the pause came: it comes back with the road.
    bool pHandPutAway = false;

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

private:
    // First press wins: true for the press that may act.
    bool mTake();
};
