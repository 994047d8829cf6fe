// Popups: ids and depths in the order of requests, a button press turned into the requester's
// result before the popup closes, presses and dismissals for popups that are gone, the timed
// close, and the kinds' own rules (the gain pictures, the mission rewards one after another).
#include "ui/popup_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "flow/templates.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_message.h"
#include "screens/popups/popup_mission_reward.h"
#include "screens/sub_missions.h"
#include "test_support.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup.h"

namespace {

using P = clPopupManager;

// Hears a popup's result and notes whether the popup was still open then.
class ResultListener final : public engine::Component {
public:
    // A message that is missing, or is not a notification, is noted as -1, as is one without a
    // "result" entry. The popup is looked up at the moment of hearing, which is what lets a test
    // tell whether the result came before or after the popup was removed.
    bool receiveMessage(std::string_view name, const engine::Message* message) override {
        const auto* n = dynamic_cast<const clNotification*>(message);
        results.push_back(n ? n->mGetInt("result", -1) : -1);
        openWhenHeard.push_back(P::GetInstance()->GetPopupInstanceByID(watchedId) != nullptr);
        (void)name;
        return true;
    }
    // Grows in step with openWhenHeard: entry i of both lists belongs to the same message.
    std::vector<int> results;
    std::vector<bool> openWhenHeard;
    // Ids start at 1, so the initial 0 matches no popup. A test that reads openWhenHeard has to
    // set this before the press.
    int watchedId = 0;
};

class PopupTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        registerGameTemplates(rt().templates());
        engine::Node* node = scene().createNode("PopupManager");
        popups = node->addComponent<P>();
        // The position of a name is its popup type id. There are sixteen names, so 0 to 15 can be
        // requested and 16 is the first id past the end.
        popups->pPopupDefinitions = {"OkA",        "YesNoA",      "YesNoCancelA", "NoButtons",     "OkPitch",  "NoButtonsSpinner",
                                     "UnlockChar", "EarnedStars", "JustSpinner",  "SocialShare",   "Newsfeed", "Hint",
                                     "MissionReward", "LootInfo", "WeaponUpgraded", "AmmoInfo"};
        popups->Initialize();
        listener = scene().createNode("Listener")->addComponent<ResultListener>();
        clNotificationCenter::AddObserver(listener, "NTF_TEST_RESULT");
    }
    // Returns the new popup's id. An empty result name asks for a popup that closes without
    // posting.
    int ok(const std::string& result = "NTF_TEST_RESULT") {
        return popups->RequestPopupOK(P::POPUP_ID_OK_A, "caption", "message", "ok", result, false);
    }
    // What a popup's button A does when tapped.
    void pressA(int id) {
        // A popup that is gone gives null here, and the cast of null is null as well. ASSERT_NE
        // then leaves only this helper, not the test that called it, which goes on with the
        // failure recorded.
        auto* popup = dynamic_cast<clPopupOk*>(popups->GetPopupInstanceByID(id));
        ASSERT_NE(popup, nullptr);
        popup->buttonA->mTap();
    }
    P* popups = nullptr;
    ResultListener* listener = nullptr;
};

// The first two requests take 1 and 2. The three bad type indexes each return -1 but still use up
// 3, 4 and 5, so the next good one gets 6, while only three popups are open.
TEST_F(PopupTest, IdsCountFromOneAndAFailedRequestUsesOneUp) {
    EXPECT_EQ(ok(), 1);
    EXPECT_EQ(ok(), 2);
    for (int bad : {-1, 16, 99}) {
        EXPECT_EQ(popups->RequestPopupOK(bad, "", "", "", "", false), -1) << bad;
    }
    EXPECT_EQ(log().countContaining("Unable to instantiate requested popup of type index: "), 3);
    EXPECT_EQ(ok(), 6);
    EXPECT_EQ(popups->mOpenCount(), 3);
}

TEST_F(PopupTest, EachPopupStandsInFrontOfTheOnesBefore) {
    const int first = ok(), second = ok();
    EXPECT_FLOAT_EQ(popups->GetPopupInstanceByID(first)->zOrder, -6.0f);
    EXPECT_FLOAT_EQ(popups->GetPopupInstanceByID(second)->zOrder, -7.0f);
    EXPECT_GT(popups->GetPopupInstanceByID(second)->mLayerBase(), popups->GetPopupInstanceByID(first)->mLayerBase());
    // Closing the first frees its depth of -6, but the next popup does not take it: with the
    // second still open at -7, the third has to go to -8 to stand in front of it.
    EXPECT_TRUE(popups->RequestDismissPopUp(first));
    const int third = ok();
    EXPECT_FLOAT_EQ(popups->GetPopupInstanceByID(third)->zOrder, -8.0f);
    // The pivot took the depth: the newest is nearest the menu camera.
    EXPECT_FLOAT_EQ(popups->GetPopupInstanceByID(third)->pivot->node().transform().localPosition().z, -8.0f);
}

