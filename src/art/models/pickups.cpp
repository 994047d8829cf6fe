/*
 * Builds the meshes of crates and ammunition boxes out of simple shapes and gives each kind a
 * readable name. lootCrate and ammoBox switch on the kind and hand over to one builder each, which
 * starts from an empty mesh, adds the body first and then trim that overlaps it or stands slightly
 * proud. Heights are worked out so that the lowest point rests on y = 0.
 */
#include "art/models/pickups.h"

#include "art/models/shapes.h"

namespace art {

using engine::MeshData;
using engine::Vec3;

std::string_view crateName(CrateLook look) {
    switch (look) {
        case CrateLook::Wooden: return "wooden crate";
        case CrateLook::MetalCase: return "metal case";
        case CrateLook::SupplyBox: return "supply box";
    }
    // Reached only by a value outside the enum. With no default case, compilers can warn when a
    // new look is left out of the switch.
    return "?";
}

std::string_view ammoName(AmmoKind kind) {
    switch (kind) {
        case AmmoKind::Pistol: return "pistol ammo";
        case AmmoKind::Shotgun: return "shotgun ammo";
        case AmmoKind::MachineGun: return "machine-gun ammo";
    }
    return "?";
}

namespace {

MeshData woodenCrate(const Palette& p) {
    MeshData m;
    constexpr float s = 1.0f;
    // The core reaches 0.48 from its middle and the frame 0.51, so the bands stand 0.03 proud.
    shapes::box(m, {{0.0f, s * 0.5f, 0.0f}}, {s * 0.96f, s * 0.96f, s * 0.96f}, p.crateWood);
    // Frame round every edge, and a diagonal brace on the front and the sides.
    for (float a : {-1.0f, 1.0f}) {
        for (float b : {-1.0f, 1.0f}) {
            // Each of the four a, b pairs adds one upright, one beam along x and one along z,
            // twelve in all. The beams are 0.84 long for the 0.82 gap between uprights, so each
            // end sinks in by 0.01.
            shapes::box(m, {{a * 0.46f, 0.5f, b * 0.46f}}, {0.1f, 1.0f, 0.1f}, p.crateBand);
            shapes::box(m, {{0.0f, 0.5f + a * 0.45f, b * 0.46f}}, {0.84f, 0.1f, 0.1f}, p.crateBand);
            shapes::box(m, {{a * 0.46f, 0.5f + b * 0.45f, 0.0f}}, {0.1f, 0.1f, 0.84f}, p.crateBand);
        }
        // Turned by 45 degrees, the brace reaches about 0.42 from the middle both ways, just past
        // the frame's inner edges, so its ends leave no gap.
        shapes::box(m, {{0.0f, 0.5f, a * 0.49f}, shapes::aboutZ(45.0f)}, {1.1f, 0.1f, 0.04f}, p.crateBand);
        shapes::box(m, {{a * 0.49f, 0.5f, 0.0f}, shapes::aboutX(45.0f)}, {0.04f, 0.1f, 1.1f}, p.crateBand);
    }
    return m;
}

MeshData metalCase(const Palette& p) {
    MeshData m;
    shapes::bevelBox(m, {{0.0f, 0.3f, 0.0f}}, {1.3f, 0.6f, 0.8f}, 0.08f, p.caseMetal);
    // Lid seam, latches and a carry handle.
    shapes::box(m, {{0.0f, 0.42f, 0.0f}}, {1.32f, 0.04f, 0.82f}, p.caseTrim);
    for (float x : {-0.4f, 0.4f}) shapes::box(m, {{x, 0.42f, -0.42f}}, {0.14f, 0.16f, 0.05f}, p.hazardYellow);
    shapes::box(m, {{0.0f, 0.64f, 0.0f}}, {0.5f, 0.06f, 0.08f}, p.caseTrim);
    // Posts that close the gap between the lid at 0.6 and the underside of the handle bar at 0.61.
    for (float x : {-0.22f, 0.22f}) shapes::box(m, {{x, 0.62f, 0.0f}}, {0.06f, 0.06f, 0.08f}, p.caseTrim);
    // Ribs on the corners.
    for (float x : {-0.6f, 0.6f}) shapes::box(m, {{x, 0.31f, 0.0f}}, {0.12f, 0.62f, 0.84f}, p.caseTrim);
    return m;
}

MeshData supplyBox(const Palette& p) {
    MeshData m;
    shapes::bevelBox(m, {{0.0f, 0.4f, 0.0f}}, {1.0f, 0.8f, 1.0f}, 0.05f, p.supplyOlive);
    // White cross on the front and the top; straps over the top.
    shapes::box(m, {{0.0f, 0.42f, -0.505f}}, {0.16f, 0.5f, 0.02f}, p.supplyMark);
    shapes::box(m, {{0.0f, 0.42f, -0.505f}}, {0.5f, 0.16f, 0.02f}, p.supplyMark);
    shapes::box(m, {{0.0f, 0.805f, 0.0f}}, {0.16f, 0.02f, 0.5f}, p.supplyMark);
    shapes::box(m, {{0.0f, 0.805f, 0.0f}}, {0.5f, 0.02f, 0.16f}, p.supplyMark);
    // The straps wrap the body, reaching 0.515 in z against its 0.5. Their inner edges at x = 0.29
    // clear the cross, whose arms end at 0.25.
    for (float x : {-0.34f, 0.34f}) shapes::box(m, {{x, 0.42f, 0.0f}}, {0.1f, 0.84f, 1.03f}, p.crateBand);
    return m;
}

MeshData pistolAmmo(const Palette& p) {
    MeshData m;
    shapes::box(m, {{0.0f, 0.16f, 0.0f}}, {0.6f, 0.32f, 0.44f}, p.pistolAmmo);
    shapes::box(m, {{0.0f, 0.17f, -0.225f}}, {0.4f, 0.14f, 0.02f}, p.ammoLabel);
    // Short rounds standing in rows on the open top.
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 2; ++j) {
            Vec3 at{-0.21f + 0.14f * static_cast<float>(i), 0.37f, -0.08f + 0.16f * static_cast<float>(j)};
            shapes::prism(m, {at}, 0.045f, 0.1f, 6, p.brass, p.brass);
            // A prism is centred on its pose but a cone starts at its base, so half the case's
            // height of 0.1 lifts the tip onto the case's top at 0.42.
            shapes::cone(m, {at + Vec3{0.0f, 0.05f, 0.0f}}, 0.045f, 0.06f, 6, p.gunMetal, p.brass);
        }
    }
    return m;
}

