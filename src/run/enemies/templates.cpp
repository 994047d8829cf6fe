// Templates of the pool's slots: each object has its collider (the game's size of the slot),
// the final model of its kind fitted to that size, and the behaviour of its kind.
#include "run/enemies/templates.h"

#include <string>

#include "art/models/hazards.h"
#include "art/models/palette.h"
#include "art/run_meshes.h"
#include "art/special_clips.h"
#include "art/tank_clips.h"
#include "art/zombie_clips.h"
#include "engine/anim.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/trail_renderer.h"
#include "run/bullet.h"
#include "run/enemies/coin.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/enemy_b.h"
#include "run/enemies/enemy_d.h"
#include "run/enemies/enemy_f.h"
#include "run/enemies/enemy_g.h"
#include "run/enemies/enemy_h.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/enemy_i.h"
#include "run/enemies/enemy_j.h"
#include "run/enemies/enemy_m.h"
#include "run/enemies/power_up.h"
#include "run/enemies/road_object.h"
#include "run/throwable.h"
#include "ui/menu_gauge.h"

namespace {

using engine::Vec3;

engine::BoxCollider* addCollider(engine::Node* node, const Vec3& size, int layer) {
    auto* collider = node->addComponent<engine::BoxCollider>();
    collider->size = size;
    collider->center = {0.0f, size.y * 0.5f, 0.0f};
    collider->layer = layer;
    return collider;
}

engine::Color faded(const engine::Color& c, float alpha) { return {c.r, c.g, c.b, alpha}; }

engine::TrailRenderer* addTrail(engine::Node* node, const engine::Color& color) {
    auto* trail = node->addComponent<engine::TrailRenderer>();
    trail->time = 0.0f;
    trail->startColor = color;
    trail->endColor = faded(color, 0.0f);
    trail->minVertexDistance = 1.5f;  // a handful of points a shot: short, bright streaks
    return trail;
}

engine::Node* child(engine::Scene& scene, engine::Node* parent, const char* name, engine::MeshId mesh,
                    const Vec3& at = {}) {
    engine::Node* n = scene.createNode(name, parent);
    n->transform().setLocalPosition(at);
    if (mesh != engine::kNoMesh) n->addComponent<engine::MeshRenderer>()->mesh = mesh;
    return n;
}

engine::Node* buildBullet(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* bullet = node->addComponent<clBullet>();
    auto* mesh = node->addComponent<engine::MeshRenderer>();
    for (int kind = 0; kind < static_cast<int>(bullet->ammoMeshArray.size()); ++kind) {
        bullet->ammoMeshArray[static_cast<std::size_t>(kind)] = art::shotMesh(kind);
    }
    bullet->meshRenderer = mesh;
    engine::BoxCollider* box = addCollider(node, {1.0f, 1.0f, 2.41f}, clBullet::cCOLLIDER_LAYER);
    box->center = {};
    box->setEnabled(false);  // parked: touches nothing
    bullet->boxCollider = box;
    // A tracer: hot at the round, fading to brass.
    addTrail(node, faded(art::duskRoad().hazardYellow, 0.9f))->endColor = faded(art::duskRoad().brass, 0.0f);
    bullet->enemyRoot = node->ref();
    bullet->aimZone = node->ref();
    bullet->pParticles = node->ref();
    bullet->bypassEnemyCount = true;
    bullet->isShootable = false;  // blasts and the gun's search pass over shots
    return node;
}

engine::Node* buildThrowable(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* thrown = node->addComponent<clThrowable>();
    engine::Node* mesh = child(scene, node, "Grenade", art::thrownGrenadeMesh());
    mesh->setActive(false);
    thrown->ammoMeshArray[0] = mesh->ref();
    // A pale smoke trail over the arc.
    // A faint thin line: the grenade's trail starts at the hand, right by the eye.
    addTrail(node, faded(art::duskRoad().supplyMark, 0.35f))->startWidth = 0.12f;
    thrown->enemyRoot = node->ref();
    thrown->aimZone = node->ref();
    thrown->pParticles = node->ref();
    thrown->bypassEnemyCount = true;
    thrown->isShootable = false;
    return node;
}

// A life bar that floats over a boss, facing the runner; hidden until the boss shows it.
engine::Node* bossGauge(engine::Scene& scene, engine::Node* parent, const Vec3& at, float width,
                        engine::ComponentRef<clMenuGauge>& gauge) {
    engine::Node* pivot = child(scene, parent, "GaugePivot", engine::kNoMesh, at);
    pivot->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, 180.0f, 0.0f));  // face the runner
    pivot->transform().setLocalScale({width, width, width});
    child(scene, pivot, "Frame", art::bossGaugeFrameMesh());
    engine::Node* bar = child(scene, pivot, "Bar", art::bossGaugeBarMesh(), {-0.5f, 0.0f, 0.0f});
    auto* g = pivot->addComponent<clMenuGauge>();
    g->target = bar->ref();
    g->gaugeType = clMenuGauge::HORIZONTAL;
    gauge = g;
    pivot->setActive(false);
    return pivot;
}

