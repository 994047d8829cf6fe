// The road object of the two slots whose own kinds are still to come, the air strike and the
// truck boss (every other slot has its kind): it starts on a ladder node or a world position,
// rides the spawning road block, and goes back to the pool when its block is recycled. Until
// those kinds arrive, a shot or the runner touching it leaves it as it is.
#pragma once

#include "run/enemies/enemy_base.h"

class clRoadObject final : public clEnemyBase {
public:
    static constexpr int STATE_ON_ROAD = 0;

    void Init() override;
    void StartEnemy(int maestroNode, int param) override;
    void StartEnemy(const engine::Vec3& startPos, int param) override;
    void GoUnder() override { mPark(); }
    void KillFX() override { mPark(); }
    void PauseAnimations() override { paused = true; }
    void UnPauseAnimations() override { paused = false; }
    void ParentRoadIsGone() override;

    int startParam = 0;  // the pattern's parameter (ammunition kind for boxes)
    bool paused = false;
};
