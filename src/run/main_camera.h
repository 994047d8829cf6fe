// The first-person camera of a run and of the menus' backgrounds. Registers itself when it is
// created; its motion arrives with the cameras work.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class clMainCamera final : public engine::Component {
public:
    void SetDeathBackgroundState(bool aShown) { pDeathBackground = aShown; }
    // Shakes for this long (a longer shake already going keeps its time).
    void Shake(float aSeconds) { shakeTime = aSeconds > shakeTime ? aSeconds : shakeTime; }
    // Shakes the run's camera, when there is one.
    static void mShakeMain(float aSeconds);
    bool pDeathBackground = false;
    float shakeTime = 0.0f;

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    platform::Vec3 pShakeOffset;
};
