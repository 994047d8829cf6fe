// The built-in player between trips: at the camp it upgrades a weapon it can afford and goes
// to the map, picks the longest trip the map lets it take (a shorter one after dying on it), helps the strangers it meets,
// closes each popup with its first button, and from the game-over screen goes back to the
// camp. All through taps on the buttons it sees, as a player's finger would.
#pragma once

#include "engine/backends/headless/touch_script.h"
#include "engine/input.h"

class clMenuTouchComponent;

namespace app {

class BotMenus {
public:
    // Frames a screen is left to settle before the bot taps it, and between two taps.
    static constexpr int kSettleFrames = 40;
    static constexpr int kTapGap = 20;

    void operator()(engine::Input& input);
    int taps() const { return taps_; }

private:
    // Touches the middle of a button that is there to be pressed; false when it is not.
    bool tap(const clMenuTouchComponent* aButton, engine::Input& input);
    void choose(engine::Input& input);
    // The trip to take: the longest open one, one shorter after a death on it.
    int tripChoice(bool aMediumOpen, bool aLongOpen);
    engine::backends::headless::FingerFeed finger_;
    int lastTrip_ = -1;       // 0 short, 1 medium, 2 long
    int finishedBefore_ = 0;  // trips finished when it set out
    int startedBefore_ = 0;
    int careful_ = 0;         // steps shorter than the longest open trip
    int wait_ = kSettleFrames;
    int lastScreen_ = -2;
    int taps_ = 0;
};

}  // namespace app
