/*
 * Models a road block's dressings from boxes and flat strips, and hands out one shared mesh id per
 * RoadPiece. A request enters at roadPieceMesh, which looks in gCache; on a miss pieceModel fills
 * a MeshData, the current renderer turns it into a mesh and the id is kept. gCache serves one
 * renderer at a time and is emptied when a request finds another one current. The surfaces and the
 * fence are laid out in block coordinates, z 0 to 30, so that blocks join end to end; the other
 * pieces are modelled round their own origin.
 */
#include "art/road_pieces.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/models/shapes.h"
#include "engine/backends/renderer.h"

namespace art {

using engine::Color;
using engine::MeshData;
using engine::MeshId;
using engine::Vec3;

namespace {

struct Cache {
    const engine::backends::Renderer* renderer = nullptr;
    // Indexed by the enum's value, so Count must stay last. An entry equal to kNoMesh means "not
    // made yet", which relies on a value-initialised MeshId being kNoMesh.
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
    // Rounded up, so no slice is longer than kSliceLength: a depth of 3 gives 2 slices of 1.5. At
    // least one slice keeps the division below valid for a depth of 0.
    const int slices = std::max(1, static_cast<int>(std::ceil(size.z / kSliceLength)));
    const float length = size.z / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
        // The middle of slice i, counted from the near end: centre 21 and depth 4 give two slices,
        // centred at z 20 and 22.
        const float z = centre.z - size.z * 0.5f + length * (static_cast<float>(i) + 0.5f);
        box(mesh, {centre.x, centre.y, z}, {size.x, size.y, length}, color);
    }
}

// A flat piece of ground facing up, cut into slices along z like every long piece.
void slicedFlat(MeshData& mesh, float x0, float x1, float y, float z0, float z1, const Color& color,
                const Color* every2nd = nullptr) {
    const int slices = std::max(1, static_cast<int>(std::ceil((z1 - z0) / kSliceLength)));
    const float length = (z1 - z0) / static_cast<float>(slices);
    for (int i = 0; i < slices; ++i) {
        const float a = z0 + length * static_cast<float>(i), b = a + length;
        const Vec3 quad[] = {{x0, y, a}, {x1, y, a}, {x1, y, b}, {x0, y, b}};
        // Slices change colour in pairs: 0 and 1 plain, 2 and 3 in the second colour, and so on. A
        // 30 long strip has 15 slices, so it ends on a single slice of the second colour and the
        // next block starts plain again.
        const Color& c = every2nd && (i / 2) % 2 == 1 ? *every2nd : color;
        shapes::face(mesh, quad, {0.5f * (x0 + x1), y - 1.0f, 0.5f * (a + b)}, c);
    }
}

// Alpha is kept. A factor above 1 lightens and nothing is clamped, so the caller has to keep the
// channels in range.
Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The lanes are 4 units apart round x 5; the road runs from x -12 to 22, the block from z 0 to 30.
constexpr float kLaneSpacing = 4.0f;
// The middle is x 5, the centre of the middle lane. Seven lanes of 4 cover -9 to 19, which leaves
// a shoulder of 3 on each side.
constexpr float kRoadLeft = -12.0f, kRoadRight = 22.0f;
constexpr float kBlockLength = 30.0f;

// The flat layers are kept apart by height so that they do not fight for the same depth: asphalt
// at 0, tyre tracks at 0.004, patches at 0.006, painted lines at 0.01, crack tops at 0.016. A new
// layer needs a height of its own in this order.
void roadSurface(MeshData& mesh, const Color& asphalt, bool cracked) {
    const Color line{0.74f, 0.69f, 0.5f, 1};
    const Color edge{0.86f, 0.84f, 0.78f, 1};
    const Color kerb{0.55f, 0.53f, 0.5f, 1};
    const Color ground{0.47f, 0.39f, 0.28f, 1};
    const Color groundDark = shade(ground, 0.9f);
    // Asphalt, and the ground either side out towards the hills, in stripes that stream past.
    slicedFlat(mesh, kRoadLeft, kRoadRight, 0.0f, 0.0f, kBlockLength, asphalt);
    // The ground starts 0.6 outside the road's edge, which is the width the kerb fills. Move one
    // and the other has to follow.
    slicedFlat(mesh, -90.0f, kRoadLeft - 0.6f, -0.05f, 0.0f, kBlockLength, ground, &groundDark);
    slicedFlat(mesh, kRoadRight + 0.6f, 100.0f, -0.05f, 0.0f, kBlockLength, ground, &groundDark);
    // Kerbs: a low step at each edge.
    for (float x : {kRoadLeft - 0.6f, kRoadRight}) {
        // x is the kerb's left side and the box is centred 0.3 further, so the kerbs cover -12.6
        // to -12 and 22 to 22.6.
        slicedBox(mesh, {x + 0.3f, 0.06f, kBlockLength * 0.5f}, {0.6f, 0.12f, kBlockLength}, kerb);
    }
    // Worn tyre tracks down every lane: darker, in lengths that catch the eye as they pass.
    const Color track = shade(asphalt, 0.86f), trackWorn = shade(asphalt, 0.8f);
    for (int lane = 0; lane < 7; ++lane) {
        // Lane 3 is the middle one at x 5; lane 0 falls at -7 and lane 6 at 17.
        const float centre = 5.0f + kLaneSpacing * static_cast<float>(lane - 3);
        for (float side : {-1.1f, 1.1f}) {
            slicedFlat(mesh, centre + side - 0.3f, centre + side + 0.3f, 0.004f, 0.0f, kBlockLength, track, &trackWorn);
        }
    }
    // Dashed lines between the lanes, solid lines along the edges.
    for (int boundary = 0; boundary < 6; ++boundary) {
        // Boundaries lie midway between lane centres, from x -5 to 15.
        const float x = 3.0f + kLaneSpacing * static_cast<float>(boundary - 2);
        // Dashes cover z 3 to 9 and 18 to 24. The gap of 9 between them is also the gap from 24 to
        // the next block's first dash at 33, so the rhythm holds across the seam.
        for (float z : {3.0f, 18.0f}) slicedFlat(mesh, x - 0.12f, x + 0.12f, 0.01f, z, z + 6.0f, line);
    }
    for (float x : {kRoadLeft + 0.6f, kRoadRight - 0.6f}) slicedFlat(mesh, x - 0.15f, x + 0.15f, 0.01f, 0.0f, kBlockLength, edge);
    if (cracked) {
        const Color crack = shade(asphalt, 0.55f), patch = shade(asphalt, 1.12f);
        // Patches hide the tyre tracks but stay under the paint: the dash at x -1 still shows over
        // this one from z 8 to 9.
        slicedFlat(mesh, -2.0f, 1.5f, 0.006f, 8.0f, 12.0f, patch);
        slicedFlat(mesh, 10.5f, 14.0f, 0.006f, 20.0f, 26.0f, patch);
        // This crack runs across the road and is only 0.25 deep, so it needs no slicing; the two
        // lengthwise ones do.
        box(mesh, {0, 0.008f, 10}, {3, 0.016f, 0.25f}, crack);
        slicedBox(mesh, {11, 0.008f, 21}, {0.25f, 0.016f, 4}, crack);
        slicedBox(mesh, {6.5f, 0.008f, 4}, {0.2f, 0.016f, 3}, crack);
    }
}

// Guard rails on posts, and a telephone pole on each side every block.
void railsAndPoles(MeshData& mesh) {
    const Color rail{0.62f, 0.62f, 0.6f, 1};
    const Color post{0.42f, 0.4f, 0.38f, 1};
    const Color wood{0.36f, 0.27f, 0.19f, 1};
    for (float side : {-13.0f, 23.0f}) {
        // The rail spans the whole block, with 15 and 30 written out: they have to change together
        // with kBlockLength.
        slicedBox(mesh, {side, 0.75f, 15}, {0.12f, 0.32f, 30}, rail);
        // Posts stand at z 1.5, 7.5, 13.5, 19.5 and 25.5. The next block's first is at 31.5, so
        // the spacing of 6 carries on over the seam.
        for (float z = 1.5f; z < 30.0f; z += 6.0f) shapes::box(mesh, {{side, 0.4f, z}}, {0.16f, 0.8f, 0.16f}, post);
    }
    for (float side : {-17.5f, 27.5f}) {
        shapes::box(mesh, {{side, 4.5f, 8.0f}}, {0.28f, 9.0f, 0.28f}, wood);
        shapes::box(mesh, {{side, 8.4f, 8.0f}}, {2.4f, 0.18f, 0.2f}, wood);
    }
}

// Builds a fresh model on each call; roadPieceMesh is what keeps the result.
MeshData pieceModel(RoadPiece piece) {
    MeshData mesh;
    switch (piece) {
        case RoadPiece::Surface: roadSurface(mesh, {0.28f, 0.27f, 0.26f, 1}, false); break;
        case RoadPiece::SurfaceCracked: roadSurface(mesh, {0.31f, 0.29f, 0.27f, 1}, true); break;
        case RoadPiece::Fence: railsAndPoles(mesh); break;
        case RoadPiece::SideProp: {
            // A burnt-out bus shelter.
            const Color frame{0.3f, 0.3f, 0.32f, 1}, roof{0.55f, 0.28f, 0.18f, 1};
            for (float x : {-1.2f, 1.2f}) shapes::box(mesh, {{x, 1.2f, 0}}, {0.15f, 2.4f, 0.15f}, frame);
            shapes::box(mesh, {{0, 2.45f, 0}}, {2.8f, 0.15f, 1.3f}, roof);
            shapes::box(mesh, {{0, 1.2f, 0.55f}}, {2.5f, 2.2f, 0.08f}, shade(frame, 1.3f));
            break;
        }
        case RoadPiece::Building: {
            const Color wall{0.45f, 0.4f, 0.38f, 1}, window{0.16f, 0.15f, 0.17f, 1}, roof{0.35f, 0.3f, 0.3f, 1};
            box(mesh, {0, 5, 0}, {10, 10, 12}, wall);
            // The slab's underside is at y 10, right on top of the walls, and it overhangs them by
            // 0.2 all round.
            box(mesh, {0, 10.2f, 0}, {10.4f, 0.4f, 12.4f}, roof);
            // Rows of dark windows on the faces towards the road.
            for (float y : {3.0f, 6.5f}) {
                for (float z : {-3.5f, 0.0f, 3.5f}) {
                    // The panes reach 0.045 out of the wall at x 5, so they never share its plane.
                    // Both x sides get them, so the building can stand on either side of the road.
                    for (float x : {-5.02f, 5.02f}) shapes::box(mesh, {{x, y, z}}, {0.05f, 1.6f, 1.8f}, window);
                }
                for (float x : {-3.0f, 0.0f, 3.0f}) shapes::box(mesh, {{x, y, -6.02f}}, {1.8f, 1.6f, 0.05f}, window);
            }
            break;
        }
        case RoadPiece::Rubble: box(mesh, {0, 0.2f, 0}, {1.0f, 0.4f, 0.8f}, {0.4f, 0.38f, 0.35f, 1}); break;
        case RoadPiece::DeadTree: {
            const Color bark{0.3f, 0.24f, 0.2f, 1};
            shapes::box(mesh, {{0, 2.0f, 0}}, {0.45f, 4.0f, 0.45f}, bark);
            shapes::box(mesh, {{0.7f, 3.4f, 0}, shapes::aboutZ(-50.0f)}, {0.22f, 1.8f, 0.22f}, bark);
            shapes::box(mesh, {{-0.6f, 4.2f, 0.1f}, shapes::aboutZ(45.0f)}, {0.18f, 1.5f, 0.18f}, bark);
            shapes::box(mesh, {{0.1f, 4.6f, -0.5f}, shapes::aboutX(35.0f)}, {0.16f, 1.3f, 0.16f}, bark);
            break;
        }
        case RoadPiece::Wreck: {
            const Color body{0.45f, 0.22f, 0.16f, 1}, rust{0.32f, 0.2f, 0.14f, 1}, glass{0.14f, 0.14f, 0.16f, 1};
            // Each box is placed on its own, so the same turn is repeated on all three to keep the
            // wreck in one piece.
            shapes::box(mesh, {{0, 0.7f, 0}, shapes::aboutY(12.0f)}, {1.9f, 0.8f, 4.2f}, body);
            shapes::box(mesh, {{0, 1.4f, -0.2f}, shapes::aboutY(12.0f)}, {1.7f, 0.6f, 2.2f}, glass);
            shapes::box(mesh, {{0, 0.3f, 0}, shapes::aboutY(12.0f)}, {2.0f, 0.2f, 4.3f}, rust);
            break;
        }
        case RoadPiece::Sign: {
            const Color post{0.5f, 0.5f, 0.52f, 1}, plate{0.22f, 0.42f, 0.3f, 1}, edge{0.9f, 0.88f, 0.8f, 1};
            shapes::box(mesh, {{0, 1.6f, 0}}, {0.14f, 3.2f, 0.14f}, post);
            shapes::box(mesh, {{0, 3.4f, 0}}, {2.6f, 1.3f, 0.1f}, edge);
            // Shifted 0.03 towards -z, the plate stands out of the lighter board on that side and
            // leaves a border of 0.1 all round.
            shapes::box(mesh, {{0, 3.4f, -0.03f}}, {2.4f, 1.1f, 0.1f}, plate);
            break;
        }
        case RoadPiece::Tyres: {
            const Color rubber{0.14f, 0.14f, 0.15f, 1};
            for (int i = 0; i < 3; ++i) {
                shapes::prism(mesh, {{0.0f, 0.18f + 0.36f * static_cast<float>(i), 0.0f}}, 0.55f, 0.34f, 8, rubber, shade(rubber, 1.6f));
            }
            shapes::prism(mesh, {{1.2f, 0.18f, 0.3f}}, 0.55f, 0.34f, 8, rubber, shade(rubber, 1.6f));
            break;
        }
        case RoadPiece::Count: break;
    }
    return mesh;
}

}  // namespace

// The piece must be a real one: Count would index past the array. Renderers are told apart by
// address alone, so one created where the old one stood calls for resetRoadPieceCache first.
MeshId roadPieceMesh(RoadPiece piece) {
    engine::backends::Renderer* current = &engine::backends::renderer();
    if (gCache.renderer != current) {
        gCache = {};
        gCache.renderer = current;
    }
    // A reference, so that the id made on a miss lands in the cache.
    MeshId& id = gCache.pieces[static_cast<std::size_t>(piece)];
    if (id == engine::kNoMesh) id = engine::backends::renderer().createMesh(pieceModel(piece));
    return id;
}

// Forgets the ids without calling the renderer, so no mesh is destroyed here.
void resetRoadPieceCache() { gCache = {}; }

}  // namespace art
