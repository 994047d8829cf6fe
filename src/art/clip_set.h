// Gives an animator a shared set of clips and the integer parameter values that pick them.
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
struct AnimationClip;
}

namespace art {

struct ClipChoice {
    int value;
    std::string_view clip;
};

void addClipSet(engine::Animator& animator, const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips,
                std::string_view parameter, std::initializer_list<ClipChoice> choices);

}  // namespace art
