/*
 * Times a particle effect and retires it once its systems are finished. mBegin runs Init on each
 * entry, which fixes an end time from the clock; from then on every late update asks each entry's
 * Process whether it still lives. When none does, the effect goes to its pool or its node is
 * destroyed. pStarted gates that check, and pBeginPending carries a restart over to the next
 * update.
 */
#include "core/auto_destruct_particle_system.h"

#include "core/game_data.h"
#include "core/particle_pool.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/time.h"

namespace {
float now() { return static_cast<float>(engine::time().timeSinceStart()); }
}  // namespace

void clParticleData::Init() {
    taggedForDestruction = forceTimeToLive = isDead = false;
    engine::ParticleSystem* system = particleSystem.get();
    if (!system) {
        isDead = true;
        engine::log().info("Warning: No Particle System Attached! System Disabled.");
        return;
    }
    // The latest moment a particle can still be showing: started at 10 s with duration 2, lifetime
    // 1 and delay 0.5, the system ends at 13.5 s.
    estimatedAutoDestructLifeTime = now() + system->duration + system->startLifetime + system->startDelay;
    if (qualityDependent && clGameData::pQuality == clGameData::enGameQuality::Low) {
        // Not shown at all: it counts as finished from the start.
        system->stop();
        system->clear();
        isDead = true;
    }
}

bool clParticleData::Process() {
    if (isDead) return false;
    engine::ParticleSystem* system = particleSystem.get();
    if (!system) {
        isDead = true;
        return false;
    }
    // Such a system counts as alive for as long as it exists, which also keeps the whole effect
    // from ending.
    if (!autoDestruct) return true;
    if (now() > estimatedAutoDestructLifeTime) {
        isDead = true;
        system->stop();
        return false;
    }
    return true;
}

void clAutoDestructParticleSystem::mRestart() {
    for (clParticleData& data : particles) {
        if (engine::ParticleSystem* system = data.particleSystem.get()) system->restart();
    }
    pStarted = false;
    pBeginPending = true;
}

void clAutoDestructParticleSystem::onFirstFrame() { mBegin(); }

void clAutoDestructParticleSystem::onUpdate() {
    if (pBeginPending) mBegin();
}

void clAutoDestructParticleSystem::mBegin() {
    // Counted from the frame the effect first runs (its creation frame).
    for (clParticleData& data : particles) {
        data.Init();
        if (overrideLayer) {
            if (engine::ParticleSystem* system = data.particleSystem.get()) system->sortingLayer = sortingLayerName;
        }
    }
    pStarted = true;
    pBeginPending = false;
}

void clAutoDestructParticleSystem::onLateUpdate() {
    if (!pStarted) return;
    bool anyAlive = false;
    // Process stands left of the ||, so a living system does not short-circuit the calls that stop
    // the later ones.
    for (clParticleData& data : particles) anyAlive = data.Process() || anyAlive;
    if (!autoDestruct || anyAlive) return;
    // Cleared first, so the effect is handed over once and stays idle until mBegin runs again.
    pStarted = false;
    if (clParticlePool* owner = pool.get()) {
        owner->mReturn(*this);
    } else {
        node().destroy();
    }
}
