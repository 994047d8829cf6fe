// The game-over screen: it names what caught the runner and shows the trip's loot; its button wakes only once the screen has settled and no finger rests
// on the screen; its first press goes back to the camp, a second does nothing.
#include "screens/sub_game_over.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "capturing_renderer.h"
#include "core/game_data.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/mission_paths.h"
#include "progression/mission_system.h"
#include "progression/trip_loot.h"
#include "run/enemies/slot_table.h"
#include "run/engine.h"
#include "screens/game_fixture.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {

using K = clMenuKit;

// Tests the game-over screen from its texts to its camp and share buttons. The tests set the
// score, the tally and the loot first, because the screen takes its lines from them, then request
// the screen and step until its button wakes. Presses go either through the touch input or
// straight to a button's mTap(). The second fixture boots the session again with missions on and a
// capturing renderer, for the tests of sharing.
class GameOverTest : public test::GameTest {
protected:
    clMenuTouchComponent* button() { return screen<clSubGameOver>()->buttonsToActivateArray.front().get(); }
};

TEST_F(GameOverTest, TheButtonWaitsForTheFingerThatEndedTheRunToLift) {
    profile()->mSetScore(37);
    clEngine::runTally.kills = 5;
    // The slot is looked up from the template's path, so the test does not depend on the order of
    // the slot table.
    clEngine::runTally.killedBy = enemies::slotOfTemplate("Enemies/Enemy_D");
    // The trip's loot is static and could hold something already; it is cleared so the line reads
    // exactly "12 gold".
    clTripLoot::mClear();
    clTripLoot::mAdd(clCategoryConsumablesDefs::cSHOP_PRODUCT_GOLD, 12);
    // The finger is down before the screen comes, as the touch that ended the run would be.
    pressAt({270.0f, 200.0f});
    menus()->RequestMenuIndex(clMenuManager::SUB_IDX_GAME_OVER);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_GAME_OVER); }));
    // By now only the resting finger can be keeping the button asleep, which is what the next two
    // checks rely on.
    steps(120);  // settled long ago
    EXPECT_FALSE(button()->isInputEnabled);
    EXPECT_FALSE(screen<clSubGameOver>()->hasEnabledButton);
    lift();
    // Lifting is only input until steps are run; these let the screen see that no finger rests any
    // more.
    steps(2);
    EXPECT_TRUE(button()->isInputEnabled);
    // The lifting finger pressed nothing.
    EXPECT_EQ(menus()->activeSubMenuIndex, clMenuManager::SUB_IDX_GAME_OVER);
    // Had the lift counted as a press, the screen would have asked to be cleared.
    EXPECT_FALSE(menus()->requestedClearMenus);
    // The score of 37 beats the best so far, so the distance and the best read the same and the
    // new-best line shows.
    EXPECT_EQ(screen<clSubGameOver>()->txtDistance->text, "37 m");
    EXPECT_EQ(screen<clSubGameOver>()->txtKills->text, "5");
    EXPECT_EQ(screen<clSubGameOver>()->txtBest->text, "37 m");
    EXPECT_EQ(screen<clSubGameOver>()->txtLoot->text, "12 gold");
    EXPECT_EQ(screen<clSubGameOver>()->txtCaughtBy->text, "you stepped on a mine");
    EXPECT_TRUE(screen<clSubGameOver>()->txtNewBest->node().activeSelf());
}

// Runs mCaughtByText() over a table of templates. Several templates share a line, a coin has a
// slot but is no killer, and an empty path stands for no slot at all.
TEST(GameOverCaughtBy, EachKillerHasItsLineAndAnythingElseIsTheRoad) {
    struct Case {
        const char* templatePath;  // "" for no slot
        const char* english;
    };
    for (const Case& c : {Case{"Enemies/Enemy_A", "a walker caught you"}, Case{"Enemies/Enemy_K", "a walker caught you"},
                          Case{"Enemies/Enemy_L", "a walker caught you"}, Case{"Enemies/Enemy_E", "a big walker caught you"},
                          Case{"Enemies/Enemy_B", "a barrel knocked you down"}, Case{"Enemies/Enemy_C", "a red barrel blew up"},
                          Case{"Enemies/Enemy_D", "you stepped on a mine"}, Case{"Enemies/Enemy_F", "a rolling spool ran you over"},
                          Case{"Enemies/Enemy_I", "flying debris hit you"}, Case{"Enemies/Enemy_J", "the tank ran you over"},
                          Case{"Enemies/Enemy_M", "the truck got you"}, Case{"Enemies/Enemy_N", "the truck got you"},
                          Case{"Enemies/Enemy_H", "the giant zombie got you"}, Case{"Enemies/Coin", "the road got you"},
                          Case{"", "the road got you"}}) {
        // An empty path has a zero first character, which skips the lookup and gives slot -1.
        const int slot = *c.templatePath ? enemies::slotOfTemplate(c.templatePath) : -1;
        if (*c.templatePath) {
            // Without this a misspelt path could return -1 and quietly test the road's line
            // instead of its own killer's.
            ASSERT_GE(slot, 0) << c.templatePath;
        }
        EXPECT_EQ(clSubGameOver::mCaughtByText(slot), c.english) << c.templatePath;
    }
    // One past the last slot: an index beyond the table must also fall back to the road.
    EXPECT_EQ(clSubGameOver::mCaughtByText(enemies::kSlotCount), "the road got you");
    // The language is a global shared with later tests, so it is set back to English below. EXPECT
    // does not leave the test on failure, so the restoring line is still reached.
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_FR;
    EXPECT_EQ(clSubGameOver::mCaughtByText(enemies::slotOfTemplate("Enemies/Enemy_M")), "le camion t'a eu");
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
}

