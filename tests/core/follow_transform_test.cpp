// An object kept at a fixed offset from another: from its first frame, after every frame's
// moves, position only.
#include "core/follow_transform.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

// Moves its node in the per-frame pass, as a runner or a camera does.
class Mover final : public engine::Component {
public:
    engine::Vec3 step{1.0f, 0.0f, 2.0f};
protected:
    void onUpdate() override {
        transform().setLocalPosition(transform().localPosition() + step);
        transform().setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, 30.0f, 0.0f));
    }
};

class Follow : public test::RuntimeTest {};

TEST_F(Follow, KeepsItsOffsetAfterEveryFramesMovesButNotTheTurn) {
    engine::Node* target = scene().createNode("Target");
    target->transform().setLocalPosition({5.0f, 1.0f, 0.0f});
    target->addComponent<Mover>();
    // Listed before its target: it still follows where the target ends up in the frame.
    engine::Node* follower = scene().createNode("Follower");
    scene().createNode("Other")->setParent(follower);
    auto* follow = follower->addComponent<clFollowTransform>();
    follow->targetTransform = target->ref();
    follow->offset = {0.0f, 3.0f, -1.0f};
    for (int i = 1; i <= 3; ++i) {
        step();
        const engine::Vec3 expected = target->transform().position() + follow->offset;
        EXPECT_EQ(follow->currentPosition, expected) << i;
        EXPECT_EQ(follower->transform().position(), expected) << i;
        EXPECT_EQ(follower->transform().localRotation(), engine::Quat{});
    }
}

TEST_F(Follow, WithoutATargetItStaysWhereItIs) {
    engine::Node* follower = scene().createNode("Follower");
    follower->transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    auto* follow = follower->addComponent<clFollowTransform>();
    follow->offset = {9.0f, 9.0f, 9.0f};
    steps(3);
    EXPECT_EQ(follower->transform().position(), (engine::Vec3{1.0f, 2.0f, 3.0f}));
}

}  // namespace
