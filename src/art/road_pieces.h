// The road block's dressings: two road surfaces, the fence, the side props, the buildings and
// the rubble. Meshes are made once per renderer and shared by every block.
#pragma once

#include "engine/render_components.h"

namespace art {

enum class RoadPiece { Surface, SurfaceCracked, Fence, SideProp, Building, Rubble, Count };

engine::MeshId roadPieceMesh(RoadPiece piece);
// Forgets the meshes (a new renderer, or a test's fresh start).
void resetRoadPieceCache();

}  // namespace art
