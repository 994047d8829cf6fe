// The runner's free arm: its clips (run swing, hide, trip, throw with its load and release
// events, open) and the "pAnimState" transitions that pick them.
#pragma once

namespace engine {
class Animator;
}

namespace art {

// Adds the arm's clips and transitions to an animator. The arm's hand is the child "Hand".
void addArmClips(engine::Animator& animator);

}  // namespace art
