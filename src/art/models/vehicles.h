// The big machines of the later stretches: the attack plane of the air strike and the boss's
// armoured truck. Both face +z, the way the road runs.
#pragma once

#include "art/models/palette.h"
#include "engine/render_types.h"

namespace art {

// Olive attack plane with swept wings and rockets under them, built round its middle; about
// 3 across the wings and 5.6 long.
engine::MeshData attackPlane(const Palette& palette);
// A heavy truck with a plated cab, a cargo box and six wheels, on y = 0; about 4.6 wide, 3.9
// tall and 8.6 long.
engine::MeshData armouredTruck(const Palette& palette);

}  // namespace art
