// The four zombie kinds, as part models for key-frame clips. Every zombie faces -z (towards
// the runner coming up the road) and stands on y = 0 with its feet.
//
// Parts and pivots (pivots relative to the parent's pivot):
//   "torso"  parent none, pivot at the middle of the hips; the torso leans from here.
//   "head"   parent torso, pivot at the base of the neck.
//   "armL", "armR"  parent torso, pivot at the shoulder joints (L at -x, R at +x).
//   "legL", "legR"  parent none, pivot at the hip joints; the foot reaches y = 0.
// Arms are built already reaching out in front; a clip swings them about x from there.
#pragma once

#include <string_view>

#include "art/models/palette.h"
#include "art/models/parts.h"

namespace art {

enum class ZombieKind {
    Walker,   // the common one: upright, arms reaching ahead; about 2.15 tall
    Big,      // heavy and broad, slow; about 2.3 tall
    Weak,     // thin and ragged, arms out; about 2 tall
    Lateral,  // hunched low and long-armed, comes in from the side reaching out with its right
              // arm (mirror the node in x for one coming from the left); about 1.7 tall
};
inline constexpr ZombieKind kZombieKinds[] = {ZombieKind::Walker, ZombieKind::Big, ZombieKind::Weak, ZombieKind::Lateral};
std::string_view zombieName(ZombieKind kind);

PartModel zombie(ZombieKind kind, const Palette& palette);

}  // namespace art
