// The built-in player between trips: at the camp it upgrades a weapon it can afford, takes the
// free loot when it is there and goes to the map, picks the longest trip the map lets it take
// (a shorter one after dying on it), helps the strangers it meets, closes each popup with its
// first button, and from the game-over screen goes back to the camp. Once per trip it visits
// the market when it has goods to sell or a weapon to refill it can pay for; it takes the
// traders' good deals and their gifts, gets back what robbers took, and watches each house ad
// card to its end before closing it. All through taps on the buttons it sees, as a player's
// finger would.
#pragma once

#include "engine/backends/headless/touch_script.h"
#include "engine/input.h"

class clMenuTouchComponent;
class clSubMarket;
class clSubRobbed;
class clSubTrade;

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
    // The market, the trader and the robbers; true when it acted (or chose to wait).
    bool market(clSubMarket& aMarket, engine::Input& input);
    bool trader(clSubTrade& aTrader, engine::Input& input);
    bool robbers(clSubRobbed& aRobbed, engine::Input& input);
    // Worth a market visit now: goods to sell, or a refill it can pay for.
    static bool wantsMarket();
    // The trip to take: the longest open one, one shorter after a death on it.
    int tripChoice(bool aMediumOpen, bool aLongOpen);
    engine::backends::headless::FingerFeed finger_;
    int lastTrip_ = -1;       // 0 short, 1 medium, 2 long
    int finishedBefore_ = 0;  // trips finished when it set out
    int startedBefore_ = 0;
    int careful_ = 0;         // steps shorter than the longest open trip
    int wait_ = kSettleFrames;
    int lastScreen_ = -2;
    int marketVisitTrips_ = -1;  // trips started when it last went to the market
    int taps_ = 0;
};

}  // namespace app
