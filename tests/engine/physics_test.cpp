#include "platform/physics.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "frame/game_statics.h"

namespace {

struct ContactLog {
    std::vector<std::string> lines;
};

class Toucher final : public engine::Component {
public:
    explicit Toucher(ContactLog& log) : log_(log) {}
    void onContact(engine::Component& other) override {
        log_.lines.push_back(node().name() + ">" + other.node().name());
    }

private:
    ContactLog& log_;
};

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetGameStatics();
        runtime.physics().setLayersCollide(1, 2, true);
    }
    engine::Node* box(const std::string& name, int layer, platform::Vec3 at) {
        engine::Node* n = runtime.scene().createNode(name);
        n->transform().setLocalPosition(at);
        auto* c = n->addComponent<engine::BoxCollider>();
        c->layer = layer;
        n->addComponent<Toucher>(log);
        return n;
    }
    engine::Runtime runtime;
    ContactLog log;
};

TEST_F(PhysicsTest, ContactEnterOnceWhileOverlapping) {
    box("Player", 1, {0, 0, 0});
    engine::Node* zombie = box("Zombie", 2, {0, 0, 5});
    runtime.step(1.0 / 60);
    EXPECT_TRUE(log.lines.empty());
    zombie->transform().setLocalPosition({0, 0, 0.5f});
    runtime.step(1.0 / 60);
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Player>Zombie", "Zombie>Player"}));
    zombie->transform().setLocalPosition({0, 0, 5});
    runtime.step(1.0 / 60);
    zombie->transform().setLocalPosition({0, 0, 0});
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines.size(), 4u);  // leaving and coming back is a new contact
}

TEST_F(PhysicsTest, LayersThatDoNotMeetNeverTouch) {
    box("A", 2, {0, 0, 0});
    box("B", 2, {0, 0, 0});
    box("C", 3, {0, 0, 0});
    runtime.step(1.0 / 60);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(PhysicsTest, ContactsComeInCreationOrder) {
    box("Player", 1, {0, 0, 0});
    box("Z1", 2, {0.2f, 0, 0});
    box("Z2", 2, {-0.2f, 0, 0});
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Player>Z1", "Z1>Player", "Player>Z2", "Z2>Player"}));
}

TEST_F(PhysicsTest, InactiveAndDestroyedCollidersTouchNothing) {
    box("Player", 1, {0, 0, 0});
    engine::Node* parked = box("Parked", 2, {0, 0, 0});
    parked->setActive(false);
    engine::Node* gone = box("Gone", 2, {0, 0, 0});
    gone->destroy();
    runtime.step(1.0 / 60);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(runtime.physics().colliderCount(), 2u);
}

TEST_F(PhysicsTest, ScaleWidensTheBox) {
    box("Player", 1, {0, 0, 0});
    engine::Node* wide = box("Wide", 2, {1.5f, 0, 0});
    runtime.step(1.0 / 60);
    EXPECT_TRUE(log.lines.empty());
    wide->transform().setLocalScale({3, 1, 1});
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
