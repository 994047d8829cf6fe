// The built-in player for headless runs: it reads the road ahead (what stands where, how soon
// it arrives), picks the safest place across the road like a careful player, and steers there
// with the same finger a player uses, through the runtime's input source.
#pragma once

#include "engine/headless/touch_script.h"
#include "platform/input.h"

namespace app {

class Bot {
public:
    // Called as the runtime's input source, once per frame before the scene updates.
    void operator()(platform::Input& input);
    float target() const { return target_; }

    // How far ahead the bot looks, in road units.
    static constexpr float kLookAhead = 45.0f;
    // Where the finger rests on the screen when it touches down (pixels).
    static constexpr float kFingerX = 270.0f;
    static constexpr float kFingerY = 240.0f;

private:
    float chooseTarget(float runnerX) const;
    // At a crate: taps away from the panel's buttons, one tap every two frames.
    void pumpCrate(platform::Input& input);
    // At the end of a trip: taps YES once the prompt takes answers.
    void answerPrompt(platform::Input& input);
    engine::headless::FingerFeed finger_;
    float target_ = 5.0f;
    platform::Vec2 down_{kFingerX, kFingerY};
};

}  // namespace app
