/*
 * Builds the menu scenery from simple solids and keeps the uploaded meshes for reuse. One function
 * per larger piece appends coloured shapes to a mesh, and a switch picks the function or builds
 * the small pieces in place. Mesh requests go through a cache tied to the current renderer,
 * building and uploading a piece when it is first asked for. People share that cache but are kept
 * as several meshes each, one per body part, and their lookup relies on the scenery lookup to
 * bring the cache up to date first.
 */
#include "art/models/backdrops.h"

#include <cmath>
#include <map>

#include "art/models/people.h"
#include "art/models/shapes.h"
#include "engine/backends/renderer.h"

namespace art {

using namespace shapes;

namespace {

engine::Color rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
// The same colour a little darker: the far side of a piece.
engine::Color shade(const engine::Color& c) { return {c.r * 0.85f, c.g * 0.85f, c.b * 0.85f, c.a}; }

void tent(MeshData& m) {
    const Color canvas = rgb(150, 134, 92), dark = rgb(96, 84, 56);
    // Two sloping sides meeting at the ridge, the back closed, the front open and dark inside.
    const float w = 1.5f, h = 1.7f, d = 2.6f;
    const Vec3 inside{0.0f, 0.6f, 0.0f};
    const Vec3 l0{-w, 0, -d * 0.5f}, l1{-w, 0, d * 0.5f}, r0{w, 0, -d * 0.5f}, r1{w, 0, d * 0.5f};
    const Vec3 t0{0, h, -d * 0.5f}, t1{0, h, d * 0.5f};
    const Vec3 left[] = {l0, l1, t1, t0};
    const Vec3 right[] = {r0, t0, t1, r1};
    const Vec3 back[] = {l1, r1, t1};
    face(m, left, inside, canvas);
    face(m, right, inside, shade(canvas));
    face(m, back, inside, dark);
    // The dark opening is set 0.02 in from the front edge, at z -1.28, and is narrower and lower
    // than the tent, so the canvas frames it.
    const Vec3 opening[] = {Vec3{-w * 0.55f, 0, -d * 0.5f + 0.02f}, Vec3{w * 0.55f, 0, -d * 0.5f + 0.02f},
                            Vec3{0, h * 0.62f, -d * 0.5f + 0.02f}};
    face(m, opening, {0.0f, 0.3f, 1.0f}, rgb(36, 30, 24));
    box(m, {{0, h + 0.02f, 0}}, {0.08f, 0.08f, d + 0.3f}, dark);
}

void fireLogs(MeshData& m, const Palette& p) {
    for (int i = 0; i < 9; ++i) {
        // Nine stones stand 40 degrees apart on a circle of radius 0.75. The factor 57.3 turns
        // radians into the degrees aboutY takes: stone 1 lies near (0.57, 0.48), turned by -40.
        const float a = static_cast<float>(i) * 6.2832f / 9.0f;
        bevelBox(m, {{0.75f * std::cos(a), 0.1f, 0.75f * std::sin(a)}, aboutY(-a * 57.3f)}, {0.32f, 0.22f, 0.26f}, 0.05f,
                 rgb(110, 106, 100));
    }
    // The logs are 0.16 thick but rise by only 0.08 each, so they sink into one another and leave
    // no gaps where they cross.
    box(m, {{0, 0.18f, 0}, aboutY(30)}, {0.16f, 0.16f, 1.3f}, p.woodDark);
    box(m, {{0, 0.26f, 0}, aboutY(-40)}, {0.16f, 0.16f, 1.3f}, p.woodDark);
    box(m, {{0, 0.34f, 0}, aboutY(85)}, {0.14f, 0.14f, 1.2f}, p.woodLight);
}

void flames(MeshData& m) {
    cone(m, {{0, 0.3f, 0}}, 0.45f, 1.1f, 7, rgb(235, 110, 30), rgb(235, 110, 30));
    cone(m, {{0.18f, 0.3f, -0.1f}, aboutY(40)}, 0.28f, 0.8f, 6, rgb(250, 170, 50), rgb(250, 170, 50));
    cone(m, {{-0.15f, 0.3f, 0.12f}, aboutY(15)}, 0.25f, 0.9f, 6, rgb(255, 214, 90), rgb(255, 214, 90));
}

void pine(MeshData& m, const Palette& p) {
    prism(m, {{0, 0.8f, 0}}, 0.22f, 1.6f, 6, p.woodDark, p.woodDark);
    const Color greens[] = {rgb(44, 74, 46), rgb(52, 86, 52), rgb(60, 98, 58)};
    for (int i = 0; i < 3; ++i) {
        // The tiers are 2.4 tall and 1.3 apart, so neighbours overlap by 1.1, while the radius
        // shrinks from 1.9 to 1.45 to 1. The growing turn keeps their seven sides from lining up.
        const float y = 1.2f + 1.3f * static_cast<float>(i);
        cone(m, {{0, y, 0}, aboutY(20.0f * i)}, 1.9f - 0.45f * static_cast<float>(i), 2.4f, 7, greens[i], greens[i]);
    }
}

void table(MeshData& m, const Palette& p) {
    for (int i = 0; i < 6; ++i) {
        const Color plank = i % 2 ? p.woodLight : shade(p.woodLight);
        // Planks 0.96 deep at a spacing of 1 leave narrow gaps of 0.04. The top surface lies at y
        // 0, the level mapSheet builds up from.
        box(m, {{0, -0.1f, -2.5f + static_cast<float>(i)}}, {8.0f, 0.2f, 0.96f}, plank);
    }
}

// The layers rise in small steps, paper at 0.01, woods and lake at 0.03, roads at 0.04 and camp at
// 0.05, so that surfaces do not flicker by sharing a height.
void mapSheet(MeshData& m) {
    const Color paper = rgb(226, 208, 164), ink = rgb(110, 70, 44), green = rgb(120, 150, 90), water = rgb(110, 150, 170);
    box(m, {{0, 0.01f, 0}}, {6.0f, 0.02f, 4.2f}, paper);
    // Woods, a lake, and the three roads from the camp (bottom middle) to their ends.
    disc(m, {{-1.8f, 0.03f, 0.9f}}, 0.9f, 9, green);
    disc(m, {{1.9f, 0.03f, 1.2f}}, 0.7f, 9, green);
    disc(m, {{1.6f, 0.03f, -0.9f}}, 0.55f, 8, water);
    auto road = [&](float x0, float z0, float x1, float z1) {
        // A road is a box with its length along z, hence atan2(dx, dz) rather than the usual
        // order. From (0, -1.8) to (2.2, -1.5) it is about 2.22 long, centred on (1.1, -1.65) and
        // turned about 82 degrees.
        const float dx = x1 - x0, dz = z1 - z0, len = std::sqrt(dx * dx + dz * dz);
        box(m, {{(x0 + x1) * 0.5f, 0.04f, (z0 + z1) * 0.5f}, aboutY(std::atan2(dx, dz) * 57.3f)}, {0.09f, 0.02f, len}, ink);
    };
    road(0.0f, -1.8f, -0.6f, -0.7f);
    road(-0.6f, -0.7f, -1.6f, -0.2f);
    road(0.0f, -1.8f, 0.5f, -0.4f);
    road(0.5f, -0.4f, 0.2f, 0.6f);
    road(0.2f, 0.6f, 0.6f, 1.6f);
    road(0.0f, -1.8f, 2.2f, -1.5f);
    road(2.2f, -1.5f, 2.6f, 0.3f);
    // These points repeat the last end of each of the three roads, so a moved road needs its pin
    // moved too.
    for (const Vec3 pin : {Vec3{-1.6f, 0.0f, -0.2f}, Vec3{0.6f, 0.0f, 1.6f}, Vec3{2.6f, 0.0f, 0.3f}}) {
        prism(m, {{pin.x, 0.2f, pin.z}}, 0.05f, 0.4f, 5, rgb(60, 60, 60), rgb(60, 60, 60));
        prism(m, {{pin.x, 0.42f, pin.z}}, 0.14f, 0.14f, 7, rgb(200, 50, 40), rgb(220, 70, 50));
    }
    box(m, {{0.0f, 0.05f, -1.85f}}, {0.32f, 0.04f, 0.32f}, rgb(60, 110, 60));
}

void lantern(MeshData& m, const Palette& p) {
    prism(m, {{0, 0.05f, 0}}, 0.28f, 0.1f, 8, p.steelDark, p.steelDark);
    prism(m, {{0, 0.35f, 0}}, 0.22f, 0.5f, 8, rgb(255, 214, 120), rgb(255, 230, 160));
    cone(m, {{0, 0.6f, 0}}, 0.3f, 0.25f, 8, p.steelDark, p.steelDark);
}

void stall(MeshData& m, const Palette& p) {
    box(m, {{0, 0.5f, 0}}, {2.6f, 1.0f, 1.0f}, p.woodDark);
    box(m, {{0, 1.02f, 0}}, {2.7f, 0.06f, 1.1f}, p.woodLight);
    for (float x : {-1.25f, 1.25f}) box(m, {{x, 1.2f, 0.45f}}, {0.1f, 2.4f, 0.1f}, p.woodDark);
    for (int i = 0; i < 5; ++i) {
        const Color stripe = i % 2 ? rgb(200, 60, 50) : rgb(230, 220, 200);
        // Five stripes 0.55 wide at a spacing of 0.55 meet edge to edge, covering x -1.375 to
        // 1.375.
        box(m, {{-1.1f + 0.55f * static_cast<float>(i), 2.45f, 0.1f}, aboutX(-18)}, {0.55f, 0.06f, 1.6f}, stripe);
    }
    for (int i = 0; i < 4; ++i) {
        bevelBox(m, {{-0.9f + 0.6f * static_cast<float>(i), 1.2f, -0.1f}}, {0.4f, 0.3f, 0.4f}, 0.05f,
                 i % 2 ? p.crateWood : p.supplyOlive);
    }
}

void cart(MeshData& m, const Palette& p) {
    box(m, {{0, 0.7f, 0}}, {1.8f, 0.15f, 1.1f}, p.woodLight);
    for (float x : {-0.95f, 0.95f}) box(m, {{x, 0.95f, 0}}, {0.08f, 0.4f, 1.1f}, p.woodDark);
    for (float x : {-0.95f, 0.95f}) {
        // A quarter turn about z lays the prism on its side as a wheel. Its centre height equals
        // its radius of 0.45, so it just touches the ground at y 0.
        prism(m, {{x, 0.45f, 0}, aboutZ(90)}, 0.45f, 0.1f, 10, p.woodDark, p.woodLight);
    }
    for (int i = 0; i < 3; ++i) {
        bevelBox(m, {{-0.5f + 0.5f * static_cast<float>(i), 1.05f, 0.1f * static_cast<float>(i % 2)}}, {0.5f, 0.45f, 0.6f},
                 0.12f, rgb(170, 150, 110));
    }
    box(m, {{0, 0.75f, -0.95f}}, {0.1f, 0.1f, 1.2f}, p.woodDark);
}

void barricade(MeshData& m, const Palette& p) {
    for (int i = 0; i < 4; ++i) {
        box(m, {{-1.2f + 0.8f * static_cast<float>(i), 0.6f, 0}, aboutZ(i % 2 ? 8.0f : -6.0f)}, {0.7f, 1.2f, 0.12f},
            i % 2 ? p.woodLight : p.woodDark);
    }
    box(m, {{0.2f, 0.35f, -0.3f}, aboutZ(12)}, {1.4f, 0.7f, 0.1f}, p.steelDark);
}

}  // namespace

// Pieces stand on y 0, which is the top of Ground: its slab is 0.1 thick and centred at -0.05. A
// value without a case yields an empty mesh.
MeshData backdrop(Backdrop piece, const Palette& p) {
    MeshData m;
    switch (piece) {
        case Backdrop::Ground: box(m, {{0, -0.05f, 0}}, {60.0f, 0.1f, 60.0f}, rgb(82, 70, 52)); break;
        case Backdrop::Tent: tent(m); break;
        case Backdrop::FireLogs: fireLogs(m, p); break;
        case Backdrop::Flames: flames(m); break;
        case Backdrop::LogSeat:
            prism(m, {{0, 0.22f, 0}, aboutZ(90)}, 0.22f, 1.8f, 7, p.woodDark, p.woodLight);
            break;
        case Backdrop::PineTree: pine(m, p); break;
        case Backdrop::Rock: bevelBox(m, {{0, 0.25f, 0}, aboutY(25)}, {0.9f, 0.5f, 0.7f}, 0.18f, rgb(112, 108, 102)); break;
        case Backdrop::Table: table(m, p); break;
        case Backdrop::MapSheet: mapSheet(m); break;
        case Backdrop::Lantern: lantern(m, p); break;
        case Backdrop::Stall: stall(m, p); break;
        case Backdrop::Cart: cart(m, p); break;
        case Backdrop::Barricade: barricade(m, p); break;
    }
    return m;
}

namespace {
// Ids by piece number and people by look, valid only for the stored renderer.
struct Cache {
    const engine::backends::Renderer* renderer = nullptr;
    std::map<int, engine::MeshId> meshes;
    std::map<int, MeshedModel> people;
};
Cache gCache;
}  // namespace

engine::MeshId backdropMesh(Backdrop piece) {
    engine::backends::Renderer* current = &engine::backends::renderer();
    if (gCache.renderer != current) {
        gCache = {};
        gCache.renderer = current;
    }
    const int key = static_cast<int>(piece);
    if (auto it = gCache.meshes.find(key); it != gCache.meshes.end()) return it->second;
    // The key holds the piece alone because cached meshes use the one palette, duskRoad(); a
    // choice of palettes would have to become part of the key.
    const engine::MeshId id = current->createMesh(backdrop(piece, duskRoad()));
    gCache.meshes[key] = id;
    return id;
}

// The returned reference points into the cache. Adding other looks does not move map entries, but
// a reset or a renderer change destroys them, so do not hold it across either.
const MeshedModel& personParts(int look) {
    backdropMesh(Backdrop::Ground);  // brings the cache to the current renderer
    auto it = gCache.people.find(look);
    if (it != gCache.people.end()) return it->second;
    MeshedModel meshed;
    // The loop reads a member of the temporary that person returns, which stays alive until the
    // loop ends. Name, pivot and parent are carried over beside each mesh id, in the original part
    // order.
    for (const ModelPart& part : person(personLook(look, duskRoad())).parts) {
        meshed.push_back({part.name, engine::backends::renderer().createMesh(part.mesh), part.pivot, part.parent});
    }
    return gCache.people.emplace(look, std::move(meshed)).first->second;
}

// Clears scenery and people together, along with the stored renderer, so the next request builds
// anew.
void resetMenuSceneryCache() { gCache = {}; }

}  // namespace art
