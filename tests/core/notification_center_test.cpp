// The notification center: registration rules, delivery, logging, and changes made while a
// notification is being delivered.
#include "core/notification_center.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

// Registers small listener components with the notification center, posts to them and compares
// what they heard with the expected calls. A posting reaches a listener through receiveMessage,
// where a message table picks the handler by name, and the handler appends its label here. The
// list is shared by the listeners, so it shows the order across objects as well as the number of
// calls. It outlives a single test, so the fixture empties it at the start, and the table of
// changes during delivery empties it again between postings.
std::vector<std::string> gHeard;

// Handles "NTF_A" (with the notification) and "NTF_B" (without); runs `onA` inside delivery.
class Listener : public engine::Component {
public:
    explicit Listener(std::string aLabel) : label(std::move(aLabel)) {}
    std::string label;
    std::function<void()> onA;
    clNotification lastA;

    bool receiveMessage(std::string_view name, const engine::Message* message) override {
        // Built on the first call and shared by every Listener. It holds names and member
        // functions but no object, which is why dispatch is handed *this.
        static const engine::MessageTable table{
            engine::MessageTable<Listener>::on("NTF_A", &Listener::NTF_A),
            engine::MessageTable<Listener>::on("NTF_B", &Listener::NTF_B),
        };
        return table.dispatch(*this, name, message);
    }
    void NTF_A(const clNotification& n) {
        // Kept as a copy, so a test can read it after the posting has returned.
        lastA = n;
        // Recorded before onA runs, so whatever onA sets off appears after this entry.
        gHeard.push_back(label + ":A");
        if (onA) onA();
    }
    void NTF_B() { gHeard.push_back(label + ":B"); }
};

// Has no handler at all.
class Deaf : public engine::Component {};

class NotificationCenterTest : public test::RuntimeTest {
protected:
    NotificationCenterTest() { gHeard.clear(); }
    // Each listener gets a node of its own. Delivery goes to objects, so two listeners on one node
    // would not act as separate observers.
    Listener* listener(const std::string& label) { return scene().createNode(label)->addComponent<Listener>(label); }
    using Center = clNotificationCenter;
};

TEST_F(NotificationCenterTest, DeliversInRegistrationOrderOncePerPosting) {
    Listener* a = listener("a");
    Listener* b = listener("b");
    // b registers first although a was created first, so the expected order can come only from
    // registration.
    Center::AddObserver(b, "NTF_A");
    Center::AddObserver(a, "NTF_A");
    Center::AddObserver(a, "NTF_A");  // twice: still delivered once
    Center::PostNotification(nullptr, "NTF_A");
    EXPECT_THAT(gHeard, testing::ElementsAre("b:A", "a:A"));
    EXPECT_EQ(Center::mObserverCount("NTF_A"), 2u);
    // The center lives on a scene node of its own, which its use above has created.
    ASSERT_NE(scene().find("Notification Center"), nullptr);
}

TEST_F(NotificationCenterTest, PassesSenderNameAndData) {
    Listener* a = listener("a");
    Center::AddObserver(a, "NTF_A");
    Center::PostNotification(a, "NTF_A", {{"dataStr", std::string("12")}, {"result", 333}});
    EXPECT_EQ(a->lastA.pSender, a);
    EXPECT_EQ(a->lastA.pName, "NTF_A");
    EXPECT_EQ(a->lastA.mGetString("dataStr"), "12");
    // The value was posted as the string "12"; mGetInt converts it, while a missing key gives back
    // the caller's default.
    EXPECT_EQ(a->lastA.mGetInt("dataStr"), 12);
    EXPECT_EQ(a->lastA.mGetInt("result"), 333);
    EXPECT_EQ(a->lastA.mGetInt("missing", -7), -7);
}

TEST_F(NotificationCenterTest, HandlerWithoutParameterGetsPostingsWithData) {
    Listener* a = listener("a");
    Center::AddObserver(a, "NTF_B");
    Center::PostNotification(nullptr, "NTF_B", {{"dataStr", std::string("x")}});
    EXPECT_THAT(gHeard, testing::ElementsAre("a:B"));
}

