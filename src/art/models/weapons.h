// What the runner holds in the first-person view: the four guns and the arm that holds them.
// Everything here is in the view camera's space: x right, y up, z ahead.
//
// A held gun is built round its grip (the point the hand closes on), barrel along +z; the game
// puts the gun's node at kGripInView under the camera.
//
// The arm rig (right arm; the left is its mirror) has three parts, pivots relative to the parent:
//   "upperArm"  parent none, pivot at the shoulder, below the eye and to the side, out of sight;
//   "forearm"   parent upperArm, pivot at the elbow;
//   "hand"      parent forearm, pivot at the wrist, just behind and under kGripInView.
#pragma once

#include <string_view>

#include "art/models/palette.h"
#include "art/models/parts.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace art {

// Low and a little right of the middle, so a narrow portrait view still shows the gun whole.
// Low on the right and out in front: the barrel points up the road beside the runner's lane,
// never across it, so a walker coming down the lane stays in sight on a phone and a tablet.
inline constexpr engine::Vec3 kGripInView{0.19f, -0.26f, 0.83f};

enum class Gun { Pistol, Shotgun, MachineGun, Grenade };
inline constexpr Gun kGuns[] = {Gun::Pistol, Gun::Shotgun, Gun::MachineGun, Gun::Grenade};
std::string_view gunName(Gun gun);
engine::MeshData heldGun(Gun gun, const Palette& palette);
// Where the barrel of a held gun ends, from its grip.
engine::Vec3 muzzleOf(Gun gun);

enum class Side { Left, Right };
PartModel armRig(Side side, const Palette& palette);

}  // namespace art
