/*
 * Renders a keyframed voice into one buffer of samples. For each sample, speak blends the two keys
 * around the current time, runs a pulse train and breath noise through five resonators in series,
 * and adds the hiss after them. The phase, the filters and the random source carry state from one
 * sample to the next, so samples must be made in order. Levelling, saturation and the closing fade
 * then work on the finished clip.
 */
#include "voice.h"

#include <algorithm>
#include <array>

namespace sfx {

Formants formantsOf(std::string_view sound) {
    struct Entry {
        std::string_view name;
        Formants f;
    };
    // Names are case-sensitive: "i" and "I" are different vowels.
    static constexpr std::array<Entry, 13> kTable = {{{"i", {270, 2290, 3010}},
                                                      {"I", {390, 1990, 2550}},
                                                      {"e", {530, 1840, 2480}},
                                                      {"ae", {660, 1720, 2410}},
                                                      {"a", {750, 1150, 2440}},
                                                      {"uh", {620, 1200, 2390}},
                                                      {"aw", {570, 840, 2410}},
                                                      {"o", {460, 800, 2400}},
                                                      {"u", {310, 870, 2240}},
                                                      {"er", {490, 1350, 1690}},
                                                      {"l", {380, 880, 2600}},
                                                      {"m", {260, 1100, 2300}},
                                                      {"n", {260, 1500, 2500}}}};
    for (const Entry& e : kTable)
        if (e.name == sound) return e.f;
    // Index 5 is "uh"; a row inserted above it would change what unknown names sound like.
    return kTable[5].f;  // neutral vowel
}

namespace {

VoiceKey lerpKey(const VoiceKey& a, const VoiceKey& b, double t) {
    const double span = b.t - a.t;
    // Times outside the two keys hold the nearer one, and a zero-length span takes b. With keys at
    // 0.2 s and 0.6 s, t = 0.3 gives w = 0.25, so a pitch going from 100 to 140 Hz reads 110.
    const float w = span > 0.0 ? static_cast<float>(std::clamp((t - a.t) / span, 0.0, 1.0)) : 1.0f;
    auto mix = [w](float x, float y) { return x + (y - x) * w; };
    return {t,
            mix(a.f0, b.f0),
            {mix(a.formants.f1, b.formants.f1), mix(a.formants.f2, b.formants.f2), mix(a.formants.f3, b.formants.f3)},
            mix(a.voiced, b.voiced),
            mix(a.breath, b.breath),
            mix(a.hiss, b.hiss),
            mix(a.hissHz, b.hissHz)};
}

// Derivative of a Rosenberg glottal pulse: a sharp closure gives the voice its buzz.
float glottalFlow(double phase) {
    // Shares of one cycle: the flow rises to 1 over the first 42%, falls to 0 over the next 16%
    // and rests for the remainder. This is the flow itself; speak takes the slope by differencing
    // samples.
    constexpr double open = 0.42, close = 0.16;
    if (phase < open) return static_cast<float>(0.5 * (1.0 - std::cos(kPi * phase / open)));
    if (phase < open + close) return static_cast<float>(std::cos(0.5 * kPi * (phase - open) / close));
    return 0.0f;
}

}  // namespace

Buffer speak(const std::vector<VoiceKey>& keys, const VoiceStyle& style) {
    if (keys.empty()) return {};
    // The last key sets the length, so keys must be in time order.
    const std::size_t n = samplesFor(keys.back().t);
    Buffer out(n, 0.0f);
    Rng rng(style.seed);
    std::array<Resonator, 5> cascade;
    Svf hissBand;
    OnePole tilt;
    tilt.setCutoff(600.0 + 5000.0 * style.brightness);
    OnePole breathTone;
    breathTone.setCutoff(5000.0);
    double phase = 0.0;
    float lastFlow = 0.0f;
    float lastOut = 0.0f;
    float periodPitch = 1.0f, periodAmp = 1.0f;
    bool oddPeriod = false;
    // Moves only forward and stops at the second-last key, which keeps seg + 1 valid. Two keys at
    // the same time make a sudden jump, because the empty segment between them is stepped over.
    std::size_t seg = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = timeOf(i);
        while (seg + 2 < keys.size() && t >= keys[seg + 1].t) ++seg;
        const VoiceKey k = keys.size() == 1 ? keys[0] : lerpKey(keys[seg], keys[seg + 1], t);

        const double vibrato = 1.0 + style.vibratoDepth * std::sin(kTwoPi * style.vibratoHz * t);
        const double f0 = k.f0 * vibrato * periodPitch;
        // Phase counts cycles: 110 Hz adds about 0.0025 per sample, one period in about 401
        // samples. Keeping the remainder at the wrap stops the pitch from snapping to whole
        // samples.
        phase += f0 / kRate;
        if (phase >= 1.0) {
            // A new glottal period: pick this period's wobble.
            phase -= 1.0;
            periodPitch = 1.0f + style.jitter * rng.bi();
            periodAmp = 1.0f + style.shimmer * rng.bi();
            oddPeriod = !oddPeriod;
            // With rough at 0.3 every second period drops to 70%, so the pattern repeats at half
            // the pitch.
            if (oddPeriod) periodAmp *= 1.0f - style.rough;
        }
        const float flow = glottalFlow(phase);
        // The slope per millisecond, so the level does not hang on the sample rate.
        const float pulse = (flow - lastFlow) * static_cast<float>(kRate / 1000.0);
        lastFlow = flow;
        // Noise is drawn even when breath is zero. Adding, removing or reordering draws changes
        // the samples that follow for a given seed.
        const float source = tilt.lowpass(pulse) * k.voiced * periodAmp + breathTone.lowpass(rng.bi()) * k.breath * 3.0f;

        // Filters are retuned every 16 samples, about 0.36 ms. Sample 0 is included, so they are
        // set before their first tick.
        if ((i & 15) == 0) {
            const float s = style.formantScale;
            cascade[0].set(k.formants.f1 * s, 80.0);
            cascade[1].set(k.formants.f2 * s, 100.0);
            cascade[2].set(k.formants.f3 * s, 160.0);
            cascade[3].set(3300.0 * s, 250.0);
            cascade[4].set(3850.0 * s, 300.0);
            hissBand.set(k.hissHz, 1.2);
        }
        float y = source;
        for (Resonator& r : cascade) y = r.tick(y);
        // Lift the upper formants a little, where a shout carries its edge.
        const float lifted = y + style.brightness * 6.0f * (y - lastOut);
        // Keeps the value before the lift; storing the lifted one would feed the boost back into
        // itself.
        lastOut = y;
        y = lifted;
        y += hissBand.band(rng.bi()) * k.hiss;
        out[i] = y;
    }
    removeDc(out);
    // Levelling comes before the drive, so drive means the same for quiet and loud voices: a
    // sample at 1.0 with drive 2 becomes tanh(2), about 0.96.
    normalize(out, 1.0f);
    if (style.drive > 1.0f) {
        for (float& s : out) s = softClip(s * style.drive);
    }
    fadeOut(out, 0.02);  // breath noise may still be on at the last keyframe
    return out;
}

}  // namespace sfx
