/*
 * Holds the player's stock as a fixed table and answers catalogue questions from separate,
 * read-only product definitions. The two meet in mBuyProduct, which looks up a product's pack size
 * and adds it to its slot. The stock calls check their indices first because mSlot does not; the
 * catalogue calls rely on definitionOf returning null instead. Loading overwrites the
 * constructor's starting stock slot by slot.
 */
#include "progression/shop.h"

#include "core/game_refs.h"

#include "core/binary_reader.h"
#include "core/binary_writer.h"
#include "progression/category_consumables_defs.h"
#include "progression/saturating.h"
#include "progression/shop_defs.h"

// The registry's shop lives here, where clShop is complete enough to be destroyed.
std::unique_ptr<clShop> clGameRefs::pShop;

namespace {

// Category 0 slots 0..15 have a definition; every other slot has none.
const clShopDefs::stProduct* definitionOf(int c, int p) {
    if (c != clShopDefs::cSHOP_CATEGORY_CONSUMABLES) return nullptr;
    return clCategoryConsumablesDefs::mFind(p);
}

}  // namespace

clShop::clShop() {
    for (int c = 0; c < cSHOP_CATEGORY_COUNT; ++c) {
        stCategory& category = pShop.pCategories[static_cast<std::size_t>(c)];
        category.pID = c;
        for (int p = 0; p < cSHOP_PRODUCT_COUNT; ++p) {
            category.pProducts[static_cast<std::size_t>(p)] = stProduct{p, 0, 0};
        }
    }
    using Defs = clCategoryConsumablesDefs;
    // Each gun starts with a full load of its first level: no more than the pistol holds, and
    // enough shells that the shotgun is not dry before the first crate.
    mSlot(0, Defs::cSHOP_PRODUCT_PISTOL_AMMO).pStock = 10;
    mSlot(0, Defs::cSHOP_PRODUCT_SHOTGUN_AMMO).pStock = 6;
    mSlot(0, Defs::cSHOP_PRODUCT_MACHINEGUN_AMMO).pStock = 50;
    mSlot(0, Defs::cSHOP_PRODUCT_GRENADES_AMMO).pStock = 2;
    mSlot(0, Defs::cSHOP_PRODUCT_CROWBAR).pStock = 2;
    // One each of slots 0, 3 and 6 in category 1. They have stock but no definition, so their name
    // is empty and their price 0.
    mSlot(1, 0).pStock = 1;
    mSlot(1, 3).pStock = 1;
    mSlot(1, 6).pStock = 1;
}

int clShop::mGetProductStock(int c, int p) const { return mInRange(c, p) ? mSlot(c, p).pStock : -1; }

int clShop::mGetProductLevel(int c, int p) const { return mInRange(c, p) ? mSlot(c, p).pLevel : -1; }

void clShop::mSetProductStock(int c, int p, int aStock) {
    if (mInRange(c, p)) mSlot(c, p).pStock = aStock;
}

void clShop::mIncProductStock(int c, int p) {
    if (!mInRange(c, p)) return;
    stProduct& slot = mSlot(c, p);
    // 998 becomes 999 and 999 stays. A stock already above the cap, which mSetProductStock,
    // mBuyProduct or a load can leave, is kept as it is, not cut down.
    if (slot.pStock <= cSTOCK_CAP - 1) ++slot.pStock;
}

void clShop::mDecProductStock(int c, int p) {
    if (!mInRange(c, p)) return;
    stProduct& slot = mSlot(c, p);
    if (slot.pStock > 0) --slot.pStock;
}

void clShop::mLoadData(clBinaryReader* aReader) {
    if (!aReader) return;
    for (int c = 0; c < cSHOP_CATEGORY_COUNT; ++c) {
        for (int p = 0; p < cSHOP_PRODUCT_COUNT; ++p) {
            stProduct& slot = mSlot(c, p);
            // Level comes before stock, as mSaveData writes them. The data carries no slot
            // numbers, so a change to this order or to either table size would shift the values
            // read after it.
            slot.pLevel = aReader->ReadInt32();
            slot.pStock = aReader->ReadInt32();
        }
    }
}

void clShop::mSaveData(clBinaryWriter* aWriter) const {
    if (!aWriter) return;
    for (int c = 0; c < cSHOP_CATEGORY_COUNT; ++c) {
        for (int p = 0; p < cSHOP_PRODUCT_COUNT; ++p) {
            const stProduct& slot = mSlot(c, p);
            aWriter->Write(slot.pLevel);
            aWriter->Write(slot.pStock);
        }
    }
}

std::string clShop::mGetProductName(int c, int p) const {
    const clShopDefs::stProduct* product = definitionOf(c, p);
    return product ? product->pName : std::string();
}

std::string clShop::mGetProductDescription(int c, int p) const {
    const clShopDefs::stProduct* product = definitionOf(c, p);
    if (!product) return {};
    return product->pSDescription.empty() ? product->pFDescription : product->pSDescription;
}

std::string clShop::mGetProductImage(int c, int p) const {
    const clShopDefs::stProduct* product = definitionOf(c, p);
    return product ? product->pImage : std::string();
}

int clShop::mGetProductPrice(int c, int p) const {
    const clShopDefs::stProduct* product = definitionOf(c, p);
    return product ? product->pPrice : 0;
}

int clShop::mGetProductMonetize(int c, int p) const {
    const clShopDefs::stProduct* product = definitionOf(c, p);
    // 0 is a real answer here, the price being in coins, so a missing product needs -1.
    return product ? product->pMonetize : -1;
}

bool clShop::mIsProductAvailable(int c, int p) const { return definitionOf(c, p) != nullptr; }

bool clShop::mProductHaveStock(int c) const { return c == clShopDefs::cSHOP_CATEGORY_CONSUMABLES; }

void clShop::mBuyProduct(int c, int p) {
    const clShopDefs::stProduct* product = definitionOf(c, p);
    if (!product) return;
    stProduct& slot = mSlot(c, p);
    // A product found above is the only guard on the index. The sum stops at the int32 maximum,
    // not at cSTOCK_CAP: a stock of 998 plus a pack of 10 gives 1008.
    slot.pStock = saturating::add(slot.pStock, product->pQuantity);
}
