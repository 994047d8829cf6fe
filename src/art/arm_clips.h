// The runner's arms in the first-person view, posed for the final arm rig: the free (left)
// arm's clips and their "pAnimState" transitions (run swing, hide, trip, the throw with its
// load and release events, open), and the gun arm's clips and their "WeaponType" and
// "WeaponState" transitions (ready, shot kick, hidden, change, open).
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "art/models/weapons.h"

namespace engine {
class Animator;
struct AnimationClip;
}

namespace art {

// On the free arm's upper arm node (its pivot is the shoulder); its child is the rig's
// "forearm", and the forearm's the hand.
const std::vector<std::shared_ptr<const engine::AnimationClip>>& armClips();
void addArmClips(engine::Animator& animator);

// On the gun arm's node at the eye; its child "ArmRoot" sits at the grip and holds the guns and
// "MuzzleFlash". `gunOfWeapon` is the gun each weapon index shows: its ready pose puts the
// flash at that gun's muzzle.
// Every clip a gun arm gets (made once, shared), whatever its weapons.
const std::vector<std::shared_ptr<const engine::AnimationClip>>& gunArmClips();
void addGunArmClips(engine::Animator& animator, std::span<const Gun> gunOfWeapon);

}  // namespace art
