// A trip's risk and what follows a trip the player chose to go on with.
#include "progression/trip_state.h"

#include <gtest/gtest.h>

#include <set>

#include "core/game_refs.h"
#include "progression/profile_fixture.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "progression/trip_state.h"
#include "ui/menu_manager.h"

namespace {

// Short names for the four screens a finished trip can lead to in these cases.
constexpr int kMain = clMenuManager::SUB_IDX_MAIN_MENU;
constexpr int kHelp = clMenuManager::SUB_IDX_HELP;
constexpr int kTrade = clMenuManager::SUB_IDX_TRADE;
constexpr int kRobbed = clMenuManager::SUB_IDX_ROBBED;

class TripOutcome : public test::ProfileFixture {
protected:
    // Opens the way to all three activities: trade is unlocked, and there is gold to rob. The two
    // crowbars of the starting kit are removed because a robber could take them as well, which
    // would make the stolen slot unpredictable.
    TripOutcome() {
        profile_ = &makeProfile();
        profile_->mSetLockedTrade(false);
        clGameRefs::pShop->mSetProductStock(0, 11, 0);
        clGameRefs::pShop->mSetProductStock(0, 10, 50);  // the one good a robber can take
    }
    clProfileManager* profile_ = nullptr;
};

TEST_F(TripOutcome, RiskIsDrawnFromZeroToTwentyFour) {
    std::set<int> seen;
    // With 25 possible values, a thousand even draws miss one of them with practically no chance.
    // Seeing 25 different values with 0 lowest and 24 highest means that every whole number
    // between them came up.
    for (int i = 0; i < 1000; ++i) {
        clTripState::CalculateRiskForCurrentRun();
        seen.insert(clTripState::riskFactor);
    }
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 24);
}

TEST_F(TripOutcome, HelpMissionsEndAtTheHelpScreen) {
    clTripState::onMission = true;
    clTripState::missionType = clTripState::cMISSION_TYPE_HELP;
    EXPECT_EQ(clTripState::GetDecisionTargetSubMenuID(), kHelp);
    EXPECT_EQ(clHelpState::mode, clHelpState::cMODE_MISSION_COMPLETED);
    EXPECT_EQ(clTripState::lastActivityType, -1);  // a mission is not an activity
    // A mission type without a screen of its own falls back to the main menu and logs an error.
    clTripState::missionType = 4;
    EXPECT_EQ(clTripState::GetDecisionTargetSubMenuID(), kMain);
    EXPECT_TRUE(log().contains("ERROR: no sub menu defined for mission type: 4"));
}

TEST_F(TripOutcome, DebugButtonsForceTheActivity) {
    struct Case {
        // A helpMode of -1 means that the mode set before the call was left alone.
        int forced, screen, helpMode;
    };
    for (Case c : {Case{1, kTrade, -1}, Case{2, kHelp, 0}, Case{3, kRobbed, -1}}) {
        SCOPED_TRACE(c.forced);
        clHelpState::mode = -1;
        clTripState::debugForceActivity = c.forced;
        // Takes away the only loot, so the forced robbery has to put something in stock before it
        // can steal. It is the last case, and the slot checked below is the one it chose.
        clGameRefs::pShop->mSetProductStock(0, 10, 0);
        EXPECT_EQ(clTripState::GetDecisionTargetSubMenuID(), c.screen);
        EXPECT_EQ(clTripState::lastActivityType, c.forced);
        EXPECT_EQ(clHelpState::mode, c.helpMode);
    }
    // The forced robbery always has something to take: one unit of loot was added.
    int slot = clRobbedState::consumableProductToSteal;
    EXPECT_GE(slot, 10);
    EXPECT_LE(slot, 15);
    EXPECT_GE(clGameRefs::pShop->mGetProductStock(0, slot), 1);
    // Any other forced value falls through to the normal rules (trade locked: help).
    profile_->mSetLockedTrade(true);
    clTripState::debugForceActivity = 7;
    EXPECT_EQ(clTripState::GetDecisionTargetSubMenuID(), kHelp);
    EXPECT_EQ(clTripState::lastActivityType, clTripState::cACTIVITY_HELP);
}

