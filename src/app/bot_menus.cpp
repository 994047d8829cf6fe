/*
 * Plays the menus through one finger, a small step each frame. The call operator first carries on
 * a gesture already begun (a queued drag, then a finger still down), then lets a wait run out, and
 * only then asks choose() for something new. choose() looks at popups before screens and starts at
 * most one tap or drag a call, so a task of several taps is spread over frames and picked up again
 * from the state of the screen. What must outlive a screen, such as the outcome of the last trip,
 * is kept in members between calls.
 */
#include "app/bot_menus.h"

#include <algorithm>

#include "core/game_refs.h"
#include "progression/trip_state.h"
#include "engine/render_components.h"
#include "screens/popups/popup_newsfeed.h"
#include "screens/sub_game_over.h"
#include "screens/sub_help.h"
#include "screens/sub_main.h"
#include "screens/sub_map.h"
#include "screens/sub_missions.h"
#include "screens/sub_store.h"
#include "screens/swb_store_product.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "ui/swipe_control.h"
#include "ui/menu_manager.h"
#include "ui/menu_touch_component.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/sub_menu.h"

namespace app {

namespace {
const engine::Camera* menuCamera() {
    engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
    return eye ? eye->getComponent<engine::Camera>() : nullptr;
}

// A missing node gives null, which tap() refuses, so callers can pass the result on unchecked.
clMenuTouchComponent* touchOf(const engine::NodeRef& aNode) {
    engine::Node* node = aNode.get();
    return node ? node->getComponent<clMenuTouchComponent>() : nullptr;
}
}  // namespace

// Only puts the finger down; operator() lifts it on the next call. True means the press was made,
// so callers change their own counters and flags on true alone and try again later on false.
bool BotMenus::tap(const clMenuTouchComponent* aButton, engine::Input& input) {
    const engine::Camera* camera = menuCamera();
    if (!camera || !aButton || !aButton->isInputEnabled || !aButton->isActiveAndEnabled()) return false;
    const engine::Vec3 at = camera->worldToScreen(aButton->node().transform().position());
    // The edges count as inside: on a screen 540 wide, x = 540 passes and x = 541 does not.
    if (at.x < 0.0f || at.y < 0.0f || at.x > static_cast<float>(input.screenWidth()) ||
        at.y > static_cast<float>(input.screenHeight())) {
        return false;
    }
    finger_.press({at.x, at.y});
    ++taps_;
    return true;
}

// Queues the path for operator() to play, one point a frame, replacing what was queued. Both ends
// are included, so 24 frames make 25 points. aFrames must be at least 1, since it divides.
void BotMenus::drag(engine::Vec2 aFrom, engine::Vec2 aTo, int aFrames) {
    dragPath_.clear();
    for (int i = 0; i <= aFrames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(aFrames);
        dragPath_.push_back({aFrom.x + (aTo.x - aFrom.x) * t, aFrom.y + (aTo.y - aFrom.y) * t});
    }
}

// With the long trip open (2), one death makes the choice 1, a second makes it 0, and an arrival
// after that brings it back to 1. The started count has to have grown first, so a tap that set no
// trip going is not judged.
int BotMenus::tripChoice(bool aMediumOpen, bool aLongOpen) {
    const int started = clTripState::pTripsStarted[0] + clTripState::pTripsStarted[1] + clTripState::pTripsStarted[2];
    if (lastTrip_ >= 0 && started > startedBefore_) {
        // How the last trip went: a death makes it more careful, an arrival bolder.
        careful_ = clTripState::pTripsFinished > finishedBefore_ ? std::max(0, careful_ - 1) : std::min(2, careful_ + 1);
        // The map may ask again before a tap lands; forgetting the trip keeps its outcome from
        // being counted twice.
        lastTrip_ = -1;
    }
    const int longest = aLongOpen ? 2 : aMediumOpen ? 1 : 0;
    return std::max(0, longest - careful_);
}

void BotMenus::choose(engine::Input& input) {
    clMenuManager* menus = clMenuManager::GetInstance();
    // While the menus are changing nothing is tapped, and the question is put again next frame
    // because no wait is set.
    if (!menus || menus->pCurrentState != clMenuManager::IDLE || menus->requestedMenuIndexBuffer != -1 ||
        menus->requestedClearMenus) {
        return;
    }
    // A popup first: its first button (ok, yes), but "later" to another game's news: the bot
    // came to play this one, not to open a store.
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        if (clPopup* top = popups->mTopPopup()) {
            tap(dynamic_cast<clPopupNewsfeed*>(top) ? top->pBackButton.get() : top->pAcceptButton.get(), input);
            // Leaves even when the tap was refused, so the screen under a popup is not touched.
            return;
        }
    }
    clSubMenu* screen = menus->mCurrentSubMenu();
    if (!screen) return;
    if (auto* camp = dynamic_cast<clSubMain*>(screen)) {
        // An upgrade it can pay for, from the weapons tab; then the road.
        for (const clSubMain::stWeaponTexts& weapon : camp->weaponTexts) {
            engine::Node* mark = weapon.warning.get();
            if (!mark || !mark->activeSelf()) continue;
            // Two taps on separate calls: the tab's header first, then the upgrade button once the
            // weapons tab is found active.
            if (camp->activeTabIndex != clSubMain::cTAB_WEAPONS) {
                const engine::SpriteRenderer* header = camp->tabSpriteRenders[clSubMain::cTAB_WEAPONS].get();
                tap(header ? header->node().getComponent<clMenuTouchComponent>() : nullptr, input);
            } else {
                tap(touchOf(weapon.btnUpgrade), input);
            }
            return;
        }
        // With the missions on: a look at the missions when more are done, and the store when
        // the coins pay for a pack.
        if (engine::Node* entries = camp->missionEntries.get(); entries && entries->activeInHierarchy()) {
            const int done = clMissionSystem::GetMissionsAcomplishedCount();
            // The tap stands last in the condition, so it is made only when the count has changed,
            // and the new count is kept only if the press was made.
            if (done != missionsSeen_ && tap(camp->btnMissions.get(), input)) {
                missionsSeen_ = done;
                missionsDrags_ = 0;
                storeVisitsWithoutBuying_ = 0;  // new rewards: the store is worth a look again
                return;
            }
            const clProfileManager* profile = clGameRefs::pProfileManager.get();
            const clShop* shop = clGameRefs::pShop.get();
            const int coins = profile ? profile->mGetShopTokens() : 0;
            // Two visits in a row without buying keep the bot away until the missions count
            // changes, so it does not go back and forth between camp and store for ever.
            if (shop && coins >= shop->mGetProductPrice(0, clSubStore::cENTRIES[1].id) && storeVisitsWithoutBuying_ < 2 &&
                tap(camp->btnStore.get(), input)) {
                boughtThisVisit_ = false;
                return;
            }
        }
        tap(camp->pDefaultButton.get(), input);
        return;
    }
    if (auto* missions = dynamic_cast<clSubMissions*>(screen)) {
        // Two drags up the list, a look, and back.
        const clSwipeControl* list = missions->swipeControl.get();
        const engine::Camera* camera = menuCamera();
        if (list && camera && missionsDrags_ < 2 && list->isIdle) {
            const engine::Vec3 top = camera->worldToScreen(list->node().transform().position());
            const float h = static_cast<float>(input.screenHeight());
            // On a screen 960 high the finger goes from 432 to 48 pixels below the list's
            // position, 16 pixels a frame.
            drag({top.x, top.y - h * 0.45f}, {top.x, top.y - h * 0.05f}, 24);
            ++missionsDrags_;
            return;
        }
        // The list is still moving: the way back waits until it rests.
        if (list && !list->isIdle) return;
        tap(missions->pDefaultButton.get(), input);
        return;
    }
    if (auto* store = dynamic_cast<clSubStore*>(screen)) {
        const clProfileManager* profile = clGameRefs::pProfileManager.get();
        const clShop* shop = clGameRefs::pShop.get();
        const int coins = profile ? profile->mGetShopTokens() : 0;
        if (store->pStoreActiveZone != clSubStore::ZONE_PRODUCTS) {
            // Passed twice in a visit: on the way in to open the category, and on the way out,
            // when the flag is set and the back button leaves.
            if (!boughtThisVisit_) {
                tap(store->btnCategoryPower.get(), input);
            } else {
                tap(store->btnBack.get(), input);
            }
            return;
        }
        // The first pack on the list, right under the header, when the coins pay for it.
        const clSWBStoreProduct* card = store->mCard(1);
        if (!boughtThisVisit_ && card && shop && coins >= shop->mGetProductPrice(card->productCategory, card->productID) &&
            store->swipeControl && store->swipeControl->isIdle && tap(card->button.get(), input)) {
            boughtThisVisit_ = true;
            storeVisitsWithoutBuying_ = 0;
            return;
        }
        // Counted once a visit, since the flag set next keeps later calls out of here even if the
        // back tap is refused.
        if (!boughtThisVisit_) ++storeVisitsWithoutBuying_;
        boughtThisVisit_ = true;  // done here either way
        tap(store->btnBack.get(), input);
        return;
    }
    if (auto* map = dynamic_cast<clSubMap*>(screen)) {
        // The order matches the numbers tripChoice() returns: 0 short, 1 medium, 2 long.
        const clMenuTouchComponent* trips[] = {map->tcBtnShort.get(), map->tcBtnMedium.get(), map->tcBtnLong.get()};
        auto open = [](const clMenuTouchComponent* b) { return b && b->node().activeInHierarchy(); };
        const int choice = tripChoice(open(trips[1]), open(trips[2]));
        if (tap(trips[choice], input)) {
            lastTrip_ = choice;
            finishedBefore_ = clTripState::pTripsFinished;
            // The press has not reached the input yet, so these counts are from before the trip
            // starts, as tripChoice() needs for its comparison.
            startedBefore_ = clTripState::pTripsStarted[0] + clTripState::pTripsStarted[1] + clTripState::pTripsStarted[2];
        }
        return;
    }
    if (auto* over = dynamic_cast<clSubGameOver*>(screen)) {
        if (over->hasEnabledButton) tap(over->pDefaultButton.get(), input);
        return;
    }
    // Help (yes, or ok when thanked), options (back), pause (continue): the screen's own default.
    tap(screen->pDefaultButton.get(), input);
}

void BotMenus::operator()(engine::Input& input) {
    if (!dragPath_.empty()) {
        // A drag: held along its path, lifted on the frame after.
        finger_.press(dragPath_.front());
        // When the last point is gone the finger is still down, so the next call falls through to
        // the lift below.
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
    // lastScreen_ starts at -2, which differs even from the -1 used without a menu manager, so the
    // first call also waits.
    if (screen != lastScreen_) {
        lastScreen_ = screen;
        wait_ = kSettleFrames;
    }
    // The frame that sets the wait already takes one off: after a change of screen 40 calls pass,
    // and the 41st chooses.
    if (wait_ > 0) {
        --wait_;
    } else {
        choose(input);
    }
    finger_.write(input);
}

}  // namespace app
