// What the crates of the current trip gave, by loot kind: the end-of-trip panel and the
// game-over screen show it. Cleared when a run starts; the stock itself already holds it.
#pragma once

#include <array>
#include <string>

class clTripLoot {
public:
    static constexpr int cKIND_COUNT = 6;  // loot meta ids: crowbar, gold, parts, tools, food, clothes

    static void mClear();
    // A crate's loot, by shop slot (a slot that is no loot adds nothing).
    static void mAdd(int aShopSlot, int aAmount);
    static int mAmount(int aMeta);
    // The trip's loot in the current language, "12 gold, 1 crowbar" (in meta-id order), or
    // "nothing".
    static std::string mText();

    static void mResetStatics() { mClear(); }

private:
    static std::array<int, cKIND_COUNT> pAmounts;
};
