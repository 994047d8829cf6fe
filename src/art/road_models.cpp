/*
 * Builds simple box models for the road's objects and scenery and hands out mesh ids for them. A
 * request looks in gCache through cache(), and only when the id is still kNoMesh does it build the
 * MeshData and call createMesh; later requests return the stored id. Object slots take their look
 * from the kLooks table, while road pieces, the arm and the grenade have their boxes written out
 * in code.
 */
#include "art/road_models.h"

#include <array>

#include "art/low_poly.h"

namespace art {

using platform::Color;
using platform::MeshData;
using platform::MeshId;
using platform::Vec3;

namespace {

constexpr int kSlots = 17;

// One row of kLooks, found by slot number, so the order of the rows matters. The size shapes the
// mesh and is also what roadObjectSize reports, so a change here alters both.
struct SlotLook {
    Vec3 size;
    Color color;
    bool figure;  // a standing figure (head on a body) rather than a block
};

// Colours say what a thing is at a glance: greens walk, reds explode, yellows give.
const std::array<SlotLook, kSlots> kLooks{{
    {{0.2f, 0.2f, 0.6f}, {1.0f, 0.9f, 0.4f, 1}, false},   // 0 bullet
    {{1.6f, 1.2f, 1.6f}, {0.85f, 0.65f, 0.2f, 1}, false}, // 1 loot crate
    {{1.2f, 0.8f, 1.0f}, {0.3f, 0.6f, 0.25f, 1}, false},  // 2 ammunition box
    {{1.2f, 2.0f, 0.8f}, {0.35f, 0.55f, 0.3f, 1}, true},  // 3 zombie
    {{2.8f, 1.6f, 1.6f}, {0.8f, 0.15f, 0.1f, 1}, false},  // 4 barrels
    {{2.8f, 1.2f, 1.6f}, {0.85f, 0.35f, 0.1f, 1}, false}, // 5 second explosive
    {{2.8f, 0.3f, 2.0f}, {0.3f, 0.3f, 0.3f, 1}, false},   // 6 land mine
    {{1.1f, 2.1f, 0.9f}, {0.45f, 0.5f, 0.25f, 1}, true},  // 7 zombie variant E
    {{3.2f, 2.4f, 1.2f}, {0.55f, 0.4f, 0.25f, 1}, false}, // 8 rolling spool
    {{3.0f, 1.0f, 6.0f}, {0.4f, 0.45f, 0.5f, 1}, false},  // 9 air strike
    {{0.4f, 0.4f, 0.4f}, {0.2f, 0.35f, 0.2f, 1}, false},  // 10 grenade
    {{1.0f, 1.0f, 1.0f}, {0.95f, 0.5f, 0.1f, 1}, false},  // 11 flying hazard
    {{4.0f, 2.6f, 6.0f}, {0.3f, 0.38f, 0.22f, 1}, false}, // 12 tank
    {{1.3f, 2.3f, 1.0f}, {0.3f, 0.45f, 0.35f, 1}, true},  // 13 zombie variant K
    {{0.9f, 1.8f, 0.7f}, {0.5f, 0.6f, 0.35f, 1}, true},   // 14 zombie variant L
    {{5.0f, 4.0f, 9.0f}, {0.5f, 0.2f, 0.15f, 1}, false},  // 15 truck boss
    {{1.0f, 1.0f, 1.0f}, {0.7f, 0.25f, 0.6f, 1}, false},  // 16 boss projectile
}};

// kNoMesh marks a mesh not made yet, so a value-initialised MeshId has to compare equal to it for
// the two arrays to start out empty.
struct Cache {
    const platform::Renderer* renderer = nullptr;
    std::array<MeshId, kSlots> slots{};
    std::array<MeshId, static_cast<int>(RoadPiece::Count)> pieces{};
    MeshId arm = platform::kNoMesh;
    MeshId grenade = platform::kNoMesh;
};
Cache gCache;

// Go through this rather than gCache when asking for a mesh: it drops ids that were made for
// another renderer before they can be returned.
Cache& cache() {
    platform::Renderer* current = &platform::renderer();
    if (gCache.renderer != current) {
        gCache = {};
        gCache.renderer = current;
    }
    return gCache;
}

MeshData slotModel(const SlotLook& look) {
    MeshData mesh;
    if (look.figure) {
        // The body takes 70% of the height and the head the rest, so the figure stands on y = 0
        // and ends at size.y. Slot 3, 2.0 tall, gets a body of 1.4 and a head of 0.6 centred at
        // 1.7.
        const float body = look.size.y * 0.7f;
        addBox(mesh, {0, body * 0.5f, 0}, {look.size.x, body, look.size.z}, look.color);
        const float head = look.size.y - body;
        addBox(mesh, {0, body + head * 0.5f, 0}, {look.size.x * 0.6f, head, look.size.z * 0.8f}, shade(look.color, 1.2f));
    } else {
        addBox(mesh, {0, look.size.y * 0.5f, 0}, look.size, look.color);
    }
    return mesh;
}

MeshData pieceModel(RoadPiece piece) {
    MeshData mesh;
    switch (piece) {
        case RoadPiece::Surface:
            // The slab's top lies at y = 0; it covers x from -12 to 22 and z from 0 to 30.
            // Markings sit from 0 to 0.02 above it, so the slab doesn't hide them.
            addBox(mesh, {5, -0.1f, 15}, {34, 0.2f, 30}, {0.28f, 0.27f, 0.26f, 1});
            // The dashes cover z 4 to 10 and 19 to 25. The gap between them is 9, and so is the
            // gap across a join (5 + 4) when pieces repeat every 30.
            addBox(mesh, {5, 0.01f, 7}, {0.4f, 0.02f, 6}, {0.85f, 0.8f, 0.5f, 1});
            addBox(mesh, {5, 0.01f, 22}, {0.4f, 0.02f, 6}, {0.85f, 0.8f, 0.5f, 1});
            break;
        case RoadPiece::SurfaceCracked:
            addBox(mesh, {5, -0.1f, 15}, {34, 0.2f, 30}, {0.32f, 0.3f, 0.27f, 1});
            addBox(mesh, {0, 0.01f, 10}, {3, 0.02f, 0.3f}, {0.15f, 0.15f, 0.15f, 1});
            addBox(mesh, {11, 0.01f, 21}, {0.3f, 0.02f, 4}, {0.15f, 0.15f, 0.15f, 1});
            break;
        case RoadPiece::Fence:
            // Both fences stand one unit outside the slab's edges and run its full length.
            for (float side : {-13.0f, 23.0f}) addBox(mesh, {side, 0.6f, 15}, {0.3f, 1.2f, 30}, {0.5f, 0.42f, 0.3f, 1});
            break;
        case RoadPiece::SideProp: addBox(mesh, {0, 1.5f, 0}, {1.2f, 3.0f, 1.2f}, {0.25f, 0.4f, 0.2f, 1}); break;
        case RoadPiece::Building: addBox(mesh, {0, 5, 0}, {10, 10, 12}, {0.45f, 0.4f, 0.38f, 1}); break;
        case RoadPiece::Rubble: addBox(mesh, {0, 0.2f, 0}, {1.0f, 0.4f, 0.8f}, {0.4f, 0.38f, 0.35f, 1}); break;
        case RoadPiece::Count: break;
    }
    return mesh;
}

}  // namespace

MeshId roadObjectMesh(int slot) {
    if (slot < 0 || slot >= kSlots) return platform::kNoMesh;
    Cache& c = cache();
    // A reference into the cache, so assigning to id below also stores it for the next call.
    MeshId& id = c.slots[static_cast<std::size_t>(slot)];
    if (id == platform::kNoMesh) id = platform::renderer().createMesh(slotModel(kLooks[static_cast<std::size_t>(slot)]));
    return id;
}

Vec3 roadObjectSize(int slot) {
    if (slot < 0 || slot >= kSlots) return {1, 1, 1};
    return kLooks[static_cast<std::size_t>(slot)].size;
}

// There is no range check: piece must be a real piece, below Count, because the array has exactly
// Count entries.
MeshId roadPieceMesh(RoadPiece piece) {
    Cache& c = cache();
    MeshId& id = c.pieces[static_cast<std::size_t>(piece)];
    if (id == platform::kNoMesh) id = platform::renderer().createMesh(pieceModel(piece));
    return id;
}

MeshId runnerArmMesh() {
    Cache& c = cache();
    if (c.arm == platform::kNoMesh) {
        MeshData mesh;
        // The arm reaches along +z from just behind the origin to 0.85; the hand starts at 0.825,
        // so the two boxes overlap and show no gap.
        addBox(mesh, {0, 0, 0.4f}, {0.25f, 0.25f, 0.9f}, {0.75f, 0.55f, 0.42f, 1});
        addBox(mesh, {0, 0, 0.95f}, {0.3f, 0.3f, 0.25f}, {0.7f, 0.5f, 0.4f, 1});
        c.arm = platform::renderer().createMesh(mesh);
    }
    return c.arm;
}

MeshId grenadeMesh() {
    Cache& c = cache();
    if (c.grenade == platform::kNoMesh) {
        MeshData mesh;
        // Centred on the origin, unlike the slot models, which rest on y = 0.
        addBox(mesh, {0, 0, 0}, {0.2f, 0.28f, 0.2f}, {0.25f, 0.35f, 0.2f, 1});
        c.grenade = platform::renderer().createMesh(mesh);
    }
    return c.grenade;
}

// Forgets the ids without destroying the meshes; the next request for each builds it again.
void resetMeshCache() { gCache = {}; }

}  // namespace art
