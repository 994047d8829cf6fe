#include "art/models/effects.h"

#include "art/models/shapes.h"

namespace art {

using engine::MeshData;

MeshData blobShadow(const Palette& p) {
    MeshData m;
    shapes::disc(m, {{0.0f, 0.0f, 0.0f}}, 0.6f, 14, p.hazardBlack);
    return m;
}

MeshData bloodPool(const Palette& p) {
    MeshData m;
    // One big splash and two smaller ones, each a hair higher so none flickers through another.
    shapes::disc(m, {{0.0f, 0.0f, 0.0f}}, 0.7f, 9, p.wound);
    shapes::disc(m, {{0.62f, 0.004f, 0.45f}, shapes::aboutY(20.0f)}, 0.32f, 7, p.wound);
    shapes::disc(m, {{-0.5f, 0.008f, -0.48f}, shapes::aboutY(50.0f)}, 0.24f, 6, p.wound);
    return m;
}

MeshData lootMarker(const Palette& p) {
    MeshData m;
    // Shaft over a point; the point is a cone turned upside down.
    shapes::box(m, {{0.0f, 0.2f, 0.0f}}, {0.16f, 0.4f, 0.16f}, p.hazardYellow);
    shapes::cone(m, {{0.0f, 0.0f, 0.0f}, shapes::aboutX(180.0f)}, 0.26f, 0.4f, 4, p.hazardYellow, p.hazardYellow);
    return m;
}

MeshData muzzleFlash(const Palette& p) {
    MeshData m;
    // A hot core and four flame tongues fanning out round the barrel's line.
    // Seen from behind the gun, as the eye sees it, the core is a hot yellow disc in a star.
    shapes::cone(m, {{0.0f, 0.0f, -0.1f}, shapes::aboutX(90.0f)}, 0.05f, 0.2f, 6, p.flame, p.hazardYellow);
    for (int i = 0; i < 4; ++i) {
        const engine::Quat fan = shapes::aboutZ(45.0f + 90.0f * static_cast<float>(i)) * shapes::aboutX(70.0f);
        shapes::cone(m, {{0.0f, 0.0f, -0.08f}, fan}, 0.03f, 0.13f, 3, p.flame, p.flame);
    }
    return m;
}

}  // namespace art
