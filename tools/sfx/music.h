// The three music tracks: menu, game and boss. Each loops: its length is a whole number of
// bars, and whatever rings past the end is folded onto the start.
#pragma once

#include <string_view>
#include <vector>

#include "synth.h"

namespace sfx {

struct TrackDef {
    std::string_view name;  // also the file stem
    int bpm;                // chosen so a beat is a whole number of samples
    int beatsPerBar;
    int bars;
    Buffer (*render)(const TrackDef&);
};

// Position in the list is the music id.
const std::vector<TrackDef>& musicList();

}  // namespace sfx
