// A trader met on the road (screen 9): one deal drawn from the player's stock (gold for a part
// or a crowbar, goods for gold), made at most once; or, with nothing to trade, a free gift for
// watching a rewarded video.
#pragma once

#include <string_view>
#include <vector>

#include "engine/render_types.h"
#include "progression/loot_manager.h"
#include "screens/sub_roadside.h"
#include "screens/video_reward_requester.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;
class clRandomCharacter;

class clSubTrade final : public clSubRoadside, public clVideoRewardRequester {
public:
    clSubTrade();

    // What the trader gives for a watched video, by the slot drawn.
    static constexpr int cVIDEO_DEAL_GOLD = 100;
    static constexpr int cVIDEO_DEAL_CROWBAR = 1;
    static constexpr int cVIDEO_DEAL_PARTS = 1;
    static constexpr int cVIDEO_DEAL_CLOTHES = 51;
    static constexpr int cVIDEO_DEAL_TOOLS = 4;
    static constexpr int cVIDEO_DEAL_FOOD = 7;
    static int mVideoDealAmount(int aShopSlot);

    // Draws the visit's deal (or the video gift) and shows it.
    void GenerateDeal();
    // Makes the deal: once a visit, and only while the player still has what it asks.
    bool mMakeDeal();
    void mGiveVideoReward() override;

    void NTF_BTN_DECISION_YES() override;
    void NTF_BTN_DECISION_NO() override;

    // Set on the template.
    engine::ComponentRef<engine::WorldText> txtPlayerAmount, txtTraderAmount, txtPlayerStockNow, txtPlayerStockDeal;
    engine::ComponentRef<engine::SpriteRenderer> srPlayerItem, srTraderItem;
    std::vector<engine::TextureId> lootIconSprites;  // by loot meta id
    engine::NodeRef dealPivot, videoDealPivot, beforeDealPivot, afterDealPivot;

    // Run-time.
    engine::ComponentRef<clRandomCharacter> randomCharInstance;
    bool gotDeal = false;
    clLootManager::stTradeDeal deal;
    bool pDealDone = false;  // the deal (or the gift) has been given this visit

    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    clVideoRewardRequester* mVideoRequester() override { return this; }
    void onFirstFrame() override;

private:
    void mShowDone();
    void mSetIcon(engine::SpriteRenderer* aSprite, int aShopSlot) const;
};
