#include "run/main_camera.h"

#include <cmath>

#include "frame/game_data.h"
#include "frame/game_refs.h"
#include "platform/clock_random_log.h"
#include "platform/time.h"
#include "run/engine.h"
#include "run/jumper.h"

namespace {

constexpr float kDegrees = 57.2957795f;

platform::Quat nlerp(const platform::Quat& a, platform::Quat b, float t) {
    // Take the short way round.
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    platform::Quat q{platform::lerp(a.x, b.x, t), platform::lerp(a.y, b.y, t), platform::lerp(a.z, b.z, t),
                     platform::lerp(a.w, b.w, t)};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return length > 1e-6f ? platform::Quat{q.x / length, q.y / length, q.z / length, q.w / length} : a;
}

// The rotation that looks from `from` towards `to` (the camera looks along +z), no roll.
platform::Quat lookRotation(const platform::Vec3& from, const platform::Vec3& to) {
    platform::Vec3 d = to - from;
    float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    if (horizontal < 1e-6f && std::fabs(d.y) < 1e-6f) return {};
    return platform::Quat::fromEulerDegrees(std::atan2(-d.y, horizontal) * kDegrees, std::atan2(d.x, d.z) * kDegrees,
                                            0.0f);
}

}  // namespace

clMainCamera::clMainCamera() : interpolator(0.5f, 0.0f, 0.0f, false) {}

void clMainCamera::onCreate() {
    mApplyQualitySettings();
    pTransform = &transform();
    pCamera = node().getComponent<engine::Camera>();
    clGameRefs::pMainCamera.mAssign(&node());
    SetDeathBackgroundState(false);
}

void clMainCamera::onFirstFrame() {
    pTransform->setLocalPosition(cDEFAULT_POS);
    pTransform->setLocalRotation({});
    shakeTime = 0.0f;
    isShaking = false;
    pEnabled = true;
    interpolator.start();
}

void clMainCamera::mShakeMain(float aSeconds) {
    if (clMainCamera* camera = clGameRefs::pMainCamera.pScript.get()) camera->Shake(aSeconds);
}

void clMainCamera::mApplyQualitySettings() {
    // The frame rate is the display's (vsync); only the quality switch is the game's.
    clGameData::pQuality = clGameData::enGameQuality::High;
}

void clMainCamera::SetDeathBackgroundState(bool aState) {
    if (engine::Node* backdrop = deathBackground.get()) backdrop->setActive(aState);
}

void clMainCamera::mFollowRunner() {
    clEngine* run = clGameRefs::pEngine.pScript.get();
    clJumper* runner = run ? run->jumper.get() : nullptr;
    if (!runner) {
        pTransform->setLocalPosition(cDEFAULT_POS);
        pTransform->setLocalRotation({});
        return;
    }
    if (runner->willDie) {
        platform::Vec3 p = pTransform->localPosition();
        pTransform->setLocalPosition(p + (platform::Vec3{p.x, 0.0f, p.z} - p) * 0.1f);
        pTransform->setLocalRotation(
            nlerp(pTransform->localRotation(), platform::Quat::fromEulerDegrees(-90.0f, 15.0f, 15.0f), 0.1f));
        return;
    }
    offsetX = runner->movementDeltaX * 0.25f;
    float h = platform::lerp(cDEFAULT_POS.y, cDEFAULT_POS.y + cBOB_HEIGHT, interpolator.currentIntepolationValue);
    platform::Vec3 eye = runner->transform().position() + platform::Vec3{0.0f, h, -cEYE_BEHIND};
    pTransform->setLocalPosition(eye);
    engine::Node* look = runner->lookTransform.get();
    if (runner->isLookingAtTransform && look) {
        pTransform->setLocalRotation(lookRotation(eye, look->transform().position()));
        return;
    }
    interpolator.process();
    float a = pTransform->localRotation().y;
    float yaw = platform::lerp(a, 100.0f * offsetX, 0.3f);
    float roll = platform::lerp(a, 25.0f * offsetX, 0.3f);
    pTransform->setLocalRotation(platform::Quat::fromEulerDegrees(0.0f, yaw, roll));
}

void clMainCamera::onLateUpdate() {
    if (!pEnabled) return;
    mFollowRunner();
    if (!isShaking) return;
    if (shakeTime > 0.0f) {
        shakeTime -= engine::time().frameTime();
        platform::Random& random = platform::random();
        platform::Vec3 jitter{random.range(-cSHAKE_AMOUNT, cSHAKE_AMOUNT), random.range(-cSHAKE_AMOUNT, cSHAKE_AMOUNT),
                              0.0f};
        pTransform->setLocalPosition(pTransform->localPosition() + pTransform->localRotation().rotate(jitter));
    } else {
        isShaking = false;
    }
}
