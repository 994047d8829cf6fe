// Templates of the pool's slots: each object has its collider, its placeholder model and the
// behaviour of its kind.
#include "enemies/templates.h"

#include <string>

#include "art/enemy_models.h"
#include "art/road_models.h"
#include "art/weapon_models.h"
#include "enemies/enemy_factory.h"
#include "enemies/coin.h"
#include "enemies/enemy_a.h"
#include "enemies/enemy_b.h"
#include "enemies/enemy_d.h"
#include "enemies/enemy_f.h"
#include "enemies/enemy_i.h"
#include "enemies/enemy_j.h"
#include "enemies/power_up.h"
#include "enemies/road_object.h"
#include "platform/anim.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "run/bullet.h"
#include "run/throwable.h"

namespace {

// Lifts the box by half its height so that the node's origin lies at its foot: a size 2 high gets
// its centre at y = 1. Callers that want the box centred on the node must reset the centre
// afterwards.
engine::BoxCollider* addCollider(engine::Node* node, const platform::Vec3& size, int layer) {
    auto* collider = node->addComponent<engine::BoxCollider>();
    collider->size = size;
    collider->center = {0.0f, size.y * 0.5f, 0.0f};
    collider->layer = layer;
    return collider;
}

engine::TrailRenderer* addTrail(engine::Node* node, const platform::Color& color) {
    auto* trail = node->addComponent<engine::TrailRenderer>();
    // The trail is built with zero time. Its end colour is the start colour with alpha 0, so a
    // streak fades out without changing hue.
    trail->time = 0.0f;
    trail->startColor = color;
    trail->endColor = {color.r, color.g, color.b, 0.0f};
    trail->minVertexDistance = 1.5f;  // a handful of points a shot: short, bright streaks
    return trail;
}

// A shot is a single node: the renderer, collider, trail and behaviour share it, and the root, aim
// and particle references all point back to it.
engine::Node* buildBullet(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* bullet = node->addComponent<clBullet>();
    auto* mesh = node->addComponent<engine::MeshRenderer>();
    // The meshes for all five kinds are stored up front, and the renderer is given none here. The
    // array must have room for every index this loop writes.
    for (int kind = 0; kind < 5; ++kind) bullet->ammoMeshArray[static_cast<std::size_t>(kind)] = art::bulletMesh(kind);
    bullet->meshRenderer = mesh;
    engine::BoxCollider* box = addCollider(node, {1.0f, 1.0f, 2.41f}, clBullet::cCOLLIDER_LAYER);
    // Undoes the lift from addCollider, which would put this box of height 1 at y = 0.5. A shot is
    // centred on its node, not standing on it.
    box->center = {};
    box->setEnabled(false);  // parked: touches nothing
    bullet->boxCollider = box;
    addTrail(node, {1.0f, 0.85f, 0.4f, 0.9f});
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
    // The grenade mesh sits on a child, so it can be hidden while the parent, with its trail and
    // behaviour, stays active. It starts hidden, and only the first mesh entry is filled.
    engine::Node* mesh = scene.createNode("Grenade", node);
    mesh->addComponent<engine::MeshRenderer>()->mesh = art::grenadeMesh();
    mesh->setActive(false);
    thrown->ammoMeshArray[0] = mesh->ref();
    addTrail(node, {0.8f, 0.8f, 0.75f, 0.6f});
    thrown->enemyRoot = node->ref();
    thrown->aimZone = node->ref();
    thrown->pParticles = node->ref();
    thrown->bypassEnemyCount = true;
    thrown->isShootable = false;
    return node;
}

// Used for slots that have no builder of their own in registerEnemiesTemplates.
engine::Node* buildRoadObject(engine::Scene& scene, const std::string& name, int slot) {
    engine::Node* node = scene.createNode(name);
    // One node an object: the engine walks every pooled object every frame.
    auto* mesh = node->addComponent<engine::MeshRenderer>();
    mesh->mesh = art::roadObjectMesh(slot);
    addCollider(node, art::roadObjectSize(slot), clEnemyBase::cCOLLIDER_LAYER);
    auto* object = node->addComponent<clRoadObject>();
    object->enemyRoot = node->ref();
    // The object is its own visual root, aim point and particles' folder.
    object->aimZone = node->ref();
    object->pParticles = node->ref();
    object->bypassEnemyCount = slot == clEnemyFactory::cENEMY_N;
    return node;
}

engine::Node* child(engine::Scene& scene, engine::Node* parent, const char* name, platform::MeshId mesh,
                    const platform::Vec3& at = {}) {
    engine::Node* n = scene.createNode(name, parent);
    n->transform().setLocalPosition(at);
    // Passing kNoMesh gives a bare node without a renderer, which is how aim points and pivots are
    // made.
    if (mesh != platform::kNoMesh) n->addComponent<engine::MeshRenderer>()->mesh = mesh;
    return n;
}

// Life, damage and seek of each zombie slot: the plain one, the big one that takes a clip of
// bullets, the lateral walker that steps into the runner's lane, and the weak one that a
// running body pushes aside.
struct ZombieKind {
    float life;
    clEnemy_A::eSEEK_BEHAVIOUR seek;
    // Applied twice in buildZombie: to the collider size and to the visual root.
    float scale;
};
ZombieKind zombieKind(int slot) {
    switch (slot) {
        case clEnemyFactory::cENEMY_E: return {16.0f, clEnemy_A::eSEEK_BEHAVIOUR::DEFAULT, 1.35f};
        case clEnemyFactory::cENEMY_K: return {10.0f, clEnemy_A::eSEEK_BEHAVIOUR::LATERAL, 1.0f};
        case clEnemyFactory::cENEMY_L: return {0.0f, clEnemy_A::eSEEK_BEHAVIOUR::RANDOM, 0.85f};
        // The plain zombie is the default. Against it, cENEMY_E has twice the life (16 to 8) and
        // is 1.35 times as large.
        default: return {8.0f, clEnemy_A::eSEEK_BEHAVIOUR::DEFAULT, 1.0f};
    }
}

// The zombie has two levels. The outer node holds the collider, behaviour, shadow and blood pool;
// the inner root holds the body, the animator and the aim point. Scaling the root therefore leaves
// the shadow and blood pool at their own size.
engine::Node* buildZombie(engine::Scene& scene, const std::string& name, int slot) {
    engine::Node* node = scene.createNode(name);
    const platform::Vec3 size = art::roadObjectSize(slot);
    const ZombieKind kind = zombieKind(slot);
    // The collider is on the unscaled outer node, so the kind's scale has to be multiplied in by
    // hand to match the body.
    addCollider(node, size * kind.scale, clEnemyBase::cCOLLIDER_LAYER);
    engine::Node* root = scene.createNode("Root", node);
    root->transform().setLocalScale({kind.scale, kind.scale, kind.scale});
    child(scene, root, "Body", art::roadObjectMesh(slot));
    auto* animator = root->addComponent<engine::Animator>();
    // Clips go in before the state is set, because setInteger starts a clip at once and can only
    // play one that has been added. A first-time name counts as a change whatever its value, so
    // this first call is not skipped.
    art::addZombieClips(*animator);
    animator->setInteger("zombieState_int", clEnemy_A::cANIM_IDLE);
    // The height is taken from the unscaled size because the root's scale applies on top. A body 2
    // high puts the point at 1.4, and a scale of 1.35 raises it to 1.89.
    engine::Node* aim = child(scene, root, "AimZone", platform::kNoMesh, {0.0f, size.y * 0.7f, 0.0f});
    auto* zombie = node->addComponent<clEnemy_A>();
    zombie->enemyRoot = root->ref();
    zombie->aimZone = aim->ref();
    zombie->pParticles = node->ref();
    zombie->animController = animator;
    zombie->theShadow = child(scene, node, "Shadow", art::shadowMesh())->ref();
    engine::Node* blood = child(scene, node, "Blood", art::bloodPoolMesh());
    blood->setActive(false);
    zombie->theBloodPool = blood->ref();
    // Both lives must start equal: one is the full amount kept for reference, the other the
    // running value.
    zombie->defaultLife = zombie->currentLife = kind.life;
    zombie->playerSeekMode = kind.seek;
    zombie->randomizeHeight = true;
    // Only the big zombie is marked as having a dying animation.
    zombie->hasDyingAnimation = slot == clEnemyFactory::cENEMY_E;
    return node;
}

// Shared body for kinds with one mesh and no animator. It returns the typed component so the
// caller can set what is special to the kind, and hands the node back through the reference
// argument. T must have the root, aim, particle and life fields set below.
template <class T>
T* buildPlain(engine::Scene& scene, engine::Node*& node, const std::string& name, int slot, int layer, float life) {
    node = scene.createNode(name);
    const platform::Vec3 size = art::roadObjectSize(slot);
    addCollider(node, size, layer);
    engine::Node* root = child(scene, node, "Root", art::roadObjectMesh(slot));
    // The aim point is a sibling of the visual root, not its child, so a kind that spins its root
    // does not swing the aim point around with it.
    engine::Node* aim = child(scene, node, "AimZone", platform::kNoMesh, {0.0f, size.y * 0.5f, 0.0f});
    T* object = node->template addComponent<T>();
    object->enemyRoot = root->ref();
    object->aimZone = aim->ref();
    object->pParticles = node->ref();
    object->defaultLife = object->currentLife = life;
    return object;
}

engine::Node* buildCoin(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* crate = node->addComponent<clCoin>();
    // The collider is kept in the component as well as on the node, so the crate can reach it
    // directly.
    crate->theCollider = addCollider(node, art::roadObjectSize(clEnemyFactory::cCOIN), clEnemyBase::cCOLLIDER_LAYER);
    crate->lookRenderer = node->addComponent<engine::MeshRenderer>();
    // One marker and one look point serve every look.
    engine::Node* marker = child(scene, node, "Marker", art::markerMesh());
    marker->setActive(false);
    // A look is an index into both arrays, so they are filled together. The single renderer gets
    // no mesh here; the meshes wait in meshObjects for one to be chosen.
    for (int look = 0; look < clCoin::cMAX_LOOKS; ++look) {
        crate->meshObjects[static_cast<std::size_t>(look)] = art::crateLookMesh(look);
        crate->locatorParticle[static_cast<std::size_t>(look)] = marker->ref();
    }
    // Must not exceed the number of entries filled above, or a look without a mesh could be
    // picked.
    crate->meshCount = clCoin::cMAX_LOOKS;
    crate->enemyRoot = node->ref();
    crate->aimZone = node->ref();
    crate->pParticles = node->ref();
    crate->isShootable = false;
    return node;
}

engine::Node* buildPowerUp(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* box = node->addComponent<clPowerUp>();
    addCollider(node, art::roadObjectSize(clEnemyFactory::cPOWERUP), clEnemyBase::cCOLLIDER_LAYER);
    box->lookRenderer = node->addComponent<engine::MeshRenderer>();
    // One mesh for each kind, stored at the kind's own number. As with the crate, one renderer
    // serves them all and has no mesh yet.
    for (int kind = 0; kind < clPowerUp::cPOWERUP_TYPE_COUNT; ++kind) {
        box->powerupMesh[static_cast<std::size_t>(kind)] = art::ammoBoxMesh(kind);
    }
    box->enemyRoot = node->ref();
    box->aimZone = node->ref();
    box->pParticles = node->ref();
    box->isShootable = false;
    return node;
}

engine::Node* buildTank(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    // The box is kept in a variable because its centre is copied to the tank further down. It uses
    // the layer of clEnemy_F, not the one the zombies use.
    auto* box = addCollider(node, art::roadObjectSize(clEnemyFactory::cENEMY_J), clEnemy_F::cCOLLIDER_LAYER);
    engine::Node* hull = child(scene, node, "Hull", art::roadObjectMesh(clEnemyFactory::cENEMY_J));
    auto* tank = node->addComponent<clEnemy_J>();
    // The animator is on the outer node, and clip paths are looked up from there, so a track for
    // the hull or its pivots has to name them by path from this node.
    auto* animator = node->addComponent<engine::Animator>();
    art::addTankClips(*animator);
    animator->setInteger("pState", clEnemy_J::cANIM_STATE_OUT);
    // Once a receiver is registered, clip events go straight to it instead of through the node's
    // sendMessage.
    animator->addReceiver(tank);
    tank->animator = animator;
    // The turret, missile and seat pivots hang under the hull and move with it. The speed and fire
    // nodes below hang under the outer node, so hull animation does not carry them.
    tank->turretPivot = child(scene, hull, "Turret", platform::kNoMesh, {0, 2.6f, 0})->ref();
    tank->missilePivot = child(scene, hull, "Missile", platform::kNoMesh, {0, 2.4f, 3.2f})->ref();
    tank->playerPivot = child(scene, hull, "Seat", platform::kNoMesh, {-2.0f, 2.0f, 0})->ref();
    tank->parSpeed = child(scene, node, "Speed", platform::kNoMesh)->ref();
    tank->parFire = child(scene, node, "Fire", platform::kNoMesh)->ref();
    // Remembers the centre as addCollider set it, half the box height up, so it must be read
    // before anything moves the box.
    tank->originalColiderOffset = box->center;
    tank->enemyRoot = hull->ref();
    tank->aimZone = hull->ref();
    tank->pParticles = node->ref();
    tank->isShootable = false;
    tank->damage = 100.0f;
    return node;
}

}  // namespace

