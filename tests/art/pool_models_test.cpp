// The run's objects as built from their templates: every pool slot shows its final model and
// keeps the nodes, boxes, looks and clips the game relies on; the runner holds its guns with
// the arm rig and shots leave from where they always have.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "art/arm_clips.h"
#include "art/models/palette.h"
#include "art/models/shapes.h"
#include "art/run_meshes.h"
#include "art/tank_clips.h"
#include "art/zombie_clips.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/trail_renderer.h"
#include "run/bullet.h"
#include "run/combat_fixture.h"
#include "run/enemies/coin.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/enemy_j.h"
#include "run/enemies/power_up.h"
#include "run/enemies/templates.h"
#include "run/left_arm.h"
#include "run/throwable.h"
#include "run/weapon.h"

namespace {

using Src = clEnemyFactory;
using engine::Vec3;

class PoolModels : public testing_run::CombatFixture {
protected:
    // Objects of one slot sit side by side in the pool, and the table gives the id of the first.
    // The tests take that one to stand for its slot.
    clEnemyBase* first(int slot) { return factory()->GetEnemy(factory()->enemyTypeStartingIndexes[static_cast<std::size_t>(slot)]); }
};

// Compares the straight-line distance, not each axis by itself: being off by 0.8 of the tolerance
// on two axes already fails.
bool near(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) { return (a - b).length() <= tolerance; }

// Searches the node and then its descendants, depth first. A renderer holding kNoMesh does not
// count, and whether a node is active is not looked at.
bool drawsSomething(const engine::Node& node) {
    if (auto* mesh = node.getComponent<engine::MeshRenderer>(); mesh && mesh->mesh != engine::kNoMesh) return true;
    for (const engine::Node* child : node.children()) {
        if (drawsSomething(*child)) return true;
    }
    return false;
}

// Every track of every clip finds its node from the animator's node.
void expectTracksResolve(const engine::Node& animated,
                         const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips) {
    // ASSERT returns from this helper alone, so the calling test goes on with its next object. An
    // empty clip list would otherwise pass without checking a thing.
    ASSERT_FALSE(clips.empty());
    for (const auto& clip : clips) {
        for (const engine::Track& track : clip->tracks) {
            // Track paths are text, resolved from the animator's node downwards. Renaming or
            // moving a node in a template breaks them without any build error, and this is where
            // it shows.
            EXPECT_NE(animated.findPath(track.path), nullptr) << animated.name() << ": " << clip->name << " moves \""
                                                              << track.path << "\"";
        }
    }
}

// What each slot's object must have: its collider's size (the game's, not the model's) and the
// drawn nodes under it, by path.
struct SlotCase {
    int slot;
    // Unused for the throwable slot, which must have no collider at all.
    Vec3 collider;
    // An empty string stands for the object's own node. An empty list asks for no particular node.
    std::vector<std::string> drawn;  // paths from the object's node that must draw a mesh
};

// Arms sit below the torso and legs beside it, matching the part tree of the zombie models. The
// four slots with zombie looks, A, E, K and L, share this list.
const std::vector<std::string> kZombieParts = {"Root/Body/torso", "Root/Body/torso/armL", "Root/Body/torso/armR",
                                               "Root/Body/legL",  "Root/Body/legR",       "Shadow",
                                               "Blood"};

std::vector<SlotCase> slotCases() {
    // The scale covers slots whose collider differs from the slot's nominal size: E is 1.35 times
    // as large and L 0.85 times. A nominal height of 2.0 would give E a box 2.7 high.
    auto box = [](int slot, float scale = 1.0f) { return enemies::slotSize(slot) * scale; };
    return {
        {Src::cBULLET, {1.0f, 1.0f, 2.41f}, {""}},
        {Src::cCOIN, box(Src::cCOIN), {"Marker"}},
        {Src::cPOWERUP, box(Src::cPOWERUP), {}},
        {Src::cENEMY_A, box(Src::cENEMY_A), kZombieParts},
        {Src::cENEMY_B, box(Src::cENEMY_B), {"Root"}},
        {Src::cENEMY_C, box(Src::cENEMY_C), {"Root"}},
        {Src::cENEMY_D, box(Src::cENEMY_D), {"Root"}},
        {Src::cENEMY_E, box(Src::cENEMY_E, 1.35f), kZombieParts},
        {Src::cENEMY_F, box(Src::cENEMY_F), {"Root"}},
        {Src::cENEMY_G, box(Src::cENEMY_G), {"Body/Model"}},
        {Src::cTHROWABLE, {}, {"Grenade"}},
        {Src::cENEMY_I, box(Src::cENEMY_I), {"Root", "Shadow"}},
        {Src::cENEMY_J, box(Src::cENEMY_J),
         {"Hull/Model/hull", "Hull/Model/hull/tracks", "Hull/Model/hull/turret", "Hull/Model/hull/turret/gun"}},
        {Src::cENEMY_K, box(Src::cENEMY_K), kZombieParts},
        {Src::cENEMY_L, box(Src::cENEMY_L, 0.85f), kZombieParts},
        {Src::cENEMY_M, box(Src::cENEMY_M), {"Body/Model"}},
        {Src::cENEMY_N, box(Src::cENEMY_N), {"Root/Barrel", "Shadow"}},
        {Src::cENEMY_H, box(Src::cENEMY_H), {"Root/Body/torso", "Root/Body/torso/armL", "Root/Body/legL"}},
    };
}

// Guards the join between templates and game code: roots the game reaches for, a collider sized by
// the game whatever the model's size, and meshes on the expected nodes.
TEST_F(PoolModels, EverySlotKeepsItsRootsItsGameSizedBoxAndDrawsItsModel) {
    const std::vector<SlotCase> cases = slotCases();
    // A slot added to the templates without a case here fails at once, so none goes unchecked by
    // oversight.
    ASSERT_EQ(cases.size(), enemies::kSlotTemplates.size());
    for (const SlotCase& c : cases) {
        clEnemyBase* e = first(c.slot);
        ASSERT_NE(e, nullptr) << c.slot;
        SCOPED_TRACE(e->node().name());
        EXPECT_TRUE(e->enemyRoot.get());
        EXPECT_TRUE(e->aimZone.get());
        EXPECT_TRUE(e->pParticles.get());
        // Shots, crates and boxes take a look when started (their arrays are checked below).
        const bool swapsLooks = c.slot == Src::cBULLET || c.slot == Src::cCOIN || c.slot == Src::cPOWERUP;
        if (!swapsLooks) {
            EXPECT_TRUE(drawsSomething(e->node()));
        }
        auto* collider = e->node().getComponent<engine::BoxCollider>();
        // The missing collider is itself the expectation: adding one to the throwable's template
        // fails here.
        if (c.slot == Src::cTHROWABLE) {
            EXPECT_EQ(collider, nullptr);
        } else {
            ASSERT_NE(collider, nullptr);
            EXPECT_TRUE(near(collider->size, c.collider)) << collider->size.x << " " << collider->size.y << " " << collider->size.z;
        }
        for (const std::string& path : c.drawn) {
            // The empty path is handled apart, so the result does not depend on what findPath
            // makes of an empty string.
            const engine::Node* n = path.empty() ? &e->node() : e->node().findPath(path);
            ASSERT_NE(n, nullptr) << path;
            auto* mesh = n->getComponent<engine::MeshRenderer>();
            ASSERT_NE(mesh, nullptr) << path;
            // A parked shot has no look yet: it takes its kind's when fired.
            if (c.slot != Src::cBULLET) {
                // The renderer must exist even on a parked shot, since firing puts the mesh into
                // it.
                EXPECT_NE(mesh->mesh, engine::kNoMesh) << path;
            }
        }
    }
}

// Ties a pool slot to the model it wears. A slot not listed falls back to Walker, which is right
// for A; a new zombie slot with another look needs its own case, or the height test measures the
// wrong model.
art::ZombieKind zombieLook(int slot) {
    switch (slot) {
        case Src::cENEMY_E: return art::ZombieKind::Big;
        case Src::cENEMY_K: return art::ZombieKind::Lateral;
        case Src::cENEMY_L: return art::ZombieKind::Weak;
        default: return art::ZombieKind::Walker;
    }
}

// The four slots all cast to clEnemy_A, so one loop serves them. Node fields are compared by
// address with the children found by name: a field pointing at a different node of the same shape
// would fail.
TEST_F(PoolModels, ZombiesStandAsTallAsTheirBoxesAndFaceWhereTheirRootGoes) {
    for (int slot : {Src::cENEMY_A, Src::cENEMY_E, Src::cENEMY_K, Src::cENEMY_L}) {
        auto* zombie = dynamic_cast<clEnemy_A*>(first(slot));
        ASSERT_NE(zombie, nullptr) << slot;
        SCOPED_TRACE(zombie->node().name());
        engine::Node* root = zombie->enemyRoot.get();
        ASSERT_EQ(root, zombie->node().findChild("Root"));
        EXPECT_EQ(zombie->aimZone.get(), root->findChild("AimZone"));
        EXPECT_EQ(zombie->theShadow.get(), zombie->node().findChild("Shadow"));
        EXPECT_EQ(zombie->theBloodPool.get(), zombie->node().findChild("Blood"));
        ASSERT_TRUE(zombie->animController.get());
        // The animator has to sit on Root itself, because clip paths are resolved from its node.
        EXPECT_EQ(&zombie->animController.get()->node(), root);
        // The model's face (its -z) turned onto the root's +z: the way the code walks it.
        engine::Node* body = root->findChild("Body");
        ASSERT_NE(body, nullptr);
        // Only a turn taking -z to +z passes, such as half a turn about the y axis. The rotation
        // is local to the root, so the direction the root faces in the world does not matter.
        const Vec3 facing = body->transform().localRotation().rotate({0.0f, 0.0f, -1.0f});
        EXPECT_TRUE(near(facing, {0.0f, 0.0f, 1.0f}, 1e-3f));
        // Standing as tall as the box in the root's space, feet on the ground.
        const engine::Node* torso = body->findChild("torso");
        ASSERT_NE(torso, nullptr);
        // The height comes from a freshly built model, then takes the body's scale. A model 2.2
        // high at scale 0.9 tops out at 1.98, and the slot's height must match that within 0.01.
        const art::shapes::Bounds whole = art::shapes::bounds(art::zombie(zombieLook(slot), art::duskRoad()).assembled());
        const float scale = body->transform().localScale().y;
        const float top = scale * whole.max.y;
        EXPECT_NEAR(scale * whole.min.y, 0.0f, 1e-3f);
        // Catches a torso left at the ground: with a slot height of 2.0 its pivot must be above
        // 0.6.
        EXPECT_GT(scale * torso->transform().localPosition().y, 0.3f * enemies::slotSize(slot).y);
        // Compared with the slot's plain height, without the 1.35 or 0.85 that slotCases applies
        // to the colliders of E and L, because this is measured in the root's own space.
        EXPECT_NEAR(top, enemies::slotSize(slot).y, 0.01f);
    }
}

// The four zombie slots play one shared set of clips, so their node trees must agree. The tank,
// the left arm and the gun arm have sets of their own, each resolved from its own animator.
TEST_F(PoolModels, EveryClipMovesNodesThatExist) {
    for (int slot : {Src::cENEMY_A, Src::cENEMY_E, Src::cENEMY_K, Src::cENEMY_L}) {
        auto* zombie = dynamic_cast<clEnemy_A*>(first(slot));
        expectTracksResolve(zombie->animController.get()->node(), art::zombieClips());
    }
    auto* tank = dynamic_cast<clEnemy_J*>(first(Src::cENEMY_J));
    ASSERT_NE(tank, nullptr);
    expectTracksResolve(tank->animator.get()->node(), art::tankClips());
    clLeftArm* arm = runner()->leftArm.get();
    ASSERT_NE(arm, nullptr);
    expectTracksResolve(arm->armAnimator.get()->node(), art::armClips());
    clWeapon* gun = runner()->weapon.get();
    expectTracksResolve(gun->armAnimator.get()->node(), art::gunArmClips());
}

// Checks the chain from both ends: the clip must carry the event, and playing it must put a rocket
// into the shot pool. The first half tells a broken clip from a broken launch when the second
// fails.
TEST_F(PoolModels, TheTanksRideAsksForMissilesThroughItsClip) {
    const auto& clips = art::tankClips();
    auto in = std::find_if(clips.begin(), clips.end(), [](const auto& c) { return c->name == "TankIn"; });
    ASSERT_NE(in, clips.end());
    ASSERT_EQ((*in)->events.size(), 1u);
    // The event names its method as text, so renaming the method in the game code alone would
    // leave this string behind.
    EXPECT_EQ((*in)->events[0].method, "RequestFireTankMissile");
    // Ridden for a while, the tank has a rocket in the air.
    const int id = dispenser()->SpawnEnemy(Src::cENEMY_J);
    clEnemyBase* tank = factory()->GetEnemy(id);
    ASSERT_NE(tank, nullptr);
    tank->StartEnemy(0, 0);
    // The rocket must have been launched and still be in use when these frames end. Changing the
    // event's time in the clip or the rocket's lifetime can call for a different count.
    frames(60);
    int rockets = 0;
    // The shot pool fills the ids from start up to, but not including, start + poolSize. Each shot
    // in use with the rocket type adds 1, as the condition counts as 0 or 1.
    const int start = factory()->enemyTypeStartingIndexes[Src::cBULLET];
    for (int i = start; i < start + enemies::kSlots[Src::cBULLET].poolSize; ++i) {
        auto* shot = dynamic_cast<clBullet*>(factory()->GetEnemy(i));
        rockets += shot && !shot->isAvailable && shot->activeBulletType == clBullet::cBULLET_ROCKETS;
    }
    EXPECT_GT(rockets, 0);
}

TEST_F(PoolModels, LookArraysAreFilledWithDistinctMeshes) {
    // True when no mesh is missing and none repeats. The set drops duplicates, so ids 5, 6, 6, 7
    // leave three entries against four and give false.
    auto distinct = [](const auto& meshes) {
        std::set<engine::MeshId> seen;
        for (engine::MeshId m : meshes) {
            if (m == engine::kNoMesh) return false;
            seen.insert(m);
        }
        return seen.size() == meshes.size();
    };
    auto* crate = dynamic_cast<clCoin*>(first(Src::cCOIN));
    ASSERT_NE(crate, nullptr);
    EXPECT_EQ(crate->meshCount, clCoin::cMAX_LOOKS);
    EXPECT_TRUE(distinct(crate->meshObjects));
    for (int i = 0; i < clCoin::cMAX_LOOKS; ++i) {
        // Marker effects and look points are parallel to the meshes and share the look's index, so
        // an extra look must fill all three arrays.
        EXPECT_TRUE(crate->locatorParticle[static_cast<std::size_t>(i)].get());
        EXPECT_TRUE(crate->lookPoints[static_cast<std::size_t>(i)].get());
    }
    auto* box = dynamic_cast<clPowerUp*>(first(Src::cPOWERUP));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(distinct(box->powerupMesh));
    // Each kind shows the box of its own ammunition.
    EXPECT_EQ(box->powerupMesh[clPowerUp::cPOWERUP_TYPE_PISTOL_AMMO], art::ammoBoxMesh(art::AmmoKind::Pistol));
    EXPECT_EQ(box->powerupMesh[clPowerUp::cPOWERUP_TYPE_SHOTGUN_AMMO], art::ammoBoxMesh(art::AmmoKind::Shotgun));
    EXPECT_EQ(box->powerupMesh[clPowerUp::cPOWERUP_TYPE_MACHINE_GUN_AMMO], art::ammoBoxMesh(art::AmmoKind::MachineGun));
    auto* shot = dynamic_cast<clBullet*>(first(Src::cBULLET));
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(distinct(std::vector<engine::MeshId>{shot->ammoMeshArray[clBullet::cBULLET_REGULAR],
                                                       shot->ammoMeshArray[clBullet::cBULLET_ROCKETS],
                                                       shot->ammoMeshArray[clBullet::cBULLET_SHOTGUN],
                                                       shot->ammoMeshArray[clBullet::cBULLET_PIERCING]}));
    // Checked apart from the four above, so explosive shots may share a mesh with another kind.
    EXPECT_NE(shot->ammoMeshArray[clBullet::cBULLET_EXPLOSIVE], engine::kNoMesh);
    EXPECT_TRUE(shot->node().getComponent<engine::TrailRenderer>());
    auto* thrown = dynamic_cast<clThrowable*>(first(Src::cTHROWABLE));
    ASSERT_NE(thrown, nullptr);
    // For the throwable the entry is a node rather than a mesh id, so it is compared with the
    // child itself.
    EXPECT_EQ(thrown->ammoMeshArray[0].get(), thrown->node().findChild("Grenade"));
    EXPECT_TRUE(thrown->node().getComponent<engine::TrailRenderer>());
}

// Which held model each weapon shows, and where its flash goes once the gun is ready.
struct GunCase {
    int weapon;
    // Several weapons may share one gun model: the rifle and the minigun both expect MachineGun.
    art::Gun gun;
};

TEST_F(PoolModels, EachWeaponShowsItsGunInTheHandAndFlashesAtItsMuzzle) {
    const GunCase cases[] = {{clWeapon::cWEAPON_ID_PISTOL, art::Gun::Pistol},
                             {clWeapon::cWEAPON_ID_SHOTGUN, art::Gun::Shotgun},
                             {clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, art::Gun::MachineGun},
                             {clWeapon::cWEAPON_ID_MINIGUN, art::Gun::MachineGun}};
    clWeapon* gun = runner()->weapon.get();
    engine::Node* armRoot = gun->armRoot.get();
    ASSERT_NE(armRoot, nullptr);
    // The hand of the arm rig closes round the grip, where the root turns to aim.
    const engine::Node* hand = armRoot->findPath("RightArm/upperArm/forearm/hand");
    ASSERT_NE(hand, nullptr);
    // Measured between world positions, so it covers the whole chain from shoulder to hand. It is
    // read before any weapon is loaded.
    EXPECT_LT((hand->transform().position() - armRoot->transform().position()).length(), 0.15f);
    for (const GunCase& c : cases) {
        runner()->LoadWeapon(c.weapon, false);
        gun->ShowWeapon();
        // The order matters: load, show, then let the change play out, because the flash's place
        // is checked for a gun that is ready.
        frames(40);  // through the change pose into the ready one
        const int model = clWeapon::mWeaponDef(c.weapon).modelIndex;
        for (int m = 0; m < static_cast<int>(gun->weaponModels.size()); ++m) {
            // Both directions count: the chosen model must be on and the others off, so a gun left
            // over from the previous case fails.
            EXPECT_EQ(gun->weaponModels[static_cast<std::size_t>(m)]->activeSelf(), m == model) << c.weapon << " / " << m;
        }
        const engine::Node* look = gun->weaponModels[static_cast<std::size_t>(model)]->findChild("Model");
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->getComponent<engine::MeshRenderer>()->mesh, art::heldGunMesh(c.gun)) << c.weapon;
        // The model sits in the hand, whatever the node's place.
        EXPECT_LT((look->transform().position() - armRoot->transform().position()).length(), 1e-3f);
        // The flash sits 0.09 ahead of the muzzle point: a muzzle at z 0.50 puts it at 0.59. Its
        // position is local, so aiming the arm does not alter the expected value.
        const Vec3 flash = gun->muzzleFlash->transform().localPosition();
        EXPECT_TRUE(near(flash, art::muzzleOf(c.gun) + Vec3{0.0f, 0.0f, 0.09f}, 1e-3f)) << c.weapon;
    }
}

