// The store's and the missions' lists under the desktop's mouse: the wheel turned over a list
// moves it a block a notch (away from the player: back towards the first), and nowhere else;
// the arrows reach the entries' buttons and bring the focused entry into sight.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "screens/game_fixture.h"
#include "screens/sub_missions.h"
#include "screens/sub_store.h"
#include "ui/swipe_control.h"
#include "ui/swipe_control_block.h"

namespace {

class ListWheelTest : public test::GameTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        boot([](app::SessionOptions& o) { o.missions = true; });
        // The mouse rests where the test says and turns its wheel; no finger, no key.
        session_->runtime().setInputSource([this](engine::Input& input) {
            input.setTouches({});
            input.setPointer(pointer_.has_value(), pointer_.value_or(engine::Vec2{}));
            input.setWheel(notches_);
            notches_ = 0.0f;
            for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
                input.setKey(static_cast<engine::Key>(k), key_ && static_cast<int>(*key_) == k);
            }
            key_.reset();
        });
        ASSERT_TRUE(show(GetParam()));
        steps(120);  // every entry made, the list at rest
        if (auto* store = screen<clSubStore>()) list = store->swipeControl.get();
        if (auto* missions = screen<clSubMissions>()) list = missions->swipeControl.get();
        ASSERT_NE(list, nullptr);
        ASSERT_GE(list->blocks.size(), 3u);
        list->SnapToBlockIndex(0);
        steps(30);
    }
    engine::Vec2 screenPointOf(const engine::Node& aNode) {
        const engine::Camera* camera = clGameRefs::pMenuCamera.pObject->getComponent<engine::Camera>();
        const engine::Vec3 at = camera->worldToScreen(aNode.transform().position());
        return {at.x, at.y};
    }
    void turn(float aNotches) {
        notches_ = aNotches;
        steps(90);
    }
    clSwipeControl* list = nullptr;
    std::optional<engine::Vec2> pointer_;
    std::optional<engine::Key> key_;
    float notches_ = 0.0f;
};

TEST_P(ListWheelTest, TheWheelOverTheListMovesItABlockANotch) {
    // Over the list's middle (below its top entry, where the finger takes it).
    const engine::Node& area = list->node();
    engine::Vec2 at = screenPointOf(area);
    at.y -= 0.15f * static_cast<float>(session_->runtime().input().screenHeight());
    pointer_ = at;
    // How far the list goes: a short list stops where its last entries are all in view.
    turn(-100.0f);
    const int last = list->GetNearestIndex();
    ASSERT_GE(last, 1);
    list->SnapToBlockIndex(0);
    steps(30);
    turn(-1.0f);
    EXPECT_EQ(list->GetNearestIndex(), 1);
    turn(-2.0f);
    EXPECT_EQ(list->GetNearestIndex(), std::min(3, last));
    turn(1.0f);
    EXPECT_EQ(list->GetNearestIndex(), std::min(3, last) - 1);
    turn(10.0f);
    EXPECT_EQ(list->GetNearestIndex(), 0);  // held to the list
    // Away from the list (the top of the screen) the wheel moves nothing.
    pointer_ = engine::Vec2{10.0f, static_cast<float>(session_->runtime().input().screenHeight()) - 5.0f};
    turn(-1.0f);
    EXPECT_EQ(list->GetNearestIndex(), 0);
}

TEST_P(ListWheelTest, TheArrowsReachTheEntriesAndBringThemIntoView) {
    const clMenuFocus& focus = menus()->mFocus();
    int deepest = 0;
    for (int i = 0; i < 40; ++i) {
        key_ = engine::Key::Down;
        steps(20);
        for (engine::Node* n = focus.mFocused() ? &focus.mFocused()->node() : nullptr; n; n = n->parent()) {
            if (auto* block = n->getComponent<clSwipeControlBlock>()) {
                // In sight: travelled to (the last entries stop where the list ends).
                EXPECT_TRUE(block->node().activeInHierarchy()) << i;
                EXPECT_LE(std::abs(list->GetNearestIndex() - block->index), 2) << i;
                deepest = std::max(deepest, block->index);
                break;
            }
        }
    }
    if (clMenuFocus::mButtonlessList(menus()->mCurrentSubMenu()->node()) == list) {
        // Entries without buttons: the up and down arrows scroll the list itself.
        EXPECT_GE(list->GetNearestIndex(), 2);
        for (int i = 0; i < 40; ++i) {
            key_ = engine::Key::Dash;
            steps(20);
        }
        EXPECT_EQ(list->GetNearestIndex(), 0);
    } else {
        EXPECT_GE(deepest, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, ListWheelTest,
                         ::testing::Values(clMenuManager::SUB_IDX_SHOP, clMenuManager::SUB_IDX_MISSIONS));

}  // namespace