MeshData shotgunAmmo(const Palette& p) {
    MeshData m;
    // Tall and square, shells in a row on top with brass heads up.
    shapes::box(m, {{0.0f, 0.28f, 0.0f}}, {0.5f, 0.56f, 0.4f}, p.shotgunAmmo);
    shapes::box(m, {{0.0f, 0.3f, -0.205f}}, {0.34f, 0.24f, 0.02f}, p.ammoLabel);
    for (int i = 0; i < 3; ++i) {
        // The shells' lower ends sit at 0.55, sunk 0.01 into the box top at 0.56.
        Vec3 at{-0.15f + 0.15f * static_cast<float>(i), 0.62f, 0.0f};
        shapes::prism(m, {at}, 0.065f, 0.14f, 8, p.shotgunAmmo, p.shotgunAmmo);
        shapes::prism(m, {at + Vec3{0.0f, 0.09f, 0.0f}}, 0.07f, 0.04f, 8, p.brass, p.brass);
    }
    return m;
}

MeshData machineGunAmmo(const Palette& p) {
    MeshData m;
    // A long, low can with a lid handle and a belt spilling over the front.
    shapes::bevelBox(m, {{0.0f, 0.2f, 0.0f}}, {0.9f, 0.4f, 0.36f}, 0.04f, p.machineGunAmmo);
    shapes::box(m, {{0.0f, 0.41f, 0.0f}}, {0.92f, 0.04f, 0.38f}, p.gunMetal);
    shapes::box(m, {{0.0f, 0.46f, 0.0f}}, {0.3f, 0.05f, 0.06f}, p.gunMetal);
    shapes::box(m, {{-0.2f, 0.2f, -0.185f}}, {0.3f, 0.12f, 0.02f}, p.hazardYellow);
    for (int i = 0; i < 5; ++i) {
        // Each round hangs 0.08 lower and 0.01 further out than the last. The fifth is at y = 0.06
        // with a radius of 0.03, so it stays off the ground.
        float y = 0.38f - 0.08f * static_cast<float>(i);
        Vec3 at{0.3f, y, -0.22f - 0.01f * static_cast<float>(i)};
        shapes::prism(m, {at, shapes::aboutX(90.0f)}, 0.03f, 0.12f, 6, p.brass, p.brass);
        shapes::box(m, {at + Vec3{0.0f, 0.0f, -0.01f}}, {0.1f, 0.03f, 0.02f}, p.gunMetal);
    }
    return m;
}

}  // namespace

MeshData lootCrate(CrateLook look, const Palette& palette) {
    switch (look) {
        case CrateLook::Wooden: return woodenCrate(palette);
        case CrateLook::MetalCase: return metalCase(palette);
        case CrateLook::SupplyBox: return supplyBox(palette);
    }
    // A value outside the enum gives an empty mesh.
    return {};
}

MeshData ammoBox(AmmoKind kind, const Palette& palette) {
    switch (kind) {
        case AmmoKind::Pistol: return pistolAmmo(palette);
        case AmmoKind::Shotgun: return shotgunAmmo(palette);
        case AmmoKind::MachineGun: return machineGunAmmo(palette);
    }
    return {};
}

}  // namespace art
