// The loot vocabulary, crate draws, trade deals and what a robber takes.
#include "progression/loot_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "progression/profile_fixture.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"
#include "progression/trip_loot.h"

namespace {

// Checks the loot rules against a real shop: random kind and amount, adding to stock, crates,
// texts, trade offers and what a robber picks. Most tests set the stock of player 0's goods
// through the fixture's shop, call a static clLootManager function and read back the stock, the
// returned deal or slot, or the log. Shop slots 10 to 15 are the loot goods, while meta ids 0 to 5
// number the same goods in another order. The trip's tally and the language index are static, so
// tests that rely on them clear or restore them.
class Loot : public test::ProfileFixture {
protected:
    Loot() { makeShop(); }
    clShop& shop() { return *clGameRefs::pShop; }
    // Slots 6 to 15 are zeroed first, so a test names only the goods it cares about and nothing
    // carries over from an earlier call. Slots 0 to 5 are left as they were.
    void setStock(std::map<int, int> stock) {
        for (int slot = 6; slot < 16; ++slot) shop().mSetProductStock(0, slot, 0);
        for (auto [slot, amount] : stock) shop().mSetProductStock(0, slot, amount);
    }
};

TEST_F(Loot, EachDrawOfTwelveMapsToItsKind) {
    // r = 1 crowbar, 2-3 parts, 4-5 clothes, 6-7 tools, 8-9 food, 0/10/11 gold.
    const int kindOf[12] = {10, 11, 12, 12, 13, 13, 14, 14, 15, 15, 10, 10};
    std::map<int, int> counts;
    for (int i = 0; i < 1200; ++i) {
        // The generator is copied, so drawing from the mirror does not advance the real one and
        // the call below gets the same number. This holds only while the rule's first draw is a
        // range of 0 to 12, upper end excluded.
        engine::Random mirror = rt().random();  // the draw the rule is about to make
        int r = mirror.range(0, 12);
        int kind = clLootManager::GenerateRandomLootType();
        ASSERT_EQ(kind, kindOf[r]) << "r = " << r;
        ++counts[r];
    }
    // The counts are keyed by the draw and not by the kind, since gold alone answers to three
    // draws. With 1200 rounds each draw is expected about 100 times.
    EXPECT_EQ(counts.size(), 12u);  // every r came up
}

TEST_F(Loot, AmountsCoverTheirWholeRange) {
    struct Case {
        int slot, min, max;
    };
    // Both bounds are inclusive. Gold runs from 5 to 19, so 15 different amounts must turn up; the
    // size check catches a gap that the lowest and highest values alone would miss.
    for (Case c : {Case{10, 5, 19}, Case{13, 3, 9}, Case{14, 1, 2}, Case{15, 1, 3}, Case{11, 1, 1}, Case{12, 1, 1}}) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(clLootManager::GenerateRandomLootAmount(c.slot));
        EXPECT_EQ(*seen.begin(), c.min) << "slot " << c.slot;
        EXPECT_EQ(*seen.rbegin(), c.max) << "slot " << c.slot;
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1) << "slot " << c.slot;
    }
}

TEST_F(Loot, LootIsAddedWithoutACapButNeverWraps) {
    setStock({{10, 995}});
    clLootManager::AddLootToStock(10, 19);
    EXPECT_EQ(shop().mGetProductStock(0, 10), 1014);
    // Three below the top, adding 19 would overflow an int, so the stock must stop at the maximum.
    shop().mSetProductStock(0, 10, std::numeric_limits<int>::max() - 3);
    clLootManager::AddLootToStock(10, 19);
    EXPECT_EQ(shop().mGetProductStock(0, 10), std::numeric_limits<int>::max());
    clLootManager::AddLootToStock(64, 5);  // outside the table: nothing
    EXPECT_EQ(shop().mGetProductStock(0, 64), -1);
}

TEST_F(Loot, ABrokenCrateFillsTheInventoryAndCountsOnce) {
    makeProfile();
    shop().mSetProductStock(0, 10, 990);
    std::map<int, int> gained;
    for (int crate = 1; crate <= 300; ++crate) {
        std::vector<int> before;
        // All 16 slots are recorded before each crate, so the loop below also proves that no slot
        // but the one won has changed.
        for (int slot = 0; slot < 16; ++slot) before.push_back(shop().mGetProductStock(0, slot));
        clLootManager::stLoot loot = clLootManager::UnlockCrateLoot();
        ASSERT_GE(loot.shopSlot, 10);
        ASSERT_LE(loot.shopSlot, 15);
        for (int slot = 0; slot < 16; ++slot) {
            int want = before[static_cast<std::size_t>(slot)] + (slot == loot.shopSlot ? loot.amount : 0);
            ASSERT_EQ(shop().mGetProductStock(0, slot), want) << "slot " << slot;
        }
        ASSERT_EQ(clGameRefs::pProfileManager->mGetStats().looted, crate);
        gained[loot.shopSlot] += loot.amount;
    }
    EXPECT_EQ(gained.size(), 6u);
    EXPECT_EQ(shop().mGetProductStock(0, 10), 990 + gained[10]);  // loot has no cap at 999
    // Starting from 990, a gain of at least 10 is needed to pass 999; without it the check above
    // could hold without ever crossing that number.
    EXPECT_GT(gained[10], 9);
}

