// The tank's key-frame clips and the "pState" transitions that pick them: out of sight, the
// burst in, the ride beside the runner (its IN clip asks for a missile every second through
// "RequestFireTankMissile"), the exit and the wreck. The clips move the child "Hull".
#pragma once

namespace engine {
class Animator;
}

namespace art {

void addTankClips(engine::Animator& animator);

}  // namespace art
