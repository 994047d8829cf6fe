// The house card in a booted game on the house network: the camp's free loot plays a card that
// counts down, shows its close button only once it has run, keeps every finger from what lies
// behind it, and gives the loot when closed; Esc closes it early, unwatched.
#include "ui/house_ad_card.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/backends/headless/touch_script.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/world_text.h"
#include "flow/game_manager.h"
#include "progression/category_consumables_defs.h"
#include "progression/shop.h"
#include "screens/sub_main.h"
#include "test_support.h"
#include "ui/menu_manager.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"

namespace {

class HouseCardTest : public ::testing::Test {
protected:
    HouseCardTest() {
        session_ = std::make_unique<app::GameSession>(test::sessionOptions(save_.path()));
        session_->runtime().setInputSource([this](engine::Input& input) {
            if (back_) input.setKey(engine::Key::Back, true);
            back_ = false;
            finger_.write(input);
        });
        for (int f = 0; f < 1500 && !campIdle(); ++f) step();
        EXPECT_TRUE(campIdle());
    }
    bool campIdle() {
        const clMenuManager* menus = clMenuManager::GetInstance();
        return menus && menus->IsMenuIdle() && menus->activeSubMenuIndex == clMenuManager::SUB_IDX_MAIN_MENU &&
               camp() != nullptr;
    }
    clSubMain* camp() { return dynamic_cast<clSubMain*>(clMenuManager::GetInstance()->mCurrentSubMenu()); }
    void step() { session_->step(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // A finger down one frame and up the next, on a menu element.
    void tap(const engine::Node& node) {
        engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
        const engine::Vec3 at = eye->getComponent<engine::Camera>()->worldToScreen(node.transform().position());
        finger_.press({at.x, at.y});
        step();
        finger_.release();
        step();
    }
    int stashTotal() {
        int total = 0;
        for (int slot = clCategoryConsumablesDefs::cSHOP_PRODUCT_GOLD; slot <= clCategoryConsumablesDefs::cSHOP_PRODUCT_FOOD; ++slot) {
            total += clGameRefs::pShop->mGetProductStock(0, slot);
        }
        return total;
    }
    // Free loot from the camp's button, up to the card on screen.
    clHouseAdCard* cardFromFreeLoot() {
        tap(camp()->btnVideoRewardTouchComponent->node());
        for (int f = 0; f < 20 && !clHouseAdCard::mShowing(); ++f) step();
        return clHouseAdCard::mShowing();
    }

    test::TempFolder save_;
    std::unique_ptr<app::GameSession> session_;
    engine::backends::headless::FingerFeed finger_;
    bool back_ = false;
};

TEST_F(HouseCardTest, TheCampsFreeLootPlaysACardAndGivesItsLootWhenClosedAfterItsTime) {
    const int before = stashTotal();
    clHouseAdCard* card = cardFromFreeLoot();
    ASSERT_NE(card, nullptr);
    steps(4);
    EXPECT_EQ(clPopupManager::GetInstance()->mOpenCount(), 0) << "the waiting note closed when the card came";
    EXPECT_FALSE(card->pCloseButton->node().activeSelf());
    EXPECT_EQ(card->txtCountdown->text, "reward in 5");
    // A finger on the map button behind the card reaches nothing.
    tap(camp()->pDefaultButton->node());
    EXPECT_EQ(clMenuManager::GetInstance()->requestedMenuIndexBuffer, -1);
    EXPECT_EQ(clMenuManager::GetInstance()->activeSubMenuIndex, clMenuManager::SUB_IDX_MAIN_MENU);
    steps(5 * 60);
    ASSERT_TRUE(card->mHasRun());
    ASSERT_TRUE(card->pCloseButton);
    EXPECT_TRUE(card->pCloseButton->node().activeSelf());
    EXPECT_EQ(card->txtCountdown->text, "reward earned!");
    // The close button stands over the camp's map button: the lifting finger must not go on to it.
    tap(card->pCloseButton->node());
    EXPECT_EQ(clHouseAdCard::mShowing(), nullptr);
    EXPECT_EQ(clMenuManager::GetInstance()->requestedMenuIndexBuffer, -1);
    steps(4);
    EXPECT_GT(stashTotal(), before);
    EXPECT_EQ(clPopupManager::GetInstance()->mOpenCount(), 1) << "the loot popup";
    EXPECT_TRUE(camp()->doProcessVideoRewardTimer) << "the next free loot waits its minute";
}

TEST_F(HouseCardTest, EscClosesTheCardEarlyWithoutReward) {
    const int before = stashTotal();
    clHouseAdCard* card = cardFromFreeLoot();
    ASSERT_NE(card, nullptr);
    steps(60);
    back_ = true;
    step();
    EXPECT_EQ(clHouseAdCard::mShowing(), nullptr);
    steps(4);
    EXPECT_EQ(stashTotal(), before);
    EXPECT_EQ(clPopupManager::GetInstance()->mOpenCount(), 0);
    EXPECT_TRUE(session_->runtime().log().contains("Rewarded video closed unfinished"));
    // The camp took no key meanwhile: no tab opened.
    EXPECT_EQ(camp()->activeTabIndex, clSubMain::cTAB_NONE);
}

TEST_F(HouseCardTest, AdsOffRefusesTheFreeLootAtOnce) {
    session_.reset();
    app::SessionOptions options = test::sessionOptions(save_.path());
    options.adsOn = false;
    session_ = std::make_unique<app::GameSession>(std::move(options));
    session_->runtime().setInputSource([this](engine::Input& input) { finger_.write(input); });
    for (int f = 0; f < 1500 && !campIdle(); ++f) step();
    ASSERT_TRUE(campIdle());
    const int before = stashTotal();
    tap(camp()->btnVideoRewardTouchComponent->node());
    steps(3);
    EXPECT_EQ(clHouseAdCard::mShowing(), nullptr);
    EXPECT_EQ(clPopupManager::GetInstance()->mOpenCount(), 0) << "the waiting note closed";
    EXPECT_EQ(stashTotal(), before);
}

}  // namespace
