/*
 * Renders game sound effects from oscillators, seeded noise, filters and a keyframed voice. Small
 * helpers each render one layer into a buffer of their own and mix it into the caller's at a given
 * time and level; the builders stack such layers, often add reverb, and pass the sum through
 * finish. Looping sounds skip finish, since a fade would break the seam, and go through
 * crossfadeLoop and normalize instead. Random streams start from literal seeds and no builder
 * shares state with another, so changing a seed, or the number or order of draws, changes the
 * sound. A table at the end ties each sound's name to its builder and a loop flag.
 */
#include "effects.h"

#include <algorithm>
#include <array>

#include "voice.h"

namespace sfx {
namespace {

// The buffer has to start silent because layers are summed into it; rocketFire and ricochet, for
// example, write with += over what is already there.
Buffer make(double seconds) { return Buffer(samplesFor(seconds), 0.0f); }

// Every one-shot ends here: centred, at its level, and faded so it never ends on a click.
Buffer finish(Buffer b, float level, double fade = 0.02) {
    // The order of these four steps matters. An offset left in would distort the level
    // measurement, the trim threshold is an absolute value and so means the same for each sound
    // only once the level is set, and the fade has to lie on the end that remains after trimming.
    removeDc(b);
    normalize(b, level);
    trimTail(b, 0.0005f);  // about -66 dB: the tail has rung out
    fadeOut(b, fade);
    return b;
}

// ---------------------------------------------------------------- shared parts

// A short mechanical click: a noise tick plus a few stiff metal modes.
void addClick(Buffer& b, double at, double hz, float level, std::uint64_t seed) {
    // 0.06 s is five times the longest decay constant used below (0.012), so the click has died
    // away before the buffer ends.
    Buffer c = make(0.06);
    Rng rng(seed);
    Svf band;
    // The noise band sits at 1.6 times the base pitch, between the first mode at 1.0 and the
    // second at 2.71.
    band.set(hz * 1.6, 1.5);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = timeOf(i);
        const float tick = band.band(rng.bi()) * expDecay(t, 0.003);
        // The ratios 2.71 and 4.13 are not whole numbers, so the partials don't fuse into a
        // musical note. With hz = 1700 they lie near 4607 and 7021 Hz, and the higher ones decay
        // faster.
        const float modes = sine(hz * t) * expDecay(t, 0.012) + 0.6f * sine(hz * 2.71 * t) * expDecay(t, 0.008) +
                            0.4f * sine(hz * 4.13 * t) * expDecay(t, 0.005);
        c[i] = tick * 2.5f + modes * 0.4f;
    }
    addAt(b, c, at, level);
}

// Metal sliding on metal: a band of noise that sweeps as the part travels.
void addSlide(Buffer& b, double at, double length, double fromHz, double toHz, float level, std::uint64_t seed) {
    Buffer c = make(length);
    Rng rng(seed);
    Svf band;
    for (std::size_t i = 0; i < c.size(); ++i) {
        // x runs from 0 towards 1 over the slide. The half sine below is zero at both ends, so the
        // slide needs no separate fade to start and stop without a click.
        const double x = timeOf(i) / length;
        // The centre moves linearly and is set again on each sample. For 1400 to 2600 Hz it is at
        // 2000 Hz halfway through.
        band.set(fromHz + (toHz - fromHz) * x, 2.5);
        c[i] = band.band(rng.bi()) * static_cast<float>(std::sin(kPi * x));
    }
    addAt(b, c, at, level);
}

// A decaying low sine that drops in pitch: the weight of a hit.
void addThump(Buffer& b, double at, double hz, double tau, float level) {
    // The length follows the decay, so short thumps stay cheap: tau 0.05 gives 0.4 s. The cap of
    // 2.5 s takes effect once tau exceeds 0.3125.
    Buffer c = make(std::min(8.0 * tau, 2.5));
    Phase p;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = timeOf(i);
        // The pitch starts at 2.2 times hz and settles within a few hundredths of a second, so 90
        // Hz begins at 198. The running phase keeps the wave continuous while the frequency moves;
        // sine(f * t) with a changing f would give the wrong pitch.
        c[i] = sine(p.step(hz * (1.0 + 1.2 * expDecay(t, 0.012)))) * attackDecay(t, 0.002, tau);
    }
    addAt(b, c, at, level);
}

// Filtered noise with an attack/decay envelope; the band sweeps from one centre to another.
void addNoise(Buffer& b, double at, double length, double fromHz, double toHz, double q, double attack,
              double tau, float level, std::uint64_t seed, bool lowpass = false) {
    // A given seed repeats the same noise, so layers that sound together take different seeds;
    // otherwise they would add up as one louder noise rather than as separate textures.
    Buffer c = make(length);
    Rng rng(seed);
    Svf f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = timeOf(i);
        // The sweep is geometric, equal ratios in equal times: 5000 to 2000 Hz passes about 3162
        // halfway. Both ends must therefore be above zero. Updating every eighth sample saves the
        // cost of pow and of the filter setup, and i = 0 is included, so the filter is set before
        // its first tick.
        if ((i & 7) == 0) f.set(fromHz * std::pow(toHz / fromHz, t / length), q);
        // One tick yields the outputs together; the lowpass flag only chooses which one is kept,
        // and the swept frequency then acts as a cutoff instead of a band centre.
        const Svf::Out o = f.tick(rng.bi());
        c[i] = (lowpass ? o.low : o.band) * attackDecay(t, attack, tau);
    }
    addAt(b, c, at, level);
}

// Struck metal: inharmonic plate modes, higher ones dying faster, over a sharp tick.
void addMetal(Buffer& b, double at, double baseHz, double tau, float level, std::uint64_t seed) {
    static constexpr std::array<double, 6> kRatios = {1.0, 2.32, 4.25, 6.63, 9.38, 12.1};
    Rng rng(seed);
    std::array<double, kRatios.size()> freqs{};
    std::array<float, kRatios.size()> amps{};
    for (std::size_t m = 0; m < kRatios.size(); ++m) {
        // The seed detunes each mode by a few percent, so two hits with the same base pitch but
        // different seeds don't sound identical.
        freqs[m] = baseHz * kRatios[m] * (1.0 + 0.04 * rng.bi());
        // m / 2 is integer division, so the modes are scaled down in pairs by 1, 1, 2, 2, 3, 3.
        amps[m] = rng.range(0.4f, 1.0f) / static_cast<float>(1 + m / 2);
        // High modes are muted rather than skipped, after both draws are made, so the tick noise
        // below starts at the same place in the random stream whatever baseHz is. With baseHz 1750
        // the last two modes, near 16400 and 21200 Hz, are silenced.
        if (freqs[m] > 12000.0) amps[m] = 0.0f;  // small parts ring that high only for an instant
    }
    Buffer c = make(std::min(6.0 * tau, 2.5));
    Svf tick;
    tick.set(5000.0, 0.8);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = timeOf(i);
        float v = tick.high(rng.bi()) * expDecay(t, 0.002) * 1.5f;
        // The decay shortens with the mode number: the first mode rings with tau itself, the sixth
        // with tau / 4, since 1 + 0.6 * 5 = 4.
        for (std::size_t m = 0; m < freqs.size(); ++m)
            v += amps[m] * sine(freqs[m] * t) * expDecay(t, tau / (1.0 + 0.6 * static_cast<double>(m)));
        c[i] = v;
    }
    addAt(b, c, at, level);
}

// Bell-like FM tone for the interface chimes.
void addBell(Buffer& b, double at, double hz, double tau, float level) {
    Buffer c = make(std::min(6.0 * tau, 2.0));
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = timeOf(i);
        // The modulation depth starts at 2.2 and falls away with a constant of 0.15 s, so the
        // strike is bright and the ring that follows is close to a plain sine.
        const double index = 2.2 * std::exp(-t / 0.15);
        // A modulator at 3.5 times the carrier places sidebands between the harmonics, which gives
        // the tone its metallic, bell-like edge.
        const double mod = index * std::sin(kTwoPi * hz * 3.5 * t);
        // The octave partial fades in 0.4 of the main decay, so it colours the attack and leaves
        // the fundamental to ring alone.
        c[i] = static_cast<float>(std::sin(kTwoPi * hz * t + mod)) * attackDecay(t, 0.002, tau) +
               0.3f * sine(hz * 2.0 * t) * attackDecay(t, 0.002, tau * 0.4);
    }
    addAt(b, c, at, level);
}

// Square-ish arcade tone: coins and power-ups.
void addChip(Buffer& b, double at, double hz, double length, float level, double vibrato = 0.0) {
    Buffer c = make(length);
    Phase p;
    OnePole soft;
    soft.setCutoff(5000.0);
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double t = timeOf(i);
        // With the default vibrato of 0 this is just hz; otherwise the pitch swings seven times a
        // second by that fraction.
        const double f = hz * (1.0 + vibrato * std::sin(kTwoPi * 7.0 * t));
        const double ph = p.step(f);
        // pulseBlep smooths the edges of the pulse to limit aliasing and needs the phase step per
        // sample, so it gets f / kRate with the vibrato included.
        const float tone = 0.6f * pulseBlep(ph, f / kRate, 0.25) + 0.5f * sine(ph);
        // The last two envelope times are 0.6 and 0.4 of the length and add up to the whole note,
        // so a note of 0.5 s uses 0.3 and 0.2.
        c[i] = soft.lowpass(tone) * adsr(t, 0.003, 0.05, 0.6f, length * 0.6, length * 0.4);
    }
    addAt(b, c, at, level);
}

