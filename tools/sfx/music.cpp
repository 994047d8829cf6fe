/*
 * Renders the looping tracks entirely from synthesised notes. Each track function builds a Song
 * from its TrackDef, walks the bars, lets the drum and voice functions fill a fresh Buffer per
 * note, and adds that Buffer to the dry or wet bus at a beat position. Song converts beats to
 * samples; its mixdown reverberates the wet bus, sums both buses, folds the ringing tail onto the
 * start and limits the level. Mixdown changes the wet bus in place, so it must come last and only
 * once per Song. Noise hits take fixed seeds, which keeps renders repeatable.
 */
#include "music.h"

#include <algorithm>
#include <array>

namespace sfx {
namespace {

// A track being written: a dry bus (drums, bass, guitar) and a bus sent through the reverb
// (pads, leads, bells). Times are in beats; a beat is a whole number of samples.
class Song {
public:
    // Members initialise in declaration order, and loop_ needs samplesPerBeat_ while wet_ needs
    // dry_, so that order must stay. Both buses run three seconds past the loop to give late notes
    // and reverb room to ring. At 44.1 kHz, 140 bpm gives 2646000 / 140 = 18900 samples per beat,
    // so 64 beats loop after 1209600 samples.
    Song(int bpm, int beatsPerBar, int bars)
        : samplesPerBeat_(60 * kRate / bpm),
          beatsPerBar_(beatsPerBar),
          loop_(static_cast<std::size_t>(samplesPerBeat_) * static_cast<std::size_t>(beatsPerBar * bars)),
          dry_(loop_ + samplesFor(3.0), 0.0f),
          wet_(dry_.size(), 0.0f) {}

    double seconds(double beats) const { return beats * samplesPerBeat_ / kRate; }
    // Bars count from zero, and the beat may be fractional or run past the bar: with four beats
    // per bar, bar(8) + 28 is beat 60.
    double bar(int index, double beat = 0.0) const { return index * beatsPerBar_ + beat; }

    void dry(const Buffer& note, double beat, float gain) { place(dry_, note, beat, gain); }
    void wet(const Buffer& note, double beat, float gain) { place(wet_, note, beat, gain); }

    Buffer mixdown(float reverbAmount) {
        // The reverb adds to the bus rather than replacing it, so wet notes keep their direct
        // sound.
        reverb(wet_, reverbAmount, 0.8f, 0.35f);
        Buffer out(dry_.size(), 0.0f);
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = dry_[i] + wet_[i];
        removeDc(out);
        // Folding comes after the reverb and the highpass so that their tails also land on the
        // start of the loop.
        wrapTail(out, loop_);
        // Memoryless master limiter, so the loop point stays seamless.
        normalize(out, 1.0f);
        // Dividing by tanh(1.6) maps a full-scale input back to 1, so the final peak is 0.9.
        // Quieter samples are lifted: 0.5 becomes about 0.65.
        const float norm = std::tanh(1.6f);
        for (float& s : out) s = std::tanh(1.6f * s) / norm * 0.9f;
        return out;
    }

private:
    void place(Buffer& bus, const Buffer& note, double beat, float gain) {
        const std::size_t start = static_cast<std::size_t>(std::lround(beat * samplesPerBeat_));
        // A note running past the bus is cut there, and one starting beyond it gives n = 0 and is
        // dropped silently. The inner min stops the unsigned subtraction from wrapping.
        const std::size_t n = std::min(note.size(), bus.size() - std::min(bus.size(), start));
        for (std::size_t i = 0; i < n; ++i) bus[start + i] += note[i] * gain;
    }

