// Pictures of the store with its cards, of the missions list in the middle of a swipe, and of the
// banner that announces a completed mission during a trip, at a phone's and a tablet's size.
#include <gtest/gtest.h>

#include <optional>

#include "core/game_refs.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "flow/game_manager.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "screens/screen_picture_fixture.h"
#include "screens/sub_missions.h"
#include "screens/sub_store.h"
#include "screens/swb_store_product.h"
#include "ui/menu_color_fader.h"
#include "ui/menu_kit.h"
#include "ui/mission_feedback.h"
#include "ui/swipe_control.h"
#include "ui/swipe_control_block.h"

namespace {

using Defs = clMissionDefs;
using test::Size;

class MissionPictures : public test::ScreenPictureFixture {
protected:
    void SetUp() override {
        // The missions on for this session, as --missions on.
        missionsOn_ = true;
        test::ScreenPictureFixture::SetUp();
    }
    // The screen rectangle (normalised, origin bottom-left) of a world box.
    engine::Rect screenRect(engine::Vec3 lo, engine::Vec3 hi) {
        const engine::Camera* camera = clGameRefs::pMenuCamera.pObject->getComponent<engine::Camera>();
        const engine::Vec3 a = camera->worldToScreen(lo), b = camera->worldToScreen(hi);
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        return {std::min(a.x, b.x) / w, std::min(a.y, b.y) / h, std::abs(b.x - a.x) / w, std::abs(b.y - a.y) / h};
    }
    // A button is in sight unless it waits off the frame (the store's other zone) or rides a
    // list's card that lies partly outside the list, under a cover.
    std::function<bool(const clMenuTouchComponent&)> inSight(const clSwipeControl* list) {
        engine::Rect area{0.0f, 0.0f, 1.0f, 1.0f};
        if (list) {
            engine::Vec3 lo, hi;
            list->node().getComponent<engine::BoxCollider>()->worldBounds(lo, hi);
            area = screenRect(lo, hi);
        }
        return [this, area](const clMenuTouchComponent& button) {
            const engine::Rect own = rectOf(button);
            if (own.x >= 1.0f || own.x + own.width <= 0.0f) return false;
            const clSwipeControlBlock* block = nullptr;
            for (engine::Node* n = &button.node(); n && !block; n = n->parent()) block = n->getComponent<clSwipeControlBlock>();
            if (!block) return true;
            const engine::Vec3 at = block->transform().position();
            const engine::Vec2 half{block->blockSize.x * 0.5f, block->blockSize.y * 0.5f};
            const engine::Rect r = screenRect({at.x - half.x, at.y - half.y, at.z}, {at.x + half.x, at.y + half.y, at.z});
            return r.y >= area.y && r.y + r.height <= area.y + area.height;
        };
    }
    void keep(const std::string& name) {
        const std::string file = (std::filesystem::path(save_.path()) / (name + ".png")).string();
        frame(true);
        ASSERT_TRUE(gl_->capture(file));
        ASSERT_TRUE(picture::load(file, shot_));
        if (const char* dir = std::getenv("SHAMBLE_SHOT_DIR")) {
            std::filesystem::copy_file(file, std::filesystem::path(dir) / (name + "_" + std::to_string(GetParam().width) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    picture::Picture shot_;
};

TEST_P(MissionPictures, TheStoreWithItsCards) {
    clGameRefs::pProfileManager->mSetShopTokens(1750);
    show(clMenuManager::SUB_IDX_SHOP);
    // The store's two zones slide past each other: left to their own springs (the fixture's
    // settle would show both at once).
    for (int i = 0; i < 90; ++i) frame();
    look("store_sections", screenRoot(), 20.0, inSight(nullptr));
    auto* store = dynamic_cast<clSubStore*>(menus()->mCurrentSubMenu());
    ASSERT_NE(store, nullptr);
    store->NTF_CAT_POWER_PRESSED();
    for (int i = 0; i < 90; ++i) frame();
    look("store", screenRoot(), 20.0, inSight(store->swipeControl.get()));
    EXPECT_EQ(store->txtCurrency->text, "1,750");
    // The first card shows its picture: some of its pixels are the air strike's olive.
    const clSWBStoreProduct* card = store->mCard(1);
    ASSERT_NE(card, nullptr);
    const engine::Vec3 at = card->productIcon->transform().position();
    const engine::Vec2 s{card->productIcon->size.x * 0.5f, card->productIcon->size.y * 0.5f};
    picture::Picture shot;
    ASSERT_TRUE(picture::load(std::filesystem::path(save_.path()) / "store.png", shot));
    EXPECT_GT(shot.countHue(screenRect({at.x - s.x, at.y - s.y, at.z}, {at.x + s.x, at.y + s.y, at.z}), {107, 128, 61}, 40), 50);
}

TEST_P(MissionPictures, TheMissionsListMidSwipe) {
    auto& stored = clMissionSystem::pProfilesMissionData.pStatus;
    stored[7] = {1, 1};
    stored[8] = {0, 6};
    stored[22] = {0, 12};
    stored[27] = {0, 64};
    stored[30] = {0, 120};
    stored[38] = {1, 10};
    stored[39] = {0, 31};
    show(clMenuManager::SUB_IDX_MISSIONS);
    settle();
    auto* missions = dynamic_cast<clSubMissions*>(menus()->mCurrentSubMenu());
    ASSERT_NE(missions, nullptr);
    clSwipeControl* list = missions->swipeControl.get();
    // A finger on the list, pushed up the screen and still held.
    const engine::Camera* camera = clGameRefs::pMenuCamera.pObject->getComponent<engine::Camera>();
    const engine::Vec3 top = camera->worldToScreen(list->node().transform().position());
    const float h = static_cast<float>(GetParam().height);
    std::optional<engine::Vec2> finger = engine::Vec2{top.x, top.y - h * 0.5f};
    bool down = false;
    session_->runtime().setInputSource([&](engine::Input& input) {
        std::vector<engine::Touch> touches;
        if (finger) {
            touches.push_back({0, down ? engine::TouchPhase::Moved : engine::TouchPhase::Began, *finger, {}});
            down = true;
        }
        input.setTouches(touches);
    });
    for (int i = 0; i < 14; ++i) {
        finger->y += h * 0.025f;
        frame();
    }
    EXPECT_TRUE(clSwipeControl::SwipeControlHasInputLock());
    EXPECT_FALSE(list->isIdle);
    const float cursor = list->mCursorAxis();
    const float step = list->blockSize.y + list->blockSpacing.y;
    EXPECT_GT(cursor, step * 0.5f);  // a few rows up, between two rows
    look("missions_swipe", screenRoot());
    finger.reset();
    for (int i = 0; i < 60; ++i) frame();
    session_->runtime().setInputSource([this](engine::Input& input) { window_->writeInput(input); });
    EXPECT_TRUE(list->isIdle);
}

TEST_P(MissionPictures, TheBannerOfACompletedMissionDuringATrip) {
    clGameManager* game = clGameManager::mRegistered();
    game->mMenuPlay();
    ASSERT_TRUE(until([&] { return game->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
    for (int i = 0; i < 30; ++i) frame();
    ASSERT_EQ(clMissionSystem::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr), 1);
    clMissionFeedback* banner = nullptr;
    ASSERT_TRUE(until([&] {
        banner = clMissionSystem::GetInstance()->inGameAchievementDisplayData.feedbackScript.get();
        return banner != nullptr;
    }));
    // In the run's HUD, and so gone with the run.
    ASSERT_NE(banner->node().parent(), nullptr);
    EXPECT_EQ(banner->node().parent()->name(), "Hud");
    for (int i = 0; i < 24; ++i) frame();  // faded in
    keep("banner");
    EXPECT_GT(shot_.brightnessSpread(), 20.0);
    // Its base in the panel's colour, and the mission's text in gold on it.
    const engine::SpriteRenderer* base = banner->baseFader->fadeSprite.get();
    ASSERT_NE(base, nullptr);
    const engine::Vec3 at = base->transform().position();
    const engine::Vec3 scale = base->transform().localScale();
    const engine::Vec2 half{base->size.x * scale.x * 0.5f, base->size.y * scale.y * 0.5f};
    const engine::Rect r = screenRect({at.x - half.x, at.y - half.y, at.z}, {at.x + half.x, at.y + half.y, at.z});
    EXPECT_GT(r.x, 0.0f);
    EXPECT_LT(r.x + r.width, 1.0f);
    EXPECT_GT(r.y + r.height, 0.75f);  // at the top of the screen
    const float area = r.width * r.height * static_cast<float>(shot_.width * shot_.height);
    EXPECT_GT(shot_.countNear(r, picture::toRgb(clMenuKit::cPANEL), 30), area * 0.3f);
    EXPECT_GT(shot_.countNear(r, picture::toRgb(clMenuKit::cGOLD), 40), area * 0.02f);
    EXPECT_EQ(banner->text->text, "collect one road \nweapon");
    // It goes by itself.
    ASSERT_TRUE(until([&] { return clMissionSystem::GetInstance()->inGameAchievementDisplayData.feedbackScript.get() == nullptr; }, 300));
}

TEST_P(MissionPictures, TheCampWithTheMissionsAndTheStoreAndTheOptionsSwitch) {
    settle();
    look("camp_missions", screenRoot());
    show(clMenuManager::SUB_IDX_OPTIONS);
    settle();
    look("options_missions", screenRoot());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MissionPictures, ::testing::Values(Size{540, 960}, Size{1536, 2048}), test::sizeName);

}  // namespace
