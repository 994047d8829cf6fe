// The people's key-frame clips: standing (a slow sway), a salute, arms crossed, sitting, and
// the robbers' fidgets (a look round, a wave of the rifle). "pState" picks among the first
// three (0, 1, 2) as the backgrounds' random character asks; "Animation_int" picks the
// robbers' (0 standing, 3 look round, 5 wave). The animator's node holds "Body" with the parts.
#pragma once

#include <memory>
#include <vector>

namespace engine {
class Animator;
struct AnimationClip;
}

namespace art {

const std::vector<std::shared_ptr<const engine::AnimationClip>>& personClips();
// A standing person who salutes or crosses its arms on "pState".
void addPersonClips(engine::Animator& animator);
// A robber who looks round or waves its rifle on "Animation_int".
void addRobberClips(engine::Animator& animator);

}  // namespace art
