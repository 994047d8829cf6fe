// Where a player meets the missions: the options screen's switch (kept for the next start,
// --missions for one session), the camp's missions and store entries while they are on, and
// the reward popup at the camp for missions completed since the last visit.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_switch.h"
#include "progression/mission_paths.h"
#include "progression/shop.h"
#include "progression/mission_system.h"
#include "screens/game_fixture.h"
#include "screens/popups/popup_mission_reward.h"
#include "screens/sub_main.h"
#include "screens/sub_options.h"

namespace {

using Defs = clMissionDefs;

class MissionEntries : public test::GameTest {
protected:
    void SetUp() override {}  // each test boots as it needs
    std::vector<std::uint8_t> switchFile() {
        std::ifstream in(save_.file("mission_switch.dat"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    clSubMain* camp() { return screen<clSubMain>(); }
    bool entriesShown() {
        engine::Node* entries = camp() ? camp()->missionEntries.get() : nullptr;
        return entries && entries->activeInHierarchy();
    }
};

TEST_F(MissionEntries, OffByDefaultNothingShowsAndTheFileIsStillMade) {
    boot();
    EXPECT_FALSE(clMissionSystem::mIsActive());
    EXPECT_FALSE(entriesShown());
    EXPECT_EQ(std::filesystem::file_size(save_.file("ms.dat")), 804u);
    EXPECT_FALSE(std::filesystem::exists(save_.file("mission_switch.dat")));
    // A stray press of the entries does nothing either.
    clNotificationCenter::PostNotification(nullptr, "NTF_BTN_MISSIONS");
    clNotificationCenter::PostNotification(nullptr, "NTF_BTN_STORE");
    steps(30);
    EXPECT_EQ(menus()->activeSubMenuIndex, clMenuManager::SUB_IDX_MAIN_MENU);
}

TEST_F(MissionEntries, TheOptionsSwitchTurnsThemOnAndTheNextStartKeepsIt) {
    boot();
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_OPTIONS));
    auto* options = screen<clSubOptions>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->txtLocMissions->text, "MISSIONS: off");
    tap(options->btnMissions->node().getComponent<clMenuTouchComponent>());
    EXPECT_TRUE(clMissionSystem::mIsActive());
    EXPECT_EQ(options->txtLocMissions->text, "MISSIONS: on");
    EXPECT_EQ(options->btnMissions->color, options->soundColorOnState);
    EXPECT_EQ(switchFile(), (std::vector<std::uint8_t>{1}));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    EXPECT_TRUE(entriesShown());
    EXPECT_EQ(camp()->txtMissionsEntry->text, "0/42 MISSIONS");
    EXPECT_EQ(camp()->txtStoreEntry->text, "shop");
    // The next start reads the choice back; the command line overrides it for one session.
    boot();
    EXPECT_TRUE(clMissionSystem::mIsActive());
    EXPECT_TRUE(entriesShown());
    boot([](app::SessionOptions& o) { o.missions = false; });
    EXPECT_FALSE(clMissionSystem::mIsActive());
    EXPECT_FALSE(entriesShown());
    EXPECT_EQ(switchFile(), (std::vector<std::uint8_t>{1}));
}

TEST_F(MissionEntries, TheEntriesOpenTheirScreens) {
    boot([](app::SessionOptions& o) { o.missions = true; });
    steps(40);  // the camp's parts slide in
    ASSERT_TRUE(entriesShown());
    tap(camp()->btnMissions.get());
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MISSIONS); }));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    tap(camp()->btnStore.get());
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_SHOP); }));
    // With a tab open the entries go with the logo.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    camp()->ActivateTab(clSubMain::cTAB_STATS);
    EXPECT_FALSE(entriesShown());
}

TEST_F(MissionEntries, TheCampRewardsWhatWasCompleted) {
    boot([](app::SessionOptions& o) { o.missions = true; });
    const int coins = profile()->mGetShopTokens();
    clMissionSystem::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);  // "collect one road weapon"
    clMissionSystem::EvaluateMissionSlotsCompletion();
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_OPTIONS));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    auto* reward = dynamic_cast<clPopupMissionReward*>(popups()->mTopPopup());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->popupType, clPopupManager::POPUP_ID_MISSION_REWARD);
    EXPECT_EQ(profile()->mGetShopTokens(), coins + 200);
    EXPECT_EQ(camp()->txtMissionsEntry->text, "1/42 MISSIONS");
    // The reward's 200 coins complete "collect 100 coins": the popup offers it next.
    steps(60);
    tap(reward->buttonA.get());
    steps(10);
    EXPECT_EQ(reward->message->text, "collect 100 coins");
    EXPECT_EQ(profile()->mGetShopTokens(), coins + 400);
    steps(60);
    tap(reward->buttonA.get());
    steps(10);
    EXPECT_EQ(popups()->mOpenCount(), 0);
    // Rewarded once: the next visit has nothing to offer.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_OPTIONS));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    EXPECT_EQ(popups()->mOpenCount(), 0);
    EXPECT_EQ(profile()->mGetShopTokens(), coins + 400);
}

// The camp's own reporters, each driven as a player drives it, complete their missions: coins
// entering the wallet (a reward's 200 each), and weapon upgrades bought with parts.
TEST_F(MissionEntries, CoinsAndUpgradesAtTheCampCompleteTheirMissions) {
    boot([](app::SessionOptions& o) { o.missions = true; });
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    auto done = [](int row) { return clMissionSystem::missionSlots[static_cast<std::size_t>(row)].missionDone == 1; };
    struct Step {
        const char* what;
        std::function<void()> act;
        int times;
        std::vector<int> completes;  // rows complete after the step, and not before it
    };
    clShop* stock = shop();
    const std::vector<Step> steps = {
        {"coins 100", [&] { profile()->mAddShopTokens(100); }, 1, {0}},
        {"coins to 500", [&] { profile()->mAddShopTokens(100); }, 4, {1}},
        {"coins to 2500", [&] { profile()->mAddShopTokens(200); }, 10, {2}},
        {"coins to 5000", [&] { profile()->mAddShopTokens(250); }, 10, {3}},
        {"one upgrade",
         [&] {
             stock->mSetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_PARTS, 999);
             camp()->TryUpgradeWeapon(0);
         },
         1, {19}},
        {"three upgrades", [&] { camp()->TryUpgradeWeapon(1); }, 2, {20}},
        {"eight upgrades", [&] { camp()->TryUpgradeWeapon(2); }, 3, {}},
        {"eight upgrades", [&] { camp()->TryUpgradeWeapon(3); }, 2, {21}},
    };
    for (const Step& st : steps) {
        SCOPED_TRACE(st.what);
        for (int row : st.completes) EXPECT_FALSE(done(row)) << row;
        for (int i = 0; i < st.times; ++i) st.act();
        for (int row : st.completes) EXPECT_TRUE(done(row)) << row;
    }
    for (int row : testing_missions::rowsOfThisTest()) EXPECT_TRUE(done(row)) << row;
    // Spending coins is no coin entering the wallet.
    const int before = clMissionSystem::missionSlots[3].executedAmount;
    profile()->mDecShopTokens(100);
    EXPECT_EQ(clMissionSystem::missionSlots[3].executedAmount, before);
}

}  // namespace
