// Sits on every particle effect and ends the effect once all its systems have run their
// course, so fire-and-forget effects clean up after themselves: a pooled effect goes back to
// its pool, a one-off is destroyed.
#pragma once

#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"

namespace engine {
class ParticleSystem;
}

class clParticlePool;

struct clParticleData {
    engine::ComponentRef<engine::ParticleSystem> particleSystem;  // set in the template
    bool autoDestruct = true;                                      // set in the template
    // An optional system (smoke, dust): left out at low graphics quality.
    bool qualityDependent = false;  // set in the template
    float estimatedAutoDestructLifeTime = 0.0f;
    bool isDead = false;
    bool taggedForDestruction = false, forceTimeToLive = false;
    float lifeTime = 0.0f, deathTagTimeStamp = 0.0f;

    void Init();
    // Whether the system is still alive.
    bool Process();
};

class clAutoDestructParticleSystem final : public engine::Component {
public:
    bool autoDestruct = true;
    bool overrideLayer = false;
    int sortingLayerName = 0;  // the sorting layer used when overrideLayer is set
    std::vector<clParticleData> particles;  // set in the template
    // The pool it goes back to; none for a one-off, or once the pool has gone with its run.
    engine::ComponentRef<clParticlePool> pool;

    // Plays again from the start, as a new effect would: its systems restart now, and its
    // lifetime counts from the next frame, the frame a new effect would first run.
    void mRestart();

protected:
    void onFirstFrame() override;
    void onUpdate() override;
    void onLateUpdate() override;

private:
    void mBegin();

    bool pStarted = false;
    bool pBeginPending = false;
};
