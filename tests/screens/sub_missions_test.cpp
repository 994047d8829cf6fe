// The missions screen: the percentage in whole numbers, each row's colour from its stored
// progress, the header's count, gauge and colour, the jump to the last rewarded mission, back.
#include "screens/sub_missions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/mission_system.h"
#include "screens/game_fixture.h"
#include "screens/swb_mission.h"
#include "ui/menu_gauge.h"
#include "ui/swipe_control.h"

namespace {

using Defs = clMissionDefs;

// The percentage is rounded down and held to 0..100, so 999 of 1000 shows 99 and 100 is kept for a
// target that was reached. A target of 0 must not divide: 7 of 0 counts as complete, 0 of 0 as not
// begun.
TEST(MissionPercent, WholeNumbersTable) {
    struct Case {
        long long executed, target;
        int percent;
    };
    // The last two rows use the largest 32-bit value. Multiplied by 100 it no longer fits in 32
    // bits, so the product has to be formed in a wider type.
    for (const Case& c : {Case{53, 100, 53}, Case{999, 1000, 99}, Case{1000, 1000, 100}, Case{1500, 1000, 100},
                          Case{0, 10, 0}, Case{-5, 10, 0}, Case{1, 3, 33}, Case{2, 3, 66}, Case{7, 0, 100},
                          Case{0, 0, 0}, Case{2147483647, 2147483647, 100}, Case{2147483647, 1000, 100}}) {
        EXPECT_EQ(clSWBMission::mPercent(c.executed, c.target), c.percent) << c.executed << "/" << c.target;
    }
}

class MissionsScreen : public test::GameTest {
protected:
    // Replaces the base SetUp so that the session boots with missions switched on. The tests open
    // the screen themselves, after preparing the stored progress.
    void SetUp() override { boot([](app::SessionOptions& o) { o.missions = true; }); }
    void open() {
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_MISSIONS));
        missions = screen<clSubMissions>();
        ASSERT_NE(missions, nullptr);
    }
    // Returns a reference into the static profile data, so an assignment changes what the screen
    // will read. Write before open(), since the tests expect the rows to reflect what was stored
    // by then.
    Defs::stMissionStatus& stored(int aMission) {
        return clMissionSystem::pProfilesMissionData.pStatus[static_cast<std::size_t>(aMission)];
    }
    clSubMissions* missions = nullptr;
};

TEST_F(MissionsScreen, EachRowShowsItsStoredProgress) {
    stored(30) = {0, 999};   // kill 1000 zombies, kept across runs
    stored(27) = {0, 30};    // kill 100 zombies
    stored(28) = {0, 25};    // kill 50 big zombies: exactly half
    stored(10) = {0, 1};     // one run's metres: not kept, shows nothing
    stored(7) = {1, 1};      // done
    stored(33) = {1, 200};   // no RPG in this game: no row, stored or not
    open();
    ASSERT_EQ(missions->swipeControl->blocks.size(), static_cast<std::size_t>(Defs::PLAYABLE_MISSION_COUNT));
    // One row per mission a player can finish, in the table's order.
    std::vector<int> shown;
    for (int i = 0; i < Defs::PLAYABLE_MISSION_COUNT; ++i) shown.push_back(missions->mRow(i)->missionID);
    std::vector<int> playable;
    for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
        if (Defs::mIsPlayable(i)) playable.push_back(i);
    }
    EXPECT_EQ(shown, playable);
    for (int hidden : {4, 5, 6, 11, 12, 13, 14, 15, 18, 33, 36}) {
        EXPECT_EQ(std::count(shown.begin(), shown.end(), hidden), 0) << hidden;
    }
    auto rowOf = [&](int aMission) -> const clSWBMission* {
        for (int i = 0; i < Defs::PLAYABLE_MISSION_COUNT; ++i) {
            if (missions->mRow(i)->missionID == aMission) return missions->mRow(i);
        }
        return nullptr;
    };
    struct Case {
        int mission;
        const char* percent;
        float value;
        engine::Color colour;
    };
    const clSWBMission* any = missions->mRow(0);
    const Case cases[] = {
        {30, "99%", 0.999f, any->colorMore50p}, {27, "30%", 0.30f, any->colorLess50p}, {28, "50%", 0.5f, any->colorMore50p},
        {10, "0%", 0.0f, any->colorLess0p},      {7, "100%", 1.0f, any->color100p},     {0, "0%", 0.0f, any->colorLess0p},
    };
    for (const Case& c : cases) {
        const clSWBMission* row = rowOf(c.mission);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->missionID, c.mission);
        EXPECT_EQ(row->missionSlotID, c.mission);
        EXPECT_EQ(row->txtPercentage->text, c.percent) << c.mission;
        EXPECT_NEAR(row->gaugePercent->value, c.value, 1e-4f) << c.mission;
        EXPECT_EQ(row->spritePercentageGauge->color, c.colour) << c.mission;
        EXPECT_EQ(row->spritePercentageBase->color, c.colour) << c.mission;
    }
    EXPECT_TRUE(missions->mRow(Defs::PLAYABLE_MISSION_COUNT - 1)->isLastBlock);
    EXPECT_FALSE(missions->mRow(0)->isLastBlock);
    // Only a text over 30 characters is wrapped: the longest, 30, stays on one line.
    EXPECT_EQ(rowOf(37)->txtMissionDesc->text, "share your score with a friend");
}

