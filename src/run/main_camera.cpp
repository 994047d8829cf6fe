#include "run/main_camera.h"

#include <cmath>

#include "frame/game_refs.h"
#include "platform/time.h"

void clMainCamera::onCreate() { clGameRefs::pMainCamera.mAssign(&node()); }

void clMainCamera::mShakeMain(float aSeconds) {
    if (clMainCamera* camera = clGameRefs::pMainCamera.pScript.get()) camera->Shake(aSeconds);
}

void clMainCamera::onUpdate() {
    // The shake is an offset put on and taken off again, so it never drifts the camera.
    engine::Transform& t = transform();
    t.setLocalPosition(t.localPosition() - pShakeOffset);
    pShakeOffset = {};
    if (shakeTime <= 0.0f) return;
    shakeTime -= engine::time().frameTime();
    const float phase = static_cast<float>(engine::time().timeSinceStart()) * 60.0f;
    const float amount = 0.15f * (shakeTime > 0.0f ? 1.0f : 0.0f);
    pShakeOffset = {std::sin(phase * 1.3f) * amount, std::cos(phase * 1.7f) * amount, 0.0f};
    t.setLocalPosition(t.localPosition() + pShakeOffset);
}