// ---------------------------------------------------------------- guns

struct Shot {
    // Shots are filled in by position in the gunshot calls below, so adding or moving a field
    // means reordering the numbers in each of those calls.
    std::uint64_t seed;
    double length;
    float crack;       // level of the supersonic crack
    double crackTau;
    double bodyHz;     // muzzle blast brightness
    // Decay of the main blast; the mid-range punch uses 0.7 of it.
    double bodyTau;
    // The pitch the thump settles at; it starts at three times this value.
    double thumpHz;
    double thumpTau;
    float thump;
    double tailTau;    // the echo of the shot off the road side
    double tailHz;
    // Gain into the soft clipper for crack, body and punch. Higher values give a denser, more
    // distorted blast and leave the thump and the tail alone.
    float drive;
    float room;
};

// Crack, body and punch filter the same noise sample, so they act as one event, while the tail has
// a draw of its own. The result comes back with its reverb but not finished, so that callers can
// still lay dry mechanical sounds over it and level the whole once.
Buffer gunshot(const Shot& s) {
    Buffer b = make(s.length);
    Rng rng(s.seed);
    Svf crackF, bodyF, punchF, tailF;
    crackF.set(3200.0, 0.7);
    punchF.set(600.0, 1.2);
    tailF.set(s.tailHz, 0.6);
    Phase thump;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const float w = rng.bi();
        const float crack = crackF.high(w) * expDecay(t, s.crackTau) * s.crack;
        // The blast's cutoff drops to 0.3 of its starting value: for 2600 Hz it falls towards 780,
        // which turns the sharp onset into a dull roar.
        if ((i & 7) == 0) bodyF.set(s.bodyHz * (0.3 + 0.7 * expDecay(t, 0.025)), 0.8);
        // The blast is noise: what a phone speaker can play. The low thump only adds weight.
        const float body = bodyF.low(w) * expDecay(t, s.bodyTau) * 4.0f;
        const float punch = punchF.band(w) * expDecay(t, s.bodyTau * 0.7) * 2.0f;
        const float th = sine(thump.step(s.thumpHz * (1.0 + 2.0 * expDecay(t, 0.008)))) * expDecay(t, s.thumpTau) * s.thump;
        const float tail = tailF.low(rng.bi()) * attackDecay(t, 0.015, s.tailTau) * 1.2f;
        // The thump has a clipper of its own, so that the loud low sine doesn't squash the noise
        // along with it. The tail is added unclipped, so drive doesn't bring up the echo.
        b[i] = softClip(s.drive * (crack + body + punch)) * 0.8f + softClip(th) * 0.45f + tail;
    }
    reverb(b, s.room, 0.55f, 0.45f);
    return b;
}

Buffer gunFire() {
    return finish(gunshot({11, 0.6, 0.6f, 0.004, 2600, 0.045, 120, 0.035, 1.0f, 0.18, 900, 2.5f, 0.25f}), 0.94f, 0.05);
}

Buffer shotgunFire() {
    Buffer b = gunshot({12, 1.1, 0.7f, 0.006, 1900, 0.085, 80, 0.06, 1.2f, 0.35, 700, 3.5f, 0.35f});
    // Pump: slide back, click, slide forward, click.
    addSlide(b, 0.50, 0.07, 1400, 2600, 0.10f, 121);
    // Each click lands where its slide ends: 0.50 + 0.07 = 0.57 and 0.66 + 0.06 = 0.72. Move a
    // slide and its click has to move too.
    addClick(b, 0.57, 1700, 0.25f, 122);
    addSlide(b, 0.66, 0.06, 2600, 1500, 0.10f, 123);
    addClick(b, 0.72, 2100, 0.30f, 124);
    // The finish comes after the pump, so blast and mechanics are levelled together and keep their
    // balance.
    return finish(b, 0.94f, 0.05);
}

// The body decay of 0.028 s is the shortest of the gunshot calls, which keeps quickly repeated
// shots distinct.
Buffer smgFire() {
    return finish(gunshot({13, 0.3, 0.6f, 0.003, 3200, 0.028, 150, 0.02, 0.9f, 0.08, 1100, 2.5f, 0.15f}), 0.9f, 0.04);
}

Buffer rocketFire() {
    Buffer b = make(1.4);
    // Launch pop, then the motor's hiss-roar that thins as the rocket leaves.
    addThump(b, 0.0, 90, 0.09, 0.9f);
    // A burst of noise lasting 0.08 s gives the pop an edge, since a 90 Hz thump alone is hardly
    // heard on a small speaker.
    addNoise(b, 0.0, 0.08, 5000, 2000, 0.7, 0.001, 0.015, 0.6f, 51);
    Rng rng(52);
    Svf roar, hiss;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        if ((i & 7) == 0) {
            // The cutoffs fall for 1.2 s, the roar from 700 to 350 Hz and the hiss from 3500 to
            // 2000, and the min holds them there for the rest of the 1.4 s clip.
            roar.set(700.0 - 350.0 * std::min(t / 1.2, 1.0), 0.9);
            hiss.set(3500.0 - 1500.0 * std::min(t / 1.2, 1.0), 1.2);
        }
        const float w = rng.bi();
        // The envelope is shifted by 0.02 s so that the motor builds up behind the launch pop.
        const float env = attackDecay(t - 0.02, 0.06, 0.45);
        const float flutter = 0.8f + 0.2f * sine(23.0 * t);
        b[i] += (roar.low(w) * 2.5f + hiss.band(w) * 1.2f) * env * flutter;
    }
    // Clipping the sum binds pop and motor together. It comes before the reverb so that the echoes
    // themselves aren't distorted.
    for (float& s : b) s = softClip(s * 1.6f);
    reverb(b, 0.3f, 0.6f, 0.4f);
    return finish(b, 0.92f, 0.2);
}

Buffer boltActionFire() {
    Buffer b = gunshot({14, 1.3, 0.9f, 0.005, 2300, 0.07, 100, 0.05, 1.1f, 0.45, 800, 3.0f, 0.35f});
    // Bolt up, back, forward, down.
    addClick(b, 0.62, 1500, 0.20f, 141);
    // The bolt slides end a little before their clicks, at 0.75 against 0.78 and at 0.94 against
    // 0.96, so each stop is heard as a separate knock.
    addSlide(b, 0.66, 0.09, 1800, 3000, 0.09f, 142);
    addClick(b, 0.78, 2300, 0.22f, 143);
    addSlide(b, 0.86, 0.08, 3000, 1700, 0.09f, 144);
    addClick(b, 0.96, 1800, 0.28f, 145);
    return finish(b, 0.94f, 0.05);
}

Buffer fastRifleFire() {
    return finish(gunshot({15, 0.4, 0.8f, 0.004, 3000, 0.038, 130, 0.03, 1.0f, 0.12, 1000, 2.8f, 0.2f}), 0.92f, 0.04);
}

Buffer chainGunFire() {
    Buffer b = gunshot({16, 0.3, 0.5f, 0.003, 2100, 0.035, 90, 0.03, 1.2f, 0.1, 650, 4.0f, 0.15f});
    addClick(b, 0.0, 900, 0.15f, 161);  // the barrel's clatter
    return finish(b, 0.92f, 0.04);
}

// ---------------------------------------------------------------- vehicles

// A combustion engine: one pulse per firing, each a little different, through an exhaust
// resonance, with mechanical noise riding on the firing rhythm.
struct Engine {
    // Filled in by position like Shot, so the field order is part of the engine calls below.
    std::uint64_t seed;
    // firingFrom must not be zero, because the whine is scaled by firing / firingFrom. Equal
    // values give the steady speed that loops need.
    double firingFrom, firingTo;  // Hz over the clip
    // Centre of the lowest resonance; the body and rattle resonances sit at 2.7 and 6.3 times this
    // value.
    double exhaustHz;
    double grit;                  // mechanical noise level
    // The whine's pitch at firingFrom. It rises with the engine: in truckGo, 700 Hz climbs to 700
    // * 110 / 40 = 1925.
    double whineHz;               // gearbox or turbine
    float whine;
    float drive;
};

