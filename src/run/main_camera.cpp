/*
 * Places the camera once per late update: mFollowRunner computes an unshaken pose from the
 * runner's state, that position is saved as the rest position, and only then is shake jitter
 * added. onCreate caches the transform and registers the camera, which the static shake helper and
 * the theme hook look up. onLateUpdate does nothing until onFirstFrame has set the default pose
 * and enabled it.
 */
#include "run/main_camera.h"

#include <cmath>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/log.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "ui/theme_manager.h"

namespace {

// The theme manager sits below the run: it reaches the registered main camera through this.
void applyThemeToMainCamera() {
    if (clMainCamera* camera = clGameRefs::pMainCamera.pScript.get()) camera->ApplyTheme();
}
// The comma expression installs the hook as a side effect of initialising this constant, so no
// explicit setup call is needed.
[[maybe_unused]] const bool kThemeHookInstalled = (clThemeManager::pApplyToMainCamera = &applyThemeToMainCamera, true);

// The rotation that looks from `from` towards `to` (the camera looks along +z), no roll.
engine::Quat lookRotation(const engine::Vec3& from, const engine::Vec3& to) {
    engine::Vec3 d = to - from;
    float horizontal = std::sqrt(d.x * d.x + d.z * d.z);
    // Coinciding points give no direction, so the result is no rotation. Otherwise positive pitch
    // looks down: from (0,0,0) to (0,-1,1) gives pitch 45 and yaw 0.
    if (horizontal < 1e-6f && std::fabs(d.y) < 1e-6f) return {};
    return engine::Quat::fromEulerDegrees(std::atan2(-d.y, horizontal) * engine::kRadiansToDegrees,
                                            std::atan2(d.x, d.z) * engine::kRadiansToDegrees,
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
    pRestPosition = cDEFAULT_POS;
    shakeTime = 0.0f;
    isShaking = false;
    pEnabled = true;
    interpolator.start();
}

void clMainCamera::mShakeMain(float aSeconds) {
    if (clMainCamera* camera = clGameRefs::pMainCamera.pScript.get()) camera->Shake(aSeconds);
}

void clMainCamera::mApplyQualitySettings() {
    clGameData::pQuality = clGameData::enGameQuality::High;
    engine::time().setTargetFrameRate(cTARGET_FRAME_RATE);
}

void clMainCamera::ApplyTheme() {
    if (engine::Camera* camera = pCamera.get()) camera->background = clThemeManager::themeBackgroundColor;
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
        const engine::Vec3 p = pRestPosition;
        // x and z cancel out, so only the height shrinks, by a tenth per frame: 3.84, then 3.456,
        // then about 3.11.
        pTransform->setLocalPosition(p + (engine::Vec3{p.x, 0.0f, p.z} - p) * 0.1f);
        pTransform->setLocalRotation(
            engine::nlerp(pTransform->localRotation(), engine::Quat::fromEulerDegrees(-90.0f, 15.0f, 15.0f), 0.1f));
        return;
    }
    // A movementDeltaX of 0.15 gives 0.0375, which makes the targets below 3.75 degrees of yaw and
    // about 0.94 of roll.
    offsetX = runner->movementDeltaX * 0.25f;
    float h = engine::lerp(cDEFAULT_POS.y, cDEFAULT_POS.y + cBOB_HEIGHT, interpolator.currentIntepolationValue);
    engine::Vec3 eye = runner->transform().position() + engine::Vec3{0.0f, h, -cEYE_BEHIND};
    pTransform->setLocalPosition(eye);
    engine::Node* look = runner->lookTransform.get();
    if (runner->isLookingAtTransform && look) {
        pTransform->setLocalRotation(lookRotation(eye, look->transform().position()));
        return;
    }
    // Reached only when the runner is neither dying nor looking at something, so the bob holds its
    // value during those; the height above uses the value from the previous step.
    interpolator.process();
    float a = pTransform->localRotation().y;
    float yaw = engine::lerp(a, 100.0f * offsetX, 0.3f);
    float roll = engine::lerp(a, 25.0f * offsetX, 0.3f);
    pTransform->setLocalRotation(engine::Quat::fromEulerDegrees(0.0f, yaw, roll));
}

void clMainCamera::onLateUpdate() {
    if (!pEnabled) return;
    mFollowRunner();
    // Must stay between the follow and the jitter: saved any later, it would include the shake,
    // and the death branch would build on it.
    pRestPosition = pTransform->localPosition();
    if (!isShaking) return;
    if (shakeTime > 0.0f) {
        shakeTime -= engine::time().frameTime();
        engine::Random& random = engine::random();
        engine::Vec3 jitter{random.range(-cSHAKE_AMOUNT, cSHAKE_AMOUNT), random.range(-cSHAKE_AMOUNT, cSHAKE_AMOUNT),
                              0.0f};
        // Rotating the jitter keeps it in the camera's own sideways and up directions whichever
        // way it looks. Nothing has to undo it, since the next follow sets the position afresh.
        pTransform->setLocalPosition(pTransform->localPosition() + pTransform->localRotation().rotate(jitter));
    } else {
        isShaking = false;
    }
}
