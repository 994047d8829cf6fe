// The menu manager's request machine frame by frame: screens made, sprung in and out, recorded
// and destroyed, as a table of request sequences; and what it does with requests it cannot
// carry out (bad indexes, a template that fails, one without a screen component).
#include "ui/menu_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "flow/templates.h"
#include "services/news_manager.h"
#include "engine/resources.h"
#include "engine/storage.h"
#include "test_support.h"
#include "ui/menu_touch_component.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/sub_menu.h"

namespace {

// A screen that writes down what the manager asks of it.
class Probe final : public clSubMenu {
public:
    void SpringInComponents() override { calls.push_back(name() + " in"); }
    void SpringOutComponents() override { calls.push_back(name() + " out"); }
    void RegisterObservers() override { calls.push_back(name() + " register"); }
    void UnRegisterObservers() override { calls.push_back(name() + " unregister"); }
    std::string name() const { return node().name(); }
    static std::vector<std::string> calls;
};
std::vector<std::string> Probe::calls;

using M = clMenuManager;

class MenuManagerTest : public test::RuntimeTest {
protected:
    void SetUp() override { fresh(); }
    // A new manager (the last one, with its screens, goes first).
    void fresh() {
        if (menus) {
            menus->node().destroy();
            step();
            menus = nullptr;
        }
        Probe::calls.clear();
        // Screens 0, 1, 2 and 7 are probes; 3 has no template; 4 is a node without a screen; 11 is reserved.
        for (const char* name : {"A", "B", "C", "Map"}) {
            std::string n = name;
            rt().templates().add(std::string(M::cTEMPLATE_PREFIX) + n, [n](engine::Scene& s) {
                engine::Node* node = s.createNode(n);
                node->addComponent<Probe>();
                // A button of the screen, to see it switched off when the screen leaves.
                engine::Node* button = s.createNode("Button", node);
                button->addComponent<clMenuTouchComponent>();
                return node;
            });
        }
        rt().templates().add(std::string(M::cTEMPLATE_PREFIX) + "Plain", [](engine::Scene& s) { return s.createNode("Plain"); });
        engine::Node* node = scene().createNode("MenuManager");
        menus = node->addComponent<M>();
        menus->pSubMenus = {"A", "B", "C", "Missing", "Plain", "", "", "Map", "", "", "", "", ""};
        menus->pPopupManager = scene().createNode("Popups", node)->addComponent<clPopupManager>();
        menus->initializationMenuIndex = 0;
        menus->Initialize();
    }
    // The manager as a line: state, active, previous, pending request, pending clear.
    std::string state() const {
        return std::to_string(menus->pCurrentState) + " a" + std::to_string(menus->activeSubMenuIndex) + " p" +
               std::to_string(menus->previousSubMenuIndex) + " r" + std::to_string(menus->requestedMenuIndexBuffer) +
               (menus->requestedClearMenus ? " clear" : "");
    }
    int liveScreens() const {
        int n = 0;
        for (engine::Node* child : menus->node().children()) n += child->getComponent<Probe>() && !child->isDestroying();
        return n;
    }
    void registerPopupTemplatesForTest() {
        registerGameTemplates(rt().templates());
        menus->pPopupManager->pPopupDefinitions = {"OkA", "YesNoA", "", "", "", "", "", "", "", "", "Newsfeed"};
    }
    M* menus = nullptr;
};

// Idle, then A (0) on show.
constexpr const char* kIdleA = "2 a0 p-1 r-1";

struct Step {
    std::function<void(M&)> before;  // what happens before the frame (null: nothing)
    const char* after;               // the manager after the frame
};
struct Sequence {
    const char* name;
    std::vector<Step> steps;
};

TEST_F(MenuManagerTest, RequestSequencesFrameByFrame) {
    auto request = [](int i) { return [i](M& m) { m.RequestMenuIndex(i); }; };
    auto clear = [](M& m) { m.RequestClearMenu(); };
    const std::vector<Sequence> sequences = {
        {"another screen: leave, replace, record",
         {{request(1), "3 a0 p-1 r1"}, {nullptr, "4 a-1 p0 r1"}, {nullptr, "2 a1 p0 r-1"}, {nullptr, "2 a1 p0 r-1"}}},
        {"the screen on show again: dropped, no change", {{request(0), kIdleA}, {nullptr, kIdleA}}},
        {"a newer request wins before the manager takes it",
         {{[](M& m) { m.RequestMenuIndex(1); m.RequestMenuIndex(2); }, "3 a0 p-1 r2"}, {nullptr, "4 a-1 p0 r2"},
          {nullptr, "2 a2 p0 r-1"}}},
        {"a request mid-change waits and is carried out after",
         {{request(1), "3 a0 p-1 r1"}, {nullptr, "4 a-1 p0 r1"}, {request(2), "2 a1 p0 r2"}, {nullptr, "3 a1 p0 r2"},
          {nullptr, "4 a-1 p1 r2"}, {nullptr, "2 a2 p1 r-1"}}},
        {"a clear: leave, then nothing on show",
         {{clear, "3 a0 p-1 r-1 clear"}, {nullptr, "5 a-1 p0 r-1"}, {nullptr, "5 a-1 p0 r-1"}}},
        {"a request while offline shows it on the next frames",
         {{clear, "3 a0 p-1 r-1 clear"}, {nullptr, "5 a-1 p0 r-1"}, {request(7), "4 a-1 p0 r7"}, {nullptr, "2 a7 p0 r-1"}}},
        {"a clear after a request: the clear goes first, the request waits",
         {{[](M& m) { m.RequestMenuIndex(1); m.RequestClearMenu(); }, "3 a0 p-1 r1 clear"}, {nullptr, "5 a-1 p0 r1"},
          {nullptr, "5 a-1 p0 r1"}}},
        {"a request after a clear cancels it",
         {{[](M& m) { m.RequestClearMenu(); m.RequestMenuIndex(1); }, "3 a0 p-1 r1"}, {nullptr, "4 a-1 p0 r1"},
          {nullptr, "2 a1 p0 r-1"}}},
        {"go previous after a change brings the first screen back",
         {{request(1), "3 a0 p-1 r1"}, {nullptr, "4 a-1 p0 r1"}, {nullptr, "2 a1 p0 r-1"},
          {[](M&) { clNotificationCenter::PostNotification(nullptr, "NTF_GO_PREVIOUS"); }, "3 a1 p0 r0"},
          {nullptr, "4 a-1 p1 r0"}, {nullptr, "2 a0 p1 r-1"}}},
    };
    for (const Sequence& sequence : sequences) {
        fresh();  // a fresh manager for each sequence
        step();   // Initialize's frame: the first screen is asked for
        step();   // made
        step();   // recorded
        ASSERT_EQ(state(), kIdleA) << sequence.name;
        int frame = 0;
        for (const Step& s : sequence.steps) {
            if (s.before) s.before(*menus);
            step();
            EXPECT_EQ(state(), s.after) << sequence.name << ", frame " << frame;
            ++frame;
        }
    }
}

TEST_F(MenuManagerTest, GoPreviousRightAfterStartDoesNothing) {
    steps(3);
    clNotificationCenter::PostNotification(nullptr, "NTF_GO_PREVIOUS");
    step();
    EXPECT_EQ(state(), kIdleA);
}

TEST_F(MenuManagerTest, AScreenIsSprungInThenHeardAndLeavesThenGoesHalfASecondLater) {
    steps(3);
    EXPECT_EQ(Probe::calls, (std::vector<std::string>{"A in", "A register"}));
    menus->RequestMenuIndex(1);
    step();
    EXPECT_EQ(Probe::calls, (std::vector<std::string>{"A in", "A register", "A out", "A unregister"}));
    // The leaving screen's buttons no longer answer, though it is still on screen.
    engine::Node* old = scene().find("A");
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(old->findChild("Button")->getComponent<clMenuTouchComponent>()->isInputEnabled);
    step();
    EXPECT_EQ(liveScreens(), 2);  // the old one springs out beside the new one
    steps(28);                    // 0.5 s after the order, in menu time
    EXPECT_EQ(liveScreens(), 2);
    steps(3);
    EXPECT_EQ(liveScreens(), 1);
    EXPECT_EQ(scene().find("A"), nullptr);
}

TEST_F(MenuManagerTest, AReplacedScreenGoesOnTimeEvenWhileTheGameIsPaused) {
    steps(3);
    rt().time().setTimeScale(0.0f);
    menus->RequestMenuIndex(1);
    steps(2 + 32);  // the fixed paused step: 0.016 s a frame
    EXPECT_EQ(scene().find("A"), nullptr);
    EXPECT_EQ(state(), "2 a1 p0 r-1");
}

TEST_F(MenuManagerTest, IsIdleOnlyOutsideTheTwoTransitionFrames) {
    steps(3);
    EXPECT_TRUE(menus->IsMenuIdle());
    menus->RequestMenuIndex(1);
    step();
    EXPECT_FALSE(menus->IsMenuIdle());
    step();
    EXPECT_FALSE(menus->IsMenuIdle());
    step();
    EXPECT_TRUE(menus->IsMenuIdle());
    menus->RequestClearMenu();
    steps(2);
    EXPECT_TRUE(menus->IsMenuIdle());  // offline
}

TEST_F(MenuManagerTest, IndexesThatAreNoScreenAreLoggedAndIgnored) {
    steps(3);
    for (int bad : {-1, 11, 5, 13, 99}) {
        const int warnings = log().warningCount();
        menus->RequestMenuIndex(bad);
        EXPECT_EQ(log().warningCount(), warnings + 1) << bad;
        step();
        EXPECT_EQ(state(), kIdleA) << bad;
    }
    // Offline stays offline: a bad request does not wake the manager.
    menus->RequestClearMenu();
    steps(2);
    menus->RequestMenuIndex(11);
    step();
    EXPECT_EQ(menus->pCurrentState, M::OFFLINE);
}

TEST_F(MenuManagerTest, AFailedReplacementLeavesNothingOnShowAndTriesAgainFromIdle) {
    steps(3);
    menus->RequestMenuIndex(3);  // named, but no template
    step();                      // leave
    step();                      // the replacement fails
    EXPECT_EQ(state(), "2 a-1 p0 r3");
    EXPECT_TRUE(log().contains("Unable to transition in requested sub menu with index: 3"));
    step();
    EXPECT_TRUE(log().contains("Unable to instantiate requested sub menu with index: 3"));
    EXPECT_EQ(state(), "2 a-1 p0 r3");
    // Another request gets the manager out of it.
    menus->RequestMenuIndex(1);
    steps(2);
    EXPECT_EQ(state(), "2 a1 p0 r-1");
}

TEST_F(MenuManagerTest, ATemplateWithoutAScreenGoesAtOnceAndItsRequestIsDropped) {
    steps(3);
    menus->RequestMenuIndex(4);
    step();
    step();
    EXPECT_TRUE(log().contains("unable to retrieve submenu component class: Plain"));
    EXPECT_EQ(state(), "2 a-1 p0 r-1");
    step();
    EXPECT_EQ(scene().find("Plain"), nullptr);
    EXPECT_EQ(log().countContaining("unable to retrieve submenu component class"), 1);
}

TEST_F(MenuManagerTest, CountsEachScreenShown) {
    steps(3);
    for (int i : {1, 0, 1}) {
        menus->RequestMenuIndex(i);
        steps(3);
    }
    ASSERT_GE(menus->pShownCounts.size(), 2u);
    EXPECT_EQ(menus->pShownCounts[0], 2);
    EXPECT_EQ(menus->pShownCounts[1], 2);
}

}  // namespace

