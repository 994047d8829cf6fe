// Record types and constants shared by the catalogue tables and the shop.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class clShopDefs {
public:
    static constexpr int cSHOP_CATEGORY_NULL = -1;
    static constexpr int cSHOP_CATEGORY_CONSUMABLES = 0;
    static constexpr int cSHOP_PRODUCT_MONETIZE_COINS = 0;  // the price is in coins

    // One product as the store card shows it; immutable after static initialisation.
    struct stProduct {
        std::int32_t pCategory = cSHOP_CATEGORY_NULL;
        std::int32_t pID = -1;  // the product's slot number
        std::string pName;
        std::string pFDescription;
        std::string pSDescription;  // shown instead of pFDescription when not empty
        std::string pImage;         // icon under "Menus/StoreIcons/"
        std::int32_t pQuantity = 0;  // units added by one purchase
        std::int32_t pMonetize = cSHOP_PRODUCT_MONETIZE_COINS;
        std::int32_t pPrice = 0;
    };

    struct stCategory {
        std::int32_t pID = cSHOP_CATEGORY_NULL;
        std::string pName;
        std::string pDescription;
        std::string pImage;
        std::vector<stProduct> pProducts;  // index = slot = the product's pID
    };
};
