/*
 * Builds a weapon's model to a wanted length, centred on its node, and rocks it each frame. mBuild
 * nests three nodes: the outer one holds the place and the component, "Model" takes the rotation,
 * and "Mesh" carries scale and centring, so the turn goes around the gun's middle.
 */
#include "screens/weapon_display.h"

#include <algorithm>
#include <cmath>

#include "art/models/palette.h"
#include "art/models/shapes.h"
#include "art/models/weapons.h"
#include "art/run_meshes.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/time.h"
#include "ui/menu_kit.h"

namespace {
// 2 and any unknown number give the pistol.
art::Gun gunOf(int aWeapon) {
    switch (aWeapon) {
        case 0: return art::Gun::MachineGun;
        case 1: return art::Gun::Shotgun;
        case 3: return art::Gun::Grenade;
        default: return art::Gun::Pistol;
    }
}

// The model's extent and middle along each axis.
void bounds(const engine::MeshData& aMesh, engine::Vec3& aMin, engine::Vec3& aMax) {
    // Starts inside out, so the first vertex replaces both ends.
    aMin = {1e9f, 1e9f, 1e9f};
    aMax = {-1e9f, -1e9f, -1e9f};
    for (const engine::MeshVertex& v : aMesh.vertices) {
        aMin = {std::min(aMin.x, v.position.x), std::min(aMin.y, v.position.y), std::min(aMin.z, v.position.z)};
        aMax = {std::max(aMax.x, v.position.x), std::max(aMax.y, v.position.y), std::max(aMax.z, v.position.z)};
    }
}
}  // namespace

engine::Node* clWeaponDisplay::mBuild(engine::Scene& aScene, engine::Node* aParent, int aWeapon, engine::Vec3 aAt,
                                      float aLength, int aLayer) {
    engine::Node* node = clMenuKit::mNode(aScene, "Weapon" + std::to_string(aWeapon), aParent, aAt);
    const art::Gun gun = gunOf(aWeapon);
    engine::Vec3 lo, hi;
    bounds(art::heldGun(gun, art::duskRoad()), lo, hi);
    // The 1e-3 keeps the division below from meeting zero, also for a mesh with no vertices, whose
    // extents come out negative.
    const float longest = std::max({hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, 1e-3f});
    const float scale = aLength / longest;
    // The model's middle on the node, barrel to the right, turned a little towards the eye.
    engine::Node* model = clMenuKit::mNode(aScene, "Model", node, {});
    const engine::Vec3 middle{(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, (lo.z + hi.z) * 0.5f};
    // A node's scale doesn't apply to its own position, so the middle is scaled by hand: a gun 0.8
    // long shown at 2.0 has scale 2.5, and a middle at 0.4 needs a shift of -1.0.
    engine::Node* offset = clMenuKit::mNode(aScene, "Mesh", model, {-middle.x * scale, -middle.y * scale, -middle.z * scale});
    offset->transform().setLocalScale({scale, scale, scale});
    auto* mesh = offset->addComponent<engine::MeshRenderer>();
    mesh->mesh = art::heldGunMesh(gun);
    mesh->sortingLayer = aLayer;
    auto* display = node->addComponent<clWeaponDisplay>();
    display->pBaseTurn = art::shapes::aboutY(90.0f) * art::shapes::aboutX(-12.0f);
    model->transform().setLocalRotation(display->pBaseTurn);
    return node;
}

void clWeaponDisplay::onUpdate() {
    pPhase += engine::time().menuStep() * cROCK_SPEED;
    // Found by the name given in mBuild, so the two must match.
    engine::Node* model = node().findChild("Model");
    if (!model) return;
    const float rock = std::sin(pPhase) * cROCK_DEGREES;
    // Worked out afresh from pBaseTurn each frame, so no error builds up. The swing reaches 18
    // degrees about Y and 7.2 about X.
    model->transform().setLocalRotation(art::shapes::aboutX(rock * 0.4f) * pBaseTurn * art::shapes::aboutY(rock));
}
