// Templates of the game flow ("Managers/GameManager"), and the whole game's registration.
#include "flow/templates.h"

#include "core/templates.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "flow/game_manager.h"
#include "progression/templates.h"
#include "run/templates.h"
#include "services/templates.h"
#include "screens/templates.h"
#include "ui/templates.h"

// The function only stores a recipe under the path. The node is built when the lambda runs, from
// the scene handed to it, as the lambda captures nothing.
void registerFlowTemplates(engine::TemplateRegistry& aRegistry) {
    aRegistry.add("Managers/GameManager", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("GameManager");
        node->addComponent<clGameManager>();
        return node;
    });
}

// A new folder's registration function needs its call here, before the boot: the loader stops with
// an error when a template it asks for is missing.
void registerGameTemplates(engine::TemplateRegistry& aRegistry) {
    registerCoreTemplates(aRegistry);
    registerFlowTemplates(aRegistry);
    registerRunTemplates(aRegistry);
    registerProgressionTemplates(aRegistry);
    registerServicesTemplates(aRegistry);
    registerUiTemplates(aRegistry);
    registerScreenTemplates(aRegistry);
}
