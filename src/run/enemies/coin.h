// The loot crate: the runner stops to open it and the loot goes into the inventory. Bullets
// and blasts pass over it.
#pragma once

#include <array>

#include "engine/render_types.h"
#include "run/enemies/enemy_base.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
}

class clCoin final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_DEAD = 100;
    static constexpr int cMAX_LOOKS = 3;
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

    engine::ComponentRef<engine::BoxCollider> theCollider;  // template
    // The looks, shown by the crate's own mesh renderer (one node for the engine to walk).
    std::array<engine::MeshId, cMAX_LOOKS> meshObjects{};     // template
    engine::ComponentRef<engine::MeshRenderer> lookRenderer;    // template
    std::array<engine::NodeRef, cMAX_LOOKS> lookPoints{};      // template
    std::array<engine::NodeRef, cMAX_LOOKS> locatorParticle{}; // template
    int meshCount = 0;  // looks the template filled in
    int activeMeshObjectIndex = -1;
    engine::NodeRef jumperLookPoint;

private:
    void mShowMarker(bool aShown);
};
