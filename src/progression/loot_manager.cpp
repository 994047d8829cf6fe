#include "progression/loot_manager.h"

#include <vector>

#include "frame/game_refs.h"
#include "platform/clock_random_log.h"
#include "progression/category_consumables_defs.h"
#include "progression/profile_manager.h"
#include "progression/saturating.h"
#include "progression/shop.h"

namespace {

using Defs = clCategoryConsumablesDefs;

// Stock of a category-0 slot; 0 without a shop (nothing to trade or take).
int stockOf(int aSlot) {
    const clShop* shop = clGameRefs::pShop.get();
    return shop ? shop->mGetProductStock(0, aSlot) : 0;
}

}  // namespace

int clLootManager::GenerateRandomLootType() {
    switch (platform::random().range(0, 12)) {
        case 1:
            return Defs::cSHOP_PRODUCT_CROWBAR;
        case 2:
        case 3:
            return Defs::cSHOP_PRODUCT_PARTS;
        case 4:
        case 5:
            return Defs::cSHOP_PRODUCT_CLOTHES;
        case 6:
        case 7:
            return Defs::cSHOP_PRODUCT_TOOLS;
        case 8:
        case 9:
            return Defs::cSHOP_PRODUCT_FOOD;
        default:  // 0, 10, 11
            return Defs::cSHOP_PRODUCT_GOLD;
    }
}

int clLootManager::GenerateRandomLootAmount(int aShopSlot) {
    switch (aShopSlot) {
        case Defs::cSHOP_PRODUCT_GOLD:
            return platform::random().range(5, 20);
        case Defs::cSHOP_PRODUCT_CLOTHES:
            return platform::random().range(3, 10);
        case Defs::cSHOP_PRODUCT_TOOLS:
            return platform::random().range(1, 3);
        case Defs::cSHOP_PRODUCT_FOOD:
            return platform::random().range(1, 4);
        default:  // crowbar, parts
            return 1;
    }
}

void clLootManager::AddLootToStock(int aShopSlot, int aAmount) {
    clShop* shop = clGameRefs::pShop.get();
    if (!shop) return;
    // A slot outside the table reads -1 and the write below does nothing.
    shop->mSetProductStock(0, aShopSlot, saturating::add(shop->mGetProductStock(0, aShopSlot), aAmount));
}

clLootManager::stLoot clLootManager::UnlockCrateLoot() {
    stLoot loot;
    loot.shopSlot = GenerateRandomLootType();
    loot.amount = GenerateRandomLootAmount(loot.shopSlot);
    AddLootToStock(loot.shopSlot, loot.amount);
    if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mIncStatLooted();
    return loot;
}

std::string clLootManager::GetLootDisplayText(int aShopSlot, int aAmount) {
    const char* prefix = nullptr;
    switch (aShopSlot) {
        case Defs::cSHOP_PRODUCT_GOLD:
            prefix = "got gold x ";
            break;
        case Defs::cSHOP_PRODUCT_CROWBAR:
            prefix = "got crowbar x ";
            break;
        case Defs::cSHOP_PRODUCT_PARTS:
            prefix = "found parts x ";
            break;
        case Defs::cSHOP_PRODUCT_CLOTHES:
            prefix = "got clothes x ";
            break;
        case Defs::cSHOP_PRODUCT_TOOLS:
            prefix = "found tools x ";
            break;
        case Defs::cSHOP_PRODUCT_FOOD:
            prefix = "got food x ";
            break;
        default:
            return "";
    }
    return prefix + std::to_string(aAmount);
}

int clLootManager::GetShopConsumableIdFromMetaDataId(int aMeta) {
    if (aMeta < 0 || aMeta >= cMETA_ID_COUNT) {
        platform::log().error("Unkown meta loot id");
        return -1;
    }
    return cMETA_ID_TO_SHOP_ID[static_cast<std::size_t>(aMeta)];
}

