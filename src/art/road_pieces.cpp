#include "art/road_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/models/shapes.h"

namespace art {

using engine::Color;
using engine::MeshData;
using engine::MeshId;
using engine::Vec3;

namespace {

struct Cache {
    const engine::backends::Renderer* renderer = nullptr;
    std::array<MeshId, static_cast<int>(RoadPiece::Count)> pieces{};
};
Cache gCache;

void box(MeshData& mesh, const Vec3& centre, const Vec3& size, const Color& color) {
    shapes::box(mesh, {centre}, size, color);
}

// The world bends with the square of the depth, but only at vertices: a long face would cut
// the curve as a chord and swallow whatever stands on it. Long pieces come in short slices.
constexpr float kSliceLength = 2.0f;

void slicedBox(MeshData& mesh, const Vec3& centre, const Vec3& size, const Color& color) {
    const int slices = std::max(1, static_cast<int>(std::ceil(size.z / kSliceLength)));
    const float length = size.z / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
        const float z = centre.z - size.z * 0.5f + length * (static_cast<float>(i) + 0.5f);
        box(mesh, {centre.x, centre.y, z}, {size.x, size.y, length}, color);
    }
}

MeshData pieceModel(RoadPiece piece) {
    MeshData mesh;
    switch (piece) {
        case RoadPiece::Surface:
            slicedBox(mesh, {5, -0.1f, 15}, {34, 0.2f, 30}, {0.28f, 0.27f, 0.26f, 1});
            // Dashes either side of the middle lanes, clear of the runner's own: under its feet
            // they would flash past the bottom of the view.
            for (float x : {-1.0f, 11.0f}) {
                slicedBox(mesh, {x, 0.01f, 7}, {0.4f, 0.02f, 6}, {0.85f, 0.8f, 0.5f, 1});
                slicedBox(mesh, {x, 0.01f, 22}, {0.4f, 0.02f, 6}, {0.85f, 0.8f, 0.5f, 1});
            }
            break;
        case RoadPiece::SurfaceCracked:
            slicedBox(mesh, {5, -0.1f, 15}, {34, 0.2f, 30}, {0.32f, 0.3f, 0.27f, 1});
            box(mesh, {0, 0.01f, 10}, {3, 0.02f, 0.3f}, {0.15f, 0.15f, 0.15f, 1});
            slicedBox(mesh, {11, 0.01f, 21}, {0.3f, 0.02f, 4}, {0.15f, 0.15f, 0.15f, 1});
            break;
        case RoadPiece::Fence:
            for (float side : {-13.0f, 23.0f}) slicedBox(mesh, {side, 0.6f, 15}, {0.3f, 1.2f, 30}, {0.5f, 0.42f, 0.3f, 1});
            break;
        case RoadPiece::SideProp: box(mesh, {0, 1.5f, 0}, {1.2f, 3.0f, 1.2f}, {0.25f, 0.4f, 0.2f, 1}); break;
        case RoadPiece::Building: box(mesh, {0, 5, 0}, {10, 10, 12}, {0.45f, 0.4f, 0.38f, 1}); break;
        case RoadPiece::Rubble: box(mesh, {0, 0.2f, 0}, {1.0f, 0.4f, 0.8f}, {0.4f, 0.38f, 0.35f, 1}); break;
        case RoadPiece::Count: break;
    }
    return mesh;
}

}  // namespace

MeshId roadPieceMesh(RoadPiece piece) {
    engine::backends::Renderer* current = &engine::backends::renderer();
    if (gCache.renderer != current) {
        gCache = {};
        gCache.renderer = current;
    }
    MeshId& id = gCache.pieces[static_cast<std::size_t>(piece)];
    if (id == engine::kNoMesh) id = engine::backends::renderer().createMesh(pieceModel(piece));
    return id;
}

void resetRoadPieceCache() { gCache = {}; }

}  // namespace art
