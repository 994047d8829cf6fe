// What goes with the things on the road rather than being one: the blob shadow under a
// zombie or a flying blade, the pool a zombie leaves, the marker floating over a loot crate
// and the flash at a gun's muzzle.
#pragma once

#include "art/models/palette.h"
#include "engine/render_types.h"

namespace art {

// A dark disc on y = 0, about 1.2 across.
engine::MeshData blobShadow(const Palette& palette);
// Uneven splashes of blood on y = 0, about 1.9 across.
engine::MeshData bloodPool(const Palette& palette);
// A yellow arrow pointing down, built round its middle; about 0.8 tall.
engine::MeshData lootMarker(const Palette& palette);
// A star of flame opening along +z from a gun's muzzle, built round its middle; about 0.2 long.
engine::MeshData muzzleFlash(const Palette& palette);

}  // namespace art
