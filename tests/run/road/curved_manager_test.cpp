// The world bend: each axis eases to its target by smooth-step, the vertical one after a wait,
// it holds while the road stands, and every run starts straight.
#include "run/road/curved_manager.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/node.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/world_bend.h"
#include "test_support.h"

namespace {

class WorldBend : public test::RuntimeTest {
protected:
    void SetUp() override {
        engine::Node* node = scene().createNode("Curved");
        controller = node->addComponent<engine::WorldBend>();
        bend = node->addComponent<clCurvedManager>();
        bend->pController = controller;
        step();  // first frame: the bends reset
        bend->pRunning = true;
        aimAtFarTargets();
    }
    // After a reset the targets are random: pin them to the far ones so every move shows.
    void aimAtFarTargets() {
        bend->pBendX.pEnd = 8.0f;
        bend->pBendY.pEnd = 5.0f;
    }
    // Frames of 1/60 s for about `seconds`.
    void run(float seconds) { steps(static_cast<int>(seconds * 60.0f + 0.5f)); }
    float horizontal() const { return controller->values.horizontal; }
    float vertical() const { return controller->values.vertical; }
    static float smoothStep(float t) { return t * t * (3.0f - 2.0f * t); }

    engine::WorldBend* controller = nullptr;
    clCurvedManager* bend = nullptr;
};

TEST_F(WorldBend, HorizontalEasesOverTenSecondsAndVerticalWaitsFiveThenEasesOverFive) {
    struct Case {
        float at;  // seconds since the reset
        float horizontal, vertical;
    };
    const Case cases[] = {
        {1.0f, 8.0f * smoothStep(0.1f), 0.0f},
        {2.5f, 8.0f * smoothStep(0.25f), 0.0f},
        {4.9f, 8.0f * smoothStep(0.49f), 0.0f},
        {6.25f, 8.0f * smoothStep(0.625f), 5.0f * smoothStep(0.25f)},
        {7.5f, 8.0f * smoothStep(0.75f), 5.0f * smoothStep(0.5f)},
        {9.0f, 8.0f * smoothStep(0.9f), 5.0f * smoothStep(0.8f)},
    };
    float now = 0.0f;
    for (const Case& c : cases) {
        run(c.at - now);
        now = c.at;
        SCOPED_TRACE(c.at);
        EXPECT_NEAR(horizontal(), c.horizontal, 0.05f);
        EXPECT_NEAR(vertical(), c.vertical, 0.05f);
    }
}

TEST_F(WorldBend, AtTheTargetTheBendStartsFromThereTowardsANewTarget) {
    run(10.05f);
    EXPECT_FLOAT_EQ(bend->pBendX.pStart, 8.0f);
    EXPECT_FLOAT_EQ(bend->pBendY.pStart, 5.0f);
    EXPECT_LT(bend->pBendX.pTime, 0.1f);
    EXPECT_FLOAT_EQ(bend->pBendX.pDuration, 10.0f);
    EXPECT_FLOAT_EQ(bend->pBendY.pDuration, 5.0f);
    // No new wait on the vertical axis: only a reset brings the 5 s back.
    EXPECT_FLOAT_EQ(bend->pBendY.pDelay, 0.0f);
    EXPECT_NEAR(horizontal(), 8.0f, 0.05f);
    EXPECT_NEAR(vertical(), 5.0f, 0.05f);
}

TEST_F(WorldBend, TargetsAreTheThreePositionsOfEachAxisAboutEquallyOften) {
    engine::random().setSeed(7);
    std::map<float, int> xs, ys;
    const int bends = 600;
    for (int i = 0; i < bends; ++i) {
        bend->mReset();
        ++xs[bend->pBendX.pEnd];
        ++ys[bend->pBendY.pEnd];
    }
    const std::map<float, int>* seen[] = {&xs, &ys};
    const float targets[2][3] = {{-4.0f, 0.0f, 8.0f}, {-5.0f, 0.0f, 5.0f}};
    for (int axis = 0; axis < 2; ++axis) {
        SCOPED_TRACE(axis);
        EXPECT_EQ(seen[axis]->size(), 3u);
        for (float target : targets[axis]) {
            // A third each (the last a little more: 0.66 splits the rest).
            EXPECT_GT(seen[axis]->count(target) ? seen[axis]->at(target) : 0, bends / 3 - 60) << target;
            EXPECT_LT(seen[axis]->count(target) ? seen[axis]->at(target) : 0, bends / 3 + 60) << target;
        }
    }
}

TEST_F(WorldBend, FreezesWhileTheRoadStandsIncludingTheVerticalWait) {
    run(3.0f);
    float heldX = horizontal();
    bend->pRunning = false;
    run(4.0f);
    EXPECT_FLOAT_EQ(horizontal(), heldX);
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
    bend->pRunning = true;
    // Three running seconds later (six in all since the reset, two of them vertical had it not waited on).
    run(3.0f);
    EXPECT_NEAR(horizontal(), 8.0f * smoothStep(0.6f), 0.05f);
    EXPECT_NEAR(vertical(), 5.0f * smoothStep(0.2f), 0.05f);
}

TEST_F(WorldBend, EveryRunStartsStraightEvenAfterABendWasCutShort) {
    run(7.0f);  // a run ends part-way through both bends
    ASSERT_GT(horizontal(), 4.0f);
    bend->mReset();
    EXPECT_FLOAT_EQ(horizontal(), 0.0f);
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
    aimAtFarTargets();
    step();
    // One frame into the new run the world is still all but straight.
    EXPECT_NEAR(horizontal(), 8.0f * smoothStep(1.0f / 600.0f), 0.01f);
    EXPECT_FLOAT_EQ(vertical(), 0.0f);
    run(5.0f);
    EXPECT_NEAR(horizontal(), 8.0f * smoothStep(0.5f), 0.05f);
    run(2.5f);
    EXPECT_NEAR(vertical(), 5.0f * smoothStep(0.5f), 0.05f);
}

}  // namespace