    int samplesPerBeat_;
    int beatsPerBar_;
    std::size_t loop_;
    Buffer dry_;
    Buffer wet_;
};

// ---------------------------------------------------------------- drums

Buffer kick(float punch = 1.0f) {
    Buffer b(samplesFor(0.45), 0.0f);
    Phase p;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        // The pitch drops from 158 Hz to 48 Hz at punch 1, which makes the click at the front. A
        // punch of 0.7 starts at only 125 Hz.
        const double hz = 48.0 + 110.0 * std::exp(-t / 0.03) * punch;
        b[i] = softClip(1.5f * sine(p.step(hz)) * attackDecay(t, 0.001, 0.16));
    }
    return b;
}

// Bandpassed noise gives the rattle and a short tone falling from 250 to 190 Hz gives the body.
// Only the noise follows tau; the body keeps its own 0.05 s decay. Callers pass a different seed
// per hit so that repeated hits do not sound identical.
Buffer snare(std::uint64_t seed, double tau = 0.12) {
    Buffer b(samplesFor(0.4), 0.0f);
    Rng rng(seed);
    Svf f;
    f.set(3500.0, 0.6);
    Phase body;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const float noise = f.band(rng.bi()) * attackDecay(t, 0.001, tau) * 1.6f;
        const float tone = sine(body.step(190.0 + 60.0 * std::exp(-t / 0.01))) * attackDecay(t, 0.001, 0.05);
        b[i] = noise + tone * 0.7f;
    }
    return b;
}

// The buffer covers six time constants, by which point the hat has all but died away, capped at
// 0.6 s: a tau of 0.03 needs 0.18 s.
Buffer hat(std::uint64_t seed, double tau) {
    Buffer b(samplesFor(std::min(6.0 * tau, 0.6)), 0.0f);
    Rng rng(seed);
    Svf f;
    f.set(8000.0, 0.7);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = f.high(rng.bi()) * attackDecay(timeOf(i), 0.0008, tau);
    return b;
}

Buffer crash(std::uint64_t seed) {
    Buffer b(samplesFor(2.0), 0.0f);
    Rng rng(seed);
    Svf f;
    f.set(5000.0, 0.5);
    for (std::size_t i = 0; i < b.size(); ++i) b[i] = f.high(rng.bi()) * attackDecay(timeOf(i), 0.002, 0.5);
    return b;
}

// The pitch starts at one and a half times hz and settles on hz, so a 160 Hz tom begins at 240 Hz.
Buffer tom(double hz) {
    Buffer b(samplesFor(0.5), 0.0f);
    Phase p;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        b[i] = sine(p.step(hz * (1.0 + 0.5 * std::exp(-t / 0.04)))) * attackDecay(t, 0.001, 0.18);
    }
    return b;
}

// ---------------------------------------------------------------- pitched voices

// Saw bass through a lowpass that snaps open on each note.
Buffer bass(double note, double seconds, double cutoff) {
    // The extra 0.1 s holds the 0.06 s release, since seconds is only the time the note is held.
    Buffer b(samplesFor(seconds + 0.1), 0.0f);
    const double hz = midiToHz(note);
    Phase a, sub;
    Svf f;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        // The cutoff falls from twice the given value to half of it, for example 1000 to 250 Hz
        // for 500. Updating every eighth sample saves most of the tan and exp calls, and set()
        // leaves the filter state alone, so the sweep does not click.
        if ((i & 7) == 0) f.set(cutoff * (0.5 + 1.5 * std::exp(-t / 0.06)), 1.4);
        // The sine runs an octave below the saw and adds weight that the saw alone lacks.
        const float osc = sawBlep(a.step(hz), hz / kRate) * 0.7f + sine(sub.step(hz * 0.5)) * 0.6f;
        b[i] = f.low(osc) * adsr(t, 0.003, 0.1, 0.8f, seconds, 0.06);
    }
    return b;
}

// Detuned saws, slow attack: the chords under everything.
Buffer pad(const std::vector<double>& notes, double seconds, double cutoff) {
    Buffer b(samplesFor(seconds + 1.0), 0.0f);
    // Each chord note has its own oscillators and filter and is added to the same buffer, so more
    // notes make a louder pad. The two saws sit 0.3% either side of the pitch and beat slowly,
    // about 1.3 times a second at 220 Hz.
    for (double note : notes) {
        const double hz = midiToHz(note);
        Phase x, y;
        Svf f;
        f.set(cutoff, 0.7);
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = timeOf(i);
            const float osc = sawBlep(x.step(hz * 1.003), hz / kRate) + sawBlep(y.step(hz * 0.997), hz / kRate);
            b[i] += f.low(osc) * adsr(t, 0.35, 0.3, 0.8f, seconds, 0.8) * 0.3f;
        }
    }
    return b;
}

