// Pictures of every screen and of one popup of each kind, in a real window at a phone's and a
// tablet's size: each button lies whole inside the frame, no two overlap, each face shows its
// colour with its label drawn on it, and the background shows behind.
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
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "flow/game_manager.h"
#include "flow/game_statics.h"
#include "progression/trip_state.h"
#include "screens/popups/popup_info.h"
#include "screens/popups/popup_weapon_upgrade.h"
#include "screens/sub_main.h"
#include "screens/screen_picture_fixture.h"
#include "screens/sub_market.h"
#include "progression/category_consumables_defs.h"
#include "progression/shop.h"
#include "services/ad_manager.h"
#include "ui/house_ad_card.h"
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

// Drives the real game session to one menu screen or popup after another and checks what is drawn
// there. Each test sets the statics and stock a screen reads, opens it, lets it settle and hands
// its root node and a name to look(). Two cases are captured and judged by brightness spread in
// the test itself: popups without an accept button, and the house card while it runs. State has to
// be in place before a screen is shown, so the order of set-up, show, settle and look matters
// throughout. The whole suite runs once for each size listed at the end.
class ScreenPictures : public test::ScreenPictureFixture {};

using test::Size;

TEST_P(ScreenPictures, TheCampAndItsTabs) {
    settle();
    look("camp", screenRoot());
    // The tabs belong to the camp's own class, so the current menu is cast to it. The assert stops
    // the test before ActivateTab could be called on null if another screen is up.
    auto* camp = dynamic_cast<clSubMain*>(menus()->mCurrentSubMenu());
    ASSERT_NE(camp, nullptr);
    // Names pair with tab indices by position, so ActivateTab(2) is pictured as "camp_stash". A
    // further tab needs both a name here and a higher loop bound.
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
    // The help screen is pictured twice because its contents depend on the mode.
    for (auto [mode, name] : {std::pair{clHelpState::cMODE_ASK_HELP, "help"}, std::pair{clHelpState::cMODE_MISSION_COMPLETED, "help_thanks"}}) {
        // The mode is entered before the screen opens, since the screen builds its message and
        // buttons from it.
        clHelpState::mEnterMode(mode);
        // The second pass starts with the help screen already up. Going through the main menu
        // first makes the next show a real change of screen, so help is made anew in the new mode.
        show(clMenuManager::SUB_IDX_MAIN_MENU);
        show(clMenuManager::SUB_IDX_HELP);
        settle();
        while (clPopup* popup = clPopupManager::GetInstance()->mTopPopup()) clPopupManager::GetInstance()->RequestDismissPopUp(popup->popupID);
        // The thanks mode can open a reward popup over the screen. Once the loop above has
        // dismissed them all, a second settle gives them time to go before the picture is taken.
        settle();
        look(name, screenRoot());
    }
}

TEST_P(ScreenPictures, PauseOverTheRoad) {
    clGameManager* game = clGameManager::mRegistered();
    game->mMenuPlay();
    // Play only asks for the run; the control state reaches Game some frames later, and pausing
    // has to wait for that.
    ASSERT_TRUE(until([&] { return game->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
    // Sixty frames of running come before the pause, so the picture is taken over a road in
    // progress and not over the run's first frame.
    for (int i = 0; i < 60; ++i) frame();
    game->mSetPause(true);
    ASSERT_TRUE(until([&] { return shown(clMenuManager::SUB_IDX_PAUSE); }));
    settle();
    look("pause", screenRoot());
}

TEST_P(ScreenPictures, OnePopupOfEachKind) {
    clPopupManager* popups = clPopupManager::GetInstance();
    // The requests in the loop carry no icon or weapon, so these statics are set first for the
    // loot, ammo and weapon-upgrade popups to read.
    clPopupLootInfo::iconToDisplay = 1;
    clPopupAmmoInfo::iconToDisplay = 1;
    clPopupWeaponUpgrade::weaponToDisplay = 0;
    // Types are walked by number up to the count. A type added without a case of its own falls to
    // the default and is requested as a popup with an ok button.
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
        // A granted popup has a positive id, so the starting -1 also fails here. The type is
        // printed because the loop gives no other hint of which kind failed.
        ASSERT_GT(id, 0) << type;
        settle();
        for (int i = 0; i < 45; ++i) frame();  // the kinds that show their button after a while
        clPopup* popup = popups->GetPopupInstanceByID(id);
        ASSERT_NE(popup, nullptr) << type;
        const std::string name = "popup_" + std::to_string(type);
        // The accept button decides how a popup is judged: look() examines the popup's node when
        // there is one, while a plain note or spinner only has to leave a picture with some
        // contrast.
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
            // With the variable set, each shot is also copied out of the save folder. The width
            // goes into the name so the two sizes do not overwrite each other, as in
            // popup_3_540.png and popup_3_1536.png.
            if (const char* keep = std::getenv("SHAMBLE_SHOT_DIR")) {
                std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + "_" + std::to_string(GetParam().width) + ".png"),
                                           std::filesystem::copy_options::overwrite_existing);
            }
        }
        // Each popup is dismissed before the next is requested; otherwise the following picture
        // would show two at once.
        popups->RequestDismissPopUp(id);
        frame();
    }
}

