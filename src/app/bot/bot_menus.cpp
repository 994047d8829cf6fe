#include "app/bot/bot_menus.h"

#include <algorithm>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "progression/run_power_ups.h"
#include "progression/shop.h"
#include "progression/trip_state.h"
#include "screens/popups/popup_newsfeed.h"
#include "screens/sub_game_over.h"
#include "screens/sub_help.h"
#include "screens/sub_main.h"
#include "screens/sub_map.h"
#include "screens/sub_market.h"
#include "screens/sub_missions.h"
#include "screens/sub_robbed.h"
#include "screens/sub_store.h"
#include "screens/sub_trade.h"
#include "screens/swb_store_product.h"
#include "ui/house_ad_card.h"
#include "ui/menu_manager.h"
#include "ui/menu_touch_component.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/sub_menu.h"
#include "ui/swipe_control.h"

namespace app {

namespace {
const engine::Camera* menuCamera() {
    engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
    return eye ? eye->getComponent<engine::Camera>() : nullptr;
}

clMenuTouchComponent* touchOf(const engine::NodeRef& aNode) {
    engine::Node* node = aNode.get();
    return node ? node->getComponent<clMenuTouchComponent>() : nullptr;
}

int stockOf(int aSlot) {
    const clShop* shop = clGameRefs::pShop.get();
    return shop ? std::max(0, shop->mGetProductStock(0, aSlot)) : 0;
}

int tripsStarted() { return clTripState::pTripsStarted[0] + clTripState::pTripsStarted[1] + clTripState::pTripsStarted[2]; }

using D = clCategoryConsumablesDefs;
constexpr int kGoods[] = {D::cSHOP_PRODUCT_CLOTHES, D::cSHOP_PRODUCT_TOOLS, D::cSHOP_PRODUCT_FOOD};

// A weapon (meta id) below capacity whose refill the gold pays for, cheapest first; -1 when none.
int refillToBuy() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    if (!profile) return -1;
    const clProfileManagerDefs::stWeaponLevel levels = profile->mGetWeaponLevels();
    const int level[] = {levels.machineGunLevel, levels.shotGunLevel, levels.pistolLevel, levels.grenadeLevel};
    int best = -1, bestPrice = 0;
    for (int w = 0; w < clSubMarket::cWEAPON_COUNT; ++w) {
        const clSubMarket::stRefill refill = clSubMarket::mRefillOf(w, level[w]);
        if (stockOf(refill.slot) >= refill.capacity || refill.price > stockOf(D::cSHOP_PRODUCT_GOLD)) continue;
        if (best < 0 || refill.price < bestPrice) {
            best = w;
            bestPrice = refill.price;
        }
    }
    return best;
}
}  // namespace

bool BotMenus::wantsMarket() {
    for (int slot : kGoods) {
        if (stockOf(slot) > 0) return true;
    }
    return refillToBuy() >= 0;
}

void BotMenus::market(clSubMarket& aMarket, engine::Input& input) {
    const bool sell = std::any_of(std::begin(kGoods), std::end(kGoods), [](int slot) { return stockOf(slot) > 0; });
    const int refill = sell ? -1 : refillToBuy();
    if (aMarket.activeTab == clSubMarket::cTAB_MAIN) {
        // From the front: into the tab with something to do, else away.
        tap(sell ? aMarket.tcBtnTabSell.get() : refill >= 0 ? aMarket.tcBtnTabBuy.get() : aMarket.tcBtnBack.get(), input);
        return;
    }
    if (aMarket.activeTab == clSubMarket::cTAB_SELL && sell) {
        const engine::NodeRef* buttons[] = {&aMarket.tcBtnSellClothes, &aMarket.tcBtnSellTools, &aMarket.tcBtnSellFood};
        for (std::size_t i = 0; i < 3; ++i) {
            if (stockOf(kGoods[i]) > 0) {
                tap(touchOf(*buttons[i]), input);
                return;
            }
        }
    }
    if (aMarket.activeTab == clSubMarket::cTAB_BUY && refill >= 0) {
        const engine::NodeRef* buttons[] = {&aMarket.tcBtnReloadMachineGun, &aMarket.tcBtnReloadShotGun,
                                            &aMarket.tcBtnReloadPistol, &aMarket.tcBtnReloadGrenade};
        tap(touchOf(*buttons[refill]), input);
        return;
    }
    // Done on this tab: back to the front.
    tap(aMarket.tcBtnBack.get(), input);
}

