// Scene graph: hierarchy, transforms, lookups, callback order, deferred destroy, weak handles.
#include "engine/component_ref.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/node_ref.h"
#include "engine/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/gui_text.h"
#include "engine/mesh_renderer.h"
#include "test_support.h"

namespace {

using engine::Component;
using engine::Node;
using engine::Scene;

// Builds small node trees, drives the scene by hand and checks which callbacks ran and in what
// order. Recorder components append their label and the callback's name to this one shared list,
// which the fixture empties before each test. frame() runs the update, the late update and then
// the flush of destroyed nodes; tests that look between those phases call them one at a time. The
// message tests leave the list alone: sendMessage() offers a name to the node's components, whose
// receiveMessage() looks it up in a static table and calls a handler that changes the component's
// own fields.
std::vector<std::string> gCalls;

// Records every callback it gets, tagged with its label.
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    // Lets a test change the scene in the middle of an update. It runs after this recorder's own
    // update is noted, so whatever it causes is listed behind that entry.
    std::function<void(Recorder&)> onUpdateDo;
    const std::string& label() const { return label_; }

protected:
    void onCreate() override { gCalls.push_back(label_ + ".create"); }
    void onFirstFrame() override { gCalls.push_back(label_ + ".first"); }
    void onUpdate() override {
        gCalls.push_back(label_ + ".update");
        if (onUpdateDo) onUpdateDo(*this);
    }
    void onLateUpdate() override { gCalls.push_back(label_ + ".late"); }
    void onContact(Component&) override { gCalls.push_back(label_ + ".contact"); }
    void onQuit() override { gCalls.push_back(label_ + ".quit"); }
    void onDestroy() override { gCalls.push_back(label_ + ".destroy"); }

private:
    std::string label_;
};

class SceneTest : public test::RuntimeTest {
protected:
    SceneTest() { gCalls.clear(); }
    void frame() {
        scene().update();
        scene().lateUpdate();
        scene().flushDestroyed();
    }
};

TEST_F(SceneTest, ActiveFlagIsHierarchical) {
    Node* root = scene().createNode("root");
    Node* child = scene().createNode("child", root);
    Node* grandchild = scene().createNode("grandchild", child);
    struct Case {
        bool root, child, grandchild;
        bool expectGrandchildActive;
    };
    // After the first row, each row switches off one level: root, child, then the grandchild
    // itself. One inactive link anywhere in the chain is enough to make the grandchild inactive.
    for (const Case& c : std::vector<Case>{{true, true, true, true},
                                           {false, true, true, false},
                                           {true, false, true, false},
                                           {true, true, false, false}}) {
        root->setActive(c.root);
        child->setActive(c.child);
        grandchild->setActive(c.grandchild);
        EXPECT_EQ(grandchild->activeInHierarchy(), c.expectGrandchildActive);
        // The node's own flag must survive an inactive ancestor, or it could not come back as it
        // was when the ancestor is switched on again.
        EXPECT_EQ(grandchild->activeSelf(), c.grandchild);
    }
}

TEST_F(SceneTest, InactiveNodesGetNoCallbacksUntilActivated) {
    Node* parent = scene().createNode("parent");
    parent->setActive(false);
    scene().createNode("child", parent)->addComponent<Recorder>("c");
    frame();
    // onCreate belongs to adding the component and does not wait for activity; the other callbacks
    // do.
    EXPECT_THAT(gCalls, testing::ElementsAre("c.create"));
    parent->setActive(true);
    frame();
    // The first-frame callback was postponed, not lost: it comes in the first frame in which the
    // node is active, ahead of the update.
    EXPECT_THAT(gCalls, testing::ElementsAre("c.create", "c.first", "c.update", "c.late"));
}

