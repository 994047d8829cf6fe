/*
 * Moves the world's bend along two independent axes. Each stBend waits out its delay, eases to its
 * target and draws the next one, and onUpdate writes the results into the controller while
 * pRunning is set.
 */
#include "run/road/curved_manager.h"

#include "core/game_refs.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "engine/world_bend.h"

void clCurvedManager::onCreate() { clGameRefs::pCurvedManager = this; }

float clCurvedManager::mRandomTarget(const std::array<float, 3>& aTargets) {
    float r = engine::random().value01();
    // Nearly equal thirds. The current value can be drawn again, and the axis then rests for one
    // duration.
    if (r < 0.33f) return aTargets[0];
    if (r < 0.66f) return aTargets[1];
    return aTargets[2];
}

void clCurvedManager::mReset() {
    // A run cut short leaves a bend half-way: the next run starts from its beginning, straight.
    pBendX.pTime = 0.0f;
    pBendY.pTime = 0.0f;
    pBendX.pStart = 0.0f;
    pBendX.pEnd = mRandomTarget(cBEND_AXIS_POSITIONS_X);
    pBendX.pDelay = 0.0f;
    pBendX.pDuration = cDURATION_X;
    pBendY.pStart = 0.0f;
    pBendY.pEnd = mRandomTarget(cBEND_AXIS_POSITIONS_Y);
    pBendY.pDelay = cDELAY_Y;
    pBendY.pDuration = cDURATION_Y;
    if (engine::WorldBend* controller = pController.get()) controller->values = {0.0f, 0.0f};
}

bool clCurvedManager::mAdvance(stBend& aBend, const std::array<float, 3>& aTargets, float aDt, float& aValue) {
    if (aBend.pDelay > 0.0f) {
        aBend.pDelay -= aDt;
        return false;
    }
    aBend.pTime += aDt;
    // A duration of zero goes straight to the end value.
    float t = aBend.pDuration > 0.0f ? aBend.pTime / aBend.pDuration : 1.0f;
    if (t > 1.0f) t = 1.0f;
    // From 0 to 8, a quarter of the way through: 0.0625 * 2.5 = 0.156, so the value is 1.25.
    aValue = aBend.pStart + (aBend.pEnd - aBend.pStart) * (t * t * (3.0f - 2.0f * t));
    if (t >= 1.0f) {
        aBend.pDelay = 0.0f;
        aBend.pTime = 0.0f;
        // The next ease starts where this one ended, so the road does not jump.
        aBend.pStart = aBend.pEnd;
        aBend.pEnd = mRandomTarget(aTargets);
    }
    return true;
}

void clCurvedManager::onUpdate() {
    engine::WorldBend* controller = pController.get();
    if (!pRunning || !controller) return;
    // Plain frame time: the bend does not speed up with the run.
    float dt = engine::time().frameTime();
    mAdvance(pBendX, cBEND_AXIS_POSITIONS_X, dt, controller->values.horizontal);
    mAdvance(pBendY, cBEND_AXIS_POSITIONS_Y, dt, controller->values.vertical);
}