// Returns the raw engine, neither levelled nor faded, because engineLoop joins its ends while
// truckGo treats it as a one-shot.
Buffer engine(const Engine& e, double length) {
    Buffer b = make(length);
    Rng rng(e.seed);
    Resonator exhaust, body, rattle;
    exhaust.set(e.exhaustHz, e.exhaustHz * 0.5);
    body.set(e.exhaustHz * 2.7, e.exhaustHz);
    rattle.set(e.exhaustHz * 6.3, e.exhaustHz * 2.0);  // panels shaking: what a small speaker plays
    Svf gritF;
    gritF.set(1800.0, 0.7);
    double phase = 0.0;
    float pulseAmp = 1.0f;
    Phase whine;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const double x = t / length;
        // x * x * (3 - 2x) eases in and out, so the speed starts and stops changing gently. From
        // 40 to 110 Hz the midpoint is 75.
        const double firing = e.firingFrom + (e.firingTo - e.firingFrom) * x * x * (3.0 - 2.0 * x);
        phase += firing / kRate;
        if (phase >= 1.0) {
            // Subtracting 1 rather than resetting to 0 keeps the fraction of a sample left over,
            // so the firing rate stays exact over the clip, which the loops rely on to join up.
            phase -= 1.0;
            pulseAmp = rng.range(0.75f, 1.0f);
        }
        // The average of exp(-30 * phase) over one cycle is almost exactly 1/30, so subtracting it
        // keeps the pulse train from pushing a constant offset into the resonators and the
        // clipper.
        const float pulse = static_cast<float>(std::exp(-phase * 30.0) - 1.0 / 30.0) * pulseAmp;
        // The noise is strongest at each firing, at 1.3 times grit, and sinks to about 0.31 times
        // before the next, so it pulses with the engine.
        const float noise = gritF.band(rng.bi()) * static_cast<float>(e.grit * (0.3 + std::exp(-phase * 5.0)));
        const float tone = exhaust.tick(pulse) * 1.0f + body.tick(pulse) * 1.2f + rattle.tick(pulse) * 1.5f;
        // The whine is added after the clipper, so it stays a clean tone however hard the engine
        // is driven.
        b[i] = softClip(e.drive * (tone + noise)) + e.whine * sine(whine.step(e.whineHz * firing / e.firingFrom));
    }
    return b;
}

// Loops render a little long and cross-fade; firing rates are whole cycles per loop.
Buffer engineLoop(const Engine& e, double loopSeconds, float level) {
    const std::size_t loop = samplesFor(loopSeconds);
    const std::size_t fade = samplesFor(0.25);
    // The cross-fade needs 0.25 s of sound beyond the loop point, and 0.3 leaves a small margin.
    // Raising the fade means raising this too.
    Buffer render = engine(e, loopSeconds + 0.3);
    removeDc(render);
    Buffer out = crossfadeLoop(render, loop, fade);
    // Levelling comes after the cross-fade because mixing the two ends can change the peak.
    normalize(out, level);
    return out;
}

Buffer heli() {
    // Main rotor blade passes (17.5 Hz, 35 per loop), tail rotor buzz, turbine whine.
    const double length = 2.3;
    Buffer b = make(length);
    Rng rng(91);
    Svf chop, wind;
    chop.set(420.0, 1.2);
    wind.set(900.0, 0.5);
    OnePole buzzTone, airTone;
    buzzTone.setCutoff(500.0);
    airTone.setCutoff(3500.0);
    Phase rotor, tail, turbine;
    for (std::size_t i = 0; i < b.size(); ++i) {
        // The seam is smooth only if each tone completes whole cycles in the 2.0 s loop: 17.5 Hz
        // gives 35, 87.5 gives 175 and the 2150 Hz turbine 4300. Keep this true when changing a
        // rate or the loop length.
        const double ph = rotor.step(17.5);
        const double tp = tail.step(87.5);
        const float w = rng.bi();
        // Each blade slaps the air: quick rise, slower fall, no step at the wrap.
        const float blade = static_cast<float>(std::sin(kPi * std::pow(ph, 0.25)) * std::exp(-ph * 6.0));
        // The blade shape is zero at both ends of the cycle, and its sine part peaks at ph =
        // 0.0625, as 0.0625 to the power 0.25 is 0.5. Both the noise and the low tone are
        // multiplied by it, so they beat together.
        const float whop = chop.band(w) * blade * 3.0f + sine(ph) * blade * 0.8f;
        // 0.17 is about the mean of exp(-6 * tp) over a cycle, (1 - exp(-6)) / 6 = 0.166, so
        // subtracting it removes the buzz's offset before the clipper.
        const float buzz = buzzTone.lowpass(static_cast<float>(std::exp(-tp * 6.0) - 0.17)) * 0.6f;
        b[i] = airTone.lowpass(softClip(1.5f * (whop + buzz))) + wind.low(w) * 0.5f + 0.02f * sine(turbine.step(2150.0));
    }
    removeDc(b);
    Buffer out = crossfadeLoop(b, samplesFor(2.0), samplesFor(0.25));
    normalize(out, 0.85f);
    return out;
}

Buffer tankLoop() {
    Buffer out = engineLoop({92, 32, 32, 110, 0.6, 640, 0.03f, 2.2f}, 2.0, 1.0f);
    // Track links clanking, six a second, twelve per loop so the loop stays whole.
    Buffer clanks = make(2.0);
    Rng rng(921);
    for (int k = 0; k < 12; ++k) {
        Buffer c = make(0.12);
        addMetal(c, 0.0, rng.range(300.0f, 420.0f), 0.03, 1.0f, 9210 + static_cast<std::uint64_t>(k));
        // Clanks are one sixth of a second apart, starting at 0.01 s, so the last of the twelve
        // begins at about 1.843 s. The modulo below carries any part that runs past the end back
        // to the start, where it belongs in a loop.
        const std::size_t start = samplesFor(k / 6.0 + 0.01);
        for (std::size_t i = 0; i < c.size(); ++i) clanks[(start + i) % clanks.size()] += c[i] * 0.2f;
    }
    // clanks is indexed with out's length, so the 2.0 s given to engineLoop and to make have to
    // stay equal.
    for (std::size_t i = 0; i < out.size(); ++i) out[i] += clanks[i];
    normalize(out, 0.85f);
    return out;
}

// Two seconds at 45 Hz hold 90 firings, and the 700 Hz whine completes 1400 cycles, so both meet
// themselves at the seam. The tank's 32 and 640 Hz give 64 and 1280.
Buffer truckLoop() { return engineLoop({93, 45, 45, 180, 0.45, 700, 0.04f, 1.8f}, 2.0, 0.8f); }

Buffer truckGo() {
    // The driver floors it: the firing rate climbs from idle, the tyres hiss on the road.
    Buffer b = engine({94, 40, 110, 180, 0.5, 700, 0.05f, 2.0f}, 1.8);
    // The tyre noise starts at 0.2 s and lasts 1.6, which ends it together with the 1.8 s engine
    // clip.
    addNoise(b, 0.2, 1.6, 600, 1500, 0.6, 0.6, 2.0, 0.25f, 941);
    // The first engine pulse starts near its full height, so the clip would open with a click.
    // finish only fades the end, hence this fade at the start.
    fadeIn(b, 0.03);
    return finish(b, 0.88f, 0.3);
}

Buffer truckSkid() {
    // Tyre squeal: a few close partials wobbling against each other over road noise.
    const double length = 1.3;
    Buffer b = make(length);
    Rng rng(95);
    Svf squealBand;
    squealBand.set(1150.0, 9.0);
    std::array<Phase, 3> partials;
    static constexpr std::array<double, 3> kHz = {980.0, 1130.0, 2050.0};
    OnePole wobble;
    wobble.setCutoff(9.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const float env = adsr(t, 0.05, 0.2, 0.7f, 0.9, 0.35);
        // One drift value scales all three partials, so their ratios hold while the squeal wanders
        // as a whole and sags by 6% towards the end. The 9 Hz smoothing leaves little of the
        // noise, which is why it goes in multiplied by 8.
        const double drift = 1.0 + 0.03 * wobble.lowpass(rng.bi() * 8.0f) - 0.06 * t / length;
        float v = 0.0f;
        for (std::size_t p = 0; p < partials.size(); ++p)
            v += sine(partials[p].step(kHz[p] * drift)) / static_cast<float>(p + 1);
        // A narrow band of noise close to the two lower partials roughens them, so the squeal
        // doesn't sound like a chord.
        v += squealBand.band(rng.bi()) * 2.0f;
        b[i] = v * env;
    }
    addNoise(b, 0.0, length, 500, 400, 0.5, 0.05, 0.8, 0.4f, 951, true);
    reverb(b, 0.15f, 0.5f, 0.5f);
    return finish(b, 0.85f, 0.1);
}

// ---------------------------------------------------------------- impacts

Buffer barrelImpact() {
    Buffer b = make(1.1);
    // The first mode rings with a constant of 0.45 s and the highest with about 0.11, so a bright
    // clang turns into a hollow hum while the thump and the noise last only for the hit.
    addMetal(b, 0.0, 170, 0.45, 1.0f, 131);
    addThump(b, 0.0, 75, 0.06, 0.8f);
    addNoise(b, 0.0, 0.15, 2500, 800, 0.7, 0.001, 0.03, 0.5f, 132);
    reverb(b, 0.2f, 0.5f, 0.4f);
    return finish(b, 0.9f, 0.1);
}

// Draws on seed and seed + 1, so variants need seeds at least two apart to share no noise. The
// ping is a pitch of its own, not tied to the plate's modes.
Buffer bulletOnMetal(std::uint64_t seed, double baseHz, double tau, double pingHz) {
    Buffer b = make(0.5);
    addNoise(b, 0.0, 0.03, 6000, 3000, 0.7, 0.0005, 0.004, 0.9f, seed);
    addMetal(b, 0.0, baseHz, tau, 0.8f, seed + 1);
    addBell(b, 0.0, pingHz, 0.08, 0.15f);
    reverb(b, 0.12f, 0.4f, 0.5f);
    return finish(b, 0.88f, 0.05);
}