TEST_F(SceneTest, WorldTransformFollowsParents) {
    Node* parent = scene().createNode("parent");
    Node* child = scene().createNode("child", parent);
    parent->transform().setLocalPosition({10, 0, 0});
    parent->transform().setLocalScale({2, 2, 2});
    child->transform().setLocalPosition({1, 2, 3});
    engine::Vec3 world = child->transform().position();
    // The parent's scale applies to the child's offset before the parent's position is added: 10 +
    // 2 * 1 = 12, 2 * 2 = 4 and 2 * 3 = 6.
    EXPECT_FLOAT_EQ(world.x, 12.0f);
    EXPECT_FLOAT_EQ(world.y, 4.0f);
    EXPECT_FLOAT_EQ(world.z, 6.0f);
    // Moving the parent dirties the cached child matrix.
    parent->transform().setLocalPosition({0, 0, 0});
    EXPECT_FLOAT_EQ(child->transform().position().x, 2.0f);
    // Setting a world position inverts the parent's transform.
    child->transform().setPosition({0, 0, -50});
    // With the parent at the origin and scaled by 2, world -50 is local -25.
    EXPECT_FLOAT_EQ(child->transform().localPosition().z, -25.0f);
    EXPECT_FLOAT_EQ(child->transform().position().z, -50.0f);
}

TEST_F(SceneTest, RotatedParentRotatesChildren) {
    Node* parent = scene().createNode("parent");
    Node* child = scene().createNode("child", parent);
    parent->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0, 90, 0));
    child->transform().setLocalPosition({0, 0, 1});
    engine::Vec3 world = child->transform().position();
    // A quarter turn about y carries +z onto +x.
    EXPECT_NEAR(world.x, 1.0f, 1e-5);
    EXPECT_NEAR(world.z, 0.0f, 1e-5);
}

TEST_F(SceneTest, AChildsOwnMoveCountsAfterItsParentMoved) {
    Node* parent = scene().createNode("parent");
    Node* child = scene().createNode("child", parent);
    child->transform().setLocalPosition({1, 0, 0});
    EXPECT_FLOAT_EQ(child->transform().position().x, 1.0f);
    // The parent moves, then the child, before anyone reads the child's matrix.
    parent->transform().setLocalPosition({10, 0, 0});
    // The child may already be marked as out of date by the parent's move when its own setters
    // run. They must still store the new values and not take the earlier mark as a reason to stop.
    child->transform().setLocalScale({1, 3, 1});
    child->transform().setLocalPosition({2, 0, 0});
    EXPECT_FLOAT_EQ(child->transform().position().x, 12.0f);
    // Element 5 is the second entry on the diagonal, which is the y scale here because nothing is
    // rotated yet.
    EXPECT_FLOAT_EQ(child->transform().worldMatrix().m[5], 3.0f);
    parent->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0, 0, 90));
    // A quarter turn about z carries the child's local (2, 0, 0) to (0, 2, 0); the parent's own y
    // is 0.
    EXPECT_NEAR(child->transform().position().y, 2.0f, 1e-5);
}

TEST_F(SceneTest, SettingWhatATransformHoldsLeavesItsMatrixAlone) {
    Node* parent = scene().createNode("parent");
    Node* child = scene().createNode("child", parent);
    child->transform().setLocalPosition({1, 2, 3});
    // The rows run in order on the same two transforms, so each starts from what the one before
    // left. The last row counts as no change only because the row above it has already put the
    // parent at 5.
    struct Case {
        const char* what;
        std::function<void()> set;
        bool worksItOutAgain;
    };
    engine::Transform& t = child->transform();
    // The negative zero row rules out a plain float comparison: -0.0f == 0.0f is true, so a setter
    // using it would drop the new sign. Setting a value already held must leave the version alone,
    // and that includes a parent's value, which would otherwise touch its children.
    const std::vector<Case> cases = {
        {"the same position", [&] { t.setLocalPosition({1, 2, 3}); }, false},
        {"the same rotation", [&] { t.setLocalRotation({}); }, false},
        {"the same scale", [&] { t.setLocalScale({1, 1, 1}); }, false},
        {"a zero turned negative", [&] { t.setLocalRotation({-0.0f, 0, 0, 1}); }, true},
        {"a new scale", [&] { t.setLocalScale({2, 1, 1}); }, true},
        {"the parent moved", [&] { parent->transform().setLocalPosition({5, 0, 0}); }, true},
        {"the parent set to where it is", [&] { parent->transform().setLocalPosition({5, 0, 0}); }, false},
    };
    for (const Case& c : cases) {
        const std::uint32_t before = t.worldVersion();
        c.set();
        EXPECT_EQ(t.worldVersion() != before, c.worksItOutAgain) << c.what;
    }
    EXPECT_FLOAT_EQ(t.position().x, 6.0f);  // the parent's 5 and its own 1
    EXPECT_FLOAT_EQ(t.localRotation().x, -0.0f);
    // The float comparison above treats both zeros as equal, so the sign needs its own check.
    EXPECT_TRUE(std::signbit(t.localRotation().x));
}

