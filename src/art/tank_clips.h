// The tank's key-frame clips and the "pState" transitions that pick them: out of sight, the
// burst in, the ride beside the runner (its IN clip asks for a missile every second through
// "RequestFireTankMissile"), the exit and the wreck. The clips move the child "Hull".
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Animator;
struct AnimationClip;
}

namespace art {

// The clips, made once and shared.
const std::vector<std::shared_ptr<const engine::AnimationClip>>& tankClips();
void addTankClips(engine::Animator& animator);

}  // namespace art