Buffer bulletOnMetal1() { return bulletOnMetal(141, 1750, 0.12, 3600); }
Buffer bulletOnMetal2() { return bulletOnMetal(151, 1200, 0.18, 2800); }

Buffer bulletOnWood() {
    Buffer b = make(0.3);
    addNoise(b, 0.0, 0.08, 1200, 700, 1.5, 0.0005, 0.015, 1.0f, 201);
    Buffer modes = make(0.2);
    // Three unrelated pitches with very short decays make a dry knock; longer decays would turn
    // wood into metal.
    for (std::size_t i = 0; i < modes.size(); ++i) {
        const double t = timeOf(i);
        modes[i] = sine(420 * t) * expDecay(t, 0.035) + 0.6f * sine(980 * t) * expDecay(t, 0.02) +
                   0.4f * sine(1630 * t) * expDecay(t, 0.012);
    }
    addAt(b, modes, 0.0, 0.5f);
    Rng rng(202);
    for (int k = 0; k < 6; ++k) {  // splinters
        // One draw per statement: argument order is up to the compiler, the sound must not be.
        const double at = rng.range(0.01f, 0.12f);
        const double hz = rng.range(2500, 5000);
        const float level = rng.range(0.15f, 0.35f);
        // Splinters start between 0.01 and 0.12 s and last 0.02, so they stay inside the 0.3 s
        // clip, and each has its own noise seed.
        addNoise(b, at, 0.02, hz, 2500, 2.0, 0.0005, 0.003, level, 203 + static_cast<std::uint64_t>(k));
    }
    return finish(b, 0.85f, 0.04);
}

Buffer woodDestroyed() {
    Buffer b = make(1.2);
    addNoise(b, 0.0, 0.2, 2500, 600, 0.8, 0.001, 0.04, 1.0f, 191);
    addThump(b, 0.0, 90, 0.08, 0.8f);
    Rng rng(192);
    // Raising the uniform draw to the power 1.6 crowds the pieces towards the start: a draw of 0.5
    // gives 0.02 + 0.6 * 0.33, about 0.22 s. The latest possible time is about 0.62.
    for (int k = 0; k < 16; ++k) {
        // Planks cracking apart, then pieces landing.
        const double at = 0.02 + 0.6 * std::pow(rng.uni(), 1.6);
        const double hz = rng.range(300, 900);
        Buffer piece = make(0.15);
        for (std::size_t i = 0; i < piece.size(); ++i) {
            const double t = timeOf(i);
            piece[i] = (sine(hz * t) + 0.5f * sine(hz * 2.3 * t)) * expDecay(t, 0.025);
        }
        // Later pieces are quieter: the factor is 0.98 for the earliest and about 0.38 for the
        // latest.
        const float level = rng.range(0.2f, 0.5f) * static_cast<float>(1.0 - at);
        addAt(b, piece, at, level);
        // The argument list holds a single draw, so evaluation order can't change the random
        // sequence. A second one here would need a statement of its own.
        addNoise(b, at, 0.05, rng.range(1500, 4000), 1200, 1.2, 0.0005, 0.008, level, 193 + static_cast<std::uint64_t>(k));
    }
    reverb(b, 0.18f, 0.5f, 0.4f);
    return finish(b, 0.9f, 0.1);
}

Buffer bulletOnBody() {
    Buffer b = make(0.3);
    addThump(b, 0.0, 65, 0.03, 0.35f);
    // The low-passed noise at level 2.0 carries the hit; the thump only adds weight, and the
    // narrower band 5 ms later gives it a wet edge.
    addNoise(b, 0.0, 0.2, 900, 300, 0.8, 0.002, 0.05, 2.0f, 241, true);
    addNoise(b, 0.005, 0.1, 1400, 600, 3.0, 0.002, 0.02, 0.6f, 242);
    return finish(b, 0.85f, 0.04);
}

// Wet squelch: a resonant band that opens and closes fast.
void addSquelch(Buffer& b, double at, double length, double lowHz, double highHz, float level, std::uint64_t seed) {
    Buffer c = make(length);
    Rng rng(seed);
    Svf f;
    for (std::size_t i = 0; i < c.size(); ++i) {
        const double x = timeOf(i) / length;
        // The exponent 0.6 makes the band open faster than it closes: it reaches highHz at x =
        // 0.31, where x to the power 0.6 is 0.5, and is back near lowHz at the end. The loudness
        // peaks later, at x = 0.5.
        if ((i & 7) == 0) f.set(lowHz + (highHz - lowHz) * std::sin(kPi * std::pow(x, 0.6)), 6.0);
        c[i] = f.band(rng.bi()) * static_cast<float>(std::sin(kPi * x));
    }
    addAt(b, c, at, level);
}

Buffer goreSlush() {
    Buffer b = make(0.8);
    addThump(b, 0.0, 60, 0.05, 0.7f);
    // Each squelch begins before the one before it ends (0.09 against 0.14, 0.20 against 0.21,
    // 0.35 against 0.38), so they run together as one wet movement.
    addSquelch(b, 0.0, 0.14, 300, 1400, 1.0f, 251);
    addSquelch(b, 0.09, 0.12, 250, 1100, 0.8f, 252);
    addSquelch(b, 0.2, 0.18, 200, 900, 0.7f, 253);
    addSquelch(b, 0.35, 0.12, 350, 1200, 0.4f, 254);
    addNoise(b, 0.0, 0.4, 600, 250, 0.7, 0.003, 0.08, 0.6f, 255, true);
    return finish(b, 0.85f, 0.08);
}

Buffer ricochet() {
    const double length = 0.8;
    Buffer b = make(length);
    addNoise(b, 0.0, 0.03, 6000, 3000, 0.7, 0.0005, 0.004, 0.8f, 371);
    Phase whine;
    Rng rng(372);
    Svf air;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        // The pitch falls from 3000 Hz towards 1100; after 0.22 s it is at about 1800. The air
        // noise below is tuned to the same value, so whistle and hiss fall together.
        const double hz = 1100.0 + 1900.0 * std::exp(-t / 0.22);
        const double wob = 1.0 + 0.015 * std::sin(kTwoPi * 37.0 * t);
        if ((i & 7) == 0) air.set(hz, 4.0);
        // The whine begins 8 ms after the strike, so the impact tick is heard first.
        const float env = attackDecay(t - 0.008, 0.01, 0.22);
        b[i] += (sine(whine.step(hz * wob)) * 0.7f + air.band(rng.bi()) * 0.6f) * env;
    }
    reverb(b, 0.2f, 0.6f, 0.3f);
    return finish(b, 0.85f, 0.1);
}

// ---------------------------------------------------------------- explosions

struct Blast {
    // Filled in by position in the explosion calls below, so the field order matters here as well.
    std::uint64_t seed;
    double length;
    double subHz;
    // Added to the blast's cutoff at the start and gone within a few tenths of a second; it sets
    // how sharp the onset sounds.
    double brightHz;
    // Decay of the slower part of the blast, 40% of its envelope; the faster 60% always uses 0.2
    // s.
    double decay;
    double crackles;  // per second at the start
    float drive;
};

Buffer explosion(const Blast& e) {
    Buffer b = make(e.length);
    Rng rng(e.seed);
    Svf body, crackF;
    crackF.set(2500.0, 0.9);
    Phase sub;
    float rumble = 0.0f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const float w = rng.bi();
        // Three terms shape the cutoff: a flash that is gone in moments, a slower 700 Hz part and
        // a floor of 120 Hz. With brightHz 4000 it starts at 4820.
        if ((i & 7) == 0) body.set(120.0 + e.brightHz * std::exp(-t / 0.07) + 700.0 * std::exp(-t / 0.45), 0.7);
        const float env = attackDecay(t, 0.004, 0.2) * 0.6f + attackDecay(t, 0.01, e.decay) * 0.4f;
        // A leaky running sum of the noise: keeping 0.995 per sample favours slow movement, which
        // gives a deep rumble, and the leak stops the sum from drifting away.
        rumble = rumble * 0.995f + w * 0.05f;
        const float blast = (body.low(w) * 3.0f + rumble * 1.5f) * env;
        const float s = sine(sub.step(e.subHz * (1.0 + 1.5 * expDecay(t, 0.05)))) * attackDecay(t, 0.005, 0.35);
        float crackle = 0.0f;
        // Dividing by kRate turns a rate per second into a chance per sample. At 400 per second,
        // fading with a constant of 0.5 s, about 200 crackles fall in a clip. Each is a
        // single-sample spike that the band filter rings into a snap.
        if (rng.uni() < e.crackles * std::exp(-t / 0.5) / kRate) crackle = rng.bi() * 8.0f;
        b[i] = softClip(e.drive * (blast + s * 0.5f)) + crackF.band(crackle) * 0.5f;
    }
    reverb(b, 0.35f, 0.8f, 0.35f);
    return finish(b, 0.95f, 0.3);
}

