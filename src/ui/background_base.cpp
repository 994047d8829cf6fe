/*
 * Switches the help scene between its two halves and runs the robbers' gestures. Each robber has
 * one float and one flag: the float counts down to the next gesture, then the flag is set and the
 * same float counts up until the gesture is cleared.
 */
#include "ui/background_base.h"

#include "engine/node.h"
#include "engine/random.h"
#include "engine/time.h"

void clBackgroundHelp::RandomizeHelpRequest() {
    if (engine::Node* danger = pivotDangerPlace.get()) danger->setActive(true);
    if (engine::Node* safe = pivotSafePlace.get()) safe->setActive(false);
}

void clBackgroundHelp::RandomizeHelpCompleted() {
    if (engine::Node* danger = pivotDangerPlace.get()) danger->setActive(false);
    if (engine::Node* safe = pivotSafePlace.get()) safe->setActive(true);
}

// Both lists take their size from robberAnimators, so the template has to fill that before the
// first frame.
void clBackgroundRobbed::onFirstFrame() {
    timeToAnimate.assign(robberAnimators.size(), 0.0f);
    waitResetAnim.assign(robberAnimators.size(), false);
    for (std::size_t i = 0; i < robberAnimators.size(); ++i) {
        if (engine::Animator* animator = robberAnimators[i].get()) {
            animator->setFloat("Speed_f", 0.0f);
            animator->setFloat("Head_Vertical_f", 0.3f);
        }
        // A separate draw for each robber keeps them from moving in step.
        timeToAnimate[i] = engine::random().range(2.0f, 4.0f);
    }
}

void clBackgroundRobbed::onUpdate() {
    const float dt = engine::time().frameTime();
    // The second bound leaves out a robber added after the timers were sized.
    for (std::size_t i = 0; i < robberAnimators.size() && i < timeToAnimate.size(); ++i) {
        engine::Animator* animator = robberAnimators[i].get();
        if (!waitResetAnim[i]) {
            timeToAnimate[i] -= dt;
            if (timeToAnimate[i] < 0.0f) {
                // Three times in four the weapon wave, else a look round.
                if (animator) animator->setInteger("Animation_int", engine::random().range(0, 4) < 3 ? 5 : 3);
                waitResetAnim[i] = true;
                timeToAnimate[i] = 0.0f;
            }
        } else {
            timeToAnimate[i] += dt;
            // The gesture value stays set for just over half a second, then goes back to 0 and a
            // new wait of 2 to 6 seconds is drawn.
            if (timeToAnimate[i] > cRESET_TIME) {
                if (animator) animator->setInteger("Animation_int", 0);
                timeToAnimate[i] = engine::random().range(2.0f, 6.0f);
                waitResetAnim[i] = false;
            }
        }
    }
}
