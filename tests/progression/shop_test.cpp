// The inventory's stock rules and the consumables catalogue.
#include "progression/shop.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "core/binary_writer.h"
#include "core/game_refs.h"
#include "progression/category_consumables_defs.h"
#include "progression/profile_fixture.h"
#include "progression/profile_manager.h"

namespace {

// Each test but the last works on its own local clShop. StockLastsThroughTheProfile uses the one
// in clGameRefs::pShop, once makeProfile() has run.
class Shop : public test::ProfileFixture {};

TEST_F(Shop, NewInventoryHoldsTheStartingKit) {
    const clShop shop;
    // Category 0: 10 pistol rounds, 6 shells (each a full load at level 0), 50 machine-gun
    // rounds, 2 grenades, 2 crowbars.
    const int consumables[16] = {0, 0, 0, 0, 0, 0, 10, 6, 50, 2, 0, 2, 0, 0, 0, 0};
    for (int p = 0; p < 16; ++p) EXPECT_EQ(shop.mGetProductStock(0, p), consumables[p]) << "slot " << p;
    int others = 0;
    for (int c = 0; c < clShop::cSHOP_CATEGORY_COUNT; ++c) {
        EXPECT_EQ(shop.pShop.pCategories[static_cast<std::size_t>(c)].pID, c);
        for (int p = 0; p < clShop::cSHOP_PRODUCT_COUNT; ++p) {
            EXPECT_EQ(shop.pShop.pCategories[static_cast<std::size_t>(c)].pProducts[static_cast<std::size_t>(p)].pID, p);
            EXPECT_EQ(shop.mGetProductLevel(c, p), 0);
            // The first 16 slots of category 0 were checked one by one above. Slots 16 to 63 still
            // go into the sum, so stray stock there shows up too.
            if (c == 0 && p < 16) continue;
            others += shop.mGetProductStock(c, p);
        }
    }
    // These three slots add up to 3 and so does the whole remainder, so the other slots together
    // add nothing.
    EXPECT_EQ(shop.mGetProductStock(1, 0) + shop.mGetProductStock(1, 3) + shop.mGetProductStock(1, 6), 3);
    EXPECT_EQ(others, 3);  // only those three weapon slots of category 1
}

TEST_F(Shop, StockRules) {
    clShop shop;
    struct Case {
        int start;
        // A pointer to member lets one table drive both the increment and the decrement.
        void (clShop::*change)(int, int);
        int expected;
    };
    // The limits decide whether a step is taken; they do not clamp the result. An increment from
    // 5000 leaves 5000 instead of pulling it down to 999, and a decrement from -5 leaves -5
    // instead of lifting it to 0. From -3 an increment is an ordinary step to -2.
    for (Case c : {Case{999, &clShop::mIncProductStock, 999}, Case{998, &clShop::mIncProductStock, 999},
                   Case{5000, &clShop::mIncProductStock, 5000}, Case{-3, &clShop::mIncProductStock, -2},
                   Case{0, &clShop::mDecProductStock, 0}, Case{1, &clShop::mDecProductStock, 0},
                   Case{-5, &clShop::mDecProductStock, -5}}) {
        shop.mSetProductStock(0, 10, c.start);
        (shop.*c.change)(0, 10);
        EXPECT_EQ(shop.mGetProductStock(0, 10), c.expected) << "from " << c.start;
    }
    shop.mSetProductStock(0, 10, -5);  // stored as asked; callers test the amount first
    EXPECT_EQ(shop.mGetProductStock(0, 10), -5);
}

TEST_F(Shop, SlotsOutsideTheTableReadMinusOneAndIgnoreWrites) {
    clShop shop;
    const clShop untouched;
    // 12 and 64 are the first category and product past the table. The largest int would overflow
    // in an index worked out as c * 64 + p, so the range has to be tested before any such
    // arithmetic.
    for (auto [c, p] : {std::pair{12, 0}, std::pair{0, 64}, std::pair{-1, 0}, std::pair{0, -1},
                        std::pair{std::numeric_limits<int>::max(), 0}}) {
        EXPECT_EQ(shop.mGetProductStock(c, p), -1) << c << "," << p;
        EXPECT_EQ(shop.mGetProductLevel(c, p), -1) << c << "," << p;
        shop.mSetProductStock(c, p, 7);
        shop.mIncProductStock(c, p);
        shop.mDecProductStock(c, p);
        shop.mBuyProduct(c, p);
    }
    int changed = 0;
    for (int c = 0; c < clShop::cSHOP_CATEGORY_COUNT; ++c) {
        // Comparing every slot with a fresh shop finds writes that landed in a neighbour. With a
        // flat index, category 0 product 64 would be 0 * 64 + 64 = 64, which is category 1 product
        // 0. Each difference adds 1.
        for (int p = 0; p < clShop::cSHOP_PRODUCT_COUNT; ++p) changed += shop.mGetProductStock(c, p) != untouched.mGetProductStock(c, p);
    }
    EXPECT_EQ(changed, 0);
}

TEST_F(Shop, CatalogueOfConsumables) {
    struct Row {
        const char* name;
        const char* description;
        const char* image;
        int quantity;
        int price;
    };
    // A row's position is its product number, so the order here has to follow the catalogue's.
    const Row rows[16] = {
        {"Coin Magnet\n10 pack", "Grab every coin!", "MM_SH_CoinMagnet", 10, 250},
        {"Coins X2\n10 pack", "Each coin\ncounts double", "MM_SH_CoinsX2", 10, 250},
        {"Air Strike\n5 pack", "Death from\nabove!!!", "MM_SH_Wep_AirStrike", 5, 250},
        {"Damage X2\n5 pack", "Double your\nweapons power!", "MM_SH_DoubleDamage", 5, 1000},
        {"Ammo Crate\n5 pack", "All weapons\nfor one run!", "MM_SH_AmmoCrate", 5, 3000},
        {"Headstart\n150m", "Cut to the chase!", "MM_SH_HeadStartLv1", 1, 250},
        {"Pistol Ammo", "9mm Ammo", "", 12, 250},
        {"Shotgun Ammo", "Shells", "", 6, 450},
        {"Machine Gun Ammo", "Bullets", "", 50, 750},
        {"Grenade", "Explosive!!!", "", 1, 1000},
        {"Gold", "", "", 1, 1000},
        {"Crowbar", "", "", 1, 1000},
        {"Parts", "", "", 1, 1000},
        {"Clothes", "", "", 1, 1000},
        {"Tools", "", "", 1, 1000},
        {"Food", "", "", 1, 1000},
    };
    clShop shop;
    for (int p = 0; p < 16; ++p) {
        SCOPED_TRACE(p);
        const Row& r = rows[p];
        EXPECT_EQ(shop.mGetProductName(0, p), r.name);
        EXPECT_EQ(shop.mGetProductDescription(0, p), r.description);
        EXPECT_EQ(shop.mGetProductImage(0, p), r.image);
        EXPECT_EQ(shop.mGetProductPrice(0, p), r.price);
        EXPECT_EQ(shop.mGetProductMonetize(0, p), clShopDefs::cSHOP_PRODUCT_MONETIZE_COINS);
        EXPECT_TRUE(shop.mIsProductAvailable(0, p));
        // Some slots already hold the starting kit, so the pack is measured as a difference:
        // pistol ammo goes from 10 to 10 + 12 = 22.
        int before = shop.mGetProductStock(0, p);
        shop.mBuyProduct(0, p);
        EXPECT_EQ(shop.mGetProductStock(0, p), before + r.quantity);
        // The id, category and pSDescription are read from the definition itself, since the shop
        // getters used above do not return them.
        const clShopDefs::stProduct& def = clCategoryConsumablesDefs::cSHOP_CATEGORY_CONSUMABLES_PRODUCTS_DEF[static_cast<std::size_t>(p)];
        EXPECT_EQ(def.pID, p);
        EXPECT_EQ(def.pCategory, 0);
        EXPECT_EQ(def.pSDescription, "");
    }
    EXPECT_TRUE(shop.mProductHaveStock(0));
    EXPECT_FALSE(shop.mProductHaveStock(1));
    const clShopDefs::stCategory& category = clCategoryConsumablesDefs::cSHOP_CATEGORY_CONSUMABLES_DEF;
    EXPECT_EQ(category.pID, 0);
    EXPECT_EQ(category.pName, "Consumables");
    EXPECT_EQ(category.pDescription, "One time use only!");
    EXPECT_EQ(category.pImage, "");
    // This has to stop the test on failure, because the next line indexes the list at 5.
    ASSERT_EQ(category.pProducts.size(), 16u);
    EXPECT_EQ(category.pProducts[5].pName, clCategoryConsumablesDefs::cSHOP_PRODUCT_HEADSTART_LV_1_DEF.pName);
    EXPECT_EQ(clCategoryConsumablesDefs::cSHOP_PRODUCT_GOLD_DEF.pID, clCategoryConsumablesDefs::cSHOP_PRODUCT_GOLD);
}

TEST_F(Shop, SlotsWithoutAProductGetTheEmptyAnswer) {
    clShop shop;
    // The pairs mix two kinds of slot: some lie in the table with no product behind them, such as
    // 0,16 and 11,5, and others lie outside it, such as 0,64 and 12,0. Both must answer alike.
    // Category 1 slot 0 is the telling one, since it holds stock from the start and still has no
    // product.
    for (auto [c, p] : {std::pair{0, 16}, std::pair{0, 63}, std::pair{0, -1}, std::pair{0, 64}, std::pair{1, 0},
                        std::pair{11, 5}, std::pair{12, 0}, std::pair{-1, 3}}) {
        SCOPED_TRACE(std::to_string(c) + "," + std::to_string(p));
        EXPECT_EQ(shop.mGetProductName(c, p), "");
        EXPECT_EQ(shop.mGetProductDescription(c, p), "");
        EXPECT_EQ(shop.mGetProductImage(c, p), "");
        // A price of 0 here does not mean a free product; mIsProductAvailable and the -1 from
        // mGetProductMonetize tell the two apart.
        EXPECT_EQ(shop.mGetProductPrice(c, p), 0);
        EXPECT_EQ(shop.mGetProductMonetize(c, p), -1);
        EXPECT_FALSE(shop.mIsProductAvailable(c, p));
        int before = shop.mGetProductStock(c, p);
        shop.mBuyProduct(c, p);
        // For a slot outside the table both readings are -1. For category 1 slot 0 the stock stays
        // at its starting 1.
        EXPECT_EQ(shop.mGetProductStock(c, p), before);
    }
}

TEST_F(Shop, BuyingAddsAPackPastTheCapButNeverWraps) {
    clShop shop;
    shop.mBuyProduct(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_MACHINEGUN_AMMO);
    // The starting 50 rounds plus one pack of 50.
    EXPECT_EQ(shop.mGetProductStock(0, 8), 100);
    // 990 + 50 passes the 999 at which mIncProductStock stops, so a purchase cannot be built on
    // that method without losing rounds the player paid for.
    shop.mSetProductStock(0, 8, 990);
    shop.mBuyProduct(0, 8);
    EXPECT_EQ(shop.mGetProductStock(0, 8), 1040);  // no cap on purchases
    // Only 10 below the largest int, a pack of 50 would overflow by 40, which is undefined for a
    // signed int. The sum has to stop at the maximum.
    shop.mSetProductStock(0, 8, std::numeric_limits<int>::max() - 10);
    shop.mBuyProduct(0, 8);
    EXPECT_EQ(shop.mGetProductStock(0, 8), std::numeric_limits<int>::max());
}

TEST_F(Shop, NoReaderOrWriterDoesNothing) {
    clShop shop;
    // Neither value is in a new inventory, so a load that reset the table to its starting kit
    // would be noticed.
    shop.mSetProductStock(3, 3, 33);
    shop.pShop.pCategories[1].pProducts[2].pLevel = 4;
    // The whole table as a save writes it: level and stock of every slot.
    auto table = [&shop] {
        // Each call uses a new writer, so two results can be compared byte for byte without
        // earlier output in front.
        clBinaryWriter writer;
        shop.mSaveData(&writer);
        return writer.mBytes();
    };
    const std::vector<std::uint8_t> before = table();
    // 12 categories of 64 slots at 8 bytes each make 6144 bytes. Without this check, two empty
    // tables would compare equal and the test would prove nothing.
    ASSERT_EQ(before.size(), static_cast<std::size_t>(clShop::cSHOP_CATEGORY_COUNT * clShop::cSHOP_PRODUCT_COUNT * 8));
    shop.mLoadData(nullptr);
    EXPECT_EQ(table(), before);
    // A save with nowhere to write returns at once, and the next real save is whole.
    shop.mSaveData(nullptr);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(shop.mGetProductStock(3, 3), 33);
    EXPECT_EQ(shop.mGetProductLevel(1, 2), 4);
}

TEST_F(Shop, StockLastsThroughTheProfile) {
    makeProfile();
    clGameRefs::pShop->mSetProductStock(0, 10, 321);
    // This is the last slot of the table, so a save or load that stops short loses it.
    clGameRefs::pShop->mSetProductStock(11, 63, 777);
    ASSERT_TRUE(clGameRefs::pProfileManager->mSaveData());
    std::vector<std::uint8_t> bytes = readFile(profilePath());
    // The byte checks fix the layout in the file. Reading the values back would still pass if
    // writer and reader changed together, while older saves would no longer load correctly. The
    // table starts at byte 100 with the level before the stock, so slot 10 has its stock at 100 +
    // 80 + 4 = 184.
    EXPECT_EQ(test::int32At(bytes, 104 + 8 * 10), 321);       // consumable slot p at 104 + 8p
    // Category 1 begins 64 * 8 = 512 bytes after category 0, so its first stock is at 100 + 512 +
    // 4 = 616. The 1 comes from the starting kit.
    EXPECT_EQ(test::int32At(bytes, 616 + 8 * 0), 1);           // category 1 slot 0
    EXPECT_EQ(test::int32At(bytes, 100 + (11 * 64 + 63) * 8 + 4), 777);
    relaunch();
    EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, 10), 321);
    EXPECT_EQ(clGameRefs::pShop->mGetProductStock(11, 63), 777);
}

}  // namespace