TEST_F(TripOutcome, WhileTradeIsLockedEveryTripLeadsToHelp) {
    profile_->mSetLockedTrade(true);
    // The last value, 100, lies above anything the draw can give, so the lock must win over the
    // risk whatever its size.
    for (int risk : {0, 1, 12, 24, 100}) {
        clTripState::riskFactor = risk;
        for (int i = 0; i < 50; ++i) {
            clHelpState::mode = -1;
            ASSERT_EQ(clTripState::GetDecisionTargetSubMenuID(), kHelp) << "risk " << risk;
            EXPECT_EQ(clHelpState::mode, clHelpState::cMODE_ASK_HELP);
            EXPECT_EQ(clTripState::lastActivityType, clTripState::cACTIVITY_HELP);
        }
    }
}

// The bounds fit a chance of risk minus one in a hundred: 24 gives about 0.23, 2 gives about 0.01,
// and 1 or 0 gives none.
TEST_F(TripOutcome, RobberiesFollowTheRiskButNeverTwiceInARow) {
    struct Case {
        int risk;
        double minShare, maxShare;  // of robberies among trips that follow no robbery
    };
    for (Case c : {Case{0, 0.0, 0.0}, Case{1, 0.0, 0.0}, Case{2, 0.002, 0.02}, Case{24, 0.20, 0.26}}) {
        SCOPED_TRACE("risk " + std::to_string(c.risk));
        clTripState::riskFactor = c.risk;
        // Forgets the previous risk's last trip, or a robbery there would rule one out on the
        // first trip here.
        clTripState::lastActivityType = -1;
        int eligible = 0, robberies = 0, previous = -1;
        for (int i = 0; i < 10000; ++i) {
            bool afterRobbery = previous == kRobbed;
            int screen = clTripState::GetDecisionTargetSubMenuID();
            ASSERT_TRUE(screen == kHelp || screen == kTrade || screen == kRobbed) << screen;
            ASSERT_FALSE(afterRobbery && screen == kRobbed) << "robbed twice in a row at trip " << i;
            // Trips right after a robbery cannot be one, so they are left out of the share.
            // Counting them would bring 0.23 down to about 0.19, below the lower bound.
            if (!afterRobbery) {
                ++eligible;
                robberies += screen == kRobbed;
            }
            if (screen == kRobbed) {
            // Gold is the only good in stock. Choosing it must not use it up, or the 50 units
            // would run out long before the 10000 trips were done.
            EXPECT_EQ(clRobbedState::consumableProductToSteal, 10);
        }
            previous = screen;
        }
        double share = static_cast<double>(robberies) / eligible;
        EXPECT_GE(share, c.minShare);
        EXPECT_LE(share, c.maxShare);
    }
}

TEST_F(TripOutcome, NothingToStealMeansATrader) {
    // Empties all six loot slots. Unlike the forced robbery, an ordinary trip adds nothing to
    // steal, so even at the highest risk none may end in a robbery.
    for (int slot = 10; slot < 16; ++slot) clGameRefs::pShop->mSetProductStock(0, slot, 0);
    clTripState::riskFactor = 24;
    int trades = 0;
    for (int i = 0; i < 2000; ++i) {
        int screen = clTripState::GetDecisionTargetSubMenuID();
        ASSERT_NE(screen, kRobbed);
        if (screen == kTrade) {
            ++trades;
            EXPECT_EQ(clTripState::lastActivityType, clTripState::cACTIVITY_TRADE);
        }
        if (screen == kHelp) {
            EXPECT_EQ(clTripState::lastActivityType, clTripState::cACTIVITY_HELP);
        }
    }
    EXPECT_GT(trades, 0);
}

TEST_F(TripOutcome, TradeAndHelpTendToAlternate) {
    // No robberies at zero risk, which leaves only the two screens whose order is being tested.
    clTripState::riskFactor = 0;
    int repeats = 0, previous = -1;
    std::set<int> seen;
    for (int i = 0; i < 4000; ++i) {
        clHelpState::mode = -1;
        int screen = clTripState::GetDecisionTargetSubMenuID();
        seen.insert(screen);
        if (screen == kHelp) {
            EXPECT_EQ(clHelpState::mode, clHelpState::cMODE_ASK_HELP);
        }
        if (screen == kTrade) {
            EXPECT_EQ(clHelpState::mode, -1);
        }
        repeats += screen == previous;
        previous = screen;
    }
    EXPECT_EQ(seen, (std::set<int>{kHelp, kTrade}));
    // A repeat needs six equal draws in a row: about 1 in 64.
    EXPECT_GT(repeats, 20);
    EXPECT_LT(repeats, 140);
}

}  // namespace
