// The whole game booted headless to the camp, with a finger the test moves: taps land on
// buttons through the same touch path a player's finger takes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/backends/headless/touch_script.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "flow/game_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "flow/game_statics.h"
#include "test_support.h"
#include "ui/menu_manager.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"
#include "ui/popup.h"
#include "ui/sub_menu.h"

namespace test {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { boot(); }
    void TearDown() override { session_.reset(); }

    // May be called again within a test: save_ stays, so the next session starts from the files
    // the last one left. The old session goes before the statics are reset, and aOptions runs
    // after the defaults so that it can override them.
    void boot(std::function<void(app::SessionOptions&)> aOptions = {}) {
        session_.reset();
        resetGameStatics();
        app::SessionOptions options = sessionOptions(save_.path());
        if (aOptions) aOptions(options);
        session_ = std::make_unique<app::GameSession>(std::move(options));
        session_->runtime().setInputSource([this](engine::Input& input) { feed(input); });
        ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }, 1200)) << "no camp after the boot";
    }
    void step() { session_->step(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    // Steps until `done` (at most `limit` frames); false when it never came.
    bool until(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            step();
        }
        // One more look after the last frame, so a condition met by that very step still counts.
        return done();
    }
    clMenuManager* menus() { return clMenuManager::GetInstance(); }
    clPopupManager* popups() { return clPopupManager::GetInstance(); }
    clGameManager* game() { return clGameManager::mRegistered(); }
    clProfileManager* profile() { return clGameRefs::pProfileManager.get(); }
    clShop* shop() { return clGameRefs::pShop.get(); }
    engine::Log& log() { return session_->runtime().log(); }
    template <class T>
    T* screen() {
        return menus() ? dynamic_cast<T*>(menus()->mCurrentSubMenu()) : nullptr;
    }
    // A screen is on show and settled (its pivots slid in).
    bool screenShown(int aIndex) {
        return menus() && menus()->activeSubMenuIndex == aIndex && menus()->pCurrentState == clMenuManager::IDLE &&
               menus()->requestedMenuIndexBuffer == -1 && !menus()->requestedClearMenus;
    }
    // Shows a screen and waits until its parts have come in.
    bool show(int aIndex) {
        menus()->RequestMenuIndex(aIndex);
        const bool shown = until([&] { return screenShown(aIndex); });
        // These frames run even when the wait failed; the result was taken before them.
        steps(40);
        return shown;
    }

    // The finger: on the button's middle for one frame, lifted the next.
    void tap(const clMenuTouchComponent* aButton) {
        ASSERT_NE(aButton, nullptr);
        press(aButton);
        step();
        lift();
        step();
    }
    void press(const clMenuTouchComponent* aButton) {
        engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
        const engine::Camera* camera = eye ? eye->getComponent<engine::Camera>() : nullptr;
        ASSERT_NE(camera, nullptr);
        const engine::Vec3 at = camera->worldToScreen(aButton->node().transform().position());
        finger_.press({at.x, at.y});
    }
    void pressAt(engine::Vec2 aScreen) { finger_.press(aScreen); }
    void lift() { finger_.release(); }

    // Declared before session_, so it is destroyed after it.
    TempFolder save_;
    std::unique_ptr<app::GameSession> session_;

private:
    void feed(engine::Input& input) { finger_.write(input); }
    engine::backends::headless::FingerFeed finger_;
};

}  // namespace test