// The requester hears the result while the popup can still be looked up, and only then is it
// removed. Both happen inside the tap, since no step runs before the checks. A requester that asks
// the popup for something in its handler depends on this order.
TEST_F(PopupTest, APressPostsTheResultWhileThePopupIsStillOpenThenClosesIt) {
    const int id = ok();
    listener->watchedId = id;
    pressA(id);
    EXPECT_EQ(listener->results, (std::vector<int>{P::RESULT_BTN_A}));
    EXPECT_EQ(listener->openWhenHeard, (std::vector<bool>{true}));
    EXPECT_EQ(popups->GetPopupInstanceByID(id), nullptr);
}

// The popups are answered in the reverse order of their requests, so the results come as C and
// then B. Each press must reach the popup its button belongs to, not just the newest or the
// oldest.
TEST_F(PopupTest, EachButtonGivesItsResult) {
    const int yesNo = popups->RequestPopupYesNo(P::POPUP_ID_YES_NO_A, "", "", "yes", "no", "NTF_TEST_RESULT", true);
    const int three = popups->RequestPopupYesNoCancel(P::POPUP_ID_YES_NO_CANCEL_A, "", "", "a", "b", "c", "NTF_TEST_RESULT");
    dynamic_cast<clPopupYesNoCancel*>(popups->GetPopupInstanceByID(three))->buttonC->mTap();
    dynamic_cast<clPopupYesNo*>(popups->GetPopupInstanceByID(yesNo))->buttonB->mTap();
    EXPECT_EQ(listener->results, (std::vector<int>{P::RESULT_BTN_C, P::RESULT_BTN_B}));
    EXPECT_EQ(popups->mOpenCount(), 0);
}

TEST_F(PopupTest, ASecondPressOnAClosedPopupIsWarnedAndPostsNothing) {
    const int id = ok();
    clNotificationData data;
    // A press names its popup by id, written as text under "dataStr". Posting it directly allows a
    // second press that the closed popup's own button could no longer make.
    data["dataStr"] = std::to_string(id);
    clNotificationCenter::PostNotification(nullptr, "NTF_POPUP_BTN_PRESSED_A", data);
    clNotificationCenter::PostNotification(nullptr, "NTF_POPUP_BTN_PRESSED_A", data);
    EXPECT_EQ(listener->results.size(), 1u);
    EXPECT_TRUE(log().contains("Notification for btn A press on popup that was not found. id = " + std::to_string(id)));
}

TEST_F(PopupTest, APressWithoutAReadableIdIsAPressForNoPopup) {
    // The open popup has id 1 and must survive all four presses; unreadable data taken as some
    // default id could otherwise close it.
    ok();
    struct Case {
        const char* name;
        clNotificationData data;
    };
    for (const Case& c : {Case{"none", {}}, Case{"text", {{"dataStr", std::string("one")}}},
                          Case{"empty", {{"dataStr", std::string("")}}}, Case{"other key", {{"result", 1}}}}) {
        // The log keeps its warnings through the loop, so each case is measured against the count
        // just before it: exactly one more.
        const int warnings = log().warningCount();
        clNotificationCenter::PostNotification(nullptr, "NTF_POPUP_BTN_PRESSED_B", c.data);
        EXPECT_EQ(log().warningCount(), warnings + 1) << c.name;
    }
    EXPECT_EQ(popups->mOpenCount(), 1);
    EXPECT_TRUE(listener->results.empty());
}

TEST_F(PopupTest, AnEmptyResultNameClosesOnItsButtonAndPostsNothing) {
    const int id = ok("");
    pressA(id);
    EXPECT_EQ(popups->mOpenCount(), 0);
    EXPECT_TRUE(listener->results.empty());
}

