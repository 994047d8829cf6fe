#include "art/models/projectiles.h"

#include "art/models/shapes.h"

namespace art {

using engine::MeshData;
using engine::Vec3;

namespace {
const engine::Quat kAlongZ = shapes::aboutX(90.0f);  // +y onto +z
}

MeshData bullet(const Palette& p) {
    MeshData m;
    shapes::prism(m, {{0.0f, 0.0f, 0.0f}, kAlongZ}, 0.035f, 0.12f, 6, p.brass, p.brass);
    shapes::cone(m, {{0.0f, 0.0f, 0.06f}, kAlongZ}, 0.035f, 0.07f, 6, p.brass, p.brass);
    shapes::cone(m, {{0.0f, 0.0f, -0.06f}, shapes::aboutX(-90.0f)}, 0.03f, 0.11f, 4, p.flame, p.flame);
    return m;
}

MeshData rocket(const Palette& p) {
    MeshData m;
    shapes::prism(m, {{0.0f, 0.0f, 0.0f}, kAlongZ}, 0.08f, 0.56f, 8, p.rocketBody, p.rocketBody);
    shapes::cone(m, {{0.0f, 0.0f, 0.28f}, kAlongZ}, 0.08f, 0.18f, 8, p.barrelRed, p.barrelRed);
    shapes::prism(m, {{0.0f, 0.0f, 0.16f}, kAlongZ}, 0.083f, 0.05f, 8, p.barrelRed, p.barrelRed);
    // Four fins at the tail (two crossed plates), a nozzle and its flame.
    for (int i = 0; i < 2; ++i) {
        shapes::wedge(m, {{0.0f, 0.0f, -0.2f}, shapes::aboutZ(45.0f + 90.0f * static_cast<float>(i))},
                      {0.02f, 0.34f, 0.16f}, p.steelDark);
    }
    shapes::frustum(m, {{0.0f, 0.0f, -0.3f}, kAlongZ}, 0.06f, 0.05f, 0.04f, 8, p.steelDark, p.gunMetal);
    shapes::cone(m, {{0.0f, 0.0f, -0.32f}, shapes::aboutX(-90.0f)}, 0.06f, 0.18f, 6, p.flame, p.flame);
    return m;
}

MeshData grenade(const Palette& p) {
    MeshData m;
    // A faceted egg: two frusta and a middle band of ribs.
    shapes::frustum(m, {{0.0f, -0.045f, 0.0f}}, 0.05f, 0.07f, 0.05f, 8, p.grenadeGreen, p.grenadeGreen);
    shapes::prism(m, {{0.0f, 0.0f, 0.0f}}, 0.075f, 0.04f, 8, p.grenadeGreen, p.grenadeGreen);
    shapes::frustum(m, {{0.0f, 0.045f, 0.0f}}, 0.07f, 0.045f, 0.05f, 8, p.grenadeGreen, p.grenadeGreen);
    shapes::prism(m, {{0.0f, 0.08f, 0.0f}}, 0.03f, 0.03f, 6, p.steelDark, p.steelDark);
    // The lever down one side, the pin ring on the other.
    shapes::box(m, {{0.0f, 0.06f, -0.05f}, shapes::aboutX(-20.0f)}, {0.03f, 0.09f, 0.012f}, p.steel);
    shapes::prism(m, {{0.045f, 0.085f, 0.0f}, shapes::aboutZ(90.0f)}, 0.022f, 0.008f, 6, p.hazardYellow, p.hazardYellow);
    return m;
}

}  // namespace art