void BotMenus::trader(clSubTrade& aTrader, engine::Input& input) {
    // A video on its way (or on show): wait for it.
    if (aTrader.pVideoRequestPending || aTrader.videoRewardWaitPopup_ID > 0) return;
    clMenuTouchComponent* yes = aTrader.tcBtnYes.get();
    const bool yesLive = yes && yes->isInputEnabled && yes->node().activeInHierarchy();
    if (!aTrader.pDealDone && yesLive) {
        bool good = true;
        if (aTrader.gotDeal) {
            // Parts and gold are always worth it; a crowbar only with gold to spare and none in hand.
            if (aTrader.deal.traderProductID == D::cSHOP_PRODUCT_CROWBAR) {
                good = stockOf(D::cSHOP_PRODUCT_CROWBAR) == 0 &&
                       stockOf(D::cSHOP_PRODUCT_GOLD) - aTrader.deal.playerAmount >= clSubMarket::mRefillOf(0, 0).price;
            }
        }
        if (good) {
            tap(yes, input);
            return;
        }
    }
    tap(aTrader.tcBtnNo.get(), input);
}

void BotMenus::robbers(clSubRobbed& aRobbed, engine::Input& input) {
    if (aRobbed.pVideoRequestPending || aRobbed.videoRewardWaitPopup_ID > 0) return;
    clMenuTouchComponent* yes = aRobbed.tcBtnYes.get();
    const bool giveBack = aRobbed.amountToSteal > 0 && yes && yes->isInputEnabled && yes->node().activeInHierarchy();
    tap(giveBack ? yes : aRobbed.tcBtnNo.get(), input);
}

bool BotMenus::tap(const clMenuTouchComponent* aButton, engine::Input& input) {
    const engine::Camera* camera = menuCamera();
    if (!camera || !aButton || !aButton->isInputEnabled || !aButton->isActiveAndEnabled()) return false;
    const engine::Vec3 at = camera->worldToScreen(aButton->node().transform().position());
    if (at.x < 0.0f || at.y < 0.0f || at.x > static_cast<float>(input.screenWidth()) ||
        at.y > static_cast<float>(input.screenHeight())) {
        return false;
    }
    finger_.press({at.x, at.y});
    ++taps_;
    return true;
}

void BotMenus::drag(engine::Vec2 aFrom, engine::Vec2 aTo, int aFrames) {
    dragPath_.clear();
    for (int i = 0; i <= aFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(aFrames);
        dragPath_.push_back({aFrom.x + (aTo.x - aFrom.x) * t, aFrom.y + (aTo.y - aFrom.y) * t});
    }
}

int BotMenus::tripChoice(bool aMediumOpen, bool aLongOpen) {
    if (lastTrip_ >= 0 && tripsStarted() > startedBefore_) {
        // How the last trip went: a death makes it more careful, an arrival bolder.
        careful_ = clTripState::pTripsFinished > finishedBefore_ ? std::max(0, careful_ - 1) : std::min(2, careful_ + 1);
        lastTrip_ = -1;
    }
    const int longest = aLongOpen ? 2 : aMediumOpen ? 1 : 0;
    return std::max(0, longest - careful_);
}

namespace {
// The screen of an index, as that index's class; null for anything else.
template <class Screen>
Screen* as(clSubMenu& aScreen) {
    return dynamic_cast<Screen*>(&aScreen);
}
}  // namespace

