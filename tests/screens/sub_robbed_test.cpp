// The robbers: how much of a stock they take, once per robbery (a screen made again robs
// nothing), saved before the player answers; a watched video gives back exactly the stock
// seen on arrival and the screen says so before its one button goes to camp; NO keeps the loss;
// the loss's panel leaves all three robbers in view.
#include "screens/sub_robbed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "screens/popups/popup_message.h"
#include "screens/trade_fixture.h"
#include "ui/background_base.h"
#include "ui/menu_kit.h"

namespace {

using D = clCategoryConsumablesDefs;
using Stats = clProfileManagerDefs::stStats;

// The stock and the target are set before the screen opens, because the robbery happens on
// arrival. Setting either one later would not change what was taken.
class RobbedTest : public testing_screens::TradeFixture {
protected:
    clSubRobbed* rob(int slot, int have) {
        setStock(slot, have);
        clRobbedState::consumableProductToSteal = slot;
        return open<clSubRobbed>(clMenuManager::SUB_IDX_ROBBED);
    }
};

TEST_F(RobbedTest, AmountsTaken) {
    struct Case {
        int have, taken;
    };
    // The robbers take a quarter, rounded down, but at least one from a stock that is not empty.
    // So 19 gives 19 / 4 = 4, and 3 gives 0, raised to 1. A stock of zero or below gives 0.
    for (const Case& c : {Case{1, 1}, Case{3, 1}, Case{8, 2}, Case{19, 4}, Case{0, 0}, Case{2, 1}, Case{4, 1}, Case{100, 25},
                          Case{-5, 0}}) {
        EXPECT_EQ(clSubRobbed::mAmountToSteal(c.have), c.taken) << c.have;
    }
}

TEST_F(RobbedTest, TheLossIsTakenAndSavedOnArrival) {
    const int robbed = stat(&Stats::robbed);
    // The counters are read before rob() because opening the screen is what changes them. No
    // answer is pressed in this test, so the one save must come from the arrival itself.
    const int savesBefore = saves();
    clSubRobbed* screen = rob(D::cSHOP_PRODUCT_FOOD, 8);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_FOOD), 6);
    EXPECT_EQ(screen->amountToSteal, 2);
    // The screen keeps the stock as it was before the loss, 8 and not 6. That is the figure a
    // watched video later restores.
    EXPECT_EQ(screen->initialPlayerStock, 8);
    EXPECT_EQ(stat(&Stats::robbed), robbed + 1);
    EXPECT_EQ(saves(), savesBefore + 1);
    EXPECT_EQ(screen->txtAmount->text, "-2");
    EXPECT_EQ(screen->srItem->texture, screen->lootIconSprites[4]);  // food
    EXPECT_TRUE(screen->tcBtnYes->node().activeInHierarchy());
}

// The second visit opens the screen directly and not through rob(), which would set the stock and
// the target again. With no new target it must take nothing: 19 - 4 = 15 stays 15, where another
// robbery would take 3 more.
TEST_F(RobbedTest, AReopenedScreenDoesNotRobAgain) {
    rob(D::cSHOP_PRODUCT_GOLD, 19);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 15);
    open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU);
    const int robbed = stat(&Stats::robbed);
    clSubRobbed* again = open<clSubRobbed>(clMenuManager::SUB_IDX_ROBBED);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_GOLD), 15);
    EXPECT_EQ(stat(&Stats::robbed), robbed);
    EXPECT_EQ(again->amountToSteal, 0);
    EXPECT_FALSE(again->tcBtnYes->node().activeInHierarchy()) << "nothing to get back";
}

TEST_F(RobbedTest, NoTargetOrAnEmptyStockTakesAndCountsNothing) {
    // There are two ways to have nothing taken: no target at all, and a valid target whose stock
    // is empty. The player sees the same message for both, but only the missing target is logged
    // as an error.
    for (int slot : {-1, D::cSHOP_PRODUCT_CROWBAR}) {
        const int errors = log().errorCount();
        const int robbed = stat(&Stats::robbed);
        setStock(D::cSHOP_PRODUCT_CROWBAR, 0);
        clRobbedState::consumableProductToSteal = slot;
        clSubRobbed* screen = open<clSubRobbed>(clMenuManager::SUB_IDX_ROBBED);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->amountToSteal, 0) << slot;
        EXPECT_EQ(stock(D::cSHOP_PRODUCT_CROWBAR), 0) << "never below nothing";
        EXPECT_EQ(stat(&Stats::robbed), robbed) << slot;
        EXPECT_EQ(log().errorCount(), errors + (slot == -1 ? 1 : 0)) << slot;
        if (slot == -1) {
            EXPECT_TRUE(log().contains("ERROR: Product to steal consumable id is -1"));
        }
        EXPECT_EQ(screen->txtMessage->text, "robbers! but they found\nnothing worth taking");
        // Going back to the camp closes this visit, so the next pass opens the screen anew and its
        // arrival code runs again.
        open<clSubMenu>(clMenuManager::SUB_IDX_MAIN_MENU);
    }
}

