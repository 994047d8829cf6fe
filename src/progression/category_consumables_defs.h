// The consumables catalogue: the sixteen products of category 0, in slot order.
#pragma once

#include <array>

#include "progression/shop_defs.h"

// Names the slots of the consumables category and declares their records. One number serves as
// slot constant, product ID and array index, so a new product needs a constant, a record, an array
// entry at that position and a higher count.
class clCategoryConsumablesDefs {
public:
    // Lies below the valid range, so mFind answers null for it.
    static constexpr int cSHOP_PRODUCT_NULL = -1;
    static constexpr int cSHOP_PRODUCT_COIN_MAGNET = 0;
    static constexpr int cSHOP_PRODUCT_COINS_X2 = 1;
    static constexpr int cSHOP_PRODUCT_AIR_STRIKE = 2;
    static constexpr int cSHOP_PRODUCT_DOUBLE_DAMAGE = 3;
    static constexpr int cSHOP_PRODUCT_AMMO_CRATE = 4;
    static constexpr int cSHOP_PRODUCT_HEAD_START_LV_1 = 5;
    static constexpr int cSHOP_PRODUCT_PISTOL_AMMO = 6;
    static constexpr int cSHOP_PRODUCT_SHOTGUN_AMMO = 7;
    static constexpr int cSHOP_PRODUCT_MACHINEGUN_AMMO = 8;
    static constexpr int cSHOP_PRODUCT_GRENADES_AMMO = 9;
    // Slots 10 to 15 are the goods that clLootManager hands out from crates, trades and picks for
    // theft.
    static constexpr int cSHOP_PRODUCT_GOLD = 10;
    static constexpr int cSHOP_PRODUCT_CROWBAR = 11;
    static constexpr int cSHOP_PRODUCT_PARTS = 12;
    static constexpr int cSHOP_PRODUCT_CLOTHES = 13;
    static constexpr int cSHOP_PRODUCT_TOOLS = 14;
    static constexpr int cSHOP_PRODUCT_FOOD = 15;
    // One more than the last slot, food at 15. It sizes the array and is the upper bound in mFind.
    static constexpr int cPRODUCT_DEF_COUNT = 16;

    // These records are defined in one source file. C++ fixes no initialisation order between
    // source files, so static initialisers elsewhere must not count on them being ready.
    static const clShopDefs::stProduct cSHOP_PRODUCT_COIN_MAGNET_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_COINS_X2_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_AIR_STRIKE_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_DOUBLE_DAMAGE_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_AMMO_CRATE_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_HEADSTART_LV_1_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_PISTOL_AMMO_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_SHOTGUN_AMMO_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_MACHINEGUN_AMMO_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_GRENADES_AMMO_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_GOLD_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_CROWBAR_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_PARTS_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_CLOTHES_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_TOOLS_DEF;
    static const clShopDefs::stProduct cSHOP_PRODUCT_FOOD_DEF;

    // Array index = slot = pID. Defined after the single definitions in the same file, so
    // static initialisation builds it from them in order.
    static const std::array<clShopDefs::stProduct, cPRODUCT_DEF_COUNT> cSHOP_CATEGORY_CONSUMABLES_PRODUCTS_DEF;
    // Takes its product list from the array above, so it has to be defined after it.
    static const clShopDefs::stCategory cSHOP_CATEGORY_CONSUMABLES_DEF;

    // The definition of a category-0 slot, or null for a slot no product uses.
    static const clShopDefs::stProduct* mFind(int aSlot);
};
