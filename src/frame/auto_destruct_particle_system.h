// Sits on every particle effect and destroys the effect's object once all its systems have
// run their course, so fire-and-forget effects clean up after themselves.
#pragma once

#include <string>
#include <vector>

#include "platform/render.h"
#include "platform/scene.h"

struct clParticleData {
    engine::ComponentRef<engine::ParticleSystem> particleSystem;  // set in the template
    bool autoDestruct = true;                                      // set in the template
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

protected:
    void onFirstFrame() override;
    void onLateUpdate() override;

private:
    bool pStarted = false;
};
