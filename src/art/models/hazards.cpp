#include "art/models/hazards.h"

#include <cmath>
#include <vector>

#include "art/models/shapes.h"
#include "engine/math.h"

namespace art {

using engine::Color;
using engine::MeshData;
using engine::Vec3;
using shapes::Pose;

namespace {
using engine::kPi;

// A band of alternating colours round an upright prism, standing just proud of its sides.
void stripedBand(MeshData& mesh, float radius, float y0, float y1, int sides, const Color& a, const Color& b) {
    for (int i = 0; i < sides; ++i) {
        float a0 = (static_cast<float>(i) + 0.5f) * 2.0f * kPi / static_cast<float>(sides);
        float a1 = (static_cast<float>(i) + 1.5f) * 2.0f * kPi / static_cast<float>(sides);
        // Slanted stripes: the top edge runs a little ahead of the bottom one.
        float skew = 0.35f * 2.0f * kPi / static_cast<float>(sides);
        Vec3 p[4] = {{std::cos(a0) * radius, y0, std::sin(a0) * radius},
                     {std::cos(a1) * radius, y0, std::sin(a1) * radius},
                     {std::cos(a1 + skew) * radius, y1, std::sin(a1 + skew) * radius},
                     {std::cos(a0 + skew) * radius, y1, std::sin(a0 + skew) * radius}};
        // A slanted quad on a round drum is not flat: two triangles, each with its own normal.
        const Vec3 inside{0.0f, (y0 + y1) * 0.5f, 0.0f};
        const Vec3 first[3] = {p[0], p[1], p[2]}, second[3] = {p[0], p[2], p[3]};
        shapes::face(mesh, first, inside, i % 2 == 0 ? a : b);
        shapes::face(mesh, second, inside, i % 2 == 0 ? a : b);
    }
}

constexpr float kBarrelHeight = 1.15f, kBarrelRadius = 0.42f;

// `hoops`: the rolling hoops, left off where drums stand in a crowd and the polygons add up.
MeshData drum(const Palette& p, const Color& body, const Color& dark, bool hoops) {
    MeshData m;
    constexpr int kSides = 12;
    constexpr float kHeight = kBarrelHeight, kRadius = kBarrelRadius;
    shapes::prism(m, {{0.0f, kHeight * 0.5f, 0.0f}}, kRadius, kHeight - 0.02f, kSides, body, dark);
    // Rims at both ends and two rolling hoops.
    for (float y : {0.03f, kHeight - 0.03f}) {
        shapes::prism(m, {{0.0f, y, 0.0f}}, kRadius + 0.03f, 0.06f, kSides, p.steelDark, p.steelDark);
    }
    for (float y : {kHeight * 0.3f, kHeight * 0.7f}) {
        if (hoops) shapes::prism(m, {{0.0f, y, 0.0f}}, kRadius + 0.02f, 0.04f, kSides, dark, dark);
    }
    stripedBand(m, kRadius + 0.012f, kHeight * 0.42f, kHeight * 0.58f, kSides * 2, p.hazardYellow, p.hazardBlack);
    // Bung on the lid.
    shapes::prism(m, {{kRadius * 0.5f, kHeight + 0.015f, 0.0f}}, 0.07f, 0.05f, 6, p.steel, p.steel);
    return m;
}
}  // namespace

MeshData explosiveBarrel(const Palette& p) { return drum(p, p.barrelRed, p.barrelDark, true); }

MeshData drumHuddle(const Palette& p) {
    MeshData m;
    const MeshData yellow = drum(p, p.hazardYellow, p.steelDark, false);
    // Two in front, one behind; each turned a little so the bungs do not line up.
    shapes::append(m, yellow, {{-0.48f, 0.0f, -0.3f}, shapes::aboutY(20.0f)});
    shapes::append(m, yellow, {{0.48f, 0.0f, -0.3f}, shapes::aboutY(-70.0f)});
    shapes::append(m, yellow, {{0.0f, 0.0f, 0.42f}, shapes::aboutY(140.0f)});
    return m;
}

MeshData lyingBarrels(const Palette& p) {
    MeshData m;
    const MeshData red = explosiveBarrel(p);
    // On their sides, axes across the road, resting on their rims.
    const float rest = kBarrelRadius + 0.03f;
    shapes::append(m, red, {{-0.02f, rest, 0.0f}, shapes::aboutZ(90.0f)});
    shapes::append(m, red, {{1.2f, rest, 0.0f}, shapes::aboutZ(90.0f) * shapes::aboutY(60.0f)});
    // Centred across.
    shapes::Bounds b = shapes::bounds(m);
    MeshData centred;
    shapes::append(centred, m, {{-(b.min.x + b.max.x) * 0.5f, -b.min.y, 0.0f}, {}});
    return centred;
}

MeshData mineRow(const Palette& p) {
    MeshData m;
    const MeshData mine = landMine(p);
    for (int i = -1; i <= 1; ++i) {
        shapes::append(m, mine, {{0.95f * static_cast<float>(i), 0.0f, i == 0 ? 0.15f : -0.1f}, shapes::aboutY(40.0f * static_cast<float>(i))});
    }
    return m;
}

MeshData landMine(const Palette& p) {
    MeshData m;
    shapes::frustum(m, {{0.0f, 0.06f, 0.0f}}, 0.45f, 0.4f, 0.12f, 10, p.mineOlive, p.mineOlive);
    shapes::frustum(m, {{0.0f, 0.14f, 0.0f}}, 0.26f, 0.2f, 0.04f, 10, p.steelDark, p.steelDark);
    // The light is a squat dome that can be tinted to blink.
    shapes::frustum(m, {{0.0f, 0.19f, 0.0f}}, 0.09f, 0.05f, 0.06f, 6, p.warningLight, p.warningLight);
    // Pressure prongs round the plate.
    for (int i = 0; i < 3; ++i) {
        float a = static_cast<float>(i) * 2.0f * kPi / 3.0f;
        shapes::box(m, {{std::cos(a) * 0.16f, 0.18f, std::sin(a) * 0.16f}, shapes::aboutY(static_cast<float>(i) * -120.0f)},
                    {0.1f, 0.04f, 0.03f}, p.hazardYellow);
    }
    return m;
}

PartModel cableSpool(const Palette& p) {
    MeshData m;
    constexpr int kSides = 12;
    const engine::Quat alongX = shapes::aboutZ(90.0f);
    for (float x : {-0.55f, 0.55f}) {
        // Sized so a flat side rests on the road, kSpoolRadius under the axle.
        shapes::prism(m, {{x, 0.0f, 0.0f}, alongX}, kSpoolRadius / std::cos(kPi / kSides), 0.1f, kSides, p.woodLight,
                      p.woodDark);
        // Bolts on the outer face show the drum turning.
        for (int i = 0; i < 4; ++i) {
            float a = static_cast<float>(i) * kPi * 0.5f;
            float sx = x > 0 ? 1.0f : -1.0f;
            shapes::box(m, {{x + sx * 0.06f, std::cos(a) * 0.5f, std::sin(a) * 0.5f}}, {0.04f, 0.1f, 0.1f}, p.steelDark);
        }
    }
    // Cable wound round the core, a few turns proud of it.
    shapes::prism(m, {{0.0f, 0.0f, 0.0f}, alongX}, 0.5f, 1.0f, kSides, p.cable, p.cable);
    shapes::prism(m, {{0.0f, 0.0f, 0.0f}, alongX}, 0.56f, 0.3f, kSides, p.cable, p.cable);
    shapes::prism(m, {{0.0f, 0.0f, 0.0f}, alongX}, 0.14f, 1.36f, 6, p.steel, p.steel);
    // A loose end of cable trails on the road.
    shapes::box(m, {{0.2f, -0.5f, -0.5f}, shapes::aboutX(35.0f)}, {0.08f, 0.08f, 0.5f}, p.cable);
    PartModel model;
    model.parts.push_back({"drum", std::move(m), {0.0f, kSpoolRadius, 0.0f}, -1});
    return model;
}

MeshData sawBlade(const Palette& p) {
    MeshData m;
    constexpr int kTeeth = 14;
    constexpr float kRadius = 0.55f;
    const engine::Quat facing = shapes::aboutX(90.0f);  // axis along z
    shapes::prism(m, {{}, facing}, kRadius, 0.04f, kTeeth * 2, p.blade, p.blade);
    shapes::prism(m, {{}, facing}, 0.16f, 0.1f, 8, p.steelDark, p.steelDark);
    shapes::prism(m, {{}, facing}, 0.07f, 0.14f, 6, p.hazardYellow, p.hazardYellow);
    // Hooked teeth round the rim, all leaning one way so the spin reads.
    for (int i = 0; i < kTeeth; ++i) {
        float a = static_cast<float>(i) * 2.0f * kPi / static_cast<float>(kTeeth);
        Vec3 out{std::cos(a), std::sin(a), 0.0f};
        Vec3 along{-std::sin(a), std::cos(a), 0.0f};
        Vec3 base0 = out * (kRadius - 0.04f) - along * 0.1f;
        Vec3 base1 = out * (kRadius - 0.04f) + along * 0.1f;
        Vec3 tip = out * (kRadius + 0.14f) + along * 0.1f;
        for (float z : {-0.02f, 0.02f}) {
            Vec3 tri[3] = {base0 + Vec3{0, 0, z}, base1 + Vec3{0, 0, z}, tip + Vec3{0, 0, z}};
            shapes::face(m, tri, Vec3{tri[0].x, tri[0].y, -z}, p.steelDark);
        }
        Vec3 edge[4] = {base0 + Vec3{0, 0, -0.02f}, tip + Vec3{0, 0, -0.02f}, tip + Vec3{0, 0, 0.02f}, base0 + Vec3{0, 0, 0.02f}};
        Vec3 middle = (base0 + base1 + tip) * (1.0f / 3.0f);
        shapes::face(m, edge, middle, p.steel);
        Vec3 back[4] = {base1 + Vec3{0, 0, -0.02f}, tip + Vec3{0, 0, -0.02f}, tip + Vec3{0, 0, 0.02f}, base1 + Vec3{0, 0, 0.02f}};
        shapes::face(m, back, middle, p.steel);
    }
    return m;
}

PartModel tank(const Palette& p) {
    PartModel model;
    // Hull between the tracks, its nose sloped.
    MeshData hull;
    shapes::bevelBox(hull, {{0.0f, 0.9f, -0.3f}}, {2.0f, 0.7f, 3.8f}, 0.08f, p.tankGreen);
    shapes::wedge(hull, {{0.0f, 0.9f, 2.0f}, shapes::aboutY(0.0f)}, {2.0f, 0.7f, 0.8f}, p.tankGreen);
    shapes::box(hull, {{0.0f, 1.27f, -1.7f}}, {1.6f, 0.06f, 0.8f}, p.tankDark);  // engine deck
    for (float x : {-0.5f, 0.0f, 0.5f}) shapes::box(hull, {{x, 1.31f, -1.7f}}, {0.3f, 0.04f, 0.7f}, p.steelDark);
    // Fenders over the tracks.
    for (float x : {-1.22f, 1.22f}) shapes::box(hull, {{x, 1.22f, 0.0f}}, {0.66f, 0.06f, 5.0f}, p.tankDark);
    model.parts.push_back({"hull", std::move(hull), {}, -1});

    MeshData tracks;
    const engine::Quat alongX = shapes::aboutZ(90.0f);
    for (float side : {-1.0f, 1.0f}) {
        float x = side * 1.22f;
        shapes::bevelBox(tracks, {{x, 0.55f, 0.0f}}, {0.6f, 1.1f, 4.9f}, 0.25f, p.track);
        // Road wheels on the outer face.
        for (int i = 0; i < 5; ++i) {
            float z = -1.8f + 0.9f * static_cast<float>(i);
            shapes::prism(tracks, {{x + side * 0.31f, 0.5f, z}, alongX}, 0.34f, 0.06f, 8, p.steelDark, p.tankDark);
        }
    }
    model.parts.push_back({"tracks", std::move(tracks), {}, 0});

    MeshData turret;
    // A dark ring under the turret sets it apart from the hull of the same green.
    shapes::prism(turret, {{0.0f, 0.04f, 0.0f}}, 1.0f, 0.08f, 10, p.tankDark, p.tankDark);
    shapes::taperBox(turret, {{0.0f, 0.38f, 0.0f}}, {1.7f, 2.0f}, {1.3f, 1.5f}, 0.6f, p.tankGreen);
    shapes::prism(turret, {{-0.3f, 0.73f, -0.2f}}, 0.3f, 0.1f, 8, p.tankDark, p.tankDark);
    shapes::box(turret, {{0.55f, 0.78f, -0.4f}}, {0.08f, 0.2f, 0.08f}, p.steelDark);  // aerial mount
    shapes::box(turret, {{0.0f, 0.4f, -1.0f}}, {1.2f, 0.4f, 0.2f}, p.tankDark);       // stowage at the back
    model.parts.push_back({"turret", std::move(turret), {0.0f, 1.25f, -0.2f}, 0});

    MeshData gun;
    shapes::bevelBox(gun, {{0.0f, 0.0f, 0.05f}}, {0.6f, 0.36f, 0.3f}, 0.05f, p.tankDark);
    const engine::Quat alongZ = shapes::aboutX(90.0f);
    shapes::prism(gun, {{0.0f, 0.0f, 1.3f}, alongZ}, 0.09f, 2.4f, 8, p.tankGreen, p.steelDark);
    shapes::prism(gun, {{0.0f, 0.0f, 2.45f}, alongZ}, 0.14f, 0.22f, 8, p.steelDark, p.gunMetal);
    model.parts.push_back({"gun", std::move(gun), {0.0f, 0.38f, 0.95f}, 2});
    return model;
}

}  // namespace art
