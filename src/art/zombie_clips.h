// The zombie's key-frame clips on the final part models (walk, idle, eat, die) and the
// "zombieState_int" transitions that pick them. The animator's node holds "Body", the model
// turned to face the animator's +z (the template turns it once; no clip turns it), and under
// it the parts: "torso" (with the head, "armL" and "armR"), "legL" and "legR".
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Animator;
struct AnimationClip;
}

namespace art {

// The turn "Body" keeps: the models face -z, the zombie's root faces its way.
inline constexpr float kZombieBodyYaw = 180.0f;

// The clips, made once and shared by every zombie.
const std::vector<std::shared_ptr<const engine::AnimationClip>>& zombieClips();
void addZombieClips(engine::Animator& animator);

}  // namespace art
