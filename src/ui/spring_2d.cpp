/*
 * Moves p1 towards pTarget in small steps, each axis on its own, with energy carrying speed from
 * one call to the next. The setters wake the spring and clear that energy, then Process must be
 * called repeatedly until it snaps to the target and goes idle.
 */
#include "ui/spring_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

void clSpring2D::SetP0(engine::Vec2 p) {
    p0 = p;
    pTarget = {p0.x + restDist.x, p0.y + restDist.y};
    energy = {};
    currentState = STATE_MOVING;
    mUpdateNear();
}

void clSpring2D::SetP1(engine::Vec2 p) {
    p1 = p;
    energy = {};
    currentState = STATE_MOVING;
    mUpdateNear();
}

void clSpring2D::mUpdateNear() { isNearRadius = std::hypot(pTarget.x - p1.x, pTarget.y - p1.y) < nearRadius; }

void clSpring2D::SetParams(engine::Vec2 p0_, engine::Vec2 p1_, engine::Vec2 restDist_, float dampFactor_,
                           float springForce_, float tolerance_) {
    restDist = restDist_;
    dampFactor = dampFactor_;
    springForce = springForce_;
    tolerance = tolerance_;
    // restDist must already be set, since SetP0 builds the target from it.
    SetP0(p0_);
    SetP1(p1_);
}

void clSpring2D::Process() {
    if (currentState != STATE_MOVING) return;
    // Menus keep sliding while the game is paused: the fixed step stands in for a frozen clock.
    const float dt = std::min(engine::time().menuStep(), engine::Time::kMaxFrameStep);
    auto axis = [&](float target, float& p, float& e) {
        const float f = springForce * (target - p);
        // With force 2, damping 0.8, distance 1 and no energy: f is 2, e2 is 1.6, p moves by 3.6 *
        // dt and 1.28 is kept.
        const float e2 = e + f * dampFactor;
        p += dt * (f + e2);
        e = e2 * dampFactor;
    };
    axis(pTarget.x, p1.x, energy.x);
    axis(pTarget.y, p1.y, energy.y);
    const float d = std::hypot(pTarget.x - p1.x, pTarget.y - p1.y);
    isNearRadius = d < nearRadius;
    // Energy is checked too, so a point passing the target at speed does not stop there.
    if (d <= tolerance && std::fabs(energy.x) < tolerance && std::fabs(energy.y) < tolerance) {
        p1 = pTarget;
        energy = {};
        currentState = STATE_IDLE;
    }
}
