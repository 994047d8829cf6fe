// The arc a thrown grenade follows, in the plane of height (x) and depth (y): a straight line
// from origin to destination lifted by a parabola that peaks at mid-flight.
#pragma once

#include "engine/math.h"

class clDriveProjectile2D {
public:
    void Initialize(const engine::Vec2& origin_, const engine::Vec2& destination_, float arch_,
                    float trajectoryTime_, bool updateAngle_);
    void Process();
    bool HasLanded() const { return eagleHasLanded; }

    engine::Vec2 origin, destination;
    engine::Vec2 archVector;
    float projectileArch = 0.0f;
    engine::Vec2 currentArchVector;
    float trajectoryTime = 1.0f;
    float projectileElapsedTime = 0.0f;
    float interpolationValue = 0.0f;
    float archInterpolationValue = 0.0f;
    engine::Vec2 position;
    bool projectileActive = false;
    bool eagleHasLanded = false;
    bool updateAngle = false;
};
