/*
 * Provides the sound-building parts: seeded noise, band-limited oscillators, filters, a reverb,
 * envelopes and whole-buffer edits. Oscillators take a phase in cycles that Phase advances once
 * per sample; filters likewise carry state between samples, so each voice needs its own instance
 * and must feed it in time order. Envelopes are pure functions of time and can be evaluated
 * anywhere. The buffer functions at the end finish a clip, and most of them edit it in place.
 */
#include "synth.h"

#include <algorithm>
#include <array>

namespace sfx {

// This is SplitMix64: the state steps by a constant and the output is a scrambled copy of it.
// Neighbouring seeds such as 4000 and 4001 therefore give unrelated noise, and a zero state works
// too.
std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeping the top 24 bits fits a float exactly, so the result lies in [0, 1) and never rounds up
// to 1.
float Rng::uni() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }
float Rng::bi() { return uni() * 2.0f - 1.0f; }

// Returns the phase from before the step, so the first sample uses the starting phase. Subtracting
// the floor also handles steps of more than a whole cycle.
double Phase::step(double hz) {
    const double before = value;
    value += hz / kRate;
    value -= std::floor(value);
    return before;
}

float sine(double phase) { return static_cast<float>(std::sin(kTwoPi * phase)); }

namespace {
// Correction around a step discontinuity, t in cycles, dt = increment per sample.
double polyBlep(double t, double dt) {
    // A zero increment would divide by zero below, and a stopped oscillator has no edge to smooth.
    if (dt <= 0.0) return 0.0;
    // Just after the jump the correction climbs from -1 to 0, and just before the next one it
    // climbs from 0 to 1. Halfway through the first sample, t / dt = 0.5 gives -0.25.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

// At phase 0 the raw saw is -1 and the correction -1, so the output is 0, the middle of the jump.
// This softens the aliasing of a bare step.
float sawBlep(double phase, double increment) {
    return static_cast<float>(2.0 * phase - 1.0 - polyBlep(phase, increment));
}

// The wave rises at phase 0 and falls at width, so the second correction is subtracted, with its
// phase shifted to put the falling edge at zero. Its average is 2 * width - 1, for example -0.4 at
// width 0.3, an offset that removeDc can take out later.
float pulseBlep(double phase, double increment, double width) {
    double v = phase < width ? 1.0 : -1.0;
    v += polyBlep(phase, increment);
    double shifted = phase - width;
    if (shifted < 0.0) shifted += 1.0;
    v -= polyBlep(shifted, increment);
    return static_cast<float>(v);
}

float triangle(double phase) { return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase); }

void OnePole::setCutoff(double hz) { a_ = static_cast<float>(1.0 - std::exp(-kTwoPi * hz / kRate)); }

float OnePole::lowpass(float x) {
    z_ += a_ * (x - z_);
    return z_;
}

void Svf::set(double hz, double q) {
    // The tangent blows up at half the sample rate, so the cutoff stays below it. Only
    // coefficients change here, which lets a caller sweep the cutoff in the middle of a note.
    hz = std::clamp(hz, 10.0, 0.45 * kRate);
    g_ = static_cast<float>(std::tan(kPi * hz / kRate));
    k_ = static_cast<float>(1.0 / std::max(q, 0.05));
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
    a2_ = g_ * a1_;
    a3_ = g_ * a2_;
}

// Low, band and high outputs come from one step of the two integrators, and low + k * band + high
// equals the input. Each call advances the state, so calling twice for one sample would distort
// the filter.
Svf::Out Svf::tick(float x) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
}

void Resonator::set(double hz, double bandwidth) {
    const double t = 1.0 / kRate;
    c_ = static_cast<float>(-std::exp(-kTwoPi * bandwidth * t));
    b_ = static_cast<float>(2.0 * std::exp(-kPi * bandwidth * t) * std::cos(kTwoPi * hz * t));
    // Makes the gain 1 for a constant input: once y settles, y = a * x + (b + c) * y gives y = x.
    a_ = 1.0f - b_ - c_;
}

float Resonator::tick(float x) {
    const float y = a_ * x + b_ * y1_ + c_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
}

// Eight parallel combs build the decaying echoes and four allpasses in series smear them. The
// buffer keeps its length, so callers must append silence for the tail to ring into.
void reverb(Buffer& buffer, float wet, float roomSize, float damping) {
    // Delay lengths in samples at 44.1 kHz: mutually prime-ish so the echoes do not pile up.
    static constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    static constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    std::array<Comb, kCombs.size()> combs;
    for (std::size_t i = 0; i < combs.size(); ++i) combs[i].line.assign(static_cast<std::size_t>(kCombs[i]), 0.0f);
    std::array<std::vector<float>, kAllpasses.size()> allpasses;
    std::array<std::size_t, kAllpasses.size()> apPos{};
    for (std::size_t i = 0; i < allpasses.size(); ++i)
        allpasses[i].assign(static_cast<std::size_t>(kAllpasses[i]), 0.0f);
    // A room size of 0.8 gives 0.924. The feedback must stay below 1 or the echoes would not die
    // away, so roomSize belongs in 0 to 1.
    const float feedback = 0.7f + 0.28f * roomSize;
    for (float& sample : buffer) {
        const float in = sample * 0.015f;
        float out = 0.0f;
        for (Comb& c : combs) {
            const float y = c.line[c.pos];
            // Lowpassing the feedback makes high frequencies fade faster than low ones with each
            // pass.
            c.store = y * (1.0f - damping) + c.store * damping;
            c.line[c.pos] = in + c.store * feedback;
            if (++c.pos == c.line.size()) c.pos = 0;
            out += y;
        }
        for (std::size_t i = 0; i < allpasses.size(); ++i) {
            std::vector<float>& line = allpasses[i];
            const float delayed = line[apPos[i]];
            // The line must be written before out is overwritten, because both results need the
            // incoming value.
            line[apPos[i]] = out + delayed * 0.5f;
            out = delayed - out;
            if (++apPos[i] == line.size()) apPos[i] = 0;
        }
        sample += out * wet;
    }
}

float attackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return expDecay(t - attack, tau);
}

// Release starts from the level reached when the gate ends, even in mid-attack: a 0.2 s gate with
// a 0.35 s attack fades from about 0.57. Zero attack, decay or release skips its stage without
// dividing by zero.
float adsr(double t, double attack, double decay, float sustain, double gateLength, double release) {
    auto held = [&](double u) -> double {
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.0 - (1.0 - sustain) * (u - attack) / decay;
        return sustain;
    };
    if (t < 0.0) return 0.0f;
    if (t < gateLength) return static_cast<float>(held(t));
    const double r = t - gateLength;
    if (r >= release) return 0.0f;
    return static_cast<float>(held(gateLength) * (1.0 - r / release));
}

void addAt(Buffer& dst, const Buffer& src, double atSeconds, float gain) {
    const std::size_t start = samplesFor(atSeconds);
    // The destination grows to hold the whole source, so nothing is cut off.
    if (dst.size() < start + src.size()) dst.resize(start + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[start + i] += src[i] * gain;
}

float peakOf(const Buffer& buffer) {
    float peak = 0.0f;
    for (float s : buffer) peak = std::max(peak, std::abs(s));
    return peak;
}

void normalize(Buffer& buffer, float peak) {
    const float current = peakOf(buffer);
    // A silent or empty buffer is left as it is, since there is no peak to scale from.
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& s : buffer) s *= gain;
}

void fadeIn(Buffer& buffer, double seconds) {
    const std::size_t n = std::min(buffer.size(), samplesFor(seconds));
    for (std::size_t i = 0; i < n; ++i) buffer[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fadeOut(Buffer& buffer, double seconds) {
    const std::size_t n = std::min(buffer.size(), samplesFor(seconds));
    const std::size_t start = buffer.size() - n;
    for (std::size_t i = 0; i < n; ++i) {
        // Counting from i + 1 makes the last sample exactly zero, so the clip ends without a
        // click.
        const double x = static_cast<double>(i + 1) / static_cast<double>(n);
        buffer[start + i] *= static_cast<float>(0.5 + 0.5 * std::cos(kPi * x));
    }
}

void removeDc(Buffer& buffer) {
    // 12 Hz highpass: keeps the thumps but stops a clip from sitting off centre.
    OnePole dc;
    dc.setCutoff(12.0);
    for (float& s : buffer) s = dc.highpass(s);
}

void trimTail(Buffer& buffer, float floor) {
    std::size_t end = buffer.size();
    while (end > 0 && std::abs(buffer[end - 1]) < floor) --end;
    // Keeps 10 ms after the last sample that reaches the floor, and never lengthens the buffer.
    buffer.resize(std::min(buffer.size(), end + samplesFor(0.01)));
}

// The render must hold at least loopLength + fadeLength samples, and the fade may not exceed the
// loop. With a fade of 100, the last output is render[99] and the first is render[100]. The cosine
// and sine weights keep the combined power steady.
Buffer crossfadeLoop(const Buffer& render, std::size_t loopLength, std::size_t fadeLength) {
    // Output i is render[fade + i]; the last `fade` samples blend towards render[i], which is
    // what precedes render[fade] — so the end runs straight into the start.
    Buffer out(loopLength, 0.0f);
    for (std::size_t i = 0; i < loopLength; ++i) out[i] = render[fadeLength + i];
    for (std::size_t j = 0; j < fadeLength; ++j) {
        const std::size_t i = loopLength - fadeLength + j;
        const double w = static_cast<double>(j + 1) / static_cast<double>(fadeLength);
        const float from = static_cast<float>(std::cos(0.5 * kPi * w));
        const float to = static_cast<float>(std::sin(0.5 * kPi * w));
        out[i] = render[fadeLength + i] * from + render[j] * to;
    }
    return out;
}

void wrapTail(Buffer& buffer, std::size_t loopLength) {
    if (buffer.size() <= loopLength) {
        buffer.resize(loopLength, 0.0f);
        return;
    }
    // A tail longer than the loop folds several times: with a loop of 1000, sample 2300 is added
    // to sample 300. The loop length must be above zero.
    for (std::size_t i = loopLength; i < buffer.size(); ++i) buffer[i % loopLength] += buffer[i];
    buffer.resize(loopLength);
}

}  // namespace sfx
