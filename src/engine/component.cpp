// The base of every behaviour a node carries.
#include "engine/component.h"

namespace engine {

bool Component::receiveMessage(std::string_view, const Message*) { return false; }

}  // namespace engine
