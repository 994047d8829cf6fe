// A pooled shot: the runner's bullets and pellets, and the rockets and piercing rounds of the
// air strike and the tank. Flies straight (aimed) or with a per-frame spread (unaimed), hits
// the first road object its box enters, and goes back to the pool at the end of its reach.
#pragma once

#include <array>

#include "run/enemies/enemy_base.h"

#include "engine/render_types.h"

namespace engine {
class BoxCollider;
class MeshRenderer;
class TrailRenderer;
}  // namespace engine

class clBullet final : public clEnemyBase {
public:
    static constexpr int cBULLET_REGULAR = 0;
    static constexpr int cBULLET_EXPLOSIVE = 1;
    static constexpr int cBULLET_ROCKETS = 2;
    static constexpr int cBULLET_SHOTGUN = 3;
    static constexpr int cBULLET_PIERCING = 4;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_FLYING = 1;
    static constexpr float cMAX_Z = 70.0f;
    static constexpr float cMIN_Z = -5.0f;
    static constexpr float cMIN_X = -15.0f;
    static constexpr float cMAX_X = 25.0f;
    static constexpr float cSPEED = 120.0f;  // units per second at run speed 1
    static constexpr int cCOLLIDER_LAYER = 3;

    clBullet();
    void StartBullet(const engine::Vec3& startPos, int weaponIdx, const engine::Vec3& spray, bool autoTarget);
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
    // What a hit does; the collider's contact calls it with the object it entered.
    void mHit(engine::Node& aOther);

    int weaponIndex = 0;
    float elapsedTime = 0.0f;
    // One look per bullet kind, set in the template: shown by the bullet's own mesh renderer,
    // so a shot is one node for the engine to walk.
    std::array<engine::MeshId, 5> ammoMeshArray{};
    engine::ComponentRef<engine::MeshRenderer> meshRenderer;  // template
    int activeBulletType = -1;
    engine::Vec3 deviation;
    bool targeted = false;
    engine::ComponentRef<engine::TrailRenderer> trail;
    engine::ComponentRef<engine::BoxCollider> boxCollider;  // template
    bool hasActivatedTrail = false;

protected:
    void onFirstFrame() override;
    void onContact(engine::Component& other) override;

private:
    void mExplode();
    void mSetCollider(bool aOn);
};
