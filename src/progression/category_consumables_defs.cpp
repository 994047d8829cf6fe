/*
 * Builds the consumables catalogue in three layers: single product records, an array of copies in
 * slot order, and the category filled from that array. Each layer reads the one above it during
 * static initialisation, so their order in the file matters. Lookups by slot go to the array.
 */
#include "progression/category_consumables_defs.h"

namespace {

// Fills in what these products share: the category, payment in coins and an empty second
// description. Quantity and price are both int, so swapping them would still compile; the coin
// magnet's 10, 250 means quantity 10 at price 250.
clShopDefs::stProduct consumable(int aSlot, const char* aName, const char* aDescription, const char* aImage,
                                 int aQuantity, int aPrice) {
    clShopDefs::stProduct product;
    product.pCategory = clShopDefs::cSHOP_CATEGORY_CONSUMABLES;
    // The slot doubles as the product's ID, which must also be its position in the array below.
    product.pID = aSlot;
    product.pName = aName;
    product.pFDescription = aDescription;
    product.pSDescription = "";
    product.pImage = aImage;
    product.pQuantity = aQuantity;
    product.pMonetize = clShopDefs::cSHOP_PRODUCT_MONETIZE_COINS;
    product.pPrice = aPrice;
    return product;
}

}  // namespace

using Defs = clCategoryConsumablesDefs;

const clShopDefs::stProduct Defs::cSHOP_PRODUCT_COIN_MAGNET_DEF =
    consumable(cSHOP_PRODUCT_COIN_MAGNET, "Coin Magnet\n10 pack", "Grab every coin!", "MM_SH_CoinMagnet", 10, 250);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_COINS_X2_DEF =
    consumable(cSHOP_PRODUCT_COINS_X2, "Coins X2\n10 pack", "Each coin\ncounts double", "MM_SH_CoinsX2", 10, 250);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_AIR_STRIKE_DEF =
    consumable(cSHOP_PRODUCT_AIR_STRIKE, "Air Strike\n5 pack", "Death from\nabove!!!", "MM_SH_Wep_AirStrike", 5, 250);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_DOUBLE_DAMAGE_DEF = consumable(
    cSHOP_PRODUCT_DOUBLE_DAMAGE, "Damage X2\n5 pack", "Double your\nweapons power!", "MM_SH_DoubleDamage", 5, 1000);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_AMMO_CRATE_DEF =
    consumable(cSHOP_PRODUCT_AMMO_CRATE, "Ammo Crate\n5 pack", "All weapons\nfor one run!", "MM_SH_AmmoCrate", 5, 3000);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_HEADSTART_LV_1_DEF =
    consumable(cSHOP_PRODUCT_HEAD_START_LV_1, "Headstart\n150m", "Cut to the chase!", "MM_SH_HeadStartLv1", 1, 250);
// From here on the products have no image name. The ammo quantities, such as 12 here, are not
// repeated in the display names.
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_PISTOL_AMMO_DEF =
    consumable(cSHOP_PRODUCT_PISTOL_AMMO, "Pistol Ammo", "9mm Ammo", "", 12, 250);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_SHOTGUN_AMMO_DEF =
    consumable(cSHOP_PRODUCT_SHOTGUN_AMMO, "Shotgun Ammo", "Shells", "", 6, 450);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_MACHINEGUN_AMMO_DEF =
    consumable(cSHOP_PRODUCT_MACHINEGUN_AMMO, "Machine Gun Ammo", "Bullets", "", 50, 750);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_GRENADES_AMMO_DEF =
    consumable(cSHOP_PRODUCT_GRENADES_AMMO, "Grenade", "Explosive!!!", "", 1, 1000);
// Gold and the five goods after it have no description, and share quantity 1 and price 1000. The
// loot manager finds them by slot.
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_GOLD_DEF = consumable(cSHOP_PRODUCT_GOLD, "Gold", "", "", 1, 1000);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_CROWBAR_DEF =
    consumable(cSHOP_PRODUCT_CROWBAR, "Crowbar", "", "", 1, 1000);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_PARTS_DEF = consumable(cSHOP_PRODUCT_PARTS, "Parts", "", "", 1, 1000);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_CLOTHES_DEF =
    consumable(cSHOP_PRODUCT_CLOTHES, "Clothes", "", "", 1, 1000);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_TOOLS_DEF = consumable(cSHOP_PRODUCT_TOOLS, "Tools", "", "", 1, 1000);
const clShopDefs::stProduct Defs::cSHOP_PRODUCT_FOOD_DEF = consumable(cSHOP_PRODUCT_FOOD, "Food", "", "", 1, 1000);

// Position must equal slot: headstart, slot 5, is the sixth entry. The compiler does not check the
// order, and a forgotten entry would leave a default product at the end.
const std::array<clShopDefs::stProduct, Defs::cPRODUCT_DEF_COUNT> Defs::cSHOP_CATEGORY_CONSUMABLES_PRODUCTS_DEF = {
    cSHOP_PRODUCT_COIN_MAGNET_DEF,     cSHOP_PRODUCT_COINS_X2_DEF,     cSHOP_PRODUCT_AIR_STRIKE_DEF,
    cSHOP_PRODUCT_DOUBLE_DAMAGE_DEF,   cSHOP_PRODUCT_AMMO_CRATE_DEF,   cSHOP_PRODUCT_HEADSTART_LV_1_DEF,
    cSHOP_PRODUCT_PISTOL_AMMO_DEF,     cSHOP_PRODUCT_SHOTGUN_AMMO_DEF, cSHOP_PRODUCT_MACHINEGUN_AMMO_DEF,
    cSHOP_PRODUCT_GRENADES_AMMO_DEF,   cSHOP_PRODUCT_GOLD_DEF,         cSHOP_PRODUCT_CROWBAR_DEF,
    cSHOP_PRODUCT_PARTS_DEF,           cSHOP_PRODUCT_CLOTHES_DEF,      cSHOP_PRODUCT_TOOLS_DEF,
    cSHOP_PRODUCT_FOOD_DEF,
};

const clShopDefs::stCategory Defs::cSHOP_CATEGORY_CONSUMABLES_DEF = {
    clShopDefs::cSHOP_CATEGORY_CONSUMABLES,
    "Consumables",
    "One time use only!",
    "",
    {cSHOP_CATEGORY_CONSUMABLES_PRODUCTS_DEF.begin(), cSHOP_CATEGORY_CONSUMABLES_PRODUCTS_DEF.end()},
};

// The pointer refers to the array's copy, not to the single definition of the same product. The
// caller does not own it.
const clShopDefs::stProduct* clCategoryConsumablesDefs::mFind(int aSlot) {
    if (aSlot < 0 || aSlot >= cPRODUCT_DEF_COUNT) return nullptr;
    // The range check comes before the cast because -1 would become a huge unsigned index.
    return &cSHOP_CATEGORY_CONSUMABLES_PRODUCTS_DEF[static_cast<std::size_t>(aSlot)];
}
