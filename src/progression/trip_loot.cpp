/*
 * Tallies a trip's loot by kind and turns it into one line of text. Amounts arrive by shop slot
 * and are kept under the kind number clLootManager gives; that number also picks the name, so both
 * orders must agree. The tally is static and grows until mClear.
 */
#include "progression/trip_loot.h"

#include "progression/loot_manager.h"
#include "progression/saturating.h"
#include "ui/loc_strings.h"

std::array<int, clTripLoot::cKIND_COUNT> clTripLoot::pAmounts{};

void clTripLoot::mClear() { pAmounts.fill(0); }

void clTripLoot::mAdd(int aShopSlot, int aAmount) {
    const int meta = clLootManager::GetLootMetaIdFromShopConsumableId(aShopSlot);
    // Slots without a kind and amounts of 0 or less are ignored.
    if (meta < 0 || meta >= cKIND_COUNT || aAmount <= 0) return;
    int& amount = pAmounts[static_cast<std::size_t>(meta)];
    amount = saturating::add(amount, aAmount);
}

int clTripLoot::mAmount(int aMeta) {
    return aMeta >= 0 && aMeta < cKIND_COUNT ? pAmounts[static_cast<std::size_t>(aMeta)] : 0;
}

std::string clTripLoot::mText() {
    std::string text;
    for (int meta = 0; meta < cKIND_COUNT; ++meta) {
        const int amount = pAmounts[static_cast<std::size_t>(meta)];
        if (amount <= 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(amount) + " " + clLocStrings::mGet(*clLocStrings::cLST_LOOT_NAMES[static_cast<std::size_t>(meta)]);
    }
    return text.empty() ? clLocStrings::mGet(clLocStrings::cLST_TRIP_NOTHING) : text;
}
