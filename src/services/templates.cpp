// Templates of the services: sound, news and ad managers.
#include "services/templates.h"

#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "services/ad_manager.h"
#include "services/news_manager.h"
#include "services/sound_manager.h"

namespace {
// T has to be a component that addComponent can build without arguments; the node gets the plain
// name, the registry key the "Managers/" prefix.
template <class T>
void addManager(engine::TemplateRegistry& aRegistry, const char* aName) {
    std::string name(aName);
    // The name is captured by value because the factory outlives this call and may run more than
    // once.
    aRegistry.add("Managers/" + name, [name](engine::Scene& scene) {
        engine::Node* node = scene.createNode(name);
        node->addComponent<T>();
        return node;
    });
}
}  // namespace

void registerServicesTemplates(engine::TemplateRegistry& aRegistry) {
    addManager<clSoundManager>(aRegistry, "SoundManager");
    addManager<clNewsManager>(aRegistry, "NewsManager");
    addManager<clAdManager>(aRegistry, "AdManager");
}
