// One block of the road ring: 30 units deep, re-dressed at random each time it is recycled,
// and the carrier of the objects placed on it while it was the spawning block.
#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"

namespace engine {
class Node;
}

class clEnemyBase;

class clRoadBlock final : public engine::Component {
public:
    enum class eRoadBlockState { IDLE = 0, SCROLLING = 1 };
    // Room for a whole ladder's worth of objects (63 nodes) on one block.
    static constexpr int cENEMY_LIST_CAPACITY = 64;

    // False when the list is full (logged).
    bool AttachEnemy(clEnemyBase* theEnemy);
    void ClearEnemyList() { enemyCount = 0; }
    int AttachedCount() const { return enemyCount; }
    // The object at a list place while it is still the activation that was attached; null
    // for one that died and was handed out again.
    clEnemyBase* AttachedAt(int index) const;
    void StartScrolling() { currentState = eRoadBlockState::SCROLLING; }
    void StopScrolling() { currentState = eRoadBlockState::IDLE; }
    void Process();
    void Randomize();

    int id = 0;
    eRoadBlockState currentState = eRoadBlockState::IDLE;
    std::vector<engine::Node*> roadsArray, fencesArray, sidePropsArray, buildingsArray, rubbleArray;  // template
    engine::Node* enemyPivot = nullptr;      // set in the template
    engine::Node* particlesPivot = nullptr;  // set in the template

protected:
    void onFirstFrame() override { Randomize(); }

private:
    // The activation (GUID) is kept with the handle: an object that died and was handed out
    // again elsewhere is not told that this block's road is gone.
    struct Attached {
        engine::ComponentRef<clEnemyBase> enemy;
        int guid = 0;
    };
    std::array<Attached, cENEMY_LIST_CAPACITY> enemyList{};
    int enemyCount = 0;
};
