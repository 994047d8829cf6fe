// Placeholder models of the guns in hand, the shots and the muzzle flash, and the gun arm's
// key-frame clips ("WeaponType" picks the gun pose, "WeaponState" the kick and the crate).
#pragma once

#include "platform/render.h"

namespace engine {
class Animator;
}

namespace art {

// A gun by its model index (0 .. 11); the pistol's look for an index without its own.
platform::MeshId gunMesh(int modelIndex);
// A shot by bullet kind (0 regular .. 4 piercing).
platform::MeshId bulletMesh(int kind);
platform::MeshId muzzleFlashMesh();
void addGunArmClips(engine::Animator& animator);

}  // namespace art
