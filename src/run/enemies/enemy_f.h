// The flaming spool: rolls down the road faster than the road itself, blows the runner away
// and crushes whatever road object it rolls into; bullets break it.
#pragma once

#include "run/enemies/enemy_base.h"

class clEnemy_F final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_DEAD = 100;
    static constexpr float cROLL_SPEED = 35.0f;
    static constexpr int cCOLLIDER_LAYER = 4;  // hazards that roll or fly into other road objects
    static int soundOwnerID;

    void Init() override;
    void Finish() override;
    void Process() override;
    void StartEnemy(int maestroNode, int param) override { StartEnemy(mNodePosition(maestroNode), param); }
    void StartEnemy(const engine::Vec3& startPos, int param) override;
    void KillFX() override;
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    void NotifyTakeDamage(float damageVal, int damageSource, int damageSourceId) override;
    void ParentRoadIsGone() override;
    void mCollide(engine::Node& aOther);

    engine::NodeRef rotatingObj;  // template
    engine::Vec3 rotationVector{0.0f, 0.0f, 0.0f};  // degrees per second, template
    engine::Vec3 initialRotation;
    bool hasPlayedSound = false;

protected:
    void onFirstFrame() override;
    void onContact(engine::Component& other) override { mCollide(other.node()); }
};
