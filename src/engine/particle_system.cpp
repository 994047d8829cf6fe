// CPU particle systems: emission by rate and bursts over a cycle, simple ballistic motion,
// colour and size over life. Each system has its own small generator so effects never
// change the game's random sequence.
#include "engine/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/math.h"
#include "engine/node.h"
#include "engine/time.h"

namespace engine {

namespace {
// Float sums of frame times fall a hair short of round figures; this much short still counts.
constexpr float kTimeSlack = 1e-4f;

float nextUnit(std::uint32_t& state) {
    // xorshift32: plenty for sparks and smoke.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
}
}  // namespace

void ParticleSystem::onCreate() {
    if (playOnAwake) play();
}

void ParticleSystem::onUpdate() { simulate(engine::time().frameTime()); }

void ParticleSystem::play() {
    playing_ = true;
    cycleTime_ = 0.0f;
    delayLeft_ = std::max(0.0f, startDelay);
    emitDebt_ = 0.0f;
    nextBurst_ = 0;
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::restart() {
    particles_.clear();
    seed_ = kFirstSeed;
    play();
}

void ParticleSystem::reserveParticles() { particles_.reserve(static_cast<std::size_t>(std::max(0, maxParticles))); }

void ParticleSystem::emit(int count) {
    const Transform& t = transform();
    engine::Vec3 origin = t.position();
    engine::Quat rotation = t.rotation();
    // One allocation for the whole budget rather than a growing vector.
    if (count > 0 && particles_.capacity() < static_cast<std::size_t>(std::max(0, maxParticles))) reserveParticles();
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // A direction inside a cone around the node's up axis.
        float angle = spreadAngle * kDegreesToRadians * std::sqrt(nextUnit(seed_));
        float around = 6.2831853f * nextUnit(seed_);
        engine::Vec3 local{std::sin(angle) * std::cos(around), std::cos(angle), std::sin(angle) * std::sin(around)};
        Particle p;
        p.position = origin;
        p.velocity = rotation.rotate(local) * startSpeed;
        p.lifetime = std::max(0.01f, startLifetime);
        particles_.push_back(p);
    }
}

void ParticleSystem::simulate(float seconds) {
    if (!(seconds > 0.0f)) return;
    // Age and move what is alive first, so particles born this step start at the emitter.
    for (Particle& p : particles_) {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
    if (!playing_) return;
    float left = seconds;
    if (delayLeft_ > 0.0f) {
        float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
        // Steps that add up to the delay should end it, float sums or not.
        if (delayLeft_ < kTimeSlack) delayLeft_ = 0.0f;
        if (left <= kTimeSlack) return;
    }
    float cycle = std::max(0.001f, duration);
    while (left > kTimeSlack && playing_) {
        float step = std::min(left, cycle - cycleTime_);
        float end = cycleTime_ + step;
        for (; nextBurst_ < bursts.size(); ++nextBurst_) {
            if (bursts[nextBurst_].time > end) break;
            if (bursts[nextBurst_].time >= cycleTime_) emit(bursts[nextBurst_].count);
        }
        emitDebt_ += emissionRate * step;
        int whole = static_cast<int>(emitDebt_ + kTimeSlack);
        emitDebt_ -= static_cast<float>(whole);
        emit(whole);
        cycleTime_ = end;
        left -= step;
        if (cycleTime_ >= cycle - kTimeSlack) {
            if (looping) {
                cycleTime_ = 0.0f;
                nextBurst_ = 0;
            } else {
                playing_ = false;
            }
        }
    }
}

}  // namespace engine