// Pulse lead with delayed vibrato.
Buffer lead(double note, double seconds, double width = 0.3) {
    Buffer b(samplesFor(seconds + 0.3), 0.0f);
    const double hz = midiToHz(note);
    Phase p;
    Svf f;
    f.set(3200.0, 0.8);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        // The vibrato swings the pitch by 0.6% at 5.5 Hz and reaches full depth after a quarter of
        // a second, so short notes stay nearly straight. Phase accumulates each step, so the
        // changing frequency causes no jumps in the wave.
        const double vib = 1.0 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::min(t / 0.25, 1.0);
        const double f0 = hz * vib;
        b[i] = f.low(pulseBlep(p.step(f0), f0 / kRate, width)) * adsr(t, 0.01, 0.1, 0.7f, seconds, 0.2);
    }
    return b;
}

Buffer bell(double note, double tau) {
    Buffer b(samplesFor(std::min(6.0 * tau, 2.0)), 0.0f);
    const double hz = midiToHz(note);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        const double mod = 1.5 * std::exp(-t / 0.2) * std::sin(kTwoPi * hz * 2.0 * t);
        b[i] = static_cast<float>(std::sin(kTwoPi * hz * t + mod)) * attackDecay(t, 0.002, tau);
    }
    return b;
}

// Distorted power chord (root and fifth); palm-muted ones are short and dark.
Buffer guitar(double root, double seconds, bool muted) {
    Buffer b(samplesFor(seconds + 0.15), 0.0f);
    static constexpr std::array<double, 3> kIntervals = {0.0, 7.0, 12.0};
    // Two slightly detuned saws per interval, stored side by side at 2k and 2k + 1. The third
    // interval doubles the root an octave up.
    std::array<Phase, kIntervals.size() * 2> osc;
    Svf tone, body;
    tone.set(muted ? 1200.0 : 2800.0, 0.7);
    body.set(110.0, 0.7);
    for (std::size_t i = 0; i < b.size(); ++i) {
        const double t = timeOf(i);
        float v = 0.0f;
        for (std::size_t k = 0; k < kIntervals.size(); ++k) {
            const double hz = midiToHz(root + kIntervals[k]);
            v += sawBlep(osc[2 * k].step(hz * 1.002), hz / kRate) + sawBlep(osc[2 * k + 1].step(hz * 0.998), hz / kRate);
        }
        // A muted note decays at its own rate, so seconds then affects only the buffer length. An
        // open note is held for seconds and then released.
        const float env = muted ? attackDecay(t, 0.002, 0.09) : adsr(t, 0.003, 0.2, 0.7f, seconds, 0.08);
        // All the saws are summed before clipping, which is what makes the chord growl as one. The
        // envelope is applied afterwards, so the distortion does not thin out as the note fades.
        const float dist = softClip(6.0f * v * 0.15f);
        // Taking away 30% of what lies above 110 Hz leaves the lowest range relatively stronger
        // before the final lowpass.
        b[i] = tone.low(dist - 0.3f * body.high(dist)) * env;
    }
    return b;
}

// ---------------------------------------------------------------- tracks