// The air strike: the aircraft flies its pass under "Body"; rockets leave from under its wings,
// the gun from its nose.
engine::Node* buildAirStrike(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    addCollider(node, enemies::slotSize(clEnemyFactory::cENEMY_G), clEnemyBase::cCOLLIDER_LAYER)->setEnabled(false);
    engine::Node* body = child(scene, node, "Body", engine::kNoMesh);
    engine::Node* model = child(scene, body, "Model", art::attackPlaneMesh());
    model->transform().setLocalScale({1.8f, 1.8f, 1.8f});
    auto* strike = node->addComponent<clEnemy_G>();
    auto* events = node->addComponent<clEnemy_G_EventReciever>();
    auto* animator = node->addComponent<engine::Animator>();
    art::addAirStrikeClips(*animator);
    animator->addReceiver(events);
    strike->animator = animator;
    strike->animatorEventReciever = events;
    strike->machineGunPivot = child(scene, body, "Gun", engine::kNoMesh, {0.0f, -0.2f, 4.0f})->ref();
    for (float x : {-1.8f, 1.8f, -1.2f, 1.2f}) {
        strike->missilePivots.push_back(child(scene, body, "Rocket", engine::kNoMesh, {x, -0.4f, 1.0f})->ref());
    }
    strike->enemyRoot = body->ref();
    strike->aimZone = body->ref();
    strike->pParticles = node->ref();
    strike->isShootable = false;
    return node;
}

// The truck boss: the truck drives under "Body"; it throws from three pivots at its back door.
engine::Node* buildTruckBoss(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    addCollider(node, enemies::slotSize(clEnemyFactory::cENEMY_M), clEnemyBase::cCOLLIDER_LAYER);
    engine::Node* body = child(scene, node, "Body", engine::kNoMesh);
    // The truck faces the runner's way; its back, where it throws from, is towards the runner.
    child(scene, body, "Model", art::armouredTruckMesh());
    auto* truck = node->addComponent<clEnemy_M>();
    auto* events = node->addComponent<clEnemy_M_EventReciever>();
    auto* animator = node->addComponent<engine::Animator>();
    art::addTruckBossClips(*animator);
    animator->addReceiver(events);
    truck->animator = animator;
    truck->eventReciever = events;
    truck->body = body->ref();
    for (float x : {-1.4f, 0.0f, 1.4f}) truck->firePivot.push_back(child(scene, body, "Fire", engine::kNoMesh, {x, 2.2f, -4.6f})->ref());
    truck->spawnExplosionPivot = child(scene, body, "Hatch", engine::kNoMesh, {0.0f, 2.5f, -4.3f})->ref();
    truck->deathJumpExplosionPivot = child(scene, body, "Belly", engine::kNoMesh, {0.0f, 0.5f, 0.0f})->ref();
    truck->deathParticles = child(scene, body, "Smoke", engine::kNoMesh, {0.0f, 3.5f, 2.0f})->ref();
    truck->gaugePivot = bossGauge(scene, body, {0.0f, 5.0f, 0.0f}, 4.0f, truck->gauge)->ref();
    truck->enemyRoot = body->ref();
    truck->aimZone = child(scene, body, "AimZone", engine::kNoMesh, {0.0f, 2.2f, -3.0f})->ref();
    truck->pParticles = node->ref();
    truck->defaultLife = truck->currentLife = 120.0f;  // about 15 pistol rounds
    return node;
}

