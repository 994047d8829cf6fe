// A constant spin on top of the rotation the object had on its first frame, on the game's
// clock; with `randomDirection` each object spins one way or the other.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class clRotateOverTime final : public engine::Component {
public:
    engine::Vec3 rotationVector;  // degrees per second around x, y, z
    bool randomDirection = false;
    engine::Quat initialRotation;
    float direction = 1.0f;

protected:
    void onFirstFrame() override;
    void onUpdate() override;
};