TEST_F(SceneTest, FindByNameAndPath) {
    Node* a = scene().createNode("A");
    Node* b = scene().createNode("B", a);
    Node* c = scene().createNode("C", b);
    scene().createNode("C");  // a second "C" at the root comes later in scene order
    // Lookup walks depth first: the nested "C" below the first root is met before the "C" that is
    // a root of its own.
    EXPECT_EQ(scene().find("C"), c);
    EXPECT_EQ(scene().findPath("A/B/C"), c);
    // A path asked of a node starts at its children and leaves out the node's own name.
    EXPECT_EQ(a->findPath("B/C"), c);
    EXPECT_EQ(a->findChild("B"), b);
    EXPECT_EQ(scene().findPath("A/X"), nullptr);
    EXPECT_EQ(scene().find("missing"), nullptr);
}

TEST_F(SceneTest, CallbacksRunInFixedOrderAndSceneOrder) {
    Node* first = scene().createNode("first");
    first->addComponent<Recorder>("a");
    scene().createNode("child", first)->addComponent<Recorder>("b");
    scene().createNode("second")->addComponent<Recorder>("c");
    frame();
    frame();
    // A phase is finished for the whole scene before the next one begins, and within a phase a
    // node comes before its children and they before the next root. The first-frame callbacks are
    // missing from the second frame.
    EXPECT_THAT(gCalls, testing::ElementsAre("a.create", "b.create", "c.create",
                                             "a.first", "b.first", "c.first",
                                             "a.update", "b.update", "c.update",
                                             "a.late", "b.late", "c.late",
                                             "a.update", "b.update", "c.update",
                                             "a.late", "b.late", "c.late"));
}

// Only the update calls of one frame, in order.
std::vector<std::string> updatesOfAFrame(const std::function<void()>& frame) {
    // Drops the entries made while the step was set up, such as the create of a component just
    // added.
    gCalls.clear();
    frame();
    std::vector<std::string> updates;
    for (const std::string& call : gCalls) {
        // 7 is the length of ".update", so "a1.update" becomes "a1".
        if (call.ends_with(".update")) updates.push_back(call.substr(0, call.size() - 7));
    }
    return updates;
}

TEST_F(SceneTest, SceneOrderAndActivityFollowMovesAddsAndRemovals) {
    Node* a = scene().createNode("a");
    a->addComponent<Recorder>("a");
    Node* a1 = scene().createNode("a1", a);
    a1->addComponent<Recorder>("a1");
    Node* b = scene().createNode("b");
    b->addComponent<Recorder>("b");
    Node* off = scene().createNode("off");
    off->setActive(false);
    auto run = [this] { frame(); };
    struct Step {
        std::function<void()> change;
        std::vector<std::string> updates;
        bool a1Active;
    };
    Recorder* extra = nullptr;
    // The steps build on each other. A node given a new parent becomes its last child, so after
    // moving under b the order is b, a, a1. A node's own components come before its children,
    // which is why b2, although added later, runs ahead of a.
    const std::vector<Step> steps = {
        {[] {}, {"a", "a1", "b"}, true},
        {[&] { a->setParent(off); }, {"b"}, false},       // under an inactive parent
        {[&] { a->setParent(b); }, {"b", "a", "a1"}, true},  // back, now after b's own
        {[&] { b->setActive(false); }, {}, false},
        {[&] { b->setActive(true); }, {"b", "a", "a1"}, true},
        {[&] { extra = b->addComponent<Recorder>("b2"); }, {"b", "b2", "a", "a1"}, true},
        {[&] { a->setActive(false); }, {"b", "b2"}, false},
        {[&] {
             a->setActive(true);
             b->destroyComponent(extra);
         },
         {"b", "a", "a1"}, true},
        {[&] { a->destroy(); }, {"b"}, false},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        // A node being destroyed is no longer found.
        const bool a1Active = scene().find("a1") != nullptr && a1->activeInHierarchy();
        EXPECT_EQ(a1Active, steps[i].a1Active) << "step " << i;
        // The frame run here also flushes, so the activity check before it sees a destroyed node
        // that is hidden but not yet freed.
        EXPECT_EQ(updatesOfAFrame(run), steps[i].updates) << "step " << i;
    }
}