Buffer explosion1() { return explosion({161, 2.0, 55, 4000, 0.7, 400, 2.5f}); }
Buffer explosion2() { return explosion({171, 2.8, 45, 3000, 1.1, 700, 3.0f}); }
Buffer explosion3() { return explosion({181, 1.6, 65, 6000, 0.5, 900, 2.2f}); }

Buffer tankBurst() {
    // The cannon: a gun's crack and blast at a tank's size, with the shell's boom behind it.
    Buffer b = gunshot({571, 2.0, 0.8f, 0.006, 1500, 0.12, 55, 0.15, 1.4f, 0.8, 500, 4.0f, 0.4f});
    // explosion returns an already levelled sound while the gunshot is still raw, so the 0.6 below
    // sets their balance and the last finish levels the sum.
    Buffer boom = explosion({572, 1.8, 40, 2000, 0.8, 300, 2.0f});
    addAt(b, boom, 0.02, 0.6f);
    return finish(b, 0.95f, 0.3);
}

// ---------------------------------------------------------------- player movement

Buffer footstep(std::uint64_t seed, double thudHz, double crunchHz) {
    Buffer b = make(0.2);
    Rng rng(seed);
    for (int part = 0; part < 2; ++part) {  // heel, then toe
        const double at = part * 0.045;
        const float level = part == 0 ? 1.0f : 0.55f;
        addThump(b, at, thudHz, 0.018, level * 0.3f);
        // Seeds seed + 50 and seed + 51 serve the two parts, apart from the grit stream on seed
        // itself. The run variants' seeds are ten apart, so none of these coincide.
        addNoise(b, at, 0.05, 500, 300, 1.0, 0.001, 0.012, level * 0.9f, seed + 50 + static_cast<std::uint64_t>(part));
        Buffer crunch = make(0.09);
        // The filter is new for heel and toe, but the random stream runs on, so the two crunches
        // differ.
        Svf f;
        f.set(crunchHz, 0.9);
        float grain = 1.0f;
        for (std::size_t i = 0; i < crunch.size(); ++i) {
            // Holding one random gain for 130 samples at a time makes the noise uneven, like
            // grains giving way; a new gain on each sample would only sound like noise again.
            if (i % 130 == 0) grain = rng.range(0.2f, 1.0f);  // grit under the shoe
            crunch[i] = f.band(rng.bi()) * grain * attackDecay(timeOf(i), 0.003, 0.025);
        }
        addAt(b, crunch, at, level * 1.6f);
    }
    return finish(b, 0.7f, 0.03);
}

Buffer run1() { return footstep(101, 95, 1400); }
Buffer run2() { return footstep(111, 85, 1100); }
Buffer run3() { return footstep(121, 105, 1700); }

// Returned without finish so that callers can add their contact sounds first. As finish sets the
// final level, the level here only counts against those other layers.
Buffer whoosh(std::uint64_t seed, double length, double fromHz, double toHz, float level) {
    Buffer b = make(length);
    Rng rng(seed);
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double x = timeOf(i) / length;
        if ((i & 7) == 0) f.set(fromHz * std::pow(toHz / fromHz, x), 1.6);
        // The sine must not turn negative, since pow with exponent 1.5 gives NaN for a negative
        // base, so x has to stay within 0 and 1.
        b[i] = f.band(rng.bi()) * static_cast<float>(std::pow(std::sin(kPi * x), 1.5)) * level;
    }
    return b;
}

Buffer jump() {
    Buffer b = whoosh(211, 0.35, 450, 1900, 1.0f);
    addThump(b, 0.0, 110, 0.02, 0.5f);  // the push-off
    return finish(b, 0.75f, 0.03);
}

Buffer changeSide() {
    // The sweep falls from 1600 to 500 Hz where the jump's rises, so the two moves are easy to
    // tell apart by ear.
    Buffer b = whoosh(221, 0.3, 1600, 500, 1.0f);
    addNoise(b, 0.0, 0.05, 1500, 900, 1.0, 0.001, 0.01, 0.3f, 222);  // the sidestep
    return finish(b, 0.7f, 0.03);
}

Buffer push() {
    Buffer b = whoosh(231, 0.3, 800, 300, 0.7f);
    addThump(b, 0.05, 80, 0.05, 0.4f);
    // At level 2.0 this dull low-passed noise dominates; the whoosh at 0.7 is only the arm's
    // movement leading up to contact.
    addNoise(b, 0.05, 0.15, 1100, 300, 0.7, 0.002, 0.04, 2.0f, 232, true);
    return finish(b, 0.85f, 0.04);
}

Buffer burn() {
    const double length = 1.6;
    Buffer b = make(length);
    Rng rng(281);
    Svf roar, crack;
    roar.set(380.0, 0.8);
    crack.set(3000.0, 1.0);
    OnePole flicker;
    flicker.setCutoff(6.0);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const float w = rng.bi();
        // Taking the absolute value of slow noise gives irregular surges, and the 0.6 floor means
        // the fire dims but doesn't go out between them.
        const float flame = 0.6f + 0.8f * std::abs(flicker.lowpass(rng.bi() * 6.0f));
        float pop = 0.0f;
        // A chance of 35 / kRate per sample averages 35 pops a second at random times, about 56
        // over the clip.
        if (rng.uni() < 35.0 / kRate) pop = rng.bi() * 6.0f;
        const float env = adsr(t, 0.08, 0.2, 0.75f, length - 0.45, 0.45);
        b[i] = (roar.low(w) * 3.5f * flame + crack.band(pop) * 0.6f) * env;
    }
    addNoise(b, 0.0, 0.4, 300, 1600, 1.0, 0.05, 0.12, 0.6f, 282);  // ignition whoosh
    return finish(b, 0.85f, 0.1);
}

// ---------------------------------------------------------------- interface

Buffer clickTap() {
    Buffer b = make(0.06);
    Phase p;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        // The pitch drops from 2300 to 1600 Hz within a few milliseconds, which makes the tone
        // read as a tap and not as a beep.
        b[i] = sine(p.step(1600.0 + 700.0 * expDecay(t, 0.004))) * attackDecay(t, 0.0005, 0.008);
    }
    addNoise(b, 0.0, 0.01, 6000, 4000, 0.8, 0.0002, 0.0015, 0.4f, 1);
    // The fade is shortened to 0.01 s because the default 0.02 would take up a third of this 0.06
    // s clip.
    return finish(b, 0.55f, 0.01);
}

Buffer gameOver() {
    // Four falling steps of a muted horn, the last one held with a wobble.
    Buffer b = make(3.2);
    static constexpr std::array<double, 4> kNotes = {67, 66, 65, 64};
    for (std::size_t n = 0; n < kNotes.size(); ++n) {
        const bool last = n + 1 == kNotes.size();
        // Notes start 0.42 s apart and each buffer runs 0.2 s past its nominal length, so one
        // note's release overlaps the next one's start.
        const double at = 0.42 * static_cast<double>(n);
        const double length = last ? 1.9 : 0.4;
        Buffer note = make(length + 0.2);
        Phase a, c;
        Svf wah;
        // Lowered by an octave: 67 becomes 55, about 196 Hz.
        const double hz = midiToHz(kNotes[n] - 12);
        for (std::size_t i = 0; i < note.size(); ++i) {
            const double t = timeOf(i);
            // The vibrato grows in over the first half second of the held note, as a player would
            // do it; the short notes stay steady.
            const double vib = last ? 1.0 + 0.012 * std::sin(kTwoPi * 5.0 * t) * std::min(t / 0.5, 1.0) : 1.0;
            const float env = adsr(t, 0.03, 0.1, 0.75f, length - 0.05, 0.2);
            // The filter opens with the envelope, from 300 up to at most 1800 Hz. On the last note
            // a slow 1.2 Hz wave also scales the opening between 1.0 and 0.2, which makes the wah.
            if ((i & 7) == 0) wah.set(300.0 + 1500.0 * env * (last ? 0.6 + 0.4 * std::cos(kTwoPi * 1.2 * t) : 1.0), 2.0);
            // Two saws tuned 0.4% apart drift against each other and thicken the tone; at 196 Hz
            // they beat about 0.8 times a second.
            const float tone = sawBlep(a.step(hz * vib), hz / kRate) + sawBlep(c.step(hz * vib * 1.004), hz / kRate);
            note[i] = wah.low(tone) * env;
        }
        addAt(b, note, at, 1.0f);
    }
    reverb(b, 0.3f, 0.7f, 0.4f);
    return finish(b, 0.8f, 0.2);
}

Buffer coin() {
    Buffer b = make(0.45);
    addChip(b, 0.0, 987.77, 0.08, 0.8f);
    // The second note starts 0.01 s before the first ends, so there is no gap, and it is the
    // longer one; the bell rings an octave above it.
    addChip(b, 0.07, 1318.51, 0.34, 1.0f);
    addBell(b, 0.07, 2637.0, 0.1, 0.15f);
    return finish(b, 0.7f, 0.05);
}

