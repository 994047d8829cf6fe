// What every pooled road object shares (bullets, zombies, hazards, crates, boxes, specials):
// its place in the pool, the activation's identity, the life cycle from hand-out to Kill, and
// the virtual operations each kind fills in.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/node_ref.h"

namespace engine {
class Node;
}

class clEnemyDispenser;
class clEnemyFactory;
class clJumper;
class clMaestro;

class clEnemyBase : public engine::Component {
public:
    static constexpr int STATE_LIMBO = -333;
    static constexpr int cCOLLIDER_LAYER = 2;  // meets the runner's layer

    int id = 0;
    int GUID = 0;
    bool isAvailable = true;
    int currentState = STATE_LIMBO;
    int factoryType = 0;
    bool bypassEnemyCount = false;  // set per template
    engine::Vec3 defaultFactoryPosition;
    engine::NodeRef factoryParent;
    engine::NodeRef enemyRoot;  // set per template
    engine::NodeRef aimZone;    // set per template
    bool willDie = false;
    bool isShootable = true;
    float defaultLife = 1.0f;
    float currentLife = 1.0f;
    float damage = 1.0f;
    engine::NodeRef pParticles;  // set per template
    // Cached when the pool is built, so even an object's first frame finds them.
    engine::ComponentRef<clEnemyDispenser> enemyDispenser;
    engine::ComponentRef<clMaestro> maestro;
    engine::ComponentRef<clJumper> jumper;
    engine::ComponentRef<clEnemyFactory> enemyFactory;

    virtual void Finish();
    virtual void Init();
    virtual void Process() {}
    virtual void GoUnder() {}
    virtual void StartEnemy(int maestroNode, int param) = 0;
    virtual void StartEnemy(const engine::Vec3& startPos, int param) = 0;
    virtual void KillFX() = 0;
    virtual void PauseAnimations() = 0;
    virtual void UnPauseAnimations() = 0;
    virtual void NotifyTakeDamage(float /*damageVal*/, int /*damageSource*/, int /*damageSourceId*/) {}
    virtual void ParentRoadIsGone() = 0;
    // Whether the gun may turn to it now (the bosses: while they can be hurt).
    virtual bool mCanBeFought() const { return currentState == 0; }

    void Kill();
    void mFireParticle(std::string_view aParticle, const engine::Vec3& aPosition, bool aLocal, bool followRoad);
    void NTF_GLB_PAUSE_ANIMATIONS() { PauseAnimations(); }
    void NTF_GLB_UNPAUSE_ANIMATIONS() { UnPauseAnimations(); }

    // Rides the road block that is spawning now, starting at a world position.
    void mAttachToSpawningRoad(const engine::Vec3& aWorldPosition);
    // Back under the factory at the parking position.
    void mPark();
    // The common start of the road-riding kinds: ride the spawning block at a world position
    // (a ladder node's is mNodePosition).
    void mStartAt(const engine::Vec3& aWorldPosition);
    engine::Vec3 mNodePosition(int maestroNode) const;
    // Sounds through the sound manager, at the effect volume; the effect id or -1.
    static int mPlaySound(int aClip, float aPitch = 1.0f, bool aLoop = false);
    static int mRandomExplosionSound();
    static int mRandomMetalHitSound();
    // The aim zone's world position, or the object's own.
    engine::Vec3 mAimPosition() const;

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

protected:
    // The road object on `aOther` that a hazard running into it may crush: alive, not this one,
    // and not a shot in flight (shots settle their own hits). Null otherwise.
    clEnemyBase* mCrushable(engine::Node& aOther);
    void onFirstFrame() override;
    // Only the notifications: a kind's own Finish also re-parents, which a node being
    // destroyed with its run must not do.
    void onDestroy() override { clEnemyBase::Finish(); }

private:
    bool hasBeenKilled = false;
    bool observing = false;
};
