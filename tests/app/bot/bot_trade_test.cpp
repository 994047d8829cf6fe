// The whole-game bot between trips, over a fixed set of seeds: it reaches the trader and the
// robbers and visits the market, and every visit moves the stock exactly as the rules say.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/bot/bot.h"
#include "app/game_session.h"
#include "core/game_refs.h"
#include "progression/category_consumables_defs.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "screens/sub_market.h"
#include "screens/sub_robbed.h"
#include "screens/sub_trade.h"
#include "test_support.h"
#include "ui/menu_manager.h"

namespace {

using D = clCategoryConsumablesDefs;
using Stock = std::array<int, D::cPRODUCT_DEF_COUNT>;

// Reads each product's amount through the shop into an array indexed by product slot, so two calls
// can be compared slot by slot. The shop must exist by then, which is why Watcher calls this only
// around a visit to a watched screen.
Stock stockNow() {
    Stock s{};
    for (int slot = 0; slot < D::cPRODUCT_DEF_COUNT; ++slot) s[static_cast<std::size_t>(slot)] = clGameRefs::pShop->mGetProductStock(0, slot);
    return s;
}

// The tallies of one game. The visit counts (trader, robbers, market) rise on arrival and the
// outcome counts on departure, so a visit still open when the frames run out is counted as met but
// adds no outcome.
struct Visits {
    int trader = 0, deals = 0, gifts = 0;
    int robbers = 0, givenBack = 0;
    int market = 0, sales = 0, refills = 0;
};

// Follows one game frame by frame; at each screen's arrival and departure it checks the stock.
class Watcher {
public:
    // Keeps a reference, so the Visits must outlive the watcher; play() declares them in that
    // order.
    explicit Watcher(Visits& visits) : visits_(visits) {}

    // Compares the screen's pointer with the one being watched. While an unwatched or still moving
    // screen is up, current_ stays null, so the test is repeated each frame and arrive() runs on
    // the first idle frame of a watched screen.
    void afterFrame() {
        clMenuManager* menus = clMenuManager::GetInstance();
        clSubMenu* screen = menus ? menus->mCurrentSubMenu() : nullptr;
        // While the menus are moving the index reads -1, which matches none of the watched screens
        // and so puts the arrival off.
        const int index = menus && menus->IsMenuIdle() ? menus->activeSubMenuIndex : -1;
        if (screen != current_) {
            // The departure comes first, because depart() still reads the old screen's fields
            // through current_. One watched screen may follow another directly, with both handled
            // in this same frame.
            if (current_) depart();
            current_ = nullptr;
            if (index == clMenuManager::SUB_IDX_TRADE || index == clMenuManager::SUB_IDX_ROBBED ||
                index == clMenuManager::SUB_IDX_MARKET) {
                arrive(screen, index);
            }
        }
    }

private:
    void arrive(clSubMenu* screen, int index) {
        current_ = screen;
        index_ = index;
        // At the robbers this snapshot already lacks the stolen goods. With 10 in stock and 4
        // stolen, before_ holds 6.
        before_ = stockNow();
        deals_ = clGameRefs::pProfileManager->mGetStats().dealsMade;
        if (index == clMenuManager::SUB_IDX_ROBBED) {
            auto* robbed = static_cast<clSubRobbed*>(screen);
            ++visits_.robbers;
            // Taken on arrival, by the rule, before the bot answers.
            EXPECT_EQ(robbed->amountToSteal, clSubRobbed::mAmountToSteal(robbed->initialPlayerStock));
            // A negative ID names no product and must not be used as an index.
            if (robbed->stolenProductID >= 0) {
                EXPECT_EQ(before_[static_cast<std::size_t>(robbed->stolenProductID)],
                          robbed->initialPlayerStock - robbed->amountToSteal);
            }
        }
        if (index == clMenuManager::SUB_IDX_TRADE) ++visits_.trader;
        if (index == clMenuManager::SUB_IDX_MARKET) ++visits_.market;
    }

