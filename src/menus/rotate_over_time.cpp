/*
 * Spins a node by computing its rotation from total elapsed time, so frame rate does not change
 * the angle: 90 degrees per second reaches 180 after two seconds.
 */
#include "menus/rotate_over_time.h"

#include "platform/clock_random_log.h"
#include "platform/time.h"

void clRotateOverTime::onFirstFrame() {
    initialRotation = transform().localRotation();
    if (randomDirection) direction = platform::random().range(0, 2) == 0 ? 1.0f : -1.0f;
}

void clRotateOverTime::onUpdate() {
    const float t = static_cast<float>(engine::time().timeSinceStart()) * (randomDirection ? direction : 1.0f);
    const platform::Vec3 angles = rotationVector * t;
    transform().setLocalRotation(initialRotation * platform::Quat::fromEulerDegrees(angles.x, angles.y, angles.z));
}
