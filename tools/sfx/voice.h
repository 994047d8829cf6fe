// Vocal sounds without a speech engine: a glottal pulse source shaped by a cascade of formant
// resonators, steered by keyframes (pitch, vowel, voicing, breath, hiss). Used for the
// player's exclamations, the zombies and the boss.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "synth.h"

namespace sfx {

struct Formants {
    float f1, f2, f3;
};

// Male-voice formants of the sounds the exclamations use: "i" (see), "I" (kill), "e" (eh),
// "ae" (yeah), "a" (father), "uh", "aw", "o", "u", "er" (r), "l", "m", "n".
Formants formantsOf(std::string_view sound);

struct VoiceKey {
    double t;          // seconds
    float f0;          // pitch in Hz
    Formants formants;
    float voiced;      // glottal pulse level
    float breath;      // aspiration noise through the formants
    float hiss;        // frication noise (s, t, k bursts)
    float hissHz;      // centre of the frication band
};

struct VoiceStyle {
    std::uint64_t seed = 1;
    float jitter = 0.01f;       // random pitch wobble per period
    float shimmer = 0.05f;      // random loudness wobble per period
    float rough = 0.0f;         // alternate-period loudness drop: growl, subharmonics
    float formantScale = 1.0f;  // below 1: a bigger throat
    float vibratoHz = 5.5f;
    float vibratoDepth = 0.0f;  // fraction of f0
    float drive = 1.0f;         // saturation: shouting, snarling
    float brightness = 0.6f;    // 0 dull, muffled .. 1 bright, edgy
};

// Keyframes are interpolated linearly; the sound lasts until the last keyframe.
Buffer speak(const std::vector<VoiceKey>& keys, const VoiceStyle& style);

}  // namespace sfx
