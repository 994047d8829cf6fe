/*
 * Builds the tank's five key-frame clips on first use and keeps them in a function-local static,
 * so later calls return the same shared objects. addTankClips passes that list to addClipSet with
 * a table from "pState" values 0 to 4 to clip names; the table finds its clips by the names given
 * to make, so rename both together.
 */
#include "art/tank_clips.h"

#include <memory>
#include <vector>

#include "art/clip_set.h"
#include "engine/anim.h"

namespace art {

using engine::AnimationClip;
using engine::TrackProperty;

const std::vector<std::shared_ptr<const AnimationClip>>& tankClips() {
    static const auto clips = [] {
        std::vector<std::shared_ptr<const AnimationClip>> all;
        auto make = [&](const char* name, float length, bool loop, std::vector<engine::Keyframe> pos) {
            auto c = std::make_shared<AnimationClip>();
            c->name = name;
            c->length = length;
            c->loop = loop;
            c->tracks.push_back({"Hull", TrackProperty::Position, std::move(pos)});
            all.push_back(c);
            return c;
        };
        make("TankOut", 0.5f, false, {{0.0f, {0, 0, 60}}});
        make("TankEnter", 0.2f, false, {{0.0f, {0, 0, -30}}, {0.2f, {0, 0, 0}}});
        // Rides beside the runner with a gentle rock; every second the turret asks for a missile.
        auto in = make("TankIn", 1.0f, true, {{0.0f, {0, 0, 0}}, {0.5f, {0, 0.08f, 0}}, {1.0f, {0, 0, 0}}});
        // The list holds the clip as const, but make returns the same object still mutable, so the
        // event can be added here.
        in->events = {{0.5f, "RequestFireTankMissile"}};
        // Ends at z 60, the position TankOut keys, so going on to state 0 shows no jump.
        make("TankExit", 2.0f, false, {{0.0f, {0, 0, 0}}, {2.0f, {0, 0, 60}}});
        make("TankDead", 0.5f, false, {{0.0f, {0, -1, 0}}});
        return all;
    }();
    return clips;
}

void addTankClips(engine::Animator& animator) {
    addClipSet(animator, tankClips(), "pState",
               {{0, "TankOut"}, {1, "TankEnter"}, {2, "TankIn"}, {3, "TankExit"}, {4, "TankDead"}});
}

}  // namespace art