TEST_F(RobbedTest, AWatchedVideoGivesBackTheStockSeenOnArrival) {
    clSubRobbed* screen = rob(D::cSHOP_PRODUCT_CLOTHES, 19);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_CLOTHES), 15);
    const int robbed = stat(&Stats::robbed);
    // The stock is moved to 3 so that two ways of giving back can be told apart: restoring the
    // stock seen on arrival gives 19, while adding the four stolen would give 7.
    setStock(D::cSHOP_PRODUCT_CLOTHES, 3);  // changed meanwhile
    press("NTF_BTN_DECISION_YES");
    // YES goes dead at the press, so a second video cannot be asked for while the first is
    // pending.
    EXPECT_FALSE(screen->tcBtnYes->isInputEnabled);
    auto* wait = dynamic_cast<clPopupNoButtons*>(clPopupManager::GetInstance()->mTopPopup());
    ASSERT_NE(wait, nullptr);
    // The popup gets one frame before its text is read.
    step();
    EXPECT_EQ(wait->message->text, "PLEASE WAIT...");
    watchVideo();
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_CLOTHES), 19);
    // The reward also undoes the robbery in the statistics. The arrival had added one, so the
    // player's count ends where it was before the visit.
    EXPECT_EQ(stat(&Stats::robbed), robbed - 1);
    // A repeated reward must find nothing pending, otherwise the robbed count would drop a second
    // time.
    press("NTF_VIDEO_REWARD_COMPLETE");  // once only
    steps(2);
    EXPECT_EQ(stat(&Stats::robbed), robbed - 1);
    // The screen stays to say what came back; its one button left goes to camp.
    EXPECT_EQ(clMenuManager::GetInstance()->requestedMenuIndexBuffer, -1);
    EXPECT_EQ(clMenuManager::GetInstance()->activeSubMenuIndex, clMenuManager::SUB_IDX_ROBBED);
    EXPECT_EQ(screen->txtMessage->text, "you got it all back!");
    // The sign shows the amount stolen, 19 - 15 = 4, and not the jump from 3 to 19 that the stock
    // has just made.
    EXPECT_EQ(screen->txtAmount->text, "+4");
    EXPECT_EQ(screen->txtItemName->text, "clothes");
    EXPECT_TRUE(screen->itemPivot->activeInHierarchy());
    EXPECT_FALSE(screen->tcBtnYes->node().activeInHierarchy());
    EXPECT_FALSE(screen->askPivot->activeInHierarchy());
    ASSERT_TRUE(screen->tcBtnNo->node().activeInHierarchy());
    EXPECT_EQ(clMenuKit::mLabelOf(screen->tcBtnNo.get())->text, "camp");
    // The default button moves to NO, because YES is now hidden and could not take the press.
    EXPECT_EQ(screen->pDefaultButton.get(), screen->tcBtnNo.get());
    press("NTF_BTN_DECISION_NO");
    // The loop stops as soon as the camp is idle, and 120 frames is the most it waits. The check
    // after it tells arrival from running out of frames.
    for (int f = 0; f < 120 && !idleOn(clMenuManager::SUB_IDX_MAIN_MENU); ++f) step();
    EXPECT_TRUE(idleOn(clMenuManager::SUB_IDX_MAIN_MENU));
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_CLOTHES), 19);
}

