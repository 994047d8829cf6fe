// Pictures of every screen and of one popup of each kind, in a real window at a phone's and a
// tablet's size: each button lies whole inside the frame, no two overlap, each face shows its
// colour with its label drawn on it, and the background shows behind. With SHAMBLE_SHOT_DIR set
// the pictures are kept there, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/gl/picture_support.h"
#include "engine/backends/sdl/window.h"
#include "engine/physics.h"
#include "flow/game_manager.h"
#include "flow/game_statics.h"
#include "progression/trip_state.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_weapon_upgrade.h"
#include "screens/sub_main.h"
#include "test_support.h"
#include "ui/menu_kit.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/sub_menu.h"

namespace {

using picture::Picture;
using picture::Rgb;

struct Size {
    int width, height;
};

class ScreenPictures : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        if (!picture::displayAvailable()) GTEST_SKIP() << "no display to open a window on";
        resetGameStatics();
        engine::backends::sdl::WindowOptions windowOptions;
        windowOptions.width = GetParam().width;
        windowOptions.height = GetParam().height;
        windowOptions.hidden = true;
        std::string note;
        window_ = engine::backends::sdl::Window::open(windowOptions, note);
        ASSERT_TRUE(window_) << note;
        ASSERT_TRUE(window_);
        auto gl = std::make_unique<engine::backends::gl::GlRenderer>();
        ASSERT_TRUE(gl->ok());
        gl_ = gl.get();
        app::SessionOptions options = test::sessionOptions(save_.path());
        options.renderer = std::move(gl);
        session_ = std::make_unique<app::GameSession>(std::move(options));
        session_->runtime().setInputSource([this](engine::Input& input) { window_->writeInput(input); });
        ASSERT_TRUE(until([&] { return shown(clMenuManager::SUB_IDX_MAIN_MENU); }, 1200));
    }
    void TearDown() override {
        session_.reset();
        window_.reset();
        resetGameStatics();
    }
    // The frames that only wait for the screen to come to rest are drawn into an eighth of the
    // window (the same aspect): software GL pays by the pixel, and only the frame a picture is
    // taken of needs them all.
    void frame(bool whole = false) {
        const auto& box = window_->letterbox();
        const int part = whole ? 1 : 8;
        gl_->setViewport({window_->drawableWidth(), window_->drawableHeight(), box.x, box.y, box.width / part,
                          box.height / part});
        session_->step();
        window_->swap();
    }
    bool until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) frame();
        return done();
    }
    clMenuManager* menus() { return clMenuManager::GetInstance(); }
    bool shown(int index) {
        return menus() && menus()->activeSubMenuIndex == index && menus()->pCurrentState == clMenuManager::IDLE &&
               menus()->requestedMenuIndexBuffer == -1;
    }
    void show(int index) {
        menus()->RequestMenuIndex(index);
        ASSERT_TRUE(until([&] { return shown(index); })) << index;
    }
    // Every sliding part of the screen and its popups where it comes to rest, the screen it
    // replaced gone (half a second) and the shadows faded in.
    void settle() {
        frame();
        for (int i = 0; i < 2; ++i) {
            if (clSubMenu* screen = menus()->mCurrentSubMenu()) snap(screen->node());
            snap(clPopupManager::GetInstance()->node());
        }
        for (int i = 0; i < 36; ++i) frame();
    }
    void snap(engine::Node& node) {
        if (auto* pivot = node.getComponent<clMenuPositionComponent>(); pivot && node.activeInHierarchy()) {
            pivot->SnapToShowingPosition();
        }
        for (engine::Node* child : node.children()) snap(*child);
    }

    // The screen rectangle (normalised, origin bottom-left) of a button's collider.
    engine::Rect rectOf(const clMenuTouchComponent& button) {
        engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
        const engine::Camera* camera = eye->getComponent<engine::Camera>();
        engine::Vec3 lo, hi;
        button.node().getComponent<engine::BoxCollider>()->worldBounds(lo, hi);
        const engine::Vec3 a = camera->worldToScreen(lo), b = camera->worldToScreen(hi);
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        return {std::min(a.x, b.x) / w, std::min(a.y, b.y) / h, std::abs(b.x - a.x) / w, std::abs(b.y - a.y) / h};
    }
    void buttonsUnder(engine::Node& node, std::vector<const clMenuTouchComponent*>& out) {
        if (!node.activeInHierarchy()) return;
        if (auto* touch = node.getComponent<clMenuTouchComponent>(); touch && node.getComponent<engine::SpriteRenderer>()) {
            out.push_back(touch);
        }
        for (engine::Node* child : node.children()) buttonsUnder(*child, out);
    }

    // The picture of what is on show, checked as a player would look at it.
    void look(const std::string& name, engine::Node* root, double minSpread = 20.0) {
        const std::string file = (std::filesystem::path(save_.path()) / (name + ".png")).string();
        frame(true);
        ASSERT_TRUE(gl_->capture(file));
        Picture shot;
        ASSERT_TRUE(picture::load(file, shot));
        const std::string where = name + " at " + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
        if (const char* keep = std::getenv("SHAMBLE_SHOT_DIR")) {
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + "_" + std::to_string(GetParam().width) + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        EXPECT_EQ(shot.width, GetParam().width);
        EXPECT_GT(shot.brightnessSpread(), minSpread) << where;
        std::vector<const clMenuTouchComponent*> buttons;
        buttonsUnder(*root, buttons);
        EXPECT_FALSE(buttons.empty()) << where;
        std::vector<engine::Rect> rects;
        for (const clMenuTouchComponent* button : buttons) {
            const engine::Rect r = rectOf(*button);
            const std::string label = button->node().name();
            // Whole inside the frame.
            EXPECT_GE(r.x, -0.002f) << where << ": " << label;
            EXPECT_GE(r.y, -0.002f) << where << ": " << label;
            EXPECT_LE(r.x + r.width, 1.002f) << where << ": " << label;
            EXPECT_LE(r.y + r.height, 1.002f) << where << ": " << label;
            // Its face in its colour, and something drawn on it (a label, an icon).
            const engine::SpriteRenderer* face = button->node().getComponent<engine::SpriteRenderer>();
            const Rgb tint = picture::toRgb(face->color);
            const engine::Rect inner{r.x + r.width * 0.05f, r.y + r.height * 0.1f, r.width * 0.9f, r.height * 0.8f};
            const float area = inner.width * inner.height * static_cast<float>(shot.width * shot.height);
            const int faceCount = shot.countHue(inner, tint, 40);
            EXPECT_GT(faceCount, area * 0.25f) << where << ": " << label << " face";
            // Something stands out of the face: a label or an icon, lighter or darker.
            const int faceLight = (tint.r + tint.g + tint.b) / 3;
            int marked = 0, samples = 0;
            for (int sy = 0; sy < 24; ++sy) {
                for (int sx = 0; sx < 80; ++sx) {
                    const Rgb p = shot.at(inner.x + inner.width * (static_cast<float>(sx) + 0.5f) / 80.0f,
                                          inner.y + inner.height * (static_cast<float>(sy) + 0.5f) / 24.0f);
                    marked += std::abs((p.r + p.g + p.b) / 3 - faceLight) > 70;
                    ++samples;
                }
            }
            EXPECT_GT(marked, samples / 60) << where << ": " << label << " has nothing on it";
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const engine::Rect& o = rects[i];
                const float ix = std::min(r.x + r.width, o.x + o.width) - std::max(r.x, o.x);
                const float iy = std::min(r.y + r.height, o.y + o.height) - std::max(r.y, o.y);
                EXPECT_FALSE(ix > 0.002f && iy > 0.002f) << where << ": " << label << " overlaps another button";
            }
            rects.push_back(r);
        }
    }
    engine::Node* screenRoot() { return &menus()->mCurrentSubMenu()->node(); }

    test::TempFolder save_;
    std::unique_ptr<engine::backends::sdl::Window> window_;
    engine::backends::gl::GlRenderer* gl_ = nullptr;
    std::unique_ptr<app::GameSession> session_;
};