Buffer powerup() {
    Buffer b = make(1.0);
    static constexpr std::array<double, 6> kNotes = {72, 76, 79, 84, 88, 91};
    for (std::size_t n = 0; n < kNotes.size(); ++n)
        addChip(b, 0.055 * static_cast<double>(n), midiToHz(kNotes[n]), n + 1 == kNotes.size() ? 0.5 : 0.12, 0.8f, 0.01);
    Buffer sweep = make(0.45);
    Phase p;
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        const double x = timeOf(i) / 0.45;
        // The triangle climbs from 200 to 1000 Hz under the arpeggio, and its half-sine envelope
        // starts and ends at zero.
        sweep[i] = triangle(p.step(200.0 + 800.0 * x)) * static_cast<float>(std::sin(kPi * x));
    }
    addAt(b, sweep, 0.0, 0.3f);
    // The echo is a copy, so addAt reads a fixed snapshot and not the buffer it is writing to;
    // that gives one repeat at 0.12 s rather than a chain of them.
    Buffer echo = b;
    addAt(b, echo, 0.12, 0.3f);
    // Holds the clip at 1.0 s whatever the delayed copy did to the buffer's length.
    b.resize(samplesFor(1.0));
    return finish(b, 0.75f, 0.15);
}

Buffer weaponsInterface() {
    Buffer b = make(0.4);
    addClick(b, 0.0, 2500, 0.8f, 491);
    addSlide(b, 0.03, 0.07, 1500, 2600, 0.3f, 492);
    // The slide ends at 0.10 s and the heavier click follows at 0.12 with a thump under it, so the
    // gesture ends on a firm stop.
    addClick(b, 0.12, 1800, 1.0f, 493);
    addThump(b, 0.12, 160, 0.02, 0.3f);
    return finish(b, 0.7f, 0.03);
}

Buffer missionFeedback() {
    Buffer b = make(0.7);
    addBell(b, 0.0, midiToHz(88), 0.2, 0.8f);
    // Seven semitones up, a fifth, struck while the first bell is still ringing.
    addBell(b, 0.1, midiToHz(95), 0.25, 0.7f);
    reverb(b, 0.2f, 0.5f, 0.4f);
    return finish(b, 0.6f, 0.1);
}

Buffer missionOk() {
    Buffer b = make(1.1);
    static constexpr std::array<double, 3> kNotes = {84, 88, 91};
    for (std::size_t n = 0; n < kNotes.size(); ++n) addBell(b, 0.09 * static_cast<double>(n), midiToHz(kNotes[n]), 0.25, 0.7f);
    // Once the three notes have been played singly, they return together at 0.3 s, each at half
    // the level because they add up, and with a longer ring.
    for (double note : kNotes) addBell(b, 0.3, midiToHz(note), 0.4, 0.35f);
    reverb(b, 0.25f, 0.6f, 0.4f);
    return finish(b, 0.7f, 0.15);
}

Buffer menuGotMissions() {
    Buffer b = make(1.4);
    static constexpr std::array<double, 8> kNotes = {76, 79, 81, 83, 86, 88, 91, 95};
    for (std::size_t n = 0; n < kNotes.size(); ++n)
        addBell(b, 0.05 * static_cast<double>(n), midiToHz(kNotes[n]), 0.3, 0.5f);
    // Rising air from 2000 to 7000 Hz accompanies the run of notes, whose last bell starts at 0.35
    // s.
    Buffer air = whoosh(521, 0.5, 2000, 7000, 0.4f);
    addAt(b, air, 0.0, 1.0f);
    reverb(b, 0.3f, 0.7f, 0.3f);
    return finish(b, 0.7f, 0.2);
}

// ---------------------------------------------------------------- voices

VoiceKey key(double t, float f0, std::string_view sound, float voiced, float breath = 0.03f, float hiss = 0.0f,
             float hissHz = 4000.0f) {
    // Each table of keys below runs in time order, starts at 0 and closes on a key with voiced 0,
    // so the voice ends in silence rather than being cut. New tables should follow the same
    // pattern.
    return {t, f0, formantsOf(sound), voiced, breath, hiss, hissHz};
}

// The fixed values are what the player's lines share, so they sound like one person; seed, drive
// and roughness vary by line.
VoiceStyle playerStyle(std::uint64_t seed, float drive, float rough = 0.0f) {
    VoiceStyle s;
    s.seed = seed;
    s.jitter = 0.012f;
    s.shimmer = 0.05f;
    s.rough = rough;
    s.vibratoDepth = 0.012f;
    s.drive = drive;
    s.brightness = 0.95f;
    return s;
}

Buffer shout(const std::vector<VoiceKey>& keys, const VoiceStyle& style, float level = 0.88f) {
    Buffer b = speak(keys, style);
    // Silence is appended so the reverb has room to ring out; what stays below the threshold is
    // trimmed again in finish.
    b.resize(b.size() + samplesFor(0.15), 0.0f);
    reverb(b, 0.12f, 0.4f, 0.5f);
    return finish(b, level, 0.05);
}

Buffer playerYeah() {
    return shout({key(0, 150, "i", 0), key(0.03, 155, "i", 0.8f), key(0.1, 175, "e", 1), key(0.25, 190, "ae", 1),
                  key(0.42, 165, "a", 0.9f), key(0.55, 140, "a", 0, 0.1f)},
                 playerStyle(381, 1.8f));
}

Buffer playerAh() {
    return shout({key(0, 230, "a", 0, 0.3f), key(0.02, 245, "a", 1), key(0.15, 215, "a", 0.9f),
                  key(0.3, 170, "uh", 0, 0.1f)},
                 playerStyle(391, 2.0f, 0.1f));
}

// The last consonant is built from its parts: voice and breath drop to nothing at 0.70 s, a burst
// of hiss at 4500 Hz follows at 0.715 and is gone by 0.76. Without the silent gap the burst would
// blur into the vowel.
Buffer playerAlright() {
    return shout({key(0, 150, "aw", 0), key(0.03, 155, "aw", 1), key(0.14, 165, "aw", 1), key(0.2, 160, "l", 0.8f),
                  key(0.27, 165, "er", 0.9f), key(0.33, 185, "a", 1), key(0.5, 175, "a", 1), key(0.62, 150, "i", 0.8f),
                  key(0.66, 140, "i", 0, 0.02f), key(0.7, 140, "i", 0, 0.0f), key(0.715, 140, "i", 0, 0.1f, 1.0f, 4500),
                  key(0.76, 140, "i", 0, 0.0f, 0.0f, 4500)},
                 playerStyle(401, 1.6f));
}

Buffer playerDie() {
    VoiceStyle s = playerStyle(411, 2.5f, 0.2f);
    // A deeper vibrato than the shared 0.012 makes the long falling cry waver.
    s.vibratoDepth = 0.03f;
    return shout({key(0, 260, "a", 0, 0.2f), key(0.03, 285, "a", 1), key(0.4, 255, "a", 1), key(0.8, 180, "uh", 0.9f, 0.1f),
                  key(1.1, 110, "uh", 0.5f, 0.2f), key(1.25, 90, "uh", 0, 0.1f)},
                 s);
}

Buffer playerHahahah() {
    std::vector<VoiceKey> keys;
    static constexpr std::array<float, 4> kPitch = {200, 188, 176, 160};
    // Syllables start 0.16 s apart and step down from 200 to 160 Hz. Each opens on breath without
    // voice and nearly closes again at 0.15, just before the next one begins; the final key
    // follows at 0.72 s.
    for (std::size_t n = 0; n < kPitch.size(); ++n) {
        const double at = 0.16 * static_cast<double>(n);
        keys.push_back(key(at, kPitch[n], "a", 0, 0.35f));          // the "h"
        keys.push_back(key(at + 0.03, kPitch[n], "a", 1, 0.05f));
        keys.push_back(key(at + 0.1, kPitch[n] * 0.95f, "a", 0.9f, 0.05f));
        keys.push_back(key(at + 0.15, kPitch[n] * 0.9f, "a", 0.05f, 0.2f));
    }
    keys.push_back(key(0.72, 150, "a", 0, 0.0f));
    return shout(keys, playerStyle(421, 1.6f));
}

// The opening consonant is a hiss burst at 2500 Hz around 0.01 s, then a moment of breath, before
// the voice starts at 0.06.
Buffer playerKillAll() {
    return shout({key(0, 190, "I", 0, 0), key(0.01, 190, "I", 0, 0, 1.0f, 2500), key(0.04, 190, "I", 0, 0.2f, 0.0f, 2500),
                  key(0.06, 195, "I", 1), key(0.16, 200, "I", 1), key(0.21, 195, "l", 0.8f), key(0.26, 205, "e", 1),
                  key(0.31, 200, "m", 0.6f), key(0.38, 200, "m", 0.6f), key(0.43, 225, "aw", 1), key(0.65, 205, "aw", 1),
                  key(0.72, 175, "l", 0.8f), key(0.85, 150, "l", 0)},
                 playerStyle(431, 2.2f));
}

Buffer playerArgh1() {
    return shout({key(0, 160, "a", 0, 0.3f), key(0.03, 170, "a", 1), key(0.2, 160, "er", 1), key(0.35, 130, "er", 0.6f),
                  key(0.45, 110, "er", 0, 0.1f)},
                 playerStyle(441, 3.0f, 0.35f));
}

