// Templates of the run: the engine object every run is built under (ladder, runner, pool and
// dispenser), one ladder step, one road block and the long-lived road.
#include "run/templates.h"

#include <array>

#include "art/arm_clips.h"
#include "art/models/weapons.h"
#include "art/road_pieces.h"
#include "art/run_meshes.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/particle_pool.h"
#include "engine/anim.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "progression/loot_manager.h"
#include "progression/mission_system.h"
#include "progression/risk_decision_manager.h"
#include "run/bullet.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_f.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/templates.h"
#include "run/engine.h"
#include "run/hud_templates.h"
#include "run/input_manager.h"
#include "run/jumper.h"
#include "run/left_arm.h"
#include "run/left_arm_event_receiver.h"
#include "run/main_camera.h"
#include "run/player_hud.h"
#include "run/road/maestro.h"
#include "run/road/node.h"
#include "run/road/road_block.h"
#include "run/road/road_manager.h"
#include "run/road/step.h"
#include "run/weapon.h"
#include "ui/menu_touch_component.h"

namespace {

float laneX(int lane) { return clMaestro::GetLaneX(lane); }

// The eye, from the runner: clMainCamera's height, cEYE_BEHIND behind it. The arms are posed
// in the eye's space, as the held models are.
constexpr engine::Vec3 kEye{0.0f, clMainCamera::cEYE_HEIGHT, -clMainCamera::cEYE_BEHIND};
// Where a gun's node stands, from the runner, with the arm at rest: shots leave from here
// (plus the weapon's muzzle offset), low enough that an unaimed shot still meets a zombie.
// Seen from the eye it lies on the line of the held barrel, so shots seem to leave the gun.
constexpr engine::Vec3 kShotAnchor{0.45f, 1.7f, 0.2f};

// The held model of a weapon's model index: the three guns of the game, and the machine gun's
// look for the heavy guns without one of their own.
art::Gun heldGunFor(int modelIndex) {
    switch (modelIndex) {
        case 5: return art::Gun::Pistol;
        case 8: return art::Gun::Shotgun;
        default: return art::Gun::MachineGun;
    }
}

// The free arm: its upper arm node carries the clips, the hand the grenade about to be thrown.
clLeftArm* buildFreeArm(engine::Scene& scene, engine::Node* rig) {
    const std::vector<engine::Node*> parts = art::spawnParts(scene, rig, art::armParts(art::Side::Left));
    engine::Node* armNode = parts.front();
    armNode->setName("LeftArm");
    engine::Node* hand = parts.back();
    hand->setName("Hand");
    engine::Node* grenade = scene.createNode("Grenade", hand);
    grenade->transform().setLocalPosition({0.0f, 0.1f, 0.06f});
    grenade->addComponent<engine::MeshRenderer>()->mesh = art::handGrenadeMesh();
    auto* animator = armNode->addComponent<engine::Animator>();
    auto* receiver = armNode->addComponent<clLeftArmEventReceiver>();
    art::addArmClips(*animator);
    animator->addReceiver(receiver);
    auto* arm = armNode->addComponent<clLeftArm>();
    arm->armAnimator = animator;
    arm->eventReceiver = receiver;
    arm->handTransform = hand->ref();
    arm->handProps = {grenade->ref()};
    return arm;
}

// The gun arm: the animator moves it between poses, the root under it (at the grip) turns to
// aim, carrying the arm, the guns and the muzzle flash.
clWeapon* buildGunArm(engine::Scene& scene, engine::Node* runnerNode, engine::Node* rig) {
    engine::Node* gunArm = scene.createNode("GunArm", rig);
    auto* gunAnimator = gunArm->addComponent<engine::Animator>();
    std::array<art::Gun, clWeapon::cWEAPON_COUNT> gunOfWeapon{};
    for (std::size_t i = 0; i < gunOfWeapon.size(); ++i) gunOfWeapon[i] = heldGunFor(clWeapon::cWeaponDefs[i].modelIndex);
    art::addGunArmClips(*gunAnimator, gunOfWeapon);
    // Both parameters exist from the start: setting them during a run never allocates.
    gunAnimator->setInteger("WeaponState", clWeapon::cWEAPON_STATE_IDLE);
    gunAnimator->setInteger("WeaponType", clWeapon::cWEAPON_TYPE_HIDDEN);
    engine::Node* armRoot = scene.createNode("ArmRoot", gunArm);
    armRoot->transform().setLocalPosition(art::kGripInView);
    engine::Node* rightArm = scene.createNode("RightArm", armRoot);
    rightArm->transform().setLocalPosition(engine::Vec3{} - art::kGripInView);
    art::spawnParts(scene, rightArm, art::armParts(art::Side::Right));
    auto* weapon = runnerNode->addComponent<clWeapon>();
    weapon->armAnimator = gunAnimator;
    weapon->armRoot = armRoot->ref();
    const engine::Vec3 anchor = kShotAnchor - (kEye + art::kGripInView);
    for (int model = 0; model < static_cast<int>(weapon->weaponModels.size()); ++model) {
        engine::Node* gun = scene.createNode("Gun " + std::to_string(model), armRoot);
        gun->transform().setLocalPosition(anchor);
        // The model itself sits back in the hand.
        engine::Node* look = scene.createNode("Model", gun);
        look->transform().setLocalPosition(engine::Vec3{} - anchor);
        look->addComponent<engine::MeshRenderer>()->mesh = art::heldGunMesh(heldGunFor(model));
        gun->setActive(false);
        weapon->weaponModels[static_cast<std::size_t>(model)] = gun->ref();
    }
    // The ready pose of each weapon moves the flash to its gun's muzzle.
    engine::Node* flash = scene.createNode("MuzzleFlash", armRoot);
    flash->transform().setLocalPosition(art::muzzleOf(art::Gun::MachineGun));
    flash->addComponent<engine::MeshRenderer>()->mesh = art::muzzleFlashMesh();
    flash->setActive(false);
    weapon->muzzleFlash = flash->ref();
    return weapon;
}

engine::Node* buildRunner(engine::Scene& scene, engine::Node* parent) {
    engine::Node* node = scene.createNode("Jumper", parent);
    node->transform().setLocalPosition({laneX(3), 0.0f, 0.0f});
    node->addComponent<clInputManager>();
    auto* collider = node->addComponent<engine::BoxCollider>();
    collider->size = {1.4f, 2.0f, 1.0f};
    collider->center = {0.0f, 1.0f, 0.0f};
    collider->layer = clJumper::cCOLLIDER_LAYER;
    auto* runner = node->addComponent<clJumper>();
    engine::Node* player = scene.createNode("Player", node);
    engine::Node* shadow = scene.createNode("Shadow", node);
    // The arms hang from the eye: their clips are posed relative to the first-person view.
    engine::Node* rig = scene.createNode("ArmsRig", player);
    rig->transform().setLocalPosition(kEye);
    clLeftArm* arm = buildFreeArm(scene, rig);
    runner->weapon = buildGunArm(scene, node, rig);
    runner->thePlayer = player->ref();
    runner->theShadow = shadow->ref();
    runner->leftArm = arm;
    return node;
}

}  // namespace

