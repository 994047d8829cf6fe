// Templates of progression: the profile manager.
#include "frame/templates.h"

#include "platform/resources.h"
#include "progression/profile_manager.h"

void registerProgressionTemplates(platform::TemplateRegistry& aRegistry) {
    aRegistry.add("Managers/ProfileManager", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("ProfileManager");
        node->addComponent<clProfileManager>();
        return node;
    });
}