// The zombie boss: a big walker three times a zombie's height, a barrel ready in each hand.
engine::Node* buildZombieBoss(engine::Scene& scene, const std::string& name) {
    constexpr float kAhead = 20.0f;  // where it stands ahead of its own position
    engine::Node* node = scene.createNode(name);
    const Vec3 size = enemies::slotSize(clEnemyFactory::cENEMY_H);
    auto* box = addCollider(node, size, clEnemyBase::cCOLLIDER_LAYER);
    box->center = {0.0f, size.y * 0.5f, kAhead};
    engine::Node* root = child(scene, node, "Root", engine::kNoMesh, {0.0f, 0.0f, kAhead});
    engine::Node* bodyNode = scene.createNode("Body", root);
    const float fit = size.y / art::zombieSize(art::ZombieKind::Big).y;
    bodyNode->transform().setLocalScale({fit, fit, fit});
    bodyNode->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, art::kZombieBodyYaw + 180.0f, 0.0f));
    const art::MeshedModel& parts = art::zombieParts(art::ZombieKind::Big);
    const std::vector<engine::Node*> nodes = art::spawnParts(scene, bodyNode, parts);
    auto* boss = node->addComponent<clEnemy_H>();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name != "armL" && parts[i].name != "armR") continue;
        engine::Node* barrel = child(scene, nodes[i], "Barrel", art::explosiveBarrelMesh(), {0.0f, -0.9f, 0.2f});
        barrel->transform().setLocalScale({0.45f, 0.45f, 0.45f});
        barrel->setActive(false);
        (parts[i].name == "armL" ? boss->props_L : boss->props_R).push_back(barrel->ref());
    }
    auto* events = node->addComponent<clEnemy_H_EventReciever>();
    auto* animator = root->addComponent<engine::Animator>();
    art::addZombieBossClips(*animator);
    animator->addReceiver(events);
    boss->animator = animator;
    boss->eventReciever = events;
    boss->gaugePivot = bossGauge(scene, root, {0.0f, size.y + 0.6f, 0.0f}, 3.0f, boss->gauge)->ref();
    boss->enemyRoot = root->ref();
    boss->aimZone = child(scene, root, "AimZone", engine::kNoMesh, {0.0f, size.y * 0.6f, 0.0f})->ref();
    boss->pParticles = node->ref();
    boss->defaultLife = boss->currentLife = 100.0f;
    return node;
}

// Life, seek and look of each zombie slot: the common walker, the big one that takes a clip of
// bullets, the lateral walker that steps into the runner's lane, and the weak one that a
// running body pushes aside. `scale` is the slot's own: its collider and aim zone grow with it.
struct ZombieSlot {
    float life;
    clEnemy_A::eSEEK_BEHAVIOUR seek;
    float scale;
    art::ZombieKind look;
};
ZombieSlot zombieSlot(int slot) {
    switch (slot) {
        case clEnemyFactory::cENEMY_E: return {16.0f, clEnemy_A::eSEEK_BEHAVIOUR::DEFAULT, 1.35f, art::ZombieKind::Big};
        case clEnemyFactory::cENEMY_K: return {10.0f, clEnemy_A::eSEEK_BEHAVIOUR::LATERAL, 1.0f, art::ZombieKind::Lateral};
        case clEnemyFactory::cENEMY_L: return {0.0f, clEnemy_A::eSEEK_BEHAVIOUR::RANDOM, 0.85f, art::ZombieKind::Weak};
        default: return {8.0f, clEnemy_A::eSEEK_BEHAVIOUR::DEFAULT, 1.0f, art::ZombieKind::Walker};
    }
}

