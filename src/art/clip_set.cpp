/*
 * Adds the shared clips to an animator before the transitions that name them, so one set can serve
 * many animators.
 */
#include "art/clip_set.h"

#include "engine/anim.h"

namespace art {

void addClipSet(engine::Animator& animator, const std::vector<std::shared_ptr<const engine::AnimationClip>>& clips,
                std::string_view parameter, std::initializer_list<ClipChoice> choices) {
    for (const auto& c : clips) animator.addClip(c);
    for (const ClipChoice& choice : choices) animator.addTransition(parameter, choice.value, choice.clip);
}

}  // namespace art
