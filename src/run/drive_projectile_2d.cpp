/*
 * Works out a timed arc: Initialize fixes the ends, arch and duration, then one Process call per
 * frame updates position. The call after landing only clears projectileActive; HasLanded stays
 * true until the next Initialize.
 */
#include "run/drive_projectile_2d.h"

#include <cmath>

#include "engine/time.h"
#include "run/engine.h"

void clDriveProjectile2D::Initialize(const engine::Vec2& origin_, const engine::Vec2& destination_, float arch_,
                                     float trajectoryTime_, bool updateAngle_) {
    origin = origin_;
    destination = destination_;
    projectileArch = arch_;
    // A zero time would divide by zero in Process.
    trajectoryTime = trajectoryTime_ == 0.0f ? 1.0f : trajectoryTime_;
    updateAngle = updateAngle_;
    position = origin;
    // The path turned by 90 degrees, at length one: (0, 0) to (0, 10) gives (-1, 0), so there a
    // negative arch raises x. Equal ends give no arch.
    engine::Vec2 d{-(destination.y - origin.y), destination.x - origin.x};
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    archVector = len > 1e-6f ? engine::Vec2{d.x / len, d.y / len} : engine::Vec2{};
    currentArchVector = {};
    projectileElapsedTime = interpolationValue = archInterpolationValue = 0.0f;
    projectileActive = true;
    eagleHasLanded = false;
}

void clDriveProjectile2D::Process() {
    if (!projectileActive) return;
    if (eagleHasLanded) {
        projectileActive = false;
        return;
    }
    projectileElapsedTime += engine::time().frameTime() * clEngine::scrollFactor;
    float t = projectileElapsedTime / trajectoryTime;
    if (t >= 1.0f) {
        t = 1.0f;
        eagleHasLanded = true;
    }
    interpolationValue = t;
    // At t = 0.25, u is -0.5 and the lift 0.75 of the arch.
    const float u = 2.0f * t - 1.0f;
    archInterpolationValue = 1.0f - u * u;
    currentArchVector = {archVector.x * projectileArch * archInterpolationValue,
                         archVector.y * projectileArch * archInterpolationValue};
    position = {origin.x + (destination.x - origin.x) * t + currentArchVector.x,
                origin.y + (destination.y - origin.y) * t + currentArchVector.y};
}
