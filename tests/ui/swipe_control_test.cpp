// The swipe list: where a release sends it, the drag past its ends, the block scaling, the
// travel however long the frame, a snap after a fling, and the input lock with two lists.
#include "ui/swipe_control.h"

#include <gtest/gtest.h>


#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/backends/headless/touch_script.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "test_support.h"
#include "ui/menu_camera.h"
#include "ui/menu_kit.h"
#include "ui/menu_touch_component.h"
#include "ui/swipe_control_block.h"

namespace {

class SwipeList : public test::RuntimeTest {
protected:
    SwipeList() {
        resetGameStatics();
        engine::Node* eye = scene().createNode("MenuCamera");
        eye->transform().setLocalPosition({0.0f, 500.0f, 0.0f});
        auto* camera = eye->addComponent<engine::Camera>();
        camera->projection = engine::Camera::Projection::Orthographic;
        camera->orthographicSize = 5.0f;
        eye->addComponent<clMenuCamera>();
        rt().setInputSource([this](engine::Input& in) { feed(in); });
    }
    // A list of `count` blocks of one unit, laid edge to edge, covering `area` of the frame.
    clSwipeControl* make(int count, bool vertical = false, engine::Vec3 at = {0.0f, 500.0f, 8.0f},
                         engine::Vec2 area = {5.6f, 10.0f}) {
        engine::Node* node = scene().createNode("List");
        node->setLayer(clMenuTouchComponent::cMENU_LAYER);
        node->transform().setLocalPosition(at);
        auto* collider = node->addComponent<engine::BoxCollider>();
        collider->size = {area.x, area.y, 0.2f};
        auto* list = node->addComponent<clSwipeControl>();
        list->verticalControl = vertical;
        list->blockSize = {1.0f, 1.0f};
        list->blockSpacing = {0.0f, 0.0f};
        for (int i = 0; i < count; ++i) list->AppendBlock();
        return list;
    }
    // The finger in screen pixels (origin bottom-left), or lifted.
    void down(engine::Vec2 at) { finger_.press(at); }
    void up() { finger_.release(); }
    void feed(engine::Input& in) { finger_.write(in); }
    // Until the list rests (at most `limit` frames).
    void settle(clSwipeControl& list, int limit = 600) {
        for (int i = 0; i < limit && !(list.isIdle && list.travelling && !list.rolloverState); ++i) step();
    }
    engine::backends::headless::FingerFeed finger_;
};

TEST_F(SwipeList, TheDragRatioFollowsTheScreenHeight) {
    struct Case {
        int height;
        float ratio;
    };
    for (const Case& c : {Case{768, 0.01f}, Case{1536, 0.005f}, Case{960, 0.008f}, Case{0, 0.01f}}) {
        rt().input().setScreenSize(540, c.height);
        clSwipeControl* list = make(3);
        step();
        EXPECT_FLOAT_EQ(list->screenToSwipeRatio, c.ratio) << c.height;
        list->node().destroy();
        step();
    }
}

TEST_F(SwipeList, ReleaseTargetTable) {
    struct Case {
        const char* name;
        bool vertical;
        float cursor;  // along the axis
        float momentum;
        int target;
    };
    const Case cases[] = {
        {"at rest", false, -3.0f, 0.0f, 3},
        {"between blocks", false, -3.4f, 0.0f, 3},
        {"fling left", false, -3.0f, -1.1f, 5},     // 1.1 x 10 / 5 = 2.2 -> 2
        {"fling right", false, -3.0f, 1.1f, 1},
        {"half goes to even", false, -3.0f, -1.25f, 5},  // 2.5 -> 2
        {"one and a half to even", false, -3.0f, -0.75f, 5},  // 1.5 -> 2
        {"clamped to the last", false, -3.0f, -20.0f, 9},
        {"clamped to the first", false, -3.0f, 20.0f, 0},
        {"beyond the first", false, 0.5f, -1.1f, 0},
        {"beyond the last", false, -9.5f, 1.1f, 9},
        {"vertical fling down the list", true, 3.0f, 50.0f, 5},  // 50 x 10 x 0.005 = 2.5 -> 2
        {"vertical fling back", true, 3.0f, -70.0f, 0},          // 3.5 -> 4, clamped
        {"vertical small fling", true, 3.0f, 10.0f, 3},          // 0.5 -> 0
        {"vertical beyond the first", true, -0.5f, 50.0f, 0},
        {"vertical beyond the last", true, 9.5f, -50.0f, 9},
    };
    for (const Case& c : cases) {
        clSwipeControl* list = make(10, c.vertical);
        step();
        settle(*list);
        list->mSetCursorAxis(c.cursor);
        list->momentum = c.momentum;
        list->travelling = false;  // as on the frame after a release
        step();
        EXPECT_TRUE(list->travelling) << c.name;
        EXPECT_FLOAT_EQ(list->cursorTarget, c.vertical ? static_cast<float>(c.target) : -static_cast<float>(c.target))
            << c.name;
        EXPECT_EQ(list->momentum, 0.0f) << c.name << ": a fling is used once";
        settle(*list);
        EXPECT_EQ(list->GetActiveIndex(), c.target) << c.name;
        list->node().destroy();
        step();
    }
}

TEST_F(SwipeList, DraggingPastTheFirstBlockStopsAtTheToleranceAndComesBack) {
    clSwipeControl* list = make(5);
    step();
    settle(*list);
    engine::Vec2 at{100.0f, 480.0f};
    down(at);
    step();
    for (int i = 0; i < 10; ++i) {
        at.x += 40.0f;  // to the right: towards before the first block
        down(at);
        step();
        EXPECT_LE(list->mCursorAxis(), 1.0f + 1e-5f);
    }
    EXPECT_FLOAT_EQ(list->mCursorAxis(), 1.0f);  // the limit (0) plus the tolerance
    EXPECT_EQ(list->momentum, 0.0f);
    up();
    step();
    step();
    EXPECT_FLOAT_EQ(list->cursorTarget, 0.0f);
    settle(*list);
    EXPECT_FLOAT_EQ(list->mCursorAxis(), 0.0f);
    EXPECT_EQ(list->GetActiveIndex(), 0);
}

TEST_F(SwipeList, TheListFollowsTheFingerByTheRatio) {
    clSwipeControl* list = make(8);
    step();
    settle(*list);
    down({400.0f, 480.0f});
    step();
    down({300.0f, 480.0f});  // 100 pixels to the left
    step();
    // 100 pixels at 0.008 a pixel (a 960-pixel screen).
    EXPECT_NEAR(list->mCursorAxis(), -0.8f, 1e-4f);
    EXPECT_LT(list->momentum, 0.0f);
    EXPECT_TRUE(clSwipeControl::SwipeControlHasInputLock());
}

TEST_F(SwipeList, ScaleTable) {
    clSwipeControl* list = make(1);
    struct Case {
        clSwipeControl::SCALE_MODE mode;
        float distance;
        float scale;  // negative: hidden
    };
    const Case cases[] = {
        {clSwipeControl::SCALE_DEFAULT, 0.0f, 1.0f},    {clSwipeControl::SCALE_DEFAULT, 2.0f, 0.75f},
        {clSwipeControl::SCALE_DEFAULT, 4.0f, 0.5f},    {clSwipeControl::SCALE_DEFAULT, 4.5f, 0.25f},
        {clSwipeControl::SCALE_DEFAULT, 4.999f, 0.0005f}, {clSwipeControl::SCALE_DEFAULT, 5.0f, -1.0f},
        {clSwipeControl::SCALE_DEFAULT, 7.0f, -1.0f},   {clSwipeControl::SCALE_BORDER, 3.0f, 1.0f},
        {clSwipeControl::SCALE_BORDER, 4.0f, 1.0f},     {clSwipeControl::SCALE_BORDER, 4.5f, 0.5f},
        {clSwipeControl::SCALE_BORDER, 5.0f, -1.0f},
    };
    for (const Case& c : cases) {
        list->scaleMode = c.mode;
        EXPECT_NEAR(list->mScaleAt(c.distance), c.scale, 1e-4f) << c.mode << " at " << c.distance;
    }
    // Equal distances: the divisor of zero counts as 0.0001, nothing divides by zero.
    list->scaleMode = clSwipeControl::SCALE_DEFAULT;
    list->scaleDownDistance = list->scaleInvisibleDistance = 4.0f;
    EXPECT_EQ(list->mScaleAt(4.0f), -1.0f);
    list->scaleDownDistance = 0.0f;
    EXPECT_NEAR(list->mScaleAt(0.0f), 1.0f, 1e-4f);
}

TEST_F(SwipeList, BlocksFiveUnitsAwayAreHiddenAndFourUnitsAwayAtHalfScale) {
    clSwipeControl* list = make(8);
    step();
    settle(*list);
    const auto& b = list->blocks;
    EXPECT_FLOAT_EQ(b[0]->transform().localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(b[2]->transform().localScale().x, 0.75f);
    EXPECT_FLOAT_EQ(b[4]->transform().localScale().x, 0.5f);
    EXPECT_TRUE(b[4]->node().activeSelf());
    EXPECT_FALSE(b[5]->node().activeSelf());
    EXPECT_FALSE(b[7]->node().activeSelf());
    // A mode of none leaves the blocks alone.
    clSwipeControl* plain = make(8);
    plain->scaleMode = clSwipeControl::SCALE_NONE;
    plain->blocks[6]->node().setActive(true);  // the layout had hidden it before the mode changed
    step();
    settle(*plain);
    EXPECT_TRUE(plain->blocks[6]->node().activeSelf());
}

TEST_F(SwipeList, TravelNeverOvershootsHoweverLongTheFrame) {
    for (float speed : {7.0f, 25.0f}) {
        clSwipeControl* list = make(6);
        list->autoControlMaxSpeed = speed;
        step();
        settle(*list);
        list->TravelToBlockIndex(3);
        list->mTravel(0.5f);  // 7 x 0.5 = 3.5 times the distance left, without the clamp
        EXPECT_FLOAT_EQ(list->mCursorAxis(), -3.0f) << speed;
        EXPECT_TRUE(list->isIdle) << speed;
        EXPECT_EQ(list->GetActiveIndex(), 3) << speed;
        list->node().destroy();
        step();
    }
    // At an ordinary frame it closes in smoothly and arrives.
    clSwipeControl* list = make(6);
    step();
    settle(*list);
    list->TravelToBlockIndex(4);
    list->mTravel(1.0f / 60.0f);
    EXPECT_GT(list->mCursorAxis(), -4.0f);
    EXPECT_LT(list->mCursorAxis(), 0.0f);
    EXPECT_FALSE(list->isIdle);
    settle(*list);
    EXPECT_FLOAT_EQ(list->mCursorAxis(), -4.0f);
}

TEST_F(SwipeList, OutOfRangeIndexesDoNothing) {
    clSwipeControl* list = make(4);
    step();
    settle(*list);
    for (int idx : {-1, 4, 100}) {
        list->SnapToBlockIndex(idx);
        list->TravelToBlockIndex(idx);
        EXPECT_FLOAT_EQ(list->mCursorAxis(), 0.0f) << idx;
    }
    clSwipeControl* empty = make(0);
    step();
    EXPECT_EQ(empty->GetNearestIndex(), -1);
    EXPECT_EQ(empty->limitFirst, 0.0f);
    EXPECT_EQ(empty->limitLast, 0.0f);
}

TEST_F(SwipeList, ASnapAfterAFlingStaysWhereItWasPut) {
    clSwipeControl* list = make(10);
    step();
    settle(*list);
    // A fast drag to the left builds a fling towards later blocks.
    engine::Vec2 at{500.0f, 480.0f};
    down(at);
    step();
    for (int i = 0; i < 4; ++i) {
        at.x -= 60.0f;
        down(at);
        step();
    }
    ASSERT_LT(list->momentum, -0.5f);
    up();
    list->SnapToBlockIndex(7);
    EXPECT_EQ(list->momentum, 0.0f);
    settle(*list);
    EXPECT_FLOAT_EQ(list->mCursorAxis(), -7.0f);
    EXPECT_EQ(list->GetActiveIndex(), 7);
}

TEST_F(SwipeList, ATapAfterAFlingDoesNotFlingAgain) {
    clSwipeControl* list = make(12);
    step();
    settle(*list);
    engine::Vec2 at{500.0f, 480.0f};
    down(at);
    step();
    for (int i = 0; i < 4; ++i) {
        at.x -= 60.0f;
        down(at);
        step();
    }
    up();
    step();
    const int releasedAt = list->GetNearestIndex();
    settle(*list);
    const int flungTo = list->GetActiveIndex();
    ASSERT_GT(flungTo, releasedAt);  // the fling carried it on
    // A tap: down one frame, up the next.
    down({270.0f, 480.0f});
    step();
    up();
    settle(*list);
    EXPECT_EQ(list->GetActiveIndex(), flungTo);
}

TEST_F(SwipeList, TheLockHoldsWhileAListIsHeldAndOnlyItsOwnerClearsIt) {
    // Two lists side by side, as during a screen change the old one and the new one.
    clSwipeControl* left = make(4, false, {-1.4f, 500.0f, 8.0f}, {2.8f, 10.0f});
    clSwipeControl* right = make(4, false, {1.4f, 500.0f, 8.0f}, {2.8f, 10.0f});
    step();
    EXPECT_FALSE(clSwipeControl::SwipeControlHasInputLock());
    // On the left-hand list, which updates first: the right-hand one, not hit, comes after.
    down({140.0f, 480.0f});
    for (int i = 0; i < 3; ++i) {
        step();
        EXPECT_TRUE(clSwipeControl::SwipeControlHasInputLock()) << "frame " << i;
        EXPECT_TRUE(left->rolloverState);
        EXPECT_FALSE(right->rolloverState);
    }
    up();
    step();  // the release frame: the touch ends on the list
    step();
    EXPECT_FALSE(clSwipeControl::SwipeControlHasInputLock());
    // Held, and then destroyed: the lock goes with it.
    down({140.0f, 480.0f});
    step();
    ASSERT_TRUE(clSwipeControl::SwipeControlHasInputLock());
    left->node().destroy();
    step();
    EXPECT_FALSE(clSwipeControl::SwipeControlHasInputLock());
    // No list left at all.
    right->node().destroy();
    step();
    EXPECT_FALSE(clSwipeControl::SwipeControlHasInputLock());
}

// A button inside a block answers a tap, but not a finger that holds the list.
class SwipeButtons : public SwipeList {};

TEST_F(SwipeButtons, AButtonInTheListIgnoresTheFingerWhileTheListHoldsIt) {
    clSwipeControl* list = make(3);
    engine::Node* observer = scene().createNode("Observer");
    struct Counter final : engine::Component {
        int presses = 0;
        bool receiveMessage(std::string_view aName, const engine::Message*) override {
            if (aName != "NTF_TEST_BUTTON") return false;
            ++presses;
            return true;
        }
    };
    auto* counter = observer->addComponent<Counter>();
    clNotificationCenter::AddObserver(counter, "NTF_TEST_BUTTON");
    // The button sits in block 0, in front of the list.
    clMenuTouchComponent* button = clMenuKit::mButton(scene(), "Buy", &list->blocks[0]->node(), {0.0f, 0.0f, -0.5f},
                                                      {1.0f, 1.0f}, "buy", clMenuKit::cMOSS, "NTF_TEST_BUTTON", 12);
    step();
    settle(*list);
    const engine::Camera* camera = clGameRefs::pMenuCamera.pObject->getComponent<engine::Camera>();
    const engine::Vec3 onButton = camera->worldToScreen(button->node().transform().position());
    // Held from beside the button, slid over it and lifted there.
    down({onButton.x, onButton.y - 150.0f});
    step();
    down({onButton.x, onButton.y - 60.0f});
    step();
    down({onButton.x, onButton.y});
    step();
    up();
    step();
    step();
    EXPECT_EQ(counter->presses, 0);
    settle(*list);
    // A tap on it, the list at rest.
    const engine::Vec3 again = camera->worldToScreen(button->node().transform().position());
    down({again.x, again.y});
    step();
    EXPECT_FALSE(clSwipeControl::SwipeControlHasInputLock());
    up();
    step();
    EXPECT_EQ(counter->presses, 1);
}

}  // namespace
