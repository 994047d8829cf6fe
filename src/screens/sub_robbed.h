// Robbers on the road (screen 10): on arrival they take part of one stock (a quarter, at
// least one, never more than there is), and the loss is saved at once; watching a rewarded
// video gives back exactly what the player had on arrival.
#pragma once

#include <string_view>
#include <vector>

#include "engine/node_ref.h"
#include "engine/render_types.h"
#include "progression/trip_state.h"
#include "screens/video_reward_requester.h"
#include "ui/sub_menu.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;

class clSubRobbed final : public clSubMenu, public clRobbedState, public clVideoRewardRequester {
public:
    // What robbers take of a stock of `aStock`: a quarter, at least one, at most all; none of nothing.
    static int mAmountToSteal(int aStock);

    // The robbery itself, on the first frame: once per robbery, however often the screen is made.
    void mRob();
    void mGiveBack();

    void SpringInComponents() override;
    void SpringOutComponents() override;
    void RegisterObservers() override;
    void UnRegisterObservers() override;
    bool mOnBackKey() override;
    void NTF_BTN_DECISION_YES();
    void NTF_BTN_DECISION_NO();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    // Set on the template.
    engine::ComponentRef<clMenuPositionComponent> pMainPivot;
    engine::ComponentRef<clMenuTouchComponent> tcBtnYes, tcBtnNo;
    engine::ComponentRef<engine::WorldText> txtMessage, txtAmount, txtItemName, txtAsk;
    engine::ComponentRef<engine::SpriteRenderer> srItem;
    std::vector<engine::TextureId> lootIconSprites;  // by loot meta id
    engine::NodeRef itemPivot;  // the stolen item's card
    engine::NodeRef askPivot;   // the offer to get it back

    // Run-time.
    int stolenProductID = -1;  // the slot taken from on arrival
    int initialPlayerStock = 0;
    int amountToSteal = 0;

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;

private:
    void mLeave();
};
