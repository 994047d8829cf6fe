// The power-up packs a run can draw on: the air strike, damage x2 and the ammunition crate.
// The player picks them on the map before a trip; the trip's start takes one unit of each
// picked pack from the stock and hands the run what it took. A pick the stock no longer
// covers is dropped. The picks last until the trip starts; every run starts with none in hand.
#pragma once

#include <array>

#include "progression/category_consumables_defs.h"

class clRunPowerUps {
public:
    static constexpr int cAIR_STRIKE = 0;
    static constexpr int cDOUBLE_DAMAGE = 1;
    static constexpr int cAMMO_CRATE = 2;
    static constexpr int cCOUNT = 3;
    // The shop slot of each pack.
    static constexpr std::array<int, cCOUNT> cSHOP_SLOTS = {clCategoryConsumablesDefs::cSHOP_PRODUCT_AIR_STRIKE,
                                                            clCategoryConsumablesDefs::cSHOP_PRODUCT_DOUBLE_DAMAGE,
                                                            clCategoryConsumablesDefs::cSHOP_PRODUCT_AMMO_CRATE};

    struct stTaken {
        bool airStrike = false;
        bool doubleDamage = false;
        bool ammoCrate = false;
    };

    // Units of the pack in the stock (0 without a shop).
    static int mOwned(int aPowerUp);
    static bool mIsChosen(int aPowerUp);
    // Picks or drops a pack for the next trip; a pack the player does not own cannot be picked.
    static void mToggle(int aPowerUp);
    // The trip starts: one unit of each picked and owned pack leaves the stock (the caller
    // saves), the picks are cleared, and the run gets what was taken.
    static stTaken mTakeForRun();
    // Units taken this session, by pack (the headless summary reports them).
    static const std::array<int, cCOUNT>& mUsed() { return pUsed; }
    static void mResetStatics();

private:
    static std::array<bool, cCOUNT> pChosen;
    static std::array<int, cCOUNT> pUsed;
};