int clLootManager::GetLootMetaIdFromShopConsumableId(int aSlot) {
    switch (aSlot) {
        case Defs::cSHOP_PRODUCT_GOLD:
            return cMETA_ID_GOLD;
        case Defs::cSHOP_PRODUCT_CROWBAR:
            return cMETA_ID_CROWBAR;
        case Defs::cSHOP_PRODUCT_PARTS:
            return cMETA_ID_PARTS;
        case Defs::cSHOP_PRODUCT_CLOTHES:
            return cMETA_ID_CLOTHES;
        case Defs::cSHOP_PRODUCT_TOOLS:
            return cMETA_ID_TOOLS;
        case Defs::cSHOP_PRODUCT_FOOD:
            return cMETA_ID_FOOD;
        default:
            return -1;
    }
}

std::string clLootManager::GetLootMetaName(int aMeta) {
    switch (aMeta) {
        case cMETA_ID_CROWBAR:
            return "crowbar";
        case cMETA_ID_GOLD:
            return "gold";
        case cMETA_ID_PARTS:
            return "parts";
        case cMETA_ID_TOOLS:
            return "tools";
        case cMETA_ID_FOOD:
            return "food";
        case cMETA_ID_CLOTHES:
            return "clothes";
        default:
            platform::log().error("Unkown meta loot id");
            return "";
    }
}

bool clLootManager::GenerateTradeDeal(stTradeDeal& aDeal) {
    aDeal = stTradeDeal{};
    int gold = stockOf(Defs::cSHOP_PRODUCT_GOLD);
    int clothes = stockOf(Defs::cSHOP_PRODUCT_CLOTHES);
    int food = stockOf(Defs::cSHOP_PRODUCT_FOOD);
    int tools = stockOf(Defs::cSHOP_PRODUCT_TOOLS);
    auto deal = [&aDeal](int aGive, int aGiveAmount, int aGet, int aGetAmount) {
        aDeal.playerProductID = aGive;
        aDeal.playerAmount = aGiveAmount;
        aDeal.traderProductID = aGet;
        aDeal.traderAmount = aGetAmount;
        return true;
    };
    if (gold >= cTRADE_PARTS_GOLD_COST) {
        return deal(Defs::cSHOP_PRODUCT_GOLD, cTRADE_PARTS_GOLD_COST, Defs::cSHOP_PRODUCT_PARTS, 1);
    }
    if (gold >= cTRADE_CROWBAR_GOLD_COST) {
        return deal(Defs::cSHOP_PRODUCT_GOLD, cTRADE_CROWBAR_GOLD_COST, Defs::cSHOP_PRODUCT_CROWBAR, 1);
    }
    // A large stock of goods must not turn into a negative amount of gold.
    if (clothes > 0) {
        return deal(Defs::cSHOP_PRODUCT_CLOTHES, clothes, Defs::cSHOP_PRODUCT_GOLD,
                    saturating::mul(clothes, cTRADE_GOLD_COST_CLOTHES));
    }
    if (food > 0) {
        return deal(Defs::cSHOP_PRODUCT_FOOD, food, Defs::cSHOP_PRODUCT_GOLD, saturating::mul(food, cTRADE_GOLD_COST_FOOD));
    }
    if (tools > 0) {
        return deal(Defs::cSHOP_PRODUCT_TOOLS, tools, Defs::cSHOP_PRODUCT_GOLD,
                    saturating::mul(tools, cTRADE_GOLD_COST_TOOLS));
    }
    return false;
}

int clLootManager::GetPlayerStealableConsumableProductID() {
    std::vector<int> candidates;
    for (int slot : {Defs::cSHOP_PRODUCT_CROWBAR, Defs::cSHOP_PRODUCT_GOLD, Defs::cSHOP_PRODUCT_PARTS,
                     Defs::cSHOP_PRODUCT_FOOD, Defs::cSHOP_PRODUCT_CLOTHES, Defs::cSHOP_PRODUCT_TOOLS}) {
        if (stockOf(slot) >= 1) candidates.push_back(slot);
    }
    if (candidates.empty()) return -1;
    int picked = candidates[static_cast<std::size_t>(platform::random().range(0, static_cast<int>(candidates.size())))];
    platform::log().info("product to steal from player is: " + std::to_string(picked));
    return picked;
}
