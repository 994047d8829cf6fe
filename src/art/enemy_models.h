// Placeholder parts of the road's fighters and pickups: blob shadow, blood pool, crate and
// ammunition-box looks, the crate's marker, the spool's drum; and the key-frame clips of the
// zombie and the tank (the tank's IN clip asks for its missiles).
#pragma once

#include "platform/render.h"

namespace engine {
class Animator;
}

namespace art {

platform::MeshId shadowMesh();
platform::MeshId bloodPoolMesh();
platform::MeshId crateLookMesh(int look);   // 0 .. 2
platform::MeshId ammoBoxMesh(int kind);     // 0 machine gun, 1 shotgun, 2 pistol
platform::MeshId markerMesh();
void addZombieClips(engine::Animator& animator);
void addTankClips(engine::Animator& animator);

}  // namespace art