TEST_F(GameOverTest, NotBeforeTheScreenHasSettled) {
    menus()->RequestMenuIndex(clMenuManager::SUB_IDX_GAME_OVER);
    // Waits only for the index to change, not for the screen to be fully shown, so the next check
    // falls in the time before the button wakes.
    ASSERT_TRUE(until([&] { return menus()->activeSubMenuIndex == clMenuManager::SUB_IDX_GAME_OVER; }));
    EXPECT_FALSE(button()->isInputEnabled);
    // No finger is down in this test, so settling alone must wake the button within the bound.
    ASSERT_TRUE(until([&] { return button()->isInputEnabled; }, 200));
}

TEST_F(GameOverTest, TheFirstPressGoesToTheCampWithNoRunLeft) {
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_GAME_OVER));
    // There is no run to clear here, and going back to the camp must still work without logging an
    // error.
    ASSERT_TRUE(clGameRefs::pEngine.mIsEmpty());
    const int errors = log().errorCount();
    button()->mTap();
    // The second tap comes without a step between, before the screen has had a chance to go away.
    button()->mTap();
    EXPECT_EQ(game()->pPrgCtrl, clGameManager::enPrgCtrl::Reset);
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
    EXPECT_EQ(log().errorCount(), errors);
    // The camp was shown once when the session started and once now. A second tap that counted
    // would make it three.
    EXPECT_EQ(menus()->pShownCounts[clMenuManager::SUB_IDX_MAIN_MENU], 2);
}

// Boots with missions on, since sharing has to complete one, and with a renderer that keeps a list
// of its captures.
class GameOverShareTest : public GameOverTest {
protected:
    void SetUp() override {
        boot([this](app::SessionOptions& o) {
            o.missions = true;
            auto renderer = std::make_unique<test::CapturingRenderer>();
            // The session takes ownership below, so the plain pointer has to be taken before the
            // move leaves the unique_ptr empty. It is good only as long as the session keeps its
            // renderer.
            renderer_ = renderer.get();
            o.renderer = std::move(renderer);
        });
    }
    clSubGameOver* over() { return screen<clSubGameOver>(); }
    int sharedFiles() {
        const std::filesystem::path folder = std::filesystem::path(save_.path()) / "shared";
        // Nothing shared yet may mean no folder yet. That counts as zero, because a
        // directory_iterator on a missing path would throw.
        if (!std::filesystem::exists(folder)) return 0;
        int n = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
        return n;
    }
    test::CapturingRenderer* renderer_ = nullptr;
    static constexpr int kShareRow = 37;  // "share your score with a friend"
};

// Presses share twice on a new best. The first press must finish the mission, capture one picture
// and write files; the second must change nothing and leave the screen up.
TEST_F(GameOverShareTest, ANewBestCanBeSharedOnceAndTheShareMissionHearsIt) {
    profile()->mSetScore(42);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_GAME_OVER));
    ASSERT_TRUE(until([&] { return over()->hasEnabledButton; }, 200));
    clMenuTouchComponent* share = over()->pShareButton.get();
    ASSERT_NE(share, nullptr);
    ASSERT_TRUE(share->node().activeInHierarchy());
    EXPECT_TRUE(share->isInputEnabled);
    // The mission must be open beforehand, or finding it done after the press would prove nothing.
    EXPECT_EQ(clMissionSystem::missionSlots[kShareRow].missionDone, 0);
    const int before = sharedFiles();
    share->mTap();
    EXPECT_EQ(clMissionSystem::missionSlots[kShareRow].missionDone, 1);
    for (int row : testing_missions::rowsOfThisTest()) {
        EXPECT_EQ(clMissionSystem::missionSlots[static_cast<std::size_t>(row)].missionDone, 1) << row;
    }
    // The count after the first press is kept, so the second press is held to that exact number
    // however many files one share writes.
    const int after = sharedFiles();
    // The desktop keeps what a phone would send: the picture and a note with the message.
    ASSERT_EQ(renderer_->captured.size(), 1u);
    EXPECT_GE(after, before + 2);
    share->mTap();
    EXPECT_EQ(sharedFiles(), after) << "shared once";
    EXPECT_EQ(renderer_->captured.size(), 1u);
    EXPECT_EQ(menus()->activeSubMenuIndex, clMenuManager::SUB_IDX_GAME_OVER);
}

