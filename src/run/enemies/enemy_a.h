// The zombie (and its variants: big, weak, lateral): stands and sways until it senses the
// runner, then turns and walks at it (straight, or sideways into its lane), bites on contact,
// and dies to bullets and blasts with a cry, a fall and a pool of blood.
#pragma once

#include "run/enemies/enemy_base.h"

namespace engine {
class Animator;
}

class clEnemy_A final : public clEnemyBase {
public:
    enum class eSEEK_BEHAVIOUR { DEFAULT = 0, LATERAL = 1, RANDOM = 2 };
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_EATING = 1;
    static constexpr int STATE_DYING = 10;
    static constexpr int STATE_DEAD = 100;
    static constexpr int cANIM_WALK = 0;
    static constexpr int cANIM_IDLE = 1;
    static constexpr int cANIM_EATING = 2;
    static constexpr int cANIM_DIE = 4;

    static int soundOwnerID;

    void Init() override;
    void Process() override;
    void StartEnemy(int maestroNode, int param) override {
        StartEnemy(mNodePosition(maestroNode), param);
        currentNode = maestroNode;
    }
    void StartEnemy(const engine::Vec3& startPos, int param) override;
    void KillFX() override;
    void PauseAnimations() override;
    void UnPauseAnimations() override;
    void NotifyTakeDamage(float damageVal, int damageSource, int damageSourceId) override;
    void ParentRoadIsGone() override;
    void Finish() override;
    void PlayDyingAnimation();
    void PlayEatingAnimation();
    bool mHasSensedThePlayer() const { return hasSensedThePlayer; }

    float currentInterpolationValue = 0.0f;
    int currentNode = 0;
    engine::ComponentRef<engine::Animator> animController;  // template
    bool hasDyingAnimation = false;                         // template
    bool bounceByCode = true;
    engine::NodeRef theShadow;     // template
    engine::NodeRef theBloodPool;  // template
    bool hardcodedBehavior = false;  // template
    float playerSenseRange = 45.0f;
    float playerSenseRotationInterpolationFactor = 0.07f;
    float playerSenseTranslationSpeed = 7.0f;
    float animationSpeedOverride = 1.0f;
    bool randomStartRotation = true;
    engine::Vec3 customStartRotation;
    bool randomizeHeight = false;  // template
    eSEEK_BEHAVIOUR playerSeekMode = eSEEK_BEHAVIOUR::DEFAULT;  // template

private:
    void mSetAnim(int aState);
    void mShowAlive(bool aAlive);
    bool mTakeSound();
    float dyingAnimationElapsed = 0.0f;
    bool hasSensedThePlayer = false;
    float randomRotationY = 0.0f;
    float bounceInterpolation = 0.0f;
    float bounceInterpolationDir = 1.0f;
    float playerPositionPoolElapsedTime = 0.0f;
    engine::Vec3 relativePos;
    engine::Quat rotation;
    engine::Vec3 pEuler;  // the visual root's heading angles, kept as the code sets them
};
