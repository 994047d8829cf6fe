// The pool of every road object of a run: built once at run start from one template per type
// slot, parked far below the road, handed out by slot and returned by Kill. Nothing is
// created or destroyed while the run plays.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "run/enemies/slot_table.h"

class clEnemyBase;

class clEnemyFactory final : public engine::Component {
public:
    // Rows of the slot table (`enemies::kSlots`); enemy_factory.cpp checks each against it.
    static constexpr int cBULLET = 0;
    static constexpr int cCOIN = 1;
    static constexpr int cPOWERUP = 2;
    static constexpr int cENEMY_A = 3;
    static constexpr int cENEMY_B = 4;
    static constexpr int cENEMY_C = 5;
    static constexpr int cENEMY_D = 6;
    static constexpr int cENEMY_E = 7;
    static constexpr int cENEMY_F = 8;
    static constexpr int cENEMY_G = 9;
    static constexpr int cTHROWABLE = 10;
    static constexpr int cENEMY_I = 11;
    static constexpr int cENEMY_J = 12;
    static constexpr int cENEMY_K = 13;
    static constexpr int cENEMY_L = 14;
    static constexpr int cENEMY_M = 15;
    static constexpr int cENEMY_N = 16;
    static constexpr int cENEMY_H = 17;  // the zombie boss: patterns name it
    static constexpr int cSLOT_COUNT = enemies::kSlotCount;

    static constexpr int cDAMAGE_SOURCE_PLAYER = 0;
    static constexpr int cDAMAGE_SOURCE_PLAYER_BULLET = 1;
    static constexpr int cDAMAGE_SOURCE_ENEMY = 2;

    static constexpr engine::Vec3 cDEFAULT_ENEMY_POSITION{0.0f, 0.0f, -5000.0f};
    static constexpr float cDEFAULT_ENEMY_TYPE_SPACING = 2.0f;
    // The table's zombie and boss rows, in slot order (the gun's aim prefers the first on a tie).
    static constexpr int cZOMBIE_SLOTS[4] = {cENEMY_A, cENEMY_E, cENEMY_K, cENEMY_L};
    static constexpr int cBOSS_SLOTS[2] = {cENEMY_M, cENEMY_H};

    void Init();
    void Process();
    void Finish();
    int GetEnemyOfTypeIndex(int typeIndex);
    int GetNewGUID() { return ++GUID_Generator; }
    // The nearest zombie ahead; with none, the nearest boss that can be fought.
    int GetNearestZombieAhead_Z(float playerZ, float playerX) const;
    // The nearest live zombie ahead of `from` that lies inside a gun's fire window (less than
    // `reachZ` ahead and `reachX` aside), -1 when none does.
    int GetNearestZombieInWindow(const engine::Vec3& from, float reachZ, float reachX) const;
    // The pooled object at a pool index, or null outside the pool.
    clEnemyBase* GetEnemy(int index) const;
    int mEnemyCount() const { return ENEMY_COUNT; }
    int mSlotCount() const { return static_cast<int>(enemyTypeStartingIndexes.size()); }
    // Objects of a slot that were really created (a broken template creates none).
    int mSlotSize(int slot) const;
    // Teardown of an abandoned run: every object back under the factory and free again.
    void mParkAll();

    std::vector<std::string> enemyPrefabs;   // template path per slot, set in the scene
    std::vector<int> enemyTypeCacheCount;    // instances per slot, set in the scene
    std::vector<clEnemyBase*> enemyArray;
    std::vector<int> enemyTypeStartingIndexes;
    int GUID_Generator = 0;

protected:
    void onDestroy() override;

private:
    // Calls `aFn(index, object)` for each pooled object of one slot, in pool order (the aim
    // searches' common walk; defined where they are).
    template <class Fn>
    void mForEachOfSlot(int aSlot, Fn&& aFn) const;

    std::vector<int> slotSizes;
    std::vector<engine::ComponentRef<clEnemyBase>> handles;  // to tell a destroyed object apart
    int ENEMY_COUNT = 0;
};
