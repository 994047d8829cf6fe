// The final models as a run shows them: meshes made once per renderer from the dusk road's
// palette and shared by every pooled object that shows them, and the part nodes that the
// key-frame clips move.
#pragma once

#include <string>
#include <vector>

#include "art/models/pickups.h"
#include "art/models/weapons.h"
#include "art/models/zombies.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace art {

// A part model with its meshes made: what a node hierarchy needs.
struct MeshedPart {
    std::string name;
    engine::MeshId mesh = engine::kNoMesh;
    engine::Vec3 pivot;  // relative to the parent part's pivot
    int parent = -1;
};
using MeshedModel = std::vector<MeshedPart>;

// A zombie's parts, the head made one with the torso: "torso" (with "armL", "armR"), "legL",
// "legR".
const MeshedModel& zombieParts(ZombieKind kind);
// A zombie's size at rest (x across, y up, z along), for fitting it to its slot's box.
engine::Vec3 zombieSize(ZombieKind kind);
const MeshedModel& tankParts();
const MeshedModel& armParts(Side side);
// One node a part, each at its pivot under its parent part (or under `parent`); in part order.
std::vector<engine::Node*> spawnParts(engine::Scene& scene, engine::Node* parent, const MeshedModel& model);

// Road hazards at their own size; the templates scale them to the pool's boxes.
engine::MeshId drumHuddleMesh();
engine::MeshId lyingBarrelsMesh();
engine::MeshId mineRowMesh();
engine::MeshId spoolDrumMesh();  // round the axle
engine::MeshId sawBladeMesh();   // round the hub
engine::MeshId explosiveBarrelMesh();
engine::MeshId attackPlaneMesh();  // lifted to stand on y = 0 like the rest
engine::MeshId armouredTruckMesh();

// Pickups and shots are drawn larger than life (the object's own node carries its collider,
// so the size is in the mesh): a crate or a box must read from far down the road, a shot as
// it streaks past.
inline constexpr float kCrateShowScale = 1.4f;
inline constexpr float kAmmoBoxShowScale = 1.6f;
engine::MeshId crateMesh(CrateLook look);
engine::MeshId ammoBoxMesh(AmmoKind kind);
// A shot by bullet kind (0 regular, 1 explosive, 2 rocket, 3 pellet, 4 piercing).
engine::MeshId shotMesh(int bulletKind);
engine::MeshId thrownGrenadeMesh();

// In the runner's view, at their own size.
engine::MeshId heldGunMesh(Gun gun);
engine::MeshId handGrenadeMesh();
engine::MeshId muzzleFlashMesh();

// The tutorial's pointing hand (art/models/hand.h).
engine::MeshId tutorialHandMesh();

engine::MeshId shadowMesh();
engine::MeshId bloodPoolMesh();
engine::MeshId lootMarkerMesh();
// A boss's life bar over its head: the bar (1 wide, growing from its left end, +x) and the
// dark frame behind it.
engine::MeshId bossGaugeBarMesh();
engine::MeshId bossGaugeFrameMesh();

// Forgets the meshes (a new renderer, or a test's fresh start).
void resetMeshCache();

}  // namespace art