namespace {

// The news offer: on the camp only, after a second of rest, once.
TEST_F(MenuManagerTest, TheNewsOfferComesOnceOnTheCampAfterASecond) {
    registerPopupTemplatesForTest();
    auto* news = scene().createNode("News")->addComponent<clNewsManager>();
    clGameRefs::pNewsManager = news;
    // What a launch that fetched and read a picture leaves: the picture on disk and as a
    // texture, another game's store link.
    ASSERT_TRUE(engine::atomicWrite(saveFolder_.file(std::string(clNewsManager::cIMAGE_FILENAME)), std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF}));
    news->pData.pGoogleURL = "market://details?id=example.other.game";
    news->pPicture = renderer().createTexture(1, 1, std::vector<std::uint32_t>{0xFFFFFFFFu});
    news->pCanShow = true;
    steps(3);
    steps(50);  // under a second
    EXPECT_EQ(menus->pPopupManager->mOpenCount(), 0);
    steps(15);
    EXPECT_EQ(menus->pPopupManager->mOpenCount(), 1);
    EXPECT_EQ(menus->pPopupManager->mTopPopup()->popupType, clPopupManager::POPUP_ID_NEWSFEED);
    menus->pPopupManager->RequestDismissPopUp(menus->pPopupManager->mTopPopup()->popupID);
    menus->RequestMenuIndex(1);
    steps(3);
    menus->RequestMenuIndex(0);
    steps(200);
    EXPECT_EQ(menus->pPopupManager->mOpenCount(), 0);
}

