#include "art/arm_clips.h"

#include <memory>

#include "platform/anim.h"

namespace art {

using engine::AnimationClip;
using engine::TrackProperty;

namespace {
std::shared_ptr<AnimationClip> clip(const char* name, float length, bool loop) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    return c;
}
}  // namespace

void addArmClips(engine::Animator& animator) {
    // Clips are made once and shared by every arm.
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        auto run = clip("Run", 0.6f, true);
        run->tracks.push_back({"", TrackProperty::Position,
                               {{0.0f, {-0.45f, -0.5f, 0.6f}}, {0.3f, {-0.45f, -0.42f, 0.75f}}, {0.6f, {-0.45f, -0.5f, 0.6f}}}});
        run->tracks.push_back({"", TrackProperty::Rotation, {{0.0f, {-10, 0, 0}}, {0.3f, {10, 0, 0}}, {0.6f, {-10, 0, 0}}}});
        all.push_back(run);
        auto hide = clip("Hide", 0.25f, false);
        hide->tracks.push_back({"", TrackProperty::Position, {{0.0f, {-0.45f, -0.5f, 0.6f}}, {0.25f, {-0.45f, -1.4f, 0.4f}}}});
        all.push_back(hide);
        auto trip = clip("Trip", 0.4f, false);
        trip->tracks.push_back({"", TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.2f, {-50, 0, 20}}, {0.4f, {0, 0, 0}}}});
        all.push_back(trip);
        auto toss = clip("Throw", 0.7f, false);
        toss->tracks.push_back({"", TrackProperty::Position,
                                {{0.0f, {-0.45f, -0.5f, 0.6f}}, {0.3f, {-0.6f, 0.1f, 0.2f}}, {0.7f, {-0.45f, -0.3f, 1.0f}}}});
        toss->tracks.push_back({"", TrackProperty::Rotation, {{0.0f, {0, 0, 0}}, {0.3f, {60, 0, 0}}, {0.7f, {-30, 0, 0}}}});
        toss->events = {{0.15f, "EventLoadProp"}, {0.45f, "EventThroProp"}};
        all.push_back(toss);
        auto open = clip("Open", 0.5f, false);
        open->tracks.push_back({"", TrackProperty::Position, {{0.0f, {-0.45f, -0.5f, 0.6f}}, {0.5f, {0.2f, -0.3f, 1.1f}}}});
        all.push_back(open);
        return all;
    }();
    for (const auto& c : clips) animator.addClip(c);
    animator.addTransition("pAnimState", 0, "Run");
    animator.addTransition("pAnimState", 10, "Hide");
    animator.addTransition("pAnimState", 20, "Trip");
    animator.addTransition("pAnimState", 30, "Throw");
    animator.addTransition("pAnimState", 40, "Open");
}

}  // namespace art
