// The loot vocabulary and the rules that turn a trip into goods: what a crate holds, what a
// trader offers and what a robber takes. The crate panel of the run builds on these rules.
#pragma once

#include <array>
#include <cstdint>
#include <string>

class clLootManager {
public:
    // Loot kinds (meta ids): icons of the loot kinds are indexed by these.
    static constexpr int cMETA_ID_CROWBAR = 0;
    static constexpr int cMETA_ID_GOLD = 1;
    static constexpr int cMETA_ID_PARTS = 2;
    static constexpr int cMETA_ID_TOOLS = 3;
    static constexpr int cMETA_ID_FOOD = 4;
    static constexpr int cMETA_ID_CLOTHES = 5;
    static constexpr int cMETA_ID_COUNT = 6;
    // The inventory slot (shop category 0) of each loot kind, in meta-id order.
    static constexpr std::array<int, cMETA_ID_COUNT> cMETA_ID_TO_SHOP_ID = {11, 10, 12, 14, 15, 13};

    // Trade deals, in gold.
    static constexpr int cTRADE_PARTS_GOLD_COST = 100;
    static constexpr int cTRADE_CROWBAR_GOLD_COST = 40;
    static constexpr int cTRADE_GOLD_COST_CLOTHES = 3;
    static constexpr int cTRADE_GOLD_COST_FOOD = 10;
    static constexpr int cTRADE_GOLD_COST_TOOLS = 25;
    // Market prices and sales, in gold.
    static constexpr int cMARKET_MACHINE_GUN_AMMO_GOLD_COST = 15;
    static constexpr int cMARKET_SHOT_GUN_AMMO_GOLD_COST = 8;
    static constexpr int cMARKET_PISTOL_AMMO_GOLD_COST = 3;
    static constexpr int cMARKET_GRENADE_AMMO_GOLD_COST = 20;
    static constexpr int cMARKET_SELL_CLOTHES = 2;
    static constexpr int cMARKET_SELL_FOOD = 15;
    static constexpr int cMARKET_SELL_TOOLS = 30;

    // Crate panel states and loot strip states.
    static constexpr int cSTATE_NOT_ACTIVE = 0;
    static constexpr int cSTATE_WAIT_PLAYER_RELEASE_INPUT = 1;
    static constexpr int cSTATE_ACTIVE = 2;
    static constexpr int cSTATE_UNLOCKED = 3;
    static constexpr int cSTATE_GIVE_UP = 4;
    static constexpr int cLOOT_DISPLAY_HIDDEN = 0;
    static constexpr int cLOOT_DISPLAY_SHOWING = 1;

    // What the player gives and receives in a trade (-1 = none).
    struct stTradeDeal {
        std::int32_t playerProductID = -1;
        std::int32_t traderProductID = -1;
        std::int32_t playerAmount = 0;
        std::int32_t traderAmount = 0;
    };

    // What a crate gave.
    struct stLoot {
        int shopSlot = -1;
        int amount = 0;
    };

    // Inventory slot of a random loot kind: gold 3/12, crowbar 1/12, the other four 2/12 each.
    static int GenerateRandomLootType();
    // How many of a loot kind (by inventory slot) a crate holds: gold 5..19, clothes 3..9,
    // tools 1..2, food 1..3, crowbar and parts 1.
    static int GenerateRandomLootAmount(int aShopSlot);
    // Adds loot to the inventory without a cap, but never past the int32 range.
    static void AddLootToStock(int aShopSlot, int aAmount);
    // A crate broken open: draws the kind, then the amount, adds it to the inventory and counts
    // the crate in the profile's statistics. Nothing is saved: the run's end saves.
    static stLoot UnlockCrateLoot();
    // The loot strip's text: "got gold x 12", "found parts x 1", ...; "" for a slot that is no loot.
    static std::string GetLootDisplayText(int aShopSlot, int aAmount);
    // Inventory slot of a meta id; -1 (and an ERROR line) outside 0..5.
    static int GetShopConsumableIdFromMetaDataId(int aMeta);
    // Meta id of an inventory slot 10..15; -1 for any other slot.
    static int GetLootMetaIdFromShopConsumableId(int aSlot);
    // "crowbar", "gold", ...; "" (and an ERROR line) for a bad meta id.
    static std::string GetLootMetaName(int aMeta);
    // The trader's offer from the current stock; false (deal left empty) when nothing fits.
    static bool GenerateTradeDeal(stTradeDeal& aDeal);
    // A stocked slot a robber can take from, picked uniformly; -1 when there is none.
    static int GetPlayerStealableConsumableProductID();
};