engine::Node* buildZombie(engine::Scene& scene, const std::string& name, int slot) {
    engine::Node* node = scene.createNode(name);
    const Vec3 size = enemies::slotSize(slot);
    const ZombieSlot kind = zombieSlot(slot);
    addCollider(node, size * kind.scale, clEnemyBase::cCOLLIDER_LAYER);
    // The root is what the zombie turns (its +z towards where it goes) and scales by code.
    engine::Node* root = scene.createNode("Root", node);
    root->transform().setLocalScale({kind.scale, kind.scale, kind.scale});
    // The model stands as tall as the slot's box; the clips keep its turn.
    engine::Node* body = scene.createNode("Body", root);
    const float fit = size.y / art::zombieSize(kind.look).y;
    body->transform().setLocalScale({fit, fit, fit});
    body->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, art::kZombieBodyYaw, 0.0f));
    art::spawnParts(scene, body, art::zombieParts(kind.look));
    auto* animator = root->addComponent<engine::Animator>();
    art::addZombieClips(*animator);
    animator->setInteger("zombieState_int", clEnemy_A::cANIM_IDLE);
    // Still while it waits in the pool: `Init` sets the speed when it is handed out.
    animator->speed = 0.0f;
    engine::Node* aim = child(scene, root, "AimZone", engine::kNoMesh, {0.0f, size.y * 0.7f, 0.0f});
    auto* zombie = node->addComponent<clEnemy_A>();
    zombie->enemyRoot = root->ref();
    zombie->aimZone = aim->ref();
    zombie->pParticles = node->ref();
    zombie->animController = animator;
    engine::Node* shadow = child(scene, node, "Shadow", art::shadowMesh(), {0.0f, 0.02f, 0.0f});
    shadow->transform().setLocalScale({kind.scale, 1.0f, kind.scale});
    zombie->theShadow = shadow->ref();
    engine::Node* blood = child(scene, node, "Blood", art::bloodPoolMesh(), {0.0f, 0.03f, 0.0f});
    blood->transform().setLocalScale({kind.scale, 1.0f, kind.scale});
    blood->setActive(false);
    zombie->theBloodPool = blood->ref();
    zombie->defaultLife = zombie->currentLife = kind.life;
    zombie->playerSeekMode = kind.seek;
    zombie->randomizeHeight = true;
    zombie->hasDyingAnimation = slot == clEnemyFactory::cENEMY_E;
    return node;
}

// How a hazard's model sits in its slot's box: where its root goes and how much it is scaled.
struct HazardLook {
    engine::MeshId mesh;
    Vec3 at;
    Vec3 scale;
};

template <class T>
T* buildPlain(engine::Scene& scene, engine::Node*& node, const std::string& name, int slot, int layer, float life,
              const HazardLook& look) {
    node = scene.createNode(name);
    const Vec3 size = enemies::slotSize(slot);
    addCollider(node, size, layer);
    engine::Node* root = child(scene, node, "Root", look.mesh, look.at);
    root->transform().setLocalScale(look.scale);
    engine::Node* aim = child(scene, node, "AimZone", engine::kNoMesh, {0.0f, size.y * 0.5f, 0.0f});
    T* object = node->template addComponent<T>();
    object->enemyRoot = root->ref();
    object->aimZone = aim->ref();
    object->pParticles = node->ref();
    object->defaultLife = object->currentLife = life;
    return object;
}

HazardLook uniform(engine::MeshId mesh, float scale, Vec3 at = {}) { return {mesh, at, {scale, scale, scale}}; }

engine::Node* buildCoin(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* crate = node->addComponent<clCoin>();
    crate->theCollider = addCollider(node, enemies::slotSize(clEnemyFactory::cCOIN), clEnemyBase::cCOLLIDER_LAYER);
    crate->lookRenderer = node->addComponent<engine::MeshRenderer>();
    // One marker over the tallest look, and one point for the runner's eye to rest on while it
    // opens, serve every look.
    engine::Node* marker = child(scene, node, "Marker", art::lootMarkerMesh(), {0.0f, 2.2f, 0.0f});
    marker->setActive(false);
    engine::Node* look = child(scene, node, "LookPoint", engine::kNoMesh, {0.0f, 0.5f, 0.0f});
    for (int i = 0; i < clCoin::cMAX_LOOKS; ++i) {
        const auto k = static_cast<std::size_t>(i);
        crate->meshObjects[k] = art::crateMesh(art::kCrateLooks[k]);
        crate->locatorParticle[k] = marker->ref();
        crate->lookPoints[k] = look->ref();
    }
    crate->meshCount = clCoin::cMAX_LOOKS;
    crate->enemyRoot = node->ref();
    crate->aimZone = node->ref();
    crate->pParticles = node->ref();
    crate->isShootable = false;
    return node;
}

art::AmmoKind ammoKindOf(int powerupType) {
    switch (powerupType) {
        case clPowerUp::cPOWERUP_TYPE_SHOTGUN_AMMO: return art::AmmoKind::Shotgun;
        case clPowerUp::cPOWERUP_TYPE_PISTOL_AMMO: return art::AmmoKind::Pistol;
        default: return art::AmmoKind::MachineGun;
    }
}

