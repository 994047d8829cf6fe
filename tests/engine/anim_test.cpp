/*
 * Checks how an animator turns clip time into node changes and event calls. The fixture builds an
 * arm with a hand below it, gives the arm an animator and a recording component, and registers one
 * clip behind an integer parameter. The tests start a clip by that parameter or by name, step the
 * runtime in frames of 0.1 s, then compare the hand's transform, the clip clock and the recorded
 * names. The last test edits the tree while a clip runs, to see which node the track moves
 * afterwards.
 */
#include "engine/anim.h"
#include "engine/node.h"
#include "engine/scene.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "flow/game_statics.h"

namespace {

class Receiver final : public engine::Component {
public:
    // Names are kept in arrival order with repeats, so a test can check both the order and the
    // number of calls.
    bool receiveMessage(std::string_view name, const engine::Message*) override {
        calls.emplace_back(name);
        return true;
    }
    std::vector<std::string> calls;
};

// The values are picked to be read off the clock: height is twice the clip time (0.5 s gives y =
// 1), the hand switches off at 0.8 s, and the two events fall at 0.3 s and 0.6 s.
std::shared_ptr<engine::AnimationClip> throwClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Throw";
    clip->length = 1.0f;
    clip->tracks.push_back({"Hand", engine::TrackProperty::Position, {{0.0f, {0, 0, 0}}, {1.0f, {0, 2, 0}}}});
    clip->tracks.push_back({"Hand", engine::TrackProperty::Active, {{0.0f, {1, 0, 0}}, {0.8f, {0, 0, 0}}}});
    clip->events = {{0.3f, "EventLoadProp"}, {0.6f, "EventThroProp"}};
    return clip;
}

class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameStatics();
        node = runtime.scene().createNode("Arm");
        hand = runtime.scene().createNode("Hand", node);
        animator = node->addComponent<engine::Animator>();
        receiver = node->addComponent<Receiver>();
        animator->addClip(throwClip());
        animator->addTransition("pAnimState", 30, "Throw");
        animator->addReceiver(receiver);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step(0.1);
    }
    // The raw pointers below are nodes and components made through this runtime's scene; the
    // fixture never deletes them.
    engine::Runtime runtime;
    engine::Node* node = nullptr;
    engine::Node* hand = nullptr;
    engine::Animator* animator = nullptr;
    Receiver* receiver = nullptr;
};

TEST_F(AnimatorTest, IntegerParameterStartsItsClipAndKeysMoveTheChild) {
    animator->setInteger("pAnimState", 30);
    EXPECT_EQ(animator->currentClip(), "Throw");
    frames(5);
    EXPECT_NEAR(hand->transform().localPosition().y, 1.0f, 1e-4f);
    EXPECT_TRUE(hand->activeSelf());
    // Nine frames in all: 0.9 s is past the 0.8 s key, so the hand is now inactive.
    frames(4);
    EXPECT_FALSE(hand->activeSelf());
}

TEST_F(AnimatorTest, EventsCallNamedMethodsOnceInTimeOrder) {
    animator->setInteger("pAnimState", 30);
    // The third frame ends right on the event's time of 0.3 s, and the event must already count in
    // that frame.
    frames(3);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"EventLoadProp"}));
    // This runs to 1.3 s, past the clip's 1 s end; the clip does not loop, so neither name may
    // appear twice.
    frames(10);
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"EventLoadProp", "EventThroProp"}));
}

TEST_F(AnimatorTest, SettingTheSameValueAgainDoesNotRestart) {
    animator->setInteger("pAnimState", 30);
    frames(4);
    animator->setInteger("pAnimState", 30);
    // A restart would have put the clock back to 0.
    EXPECT_NEAR(animator->clipTime(), 0.4f, 1e-4f);
}

TEST_F(AnimatorTest, PausedTimeScaleAndZeroSpeedHoldTheClip) {
    animator->setInteger("pAnimState", 30);
    runtime.time().setTimeScale(0.0f);
    frames(10);
    EXPECT_TRUE(receiver->calls.empty());
    runtime.time().setTimeScale(1.0f);
    animator->speed = 0.0f;
    frames(10);
    EXPECT_TRUE(receiver->calls.empty());
    EXPECT_EQ(animator->clipTime(), 0.0f);
}

TEST_F(AnimatorTest, LoopingClipFiresEventsEveryPass) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Run";
    clip->length = 0.5f;
    clip->loop = true;
    // 0.25 s lies between two frame ends (0.2 and 0.3), so rounding in the clock cannot move the
    // event to another frame.
    clip->events = {{0.25f, "Step"}};
    animator->addClip(clip);
    animator->play("Run");
    frames(10);  // 1 s: two passes
    EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(AnimatorTest, UnknownClipStopsPlayback) {
    animator->play("Nothing");
    EXPECT_FALSE(animator->isPlaying());
    frames(3);
    EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(AnimatorTest, TracksFollowTheTreeAsNodesComeGoMoveAndAreRenamed) {
    // The finger's height follows the clip's clock one to one.
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Reach";
    clip->length = 10.0f;
    clip->tracks.push_back({"Hand/Finger", engine::TrackProperty::Position, {{0.0f, {0, 0, 0}}, {10.0f, {0, 10, 0}}}});
    animator->addClip(clip);
    engine::Scene& scene = runtime.scene();
    engine::Node* finger = scene.createNode("Finger", hand);
    engine::Node* nail = scene.createNode("Nail", hand);
    struct Case {
        const char* what;
        std::function<engine::Node*()> change;  // returns the node the track should move from now on
    };
    // The cases run in order on one tree, and each starts from what the previous one left behind.
    const std::vector<Case> cases = {
        {"renamed away, another renamed in",
         [&] {
             finger->setName("Thumb");
             nail->setName("Finger");
             return nail;
         }},
        {"a second finger behind the first changes nothing",
         [&] {
             scene.createNode("Finger", hand);
             return finger;
         }},
        {"taken out, one from elsewhere moved in",
         [&] {
             finger->setParent(nullptr);
             engine::Node* loose = scene.createNode("Finger", scene.createNode("Elsewhere"));
             loose->setParent(hand);
             // The second finger from the case before is still under the hand, so the hand is
             // asked which one now answers to the name.
             return hand->findChild("Finger");
         }},
        {"the hand destroyed, a new one made",
         [&] {
             hand->destroy();
             hand = scene.createNode("Hand", node);
             return scene.createNode("Finger", hand);
         }},
    };
    for (const Case& c : cases) {
        // Playing by name has to begin again at 0 even though the last round's clip is still
        // running, or the height after two frames would not be 0.2.
        animator->play("Reach");
        frames(2);
        // Held as a reference because the last case destroys the old finger along with its hand;
        // the check below is skipped when it is gone or is still the one being moved.
        engine::NodeRef before = finger->ref();
        EXPECT_NEAR(finger->transform().localPosition().y, 0.2f, 1e-4f) << c.what;
        finger = c.change();
        frames(2);
        EXPECT_NEAR(finger->transform().localPosition().y, 0.4f, 1e-4f) << c.what;
        if (before.get() && before.get() != finger) {
            EXPECT_NEAR(before->transform().localPosition().y, 0.2f, 1e-4f) << c.what << ": the old one stays";
        }
    }
}

}  // namespace
