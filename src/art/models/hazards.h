// Things on the road that hurt: the explosive barrel, the land mine, the rolling cable spool,
// the flying saw blade, and the tank the runner rides in the bonus stretch.
// Everything stands on y = 0 except the saw blade, which flies and is built round its hub.
#pragma once

#include "art/models/palette.h"
#include "art/models/parts.h"
#include "engine/render_types.h"

namespace art {

// Red drum with steel rims and a yellow-black band; about 1.15 tall, 0.9 across.
engine::MeshData explosiveBarrel(const Palette& palette);
// Flat olive disc with a red light on top; about 0.9 across, 0.22 tall.
engine::MeshData landMine(const Palette& palette);

// What a pattern puts across a stretch of road: three yellow fuel drums in a huddle (about
// 1.9 wide, 1.6 deep), two red barrels lying end to end (about 2.4 wide, 0.95 tall), and
// three mines side by side (about 2.8 wide).
engine::MeshData drumHuddle(const Palette& palette);
engine::MeshData lyingBarrels(const Palette& palette);
engine::MeshData mineRow(const Palette& palette);

// One part, "drum": a wooden drum wound with cable, its axle along x; pivot on the axle at
// y = kSpoolRadius, so turning the part about x rolls it along the road.
inline constexpr float kSpoolRadius = 0.75f;
PartModel cableSpool(const Palette& palette);

// A toothed saw blade, about 1.4 across, facing -z (towards the runner) and built round its
// hub at the origin: it spins about z.
engine::MeshData sawBlade(const Palette& palette);

// The tank, facing +z, about 3.1 wide, 2.1 tall and 5.8 long with its gun.
// Parts (pivots relative to the parent's pivot):
//   "hull"    parent none, pivot at the origin, on the ground between the tracks.
//   "tracks"  parent hull, pivot at the origin: both tracks with their wheels.
//   "turret"  parent hull, pivot on the turret ring at the hull's top; turns about y.
//   "gun"     parent turret, pivot at the mantlet; the barrel runs along +z, lifts about x.
PartModel tank(const Palette& palette);

}  // namespace art