TEST_P(ScreenPictures, TheCampAndItsTabs) {
    settle();
    look("camp", screenRoot());
    auto* camp = dynamic_cast<clSubMain*>(menus()->mCurrentSubMenu());
    ASSERT_NE(camp, nullptr);
    const char* names[] = {"camp_weapons", "camp_stats", "camp_stash", "camp_settings"};
    for (int tab = 0; tab < 4; ++tab) {
        camp->ActivateTab(tab);
        settle();
        look(names[tab], screenRoot());
    }
}

TEST_P(ScreenPictures, OptionsMapHelpAndGameOver) {
    for (auto [index, name] : {std::pair{clMenuManager::SUB_IDX_OPTIONS, "options"}, std::pair{clMenuManager::SUB_IDX_MAP, "map"},
                               std::pair{clMenuManager::SUB_IDX_GAME_OVER, "game_over"}}) {
        show(index);
        settle();
        look(name, screenRoot());
    }
    for (auto [mode, name] : {std::pair{clHelpState::cMODE_ASK_HELP, "help"}, std::pair{clHelpState::cMODE_MISSION_COMPLETED, "help_thanks"}}) {
        clHelpState::mEnterMode(mode);
        show(clMenuManager::SUB_IDX_MAIN_MENU);
        show(clMenuManager::SUB_IDX_HELP);
        settle();
        while (clPopup* popup = clPopupManager::GetInstance()->mTopPopup()) clPopupManager::GetInstance()->RequestDismissPopUp(popup->popupID);
        settle();
        look(name, screenRoot());
    }
}