TEST_F(Loot, LootStripTexts) {
    struct Row {
        int slot, amount;
        const char* text;
    };
    for (Row r : {Row{10, 12, "got gold x 12"}, Row{11, 1, "got crowbar x 1"}, Row{12, 1, "found parts x 1"},
                  Row{13, 9, "got clothes x 9"}, Row{14, 2, "found tools x 2"}, Row{15, 3, "got food x 3"},
                  Row{9, 1, ""}, Row{-1, 1, ""}}) {
        EXPECT_EQ(clLootManager::GetLootDisplayText(r.slot, r.amount), r.text) << r.slot;
    }
}

TEST_F(Loot, TheStripSpeaksThePlayersLanguage) {
    struct Row {
        int language, slot, amount;
        const char* text;
    };
    for (Row r : {Row{clGameData::cLANGUAGE_IDX_FR, 10, 12, "obtenu : or x 12"},
                  Row{clGameData::cLANGUAGE_IDX_FR, 12, 1, "trouvé : pièces x 1"},
                  Row{clGameData::cLANGUAGE_IDX_PT, 15, 3, "recebeste comida x 3"},
                  Row{clGameData::cLANGUAGE_IDX_BR, 14, 2, "você achou ferramentas x 2"},
                  Row{clGameData::cLANGUAGE_IDX_CN, 11, 1, "获得撬棍 x 1"}}) {
        clGameData::pLocalization.pLanguageIdx = r.language;
        EXPECT_EQ(clLootManager::GetLootDisplayText(r.slot, r.amount), r.text) << r.language << " " << r.slot;
    }
    // The mismatches above are EXPECTs, which do not leave the test, so English is restored even
    // after one fails.
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
}

TEST_F(Loot, TheTripsLootAddsUpByKindAndReadsInMetaIdOrder) {
    clTripLoot::mClear();
    EXPECT_EQ(clTripLoot::mText(), "nothing");
    clTripLoot::mAdd(10, 12);  // gold
    clTripLoot::mAdd(15, 2);   // food
    clTripLoot::mAdd(10, 30);
    clTripLoot::mAdd(11, 1);  // crowbar
    // Neither this nor the zero amount below may show in the text, which lists just the kinds that
    // were gained.
    clTripLoot::mAdd(9, 5);   // ammunition is no loot
    clTripLoot::mAdd(13, 0);
    EXPECT_EQ(clTripLoot::mAmount(clLootManager::cMETA_ID_GOLD), 42);
    // Gold was added first but reads second: the order is by meta id, crowbar 0, gold 1, food 4.
    // The two gold entries merge as 12 + 30 = 42.
    EXPECT_EQ(clTripLoot::mText(), "1 crowbar, 42 gold, 2 food");
    // The tally is kept as it is and only the language changes, so the words are chosen when the
    // text is read, not when loot is added.
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_FR;
    EXPECT_EQ(clTripLoot::mText(), "1 pied-de-biche, 42 or, 2 nourriture");
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_EN;
    clTripLoot::mClear();
    EXPECT_EQ(clTripLoot::mAmount(clLootManager::cMETA_ID_GOLD), 0);
}

TEST_F(Loot, ABrokenCrateCountsForTheTrip) {
    clTripLoot::mClear();
    const clLootManager::stLoot loot = clLootManager::UnlockCrateLoot();
    EXPECT_EQ(clTripLoot::mAmount(clLootManager::GetLootMetaIdFromShopConsumableId(loot.shopSlot)), loot.amount);
}

