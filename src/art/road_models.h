// Placeholder models of a run: one per pool slot, the road block's dressings and the runner.
// Meshes are made once per renderer and shared by every object that shows them.
#pragma once

#include "platform/render.h"

namespace art {

enum class RoadPiece { Surface, SurfaceCracked, Fence, SideProp, Building, Rubble, Count };

// The model of a pool slot (0 .. 16); kNoMesh for a slot outside the pool.
platform::MeshId roadObjectMesh(int slot);
// The box a slot's collider uses (the model's extents).
platform::Vec3 roadObjectSize(int slot);
platform::MeshId roadPieceMesh(RoadPiece piece);
platform::MeshId runnerArmMesh();
platform::MeshId grenadeMesh();
// Forgets the meshes (a new renderer, or a test's fresh start).
void resetMeshCache();

}  // namespace art
