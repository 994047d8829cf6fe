// The pieces of the menus' background scenes: the camp (tents, the fire, logs to sit on, pine
// trees, crates and rocks), the map table (a map sheet with its roads and pins, a lantern) and
// the market and the trader's clearing (stalls, a cart). All stand on y = 0, facing -z.
#pragma once

#include "art/models/palette.h"
#include "art/run_meshes.h"
#include "engine/render_types.h"

namespace art {

enum class Backdrop {
    Ground,      // a wide patch of trodden earth, 60 x 60
    Tent,        // a ridge tent, its open end towards -z
    FireLogs,    // the fire's ring of stones and crossed logs
    Flames,      // the fire's flames (bright, unlit-looking colours)
    LogSeat,     // a log lying across x
    PineTree,    // a tall pine
    Rock,
    Table,       // a wooden table top seen from above, 8 x 6
    MapSheet,    // a paper map with three roads and their ends, lying flat, 6 x 4.2
    Lantern,
    Stall,       // a market stall with its awning
    Cart,        // a hand cart loaded with sacks
    Barricade,   // planks and a car door: the road's edge where the stranger waits
};

engine::MeshData backdrop(Backdrop piece, const Palette& palette);
// The piece's mesh in the current renderer, made once.
engine::MeshId backdropMesh(Backdrop piece);
// A person of one of the looks (art/models/people.h), its parts meshed once.
const MeshedModel& personParts(int look);
void resetMenuSceneryCache();

}  // namespace art
