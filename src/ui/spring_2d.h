// A damped spring in the x-y plane: the output point p1 is pulled toward the target (the anchor
// p0 plus a rest offset) and settles there. Menus slide on it; it keeps moving while paused.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class clSpring2D final : public engine::Component {
public:
    enum SPRING_STATE { STATE_IDLE = 0, STATE_MOVING = 1 };

    void SetP0(engine::Vec2 p);
    void SetP1(engine::Vec2 p);
    void SetParams(engine::Vec2 p0_, engine::Vec2 p1_, engine::Vec2 restDist_, float dampFactor_, float springForce_,
                   float tolerance_);
    // One integration step of the menu clock; does nothing while idle.
    void Process();
    bool IsIdle() const { return currentState == STATE_IDLE; }
    bool IsInsideNearRadius() const { return isNearRadius; }

    SPRING_STATE currentState = STATE_IDLE;
    engine::Vec2 p0;
    engine::Vec2 p1;
    float dampFactor = 0.8f;
    float springForce = 2.0f;
    float nearRadius = 0.2f;
    engine::Vec2 restDist;
    engine::Vec2 pTarget;
    engine::Vec2 energy;
    float tolerance = 0.01f;
    bool isNearRadius = false;

private:
    // A new target or start point: "near" must not keep the answer of the previous slide.
    void mUpdateNear();
};
