#include "art/models/vehicles.h"

#include "art/models/shapes.h"

namespace art {

using engine::MeshData;

namespace {
const engine::Quat kAlongZ = shapes::aboutX(90.0f);  // +y onto +z
const engine::Quat kAlongX = shapes::aboutZ(90.0f);  // +y onto -x: wheels and axles
}  // namespace

MeshData attackPlane(const Palette& p) {
    MeshData m;
    // Fuselage, nose and canopy.
    shapes::frustum(m, {{0.0f, 0.0f, -0.4f}, kAlongZ}, 0.32f, 0.42f, 3.6f, 8, p.tankGreen, p.tankDark);
    shapes::cone(m, {{0.0f, 0.0f, 1.4f}, kAlongZ}, 0.42f, 1.3f, 8, p.tankDark, p.tankGreen);
    shapes::bevelBox(m, {{0.0f, 0.38f, 0.8f}}, {0.36f, 0.26f, 0.9f}, 0.06f, p.steelDark);
    // Swept wings, tail planes and the fin.
    for (float side : {-1.0f, 1.0f}) {
        shapes::box(m, {{side * 0.85f, -0.05f, 0.0f}, shapes::aboutY(side * 18.0f)}, {1.4f, 0.08f, 1.1f}, p.tankGreen);
        shapes::box(m, {{side * 0.5f, 0.05f, -2.0f}, shapes::aboutY(side * 25.0f)}, {0.7f, 0.06f, 0.5f}, p.tankGreen);
        // A rocket under each wing.
        shapes::prism(m, {{side * 1.0f, -0.2f, 0.2f}, kAlongZ}, 0.07f, 0.8f, 6, p.rocketBody, p.rocketBody);
        shapes::cone(m, {{side * 1.0f, -0.2f, 0.6f}, kAlongZ}, 0.07f, 0.15f, 6, p.barrelRed, p.barrelRed);
        // Roundels.
        shapes::disc(m, {{side * 1.05f, 0.0f, -0.05f}}, 0.18f, 8, p.hazardYellow);
    }
    shapes::wedge(m, {{0.0f, 0.45f, -2.05f}}, {0.08f, 0.7f, 0.8f}, p.tankDark);
    // Engine glow at the tail.
    shapes::cone(m, {{0.0f, 0.0f, -2.2f}, shapes::aboutX(-90.0f)}, 0.26f, 0.5f, 6, p.flame, p.flame);
    return m;
}

MeshData armouredTruck(const Palette& p) {
    MeshData m;
    // Chassis and bumper.
    shapes::box(m, {{0.0f, 0.9f, 0.0f}}, {3.6f, 0.4f, 8.2f}, p.steelDark);
    shapes::bevelBox(m, {{0.0f, 0.9f, 4.2f}}, {4.2f, 0.5f, 0.3f}, 0.06f, p.hazardBlack);
    for (float x : {-1.4f, -0.7f, 0.0f, 0.7f, 1.4f}) shapes::box(m, {{x, 0.9f, 4.36f}}, {0.35f, 0.5f, 0.04f}, p.hazardYellow);
    // Plated cab with a slit windscreen.
    shapes::bevelBox(m, {{0.0f, 2.05f, 3.0f}}, {4.0f, 1.9f, 2.1f}, 0.15f, p.barrelDark);
    shapes::wedge(m, {{0.0f, 3.2f, 3.0f}}, {4.0f, 0.4f, 2.1f}, p.barrelDark);
    shapes::box(m, {{0.0f, 2.5f, 4.06f}}, {3.2f, 0.22f, 0.04f}, p.hazardBlack);
    // Cargo box with ribs and a hatch at the back, where it throws from.
    shapes::bevelBox(m, {{0.0f, 2.45f, -1.2f}}, {4.4f, 2.9f, 5.8f}, 0.12f, p.barrelRed);
    for (float z : {-3.6f, -2.2f, -0.8f, 0.6f}) shapes::box(m, {{0.0f, 2.45f, z}}, {4.5f, 2.95f, 0.12f}, p.barrelDark);
    shapes::box(m, {{0.0f, 2.5f, -4.12f}}, {2.0f, 1.6f, 0.04f}, p.hazardBlack);
    // Six wheels, a flat of each on the road.
    constexpr float kWheel = 0.7f, kWheelRest = 0.6657f;  // kWheel * cos(18 degrees)
    for (float side : {-1.0f, 1.0f}) {
        for (float z : {2.8f, -1.6f, -3.2f}) {
            shapes::prism(m, {{side * 1.95f, kWheelRest, z}, kAlongX}, kWheel, 0.6f, 10, p.track, p.steelDark);
        }
    }
    return m;
}

}  // namespace art
