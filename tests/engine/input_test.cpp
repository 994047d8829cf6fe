// Which touches are new this frame, and a touch taken by one control for the rest of the frame.
#include "engine/input.h"

#include <gtest/gtest.h>

#include <vector>

#include "test_support.h"

namespace {

using engine::Touch;
using engine::TouchPhase;

// Checks two things Input works out about touches frame by frame. Each frame() call begins a frame
// and then sets its fingers, in that order, because Input compares them with the frame before.
// Whether a touch is new depends on that comparison and not on its phase alone, and a taken touch
// is released by the next frame or by reset().
class InputTest : public ::testing::Test {
protected:
    void SetUp() override { resetGameStatics(); }
    void TearDown() override { resetGameStatics(); }
    // One frame: the backend's turn, then these fingers (id, phase).
    void frame(const std::vector<std::pair<int, TouchPhase>>& fingers) {
        input.beginFrame();
        std::vector<Touch> touches;
        for (const auto& [id, phase] : fingers) touches.push_back(Touch{id, phase, {}, {}});
        input.setTouches(touches);
    }
    engine::Input input;
};

TEST_F(InputTest, ATouchIsNewOnlyOnTheFrameItsFingerCameDown) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::pair<int, TouchPhase>>> before;  // earlier frames
        Touch now;
        bool isNew;
    };
    // A quick tap may show up only as Ended or Canceled, and still counts as new if its finger was
    // not down before. In the last case finger 0 ended one frame earlier, so a second Ended is
    // another tap.
    const Case cases[] = {
        {"began", {}, {0, TouchPhase::Began, {}, {}}, true},
        {"a lift on the frame it came", {}, {0, TouchPhase::Ended, {}, {}}, true},
        {"cancelled on the frame it came", {}, {0, TouchPhase::Canceled, {}, {}}, true},
        {"a lift after a press", {{{0, TouchPhase::Began}}}, {0, TouchPhase::Ended, {}, {}}, false},
        {"held", {{{0, TouchPhase::Began}}, {{0, TouchPhase::Stationary}}}, {0, TouchPhase::Moved, {}, {}}, false},
        {"another finger was down", {{{1, TouchPhase::Began}}}, {0, TouchPhase::Ended, {}, {}}, true},
        {"the last one lifted the frame before", {{{0, TouchPhase::Began}}, {{0, TouchPhase::Ended}}},
         {0, TouchPhase::Ended, {}, {}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a finger left by the previous case would count as already down.
        input.reset();
        for (const auto& fingers : c.before) frame(fingers);
        frame({{c.now.fingerId, c.now.phase}});
        EXPECT_EQ(input.isNew(input.touch(0)), c.isNew);
    }
}

TEST_F(InputTest, ATakenTouchStaysTakenUntilTheNextFrame) {
    frame({{0, TouchPhase::Began}, {1, TouchPhase::Began}});
    EXPECT_FALSE(input.taken(0));
    input.take(0);
    input.take(0);
    EXPECT_TRUE(input.taken(0));
    EXPECT_FALSE(input.taken(1));
    // Finger 0 is still down, yet the claim on it is gone: it has to be taken again in each frame.
    frame({{0, TouchPhase::Stationary}, {1, TouchPhase::Stationary}});
    EXPECT_FALSE(input.taken(0));
    input.take(1);
    // reset() drops a claim in the middle of a frame too.
    input.reset();
    EXPECT_FALSE(input.taken(1));
}

}  // namespace
