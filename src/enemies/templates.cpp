// Templates of the pool's slots: each object has its collider, its placeholder model and the
// road-object behaviour until its own kind arrives.
#include "enemies/templates.h"

#include <string>

#include "art/road_models.h"
#include "enemies/enemy_factory.h"
#include "enemies/road_object.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/resources.h"

void registerEnemiesTemplates(platform::TemplateRegistry& aRegistry) {
    for (int slot = 0; slot < static_cast<int>(enemies::kSlotTemplates.size()); ++slot) {
        const std::string path(enemies::kSlotTemplates[static_cast<std::size_t>(slot)]);
        const std::string name = path.substr(path.rfind('/') + 1);
        aRegistry.add(path, [slot, name](engine::Scene& scene) {
            engine::Node* node = scene.createNode(name);
            // One node an object: the engine walks every pooled object every frame.
            engine::Node* root = node;
            auto* mesh = node->addComponent<engine::MeshRenderer>();
            mesh->mesh = art::roadObjectMesh(slot);
            const platform::Vec3 size = art::roadObjectSize(slot);
            auto* collider = node->addComponent<engine::BoxCollider>();
            collider->size = size;
            collider->center = {0.0f, size.y * 0.5f, 0.0f};
            collider->layer = clEnemyBase::cCOLLIDER_LAYER;
            auto* object = node->addComponent<clRoadObject>();
            object->enemyRoot = root->ref();
            // The object is its own visual root, aim point and particles' folder.
            object->aimZone = root->ref();
            object->pParticles = node->ref();
            // Shots are not road objects the run waits for.
            object->bypassEnemyCount = slot == clEnemyFactory::cBULLET || slot == clEnemyFactory::cTHROWABLE ||
                                       slot == clEnemyFactory::cENEMY_N;
            object->isShootable = slot != clEnemyFactory::cBULLET && slot != clEnemyFactory::cTHROWABLE;
            return node;
        });
    }
}
