// A booted game at the camp on a scripted ad network, for the screens after a trip: open a
// screen, set the stock, press its buttons as their touch components would, let the network
// answer.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "fakes/scripted_ads.h"
#include "flow/game_manager.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "services/ad_manager.h"
#include "test_support.h"
#include "ui/house_ad_card.h"
#include "ui/menu_manager.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"
#include "ui/sub_menu.h"

namespace testing_screens {

class TradeFixture : public ::testing::Test {
protected:
    TradeFixture() {
        app::SessionOptions options = test::sessionOptions(save_.path());
        auto network = std::make_unique<engine::backends::headless::ScriptedAds>();
        network_ = network.get();
        options.ads = std::move(network);
        session_ = std::make_unique<app::GameSession>(std::move(options));
        for (int f = 0; f < 1500 && !idleOn(clMenuManager::SUB_IDX_MAIN_MENU); ++f) step();
        EXPECT_TRUE(idleOn(clMenuManager::SUB_IDX_MAIN_MENU));
    }

    void step() { session_->step(); }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }
    bool idleOn(int screen) {
        const clMenuManager* menus = clMenuManager::GetInstance();
        return menus && menus->IsMenuIdle() && menus->activeSubMenuIndex == screen && menus->requestedMenuIndexBuffer == -1;
    }
    // Opens a screen and lets it run its first frame.
    template <class Screen>
    Screen* open(int index) {
        clMenuManager::GetInstance()->RequestMenuIndex(index);
        for (int f = 0; f < 120 && !idleOn(index); ++f) step();
        steps(2);
        return dynamic_cast<Screen*>(clMenuManager::GetInstance()->mCurrentSubMenu());
    }
    void press(std::string_view notification) { clNotificationCenter::PostNotification(nullptr, notification); }
    // The network answers from its thread; the game hears it on the next frames.
    void answer() {
        network_->deliver();
        steps(2);
    }
    // Lets a house-style answer run: shown, watched to the end, closed.
    void watchVideo() {
        answer();  // loaded: the screen asks to show it
        answer();  // shown, finished, closed
        step();
    }

    int stock(int slot) const { return clGameRefs::pShop->mGetProductStock(0, slot); }
    void setStock(int slot, int value) { clGameRefs::pShop->mSetProductStock(0, slot, value); }
    clProfileManager* profile() const { return clGameRefs::pProfileManager.get(); }
    clPopupManager* popups() const { return clPopupManager::GetInstance(); }
    engine::Log& log() { return session_->runtime().log(); }
    int saves() const { return profile()->mSaveRequests(); }
    int stat(std::int32_t clProfileManagerDefs::stStats::*field) const { return profile()->mGetStats().*field; }

    test::TempFolder save_;
    std::unique_ptr<app::GameSession> session_;
    engine::backends::headless::ScriptedAds* network_ = nullptr;
};

}  // namespace testing_screens
