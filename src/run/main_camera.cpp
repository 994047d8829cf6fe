#include "run/main_camera.h"

#include <cmath>

#include "frame/game_refs.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "platform/render.h"
#include "platform/time.h"

void clMainCamera::onCreate() {
    clGameRefs::pMainCamera.mAssign(&node());
    // The runner's eyes: just behind and above it, looking down the road. The camera's own
    // motion (bob, lean, the look at a crate) comes with the cameras work.
    if (!node().getComponent<engine::Camera>()) {
        auto* camera = node().addComponent<engine::Camera>();
        camera->fieldOfView = 62.0f;
        camera->farPlane = 220.0f;
        camera->background = {0.42f, 0.5f, 0.56f, 1.0f};
    }
    transform().setLocalPosition({5.0f, 2.4f, -2.2f});
    transform().setLocalRotation(platform::Quat::fromEulerDegrees(7.0f, 0.0f, 0.0f));
}

void clMainCamera::mShakeMain(float aSeconds) {
    if (clMainCamera* camera = clGameRefs::pMainCamera.pScript.get()) camera->Shake(aSeconds);
}

void clMainCamera::onUpdate() {
    // The shake is an offset put on and taken off again, so it never drifts the camera.
    engine::Transform& t = transform();
    t.setLocalPosition(t.localPosition() - pShakeOffset);
    pShakeOffset = {};
    // Eyes go where the runner goes across the road.
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
        if (clJumper* runner = run->jumper.get()) {
            platform::Vec3 p = t.localPosition();
            p.x = runner->transform().position().x;
            t.setLocalPosition(p);
        }
    }
    if (shakeTime <= 0.0f) return;
    shakeTime -= engine::time().frameTime();
    const float phase = static_cast<float>(engine::time().timeSinceStart()) * 60.0f;
    const float amount = 0.15f * (shakeTime > 0.0f ? 1.0f : 0.0f);
    pShakeOffset = {std::sin(phase * 1.3f) * amount, std::cos(phase * 1.7f) * amount, 0.0f};
    t.setLocalPosition(t.localPosition() + pShakeOffset);
}
