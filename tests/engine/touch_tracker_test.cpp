// The fingers a window hears between two frames, as the game reads them once a frame: small
// stable numbers whatever ids the platform gives, a tap shorter than a frame still seen, deltas,
// several fingers at once, and the focus going away.
#include "engine/touch_tracker.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

using P = TouchPhase;

struct Seen {
    int finger;
    P phase;
};

std::vector<Seen> seen(TouchTracker& tracker) {
    std::vector<Seen> out;
    for (const Touch& t : tracker.frame()) out.push_back({t.fingerId, t.phase});
    return out;
}

void expectSeen(TouchTracker& tracker, const std::vector<Seen>& expected) {
    const std::vector<Seen> got = seen(tracker);
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].finger, expected[i].finger) << "touch " << i;
        EXPECT_EQ(got[i].phase, expected[i].phase) << "touch " << i;
    }
}

TEST(TouchTracker, TwoFingersKeepTheirNumbersWhileEitherLifts) {
    TouchTracker t;
    // A browser's ids are any numbers; the game sees 0 and 1.
    t.down(917, {10, 10});
    t.down(4, {200, 300});
    expectSeen(t, {{0, P::Began}, {1, P::Began}});
    t.move(4, {210, 300});
    expectSeen(t, {{0, P::Stationary}, {1, P::Moved}});
    // The first finger lifts: the second keeps its number, in a frame of its own.
    t.up(917, {10, 10});
    expectSeen(t, {{0, P::Ended}, {1, P::Stationary}});
    expectSeen(t, {{1, P::Stationary}});
    // A new finger takes the smallest free number, and sorts first.
    t.down(33, {50, 50});
    expectSeen(t, {{0, P::Began}, {1, P::Stationary}});
}

TEST(TouchTracker, ATapShorterThanAFrameBeginsAndThenEnds) {
    TouchTracker t;
    t.down(1, {5, 5});
    t.move(1, {9, 5});
    t.up(1, {9, 5});
    expectSeen(t, {{0, P::Began}});
    expectSeen(t, {{0, P::Ended}});
    expectSeen(t, {});
}

TEST(TouchTracker, DeltasAreSinceTheLastFrameAndMovesAfterTheLiftAreIgnored) {
    TouchTracker t;
    t.down(1, {100, 100});
    t.frame();
    t.move(1, {110, 100});
    t.move(1, {130, 95});
    const std::vector<Touch> moved = t.frame();
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_FLOAT_EQ(moved[0].deltaPosition.x, 30.0f);
    EXPECT_FLOAT_EQ(moved[0].deltaPosition.y, -5.0f);
    t.up(1, {130, 95});
    t.move(1, {500, 500});
    const std::vector<Touch> ended = t.frame();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0].phase, P::Ended);
    EXPECT_FLOAT_EQ(ended[0].position.x, 130.0f);
    EXPECT_FLOAT_EQ(ended[0].deltaPosition.x, 0.0f);
}

TEST(TouchTracker, LosingTheScreenEndsEveryFingerAndNoneStaysHeld) {
    TouchTracker t;
    t.down(1, {1, 1});
    t.frame();
    t.down(2, {2, 2});  // began this very frame
    t.cancelAll();
    expectSeen(t, {{0, P::Canceled}, {1, P::Began}});
    expectSeen(t, {{1, P::Canceled}});
    expectSeen(t, {});
    EXPECT_FALSE(t.isDown(1));
    EXPECT_FALSE(t.isDown(2));
    // An end the platform sends afterwards changes nothing.
    t.up(1, {1, 1});
    expectSeen(t, {});
}

TEST(TouchTracker, AnIdPressedAgainBeforeTheGameSawItEndIsANewTouchOfTheSameNumber) {
    TouchTracker t;
    t.down(1, {1, 1});
    t.down(2, {2, 2});
    t.frame();
    t.up(2, {2, 2});
    t.down(2, {3, 3});
    expectSeen(t, {{0, P::Stationary}, {1, P::Began}});
}

}  // namespace
}  // namespace engine