TEST_F(MenuManagerTest, TheNewsOfferWaitsForTheCampWhileAnotherScreenShows) {
    registerPopupTemplatesForTest();
    auto* news = scene().createNode("News")->addComponent<clNewsManager>();
    clGameRefs::pNewsManager = news;
    ASSERT_TRUE(engine::atomicWrite(saveFolder_.file(std::string(clNewsManager::cIMAGE_FILENAME)), std::vector<std::uint8_t>{0xFF, 0xD8, 0xFF}));
    news->pData.pGoogleURL = "market://details?id=example.other.game";
    news->pPicture = renderer().createTexture(1, 1, std::vector<std::uint32_t>{0xFFFFFFFFu});
    news->pCanShow = true;
    steps(3);  // the camp comes up first, as at a launch; another screen before a second is out
    menus->RequestMenuIndex(1);
    steps(200);
    ASSERT_EQ(menus->activeSubMenuIndex, 1);
    EXPECT_EQ(menus->pPopupManager->mOpenCount(), 0);
    EXPECT_FALSE(menus->idleTasks.newsfeedDone) << "still to be offered on the camp";
    menus->RequestMenuIndex(0);
    steps(90);
    ASSERT_EQ(menus->activeSubMenuIndex, 0);
    ASSERT_EQ(menus->pPopupManager->mOpenCount(), 1);
    EXPECT_EQ(menus->pPopupManager->mTopPopup()->popupType, clPopupManager::POPUP_ID_NEWSFEED);
}

TEST_F(MenuManagerTest, NoNewsOfferAwayFromTheCampOrWithNothingToShow) {
    registerPopupTemplatesForTest();
    auto* news = scene().createNode("News")->addComponent<clNewsManager>();
    clGameRefs::pNewsManager = news;
    news->pCanShow = false;
    steps(120);
    EXPECT_EQ(menus->pPopupManager->mOpenCount(), 0);
    EXPECT_TRUE(menus->idleTasks.newsfeedDone);
}

}  // namespace