void BotMenus::choose(engine::Input& input) {
    clMenuManager* menus = clMenuManager::GetInstance();
    if (!menus || menus->pCurrentState != clMenuManager::IDLE || menus->requestedMenuIndexBuffer != -1 ||
        menus->requestedClearMenus) {
        return;
    }
    // A house ad card: watched to its end, then closed.
    if (clHouseAdCard* card = clHouseAdCard::mShowing()) {
        if (card->mHasRun()) tap(card->pCloseButton.get(), input);
        return;
    }
    // A popup first: its first button (ok, yes), but "later" to another game's news: the bot
    // came to play this one, not to open a store.
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        if (clPopup* top = popups->mTopPopup()) {
            tap(dynamic_cast<clPopupNewsfeed*>(top) ? top->pBackButton.get() : top->pAcceptButton.get(), input);
            return;
        }
    }
    clSubMenu* screen = menus->mCurrentSubMenu();
    if (!screen) return;
    switch (menus->activeSubMenuIndex) {
        case clMenuManager::SUB_IDX_MAIN_MENU:
            if (auto* site = as<clSubMain>(*screen)) return camp(*site, input);
            break;
        case clMenuManager::SUB_IDX_MISSIONS:
            if (auto* list = as<clSubMissions>(*screen)) return missions(*list, input);
            break;
        case clMenuManager::SUB_IDX_SHOP:
            if (auto* shop = as<clSubStore>(*screen)) return store(*shop, input);
            break;
        case clMenuManager::SUB_IDX_MAP:
            if (auto* trips = as<clSubMap>(*screen)) return map(*trips, input);
            break;
        case clMenuManager::SUB_IDX_GAME_OVER:
            if (auto* over = as<clSubGameOver>(*screen)) return gameOver(*over, input);
            break;
        case clMenuManager::SUB_IDX_MARKET:
            if (auto* stall = as<clSubMarket>(*screen)) return market(*stall, input);
            break;
        case clMenuManager::SUB_IDX_TRADE:
            if (auto* trade = as<clSubTrade>(*screen)) return trader(*trade, input);
            break;
        case clMenuManager::SUB_IDX_ROBBED:
            if (auto* robbed = as<clSubRobbed>(*screen)) return robbers(*robbed, input);
            break;
        default: break;
    }
    // Help (yes, or ok when thanked), options (back), pause (continue): the screen's own default.
    tap(screen->pDefaultButton.get(), input);
}

void BotMenus::camp(clSubMain& aCamp, engine::Input& input) {
    if (campUpgrade(aCamp, input)) return;
    // The free loot, whenever it is there.
    if (const clMenuTouchComponent* loot = aCamp.btnVideoRewardTouchComponent.get();
        loot && !aCamp.doProcessVideoRewardTimer && !aCamp.pVideoRequestPending && aCamp.videoRewardWaitPopup_ID == 0) {
        if (tap(loot, input)) return;
    }
    if (campMissionsOrStore(aCamp, input)) return;
    tap(aCamp.pDefaultButton.get(), input);
}

bool BotMenus::campUpgrade(clSubMain& aCamp, engine::Input& input) {
    // An upgrade it can pay for, from the weapons tab.
    for (const clSubMain::stWeaponTexts& weapon : aCamp.weaponTexts) {
        engine::Node* mark = weapon.warning.get();
        if (!mark || !mark->activeSelf()) continue;
        if (aCamp.activeTabIndex != clSubMain::cTAB_WEAPONS) {
            const engine::SpriteRenderer* header = aCamp.tabSpriteRenders[clSubMain::cTAB_WEAPONS].get();
            tap(header ? header->node().getComponent<clMenuTouchComponent>() : nullptr, input);
        } else {
            tap(touchOf(weapon.btnUpgrade), input);
        }
        return true;
    }
    return false;
}

bool BotMenus::campMissionsOrStore(clSubMain& aCamp, engine::Input& input) {
    // With the missions on: a look at the missions when more are done, and the store when the
    // coins pay for a pack.
    engine::Node* entries = aCamp.missionEntries.get();
    if (!entries || !entries->activeInHierarchy()) return false;
    const int done = clMissionSystem::GetMissionsAcomplishedCount();
    if (done != missionsSeen_ && tap(aCamp.btnMissions.get(), input)) {
        missionsSeen_ = done;
        missionsDrags_ = 0;
        storeVisitsWithoutBuying_ = 0;  // new rewards: the store is worth a look again
        return true;
    }
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    const clShop* shop = clGameRefs::pShop.get();
    const int coins = profile ? profile->mGetShopTokens() : 0;
    if (shop && coins >= shop->mGetProductPrice(0, clSubStore::cENTRIES[1].id) && storeVisitsWithoutBuying_ < 2 &&
        tap(aCamp.btnStore.get(), input)) {
        boughtThisVisit_ = false;
        return true;
    }
    return false;
}

void BotMenus::missions(clSubMissions& aMissions, engine::Input& input) {
    // Two drags up the list, a look, and back.
    const clSwipeControl* list = aMissions.swipeControl.get();
    const engine::Camera* camera = menuCamera();
    if (list && camera && missionsDrags_ < 2 && list->isIdle) {
        const engine::Vec3 top = camera->worldToScreen(list->node().transform().position());
        const float h = static_cast<float>(input.screenHeight());
        drag({top.x, top.y - h * 0.45f}, {top.x, top.y - h * 0.05f}, 24);
        ++missionsDrags_;
        return;
    }
    if (list && !list->isIdle) return;
    tap(aMissions.pDefaultButton.get(), input);
}

