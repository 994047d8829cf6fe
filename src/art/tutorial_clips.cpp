#include "art/tutorial_clips.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim.h"

namespace art {

using engine::AnimationClip;
using engine::Keyframe;
using engine::Track;
using engine::TrackProperty;

namespace {

using Clips = std::vector<std::shared_ptr<const AnimationClip>>;

// One swipe from `from` to `to` and back to the start, looping: the hand rests, presses
// (shrinks a little, as a finger pressed to glass), slides, lifts, and jumps back.
std::shared_ptr<AnimationClip> swipe(const char* name, engine::Vec3 from, engine::Vec3 to) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = 1.5f;
    c->loop = true;
    // The trail is a unit square: laid along the stroke, as long as it, a finger's width across.
    const bool across = from.y == to.y;
    const float length = across ? std::fabs(to.x - from.x) : std::fabs(to.y - from.y);
    const engine::Vec3 trail = across ? engine::Vec3{length, 0.1f, 1.0f} : engine::Vec3{0.1f, length, 1.0f};
    c->tracks = {
        Track{"Trail", TrackProperty::Scale, {Keyframe{0.0f, trail}}},
        Track{"Hand", TrackProperty::Position,
              {Keyframe{0.0f, from}, Keyframe{0.25f, from}, Keyframe{0.95f, to}, Keyframe{1.49f, to}}},
        Track{"Hand", TrackProperty::Scale,
              {Keyframe{0.0f, {1.0f, 1.0f, 1.0f}}, Keyframe{0.2f, {0.86f, 0.86f, 0.86f}},
               Keyframe{0.95f, {0.86f, 0.86f, 0.86f}}, Keyframe{1.15f, {1.0f, 1.0f, 1.0f}}, Keyframe{1.49f, {1.0f, 1.0f, 1.0f}}}},
        // The path's trail: it shows the whole stroke while the hand is on its way.
        Track{"Trail", TrackProperty::Active, {Keyframe{0.0f, {0, 0, 0}}, Keyframe{0.25f, {1, 0, 0}}, Keyframe{1.2f, {0, 0, 0}}}},
    };
    return c;
}

const Clips& handClips() {
    static const Clips clips = [] {
        const float r = kHandSwipeReach;
        Clips all;
        all.push_back(swipe("TutHand_SwipeRight", {-r, 0.0f, 0.0f}, {r, 0.0f, 0.0f}));
        all.push_back(swipe("TutHand_SwipeLeft", {r, 0.0f, 0.0f}, {-r, 0.0f, 0.0f}));
        all.push_back(swipe("TutHand_SwipeUp", {0.0f, -r, 0.0f}, {0.0f, r, 0.0f}));
        all.push_back(swipe("TutHand_SwipeDown", {0.0f, r, 0.0f}, {0.0f, -r, 0.0f}));
        return all;
    }();
    return clips;
}

const Clips& screenClips() {
    static const Clips clips = [] {
        auto c = std::make_shared<AnimationClip>();
        c->name = "TutScreen_Pulse";
        c->length = 1.2f;
        c->loop = true;
        c->tracks = {Track{"Main/Go", TrackProperty::Scale,
                           {Keyframe{0.0f, {1.0f, 1.0f, 1.0f}}, Keyframe{0.6f, {1.08f, 1.08f, 1.0f}}, Keyframe{1.2f, {1.0f, 1.0f, 1.0f}}}}};
        return Clips{c};
    }();
    return clips;
}

}  // namespace

void addTutorialHandClips(engine::Animator& animator) {
    for (const auto& clip : handClips()) animator.addClip(clip);
}

void addTutorialScreenClips(engine::Animator& animator) {
    for (const auto& clip : screenClips()) animator.addClip(clip);
}

}  // namespace art
