// The tank ride: rolls in beside the runner, fires missiles while its IN clip asks for them,
// crushes every road object its box enters, and rolls out again.
#pragma once

#include "run/enemies/enemy_base.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

// Two event paths end here: clip messages reach the missile flag through receiveMessage, and
// collider contacts reach mCollide through onContact.
class clEnemy_J final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_ENTER = 1;
    static constexpr int STATE_IN = 2;
    static constexpr int STATE_EXIT = 3;
    static constexpr int STATE_OUT = 4;
    static constexpr int STATE_DEAD = 100;
    // Values for the animator's pState parameter; their numbering differs from the STATE_ values
    // above, so the two sets must not be mixed.
    static constexpr int cANIM_STATE_OUT = 0;
    static constexpr int cANIM_STATE_ENTER = 1;
    static constexpr int cANIM_STATE_IN = 2;
    static constexpr int cANIM_STATE_EXIT = 3;
    static constexpr int cANIM_STATE_DEAD = 4;
    static constexpr int cRIDE_MODE_POWERUP = 0;
    // Shortest time in seconds between two crush sounds.
    static constexpr float cCRUSH_SOUND_GAP = 0.15f;

    static int rideMode;
    static int soundOwnerID;
    // Set on the first frame and emptied by mResetStatics.
    static engine::ComponentRef<clEnemy_J> instance;

    static void EnableTank() { isReadyToGo = true; }
    static bool IsTankEnabled() { return isReadyToGo; }
    // Does not fire at once; Process consumes the flag during STATE_IN.
    void RequestFireTankMissile() { requestTankMissile = true; }
    void FireMissile();

    void Init() override;
    void Finish() override;
    void Process() override;
    void StartEnemy(int maestroNode, int param) override;
    void StartEnemy(const engine::Vec3&, int) override {}
    void KillFX() override;
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    // Damage is ignored, so the ride always runs on its timers.
    void NotifyTakeDamage(float, int, int) override {}
    void ParentRoadIsGone() override {}
    void mCollide(engine::Node& aOther);
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    static void mResetStatics();

    engine::ComponentRef<engine::Animator> animator;  // template
    engine::NodeRef turretPivot, playerPivot, missilePivot;  // template
    // Seconds in the current state, set back to zero at the state changes up to STATE_OUT.
    float elapsedTime = 0.0f;
    // Counts down to zero or just below, not up; mCollide may play a sound again once it gets
    // there.
    float lastExplosionTime = 0.0f;
    // The box centre at rest, restored after the exit has pushed it forward.
    engine::Vec3 originalColiderOffset;  // template
    engine::NodeRef parSpeed, parFire;     // template
    bool requestTankMissile = false;

protected:
    void onFirstFrame() override;
    void onContact(engine::Component& other) override { mCollide(other.node()); }

private:
    void mSetAnim(int aState);
    void mSetCollider(bool aOn);
    void mPushCollider(float aSpeed);
    static bool isReadyToGo;
    engine::ComponentRef<engine::BoxCollider> theCollider;
    // Minus one means no loop is playing.
    int tankSoundLoopID = -1;
};
