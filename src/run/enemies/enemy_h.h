// The zombie boss: a giant walker that steps in across the road ahead of the runner, picks up
// barrels and hurls them down the road, quicker after every throw, until the gun brings it
// down. Its clips time the pick-ups and throws through its event receiver.
#pragma once

#include <vector>

#include "engine/math.h"
#include "run/enemies/enemy_base.h"

namespace engine {
class Animator;
}
class clMenuGauge;

class clEnemy_H_EventReciever final : public engine::Component {
public:
    bool loadWeaponPropRequest = false, loadDoubleWeaponPropRequest = false;
    bool fireWeaponRequest = false, fireDoubleWeaponRequest = false;

    void LoadWeaponProp() { loadWeaponPropRequest = true; }
    void LoadDoubleWeaponProp() { loadDoubleWeaponPropRequest = true; }
    void FireWeapon() { fireWeaponRequest = true; }
    void FireDoubleWeapon() { fireDoubleWeaponRequest = true; }
    void ResetEventFlags() {
        loadWeaponPropRequest = loadDoubleWeaponPropRequest = fireWeaponRequest = fireDoubleWeaponRequest = false;
    }
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;
};

class clEnemy_H final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_ENTER_SCENE = 1;
    static constexpr int STATE_ATTACK = 2;
    static constexpr int STATE_DYING = 3;
    static constexpr int STATE_DEAD = 100;
    static constexpr int cANIM_STATE_IDLE = 0;
    static constexpr int cANIM_STATE_ATTACK_1 = 1;
    static constexpr int cANIM_STATE_ATTACK_2 = 2;
    static constexpr int cANIM_STATE_DIE = 3;
    static constexpr int cANIM_STATE_DEAD = 4;
    static constexpr int cPROP_BARREL = 0;
    static constexpr float cFIRST_ATTACK_TIME = 4.0f;
    static constexpr float cFASTEST_ATTACK_TIME = 2.0f;
    static constexpr float cATTACK_SAFEGUARD = 10.0f;
    static int soundOwnerID;

    clEnemy_H();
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
    bool mCanBeFought() const override { return currentState == STATE_IDLE || currentState == STATE_ATTACK; }

    engine::ComponentRef<engine::Animator> animator;              // template
    engine::ComponentRef<clEnemy_H_EventReciever> eventReciever;  // template
    engine::NodeRef gaugePivot;                                    // template
    engine::ComponentRef<clMenuGauge> gauge;                       // template
    std::vector<engine::NodeRef> props_L, props_R;                 // template
    float originalLife = 0.0f;
    float elapsedTime = 0.0f;
    float interpolationValue = 0.0f;
    float attackTargetTime = cFIRST_ATTACK_TIME;
    int attackMode = 0;

protected:
    void onFirstFrame() override;

private:
    void mSetAnim(int aState);
    void mShowProp(std::vector<engine::NodeRef>& aProps, bool aOn);
    void mThrow(const std::vector<engine::NodeRef>& aProps);
    void mUpdateGauge();
    // The load events ask for the idle clip once the attack clip has played out.
    void mIdleAfterClip();
    engine::Vec3 hiddenPos, showingPos;
    bool pendingIdle = false;
    float lastClipTime = -1.0f;
};