// Moves keep the kept lists as a fresh listing of the tree gives them: random moves over a
// small forest of drawables and updating components, checked against a walk of the tree.
TEST_F(SceneTest, MovesKeepTheListsAsAFreshListingGivesThem) {
    std::vector<Node*> nodes;
    std::uint32_t seed = 12345u;
    // A small generator with a fixed seed, so a failing move number can be reproduced. The shift
    // discards the low bits, which repeat after short cycles when arithmetic wraps at a power of
    // two. n must not be 0, as it is the divisor.
    auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    for (int i = 0; i < 40; ++i) {
        // The first four nodes are roots, so the list is never empty when its size is used as the
        // range. Later nodes pick a parent among those already made.
        Node* parent = i < 4 ? nullptr : nodes[next(static_cast<std::uint32_t>(nodes.size()))];
        Node* n = scene().createNode("n" + std::to_string(i), parent);
        // The mix gives nodes that are only drawn, only updated, both updated and holding GUI
        // text, or neither, so the two lists have different gaps for a move to get wrong.
        switch (next(4)) {
            case 0: n->addComponent<engine::MeshRenderer>(); break;
            case 1: n->addComponent<Recorder>("r" + std::to_string(i)); break;
            case 2:
                n->addComponent<engine::GuiText>();
                n->addComponent<Recorder>("g" + std::to_string(i));
                break;
            default: break;  // a bare node
        }
        nodes.push_back(n);
    }
    auto expectedWorld = [&] {
        std::vector<const Component*> out;
        // A lambda cannot name itself, so the walk receives itself as its first argument in order
        // to recurse.
        auto walk = [&](auto&& self, const Node& n) -> void {
            for (const auto& c : n.components()) {
                // GUI text is a drawable too, but it does not belong in the world list, so the
                // reference listing leaves it out.
                if (c->drawKind() != engine::DrawKind::None && c->drawKind() != engine::DrawKind::GuiText) out.push_back(c.get());
            }
            for (const Node* child : n.children()) self(self, *child);
        };
        for (const Node* root : scene().roots()) walk(walk, *root);
        return out;
    };
    // Each recorder's update, in the order a walk of the tree meets them.
    auto expectedUpdates = [&] {
        std::vector<std::string> out;
        auto walk = [&](auto&& self, const Node& n) -> void {
            for (const auto& c : n.components()) {
                if (const auto* r = dynamic_cast<const Recorder*>(c.get())) out.push_back(r->label() + ".update");
            }
            for (const Node* child : n.children()) self(self, *child);
        };
        for (const Node* root : scene().roots()) walk(walk, *root);
        return out;
    };
    frame();  // listed once; from here on every move is one the lists follow in place
    for (int move = 0; move < 300; ++move) {
        Node* n = nodes[next(static_cast<std::uint32_t>(nodes.size()))];
        // About one move in five goes to the top level; the others pick any node, which may be the
        // moved node itself or one below it.
        Node* to = next(5) == 0 ? nullptr : nodes[next(static_cast<std::uint32_t>(nodes.size()))];
        n->setParent(to);  // refused when it would make a cycle
        const auto& world = scene().worldDrawables();
        const std::vector<const Component*> got(world.begin(), world.end());
        // Checked after refused moves too, which must leave the lists as they were. Stopping at
        // the first difference keeps the reported move number the one that caused it.
        ASSERT_EQ(got, expectedWorld()) << "move " << move;
        gCalls.clear();
        // The update has its own list, so the same move is checked a second time through the order
        // of the calls.
        scene().update();
        std::vector<std::string> updated;
        for (const std::string& call : gCalls) {
            if (call.find(".update") != std::string::npos) updated.push_back(call);
        }
        ASSERT_EQ(updated, expectedUpdates()) << "move " << move;
    }
}