// On a new best the screen holds one more line and one more button: the share button stands
// clear of the new best's line, of the camp button and of the panel's edge, at both sizes.
TEST_F(GameOverShareTest, OnANewBestTheShareButtonKeepsClearOfTheLinesAndTheCampButton) {
    struct Box {
        std::string what;
        float left, right, bottom, top;
    };
    // Takes the sprite's position as its centre and goes half the size each way: at x 2 with width
    // 4, the box runs from 0 to 4.
    auto spriteBox = [](const std::string& aWhat, const engine::Node& aNode) {
        const engine::Vec3 at = aNode.transform().position();
        const engine::Vec2 size = aNode.getComponent<engine::SpriteRenderer>()->size;
        return Box{aWhat, at.x - 0.5f * size.x, at.x + 0.5f * size.x, at.y - 0.5f * size.y, at.y + 0.5f * size.y};
    };
    // Two boxes meet only when they overlap both across and up. The comparison is strict, so boxes
    // that merely touch do not: for 0..2 and 2..4, the smaller right edge 2 is not above the
    // larger left edge 2.
    auto meet = [](const Box& a, const Box& b) {
        return std::min(a.right, b.right) > std::max(a.left, b.left) && std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
    };
    // Shared edges still count as inside.
    auto inside = [](const Box& a, const Box& b) {
        return a.left >= b.left && a.right <= b.right && a.bottom >= b.bottom && a.top <= b.top;
    };
    profile()->mSetScore(42);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_GAME_OVER));
    ASSERT_TRUE(until([&] { return over()->hasEnabledButton; }, 200));
    steps(60);  // every pivot at rest
    const engine::WorldText* mark = over()->txtNewBest.get();
    ASSERT_TRUE(mark && mark->node().activeInHierarchy());
    const engine::Vec3 markAt = mark->node().transform().position();
    // A text has no sprite size to read, so its width is worked out: the kit's width for the
    // string, scaled by the text's height, then halved to reach each side of the centre.
    const float half = 0.5f * K::mTextWidth(mark->text) * mark->height;
    const Box newBest{"the new best's line", markAt.x - half, markAt.x + half, markAt.y - 0.5f * mark->height,
                      markAt.y + 0.5f * mark->height};
    const Box share = spriteBox("share", over()->pShareButton->node());
    const Box camp = spriteBox("camp", over()->pDefaultButton->node());
    const engine::Node* panelNode = over()->pMainPivot->node().findChild("Panel");
    // The panel is found by its node name; a renamed node stops the test here and not at a null
    // dereference.
    ASSERT_NE(panelNode, nullptr);
    const Box panel = spriteBox("panel", *panelNode);
    EXPECT_FALSE(meet(share, newBest));
    EXPECT_FALSE(meet(share, camp));
    EXPECT_FALSE(meet(newBest, camp));
    EXPECT_TRUE(inside(newBest, panel));
    // Wholly in the panel or wholly out of it, never across its edge.
    EXPECT_TRUE(inside(share, panel) || !meet(share, panel)) << share.bottom << ".." << share.top << " over the panel's "
                                                             << panel.bottom;
}

TEST_F(GameOverShareTest, NoShareButtonWithoutANewBest) {
    // The first score sets the best at 80, so the run of 30 that follows is not a new best.
    profile()->mSetScore(80);
    profile()->mSetScore(30);
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_GAME_OVER));
    ASSERT_TRUE(until([&] { return over()->hasEnabledButton; }, 200));
    EXPECT_FALSE(over()->pShareButton->node().activeSelf());
    // Calls the handler directly, past the hidden button: it must refuse by itself, neither
    // finishing the mission nor writing a file.
    over()->NTF_GO_SHARE_BTN();
    EXPECT_EQ(clMissionSystem::missionSlots[kShareRow].missionDone, 0);
    EXPECT_EQ(sharedFiles(), 0);
}

}  // namespace
