// Building blocks every sound of the game is made from: a seeded noise source, oscillators,
// filters, envelopes, a small reverb and buffer helpers. Everything is deterministic: the
// same calls give the same samples on every run.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Buffer = std::vector<float>;

inline std::size_t samplesFor(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }
inline double timeOf(std::size_t index) { return static_cast<double>(index) / kRate; }

// splitmix64: small, fast, and the same sequence everywhere for a seed.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    float uni();  // [0, 1)
    float bi();   // [-1, 1)
    float range(float lo, float hi) { return lo + (hi - lo) * uni(); }

private:
    std::uint64_t state_;
};

// Phase accumulator in cycles; the oscillators below read it.
struct Phase {
    double value = 0.0;
    // Advances by one sample at the given frequency and returns the phase before the step.
    double step(double hz);
};

float sine(double phase);
// Band-limited (polyBLEP) saw and pulse: bright music voices without harsh aliasing.
float sawBlep(double phase, double increment);
float pulseBlep(double phase, double increment, double width);
float triangle(double phase);

// One-pole smoother: cheap lowpass/highpass for tone shaping.
class OnePole {
public:
    void setCutoff(double hz);
    float lowpass(float x);
    float highpass(float x) { return x - lowpass(x); }

private:
    float a_ = 1.0f;
    float z_ = 0.0f;
};

// Topology-preserving state-variable filter: stays stable while the cutoff sweeps every sample.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void set(double hz, double q);
    Out tick(float x);
    float low(float x) { return tick(x).low; }
    float band(float x) { return tick(x).band; }
    float high(float x) { return tick(x).high; }

private:
    float g_ = 0.0f, k_ = 1.0f, a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

// Two-pole resonator with unity gain at 0 Hz: one formant of a voice.
class Resonator {
public:
    void set(double hz, double bandwidth);
    float tick(float x);

private:
    float a_ = 1.0f, b_ = 0.0f, c_ = 0.0f, y1_ = 0.0f, y2_ = 0.0f;
};

// Mono reverb from parallel damped combs and series allpasses; adds the wet signal in place.
void reverb(Buffer& buffer, float wet, float roomSize, float damping);

// Envelopes, all in seconds.
inline float expDecay(double t, double tau) { return static_cast<float>(std::exp(-t / tau)); }
float attackDecay(double t, double attack, double tau);
float adsr(double t, double attack, double decay, float sustain, double gateLength, double release);

inline float softClip(float x) { return std::tanh(x); }
inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Buffer helpers.
void addAt(Buffer& dst, const Buffer& src, double atSeconds, float gain);
float peakOf(const Buffer& buffer);
void normalize(Buffer& buffer, float peak);
void fadeIn(Buffer& buffer, double seconds);
void fadeOut(Buffer& buffer, double seconds);
void removeDc(Buffer& buffer);
// Drops the end of a clip once it stays below `floor` (relative to full scale).
void trimTail(Buffer& buffer, float floor);
// A loop of exactly loopLength samples from a longer render: the part past the loop is
// cross-faded into its beginning, so the last sample leads smoothly into the first.
Buffer crossfadeLoop(const Buffer& render, std::size_t loopLength, std::size_t fadeLength);
// Music: what rings past the loop end (reverb, releases) is folded back onto its start, as
// it would ring into the next pass when the track repeats.
void wrapTail(Buffer& buffer, std::size_t loopLength);

}  // namespace sfx
