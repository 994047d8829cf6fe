/*
 * Builds a fixed set of key-frame clips in code and binds two selections of them to integer
 * parameters on an animator. Every clip goes through make, which lays out the same six tracks
 * under "Body", so clips differ only in name, length, loop flag and keys. The set is built on the
 * first call to personClips and shared from then on. Both add functions hand over the whole set,
 * name the states their parameter can pick, then start the resting clip.
 */
#include "art/people_clips.h"

#include <string>

#include "art/clip_set.h"
#include "engine/anim.h"

namespace art {

using engine::AnimationClip;
using engine::Keyframe;
using engine::TrackProperty;

namespace {

// Rotation keys for each joint. The clips fill this by position, so the field order matters:
// swapping two fields would still compile and send the keys to the wrong limb.
struct Joints {
    std::vector<Keyframe> torso, armL, armR, legL, legR;
};

std::shared_ptr<const AnimationClip> make(const char* name, float length, bool loop, std::vector<Keyframe> body,
                                          const Joints& j) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->tracks.push_back({"Body", TrackProperty::Position, std::move(body)});
    // The paths follow the node tree: the arms hang under the torso and move with it, while the
    // legs hang under Body and stay put when the torso leans.
    c->tracks.push_back({"Body/torso", TrackProperty::Rotation, j.torso});
    c->tracks.push_back({"Body/torso/armL", TrackProperty::Rotation, j.armL});
    c->tracks.push_back({"Body/torso/armR", TrackProperty::Rotation, j.armR});
    c->tracks.push_back({"Body/legL", TrackProperty::Rotation, j.legL});
    c->tracks.push_back({"Body/legR", TrackProperty::Rotation, j.legR});
    return c;
}

std::vector<Keyframe> still(engine::Vec3 v = {}) { return {{0.0f, v}}; }

}  // namespace

// Each looping clip ends on the keys it starts with, or has one key in a track, so the wrap shows
// no jump: PersonIdle's torso is {0, 0, -2} at both 0 and 3.0. A new looping clip needs the same.
const std::vector<std::shared_ptr<const AnimationClip>>& personClips() {
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        // Standing: weight shifting from foot to foot, arms loose.
        all.push_back(make("PersonIdle", 3.0f, true, still(),
                           {{{0.0f, {0, 0, -2}}, {1.5f, {2, 0, 2}}, {3.0f, {0, 0, -2}}},
                            {{0.0f, {0, 0, -6}}, {1.5f, {4, 0, -8}}, {3.0f, {0, 0, -6}}},
                            {{0.0f, {0, 0, 6}}, {1.5f, {-4, 0, 8}}, {3.0f, {0, 0, 6}}},
                            still(),
                            still()}));
        // A salute: the right hand to the brow and held there.
        all.push_back(make("PersonSalute", 0.5f, false, still(),
                           {still(), {{0.0f, {0, 0, -6}}},
                            {{0.0f, {0, 0, 6}}, {0.35f, {150, 0, -35}}, {0.5f, {145, 0, -40}}},
                            still(), still()}));
        // Arms crossed, waiting.
        all.push_back(make("PersonCrossArms", 0.6f, false, still(),
                           {{{0.0f, {0, 0, 0}}, {0.6f, {-4, 0, 0}}},
                            {{0.0f, {0, 0, -6}}, {0.6f, {75, 0, 40}}},
                            {{0.0f, {0, 0, 6}}, {0.6f, {70, 0, -40}}},
                            still(), still()}));
        // Sitting on a log: legs forward, the body down to the seat.
        all.push_back(make("PersonSit", 4.0f, true, still({0, -0.48f, 0}),
                           {{{0.0f, {4, 0, 0}}, {2.0f, {8, 0, 0}}, {4.0f, {4, 0, 0}}},
                            {{0.0f, {40, 0, -10}}, {2.0f, {45, 0, -10}}, {4.0f, {40, 0, -10}}},
                            {{0.0f, {40, 0, 10}}, {2.0f, {35, 0, 10}}, {4.0f, {40, 0, 10}}},
                            {{0.0f, {85, 0, -4}}},
                            {{0.0f, {85, 0, 4}}}}));
        // The robbers: a look round, and a wave of the rifle.
        all.push_back(make("RobberLook", 0.6f, false, still(),
                           {{{0.0f, {0, 0, 0}}, {0.3f, {0, 40, 0}}, {0.6f, {0, -10, 0}}},
                            {{0.0f, {0, 0, -6}}}, {{0.0f, {50, 0, 0}}}, still(), still()}));
        // The right arm starts and ends at 50 about x, the angle RobberStand holds, so it matches
        // that pose at both ends; in between it rises twice, to 120 and 125.
        all.push_back(make("RobberWave", 0.6f, false, still(),
                           {{{0.0f, {-4, 0, 0}}},
                            {{0.0f, {0, 0, -6}}},
                            {{0.0f, {50, 0, 0}}, {0.15f, {120, 0, -20}}, {0.3f, {60, 0, 0}}, {0.45f, {125, 0, -20}}, {0.6f, {50, 0, 0}}},
                            still(), still()}));
        all.push_back(make("RobberStand", 1.0f, true, still(),
                           {still(), {{0.0f, {0, 0, -6}}}, {{0.0f, {50, 0, 0}}}, still(), still()}));
        return all;
    }();
    return clips;
}

void addPersonClips(engine::Animator& animator) {
    // The names must match those given to make, letter for letter.
    addClipSet(animator, personClips(), "pState", {{0, "PersonIdle"}, {1, "PersonSalute"}, {2, "PersonCrossArms"}, {3, "PersonSit"}});
    animator.play("PersonIdle");
}

void addRobberClips(engine::Animator& animator) {
    // The numbers are parameter values, not positions in the set, so gaps between them are fine.
    addClipSet(animator, personClips(), "Animation_int", {{0, "RobberStand"}, {3, "RobberLook"}, {5, "RobberWave"}});
    animator.play("RobberStand");
}

}  // namespace art
