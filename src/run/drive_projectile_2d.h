// The arc a thrown grenade follows, in the plane of height (x) and depth (y): a straight line
// from origin to destination lifted by a parabola that peaks at mid-flight.
#pragma once

#include "platform/math.h"

class clDriveProjectile2D {
public:
    void Initialize(const platform::Vec2& origin_, const platform::Vec2& destination_, float arch_,
                    float trajectoryTime_, bool updateAngle_);
    void Process();
    bool HasLanded() const { return eagleHasLanded; }

    platform::Vec2 origin, destination;
    platform::Vec2 archVector;
    float projectileArch = 0.0f;
    platform::Vec2 currentArchVector;
    float trajectoryTime = 1.0f;
    float projectileElapsedTime = 0.0f;
    float interpolationValue = 0.0f;
    float archInterpolationValue = 0.0f;
    platform::Vec2 position;
    bool projectileActive = false;
    bool eagleHasLanded = false;
    bool updateAngle = false;
};
