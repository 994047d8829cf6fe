// A stop on the road between trips (the trader, the robbers, a stranger asking for help): the
// stop's own scenery with the road hidden, the menu music, a bubble with what is said and two
// answers. NO, like Back, is the way on. A stop that offers a rewarded video hands its requester
// over (mVideoRequester): it then also hears the ad manager's answers while shown, and its reward
// is given on the frame after the video ends (mGiveVideoReward).
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/math.h"
#include "engine/component_ref.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_text.h"
#include "ui/sub_menu.h"

class clLayoutBinding;
class clMenuTouchComponent;
class clVideoRewardRequester;

class clSubRoadside : public clSubMenu {
public:
    virtual void NTF_BTN_DECISION_YES() = 0;
    virtual void NTF_BTN_DECISION_NO() = 0;
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
    std::span<const std::string_view> mHeardNames() const override;
    void RegisterObservers() override;
    // Leaving while a video is on its way: the waiting note goes with the screen.
    void UnRegisterObservers() override;
    bool mOnBackKey() override;

    // Set on the template.
    engine::ComponentRef<clMenuTouchComponent> tcBtnYes, tcBtnNo;
    engine::ComponentRef<engine::WorldText> txtMessage;

protected:
    explicit clSubRoadside(int aBackground) : pBackground(aBackground) {}

    // The stop's video offer (none by default).
    virtual clVideoRewardRequester* mVideoRequester() { return nullptr; }
    virtual void mGiveVideoReward() {}

    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

    // The builder's common parts. The root, named `aName`, with the screen on it and its main
    // pivot waiting below the frame.
    template <class Stop>
    static Stop* mBuildRoot(engine::Scene& aScene, const char* aName, const char* aMenuName,
                            const clLayoutBinding& aLayout) {
        engine::Node* root = mBuildRootNode(aScene, aName);
        auto* screen = root->addComponent<Stop>();
        screen->pMenuName = aMenuName;
        screen->mBuildMainPivot(aScene, aLayout);
        return screen;
    }
    // The bubble (the layout's "Bubble" row) on the main pivot, with the message text at most
    // `aTextHeight` design units a line, filling `aFill` of the bubble across and up.
    void mBuildBubble(engine::Scene& aScene, const clLayoutBinding& aLayout, float aTextHeight, engine::Vec2 aFill);
    // An answer button of the layout's row `aRow` under `aParent`.
    static clMenuTouchComponent* mBuildAnswer(engine::Scene& aScene, engine::Node* aParent, const clLayoutBinding& aLayout,
                                              std::string_view aRow, const std::string& aLabel, engine::Color aFace,
                                              const std::string& aNotification);

private:
    static engine::Node* mBuildRootNode(engine::Scene& aScene, const char* aName);
    void mBuildMainPivot(engine::Scene& aScene, const clLayoutBinding& aLayout);

    int pBackground;  // the background the stop puts up
};