// A quiet frame reuses the last frame's list of what to update: every change between frames
// that decides what is updated, and in which order, must still show in the next frame.
TEST_F(SceneTest, EachChangeBetweenFramesShowsInTheNextUpdate) {
    struct Case {
        const char* name;
        std::function<void(Node& a, Node& b, Recorder& ra, Recorder& rb)> change;
        std::vector<std::string> expected;  // the updates of the frame after the change
    };
    // Where something is switched off and on again, an unrelated component is added and a frame is
    // run in between. That makes the scene list its components while this one is inactive, so
    // switching it on has to bring it back into a list that no longer held it. The added drawable
    // is no recorder and puts nothing in the expected calls.
    const std::vector<Case> cases = {
        {"nothing", [](Node&, Node&, Recorder&, Recorder&) {}, {"a.update", "b.update"}},
        {"a component disabled", [](Node&, Node&, Recorder& ra, Recorder&) { ra.setEnabled(false); }, {"b.update"}},
        // Listed again while off (a component added elsewhere), then switched back on.
        {"a component enabled again",
         [this](Node&, Node&, Recorder& ra, Recorder&) {
             ra.setEnabled(false);
             scene().createNode("elsewhere")->addComponent<engine::MeshRenderer>();
             frame();
             ra.setEnabled(true);
         },
         {"a.update", "b.update"}},
        {"a node switched off", [](Node& a, Node&, Recorder&, Recorder&) { a.setActive(false); }, {"b.update"}},
        {"a node switched on again",
         [this](Node& a, Node&, Recorder&, Recorder&) {
             a.setActive(false);
             scene().createNode("elsewhere")->addComponent<engine::MeshRenderer>();
             frame();
             a.setActive(true);
         },
         {"a.update", "b.update"}},
        {"a node moved after the other", [](Node& a, Node& b, Recorder&, Recorder&) { a.setParent(&b); }, {"b.update", "a.update"}},
        {"a node destroyed", [](Node& a, Node&, Recorder&, Recorder&) { a.destroy(); }, {"b.update"}},
    };
    for (const Case& c : cases) {
        // Each row starts with an empty scene, so nodes such as "elsewhere" do not carry over.
        scene().clear();
        Node* a = scene().createNode("a");
        Node* b = scene().createNode("b");
        auto* ra = a->addComponent<Recorder>("a");
        auto* rb = b->addComponent<Recorder>("b");
        frame();
        frame();  // a quiet frame: the list is kept from here on
        c.change(*a, *b, *ra, *rb);
        // Removes what the change destroyed before the update, so that row also shows that the
        // kept list holds no pointer to a freed component.
        scene().flushDestroyed();
        gCalls.clear();
        scene().update();
        std::vector<std::string> updated;
        for (const std::string& call : gCalls) {
            if (call.find(".update") != std::string::npos) updated.push_back(call);
        }
        EXPECT_EQ(updated, c.expected) << c.name;
        scene().lateUpdate();
        scene().flushDestroyed();
    }
}

TEST_F(SceneTest, ComponentsAddedDuringUpdateStartNextFrame) {
    Node* node = scene().createNode("n");
    auto* spawner = node->addComponent<Recorder>("a");
    spawner->onUpdateDo = [](Recorder& self) {
        self.onUpdateDo = nullptr;
        self.node().scene().createNode("late")->addComponent<Recorder>("b");
    };
    frame();
    // The new component is created at once, inside a's update, but gets neither an update nor a
    // late update in the frame it was born in.
    EXPECT_THAT(gCalls, testing::ElementsAre("a.create", "a.first", "a.update", "b.create", "a.late"));
    gCalls.clear();
    frame();
    // All first-frame callbacks come before any update, so b.first precedes a.update although b
    // comes later in scene order.
    EXPECT_THAT(gCalls, testing::ElementsAre("b.first", "a.update", "b.update", "a.late", "b.late"));
}