Buffer playerArgh2() {
    return shout({key(0, 200, "ae", 0, 0.3f), key(0.02, 215, "ae", 1), key(0.15, 230, "a", 1), key(0.3, 190, "uh", 0.8f),
                  key(0.42, 150, "uh", 0, 0.1f)},
                 playerStyle(451, 2.5f, 0.25f));
}

// The hiss at 0.005 s comes with the voice already partly on, which gives a softer opening
// consonant than the unvoiced one in playerKillAll.
Buffer playerDown() {
    return shout({key(0, 150, "a", 0, 0, 0.0f, 3000), key(0.005, 150, "a", 0.3f, 0, 0.8f, 3000),
                  key(0.02, 150, "a", 1, 0.03f, 0.0f, 3000), key(0.18, 140, "a", 1), key(0.28, 125, "u", 0.9f),
                  key(0.34, 115, "n", 0.7f), key(0.45, 105, "n", 0)},
                 playerStyle(461, 1.6f));
}

// The pitch climbs from 140 to 205 Hz, which makes the sound a question.
Buffer playerEh() {
    return shout({key(0, 140, "e", 0), key(0.02, 145, "e", 1), key(0.18, 175, "e", 1), key(0.28, 205, "e", 0, 0.05f)},
                 playerStyle(471, 1.5f));
}

Buffer playerOhYeah() {
    VoiceStyle s = playerStyle(481, 1.7f);
    s.vibratoDepth = 0.02f;
    return shout({key(0, 130, "o", 0), key(0.03, 135, "o", 1), key(0.2, 122, "u", 1), key(0.3, 130, "i", 0.9f),
                  key(0.38, 150, "e", 1), key(0.55, 178, "ae", 1), key(0.75, 150, "a", 0.9f), key(0.9, 130, "a", 0, 0.1f)},
                 s);
}

// Compared with the player's voice, jitter and shimmer are about five times stronger and
// brightness about half. The callers pass scales below 1, which lowers the formants and suggests a
// larger throat.
VoiceStyle creatureStyle(std::uint64_t seed, float rough, float drive, float scale) {
    VoiceStyle s;
    s.seed = seed;
    s.jitter = 0.07f;
    s.shimmer = 0.25f;
    s.rough = rough;
    s.formantScale = scale;
    s.vibratoHz = 3.0f;
    s.vibratoDepth = 0.03f;
    s.drive = drive;
    s.brightness = 0.45f;
    return s;
}

// Rotting throat: slow uneven choking of the sound on top of the voice.
void gurgle(Buffer& b, double rateHz, float depth, std::uint64_t seed) {
    Rng rng(seed);
    OnePole smooth;
    smooth.setCutoff(rateHz);
    for (std::size_t i = 0; i < b.size(); ++i) {
        // Smoothed noise stays close to zero, so it is multiplied by 3 and centred on 0.5, and the
        // clamp keeps m within 0 and 1. The gain thus stays between 1 - depth and 1: a depth of
        // 0.35 leaves at least 0.65 of the voice.
        const float m = std::clamp(0.5f + 3.0f * smooth.lowpass(rng.bi()), 0.0f, 1.0f);
        b[i] *= 1.0f - depth * m;
    }
}

Buffer creature(const std::vector<VoiceKey>& keys, const VoiceStyle& style, double gurgleHz, float gurgleDepth,
                float level = 0.88f) {
    Buffer b = speak(keys, style);
    // The gurgle comes before the reverb so that only the throat is choked; applied afterwards it
    // would chop the room's echo as well.
    gurgle(b, gurgleHz, gurgleDepth, style.seed + 7);
    b.resize(b.size() + samplesFor(0.25), 0.0f);
    reverb(b, 0.18f, 0.5f, 0.5f);
    return finish(b, level, 0.1);
}

Buffer zombieChase1() {
    return creature({key(0, 80, "u", 0, 0.3f), key(0.1, 85, "u", 1, 0.2f), key(0.5, 90, "uh", 1, 0.2f),
                     key(0.9, 82, "a", 1, 0.25f), key(1.3, 72, "uh", 0.6f, 0.3f), key(1.45, 65, "uh", 0, 0.1f)},
                    creatureStyle(291, 0.5f, 3.0f, 0.85f), 8.0, 0.35f);
}

// Higher, shorter and harder driven than the first chase sound, with a faster gurgle, so it comes
// across as a snarl and not a moan.
Buffer zombieChase2() {
    return creature({key(0, 105, "ae", 0, 0.5f), key(0.04, 115, "ae", 1, 0.4f), key(0.25, 120, "a", 1, 0.35f),
                     key(0.55, 100, "a", 0.8f, 0.4f), key(0.7, 90, "uh", 0, 0.2f)},
                    creatureStyle(301, 0.6f, 4.5f, 0.9f), 14.0, 0.3f);
}

Buffer zombieChase3() {
    return creature({key(0, 70, "o", 0, 0.2f), key(0.2, 72, "o", 1, 0.25f), key(0.8, 76, "u", 1, 0.2f),
                     key(1.2, 70, "uh", 0.9f, 0.3f), key(1.55, 62, "uh", 0, 0.2f)},
                    creatureStyle(311, 0.45f, 2.5f, 0.8f), 6.0, 0.4f);
}

// Starts on heavy breath with little voice, 0.3 at 0.15 s, and reaches full voice only at 0.35,
// like air drawn in before the growl.
Buffer zombieChase4() {
    return creature({key(0, 90, "a", 0, 0.7f), key(0.15, 92, "a", 0.3f, 0.7f), key(0.35, 95, "a", 1, 0.4f),
                     key(0.7, 88, "er", 1, 0.4f), key(0.95, 80, "er", 0, 0.3f)},
                    creatureStyle(321, 0.7f, 4.0f, 0.85f), 18.0, 0.4f);
}

Buffer zombieDeath1() {
    return creature({key(0, 110, "a", 0, 0.3f), key(0.03, 120, "a", 1, 0.3f), key(0.35, 95, "uh", 1, 0.3f),
                     key(0.8, 60, "u", 0.7f, 0.4f), key(1.15, 48, "u", 0, 0.2f)},
                    creatureStyle(331, 0.55f, 3.5f, 0.85f), 12.0, 0.5f);
}

Buffer zombieDeath2() {
    std::vector<VoiceKey> keys;
    for (int n = 0; n < 4; ++n) {  // choking, each gasp weaker
        // Four gasps 0.2 s apart. Their voicing peaks at 1.0, 0.8, 0.6 and 0.4 and their pitch at
        // 100, 92, 84 and 76 Hz, so each one is weaker and lower than the last.
        const double at = 0.2 * n;
        const float v = 1.0f - 0.2f * static_cast<float>(n);
        keys.push_back(key(at, 95.0f - 8.0f * static_cast<float>(n), "uh", 0.05f, 0.3f));
        keys.push_back(key(at + 0.04, 100.0f - 8.0f * static_cast<float>(n), "a", v, 0.3f));
        keys.push_back(key(at + 0.14, 85.0f - 8.0f * static_cast<float>(n), "uh", v * 0.7f, 0.3f));
    }
    keys.push_back(key(1.0, 55, "u", 0, 0.1f));
    return creature(keys, creatureStyle(341, 0.65f, 3.5f, 0.85f), 20.0, 0.5f);
}

Buffer zombieDeath3() {
    return creature({key(0, 90, "o", 0, 0.2f), key(0.08, 95, "o", 1, 0.3f), key(0.6, 75, "uh", 0.9f, 0.35f),
                     key(1.1, 55, "uh", 0.4f, 0.6f), key(1.5, 45, "uh", 0, 0.1f)},
                    creatureStyle(351, 0.5f, 3.0f, 0.8f), 7.0, 0.45f);
}

Buffer zombieEat() {
    Buffer b = make(1.5);
    Rng rng(361);
    for (int k = 0; k < 6; ++k) {  // bites and chewing
        // The random shift of up to 0.03 s breaks the even 0.22 s rhythm. The first bite can't
        // start before 0.02 s, and the last ends by 1.32 at the latest, inside the 1.5 s clip.
        const double at = 0.05 + 0.22 * k + rng.range(-0.03f, 0.03f);
        const double length = rng.range(0.08f, 0.14f);
        const double high = rng.range(900, 1500);
        const float level = rng.range(0.5f, 0.9f);
        addSquelch(b, at, length, 250, high, level, 362 + static_cast<std::uint64_t>(k));
        if (k % 2 == 0) addNoise(b, at + 0.02, 0.04, 3000, 1500, 1.2, 0.0005, 0.006, 0.5f, 370 + k);  // bone
    }
    // Calls speak directly and not creature, since this murmur is only a layer: it needs no reverb
    // of its own, and finish levels it together with the bites.
    Buffer mm = speak({key(0, 80, "m", 0, 0.1f), key(0.1, 82, "m", 0.8f, 0.1f), key(0.5, 78, "uh", 0.6f, 0.2f),
                       key(0.9, 84, "m", 0.8f, 0.1f), key(1.3, 75, "m", 0, 0.1f)},
                      creatureStyle(363, 0.5f, 2.0f, 0.85f));
    addAt(b, mm, 0.0, 0.35f);
    return finish(b, 0.85f, 0.1);
}