    // Compares the stock now with the arrival snapshot and picks the rule from the flags the
    // screen was left with.
    void depart() {
        const Stock after = stockNow();
        auto delta = [&](int slot) { return after[static_cast<std::size_t>(slot)] - before_[static_cast<std::size_t>(slot)]; };
        if (index_ == clMenuManager::SUB_IDX_TRADE) {
            auto* trade = static_cast<clSubTrade*>(current_);
            const clLootManager::stTradeDeal& deal = trade->deal;
            const int deals = clGameRefs::pProfileManager->mGetStats().dealsMade;
            // gotDeal separates the two ways a visit can be done. A deal swaps goods both ways and
            // raises dealsMade by one; a gift only adds the trader's product, in the amount
            // mVideoDealAmount gives, and leaves dealsMade as it was.
            if (trade->pDealDone && trade->gotDeal) {
                ++visits_.deals;
                EXPECT_EQ(delta(deal.playerProductID), -deal.playerAmount);
                EXPECT_EQ(delta(deal.traderProductID), deal.traderAmount);
                EXPECT_EQ(deals, deals_ + 1);
            } else if (trade->pDealDone) {
                ++visits_.gifts;
                EXPECT_EQ(delta(deal.traderProductID), clSubTrade::mVideoDealAmount(deal.traderProductID));
                EXPECT_EQ(deals, deals_);
            } else {
                EXPECT_EQ(after, before_);
            }
        }
        if (index_ == clMenuManager::SUB_IDX_ROBBED) {
            auto* robbed = static_cast<clSubRobbed*>(current_);
            // Goods given back are measured against initialPlayerStock, not before_, which was
            // taken after the theft: 6 on arrival must be 10 again. Without the reward nothing may
            // move during the visit.
            if (robbed->pVideoRewardGiven) {
                ++visits_.givenBack;
                EXPECT_EQ(after[static_cast<std::size_t>(robbed->stolenProductID)], robbed->initialPlayerStock);
            } else {
                EXPECT_EQ(after, before_);
            }
        }
        if (index_ == clMenuManager::SUB_IDX_MARKET) {
            // Gold in = every good sold whole at its value; gold out = the price of each refill.
            int gold = 0;
            for (int slot : {D::cSHOP_PRODUCT_CLOTHES, D::cSHOP_PRODUCT_TOOLS, D::cSHOP_PRODUCT_FOOD}) {
                // An unchanged slot was not sold. A changed one must have gone to zero, since
                // goods are sold whole.
                if (delta(slot) == 0) continue;
                EXPECT_EQ(after[static_cast<std::size_t>(slot)], 0);
                gold += before_[static_cast<std::size_t>(slot)] * clSubMarket::mSaleValue(slot);
                ++visits_.sales;
            }
            const clProfileManagerDefs::stWeaponLevel levels = clGameRefs::pProfileManager->mGetWeaponLevels();
            // The order must be the weapon numbering mRefillOf expects, because w serves as both
            // its weapon argument and the index here.
            const int level[] = {levels.machineGunLevel, levels.shotGunLevel, levels.pistolLevel, levels.grenadeLevel};
            for (int w = 0; w < clSubMarket::cWEAPON_COUNT; ++w) {
                const clSubMarket::stRefill refill = clSubMarket::mRefillOf(w, level[w]);
                if (delta(refill.slot) == 0) continue;
                // A refill fills the slot to capacity for one price, whatever was left in it.
                EXPECT_EQ(after[static_cast<std::size_t>(refill.slot)], refill.capacity);
                gold -= refill.price;
                ++visits_.refills;
            }
            // For example, 3 goods worth 20 each and one refill at 50 must leave gold up by 60 -
            // 50 = 10.
            EXPECT_EQ(delta(D::cSHOP_PRODUCT_GOLD), gold);
        }
    }

    Visits& visits_;
    // Null while no watched screen is up; index_, before_ and deals_ describe a visit only while
    // this is set.
    clSubMenu* current_ = nullptr;
    int index_ = -1;
    Stock before_{};
    int deals_ = 0;
};

// Plays one game from a fresh save folder, which is declared first so that it outlives the session
// using it.
Visits play(std::uint64_t seed, int frames) {
    test::TempFolder save;
    app::SessionOptions options = test::sessionOptions(save.path());
    options.seed = seed;
    app::GameSession session(std::move(options));
    auto bot = std::make_shared<app::Bot>();
    // The lambda holds its own share of the bot, which therefore lives as long as the input source
    // does.
    session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
    Visits visits;
    Watcher watcher(visits);
    for (int f = 0; f < frames; ++f) {
        session.step();
        // Looks after the step, so the watcher sees the state the frame ended in.
        watcher.afterFrame();
    }
    EXPECT_EQ(session.runtime().log().errorCount(), 0) << "seed " << seed;
    return visits;
}

TEST(BotBetweenTrips, ReachesTheTraderAndTheRobbersAndTheStockMovesByTheRules) {
    // The robbers come to about two seeds in five; these five meet them twice.
    constexpr std::uint64_t kSeeds[] = {1, 2, 5, 13, 15};
    int metTrader = 0, metRobbers = 0;
    Visits total;
    for (std::uint64_t seed : kSeeds) {
        // The watcher's own checks don't know the seed; this adds it to their failure messages.
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Visits v = play(seed, 40000);
        // Adds one per seed, however often that game met the trader, so the limits below count
        // games and not visits.
        metTrader += v.trader > 0;
        metRobbers += v.robbers > 0;
        total.deals += v.deals;
        total.gifts += v.gifts;
        total.givenBack += v.givenBack;
        total.market += v.market;
        total.sales += v.sales;
        total.refills += v.refills;
    }
    EXPECT_GE(metTrader, 3);
    EXPECT_GE(metRobbers, 2);
    // It made deals and took gifts, got stolen goods back, sold and refilled at the market.
    EXPECT_GT(total.deals + total.gifts, 0);
    EXPECT_GT(total.givenBack, 0);
    EXPECT_GT(total.market, 0);
    EXPECT_GT(total.sales, 0);
    EXPECT_GT(total.refills, 0);
}

}  // namespace
