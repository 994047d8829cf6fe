// The world bend: the road slowly curves left and right and up and down while it scrolls.
// Each axis eases (smooth-step) from its value to a random target, then picks the next.
#pragma once

#include <array>

#include "engine/component.h"
#include "engine/component_ref.h"

namespace engine {
class WorldBend;
}

class clCurvedManager final : public engine::Component {
public:
    static constexpr std::array<float, 3> cBEND_AXIS_POSITIONS_X = {-4.0f, 0.0f, 8.0f};
    static constexpr std::array<float, 3> cBEND_AXIS_POSITIONS_Y = {-5.0f, 0.0f, 5.0f};
    static constexpr float cDURATION_X = 10.0f;
    static constexpr float cDURATION_Y = 5.0f;
    static constexpr float cDELAY_Y = 5.0f;

    struct stBend {
        float pDelay = 0.0f;
        float pTime = 0.0f;
        float pStart = 0.0f;
        float pEnd = 0.0f;
        float pDuration = 1.0f;
    };

    // Restarts both bends from a straight world.
    void mReset();

    stBend pBendX;
    stBend pBendY;
    engine::ComponentRef<engine::WorldBend> pController;  // set in the scene
    bool pRunning = false;  // the road scrolls, so the bend moves

protected:
    void onCreate() override;
    void onFirstFrame() override { mReset(); }
    void onUpdate() override;

private:
    static float mRandomTarget(const std::array<float, 3>& aTargets);
    // Moves one bend on; false while it still waits out its delay (the value stays).
    static bool mAdvance(stBend& aBend, const std::array<float, 3>& aTargets, float aDt, float& aValue);
};
