/*
 * Turns the art models into meshes the first time they are asked for and returns the stored result
 * afterwards. Single meshes go through once, which files an id under a string key; jointed models
 * go through onceModel, which makes one mesh per part and keeps names, pivots and parent indexes.
 * Both share gCache, reached through cache(), which empties it when the current renderer is a
 * different one. spawnParts then builds a node hierarchy from a stored model, with the nodes
 * pointing at the shared meshes.
 */
#include "art/run_meshes.h"

#include <map>

#include "art/models/effects.h"
#include "art/models/hand.h"
#include "art/models/hazards.h"
#include "art/models/projectiles.h"
#include "art/models/shapes.h"
#include "art/models/vehicles.h"
#include "engine/backends/renderer.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"

namespace art {

using engine::MeshData;
using engine::MeshId;

namespace {

const Palette& palette() { return duskRoad(); }

// Map entries do not move when others are added, so a reference to a stored model outlives later
// insertions, though not a clearing of the cache. std::less<> allows a lookup by plain literal, as
// tankParts does.
struct Cache {
    const engine::backends::Renderer* renderer = nullptr;
    std::map<std::string, MeshId, std::less<>> meshes;
    std::map<std::string, MeshedModel, std::less<>> models;
};
Cache gCache;

// Go through this rather than gCache: it drops ids that belong to another renderer. Doing so also
// ends the references that zombieParts, tankParts and armParts have given out.
Cache& cache() {
    engine::backends::Renderer* current = &engine::backends::renderer();
    if (gCache.renderer != current) {
        gCache = {};
        gCache.renderer = current;
    }
    return gCache;
}

// The builder runs only on a miss, so the key must name everything the mesh depends on, scale
// included. Two builders under one key would both get the mesh made first.
template <class Build>
MeshId once(const std::string& key, Build build) {
    Cache& c = cache();
    auto it = c.meshes.find(key);
    if (it != c.meshes.end()) return it->second;
    const MeshId id = engine::backends::renderer().createMesh(build());
    c.meshes.emplace(key, id);
    return id;
}

// The parts arrive already built, which is why the callers look in the cache themselves before
// they build a model. Part order is kept, so the parent indexes stay valid.
const MeshedModel& onceModel(const std::string& key, const PartModel& parts) {
    Cache& c = cache();
    auto it = c.models.find(key);
    if (it != c.models.end()) return it->second;
    MeshedModel meshed;
    for (const ModelPart& part : parts.parts) {
        meshed.push_back({part.name, engine::backends::renderer().createMesh(part.mesh), part.pivot, part.parent});
    }
    return c.models.emplace(key, std::move(meshed)).first->second;
}

// Every vertex moved `factor` times as far from the origin; flat normals stay as they are.
MeshData scaled(const MeshData& mesh, float factor) {
    MeshData out = mesh;
    for (engine::MeshVertex& v : out.vertices) v.position = v.position * factor;
    return out;
}

}  // namespace

// The part folded into its parent: one node fewer for every pooled copy, where a clip does not
// need the part to move on its own.
PartModel folded(PartModel model, const std::string& part) {
    const int index = model.find(part);
    // A model without this part comes back unchanged, and so does one where the part is a root
    // with nothing to fold into.
    if (index < 0) return model;
    // A copy, because the element itself is erased below.
    const ModelPart child = model.parts[static_cast<std::size_t>(index)];
    if (child.parent < 0) return model;
    // The child's pivot is relative to its parent's, so it is just the offset its vertices need.
    shapes::append(model.parts[static_cast<std::size_t>(child.parent)].mesh, child.mesh, {child.pivot, {}});
    model.parts.erase(model.parts.begin() + index);
    for (ModelPart& p : model.parts) {
        // Erasing moves later parts down by one: with part 1 gone, a parent index of 3 becomes 2.
        // The folded part should have no children of its own, as their parent index is not
        // redirected.
        if (p.parent > index) --p.parent;
    }
    return model;
}

const MeshedModel& zombieParts(ZombieKind kind) {
    const std::string key = "zombie " + std::string(zombieName(kind));
    Cache& c = cache();
    if (auto it = c.models.find(key); it != c.models.end()) return it->second;
    // A crowd of these is on the road: the head rides on the torso.
    return onceModel(key, folded(zombie(kind, palette()), "head"));
}

// Measured on the whole model, before any folding. A kind that is not in kZombieKinds makes at()
// throw. resetMeshCache leaves these sizes alone.
engine::Vec3 zombieSize(ZombieKind kind) {
    // Sizes do not depend on the renderer: worked out once for the process.
    static const auto sizes = [] {
        std::map<ZombieKind, engine::Vec3> all;
        for (ZombieKind k : kZombieKinds) all[k] = shapes::bounds(zombie(k, palette()).assembled()).size();
        return all;
    }();
    return sizes.at(kind);
}

const MeshedModel& tankParts() {
    Cache& c = cache();
    if (auto it = c.models.find("tank"); it != c.models.end()) return it->second;
    return onceModel("tank", tank(palette()));
}

const MeshedModel& armParts(Side side) {
    const std::string key = side == Side::Left ? "left arm" : "right arm";
    Cache& c = cache();
    if (auto it = c.models.find(key); it != c.models.end()) return it->second;
    return onceModel(key, armRig(side, palette()));
}

// Parents must come before their children in the model, because a part's owner is looked up among
// the nodes already made.
std::vector<engine::Node*> spawnParts(engine::Scene& scene, engine::Node* parent, const MeshedModel& model) {
    std::vector<engine::Node*> nodes;
    nodes.reserve(model.size());
    for (const MeshedPart& part : model) {
        engine::Node* owner = part.parent >= 0 ? nodes[static_cast<std::size_t>(part.parent)] : parent;
        engine::Node* node = scene.createNode(part.name, owner);
        node->transform().setLocalPosition(part.pivot);
        node->addComponent<engine::MeshRenderer>()->mesh = part.mesh;
        nodes.push_back(node);
    }
    return nodes;
}

MeshId drumHuddleMesh() { return once("drum huddle", [] { return drumHuddle(palette()); }); }
MeshId lyingBarrelsMesh() { return once("lying barrels", [] { return lyingBarrels(palette()); }); }
MeshId mineRowMesh() { return once("mine row", [] { return mineRow(palette()); }); }
MeshId spoolDrumMesh() {
    // Only the first part of the spool is used, so the drum has to stay first in the model.
    return once("spool", [] { return cableSpool(palette()).parts.front().mesh; });
}
MeshId sawBladeMesh() { return once("saw blade", [] { return sawBlade(palette()); }); }
MeshId explosiveBarrelMesh() { return once("barrel", [] { return explosiveBarrel(palette()); }); }
MeshId attackPlaneMesh() {
    return once("attack plane", [] {
        const MeshData plane = attackPlane(palette());
        MeshData lifted;
        // Raised by the depth of its lowest point: a minimum y of -1.5 would move it up by 1.5.
        shapes::append(lifted, plane, {{0.0f, -shapes::bounds(plane).min.y, 0.0f}, {}});
        return lifted;
    });
}
MeshId bossGaugeBarMesh() {
    return once("boss gauge bar", [] {
        // Centred at x 0.5 and 1 wide, the bar runs from 0 to 1. Scaling it in x therefore keeps
        // the left end in place.
        MeshData m;
        shapes::box(m, {{0.5f, 0.0f, 0.0f}}, {1.0f, 0.16f, 0.06f}, palette().barrelRed);
        return m;
    });
}
MeshId bossGaugeFrameMesh() {
    return once("boss gauge frame", [] {
        MeshData m;
        // Unlike the bar, the frame is centred on x 0, so the bar's left end belongs at -0.5 for
        // an even margin of 0.05. Its depth, z -0.08 to -0.04, stays clear of the bar's -0.03 to
        // 0.03.
        shapes::box(m, {{0.0f, 0.0f, -0.06f}}, {1.1f, 0.26f, 0.04f}, palette().hazardBlack);  // behind the bar, seen from the runner
        return m;
    });
}
MeshId armouredTruckMesh() { return once("armoured truck", [] { return armouredTruck(palette()); }); }

// The look is part of the key through its name, so two looks must not share one.
MeshId crateMesh(CrateLook look) {
    return once("crate " + std::string(crateName(look)),
                [look] { return scaled(lootCrate(look, palette()), kCrateShowScale); });
}

MeshId ammoBoxMesh(AmmoKind kind) {
    return once("ammo " + std::string(ammoName(kind)),
                [kind] { return scaled(ammoBox(kind, palette()), kAmmoBoxShowScale); });
}

// Kinds 0, 1 and unknown values get the regular bullet. Pellet and piercing shots use the same
// model at other scales, hence their own keys.
MeshId shotMesh(int bulletKind) {
    switch (bulletKind) {
        case 2: return once("shot rocket", [] { return scaled(rocket(palette()), 1.5f); });
        case 3: return once("shot pellet", [] { return scaled(bullet(palette()), 1.3f); });
        case 4: return once("shot piercing", [] { return scaled(bullet(palette()), 2.6f); });
        default: return once("shot bullet", [] { return scaled(bullet(palette()), 2.0f); });
    }
}

// Kept apart from handGrenadeMesh, which shows the same model at its own size.
MeshId thrownGrenadeMesh() { return once("thrown grenade", [] { return scaled(grenade(palette()), 2.5f); }); }

MeshId heldGunMesh(Gun gun) {
    return once("held " + std::string(gunName(gun)), [gun] { return heldGun(gun, palette()); });
}
MeshId handGrenadeMesh() { return once("hand grenade", [] { return grenade(palette()); }); }
MeshId muzzleFlashMesh() { return once("muzzle flash", [] { return muzzleFlash(palette()); }); }

MeshId tutorialHandMesh() { return once("tutorial hand", [] { return tutorialHand(); }); }

MeshId shadowMesh() { return once("shadow", [] { return blobShadow(palette()); }); }
MeshId bloodPoolMesh() { return once("blood pool", [] { return bloodPool(palette()); }); }
MeshId lootMarkerMesh() { return once("loot marker", [] { return lootMarker(palette()); }); }

// Model references obtained earlier are invalid after this and have to be fetched again.
void resetMeshCache() { gCache = {}; }

}  // namespace art
