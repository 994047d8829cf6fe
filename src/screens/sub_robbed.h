// Robbers on the road (screen 10): on arrival they take part of one stock (a quarter, at
// least one, never more than there is), and the loss is saved at once; watching a rewarded
// video gives back exactly what the player had on arrival.
#pragma once

#include <string_view>
#include <vector>

#include "engine/node_ref.h"
#include "engine/render_types.h"
#include "progression/trip_state.h"
#include "screens/sub_roadside.h"
#include "screens/video_reward_requester.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;

class clSubRobbed final : public clSubRoadside, public clRobbedState, public clVideoRewardRequester {
public:
    clSubRobbed();

    // What robbers take of a stock of `aStock`: a quarter, at least one, at most all; none of nothing.
    static int mAmountToSteal(int aStock);

    // The robbery itself, on the first frame: once per robbery, however often the screen is made.
    void mRob();
    void mGiveBack();

    void NTF_BTN_DECISION_YES() override;
    void NTF_BTN_DECISION_NO() override;

    // Set on the template.
    engine::ComponentRef<engine::WorldText> txtAmount, txtItemName, txtAsk;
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
    clVideoRewardRequester* mVideoRequester() override { return this; }
    // The watched video gives back what was taken.
    void mGiveVideoReward() override { mGiveBack(); }
    void onFirstFrame() override;

private:
    void mLeave();
};
