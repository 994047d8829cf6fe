// Templates of the run: the engine object every run is built under.
#include "frame/templates.h"

#include "platform/resources.h"
#include "run/engine.h"

void registerRunTemplates(platform::TemplateRegistry& aRegistry) {
    aRegistry.add("Engine", [](engine::Scene& scene) {
        engine::Node* node = scene.createNode("Engine");
        node->addComponent<clEngine>();
        return node;
    });
}