TEST_F(PopupTest, ATimedPopupClosesItselfAfterItsTimeAndPostsNothing) {
    const int id = popups->RequestPopupNoButtons(P::POPUP_ID_NO_BUTTONS, "", "wait", "NTF_TEST_RESULT", true, 2.0f);
    // The time is 2 seconds at 60 frames a second. After 118 frames 1.97 s have passed and the
    // popup must still be there; three more make 121 frames, or 2.02 s, and it must be gone. The
    // margin on both sides keeps rounding of the summed frame times from deciding the test.
    steps(118);  // 1.97 s
    EXPECT_NE(popups->GetPopupInstanceByID(id), nullptr);
    steps(3);
    EXPECT_EQ(popups->GetPopupInstanceByID(id), nullptr);
    // A result name was given, yet nothing is posted: results come from buttons, and running out
    // of time is not an answer.
    EXPECT_TRUE(listener->results.empty());
    EXPECT_EQ(log().warningCount(), 0);
}

TEST_F(PopupTest, DismissingAPopupThatIsGoneWarnsAndSaysSo) {
    const int id = ok();
    EXPECT_TRUE(popups->RequestDismissPopUp(id));
    EXPECT_FALSE(popups->RequestDismissPopUp(id));
    EXPECT_TRUE(log().contains("Attempt to dismiss inexistent popup with id: " + std::to_string(id)));
    // Removing by id reports the missing popup with false as well.
    EXPECT_FALSE(popups->RemovePopupByID(id));
}

TEST_F(PopupTest, ATemplateWithoutAPopupIsDestroyedAndGivesNoId) {
    rt().templates().add("Menus/Popups/Plain", [](engine::Scene& s) { return s.createNode("PlainPopup"); });
    // The list holds the short name, while the template is registered under the "Menus/Popups/"
    // path. Replacing entry 4 makes type id 4 instantiate a node that has no popup component on
    // it.
    popups->pPopupDefinitions[4] = "Plain";
    EXPECT_EQ(popups->RequestPopupOK(4, "", "", "", "", false), -1);
    // Gives the rejected node a frame to be destroyed in before the scene is searched for it.
    step();
    EXPECT_EQ(scene().find("PlainPopup"), nullptr);
    EXPECT_EQ(popups->mOpenCount(), 0);
}

TEST_F(PopupTest, TheLootPictureShowsOnlyForAKnownKind) {
    struct Case {
        int icon;
        bool shown;
    };
    for (const Case& c : {Case{-1, false}, Case{0, true}, Case{5, true}, Case{6, false}, Case{-7, false}}) {
        // The picture is chosen through a static, not through the request, so it has to be set
        // before the popup is made. Kinds 0 to 5 have a picture; the cases take both ends of that
        // range and values just outside it, where the picture's node must be switched off.
        clPopupLootInfo::iconToDisplay = c.icon;
        const int id = popups->RequestPopupOK(P::POPUP_ID_LOOT_INFO, "", "you got", "ok", "", false);
        step();
        auto* popup = dynamic_cast<clPopupLootInfo*>(popups->GetPopupInstanceByID(id));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->srIco->node().activeSelf(), c.shown) << c.icon;
        if (c.shown) {
            EXPECT_EQ(popup->srIco->texture, popup->sprLootIcons[static_cast<std::size_t>(c.icon)]);
        }
        popups->RequestDismissPopUp(id);
    }
}

class MissionRewardTest : public PopupTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it registers the templates, and the profile manager
        // below is instantiated from one.
        PopupTest::SetUp();
        engine::Node* node = engine::templates().instantiate("Managers/ProfileManager");
        clGameRefs::pProfileManager = node->getComponent<clProfileManager>();
        // The missions' own table: every mission pays 200 coins.
        clMissionSystem::missionSlots.assign(static_cast<std::size_t>(clMissionDefs::MISSION_COUNT), {});
        for (int i = 0; i < clMissionDefs::MISSION_COUNT; ++i) clMissionSystem::missionSlots[static_cast<std::size_t>(i)].missionID = i;
    }
    // The slots are static and outlive the fixture, so they are emptied to keep flags and mission
    // ids out of the next test.
    void TearDown() override { clMissionSystem::missionSlots.clear(); }
    int request() { return popups->RequestPopupOK(P::POPUP_ID_MISSION_REWARD, "", "", "", "NTF_TEST_RESULT", true); }
    // Looked up afresh on each use, and null once the popup is closed.
    clPopupMissionReward* popup(int id) { return dynamic_cast<clPopupMissionReward*>(popups->GetPopupInstanceByID(id)); }
    int tokens() { return clGameRefs::pProfileManager->mGetShopTokens(); }
};

