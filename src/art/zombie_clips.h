// The zombie's key-frame clips on the final part models (walk, idle, eat, die) and the
// "zombieState_int" transitions that pick them. The animator's node holds "Body", the model
// turned to face the animator's +z, and under it the parts: "torso" (with "head", "armL",
// "armR"), "legL" and "legR".
#pragma once

namespace engine {
class Animator;
}

namespace art {

// The turn "Body" keeps in every clip: the models face -z, the zombie's root faces its way.
inline constexpr float kZombieBodyYaw = 180.0f;

void addZombieClips(engine::Animator& animator);

}  // namespace art