void registerRunTemplates(engine::TemplateRegistry& aRegistry) {
    registerEnemiesTemplates(aRegistry);
    registerHudTemplates(aRegistry);

    aRegistry.add("Engine", [](engine::Scene& scene) {
        engine::physics().setLayersCollide(clJumper::cCOLLIDER_LAYER, clEnemyBase::cCOLLIDER_LAYER, true);
        // Shots meet road objects, never each other or the runner.
        engine::physics().setLayersCollide(clBullet::cCOLLIDER_LAYER, clEnemyBase::cCOLLIDER_LAYER, true);
        // Spools, flying hazards and the tank roll into road objects, the runner and shots.
        constexpr int cHazards = clEnemy_F::cCOLLIDER_LAYER;
        engine::physics().setLayersCollide(cHazards, clEnemyBase::cCOLLIDER_LAYER, true);
        engine::physics().setLayersCollide(cHazards, clJumper::cCOLLIDER_LAYER, true);
        engine::physics().setLayersCollide(cHazards, clBullet::cCOLLIDER_LAYER, true);
        engine::Node* node = scene.createNode("Engine");
        auto* run = node->addComponent<clEngine>();
        engine::Node* ladderNode = scene.createNode("Maestro", node);
        auto* ladder = ladderNode->addComponent<clMaestro>();
        engine::Node* runnerNode = buildRunner(scene, node);
        engine::Node* factoryNode = scene.createNode("EnemyFactory", node);
        auto* factory = factoryNode->addComponent<clEnemyFactory>();
        for (const enemies::SlotRow& slot : enemies::kSlots) {
            factory->enemyPrefabs.emplace_back(slot.templatePath);
            factory->enemyTypeCacheCount.push_back(slot.poolSize);
        }
        auto* dispenser = scene.createNode("EnemyDispenser", node)->addComponent<clEnemyDispenser>();
        // Every blast and hit of the run comes from here: nothing is built while the road moves.
        auto* effects = scene.createNode("ParticlePool", node)->addComponent<clParticlePool>();
        for (const clParticlePool::stPoolSize& size : clParticlePool::mRunSizes()) effects->mFill(size.effect, size.count);
        // The run's panels face the menu camera, wherever it stands.
        engine::Node* panels = scene.createNode("Panels", node);
        if (engine::Node* eye = clGameRefs::pMenuCamera.pObject.get()) {
            panels->transform().setPosition(eye->transform().position() + eye->transform().rotation().rotate({0.0f, 0.0f, 10.0f}));
            panels->transform().setLocalRotation(eye->transform().rotation());
        } else {
            panels->transform().setPosition({0.0f, 0.0f, 10.0f});
        }
        // The HUD stands close in front of the menu camera: the world bend, which grows with
        // the square of the depth, leaves it where its buttons are touched.
        engine::Node* hudRoot = scene.createNode("Hud", node);
        hudRoot->setLayer(clMenuTouchComponent::cMENU_LAYER);
        if (engine::Node* eye = clGameRefs::pMenuCamera.pObject.get()) {
            hudRoot->transform().setPosition(eye->transform().position() + eye->transform().rotation().rotate({0.0f, 0.0f, 2.0f}));
            hudRoot->transform().setLocalRotation(eye->transform().rotation());
        } else {
            hudRoot->transform().setPosition({0.0f, 0.0f, 2.0f});
        }
        buildMetersCounter(scene, hudRoot, *ladder);
        // A mission completed during the run is announced in the HUD's plane, and goes with it.
        if (clMissionSystem* missions = clMissionSystem::GetInstance()) missions->pFeedbackParent = hudRoot->ref();
        if (engine::Node* hudNode = engine::templates().instantiate("Run/PlayerHud")) {
            hudNode->setParent(hudRoot);
            runnerNode->getComponent<clJumper>()->playerHud = hudNode->getComponent<clPlayerHud>();
        }
        // The lessons of a tutorial run (asleep in any other run).
        buildTutorial(scene, node);
        engine::Node* lootNode = engine::templates().instantiate("Run/LootPanel");
        engine::Node* decisionNode = engine::templates().instantiate("Run/DecisionPanel");
        if (lootNode) lootNode->setParent(panels);
        if (decisionNode) decisionNode->setParent(panels);
        clJumper* runnerScript = runnerNode->getComponent<clJumper>();
        if (lootNode) run->lootManager = runnerScript->lootManager = lootNode->getComponent<clLootManager>();
        if (decisionNode) {
            run->riskDecisionManager = runnerScript->riskDecisionManager = decisionNode->getComponent<clRiskDecisionManager>();
        }
        // Shots, thrown things, flying hazards and blasts are parented to the engine while they
        // fly: its child list takes room for all of them now, the stand-ins go this frame.
        int flying = clParticlePool::mRunTotal();
        for (const enemies::SlotRow& slot : enemies::kSlots) flying += slot.poolSize;
        for (int i = 0; i < flying; ++i) scene.createNode("Slot", node)->destroy();
        run->maestro = ladder;
        run->jumper = runnerNode->getComponent<clJumper>();
        run->enemyFactory = factory;
        run->enemyDispenser = dispenser;
        return node;
    });

    aRegistry.add("Run/Step", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("Step");
        auto* step = node->addComponent<clStep>();
        for (int lane = 0; lane < clMaestro::NODES_PER_STEP; ++lane) {
            engine::Node* slot = scene.createNode("Node " + std::to_string(lane), node);
            slot->transform().setLocalPosition({laneX(lane), 0.0f, 0.0f});
            step->nodeArray[static_cast<std::size_t>(lane)] = slot->addComponent<clNode>();
        }
        return node;
    });

    aRegistry.add("Run/RoadBlock", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("RoadBlock");
        auto* block = node->addComponent<clRoadBlock>();
        auto piece = [&](const char* name, art::RoadPiece kind, engine::Vec3 at, std::vector<engine::Node*>& list) {
            engine::Node* n = scene.createNode(name, node);
            n->transform().setLocalPosition(at);
            n->addComponent<engine::MeshRenderer>()->mesh = art::roadPieceMesh(kind);
            list.push_back(n);
        };
        piece("Road 0", art::RoadPiece::Surface, {}, block->roadsArray);
        piece("Road 1", art::RoadPiece::SurfaceCracked, {}, block->roadsArray);
        piece("Fence 0", art::RoadPiece::Fence, {}, block->fencesArray);
        piece("Fence 1", art::RoadPiece::Fence, {0.0f, 0.0f, 0.5f}, block->fencesArray);
        // Props both sides, beyond the rails, along the whole block: what streams past reads the speed.
        int prop = 0;
        for (art::RoadPiece kind : art::kSideProps) {
            const float side = prop % 2 == 0 ? -16.5f - static_cast<float>(prop % 3) : 26.5f + static_cast<float>(prop % 3);
            piece("Prop", kind, {side, 0.0f, 2.5f + 5.0f * static_cast<float>(prop)}, block->sidePropsArray);
            ++prop;
        }
        piece("Building 0", art::RoadPiece::Building, {-24.0f, 0.0f, 15.0f}, block->buildingsArray);
        piece("Building 1", art::RoadPiece::Building, {34.0f, 0.0f, 15.0f}, block->buildingsArray);
        for (int i = 0; i < 3; ++i) {
            piece("Rubble", art::RoadPiece::Rubble, {-11.5f + 33.0f * static_cast<float>(i % 2), 0.0f, 5.0f + 9.0f * static_cast<float>(i)},
                  block->rubbleArray);
        }
        block->enemyPivot = scene.createNode("Enemies", node);
        // Grow the pivot's child list to a whole ladder now: objects parented to it during a
        // run then never make it allocate. The stand-ins go at the end of this frame.
        for (int i = 0; i < clRoadBlock::cENEMY_LIST_CAPACITY; ++i) scene.createNode("Slot", block->enemyPivot)->destroy();
        block->particlesPivot = scene.createNode("Particles", node);
        // The same for effects riding the block: room for every effect a run's pool lends.
        for (int i = 0; i < clParticlePool::mRunTotal(); ++i) scene.createNode("Slot", block->particlesPivot)->destroy();
        return node;
    });

    aRegistry.add("Run/RoadManager", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("RoadManager");
        node->addComponent<clRoadManager>();
        return node;
    });
}