// Where a world point shows on the screen, and whether a panel of the screen covers it.
bool covered(const engine::Camera& aWorldEye, engine::Vec3 aPoint, const engine::Camera& aMenuEye, const engine::Node& aRoot) {
    // The robber stands in the background's world and the panel in the menu's, each seen by its
    // own camera. Their world positions cannot be compared, so both are projected to the screen
    // and tested there.
    const engine::Vec3 p = aWorldEye.worldToScreen(aPoint);
    // The tree is walked with an explicit stack. An inactive node is dropped before its children
    // are pushed, so a hidden branch covers nothing, whatever its children's own flags say.
    std::vector<const engine::Node*> open{&aRoot};
    while (!open.empty()) {
        const engine::Node* node = open.back();
        open.pop_back();
        if (!node->activeInHierarchy()) continue;
        for (const engine::Node* child : node->children()) open.push_back(child);
        const auto* panel = node->getComponent<engine::SpriteRenderer>();
        // The children were pushed above this test, so a node without a panel still has its branch
        // searched. Sprites on other layers do not count as cover.
        if (!panel || panel->sortingLayer != clMenuKit::cLAYER_SCREEN) continue;
        const engine::Vec3 c = node->transform().position();
        // Two opposite corners are enough for a panel that is centred on its node and neither
        // turned nor scaled.
        const engine::Vec3 a = aMenuEye.worldToScreen({c.x - panel->size.x / 2, c.y - panel->size.y / 2, c.z});
        const engine::Vec3 b = aMenuEye.worldToScreen({c.x + panel->size.x / 2, c.y + panel->size.y / 2, c.z});
        // Taking min and max makes the test independent of which corner projects lower on either
        // axis. The bounds are strict, so a point exactly on an edge counts as in view.
        if (p.x > std::min(a.x, b.x) && p.x < std::max(a.x, b.x) && p.y > std::min(a.y, b.y) && p.y < std::max(a.y, b.y)) {
            return true;
        }
    }
    return false;
}

TEST_F(RobbedTest, TheLossPanelLeavesEveryRobberInView) {
    clSubRobbed* screen = rob(D::cSHOP_PRODUCT_FOOD, 8);
    ASSERT_NE(screen, nullptr);
    // A second of frames at sixty a second lets the screen and the background settle before
    // positions are read.
    steps(60);
    engine::Scene* scene = engine::Scene::current();
    engine::Node* set = scene->find("BackgroundRobbed");
    ASSERT_NE(set, nullptr);
    const auto* robbers = set->getComponent<clBackgroundRobbed>();
    ASSERT_NE(robbers, nullptr);
    ASSERT_EQ(robbers->robberAnimators.size(), 3u);
    const engine::Camera* eye = nullptr;
    // The background brings its own camera as a direct child of its root. That one draws the
    // robbers, so it must be the one to project them.
    for (const engine::Node* child : set->children()) {
        if (const auto* camera = child->getComponent<engine::Camera>()) eye = camera;
    }
    ASSERT_NE(eye, nullptr);
    engine::Node* menuEye = clGameRefs::pMenuCamera.pObject.get();
    ASSERT_NE(menuEye, nullptr);
    for (std::size_t i = 0; i < robbers->robberAnimators.size(); ++i) {
        const engine::Vec3 feet = robbers->robberAnimators[i]->node().transform().position();
        // The heights are added to the position of the animator's node, which is taken as the
        // robber's feet.
        for (float height : {1.0f, 1.7f}) {  // the chest and the head
            EXPECT_FALSE(covered(*eye, {feet.x, feet.y + height, feet.z}, *menuEye->getComponent<engine::Camera>(), screen->node()))
                << "robber " << i << " at " << height;
        }
    }
}

TEST_F(RobbedTest, NoKeepsTheLossAndAnUnaskedRewardGivesNothing) {
    clSubRobbed* screen = rob(D::cSHOP_PRODUCT_PARTS, 3);
    ASSERT_NE(screen, nullptr);
    // The reward comes before any YES, so the screen has no request of its own for it to answer.
    // The stock stays at 2, which is 3 less the minimum loss of one.
    press("NTF_VIDEO_REWARD_COMPLETE");
    steps(2);
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_PARTS), 2);
    press("NTF_BTN_DECISION_NO");
    // NO turns both buttons off at once, so nothing more can be answered while the menu changes.
    EXPECT_FALSE(screen->tcBtnYes->isInputEnabled);
    EXPECT_FALSE(screen->tcBtnNo->isInputEnabled);
    for (int f = 0; f < 120 && !idleOn(clMenuManager::SUB_IDX_MAIN_MENU); ++f) step();
    EXPECT_EQ(stock(D::cSHOP_PRODUCT_PARTS), 2);
}

}  // namespace
