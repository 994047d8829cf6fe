// A CPU particle system: emission by rate and bursts, simple motion, colour and size over life.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {

// A CPU particle system on its node: emits from the node's position for `duration`
// seconds (again and again when looping), after `startDelay`.
class ParticleSystem : public Component {
public:
    ParticleSystem() : Component(DrawKind::Particles) {}
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 0;
    };
    float duration = 1.0f;
    bool looping = false;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.3f;
    float spreadAngle = 25.0f;  // degrees around the node's up axis
    engine::Vec3 gravity{0.0f, -4.0f, 0.0f};
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<Burst> bursts;
    int maxParticles = 500;
    // Over a particle's life: colour and size go from start to end.
    engine::Color startColor = engine::Color::white();
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeFactor = 1.0f;  // size at death, as a part of startSize
    engine::TextureId texture = engine::kNoTexture;
    bool additive = false;
    int sortingLayer = 0;
    bool playOnAwake = true;

    struct Particle {
        engine::Vec3 position;
        engine::Vec3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    void play();
    void stop();  // no more emission; live particles finish
    void clear();
    // As when it was made: no particles, its generator from the start, playing. A reused
    // effect looks exactly like a new one.
    void restart();
    // Room for maxParticles now, so emitting never allocates later.
    void reserveParticles();
    bool isPlaying() const { return playing_; }
    // Emitting, delayed, or with particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Moves the system on by `seconds` (the engine calls it every frame with the frame time).
    void simulate(float seconds);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
    std::size_t nextBurst_ = 0;
    static constexpr std::uint32_t kFirstSeed = 0x9e3779b9u;
    std::uint32_t seed_ = kFirstSeed;  // its own generator: effects never touch the game's
};

}  // namespace engine