TEST_F(SceneTest, DestroyIsDeferredRecursiveAndClearsHandles) {
    Node* parent = scene().createNode("parent");
    Node* child = scene().createNode("child", parent);
    auto* childRecorder = child->addComponent<Recorder>("child");
    auto* killer = scene().createNode("killer")->addComponent<Recorder>("killer");
    engine::NodeRef parentRef = parent->ref();
    engine::ComponentRef<Recorder> childRef = childRecorder;
    frame();
    gCalls.clear();

    // The killer runs after the child in scene order; the child still runs this frame's
    // update before the destroy, but nothing of it runs after the call.
    killer->onUpdateDo = [parent](Recorder&) { parent->destroy(); };
    scene().update();
    EXPECT_TRUE(parentRef);  // still there until the end of the frame
    EXPECT_TRUE(parent->isDestroying());
    // The mark reaches the descendants at once; only the removal waits for the flush.
    EXPECT_TRUE(child->isDestroying());
    scene().lateUpdate();
    scene().flushDestroyed();
    // The child has no late entry because it was already marked when that phase began. Its destroy
    // callback comes last, from the flush.
    EXPECT_THAT(gCalls, testing::ElementsAre("child.update", "killer.update", "killer.late", "child.destroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    // Only the killer's node is left.
    EXPECT_EQ(scene().nodeCount(), 1u);
}

TEST_F(SceneTest, HandlesFromOneSceneNeverResolveInTheNext) {
    engine::NodeRef stale;
    {
        Scene first;
        stale = first.createNode("old")->ref();
        EXPECT_TRUE(stale);
    }
    Scene second;
    second.createNode("new");
    // Both scenes create a single first node, so a handle that held nothing but a position in the
    // scene would match the new node here.
    EXPECT_FALSE(stale);
}

TEST_F(SceneTest, DestroyedSlotReuseDoesNotReviveOldHandles) {
    Node* first = scene().createNode("first");
    engine::NodeRef ref = first->ref();
    first->destroy();
    scene().flushDestroyed();
    Node* reused = scene().createNode("second");
    EXPECT_FALSE(ref);
    // The new node may take over the freed slot, so a handle must tell apart two nodes that held
    // the same one.
    EXPECT_NE(ref, reused->ref());
}

TEST_F(SceneTest, ContactIsDeliveredToBothSidesUnlessOneWentAway) {
    auto* a = scene().createNode("a")->addComponent<Recorder>("a");
    auto* b = scene().createNode("b")->addComponent<Recorder>("b");
    frame();
    gCalls.clear();
    scene().deliverContact(*a, *b);
    EXPECT_THAT(gCalls, testing::ElementsAre("a.contact", "b.contact"));
    gCalls.clear();
    b->node().destroy();
    scene().deliverContact(*a, *b);
    // The contact is dropped for both sides: a is still there, yet it does not hear of a partner
    // that is being destroyed.
    EXPECT_TRUE(gCalls.empty());
}

TEST_F(SceneTest, QuitReachesEveryActiveComponent) {
    scene().createNode("a")->addComponent<Recorder>("a");
    scene().createNode("b")->addComponent<Recorder>("b");
    gCalls.clear();
    // No frame has run, so quit also reaches components that have not had their first-frame
    // callback.
    scene().quit();
    EXPECT_THAT(gCalls, testing::ElementsAre("a.quit", "b.quit"));
}

TEST_F(SceneTest, ReparentingKeepsWorldPositionWhenAsked) {
    Node* folder = scene().createNode("folder");
    folder->transform().setLocalPosition({5, 0, 0});
    Node* item = scene().createNode("item");
    item->transform().setLocalPosition({1, 1, 1});
    item->setParent(folder, true);
    EXPECT_FLOAT_EQ(item->transform().position().x, 1.0f);
    // To stay at world x = 1 under a folder at x = 5, the local x becomes 1 - 5 = -4.
    EXPECT_FLOAT_EQ(item->transform().localPosition().x, -4.0f);
    item->setParent(nullptr);
    // Without a parent the node is a root again, placed at the end.
    EXPECT_EQ(scene().roots().back(), item);
    // A node can never become its own ancestor.
    folder->setParent(item);
    // The folder is already below the item, so this would close a loop. The call is refused and
    // both parents stay as they were.
    item->setParent(folder);
    EXPECT_EQ(folder->parent(), item);
    EXPECT_EQ(item->parent(), nullptr);
}

// Messages reach every component of a node that has a handler of that name.
class Greeter : public Component {
public:
    int plain = 0;
    std::string lastText;
    bool receiveMessage(std::string_view name, const engine::Message* message) override {
        // Static, so the table is built on the first message and then shared by all components of
        // this class; the component to call is passed to dispatch().
        static const engine::MessageTable table{
            engine::MessageTable<Greeter>::on("PING", &Greeter::ping),
        };
        return table.dispatch(*this, name, message);
    }
    void ping() { ++plain; }
};

// A payload derives from the message type, travels as a pointer to it and reaches its handler as a
// reference to the derived type.
struct Number : engine::Message {
    int value = 0;
};

// A screen observing many names: each of its handlers is heard, the last as well as the first.
class Switchboard : public Component {
public:
    std::vector<int> heard;
    int payload = 0;
    // Each number makes a separate function, so the recorded value proves which table entry was
    // called.
    template <int I>
    void hear() { heard.push_back(I); }
    void hearNumber(const Number& m) { payload = m.value; }
    bool receiveMessage(std::string_view name, const engine::Message* message) override {
        using Table = engine::MessageTable<Switchboard>;
        static const engine::MessageTable table{
            Table::on("N0", &Switchboard::hear<0>), Table::on("N1", &Switchboard::hear<1>),
            Table::on("N2", &Switchboard::hear<2>), Table::on("N3", &Switchboard::hear<3>),
            Table::on("N4", &Switchboard::hear<4>), Table::on("N5", &Switchboard::hear<5>),
            Table::on("N6", &Switchboard::hear<6>), Table::on("N7", &Switchboard::hear<7>),
            Table::on("N8", &Switchboard::hear<8>), Table::on("N9", &Switchboard::hear<9>),
            Table::on("N10", &Switchboard::hear<10>), Table::on("N11", &Switchboard::hear<11>),
            Table::on("N12", &Switchboard::hear<12>), Table::on("N13", &Switchboard::hear<13>),
            Table::on("N14", &Switchboard::hear<14>), Table::on("N15", &Switchboard::hear<15>),
            Table::on("N16", &Switchboard::hear<16>), Table::on("N17", &Switchboard::hear<17>),
            Table::on("N18", &Switchboard::hear<18>), Table::on("N19", &Switchboard::hear<19>),
            Table::on("NUMBER", &Switchboard::hearNumber),
        };
        // The number of entries is part of the table's type, so it can be checked while compiling:
        // twenty numbered names and one with a payload.
        static_assert(decltype(table)::size() == 21);
        return table.dispatch(*this, name, message);
    }
};

TEST_F(SceneTest, ATableOfTwentyOneNamesHearsEveryOne) {
    Node* node = scene().createNode("n");
    auto* board = node->addComponent<Switchboard>();
    std::vector<int> want;
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(node->sendMessage("N" + std::to_string(i)), 1) << i;
        want.push_back(i);
    }
    Number number;
    number.value = 7;
    EXPECT_EQ(node->sendMessage("NUMBER", &number), 1);
    // One past the last listed name: nothing handles it, the count is 0, and the error check below
    // shows that an unknown name is not reported as an error.
    EXPECT_EQ(node->sendMessage("N20"), 0);
    EXPECT_EQ(board->heard, want);
    EXPECT_EQ(board->payload, 7);
    EXPECT_EQ(log().errorCount(), 0);
}

// A name listed twice: the second handler could never be called, which the table says when built.
class Echo : public Component {
public:
    int first = 0, second = 0;
    void one() { ++first; }
    void two() { ++second; }
    bool receiveMessage(std::string_view name, const engine::Message* message) override {
        using Table = engine::MessageTable<Echo>;
        // "PONG" and the second "PING" share a handler, so a count of 0 for it later shows that
        // the repeated entry did not run.
        static const engine::MessageTable table{Table::on("PING", &Echo::one), Table::on("PONG", &Echo::two),
                                                Table::on("PING", &Echo::two)};
        return table.dispatch(*this, name, message);
    }
};

TEST_F(SceneTest, ANameListedTwiceIsAnErrorWhenTheTableIsBuilt) {
    Node* node = scene().createNode("n");
    auto* echo = node->addComponent<Echo>();
    EXPECT_EQ(node->sendMessage("PING"), 1);
    // The table is built when the first message arrives, so sending "PING" is what triggers the
    // report. The message is still delivered, to the first handler.
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(log().contains("ERROR: Message handler \"PING\" listed twice: only the first is called"));
    EXPECT_EQ(echo->first, 1);
    EXPECT_EQ(echo->second, 0);
}

TEST_F(SceneTest, SendMessageCallsNamedHandlersOnEveryComponent) {
    Node* node = scene().createNode("n");
    auto* one = node->addComponent<Greeter>();
    auto* two = node->addComponent<Greeter>();
    node->addComponent<Recorder>("silent");
    // The result counts the components that handled the message: both greeters, but not the
    // recorder, which has no handlers.
    EXPECT_EQ(node->sendMessage("PING"), 2);
    EXPECT_EQ(node->sendMessage("UNKNOWN"), 0);
    EXPECT_EQ(one->plain, 1);
    EXPECT_EQ(two->plain, 1);
}

}  // namespace
