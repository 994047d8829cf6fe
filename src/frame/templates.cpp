// Templates of the application frame: the game manager, the playfield and the particle effects.
#include "frame/templates.h"

#include "frame/game_data.h"
#include "frame/game_manager.h"
#include "frame/playfield.h"
#include "platform/resources.h"

// Each template is a callback that builds its nodes in the scene it is given and returns the root,
// so registering creates no node by itself.
void registerFrameTemplates(platform::TemplateRegistry& aRegistry) {
    aRegistry.add("Managers/GameManager", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("GameManager");
        node->addComponent<clGameManager>();
        return node;
    });
    aRegistry.add(std::string(clGameDefs::cTEMPLATE_PLAYFIELD), [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("Playfield");
        auto* playfield = node->addComponent<clPlayfield>();
        // Both folders are children of the playfield node, and the component gets references to
        // them here, before the template returns.
        playfield->pFolder.pBalls = scene.createNode("Balls", node)->ref();
        playfield->pFolder.pParticles = scene.createNode("Particles", node)->ref();
        return node;
    });
    // Effects are plain nodes until the renderer's particle systems fill them in.
    for (std::string_view name : clGameDefs::cPARTICLE_NAMES) {
        // The callback runs after the loop has moved on, so it captures its own string. The same
        // name ends both the template key and the "PAR_" node name.
        std::string effect(name);
        aRegistry.add(std::string(clGameDefs::cPARTICLE_TEMPLATE_PREFIX) + effect,
                      [effect](engine::Scene& scene) { return scene.createNode("PAR_" + effect); });
    }
}

void registerGameTemplates(platform::TemplateRegistry& aRegistry) {
    registerFrameTemplates(aRegistry);
    registerRunTemplates(aRegistry);
    registerProgressionTemplates(aRegistry);
    registerServicesTemplates(aRegistry);
}
