// The stranger's screen: help asked (YES starts one help run), help given (thanks, and the
// reward once however often the screen is made), and the reward's ammunition rules.
#include "screens/sub_help.h"

#include <gtest/gtest.h>

#include "engine/node.h"
#include "engine/world_text.h"
#include "progression/trip_state.h"
#include "run/weapon.h"
#include "screens/game_fixture.h"
#include "screens/popups/popup_info.h"
#include "ui/loc_strings.h"
#include "screens/sub_map.h"
#include "ui/background_base.h"
#include "ui/background_manager.h"
#include "ui/random_character.h"

namespace {

// Tests the stranger's screen in its two modes and the gifts it hands out. open() enters a mode,
// shows the screen and keeps it in help; the tests then tap yes or no and look at the trip, the
// game's state and the profile. The gift is drawn at random between loot and ammunition, so tests
// that need one kind fill every ammunition stock, which leaves that half nothing to give, and draw
// again within a bound.
class HelpTest : public test::GameTest {
protected:
    // The mode has to be entered before the screen is shown. The screen is handed over through the
    // help field because ASSERT macros need a function that returns void.
    void open(int aMode) {
        clHelpState::mEnterMode(aMode);
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_HELP));
        help = screen<clSubHelp>();
        ASSERT_NE(help, nullptr);
    }
    // Brings each of the four ammunition kinds to the capacity of its weapon's present level,
    // going from the kind's meta id to its shop slot.
    void fillAllAmmo() {
        for (int meta = 0; meta < 4; ++meta) {
            shop()->mSetProductStock(0, clWeapon::cAMMO_META_ID_TO_SHOP_ID[static_cast<std::size_t>(meta)],
                                     clWeapon::GetMaxAmmoForCurrentWeaponLevel(meta));
        }
    }
    clSubHelp* help = nullptr;
};

TEST_F(HelpTest, AskingShowsAStrangerOnTheRoadAndYesStartsOneHelpRun) {
    open(clHelpState::cMODE_ASK_HELP);
    EXPECT_EQ(help->txtMessage->text, "please help me\nget to a safe place!");
    // The stranger stands on a background with two places on it, and only the dangerous one may
    // show while help is being asked.
    auto* background = dynamic_cast<clBackgroundHelp*>(clBackgroundManager::mCurrentScript());
    ASSERT_NE(background, nullptr);
    EXPECT_TRUE(background->pivotDangerPlace->activeSelf());
    EXPECT_FALSE(background->pivotSafePlace->activeSelf());
    // The stranger is remembered so that the thanks screen can show the same one.
    EXPECT_EQ(clHelpState::lastCharacterIdx, help->pStranger->activeCharIndex);
    // The target distance is given before yes is pressed, as if left from the last trip.
    clTripState::targetDistance = 75;
    const int played = profile()->mGetStats().timesPlayed;
    help->tcBtnYes->mTap();
    // A second press at once must not start another run; the count of started trips below stays at
    // 1.
    help->tcBtnYes->mTap();
    EXPECT_TRUE(clTripState::onMission);
    EXPECT_EQ(game()->pMainMenu, clGameManager::enMenuCtrl::FadeOut);
    ASSERT_TRUE(until([&] { return game()->pPrgCtrl == clGameManager::enPrgCtrl::Game; }));
    EXPECT_EQ(clTripState::pTripsStarted[1], 1);  // one run, on the last trip's length
    EXPECT_EQ(profile()->mGetStats().timesPlayed, played);  // a help run is not counted as played
}

TEST_F(HelpTest, ThanksRewardOncePerFinishedMissionHoweverOftenTheScreenIsMade) {
    fillAllAmmo();
    // Stands for the stranger met earlier. The screen must show this one and not pick another.
    clHelpState::lastCharacterIdx = 1;
    const int helped = profile()->mGetStatHelped();
    open(clHelpState::cMODE_MISSION_COMPLETED);
    EXPECT_EQ(help->txtMessage->text, "thank you!");
    EXPECT_FALSE(help->tcBtnYes->node().activeSelf());
    EXPECT_EQ(help->pStranger->activeCharIndex, 1);
    EXPECT_EQ(profile()->mGetStatHelped(), helped + 1);
    EXPECT_FALSE(profile()->mGetIsLockedTrade());  // helping once opens trade
    // YES does nothing here, even pressed by a key.
    help->tcBtnYes->mTap();
    EXPECT_FALSE(clTripState::onMission && game()->pMainMenu == clGameManager::enMenuCtrl::FadeOut);
    // The same mode shown again (the screen made anew) gives nothing more.
    while (clPopup* popup = popups()->mTopPopup()) popups()->RequestDismissPopUp(popup->popupID);
    // Leaving for the camp and coming back makes the help screen again without entering the mode
    // anew, so the reward must not be given twice.
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_MAIN_MENU));
    ASSERT_TRUE(show(clMenuManager::SUB_IDX_HELP));
    EXPECT_EQ(profile()->mGetStatHelped(), helped + 1);
    // NO (shown as "ok") ends the mission and goes to the camp.
    clTripState::onMission = true;
    // The screen is fetched again because help was taken from the one made earlier.
    screen<clSubHelp>()->tcBtnNo->mTap();
    EXPECT_EQ(clHelpState::mode, clHelpState::cMODE_IDLE);
    EXPECT_FALSE(clTripState::onMission);
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
}

