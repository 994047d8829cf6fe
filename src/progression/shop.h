// The player's inventory (the stock table of 12 categories x 64 slots, carried whole in
// "profiles.dat") and the consumables catalogue queries the store shows. A plain object,
// created by the boot's first step before the profile loads into it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class clBinaryReader;
class clBinaryWriter;

class clShop {
public:
    static constexpr int cSHOP_CATEGORY_COUNT = 12;
    static constexpr int cSHOP_PRODUCT_COUNT = 64;
    static constexpr int cSTOCK_CAP = 999;  // what mIncProductStock never goes above

    struct stProduct {
        std::int32_t pID = 0;     // slot index 0..63
        std::int32_t pLevel = 0;  // loaded and saved, never changed by the game
        std::int32_t pStock = 0;
    };
    struct stCategory {
        std::int32_t pID = 0;  // index 0..11
        std::array<stProduct, cSHOP_PRODUCT_COUNT> pProducts{};
    };
    struct stShop {
        std::array<stCategory, cSHOP_CATEGORY_COUNT> pCategories{};
    };

    // The table a new profile starts with.
    clShop();

    // Stock rules. None of them saves: the caller saves through the profile.
    int mGetProductStock(int c, int p) const;  // -1 out of range
    int mGetProductLevel(int c, int p) const;  // -1 out of range
    void mSetProductStock(int c, int p, int aStock);  // any value, no clamping
    void mIncProductStock(int c, int p);              // never above 999
    void mDecProductStock(int c, int p);              // never below 0

    // The 768 (level, stock) pairs, category-major. Null does nothing. A short read throws
    // after keeping every value read so far (the profile catches it).
    void mLoadData(clBinaryReader* aReader);
    void mSaveData(clBinaryWriter* aWriter) const;

    // Catalogue: only category 0 slots 0..15 have products; anything else gets the empty answer.
    std::string mGetProductName(int c, int p) const;
    std::string mGetProductDescription(int c, int p) const;
    std::string mGetProductImage(int c, int p) const;
    int mGetProductPrice(int c, int p) const;      // 0 when there is no product
    int mGetProductMonetize(int c, int p) const;   // -1 when there is no product
    bool mIsProductAvailable(int c, int p) const;  // consumables never sell out
    bool mProductHaveStock(int c) const;           // the store card shows a count
    // Adds one pack; takes no payment (the store takes the coins first).
    void mBuyProduct(int c, int p);

    // The stock table, carried whole in "profiles.dat".
    stShop pShop;

private:
    static bool mInRange(int c, int p) {
        return c >= 0 && c < cSHOP_CATEGORY_COUNT && p >= 0 && p < cSHOP_PRODUCT_COUNT;
    }
    stProduct& mSlot(int c, int p) {
        return pShop.pCategories[static_cast<std::size_t>(c)].pProducts[static_cast<std::size_t>(p)];
    }
    const stProduct& mSlot(int c, int p) const {
        return pShop.pCategories[static_cast<std::size_t>(c)].pProducts[static_cast<std::size_t>(p)];
    }
};