void BotMenus::store(clSubStore& aStore, engine::Input& input) {
    if (aStore.pStoreActiveZone != clSubStore::ZONE_PRODUCTS) {
        tap(boughtThisVisit_ ? aStore.btnBack.get() : aStore.btnCategoryPower.get(), input);
        return;
    }
    // The pack it holds fewest of (the first on a tie), once the coins pay for it: it saves up
    // for the dearer packs rather than buying the cheapest again.
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    const clShop* shop = clGameRefs::pShop.get();
    const int coins = profile ? profile->mGetShopTokens() : 0;
    const clSWBStoreProduct* card = nullptr;
    for (int i = 1; shop && i < static_cast<int>(std::size(clSubStore::cENTRIES)); ++i) {
        const clSWBStoreProduct* c = aStore.mCard(i);
        if (c && (!card || shop->mGetProductStock(0, c->productID) < shop->mGetProductStock(0, card->productID))) card = c;
    }
    if (!boughtThisVisit_ && card && shop && coins >= shop->mGetProductPrice(card->productCategory, card->productID) &&
        aStore.swipeControl && aStore.swipeControl->isIdle && tap(card->button.get(), input)) {
        boughtThisVisit_ = true;
        storeVisitsWithoutBuying_ = 0;
        return;
    }
    if (!boughtThisVisit_) ++storeVisitsWithoutBuying_;
    boughtThisVisit_ = true;  // done here either way
    tap(aStore.btnBack.get(), input);
}

void BotMenus::map(clSubMap& aMap, engine::Input& input) {
    // Once between trips, the market when there is business there.
    const clMenuTouchComponent* marketButton = aMap.tcBtnTrade.get();
    if (marketVisitTrips_ != tripsStarted() && marketButton && marketButton->node().activeInHierarchy() && wantsMarket()) {
        if (tap(marketButton, input)) marketVisitTrips_ = tripsStarted();
        return;
    }
    // Every power-up it owns goes with the trip: one pick a frame.
    for (int i = 0; i < clRunPowerUps::cCOUNT; ++i) {
        const clMenuTouchComponent* pack = aMap.tcBtnPowerUps[static_cast<std::size_t>(i)].get();
        if (clRunPowerUps::mOwned(i) > 0 && !clRunPowerUps::mIsChosen(i) && pack && pack->isInputEnabled) {
            tap(pack, input);
            return;
        }
    }
    const clMenuTouchComponent* trips[] = {aMap.tcBtnShort.get(), aMap.tcBtnMedium.get(), aMap.tcBtnLong.get()};
    auto open = [](const clMenuTouchComponent* b) { return b && b->node().activeInHierarchy(); };
    const int choice = tripChoice(open(trips[1]), open(trips[2]));
    if (tap(trips[choice], input)) {
        lastTrip_ = choice;
        finishedBefore_ = clTripState::pTripsFinished;
        startedBefore_ = tripsStarted();
    }
}

void BotMenus::gameOver(clSubGameOver& aOver, engine::Input& input) {
    if (!aOver.hasEnabledButton) return;
    // With the missions on, a new best is shared first, once (a mission asks for it).
    const clMenuTouchComponent* share = aOver.pShareButton.get();
    if (clMissionSystem::mIsActive() && share && share->node().activeInHierarchy() && !aOver.pShared) {
        tap(share, input);
        return;
    }
    tap(aOver.pDefaultButton.get(), input);
}

void BotMenus::operator()(engine::Input& input) {
    if (!dragPath_.empty()) {
        // A drag: held along its path, lifted on the frame after.
        finger_.press(dragPath_.front());
        dragPath_.erase(dragPath_.begin());
        finger_.write(input);
        return;
    }
    if (finger_.isDown()) {
        // A tap: down one frame, up the next.
        finger_.release();
        finger_.write(input);
        wait_ = kTapGap;
        return;
    }
    const clMenuManager* menus = clMenuManager::GetInstance();
    const int screen = menus ? menus->activeSubMenuIndex : -1;
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        wait_ = kSettleFrames;
    }
    if (wait_ > 0) {
        --wait_;
    } else {
        choose(input);
    }
    finger_.write(input);
}

}  // namespace app