TEST_F(HelpTest, TheLootGiftOpensWithACapitalYouGot) {
    fillAllAmmo();  // the ammunition gift has nothing to fill, so only a loot gift shows a popup
    clPopupLootInfo* gift = nullptr;
    // The draw may fall on ammunition and open nothing, so it is repeated until a loot popup is on
    // top. The bound of 40 ends the loop if none ever comes.
    for (int attempt = 0; attempt < 40 && !gift; ++attempt) {
        clSubHelp::mGiveReward();
        gift = dynamic_cast<clPopupLootInfo*>(popups()->mTopPopup());
    }
    ASSERT_NE(gift, nullptr);
    // The popup gets one step to fill in its message before it is read.
    step();
    const int meta = clPopupLootInfo::iconToDisplay;
    ASSERT_GE(meta, 0);
    // The gift says "You got" with a capital, unlike the "you got" of the ammunition message.
    EXPECT_EQ(gift->message->text, "You got\n+1 " + clLocStrings::mGet(*clLocStrings::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]));
}

TEST_F(HelpTest, TheAmmunitionRewardFillsAStockToItsCapacity) {
    for (int meta = 0; meta < 4; ++meta) {
        // With every stock empty, whichever kind is drawn has its full capacity to gain, so the
        // amount added can be predicted.
        shop()->mSetProductStock(0, clWeapon::cAMMO_META_ID_TO_SHOP_ID[static_cast<std::size_t>(meta)], 0);
    }
    const auto [meta, added] = clSubHelp::mRefillRandomAmmo();
    ASSERT_GE(meta, 0);
    EXPECT_EQ(added, clWeapon::GetMaxAmmoForCurrentWeaponLevel(meta));
    EXPECT_EQ(shop()->mGetProductStock(0, clWeapon::cAMMO_META_ID_TO_SHOP_ID[static_cast<std::size_t>(meta)]), added);
    fillAllAmmo();
    // With nothing left to fill, the pair is -1 for the kind and 0 for the amount.
    EXPECT_EQ(clSubHelp::mRefillRandomAmmo(), (std::pair<int, int>{-1, 0}));
}

// One shell and six shells, one grenade and two: the noun follows both kind and number. Pistol and
// machine gun share the word bullet.
TEST(HelpAmmoMessage, SingularAndPluralByKind) {
    EXPECT_EQ(clSubHelp::mAmmoMessage(clWeapon::cMETA_ID_AMMO_SHOTGUN, 1), "you got\n+1 shell");
    EXPECT_EQ(clSubHelp::mAmmoMessage(clWeapon::cMETA_ID_AMMO_SHOTGUN, 6), "you got\n+6 shells");
    EXPECT_EQ(clSubHelp::mAmmoMessage(clWeapon::cMETA_ID_AMMO_GRENADE, 1), "you got\n+1 grenade");
    EXPECT_EQ(clSubHelp::mAmmoMessage(clWeapon::cMETA_ID_AMMO_GRENADE, 2), "you got\n+2 grenades");
    EXPECT_EQ(clSubHelp::mAmmoMessage(clWeapon::cMETA_ID_AMMO_PISTOL, 10), "you got\n+10 bullets");
    EXPECT_EQ(clSubHelp::mAmmoMessage(clWeapon::cMETA_ID_AMMO_MACHINEGUN, 1), "you got\n+1 bullet");
}

TEST_F(HelpTest, WithEveryStockFullTheAmmunitionRewardGivesNothingAndShowsNoPopup) {
    fillAllAmmo();
    int ammoDraws = 0;
    // Stops at the first ammunition draw, or after twelve tries.
    for (int i = 0; i < 12 && ammoDraws == 0; ++i) {
        // The sum of six loot stocks is taken before and after each reward. A loot gift raises it;
        // an unchanged sum marks an ammunition draw, which must then have shown nothing.
        const int loot = shop()->mGetProductStock(0, 11) + shop()->mGetProductStock(0, 10) + shop()->mGetProductStock(0, 12) +
                         shop()->mGetProductStock(0, 13) + shop()->mGetProductStock(0, 14) + shop()->mGetProductStock(0, 15);
        const bool shown = clSubHelp::mGiveReward();
        const int after = shop()->mGetProductStock(0, 11) + shop()->mGetProductStock(0, 10) + shop()->mGetProductStock(0, 12) +
                          shop()->mGetProductStock(0, 13) + shop()->mGetProductStock(0, 14) + shop()->mGetProductStock(0, 15);
        if (after == loot) {
            // The ammunition half of the draw: nothing shown.
            EXPECT_FALSE(shown);
            ++ammoDraws;
        } else {
            EXPECT_TRUE(shown);
        }
        while (clPopup* popup = popups()->mTopPopup()) popups()->RequestDismissPopUp(popup->popupID);
    }
    // The loop ends on the first ammunition draw, so 1 means one came up. A 0 would mean the case
    // was never met.
    EXPECT_EQ(ammoDraws, 1);
}

}  // namespace
