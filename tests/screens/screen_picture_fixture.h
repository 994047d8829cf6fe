// A real window at a phone's or a tablet's size with the whole game in it, and a look at its
// pictures as a player would take them: each button whole inside the frame, none over another,
// each face in its colour with something drawn on it, and enough contrast. With
// SHAMBLE_SHOT_DIR set the pictures are kept there, for a person to look at.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/backends/gl/gl_renderer.h"
#include "engine/backends/gl/picture_support.h"
#include "engine/backends/sdl/window.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "flow/game_statics.h"
#include "test_support.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"
#include "ui/sub_menu.h"

namespace test {

using picture::Picture;
using picture::Rgb;

struct Size {
    int width, height;
};

class ScreenPictureFixture : public ::testing::TestWithParam<Size> {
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
        if (missionsOn_) options.missions = true;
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
    // `include`, when given, picks the buttons to check (a list's cards that scroll under a
    // cover are out of sight on purpose).
    void look(const std::string& name, engine::Node* root, double minSpread = 20.0,
              const std::function<bool(const clMenuTouchComponent&)>& include = {}) {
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
            if (include && !include(*button)) continue;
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

    bool missionsOn_ = false;  // set before SetUp: the missions on for the session
    test::TempFolder save_;
    std::unique_ptr<engine::backends::sdl::Window> window_;
    engine::backends::gl::GlRenderer* gl_ = nullptr;
    std::unique_ptr<app::GameSession> session_;
};

inline std::string sizeName(const testing::TestParamInfo<Size>& info) {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace test
