/*
 * Two static tables indexed by pack number hold the state: the pending picks and a running count
 * of units taken. A pick is only a flag, and the stock is read again whenever it is asked about,
 * so a pack that has run out since reads as not chosen. Taking packs for a run spends the picks.
 */
#include "progression/run_power_ups.h"

#include "core/game_refs.h"
#include "progression/shop.h"

std::array<bool, clRunPowerUps::cCOUNT> clRunPowerUps::pChosen{};
std::array<int, clRunPowerUps::cCOUNT> clRunPowerUps::pUsed{};

namespace {
bool inRange(int aPowerUp) { return aPowerUp >= 0 && aPowerUp < clRunPowerUps::cCOUNT; }
}  // namespace

int clRunPowerUps::mOwned(int aPowerUp) {
    const clShop* shop = clGameRefs::pShop.get();
    if (!shop || !inRange(aPowerUp)) return 0;
    const int stock = shop->mGetProductStock(0, cSHOP_SLOTS[static_cast<std::size_t>(aPowerUp)]);
    return stock > 0 ? stock : 0;
}

bool clRunPowerUps::mIsChosen(int aPowerUp) {
    return inRange(aPowerUp) && pChosen[static_cast<std::size_t>(aPowerUp)] && mOwned(aPowerUp) > 0;
}

void clRunPowerUps::mToggle(int aPowerUp) {
    if (!inRange(aPowerUp)) return;
    bool& chosen = pChosen[static_cast<std::size_t>(aPowerUp)];
    chosen = !chosen && mOwned(aPowerUp) > 0;
}

clRunPowerUps::stTaken clRunPowerUps::mTakeForRun() {
    stTaken taken;
    clShop* shop = clGameRefs::pShop.get();
    for (int i = 0; i < cCOUNT; ++i) {
        // Asked before the next line clears the flag, since mIsChosen reads it; the flag goes even
        // when no unit is taken.
        const bool take = shop && mIsChosen(i);
        pChosen[static_cast<std::size_t>(i)] = false;
        if (!take) continue;
        shop->mDecProductStock(0, cSHOP_SLOTS[static_cast<std::size_t>(i)]);
        ++pUsed[static_cast<std::size_t>(i)];
        if (i == cAIR_STRIKE) taken.airStrike = true;
        if (i == cDOUBLE_DAMAGE) taken.doubleDamage = true;
        if (i == cAMMO_CRATE) taken.ammoCrate = true;
    }
    return taken;
}

void clRunPowerUps::mResetStatics() {
    pChosen = {};
    pUsed = {};
}