// The trip's ends: the market's three tabs, the trader with a deal, after it and with only a
// gift, the robbers, and the house card while it runs and once it has run.
TEST_P(ScreenPictures, MarketTabs) {
    using D = clCategoryConsumablesDefs;
    clShop* shop = clGameRefs::pShop.get();
    // Three products get different amounts before the market opens, so its tabs have stock to
    // list.
    shop->mSetProductStock(0, D::cSHOP_PRODUCT_GOLD, 57);
    shop->mSetProductStock(0, D::cSHOP_PRODUCT_PISTOL_AMMO, 3);
    shop->mSetProductStock(0, D::cSHOP_PRODUCT_CLOTHES, 12);
    show(clMenuManager::SUB_IDX_MARKET);
    settle();
    look("market", screenRoot());
    auto* market = dynamic_cast<clSubMarket*>(menus()->mCurrentSubMenu());
    ASSERT_NE(market, nullptr);
    market->ActivateTab(clSubMarket::cTAB_BUY);
    settle();
    look("market_buy", screenRoot());
    market->ActivateTab(clSubMarket::cTAB_SELL);
    settle();
    look("market_sell", screenRoot());
}

// Takes three pictures in one session: 150 gold in stock gives the trader a deal, accepting it
// shows the state after, and emptying four stocks before reopening leaves only the gift.
TEST_P(ScreenPictures, TraderWithAndWithoutADeal) {
    using D = clCategoryConsumablesDefs;
    clShop* shop = clGameRefs::pShop.get();
    shop->mSetProductStock(0, D::cSHOP_PRODUCT_GOLD, 150);
    show(clMenuManager::SUB_IDX_TRADE);
    settle();
    look("trade_deal", screenRoot());
    menus()->mCurrentSubMenu()->mOnAcceptKey();  // deal
    settle();
    // The deal opens a loot popup, and the settle before this line lets it come up. The key goes
    // to the popup manager this time, because the popup and not the trade screen has to take it.
    clPopupManager::GetInstance()->mOnAcceptKey();  // the loot popup's ok
    settle();
    look("trade_done", screenRoot());
    // With gold, clothes, food and tools all at zero, the trader has nothing to make a deal over.
    for (int slot : {D::cSHOP_PRODUCT_GOLD, D::cSHOP_PRODUCT_CLOTHES, D::cSHOP_PRODUCT_FOOD, D::cSHOP_PRODUCT_TOOLS}) {
        shop->mSetProductStock(0, slot, 0);
    }
    // Trade is still the current screen, so it is left and entered again to be made from the
    // emptied stock.
    show(clMenuManager::SUB_IDX_MAIN_MENU);
    show(clMenuManager::SUB_IDX_TRADE);
    settle();
    look("trade_gift", screenRoot());
}

TEST_P(ScreenPictures, RobbersAndTheHouseCard) {
    using D = clCategoryConsumablesDefs;
    // The robbers need something to take: food is stocked and named as the stolen product before
    // their screen opens.
    clGameRefs::pShop->mSetProductStock(0, D::cSHOP_PRODUCT_FOOD, 8);
    clRobbedState::consumableProductToSteal = D::cSHOP_PRODUCT_FOOD;
    show(clMenuManager::SUB_IDX_ROBBED);
    settle();
    look("robbed", screenRoot());
    // Getting it back plays a house card.
    menus()->mCurrentSubMenu()->mOnAcceptKey();
    ASSERT_TRUE(until([] { return clHouseAdCard::mShowing() != nullptr; }, 30));
    // The wait above ended on a non-null card, so this pointer can be used without another check.
    clHouseAdCard* card = clHouseAdCard::mShowing();
    for (int i = 0; i < 60; ++i) frame();
    const std::string file = (std::filesystem::path(save_.path()) / "house_card.png").string();
    frame(true);
    ASSERT_TRUE(gl_->capture(file));
    Picture running;
    ASSERT_TRUE(picture::load(file, running));
    EXPECT_GT(running.brightnessSpread(), 20.0);
    if (const char* keep = std::getenv("SHAMBLE_SHOT_DIR")) {
        std::filesystem::copy_file(file, std::filesystem::path(keep) / ("house_card_" + std::to_string(GetParam().width) + ".png"),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // This has to be checked while the card still runs, before the long wait below brings it to
    // its end.
    EXPECT_FALSE(card->pCloseButton->node().activeSelf()) << "no close button before its time";
    // The bound is far larger than the 30 used for the card to appear, because the card has to
    // play to its end here.
    ASSERT_TRUE(until([&] { return card->mHasRun(); }, 400));
    frame();
    // Only the card's own node is examined, not the screen root that the menus use.
    look("house_card_run", card->pCard.get());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenPictures, ::testing::Values(Size{540, 960}, Size{1536, 2048}),
                         [](const testing::TestParamInfo<Size>& test) {
                             // Builds the suffix of the test name, such as 540x960. Test names may
                             // hold only letters, digits and underscores, so the sizes are joined
                             // by an x.
                             return std::to_string(test.param.width) + "x" + std::to_string(test.param.height);
                         });

}  // namespace
