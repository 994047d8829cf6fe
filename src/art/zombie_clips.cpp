#include "art/zombie_clips.h"

#include <memory>
#include <string>
#include <vector>

#include "art/clip_set.h"
#include "engine/anim.h"

namespace art {

using engine::AnimationClip;
using engine::Keyframe;
using engine::TrackProperty;
using engine::Vec3;

namespace {

// Turns of each joint through a clip, in the model's own frame (it faces -z): a positive pitch
// swings a leg or an arm forward, a negative one leans the torso forward.
struct Joints {
    std::vector<Keyframe> torso, armL, armR, legL, legR;
};

std::shared_ptr<const AnimationClip> make(const char* name, float length, bool loop, std::vector<Keyframe> bob,
                                          const Joints& j) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    // Every clip keys every joint, so nothing stays bent from the clip before.
    c->tracks.push_back({"Body", TrackProperty::Position, std::move(bob)});
    c->tracks.push_back({"Body/torso", TrackProperty::Rotation, j.torso});
    c->tracks.push_back({"Body/torso/armL", TrackProperty::Rotation, j.armL});
    c->tracks.push_back({"Body/torso/armR", TrackProperty::Rotation, j.armR});
    c->tracks.push_back({"Body/legL", TrackProperty::Rotation, j.legL});
    c->tracks.push_back({"Body/legR", TrackProperty::Rotation, j.legR});
    return c;
}

std::vector<Keyframe> still(const Vec3& v = {}) { return {{0.0f, v}}; }

}  // namespace

const std::vector<std::shared_ptr<const AnimationClip>>& zombieClips() {
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        // A shambling lurch: legs drag forward in turn, the body rolls from foot to foot and the
        // reaching arms sway against the stride.
        all.push_back(make("ZombieWalk", 0.8f, true,
                           {{0.0f, {}}, {0.2f, {0, 0.06f, 0}}, {0.4f, {}}, {0.6f, {0, 0.06f, 0}}, {0.8f, {}}},
                           {{{0.0f, {0, -6, -5}}, {0.4f, {0, 6, 5}}, {0.8f, {0, -6, -5}}},
                            {{0.0f, {-10, 0, 0}}, {0.4f, {10, 0, 0}}, {0.8f, {-10, 0, 0}}},
                            {{0.0f, {10, 0, 0}}, {0.4f, {-10, 0, 0}}, {0.8f, {10, 0, 0}}},
                            {{0.0f, {28, 0, 0}}, {0.4f, {-22, 0, 0}}, {0.8f, {28, 0, 0}}},
                            {{0.0f, {-22, 0, 0}}, {0.4f, {28, 0, 0}}, {0.8f, {-22, 0, 0}}}}));
        // Standing about: a slow sway, the head lolling, arms drooping and lifting.
        all.push_back(make("ZombieIdle", 2.0f, true, {{0.0f, {}}, {1.0f, {0, 0.03f, 0}}, {2.0f, {}}},
                           {{{0.0f, {0, -4, -3}}, {1.0f, {4, 4, 3}}, {2.0f, {0, -4, -3}}},
                            {{0.0f, {-25, 0, 0}}, {1.0f, {-15, 0, 0}}, {2.0f, {-25, 0, 0}}},
                            {{0.0f, {-18, 0, 0}}, {1.0f, {-28, 0, 0}}, {2.0f, {-18, 0, 0}}},
                            still(), still()}));
        // Bent over its catch, tearing at it.
        all.push_back(make("ZombieEat", 0.5f, true, {{0.0f, {}}, {0.25f, {0, -0.15f, -0.1f}}, {0.5f, {}}},
                           {{{0.0f, {-25, 0, 0}}, {0.25f, {-40, 0, 0}}, {0.5f, {-25, 0, 0}}},
                            {{0.0f, {-30, 0, 0}}, {0.25f, {10, 0, 0}}, {0.5f, {-30, 0, 0}}},
                            {{0.0f, {10, 0, 0}}, {0.25f, {-30, 0, 0}}, {0.5f, {10, 0, 0}}},
                            still({20, 0, 0}), still({-10, 0, 0})}));
        // Knocked down on its back: the torso drops back from the hips, the legs fly up and the
        // whole body sinks to the road (hip height in the model is under a unit).
        all.push_back(make("ZombieDie", 0.6f, false, {{0.0f, {}}, {0.3f, {0, -0.4f, 0}}, {0.6f, {0, -0.8f, 0}}},
                           {{{0.0f, {0, 0, 0}}, {0.6f, {85, 0, 8}}},
                            {{0.0f, {0, 0, 0}}, {0.6f, {-40, 0, -30}}},
                            {{0.0f, {0, 0, 0}}, {0.6f, {-30, 0, 35}}},
                            {{0.0f, {0, 0, 0}}, {0.6f, {80, 0, 0}}},
                            {{0.0f, {0, 0, 0}}, {0.6f, {65, 0, 0}}}}));
        return all;
    }();
    return clips;
}

void addZombieClips(engine::Animator& animator) {
    addClipSet(animator, zombieClips(), "zombieState_int",
               {{0, "ZombieWalk"}, {1, "ZombieIdle"}, {2, "ZombieEat"}, {4, "ZombieDie"}});
}

}  // namespace art