// ---------------------------------------------------------------- boss

VoiceStyle bossStyle(std::uint64_t seed) { return creatureStyle(seed, 0.6f, 4.0f, 0.68f); }

Buffer bossThrow() {
    Buffer b = creature({key(0, 60, "uh", 0, 0.4f), key(0.1, 62, "uh", 0.7f, 0.4f), key(0.25, 58, "uh", 0.8f, 0.4f),
                         key(0.3, 75, "a", 1, 0.3f), key(0.5, 65, "a", 0.8f, 0.3f), key(0.62, 55, "uh", 0, 0.1f)},
                        bossStyle(531), 9.0, 0.3f, 1.0f);
    // The air starts at 0.28 s, just before the voice jumps up at 0.3, so throw and shout fall
    // together. The voice was already brought to level 1.0, which makes 0.6 a true balance.
    Buffer air = whoosh(532, 0.45, 300, 1200, 1.0f);
    addAt(b, air, 0.28, 0.6f);
    return finish(b, 0.9f, 0.1);
}

Buffer bossProjectile() {
    const double length = 1.2;
    Buffer b = make(length);
    Rng rng(541);
    Svf band;
    Phase tumble;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const double x = t / length;
        // Passing by: pitch falls as it goes, loudest near the middle.
        if ((i & 7) == 0) band.set(1300.0 - 800.0 * x, 3.5);
        // The squared half sine stays quiet for longer at both ends than a plain one, so the
        // object seems to come from far off and leave again.
        const float env = static_cast<float>(std::pow(std::sin(kPi * x), 2.0));
        // Nine swells a second, with the gain moving between 0.4 and 1.0, suggest something
        // turning over in flight.
        const float spin = 0.7f + 0.3f * sine(tumble.step(9.0));
        b[i] = band.band(rng.bi()) * env * spin * 3.0f;
    }
    addNoise(b, 0.0, length, 200, 120, 0.7, 0.4, 0.6, 0.6f, 542, true);
    reverb(b, 0.2f, 0.6f, 0.4f);
    return finish(b, 0.85f, 0.1);
}

Buffer bossDie() {
    Buffer b = creature({key(0, 70, "a", 0, 0.3f), key(0.05, 80, "a", 1, 0.3f), key(0.7, 72, "a", 1, 0.35f),
                         key(1.3, 50, "uh", 0.8f, 0.4f), key(1.9, 38, "u", 0.3f, 0.4f), key(2.1, 35, "u", 0, 0.1f)},
                        bossStyle(551), 6.0, 0.3f, 1.0f);
    // Lengthened so that the fall at 1.9 s and its 0.6 s of noise fit in. The voice, whose last
    // key is at 2.1 s plus 0.25 of added silence, is not cut by this.
    b.resize(samplesFor(2.8), 0.0f);
    addThump(b, 1.9, 45, 0.25, 1.2f);  // the body hits the road
    addNoise(b, 1.9, 0.6, 800, 200, 0.7, 0.003, 0.15, 0.8f, 552, true);
    // The voice already carries some reverb from creature; this second pass puts voice and fall in
    // the same space.
    reverb(b, 0.25f, 0.7f, 0.4f);
    return finish(b, 0.92f, 0.2);
}

Buffer bossEnter() {
    Buffer b = make(2.7);
    for (int k = 0; k < 2; ++k) {  // stomps
        const double at = 0.55 * k;
        addThump(b, at, 42, 0.22, 1.2f);
        addNoise(b, at, 0.4, 600, 150, 0.7, 0.002, 0.1, 0.8f, 561 + static_cast<std::uint64_t>(k), true);
    }
    // The roar is built from speak and gurgle, without creature, so that one reverb over the whole
    // mix covers both stomps and voice. It starts at 0.95 s and its last key falls at 2.5, inside
    // the 2.7 s clip.
    Buffer roar = speak({key(0, 65, "uh", 0, 0.4f), key(0.15, 70, "a", 1, 0.35f), key(0.8, 78, "a", 1, 0.35f),
                         key(1.3, 62, "uh", 0.7f, 0.4f), key(1.55, 55, "uh", 0, 0.2f)},
                        bossStyle(563));
    gurgle(roar, 8.0, 0.25f, 564);
    addAt(b, roar, 0.95, 0.9f);
    reverb(b, 0.3f, 0.75f, 0.4f);
    return finish(b, 0.93f, 0.2);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference. It holds functions, not audio, so nothing is rendered until a builder is called. The
// flag is true for just the three builders that go through crossfadeLoop; a new loop has to do the
// same, or it will click at the seam.
const std::vector<EffectDef>& effectList() {
    static const std::vector<EffectDef> kList = {
        {"cSOUND_CLICK_TAP", false, clickTap},
        {"cSOUND_GAME_OVER", false, gameOver},
        {"cSOUND_GUN_FIRE", false, gunFire},
        {"cSOUND_SHOTGUN_FIRE", false, shotgunFire},
        {"cSOUND_SMG_FIRE", false, smgFire},
        {"cSOUND_ROCKET_FIRE", false, rocketFire},
        {"cSOUND_BOLT_ACTION_FIRE", false, boltActionFire},
        {"cSOUND_FAST_RIFLE_FIRE", false, fastRifleFire},
        {"cSOUND_CHAIN_GUN_FIRE", false, chainGunFire},
        {"cSOUND_HELI", true, heli},
        {"cSOUND_RUN_1", false, run1},
        {"cSOUND_RUN_2", false, run2},
        {"cSOUND_RUN_3", false, run3},
        {"cSOUND_BARREL_IMPACT", false, barrelImpact},
        {"cSOUND_BULLET_ON_METAL_1", false, bulletOnMetal1},
        {"cSOUND_BULLET_ON_METAL_2", false, bulletOnMetal2},
        {"cSOUND_EXPLOSION_1", false, explosion1},
        {"cSOUND_EXPLOSION_2", false, explosion2},
        {"cSOUND_EXPLOSION_3", false, explosion3},
        {"cSOUND_WOOD_DESTROYED", false, woodDestroyed},
        {"cSOUND_BULLET_ON_WOOD", false, bulletOnWood},
        {"cSOUND_JUMP", false, jump},
        {"cSOUND_CHANGE_SIDE", false, changeSide},
        {"cSOUND_PUSH", false, push},
        {"cSOUND_BULLET_ON_BODY", false, bulletOnBody},
        {"cSOUND_GORE_SLUSH", false, goreSlush},
        {"cSOUND_COIN", false, coin},
        {"cSOUND_POWERUP", false, powerup},
        {"cSOUND_BURN", false, burn},
        {"cSOUND_ZOMBIE_CHASE_1", false, zombieChase1},
        {"cSOUND_ZOMBIE_CHASE_2", false, zombieChase2},
        {"cSOUND_ZOMBIE_CHASE_3", false, zombieChase3},
        {"cSOUND_ZOMBIE_CHASE_4", false, zombieChase4},
        {"cSOUND_ZOMBIE_DEATH_1", false, zombieDeath1},
        {"cSOUND_ZOMBIE_DEATH_2", false, zombieDeath2},
        {"cSOUND_ZOMBIE_DEATH_3", false, zombieDeath3},
        {"cSOUND_ZOMBIE_EAT", false, zombieEat},
        {"cSOUND_RICOCHET", false, ricochet},
        {"cSOUND_PLAYER_YEAH", false, playerYeah},
        {"cSOUND_PLAYER_AH", false, playerAh},
        {"cSOUND_PLAYER_ALRIGHT", false, playerAlright},
        {"cSOUND_PLAYER_DIE", false, playerDie},
        {"cSOUND_PLAYER_HAHAHAH", false, playerHahahah},
        {"cSOUND_PLAYER_KILL_ALL", false, playerKillAll},
        {"cSOUND_PLAYER_ARGH_1", false, playerArgh1},
        {"cSOUND_PLAYER_ARGH_2", false, playerArgh2},
        {"cSOUND_PLAYER_DOWN", false, playerDown},
        {"cSOUND_PLAYER_EH", false, playerEh},
        {"cSOUND_PLAYER_OH_YEAH", false, playerOhYeah},
        {"cSOUND_WEAPONS_INTERFACE", false, weaponsInterface},
        {"cSOUND_IN_GAME_MISSION_FEEDBACK", false, missionFeedback},
        {"cSOUND_IN_GAME_MISSION_OK", false, missionOk},
        {"cSOUND_MENU_GOT_MISSIONS", false, menuGotMissions},
        {"cSOUND_BOSS_THROW_1", false, bossThrow},
        {"cSOUND_BOSS_PROJECTILE", false, bossProjectile},
        {"cSOUND_BOSS_DIE", false, bossDie},
        {"cSOUND_BOSS_ENTER", false, bossEnter},
        {"cSOUND_TANK_BURST", false, tankBurst},
        {"cSOUND_TANK_LOOP", true, tankLoop},
        {"cSOUND_TRUCK_LOOP", true, truckLoop},
        {"cSOUND_TRUCK_GO", false, truckGo},
        {"cSOUND_TRUCK_SKID", false, truckSkid},
    };
    return kList;
}

}  // namespace sfx
