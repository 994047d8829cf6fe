// What the bot sees of the road: every live object ahead with its kind, size and how it
// moves (the road's scroll, a zombie's walk once it has sensed the runner, a spool's own
// roll), and where each will stand a moment from now. The bot plans its steering, its
// grenades and its crouches on these predictions.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/math.h"

class clEnemyFactory;

namespace app {

struct RoadThing {
    enum class Kind { Hazard, Zombie, Crate, Box };
    engine::Vec3 position;
    float halfWidth = 0.5f;  // sideways half size of the object
    float halfDepth = 0.5f;
    int slot = 0;
    Kind kind = Kind::Hazard;
    bool deadly = false;  // touching it ends the run (a live zombie, a mine, a spool, a flying hazard)
    float life = 0.0f;
    // Zombies: whether it walks at the runner already, when it starts to, how fast, and how.
    bool sensed = false;
    float senseRange = 0.0f;
    float walkSpeed = 0.0f;
    bool lateral = false;
    // Depth speed of its own, units per second whatever the road does (spools, flying hazards).
    float ownSpeed = 0.0f;
};

class RoadView {
public:
    // Reads the pool once: the live objects on the road from just behind the runner to `ahead`.
    void read(const clEnemyFactory& factory, float ahead);
    std::span<const RoadThing> things() const { return {things_.data(), count_}; }

    // Follows a thing for `horizon` seconds at a 1/60 s step, the road standing still for the
    // first `still` seconds (a crouch) and scrolling at `roadSpeed` after, the runner standing
    // at `runner`. Calls `visit(t, position)` at each step; a `true` answer stops the walk.
    template <class Visit>
    static void follow(const RoadThing& thing, float horizon, float still, float roadSpeed, const engine::Vec3& runner,
                       Visit&& visit);
    // Where a thing stands after `t` seconds, as `follow` moves it.
    static engine::Vec3 predict(const RoadThing& thing, float t, float still, float roadSpeed, const engine::Vec3& runner);

    static constexpr float kStep = 1.0f / 60.0f;

private:
    static void advance(const RoadThing& thing, engine::Vec3& at, bool& sensed, float dt, bool roadMoves, float roadSpeed,
                        const engine::Vec3& runner);
    std::array<RoadThing, 512> things_{};  // a fixed buffer: the bot allocates nothing per frame
    std::size_t count_ = 0;
};

template <class Visit>
void RoadView::follow(const RoadThing& thing, float horizon, float still, float roadSpeed, const engine::Vec3& runner,
                      Visit&& visit) {
    engine::Vec3 at = thing.position;
    bool sensed = thing.sensed;
    for (float t = kStep; t <= horizon + 1e-4f; t += kStep) {
        advance(thing, at, sensed, kStep, t > still, roadSpeed, runner);
        if (visit(t, at)) return;
    }
}

}  // namespace app