TEST_P(ScreenPictures, PauseOverTheRoad) {
    clGameManager* game = clGameManager::mRegistered();
    game->mMenuPlay();
    ASSERT_TRUE(until([&] { return game->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
    for (int i = 0; i < 60; ++i) frame();
    game->mSetPause(true);
    ASSERT_TRUE(until([&] { return shown(clMenuManager::SUB_IDX_PAUSE); }));
    settle();
    look("pause", screenRoot());
}

TEST_P(ScreenPictures, OnePopupOfEachKind) {
    clPopupManager* popups = clPopupManager::GetInstance();
    clPopupLootInfo::iconToDisplay = 1;
    clPopupAmmoInfo::iconToDisplay = 1;
    clPopupWeaponUpgrade::weaponToDisplay = 0;
    for (int type = 0; type < clPopupManager::cPOPUP_TYPE_COUNT; ++type) {
        int id = -1;
        switch (type) {
            case clPopupManager::POPUP_ID_YES_NO_A:
            case clPopupManager::POPUP_ID_NEWSFEED:
                id = popups->RequestPopupYesNo(type, "a question", "shall we go on\nto the next town?", "yes", "no", "", true);
                break;
            case clPopupManager::POPUP_ID_YES_NO_CANCEL_A:
                id = popups->RequestPopupYesNoCancel(type, "a choice", "which road\ndo we take?", "left", "right", "back", "");
                break;
            case clPopupManager::POPUP_ID_NO_BUTTONS:
            case clPopupManager::POPUP_ID_NO_BUTTONS_SPINNER:
            case clPopupManager::POPUP_ID_JUST_SPINNER:
                id = popups->RequestPopupNoButtons(type, "", "please wait...", "", false, 0.0f);
                break;
            default:
                id = popups->RequestPopupOK(type, "a notice", "you got\n+7 food", "ok", "", true);
                break;
        }
        ASSERT_GT(id, 0) << type;
        settle();
        for (int i = 0; i < 45; ++i) frame();  // the kinds that show their button after a while
        clPopup* popup = popups->GetPopupInstanceByID(id);
        ASSERT_NE(popup, nullptr) << type;
        const std::string name = "popup_" + std::to_string(type);
        if (popup->pAcceptButton) {
            // Over the dimmed screen: less contrast than a screen of its own.
            look(name, &popup->node(), 10.0);
        } else {
            // A note without buttons: at least it shows over the screen.
            const std::string file = (std::filesystem::path(save_.path()) / (name + ".png")).string();
            ASSERT_TRUE(gl_->capture(file));
            Picture shot;
            ASSERT_TRUE(picture::load(file, shot));
            EXPECT_GT(shot.brightnessSpread(), 10.0) << name;
            if (const char* keep = std::getenv("SHAMBLE_SHOT_DIR")) {
                std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + "_" + std::to_string(GetParam().width) + ".png"),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        popups->RequestDismissPopUp(id);
        frame();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenPictures, ::testing::Values(Size{540, 960}, Size{1536, 2048}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
