/*
 * Places box colliders in a scene, steps the runtime and compares the contacts reported with the
 * overlaps expected. Each box carries a component that writes its contacts to a log shared by the
 * fixture, so one meeting gives two lines, one from each side. The log keeps growing through a
 * test, and later checks count what earlier steps wrote. Moves, resizes and layer changes are
 * judged at the next step, so a check has to follow one.
 */
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/scene.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "flow/game_statics.h"

namespace {

struct ContactLog {
    std::vector<std::string> lines;
};

// Writes "self>other" for each contact it is told of. It keeps a reference, so the log must stay
// alive while contacts can still arrive.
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
        // The one pair of layers that meets unless a test enables another.
        runtime.physics().setLayersCollide(1, 2, true);
    }
    // Makes a unit cube centred on the given point, so two of them overlap along an axis when
    // their centres are less than 1 apart.
    engine::Node* box(const std::string& name, int layer, engine::Vec3 at) {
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
    // Two steps of overlap still give one line from each side.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Player>Zombie", "Zombie>Player"}));
    zombie->transform().setLocalPosition({0, 0, 5});
    runtime.step(1.0 / 60);
    zombie->transform().setLocalPosition({0, 0, 0});
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines.size(), 4u);  // leaving and coming back is a new contact
}

// The three boxes share one spot, so the layers alone keep them apart; two boxes on layer 2 do not
// meet either.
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
    // Created last but placed first along x, so an order taken from positions would fail the
    // check.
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
    // The inactive box is still counted, while the destroyed one has left the count by the end of
    // the step.
    EXPECT_EQ(runtime.physics().colliderCount(), 2u);
}

TEST_F(PhysicsTest, ScaleWidensTheBox) {
    box("Player", 1, {0, 0, 0});
    engine::Node* wide = box("Wide", 2, {1.5f, 0, 0});
    runtime.step(1.0 / 60);
    EXPECT_TRUE(log.lines.empty());
    // The half widths grow from 0.5 + 0.5 = 1 to 0.5 + 1.5 = 2, which now spans the 1.5 between
    // the centres.
    wide->transform().setLocalScale({3, 1, 1});
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(PhysicsTest, ABoxResizedOrCarriedByItsParentIsSeenAtOnce) {
    box("Player", 1, {0, 0, 0});
    engine::Node* grown = box("Grown", 2, {2, 0, 0});
    engine::Node* carrier = runtime.scene().createNode("Carrier");
    carrier->transform().setLocalPosition({0, 0, 4});
    engine::Node* carried = box("Carried", 2, {0, 0, 0});
    // The box keeps its local position, so it moves to z = 4 with its parent and away from the
    // player.
    carried->setParent(carrier);
    runtime.step(1.0 / 60);
    EXPECT_TRUE(log.lines.empty());
    // 0.5 + 1.75 = 2.25 now reaches across the distance of 2.
    grown->getComponent<engine::BoxCollider>()->size = {3.5f, 1, 1};  // the node itself stays put
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"Player>Grown", "Grown>Player"}));
    carrier->transform().setLocalPosition({0, 0, 0.75f});
    runtime.step(1.0 / 60);
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[2], "Player>Carried");
}

// A crowd on three layers, boxes on a quarter-unit grid so that many share a start along the
// road or just touch: the contacts are exactly the overlapping pairs of layers that meet, in
// creation order.
TEST_F(PhysicsTest, ACrowdMeetsExactlyTheOverlappingPairs) {
    runtime.physics().setLayersCollide(2, 2, true);
    struct Placed {
        std::string name;
        int layer;
        engine::Vec3 at;
        float depth;
    };
    std::vector<Placed> placed;
    std::uint32_t seed = 12345;
    auto next = [&seed](int range) {
        // A fixed seed and unsigned wraparound give the same crowd on each run. The low 8 bits are
        // dropped because they repeat soonest in such a generator.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < 60; ++i) {
        // Braces evaluate their values from left to right, which fixes the order of the draws.
        // Quarter steps are exact in float, so boxes that just touch compare exactly.
        Placed p{"B" + std::to_string(i), 1 + next(3), {next(12) * 0.25f, next(3) * 0.25f, next(40) * 0.25f},
                 1.0f + next(4) * 0.5f};
        engine::Node* n = box(p.name, p.layer, p.at);
        n->getComponent<engine::BoxCollider>()->size.z = p.depth;
        placed.push_back(p);
    }
    runtime.step(1.0 / 60);
    auto meets = [](int a, int b) { return (a == 1 && b == 2) || (a == 2 && b == 1) || (a == 2 && b == 2); };
    // The comparison is strict, so touching counts as meeting: for unit boxes at 0 and 1, 0.5 <
    // 0.5 is false.
    auto apart = [](float a, float halfA, float b, float halfB) { return a + halfA < b - halfB || b + halfB < a - halfA; };
    std::vector<std::string> expected;
    // With j after i, the pairs come out in creation order and the older box speaks first.
    for (std::size_t i = 0; i < placed.size(); ++i) {
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const Placed& a = placed[i];
            const Placed& b = placed[j];
            if (!meets(a.layer, b.layer) || apart(a.at.x, 0.5f, b.at.x, 0.5f) || apart(a.at.y, 0.5f, b.at.y, 0.5f) ||
                apart(a.at.z, a.depth * 0.5f, b.at.z, b.depth * 0.5f)) {
                continue;
            }
            expected.push_back(a.name + ">" + b.name);
            expected.push_back(b.name + ">" + a.name);
        }
    }
    ASSERT_GT(expected.size(), 20u);  // the crowd is dense enough to say something
    EXPECT_EQ(log.lines, expected);
}

}  // namespace
