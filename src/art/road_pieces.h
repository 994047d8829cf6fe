// The road block's dressings: two road surfaces (asphalt with its lane markings, edge lines,
// kerbs and worn tyre tracks, and the dusty ground either side out to the hills), the guard
// rails with their telephone poles, the side props (a dead tree, a wreck, a road sign, a
// stack of tyres), the buildings and the rubble. Meshes are made once per renderer and shared
// by every block.
#pragma once

#include "engine/render_types.h"

namespace art {

enum class RoadPiece { Surface, SurfaceCracked, Fence, SideProp, Building, Rubble, DeadTree, Wreck, Sign, Tyres, Count };

// The side props a block chooses from, in the order its template lays them out.
inline constexpr RoadPiece kSideProps[] = {RoadPiece::DeadTree, RoadPiece::Wreck, RoadPiece::SideProp, RoadPiece::Sign,
                                           RoadPiece::Tyres, RoadPiece::DeadTree};

engine::MeshId roadPieceMesh(RoadPiece piece);
// Forgets the meshes (a new renderer, or a test's fresh start).
void resetRoadPieceCache();

}  // namespace art
