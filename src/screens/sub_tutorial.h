// The tutorial screen (screen 3): a word before the road and a go button that leaves tutorial
// mode and starts a normal run. Its first press acts; later ones change nothing.
#pragma once

#include <span>
#include <string_view>

#include "ui/sub_menu.h"

namespace engine {
class Animator;
}

class clSubTutorial final : public clSubMenu {
public:
    // In with the base; out at once (the run starts behind it).
    void SpringOutComponents() override;
    void NTF_GO_GAME_BTN();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;
    bool mIsDone() const { return isDone; }

    engine::ComponentRef<engine::Animator> tutorialAnimator;  // set on the template

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onFirstFrame() override { isDone = false; }
    void onDestroy() override { UnRegisterObservers(); }

private:
    bool isDone = false;
};
