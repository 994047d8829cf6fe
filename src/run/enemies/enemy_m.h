// The truck boss: overtakes the runner, drives ahead throwing fireballs from its back once an
// idle cycle, swerves off the road now and then (out of reach of the gun), and holds still
// while the runner crouches. Its clips time everything through its event receiver.
#pragma once

#include <vector>

#include "run/enemies/enemy_base.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine
class clMenuGauge;

// Flags the truck's clips set by name; the truck reads and clears them each frame.
class clEnemy_M_EventReciever final : public engine::Component {
public:
    bool idleCycle = false, offRoadIdleCycle = false, canBeHit = false;
    bool deathJump = false, deathAnimationCompleted = false, skid = false;

    void IdleCycle() { idleCycle = true; }
    void OffRoadIdleCyle() { offRoadIdleCycle = true; }
    void CanBeHit() { canBeHit = true; }
    void DeathJump() { deathJump = true; }
    void DeathAnimationCompleted() { deathAnimationCompleted = true; }
    void Skid() { skid = true; }
    // Every flag but `canBeHit`, which only the truck's own rules clear.
    void ResetEventFlags() { idleCycle = offRoadIdleCycle = deathJump = deathAnimationCompleted = skid = false; }
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
};

class clEnemy_M final : public clEnemyBase {
public:
    static constexpr int STATE_NOT_ACTIVE = -1;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_ENTER_SCENE = 1;
    static constexpr int STATE_OFF_ROAD = 2;
    static constexpr int STATE_DYING = 3;
    static constexpr int STATE_LEAVE_SCENE = 4;
    static constexpr int STATE_DEAD = 100;
    static constexpr int cANIM_STATE_ENTER = 1;
    static constexpr int cANIM_STATE_GO_LEFT = 2;
    static constexpr int cANIM_STATE_GO_RIGHT = 3;
    static constexpr int cANIM_STATE_IDLE = 4;
    static constexpr int cANIM_STATE_DIE = 5;
    static constexpr int cANIM_STATE_DEAD = 6;
    static constexpr int cANIM_STATE_LEAVE = 8;
    static constexpr int cIDLE_CYCLES_BEFORE_OFF_ROAD = 4;
    static constexpr int cOFF_ROAD_CYCLES = 3;
    static constexpr float cDYING_AT_IDLE_AFTER = 1.0f;
    static constexpr float cDEATH_TIMEOUT = 25.0f;
    static int soundOwnerID;

    void Init() override;
    void Finish() override;
    void Process() override;
    void StartEnemy(int maestroNode, int param) override;
    void StartEnemy(const engine::Vec3&, int) override {}
    void KillFX() override;
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    void NotifyTakeDamage(float damageVal, int damageSource, int damageSourceId) override;
    void ParentRoadIsGone() override {}
    bool CanBeHitNow() const { return canBeHit; }
    bool mCanBeFought() const override { return canBeHit && currentState == STATE_IDLE; }

    engine::ComponentRef<engine::Animator> animator;               // template
    std::vector<engine::NodeRef> firePivot;                         // template
    engine::NodeRef spawnExplosionPivot, deathJumpExplosionPivot;  // template
    engine::NodeRef deathParticles;                                 // template
    engine::ComponentRef<clEnemy_M_EventReciever> eventReciever;   // template
    engine::NodeRef gaugePivot;                                     // template
    engine::ComponentRef<clMenuGauge> gauge;                        // template
    engine::NodeRef body;  // template: what the clips move; the collider follows it
    float originalLife = 0.0f;
    float elapsedTime = 0.0f;
    int attackMode = 0;
    int idleCycleCounter = 0;
    int offRoadCycleCounter = 0;

protected:
    void onFirstFrame() override;

private:
    void mSetAnim(int aState);
    void mShowGauge(bool aOn);
    void mUpdateGauge();
    void mEnterDeath();
    void mFireProjectile();
    void mStopLoop();
    void mFollowBody();
    bool canBeHit = true;
    int truckSoundLoopID = -1;
    engine::ComponentRef<engine::BoxCollider> collider;
    engine::Vec3 colliderCenter;
};