TEST_F(Loot, MetaIdsSlotsAndNames) {
    struct Row {
        int meta, slot;
        const char* name;
    };
    // The two numberings don't run in step: tools are meta 3 in slot 14, while clothes are meta 5
    // in slot 13. Both directions are checked for each row.
    const Row rows[] = {{0, 11, "crowbar"}, {1, 10, "gold"}, {2, 12, "parts"},
                        {3, 14, "tools"},   {4, 15, "food"}, {5, 13, "clothes"}};
    for (const Row& r : rows) {
        EXPECT_EQ(clLootManager::GetShopConsumableIdFromMetaDataId(r.meta), r.slot);
        EXPECT_EQ(clLootManager::GetLootMetaIdFromShopConsumableId(r.slot), r.meta);
        EXPECT_EQ(clLootManager::GetLootMetaName(r.meta), r.name);
    }
    EXPECT_EQ(log().errorCount(), 0);
    for (int slot : {-1, 0, 6, 9, 16, 64}) EXPECT_EQ(clLootManager::GetLootMetaIdFromShopConsumableId(slot), -1) << slot;
    EXPECT_EQ(log().errorCount(), 0);  // callers check the -1 themselves
    for (int meta : {-1, 6, std::numeric_limits<int>::max()}) {
        // Cleared for each id, so the count of 2 is one error from each of the two lookups below.
        log().clear();
        EXPECT_EQ(clLootManager::GetShopConsumableIdFromMetaDataId(meta), -1) << meta;
        EXPECT_EQ(clLootManager::GetLootMetaName(meta), "") << meta;
        EXPECT_EQ(log().countContaining("ERROR: Unkown meta loot id"), 2) << meta;
    }
}

TEST_F(Loot, TradeDealTakesTheFirstRuleThatApplies) {
    struct Case {
        int gold, clothes, food, tools;
        bool deal;
        int give, giveAmount, get, getAmount;
    };
    const int kMax = std::numeric_limits<int>::max();
    // Rules are tried in this order: 100 gold, 40 gold, then all the clothes, food or tools. With
    // 39 gold and 2 clothes, both gold rules fail and the clothes go for 2 x 3 = 6 gold, although
    // food and tools are in stock too.
    const Case cases[] = {
        {150, 0, 0, 0, true, 10, 100, 12, 1},    // gold for a part
        {100, 9, 9, 9, true, 10, 100, 12, 1},
        {99, 0, 0, 0, true, 10, 40, 11, 1},      // gold for a crowbar
        {60, 5, 0, 0, true, 10, 40, 11, 1},      // gold goes first
        {39, 2, 7, 1, true, 13, 2, 10, 6},       // all the clothes, 3 gold each
        {10, 0, 4, 2, true, 15, 4, 10, 40},      // all the food, 10 gold each
        {0, 0, 0, 3, true, 14, 3, 10, 75},       // all the tools, 25 gold each
        {0, -5, 0, 2, true, 14, 2, 10, 50},      // a negative stock is not a good to trade
        {0, kMax, 0, 0, true, 13, kMax, 10, kMax},  // the gold offered stops at the top
        {0, 0, 0, 0, false, -1, 0, -1, 0},       // nothing to trade
        {39, 0, 0, 0, false, -1, 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("gold " + std::to_string(c.gold) + " clothes " + std::to_string(c.clothes) + " food " +
                     std::to_string(c.food) + " tools " + std::to_string(c.tools));
        setStock({{10, c.gold}, {13, c.clothes}, {15, c.food}, {14, c.tools}});
        clLootManager::stTradeDeal deal;
        // A value no rule gives, so a refused deal must be seen to reset the field to -1.
        deal.playerProductID = 99;  // overwritten, deal or not
        EXPECT_EQ(clLootManager::GenerateTradeDeal(deal), c.deal);
        EXPECT_EQ(deal.playerProductID, c.give);
        EXPECT_EQ(deal.playerAmount, c.giveAmount);
        EXPECT_EQ(deal.traderProductID, c.get);
        EXPECT_EQ(deal.traderAmount, c.getAmount);
        EXPECT_EQ(shop().mGetProductStock(0, 10), c.gold);  // the deal is not applied here
    }
}

TEST_F(Loot, RobbersPickOnlyStockedGoods) {
    setStock({});
    EXPECT_EQ(clLootManager::GetPlayerStealableConsumableProductID(), -1);
    setStock({{10, 5}, {6, 99}, {13, -2}});  // ammunition is never taken; a negative stock is nothing
    log().clear();
    EXPECT_EQ(clLootManager::GetPlayerStealableConsumableProductID(), 10);
    EXPECT_TRUE(log().contains("product to steal from player is: 10"));
    // One of each is enough for 600 picks because picking does not take the product from the
    // stock.
    setStock({{10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}, {15, 1}});
    std::map<int, int> picks;
    for (int i = 0; i < 600; ++i) ++picks[clLootManager::GetPlayerStealableConsumableProductID()];
    ASSERT_EQ(picks.size(), 6u);
    for (auto [slot, count] : picks) {
        EXPECT_GE(slot, 10);
        EXPECT_LE(slot, 15);
        // The spread around 100 is about 9, so a fair pick almost never falls to 60, while a
        // strongly uneven one does.
        EXPECT_GT(count, 60) << "slot " << slot;  // about 100 each
    }
}

}  // namespace