void registerEnemiesTemplates(platform::TemplateRegistry& aRegistry) {
    // The slot number is the position in kSlotTemplates, and the switch below compares it with the
    // clEnemyFactory constants. The two orders must agree, or a path would build the wrong kind.
    for (int slot = 0; slot < static_cast<int>(enemies::kSlotTemplates.size()); ++slot) {
        const std::string path(enemies::kSlotTemplates[static_cast<std::size_t>(slot)]);
        // Keeps what follows the last slash: "Enemies/Bullet" becomes "Bullet". Without a slash,
        // rfind gives npos, adding 1 wraps to 0, and the whole path is kept.
        const std::string name = path.substr(path.rfind('/') + 1);
        // Slot and name are captured by value because the builder may run long after this loop has
        // ended.
        aRegistry.add(path, [slot, name](engine::Scene& scene) {
            engine::Node* node = nullptr;
            switch (slot) {
                case clEnemyFactory::cBULLET: return buildBullet(scene, name);
                case clEnemyFactory::cTHROWABLE: return buildThrowable(scene, name);
                case clEnemyFactory::cCOIN: return buildCoin(scene, name);
                case clEnemyFactory::cPOWERUP: return buildPowerUp(scene, name);
                case clEnemyFactory::cENEMY_A:
                case clEnemyFactory::cENEMY_E:
                case clEnemyFactory::cENEMY_K:
                case clEnemyFactory::cENEMY_L: return buildZombie(scene, name, slot);
                case clEnemyFactory::cENEMY_B:
                    buildPlain<clEnemy_B>(scene, node, name, slot, clEnemyBase::cCOLLIDER_LAYER, 5.0f);
                    return node;
                case clEnemyFactory::cENEMY_C:
                    buildPlain<clEnemy_C>(scene, node, name, slot, clEnemyBase::cCOLLIDER_LAYER, 5.0f);
                    return node;
                case clEnemyFactory::cENEMY_D:
                    buildPlain<clEnemy_D>(scene, node, name, slot, clEnemyBase::cCOLLIDER_LAYER, 1.0f);
                    return node;
                case clEnemyFactory::cENEMY_F: {
                    auto* spool = buildPlain<clEnemy_F>(scene, node, name, slot, clEnemy_F::cCOLLIDER_LAYER, 30.0f);
                    // Only the visual root turns. The collider and aim point are outside it and
                    // keep still.
                    spool->rotatingObj = spool->enemyRoot;
                    spool->rotationVector = {-360.0f, 0.0f, 0.0f};
                    return node;
                }
                case clEnemyFactory::cENEMY_I:
                // Both slots share one class and one life value. Gravity and the enemy-count
                // bypass are switched on for cENEMY_N alone.
                case clEnemyFactory::cENEMY_N: {
                    auto* hazard = buildPlain<clEnemy_I>(scene, node, name, slot, clEnemy_F::cCOLLIDER_LAYER, 10.0f);
                    hazard->rotatingObj = hazard->enemyRoot;
                    hazard->shadowObject = child(scene, node, "Shadow", art::shadowMesh())->ref();
                    hazard->useGravity = slot == clEnemyFactory::cENEMY_N;
                    hazard->bypassEnemyCount = slot == clEnemyFactory::cENEMY_N;
                    return node;
                }
                case clEnemyFactory::cENEMY_J: return buildTank(scene, name);
                // Any slot not named above becomes a plain road object, so a new path in the table
                // still builds something.
                default: return buildRoadObject(scene, name, slot);
            }
        });
    }
}

void resetEnemyKindStatics() {
    // An owner of -1 means that nobody holds the kind's sound.
    clEnemy_A::soundOwnerID = clEnemy_B::soundOwnerID = clEnemy_C::soundOwnerID = clEnemy_D::soundOwnerID = -1;
    clEnemy_F::soundOwnerID = clEnemy_I::soundOwnerID = clCoin::soundOwnerID = clPowerUp::soundOwnerID = -1;
    clEnemy_J::mResetStatics();
}

void startRunEnemyKindStatics() {
    clEnemy_A::soundOwnerID = -1;
    clEnemy_J::EnableTank();
}
