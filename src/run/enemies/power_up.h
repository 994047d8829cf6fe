// The ammunition box: running into it adds ammunition for one of the three guns.
#pragma once

#include <array>

#include "engine/render_types.h"
#include "run/enemies/enemy_base.h"

namespace engine {
class MeshRenderer;
}

class clPowerUp final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_DEAD = 100;
    static constexpr int cPOWERUP_TYPE_MACHINE_GUN_AMMO = 0;
    static constexpr int cPOWERUP_TYPE_SHOTGUN_AMMO = 1;
    static constexpr int cPOWERUP_TYPE_PISTOL_AMMO = 2;
    static constexpr int cPOWERUP_TYPE_COUNT = 3;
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
    void GiveCollectorReward();
    void SetupKillWaitState();
    void ActivatePowerupMesh();

    int powerupType = cPOWERUP_TYPE_MACHINE_GUN_AMMO;
    // One look per kind, shown by the box's own mesh renderer (one node for the engine to walk).
    std::array<engine::MeshId, cPOWERUP_TYPE_COUNT> powerupMesh{};  // template
    engine::ComponentRef<engine::MeshRenderer> lookRenderer;           // template
};