TEST_F(MissionsScreen, HeaderCountGaugeAndColourTable) {
    struct Case {
        int done;
        bool all;
        bool overHalf;
    };
    // The count is of the 42 missions a player can finish; the rows out of reach (all stored as
    // done here) add nothing.
    ASSERT_EQ(Defs::PLAYABLE_MISSION_COUNT, 42);
    for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{20, false, false}, Case{21, false, true},
                          Case{41, false, true}, Case{42, true, true}}) {
        SCOPED_TRACE(c.done);
        int marked = 0;
        for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
            const bool playable = Defs::mIsPlayable(i);
            stored(i) = {!playable || marked < c.done ? 1 : 0, 0};
            if (playable && marked < c.done) ++marked;
        }
        open();
        EXPECT_EQ(missions->txtMissionProgress->text, std::to_string(c.done) + "/42 MISSIONS");
        EXPECT_NEAR(missions->gaugeMissionsProgress->value, static_cast<float>(c.done) / 42.0f, 1e-5f);
        const engine::Color expected = c.all ? missions->color100p : c.overHalf ? missions->colorMore50p : missions->colorLess50p;
        EXPECT_EQ(missions->spritePercentageGauge->color, expected);
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    }
}

TEST_F(MissionsScreen, OpensAtTheMissionTheRewardShowedLast) {
    clSubMissions::jumpToLastUnlockedMission = 20;
    open();
    EXPECT_EQ(clSubMissions::jumpToLastUnlockedMission, -1);
    // Row 11: the eleven missions before it that a player can finish are the rows above it.
    EXPECT_EQ(missions->swipeControl->GetNearestIndex(), 11);
    // The last rows cannot come to the top: the list settles where its hint stops it.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    clSubMissions::jumpToLastUnlockedMission = 52;
    open();
    EXPECT_EQ(missions->swipeControl->GetNearestIndex(), 37);
    // No row for it: said, and the list stays at its top.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    clSubMissions::jumpToLastUnlockedMission = 77;
    open();
    EXPECT_TRUE(log().contains("Requested block with mission ID:77 was not found in the swipe control!"));
    EXPECT_EQ(missions->swipeControl->GetNearestIndex(), 0);
    EXPECT_EQ(clSubMissions::jumpToLastUnlockedMission, -1);
}

TEST_F(MissionsScreen, AFingerDragsTheListAndBackGoesToTheCamp) {
    open();
    clSwipeControl* list = missions->swipeControl.get();
    const engine::Camera* camera = clGameRefs::pMenuCamera.pObject->getComponent<engine::Camera>();
    const engine::Vec3 middle = camera->worldToScreen(list->node().transform().position());
    // Up the screen by 400 pixels, a little at a time, held, then let go.
    engine::Vec2 at{middle.x, middle.y - 450.0f};
    pressAt(at);
    // The press gets a frame of its own before the finger moves, so the list sees a touch that
    // begins and then drags.
    step();
    // Twenty moves of 20 pixels add up to 400. The finger starts 450 below the middle of the list
    // and ends 50 below it.
    for (int i = 0; i < 20; ++i) {
        at.y += 20.0f;
        pressAt(at);
        step();
    }
    // The lock is checked while the finger is still down, and again after the list has had 120
    // frames to settle, when it must have been released.
    EXPECT_TRUE(clSwipeControl::SwipeControlHasInputLock());
    lift();
    steps(120);
    EXPECT_FALSE(clSwipeControl::SwipeControlHasInputLock());
    EXPECT_GE(list->GetActiveIndex(), 2);
    EXPECT_TRUE(list->isIdle);
    tap(missions->pDefaultButton.get());
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
}

}  // namespace
