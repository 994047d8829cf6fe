// The first-person camera. During a run it rides at the runner's position at eye height, bobs
// while running, leans into sideways moves, looks at a crate being opened, sinks and tilts when
// the runner dies, and shakes on impacts; between runs it stands at its default position.
#pragma once

#include "core/interpolator.h"
#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"
#include "engine/node_ref.h"
#include "engine/transform.h"

namespace engine {
class Camera;
}

class clMainCamera final : public engine::Component {
public:
    clMainCamera();

    // The eye's height above the road during a run, and how far it sits behind the runner's
    // body: from there the lanes beside the runner and a zombie that has all but reached it
    // stay in view (from the body itself they would be cut off by the bottom of the screen),
    // and so do the arms and the gun held in front of the body.
    static constexpr float cEYE_HEIGHT = 3.84f;
    static constexpr float cEYE_BEHIND = 2.2f;
    // The run's lens: its height in degrees, and the horizon a third of the way down a
    // portrait screen (a lens shift in halves of the view) so the road fills the rest.
    static constexpr float cFIELD_OF_VIEW = 60.0f;
    static constexpr float cLENS_SHIFT_Y = 0.42f;
    // Position without a run; its y is the eye height during a run.
    engine::Vec3 cDEFAULT_POS{5.0f, cEYE_HEIGHT, -8.3f};
    static constexpr float cBOB_HEIGHT = 0.05f;
    static constexpr float cSHAKE_AMOUNT = 0.025f;
    // The frame rate the game asks for: a setting of the game, which the frame loop honours.
    static constexpr int cTARGET_FRAME_RATE = 60;

    void Shake(float theTime) {
        shakeTime = theTime;
        isShaking = true;
    }
    // Shakes the run's camera, when there is one.
    static void mShakeMain(float aSeconds);
    void SetDeathBackgroundState(bool aState);
    // The current theme's background colour becomes the camera's own; the theme manager asks
    // for it after every change of theme.
    void ApplyTheme();
    void mApplyQualitySettings();

    engine::Transform* pTransform = nullptr;
    engine::ComponentRef<engine::Camera> pCamera;
    bool pEnabled = false;
    clInterpolator interpolator;
    float offsetX = 0.0f;
    float shakeTime = 0.0f;
    bool isShaking = false;
    engine::NodeRef deathBackground;  // set in the scene
    // Where the camera stands before this frame's shake: the next frame starts from here, so
    // a shake never adds up, not even in the slow sink of a death.
    const engine::Vec3& mRestPosition() const { return pRestPosition; }

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onLateUpdate() override;

private:
    void mFollowRunner();
    engine::Vec3 pRestPosition;
};
