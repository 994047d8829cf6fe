// What flies: the bullet, the rocket and the thrown grenade. Each is built round its middle
// with its nose along +z, so the game points the node along the flight.
#pragma once

#include "art/models/palette.h"
#include "engine/render_types.h"

namespace art {

// A brass round with a glowing tracer tail, 0.3 long (drawn larger than life to be seen).
engine::MeshData bullet(const Palette& palette);
// A white rocket with fins and a flame at the tail, about 0.95 long.
engine::MeshData rocket(const Palette& palette);
// A ribbed green grenade with its lever and pin ring, about 0.2 tall.
engine::MeshData grenade(const Palette& palette);

}  // namespace art
