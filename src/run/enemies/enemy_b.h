// The kickable explosive barrels: the runner's touch sends one sliding sideways (and trips the
// runner), bullets set it off with a blast, a spool crushes it. The red barrel counts as a
// destroyed hazard for the missions and says so when a spool ends it.
#pragma once

#include "run/enemies/enemy_base.h"

class clEnemy_B : public clEnemyBase {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_BOUNCE = 1;
    static constexpr int STATE_DEAD = 100;
    static constexpr float cBLAST_RANGE = 4.0f;
    static constexpr float cBLAST_DAMAGE = 10.0f;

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

    engine::Vec3 bounceVector;
    float bounceForce = 0.0f;
    engine::Vec3 deathPosition;  // where the aim zone was when it went up

protected:
    virtual bool mIsRed() const { return false; }
    virtual int& mSoundOwner() { return soundOwnerID; }

private:
    void mDestroy();
};

class clEnemy_C final : public clEnemy_B {
public:
    static int soundOwnerID;

protected:
    bool mIsRed() const override { return true; }
    int& mSoundOwner() override { return soundOwnerID; }
};