engine::Node* buildPowerUp(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* box = node->addComponent<clPowerUp>();
    addCollider(node, enemies::slotSize(clEnemyFactory::cPOWERUP), clEnemyBase::cCOLLIDER_LAYER);
    box->lookRenderer = node->addComponent<engine::MeshRenderer>();
    for (int kind = 0; kind < clPowerUp::cPOWERUP_TYPE_COUNT; ++kind) {
        box->powerupMesh[static_cast<std::size_t>(kind)] = art::ammoBoxMesh(ammoKindOf(kind));
    }
    box->enemyRoot = node->ref();
    box->aimZone = node->ref();
    box->pParticles = node->ref();
    box->isShootable = false;
    return node;
}

// The tank model a little larger than life, to fill the slot's box.
constexpr float kTankShowScale = 1.2f;
// The gun lifts so its muzzle meets the missile's start.
constexpr float kTankGunLift = -11.0f;

engine::Node* buildTank(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* box = addCollider(node, enemies::slotSize(clEnemyFactory::cENEMY_J), clEnemy_F::cCOLLIDER_LAYER);
    engine::Node* hull = child(scene, node, "Hull", engine::kNoMesh);
    engine::Node* model = child(scene, hull, "Model", engine::kNoMesh);
    model->transform().setLocalScale({kTankShowScale, kTankShowScale, kTankShowScale});
    const art::MeshedModel& parts = art::tankParts();
    const std::vector<engine::Node*> nodes = art::spawnParts(scene, model, parts);
    engine::Node* turret = nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].name == "turret") turret = nodes[i];
        if (parts[i].name == "gun") nodes[i]->transform().setLocalRotation(engine::Quat::fromEulerDegrees(kTankGunLift, 0, 0));
    }
    auto* tank = node->addComponent<clEnemy_J>();
    auto* animator = node->addComponent<engine::Animator>();
    art::addTankClips(*animator);
    animator->setInteger("pState", clEnemy_J::cANIM_STATE_OUT);
    animator->addReceiver(tank);
    tank->animator = animator;
    tank->turretPivot = turret ? turret->ref() : hull->ref();
    tank->missilePivot = child(scene, hull, "Missile", engine::kNoMesh, {0, 2.4f, 3.2f})->ref();
    tank->playerPivot = child(scene, hull, "Seat", engine::kNoMesh, {-2.0f, 2.0f, 0})->ref();
    tank->parSpeed = child(scene, node, "Speed", engine::kNoMesh)->ref();
    tank->parFire = child(scene, node, "Fire", engine::kNoMesh)->ref();
    tank->originalColiderOffset = box->center;
    tank->enemyRoot = hull->ref();
    tank->aimZone = hull->ref();
    tank->pParticles = node->ref();
    tank->isShootable = false;
    tank->damage = 100.0f;
    return node;
}

// The boss's projectile: a red barrel tumbling end over end round the middle of its box.
clEnemy_I* buildBossProjectile(engine::Scene& scene, engine::Node*& node, const std::string& name) {
    constexpr float kScale = 0.85f, kBarrelHeight = 1.15f;
    auto* hazard = buildPlain<clEnemy_I>(scene, node, name, clEnemyFactory::cENEMY_N, clEnemy_F::cCOLLIDER_LAYER, 10.0f,
                                         uniform(engine::kNoMesh, 1.0f, {0.0f, 0.5f, 0.0f}));
    engine::Node* barrel = child(scene, hazard->enemyRoot.get(), "Barrel", art::explosiveBarrelMesh(),
                                 {0.0f, -kBarrelHeight * kScale * 0.5f, 0.0f});
    barrel->transform().setLocalScale({kScale, kScale, kScale});
    return hazard;
}

constexpr float kBossProjectileSpeed = -22.0f;

// Hazard models fitted to their boxes.
constexpr float kDrumScale = 1.35f;
constexpr float kLyingBarrelScale = 1.2f;
constexpr Vec3 kSpoolScale{2.4f, 1.6f, 1.6f};
constexpr float kBladeScale = 0.72f;

}  // namespace

