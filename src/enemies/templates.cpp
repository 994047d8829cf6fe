// Templates of the pool's slots: each object has its collider, its placeholder model and the
// behaviour of its kind.
#include "enemies/templates.h"

#include <string>

#include "art/road_models.h"
#include "art/weapon_models.h"
#include "enemies/enemy_factory.h"
#include "enemies/road_object.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "run/bullet.h"
#include "run/throwable.h"

namespace {

engine::BoxCollider* addCollider(engine::Node* node, const platform::Vec3& size, int layer) {
    auto* collider = node->addComponent<engine::BoxCollider>();
    collider->size = size;
    collider->center = {0.0f, size.y * 0.5f, 0.0f};
    collider->layer = layer;
    return collider;
}

engine::TrailRenderer* addTrail(engine::Node* node, const platform::Color& color) {
    auto* trail = node->addComponent<engine::TrailRenderer>();
    trail->time = 0.0f;
    trail->startColor = color;
    trail->endColor = {color.r, color.g, color.b, 0.0f};
    trail->minVertexDistance = 1.5f;  // a handful of points a shot: short, bright streaks
    return trail;
}

engine::Node* buildBullet(engine::Scene& scene, const std::string& name) {
    engine::Node* node = scene.createNode(name);
    auto* bullet = node->addComponent<clBullet>();
    for (int kind = 0; kind < 5; ++kind) {
        engine::Node* mesh = scene.createNode("Ammo " + std::to_string(kind), node);
        mesh->addComponent<engine::MeshRenderer>()->mesh = art::bulletMesh(kind);
        mesh->setActive(false);
        bullet->ammoMeshArray[static_cast<std::size_t>(kind)] = mesh->ref();
    }
    engine::BoxCollider* box = addCollider(node, {1.0f, 1.0f, 2.41f}, clBullet::cCOLLIDER_LAYER);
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

}  // namespace

void registerEnemiesTemplates(platform::TemplateRegistry& aRegistry) {
    for (int slot = 0; slot < static_cast<int>(enemies::kSlotTemplates.size()); ++slot) {
        const std::string path(enemies::kSlotTemplates[static_cast<std::size_t>(slot)]);
        const std::string name = path.substr(path.rfind('/') + 1);
        aRegistry.add(path, [slot, name](engine::Scene& scene) {
            switch (slot) {
                case clEnemyFactory::cBULLET: return buildBullet(scene, name);
                case clEnemyFactory::cTHROWABLE: return buildThrowable(scene, name);
                default: return buildRoadObject(scene, name, slot);
            }
        });
    }
}
