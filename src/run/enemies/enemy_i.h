// The flying hazard (and the truck boss's fireball): started at a position, it flies down the
// road at its own speed, maybe falling, blows the runner away and damages what it touches.
#pragma once

#include "run/enemies/enemy_base.h"

class clEnemy_I final : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_DEAD = 100;
    static int soundOwnerID;

    void Init() override;
    void Finish() override;
    void Process() override;
    void StartEnemy(int, int) override {}
    void StartEnemy(const engine::Vec3& startPos, int param) override;
    void KillFX() override;
    void PauseAnimations() override {}
    void UnPauseAnimations() override {}
    void NotifyTakeDamage(float damageVal, int damageSource, int damageSourceId) override;
    void ParentRoadIsGone() override {}
    void mCollide(engine::Node& aOther);

    engine::NodeRef rotatingObj;   // template
    engine::NodeRef shadowObject;  // template
    engine::Vec3 rotationVector{0.0f, 0.0f, 360.0f};
    engine::Vec3 initialRotation;
    bool hasPlayedSound = false;
    float zTranslationSpeed = -70.0f;
    bool doRotation = true;
    bool useGravity = false;
    bool overrideSound = false;
    int sndSpawn = -1, sndExplode = -1, sndPassPlayer = -1, sndBulletImpact = -1;

protected:
    void onContact(engine::Component& other) override { mCollide(other.node()); }
};