TEST_F(NotificationCenterTest, EveryComponentOfTheObjectHearsItOnce) {
    engine::Node* node = scene().createNode("pair");
    auto* first = node->addComponent<Listener>("first");
    auto* second = node->addComponent<Listener>("second");
    node->addComponent<Deaf>();
    // Both components registered: the object still gets the posting once.
    Center::AddObserver(first, "NTF_A");
    // Delivery per registration would reach each component twice, giving four entries where two
    // are expected.
    Center::AddObserver(second, "NTF_A");
    Center::PostNotification(nullptr, "NTF_A");
    EXPECT_THAT(gHeard, testing::ElementsAre("first:A", "second:A"));
}

TEST_F(NotificationCenterTest, ObjectsWithoutHandlerAreSkippedSilently) {
    auto* deaf = scene().createNode("deaf")->addComponent<Deaf>();
    Center::AddObserver(deaf, "NTF_A");
    Center::PostNotification(nullptr, "NTF_A");
    // Unlike a name without a list, an observer without a handler leaves no log line.
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(NotificationCenterTest, LogLinesForBadNamesAndMissingLists) {
    struct Case {
        std::function<void()> act;
        std::string expectedLine;
    };
    Listener* a = listener("a");
    // The rows run in order against the same center, and the lambdas act only when called in the
    // loop below. The last row leaves its list removed, so no row depends on another's
    // registration.
    const std::vector<Case> cases = {
        {[&] { Center::AddObserver(a, ""); }, "Null name specificed for notification in AddObserver."},
        {[&] { Center::PostNotification(nullptr, ""); }, "Null name sent to PostNotification."},
        {[&] { Center::PostNotification(nullptr, "NTF_NOBODY"); },
         "Notify list not found in PostNotification: NTF_NOBODY"},
        {[&] {
             Center::AddObserver(a, "NTF_A");
             // Removing the last observer takes the list away too, so the posting that follows
             // logs the same line as for a name nobody ever registered.
             Center::RemoveObserver(a, "NTF_A");
             Center::PostNotification(nullptr, "NTF_A");
         },
         "Notify list not found in PostNotification: NTF_A"},
    };
    for (const Case& c : cases) {
        log().clear();
        c.act();
        ASSERT_EQ(log().lines().size(), 1u) << c.expectedLine;
        EXPECT_EQ(log().lines()[0], c.expectedLine);
        EXPECT_EQ(log().errorCount(), 0);
    }
    EXPECT_TRUE(gHeard.empty());
    // The refused empty name must not have left a list behind.
    EXPECT_FALSE(Center::mHasList(""));
}

TEST_F(NotificationCenterTest, DestroyedObserverIsDroppedQuietlyAndListStays) {
    Listener* a = listener("a");
    Center::AddObserver(a, "NTF_A");
    a->node().destroy();
    // Makes sure the object is really gone before the posting, not just marked for destruction.
    scene().flushDestroyed();
    Center::PostNotification(nullptr, "NTF_A");
    // The first posting meets the dead observer, the second an already emptied list; neither may
    // log.
    Center::PostNotification(nullptr, "NTF_A");
    EXPECT_TRUE(gHeard.empty());
    EXPECT_TRUE(log().lines().empty());
    // A list emptied by destruction stays, while one emptied by RemoveObserver goes. That is why
    // these postings do not log a missing list.
    EXPECT_TRUE(Center::mHasList("NTF_A"));
    EXPECT_EQ(Center::mObserverCount("NTF_A"), 0u);
}

TEST_F(NotificationCenterTest, RemovingAnUnregisteredObserverDoesNothing) {
    Listener* a = listener("a");
    Listener* b = listener("b");
    Center::AddObserver(a, "NTF_A");
    Center::RemoveObserver(b, "NTF_A");
    // Covers the other half: a registered observer, but a name that has no list.
    Center::RemoveObserver(a, "NTF_OTHER");
    EXPECT_EQ(Center::mObserverCount("NTF_A"), 1u);
}

TEST_F(NotificationCenterTest, ChangesDuringDeliveryTable) {
    // Three observers a, b, c in that order; a's handler changes the list while it is walked.
    struct Case {
        const char* what;
        // Receives a, b and c, which are registered, and d, which is not until a row adds it.
        std::function<void(Listener*, Listener*, Listener*, Listener*)> duringA;
        std::vector<std::string> expectFirst;
        std::vector<std::string> expectSecond;
    };
    // The two directions differ: a removal counts at once, even for the posting under way, while
    // an addition waits for the next one. The second expectation shows what the change left in the
    // list.
    const std::vector<Case> cases = {
        {"removes a later observer: it is skipped at once",
         [](Listener*, Listener* b, Listener*, Listener*) { Center::RemoveObserver(b, "NTF_A"); },
         {"a:A", "c:A"},
         {"a:A", "c:A"}},
        {"removes itself: the rest still hear it",
         [](Listener* a, Listener*, Listener*, Listener*) { Center::RemoveObserver(a, "NTF_A"); },
         {"a:A", "b:A", "c:A"},
         {"b:A", "c:A"}},
        {"adds a new observer: it hears the next posting, not this one",
         [](Listener*, Listener*, Listener*, Listener* d) { Center::AddObserver(d, "NTF_A"); },
         {"a:A", "b:A", "c:A"},
         {"a:A", "b:A", "c:A", "d:A"}},
        {"destroys a later observer's object: skipped now, dropped from the list",
         [](Listener*, Listener* b, Listener*, Listener*) {
             b->node().destroy();
             // Flushed inside the handler, so b is already gone while the list is still being
             // walked. Delivery has to check each observer when it gets to it, not once at the
             // start.
             b->node().scene().flushDestroyed();
         },
         {"a:A", "c:A"},
         {"a:A", "c:A"}},
        {"removes everyone: the emptied list goes, later ones are skipped",
         [](Listener* a, Listener* b, Listener* c, Listener*) {
             // b and c are still alive here, so they are skipped because they were removed, not
             // because their objects are gone.
             Center::RemoveObserver(a, "NTF_A");
             Center::RemoveObserver(b, "NTF_A");
             Center::RemoveObserver(c, "NTF_A");
         },
         {"a:A"},
         {}},
    };
    for (const Case& c : cases) {
        // Each row starts afresh: the old listeners go with the scene, the center's static state
        // is reset and the record is emptied. Without this, lists and entries from one row would
        // show up in the next.
        scene().clear();
        clNotificationCenter::mResetStatics();
        gHeard.clear();
        Listener* a = listener("a");
        Listener* b = listener("b");
        Listener* cc = listener("c");
        Listener* d = listener("d");
        for (Listener* l : {a, b, cc}) Center::AddObserver(l, "NTF_A");
        bool once = true;
        // Captures locals by reference, which holds because both postings happen within this pass
        // of the loop. The flag limits the change to the first posting, so the second one shows
        // only its lasting effect.
        a->onA = [&] {
            if (once) c.duringA(a, b, cc, d);
            once = false;
        };
        Center::PostNotification(nullptr, "NTF_A");
        EXPECT_EQ(gHeard, c.expectFirst) << c.what;
        gHeard.clear();
        Center::PostNotification(nullptr, "NTF_A");
        EXPECT_EQ(gHeard, c.expectSecond) << c.what;
    }
}

TEST_F(NotificationCenterTest, NestedPostingIsDeliveredInsideTheFirst) {
    Listener* a = listener("a");
    Listener* b = listener("b");
    Center::AddObserver(a, "NTF_A");
    Center::AddObserver(b, "NTF_A");
    Center::AddObserver(b, "NTF_B");
    // Delivery is immediate: the inner posting finishes before the outer one moves on, so b hears
    // NTF_B before NTF_A. Posting NTF_A from here would call this handler again without end.
    a->onA = [] { Center::PostNotification(nullptr, "NTF_B"); };
    Center::PostNotification(nullptr, "NTF_A");
    EXPECT_THAT(gHeard, testing::ElementsAre("a:A", "b:B", "b:A"));
}

TEST_F(NotificationCenterTest, InstanceIsRecreatedAfterItsObjectIsDestroyed) {
    clNotificationCenter* first = Center::Instance();
    first->node().destroy();
    scene().flushDestroyed();
    clNotificationCenter* second = Center::Instance();
    // Only checked for null: a new object may land at the old address, so comparing it with
    // `first` would prove nothing. The posting below shows that the new instance works.
    ASSERT_NE(second, nullptr);
    Listener* a = listener("a");
    Center::AddObserver(a, "NTF_A");
    Center::PostNotification(nullptr, "NTF_A");
    EXPECT_THAT(gHeard, testing::ElementsAre("a:A"));
}

}  // namespace