TEST_F(MissionRewardTest, ShowsEachCompletedMissionInTurnAndClosesAfterTheLast) {
    // A non-zero flag marks a slot as completed and not yet shown. Slots 1 and 3 stay unmarked, so
    // the popup has to step over them: it shows 0, then 2, then 4.
    for (int slot : {0, 2, 4}) clMissionSystem::missionSlots[static_cast<std::size_t>(slot)].displayEndGameAchievement = 1;
    const int id = request();
    step();
    EXPECT_EQ(tokens(), 200);  // the first is rewarded as it is shown
    EXPECT_EQ(clSubMissions::jumpToLastUnlockedMission, 0);
    EXPECT_FALSE(popup(id)->buttonA->node().activeSelf());
    // With the step above this makes 45 frames, 0.75 s, and the button is still hidden. Three more
    // bring it to 0.8 s, by when it must be showing.
    steps(44);  // 0.73 s
    EXPECT_FALSE(popup(id)->buttonA->node().activeSelf());
    steps(3);
    ASSERT_TRUE(popup(id)->buttonA->node().activeSelf());
    popup(id)->buttonA->mTap();
    EXPECT_EQ(tokens(), 400);
    EXPECT_EQ(clSubMissions::jumpToLastUnlockedMission, 2);
    // The button needs its delay again for each mission, and 50 frames, 0.83 s, are enough for it.
    steps(50);
    popup(id)->buttonA->mTap();
    EXPECT_EQ(tokens(), 600);
    // Two presses have been made by now. Those that move on to another mission post no result, so
    // the requester does not hear of them.
    EXPECT_TRUE(listener->results.empty());
    steps(50);
    // The last one is up: the press now closes the popup through the manager, with result 0.
    popup(id)->buttonA->mTap();
    EXPECT_EQ(listener->results, (std::vector<int>{P::RESULT_BTN_A}));
    EXPECT_EQ(popups->GetPopupInstanceByID(id), nullptr);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_NEXT_MISSION_HIJACK"), 0u);
    for (const auto& slot : clMissionSystem::missionSlots) EXPECT_EQ(slot.displayEndGameAchievement, 0);
}

TEST_F(MissionRewardTest, OnlyItsOwnButtonMovesItOn) {
    clMissionSystem::missionSlots[4].displayEndGameAchievement = 1;  // "collect 15 coins in one run"
    clMissionSystem::missionSlots[6].displayEndGameAchievement = 1;
    const int id = request();
    step();
    EXPECT_EQ(tokens(), 200);
    clNotificationData other;
    // An id that belongs to no open popup. Were it accepted, slot 6 would be shown and paid, and
    // the tokens would go from 200 to 400.
    other["dataStr"] = std::to_string(id + 50);
    clNotificationCenter::PostNotification(nullptr, "NTF_NEXT_MISSION_HIJACK", other);
    EXPECT_EQ(tokens(), 200);
    // The long text was boxed to lines of about fifteen characters.
    EXPECT_NE(popup(id)->message->text.find('\n'), std::string::npos);
}

// Two missions are marked so that one is still waiting when the popup is dismissed. Closing it by
// id skips the last press, and the popup has to give up its observer on this way out too.
TEST_F(MissionRewardTest, DismissedByIdItStopsListening) {
    clMissionSystem::missionSlots[0].displayEndGameAchievement = 1;
    clMissionSystem::missionSlots[1].displayEndGameAchievement = 1;
    const int id = request();
    step();
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_NEXT_MISSION_HIJACK"), 1u);
    popups->RequestDismissPopUp(id);
    EXPECT_EQ(clNotificationCenter::mObserverCount("NTF_NEXT_MISSION_HIJACK"), 0u);
}

TEST_F(MissionRewardTest, AMissionlessSlotIsSkippedOnceAndNoMissionsAtAllIsLogged) {
    clMissionSystem::missionSlots[0].displayEndGameAchievement = 1;
    clMissionSystem::missionSlots[0].missionID = -1;
    const int id = request();
    step();
    EXPECT_TRUE(log().contains("Unexpected mission Id to be -1!"));
    EXPECT_TRUE(log().contains("Popup mission reward was called with no missons to reward!"));
    // The skipped slot does not come back on the next scan.
    EXPECT_EQ(clMissionSystem::missionSlots[0].displayEndGameAchievement, 0);
    // With no mission to show, the popup still brings up its button after the delay, so it can be
    // closed and its requester gets an answer. No tokens are paid.
    steps(50);
    popup(id)->buttonA->mTap();
    EXPECT_EQ(listener->results, (std::vector<int>{P::RESULT_BTN_A}));
    EXPECT_EQ(tokens(), 0);
}

}  // namespace