// Menu: slow and uneasy in A minor; the drums and the melody come in as it goes.
Buffer menuTrack(const TrackDef& def) {
    Song s(def.bpm, def.beatsPerBar, def.bars);
    const std::array<std::vector<double>, 4> chords = {{{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {52, 56, 59}}};
    const std::array<double, 4> roots = {33, 29, 36, 28};
    // Indices into the three chord notes, so values must stay within 0 to 2. Played an octave up,
    // the first bar runs 69, 72, 76, 72, 69, 76, 72, 76.
    static constexpr std::array<int, 8> kArp = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int bar = 0; bar < def.bars; ++bar) {
        const std::size_t c = static_cast<std::size_t>(bar % 4);
        // The note lengths and beat offsets in the track functions are written for four beats per
        // bar; another meter needs new patterns.
        s.wet(pad(chords[c], s.seconds(4), 1400), s.bar(bar), 0.5f);
        for (int half = 0; half < 2; ++half) s.dry(bass(roots[c], s.seconds(1.8), 500), s.bar(bar, 2.0 * half), 0.45f);
        for (std::size_t e = 0; e < kArp.size(); ++e) {
            const double note = chords[c][static_cast<std::size_t>(kArp[e])] + 12.0;
            s.wet(bell(note, 0.35), s.bar(bar, 0.5 * static_cast<double>(e)), e % 2 == 0 ? 0.22f : 0.15f);
        }
        if (bar >= 4) {
            s.dry(kick(0.8f), s.bar(bar), 0.7f);
            s.dry(kick(0.8f), s.bar(bar, 2.5), 0.5f);
            s.dry(snare(1000 + static_cast<std::uint64_t>(bar), 0.18), s.bar(bar, 2.0), 0.4f);
            for (int e = 0; e < 8; ++e)
                s.dry(hat(2000 + static_cast<std::uint64_t>(bar * 8 + e), 0.03), s.bar(bar, 0.5 * e), e % 2 ? 0.1f : 0.16f);
        }
    }
    // Melody over the second half: four two-bar phrases, one per chord.
    struct Note {
        double beat, note, length;
    };
    // Beats count from the start of the second half. The phrases span 32 beats, so with four beats
    // per bar that half must have eight bars, or the end spills past the loop.
    const std::vector<Note> melody = {{0, 76, 1.5},  {1.5, 74, 0.5}, {2, 72, 2},    {4, 69, 3},    {7, 72, 1},
                                      {8, 67, 1.5},  {9.5, 69, 0.5}, {10, 71, 1},   {11, 72, 1},   {12, 71, 2},
                                      {14, 68, 2},   {16, 76, 1.5},  {17.5, 77, 0.5}, {18, 76, 2}, {20, 72, 2},
                                      {22, 74, 2},   {24, 72, 1},    {25, 71, 1},   {26, 69, 2},   {28, 68, 3.5}};
    for (const Note& n : melody) s.wet(lead(n.note, s.seconds(n.length) * 0.95, 0.4), s.bar(def.bars / 2) + n.beat, 0.22f);
    return s.mixdown(0.6f);
}

// Game: driving rock in E minor with chugging guitars, a lead over the second half.
Buffer gameTrack(const TrackDef& def) {
    Song s(def.bpm, def.beatsPerBar, def.bars);
    const std::array<double, 4> roots = {40, 40, 36, 38};  // E E C D
    for (int bar = 0; bar < def.bars; ++bar) {
        const double root = roots[static_cast<std::size_t>(bar % 4)];
        for (int e = 0; e < 8; ++e) {
            // Accents fall on beats 0, 1.5 and 3, a 3+3+2 grouping of the eighths. They ring open
            // while the strokes between them are muted.
            const bool accent = e == 0 || e == 3 || e == 6;
            const double beat = s.bar(bar, 0.5 * e);
            s.dry(guitar(root, s.seconds(accent ? 0.45 : 0.4), !accent), beat, accent ? 0.32f : 0.24f);
            s.dry(bass(root - 12, s.seconds(0.42), 700), beat, 0.4f);
            s.dry(hat(3000 + static_cast<std::uint64_t>(bar * 8 + e), e % 2 ? 0.025 : 0.05), beat, e % 2 ? 0.12f : 0.18f);
        }
        s.dry(kick(), s.bar(bar), 0.8f);
        s.dry(kick(), s.bar(bar, 1.5), 0.6f);
        s.dry(kick(), s.bar(bar, 2), 0.8f);
        s.dry(snare(4000 + static_cast<std::uint64_t>(bar)), s.bar(bar, 1), 0.55f);
        // Every fourth bar swaps the snare on beat 3 for four sixteenths that grow from 0.30 to
        // 0.54 in gain.
        if (bar % 4 == 3) {
            for (int k = 0; k < 4; ++k) s.dry(snare(4100 + static_cast<std::uint64_t>(bar * 4 + k)), s.bar(bar, 3 + 0.25 * k), 0.3f + 0.08f * k);
        } else {
            s.dry(snare(4200 + static_cast<std::uint64_t>(bar)), s.bar(bar, 3), 0.55f);
        }
        if (bar % 8 == 0) s.dry(crash(5000 + static_cast<std::uint64_t>(bar)), s.bar(bar), 0.22f);
        // Root, fifth and octave with no third, so the same shape fits every root whether the
        // harmony is major or minor.
        s.wet(pad({root + 12, root + 19, root + 24}, s.seconds(4), 900), s.bar(bar), 0.25f);
    }
    struct Note {
        double beat, note, length;
    };
    const std::vector<Note> melody = {{0, 71, 1},    {1, 74, 0.5},  {1.5, 76, 1.5}, {3, 74, 1},   {4, 71, 2},
                                      {6, 67, 1},    {7, 69, 1},    {8, 72, 1.5},  {9.5, 71, 0.5}, {10, 69, 1},
                                      {11, 67, 1},   {12, 74, 2},   {14, 72, 1},   {15, 71, 1},   {16, 71, 1},
                                      {17, 74, 0.5}, {17.5, 76, 1.5}, {19, 79, 1}, {20, 78, 2},   {22, 76, 2},
                                      {24, 72, 1},   {25, 74, 1},   {26, 76, 2},   {28, 74, 1},   {29, 78, 1},
                                      {30, 76, 2}};
    for (const Note& n : melody) s.wet(lead(n.note, s.seconds(n.length) * 0.9, 0.25), s.bar(def.bars / 2) + n.beat, 0.2f);
    return s.mixdown(0.45f);
}

