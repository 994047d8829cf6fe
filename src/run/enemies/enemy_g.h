// The air strike: one pass of an attack aircraft over the road, a rocket from each rocket pivot
// as it comes over and a machine gun on whatever is nearest ahead of the runner while it
// crosses. Its clip times the volley and the gun; it cannot be hurt and ends itself.
#pragma once

#include <vector>

#include "run/enemies/enemy_base.h"

namespace engine {
class Animator;
}

class clEnemy_G_EventReciever final : public engine::Component {
public:
    bool fireMissilesRequest = false, endAnimationRequest = false, activeMachineGun = false;

    void FireMissiles() { fireMissilesRequest = true; }
    void AnimationEnded() { endAnimationRequest = true; }
    void StartMachineGun() { activeMachineGun = true; }
    void StopMachineGun() { activeMachineGun = false; }
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
};

class clEnemy_G final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_DEAD = 100;
    static constexpr float cMACHINE_GUN_INTERVAL = 0.03f;
    static constexpr float cROCKET_SOUND_GAP = 0.12f;
    static constexpr int cSOUND_EVERY_SHOTS = 5;
    static int missileXAlternator;
    static int soundOwnerID;

    void Init() override;
    void Finish() override;
    void Process() override;
    void StartEnemy(int maestroNode, int param) override;
    void StartEnemy(const engine::Vec3&, int) override {}
    void KillFX() override;
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    void NotifyTakeDamage(float, int, int) override {}
    void ParentRoadIsGone() override {}
    void FireRockets();
    void FireMachineGun();
    static void mResetStatics() {
        missileXAlternator = 1;
        soundOwnerID = -1;
    }

    engine::ComponentRef<engine::Animator> animator;                       // template
    engine::ComponentRef<clEnemy_G_EventReciever> animatorEventReciever;  // template
    engine::NodeRef machineGunPivot;                                       // template
    std::vector<engine::NodeRef> missilePivots;                            // template
    float machineGunElapsedTime = 0.0f;
    float fireRocketSoundDelay = 0.0f;

protected:
    void onFirstFrame() override;

private:
    void mResetSoundTimers();
    // A bullet handed out by the dispenser, or null (logged); a pooled object that is not a
    // bullet goes straight back.
    class clBullet* mTakeBullet();
    int weaponSoundDelay = 0;
    int fireRocketSoundState = -1;
};