void registerEnemiesTemplates(engine::TemplateRegistry& aRegistry) {
    for (int slot = 0; slot < enemies::kSlotCount; ++slot) {
        const std::string path(enemies::kSlots[static_cast<std::size_t>(slot)].templatePath);
        const std::string name = path.substr(path.rfind('/') + 1);
        aRegistry.add(path, [slot, name](engine::Scene& scene) {
            engine::Node* node = nullptr;
            // Every zombie row is a walker; its variant's life, seek and look come from its slot.
            if (enemies::slotIs(slot, enemies::SlotKind::Zombie)) return buildZombie(scene, name, slot);
            switch (slot) {
                case clEnemyFactory::cBULLET: return buildBullet(scene, name);
                case clEnemyFactory::cTHROWABLE: return buildThrowable(scene, name);
                case clEnemyFactory::cCOIN: return buildCoin(scene, name);
                case clEnemyFactory::cPOWERUP: return buildPowerUp(scene, name);
                case clEnemyFactory::cENEMY_B:
                    buildPlain<clEnemy_B>(scene, node, name, slot, clEnemyBase::cCOLLIDER_LAYER, 5.0f,
                                          uniform(art::drumHuddleMesh(), kDrumScale));
                    return node;
                case clEnemyFactory::cENEMY_C:
                    buildPlain<clEnemy_C>(scene, node, name, slot, clEnemyBase::cCOLLIDER_LAYER, 5.0f,
                                          uniform(art::lyingBarrelsMesh(), kLyingBarrelScale));
                    return node;
                case clEnemyFactory::cENEMY_D:
                    buildPlain<clEnemy_D>(scene, node, name, slot, clEnemyBase::cCOLLIDER_LAYER, 1.0f,
                                          uniform(art::mineRowMesh(), 1.0f));
                    return node;
                case clEnemyFactory::cENEMY_F: {
                    // Stretched across the road and up to the box, turning on its axle.
                    const HazardLook look{art::spoolDrumMesh(), {0.0f, art::kSpoolRadius * kSpoolScale.y, 0.0f}, kSpoolScale};
                    auto* spool = buildPlain<clEnemy_F>(scene, node, name, slot, clEnemy_F::cCOLLIDER_LAYER, 30.0f, look);
                    spool->rotatingObj = spool->enemyRoot;
                    spool->rotationVector = {-360.0f, 0.0f, 0.0f};
                    return node;
                }
                case clEnemyFactory::cENEMY_I:
                case clEnemyFactory::cENEMY_N: {
                    clEnemy_I* hazard = nullptr;
                    if (slot == clEnemyFactory::cENEMY_N) {
                        hazard = buildBossProjectile(scene, node, name);
                    } else {
                        // The blade spins about its hub in the middle of the box.
                        hazard = buildPlain<clEnemy_I>(scene, node, name, slot, clEnemy_F::cCOLLIDER_LAYER, 10.0f,
                                                       uniform(art::sawBladeMesh(), kBladeScale, {0.0f, 0.5f, 0.0f}));
                    }
                    hazard->rotatingObj = hazard->enemyRoot;
                    hazard->shadowObject = child(scene, node, "Shadow", art::shadowMesh())->ref();
                    hazard->useGravity = slot == clEnemyFactory::cENEMY_N;
                    hazard->bypassEnemyCount = slot == clEnemyFactory::cENEMY_N;
                    // The truck throws from close ahead: its fireball comes slower than a blade,
                    // so a runner who watches the back door can step aside.
                    if (slot == clEnemyFactory::cENEMY_N) hazard->zTranslationSpeed = kBossProjectileSpeed;
                    return node;
                }
                case clEnemyFactory::cENEMY_J: return buildTank(scene, name);
                case clEnemyFactory::cENEMY_G: return buildAirStrike(scene, name);
                case clEnemyFactory::cENEMY_M: return buildTruckBoss(scene, name);
                case clEnemyFactory::cENEMY_H: return buildZombieBoss(scene, name);
                default: return static_cast<engine::Node*>(nullptr);
            }
        });
    }
}

void resetEnemyKindStatics() {
    clEnemy_A::soundOwnerID = clEnemy_B::soundOwnerID = clEnemy_C::soundOwnerID = clEnemy_D::soundOwnerID = -1;
    clEnemy_F::soundOwnerID = clEnemy_I::soundOwnerID = clCoin::soundOwnerID = clPowerUp::soundOwnerID = -1;
    clEnemy_J::mResetStatics();
    clEnemy_G::mResetStatics();
    clEnemy_H::soundOwnerID = clEnemy_M::soundOwnerID = -1;
}

void startRunEnemyKindStatics() {
    clEnemy_A::soundOwnerID = -1;
    clEnemy_J::EnableTank();
}