// Boss: fast and menacing, chromatic steps and a tritone, double kick in the second half.
Buffer bossTrack(const TrackDef& def) {
    Song s(def.bpm, def.beatsPerBar, def.bars);
    const std::array<double, 4> roots = {40, 41, 40, 46};  // E F E Bb
    for (int bar = 0; bar < def.bars; ++bar) {
        const double root = roots[static_cast<std::size_t>(bar % 4)];
        for (int x = 0; x < 16; ++x) {  // sixteenths
            const double beat = s.bar(bar, 0.25 * x);
            s.dry(bass(root - 12, s.seconds(0.22), 900), beat, 0.35f);
            if (x % 2 == 0)
                s.dry(hat(6000 + static_cast<std::uint64_t>(bar * 16 + x), 0.03), beat, x % 4 == 0 ? 0.14f : 0.1f);
            // From the halfway bar a softer kick lands on every sixteenth and takes over from the
            // three-hit pattern below.
            if (bar >= def.bars / 2) s.dry(kick(0.7f), beat, 0.45f);
        }
        // Only the stroke on the downbeat rings open; the other four are muted.
        for (double beat : {0.0, 0.75, 1.5, 2.5, 3.0}) s.dry(guitar(root, s.seconds(0.3), beat > 0.0), s.bar(bar, beat), 0.3f);
        if (bar < def.bars / 2) {
            s.dry(kick(), s.bar(bar), 0.8f);
            s.dry(kick(), s.bar(bar, 2), 0.8f);
            s.dry(kick(), s.bar(bar, 2.5), 0.6f);
        }
        s.dry(snare(7000 + static_cast<std::uint64_t>(bar)), s.bar(bar, 1), 0.55f);
        s.dry(snare(7100 + static_cast<std::uint64_t>(bar)), s.bar(bar, 3), 0.55f);
        if (bar % 4 == 3)
            for (int k = 0; k < 4; ++k) s.dry(tom(160.0 - 25.0 * k), s.bar(bar, 3 + 0.25 * k), 0.5f);
        if (bar % 4 == 0) s.dry(crash(7200 + static_cast<std::uint64_t>(bar)), s.bar(bar), 0.2f);
        // Brass-like stab and a high siren over it.
        s.wet(pad({root + 12, root + 15, root + 18}, s.seconds(0.5), 2500), s.bar(bar), 0.45f);
        // The siren sits three octaves above the root, a semitone higher in odd bars. Over the
        // four-bar cycle that gives 76, 78, 76 and 83.
        if (bar >= def.bars / 4) s.wet(lead(root + (bar % 2 == 0 ? 36 : 37), s.seconds(3.5), 0.5), s.bar(bar), 0.12f);
    }
    return s.mixdown(0.4f);
}

}  // namespace

// The list is built on the first call and lives until exit, so the reference stays valid. A bpm
// that does not divide 60 * kRate has its beat length truncated, which shifts the tempo slightly.
const std::vector<TrackDef>& musicList() {
    static const std::vector<TrackDef> kList = {
        {"00_Music_Menu", 100, 4, 16, menuTrack},
        {"01_Music_Game", 140, 4, 16, gameTrack},
        {"02_Music_Boss", 150, 4, 16, bossTrack},
    };
    return kList;
}

}  // namespace sfx
