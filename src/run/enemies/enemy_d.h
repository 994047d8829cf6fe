// The land mine: blows the runner away on touch, can be shot, and ignores every other blow.
#pragma once

#include "run/enemies/enemy_base.h"

class clEnemy_D final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_DEAD = 100;
    static int soundOwnerID;

    void Init() override;
    void Finish() override;
    void StartEnemy(int maestroNode, int param) override { StartEnemy(mNodePosition(maestroNode), param); }
    void StartEnemy(const engine::Vec3& startPos, int param) override;
    void KillFX() override;
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    void NotifyTakeDamage(float damageVal, int damageSource, int damageSourceId) override;
    void ParentRoadIsGone() override;
    void SetupKillWaitState();
};
