/*
 * Sets the rotation from the total elapsed time instead of adding a step each frame, so rounding
 * does not pile up.
 */
#include "ui/rotate_over_time.h"

#include "engine/log.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"

void clRotateOverTime::onFirstFrame() {
    initialRotation = transform().localRotation();
    if (randomDirection) direction = engine::random().range(0, 2) == 0 ? 1.0f : -1.0f;
}

void clRotateOverTime::onUpdate() {
    // At 90 degrees per second and 2 seconds, the angle is 180.
    const float t = static_cast<float>(engine::time().timeSinceStart()) * (randomDirection ? direction : 1.0f);
    const engine::Vec3 angles = rotationVector * t;
    transform().setLocalRotation(initialRotation * engine::Quat::fromEulerDegrees(angles.x, angles.y, angles.z));
}