TEST_F(PoolModels, ShotsLeaveFromWhereTheyAlwaysHave) {
    // With the arm at rest the shown gun's node stands low and ahead of the runner, so an
    // unaimed shot still meets a zombie's box.
    clWeapon* gun = runner()->weapon.get();
    // Lets the arm settle; no shot is fired, the starting point is worked out from the node
    // instead.
    frames(30);
    const engine::Node* model = gun->weaponModels[static_cast<std::size_t>(gun->currentWeapon.modelIndex)].get();
    ASSERT_NE(model, nullptr);
    // Taken relative to the runner, so its movement along the road during those frames drops out.
    const Vec3 from = model->transform().position() - runner()->transform().position();
    EXPECT_TRUE(near(from, {0.45f, 1.7f, 0.2f}, 0.02f)) << from.x << " " << from.y << " " << from.z;
    const float muzzleHeight = from.y + gun->currentWeapon.muzzleOffset.y;
    // The muzzle may be less than 0.5 above the walker's slot height. At 1.7 with a muzzle offset
    // of 0.1 the shot starts at 1.8, which needs a slot height over 1.3.
    EXPECT_LT(muzzleHeight, enemies::slotSize(Src::cENEMY_A).y + 0.5f);
}

TEST_F(PoolModels, TheFreeHandHoldsTheGrenadeAndThrowsItFromInFrontOfTheEye) {
    clLeftArm* arm = runner()->leftArm.get();
    ASSERT_NE(arm, nullptr);
    ASSERT_EQ(arm->handProps.size(), 1u);
    engine::Node* grenade = arm->handProps[0].get();
    ASSERT_NE(grenade, nullptr);
    // As a child of the hand's node, the grenade follows the throwing motion with no code of its
    // own.
    EXPECT_EQ(grenade->parent(), arm->handTransform.get());
    EXPECT_NE(grenade->getComponent<engine::MeshRenderer>()->mesh, engine::kNoMesh);
    runner()->LaunchThrowable(0);
    // Tied to the timing of the throw: if the release moves earlier or later, this count must move
    // with it.
    frames(27);  // just before the release
    const Vec3 hand = arm->handTransform->transform().position() - runner()->transform().position();
    // Up by the eye and ahead of it, where the throw lets go.
    EXPECT_GT(hand.y, 2.0f);
    // Counted from the runner's position, so a hand somewhat behind that point still passes.
    EXPECT_GT(hand.z, -2.2f);
}

}  // namespace
