// Parameters and clip clock of the animator.
#include "platform/anim.h"

#include "platform/time.h"

namespace engine {

int Animator::getInteger(std::string_view name) const {
    auto it = integers_.find(name);
    return it == integers_.end() ? 0 : it->second;
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::onUpdate() {
    // Scaled time: clips stop with the game when it pauses.
    if (!clip_.empty()) clipTime_ += time().frameTime() * speed;
}

}  // namespace engine
