// A pooled thrown grenade: leaves the hand, flies 45 units ahead on an arc and blows up where
// it lands, whatever it passed on the way.
#pragma once

#include <array>

#include "run/drive_projectile_2d.h"
#include "run/enemies/enemy_base.h"

namespace engine {
class TrailRenderer;
}

class clThrowable final : public clEnemyBase {
public:
    static constexpr int cGRENADE = 0;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_FLYING = 1;
    static constexpr float cARCH = -2.0f;
    static constexpr float cFLIGHT_TIME = 0.85f;

    void StartThrowable(const engine::Vec3& startPos, float distZ, int throwableType);
    void Init() override;
    void Process() override;
    void GoUnder() override;
    void StartEnemy(int maestroNode, int param) override;
    void StartEnemy(const engine::Vec3& startPos, int param) override;
    void KillFX() override;
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    void NotifyTakeDamage(float damageVal, int damageSource, int damageSourceId) override;
    void ParentRoadIsGone() override {}

    float elapsedTime = 0.0f;
    std::array<engine::NodeRef, 1> ammoMeshArray{};  // template, one per throwable type
    int activeBulletType = -1;
    engine::ComponentRef<engine::TrailRenderer> trail;
    clDriveProjectile2D projectile;
    bool hasActivatedTrail = false;

protected:
    void onFirstFrame() override;
};
