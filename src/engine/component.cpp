// The base of every behaviour a node carries.
#include "engine/component.h"

#include "engine/node.h"
#include "engine/scene.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (node_) node_->scene().scheduleChanged();
}

bool Component::receiveMessage(std::string_view, const Message*) { return false; }

}  // namespace engine
