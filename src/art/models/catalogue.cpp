/*
 * Builds the list of models from one palette, as a fresh vector on each call. The loops give one
 * entry for each value in the kind, look and gun lists, so a value added to such a list turns up
 * here by itself, while the remaining models are pushed by hand. Builders that return a bare mesh
 * go through single(), and those that already return a PartModel are stored as they come.
 */
#include "art/models/catalogue.h"

#include <utility>

#include "art/models/effects.h"
#include "art/models/hazards.h"
#include "art/models/pickups.h"
#include "art/models/projectiles.h"
#include "art/models/vehicles.h"
#include "art/models/weapons.h"
#include "art/models/zombies.h"

namespace art {

namespace {
// Wraps a mesh as one root part. With parent -1 its rest pivot is `at` itself, so assembled()
// shifts the mesh by exactly that much; the default leaves it where it was built.
PartModel single(engine::MeshData mesh, engine::Vec3 at = {}) {
    PartModel model;
    model.parts.push_back({"body", std::move(mesh), at, -1});
    return model;
}
}  // namespace

std::vector<CatalogueEntry> modelCatalogue(const Palette& p) {
    std::vector<CatalogueEntry> out;
    for (ZombieKind kind : kZombieKinds) {
        out.push_back({std::string(zombieName(kind)) + " zombie", ModelGroup::Zombie, zombie(kind, p)});
    }
    out.push_back({"explosive barrel", ModelGroup::RoadObject, single(explosiveBarrel(p))});
    out.push_back({"drum huddle", ModelGroup::RoadObject, single(drumHuddle(p))});
    out.push_back({"lying barrels", ModelGroup::RoadObject, single(lyingBarrels(p))});
    out.push_back({"land mine", ModelGroup::RoadObject, single(landMine(p))});
    out.push_back({"mine row", ModelGroup::RoadObject, single(mineRow(p))});
    // Not passed through single(): the drum is built round its axle, and the pivot cableSpool()
    // gives it, y = kSpoolRadius, is what lifts it onto the road.
    out.push_back({"cable spool", ModelGroup::RoadObject, cableSpool(p)});
    out.push_back({"saw blade", ModelGroup::Flying, single(sawBlade(p))});
    out.push_back({"tank", ModelGroup::RoadObject, tank(p)});
    out.push_back({"attack plane", ModelGroup::Flying, single(attackPlane(p))});
    out.push_back({"armoured truck", ModelGroup::RoadObject, single(armouredTruck(p))});
    for (CrateLook look : kCrateLooks) {
        out.push_back({std::string(crateName(look)), ModelGroup::RoadObject, single(lootCrate(look, p))});
    }
    for (AmmoKind kind : kAmmoKinds) {
        out.push_back({std::string(ammoName(kind)), ModelGroup::RoadObject, single(ammoBox(kind, p))});
    }
    for (Gun gun : kGuns) {
        out.push_back({"held " + std::string(gunName(gun)), ModelGroup::Held, single(heldGun(gun, p), kGripInView)});
    }
    out.push_back({"right arm", ModelGroup::Held, armRig(Side::Right, p)});
    out.push_back({"left arm", ModelGroup::Held, armRig(Side::Left, p)});
    out.push_back({"bullet", ModelGroup::Flying, single(bullet(p))});
    out.push_back({"rocket", ModelGroup::Flying, single(rocket(p))});
    out.push_back({"grenade", ModelGroup::Flying, single(grenade(p))});
    out.push_back({"muzzle flash", ModelGroup::Flying, single(muzzleFlash(p))});
    out.push_back({"loot marker", ModelGroup::Flying, single(lootMarker(p))});
    out.push_back({"shadow", ModelGroup::RoadObject, single(blobShadow(p))});
    out.push_back({"blood pool", ModelGroup::RoadObject, single(bloodPool(p))});
    return out;
}

}  // namespace art
