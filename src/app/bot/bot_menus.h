// The built-in player between trips: at the camp it upgrades a weapon it can afford, takes the
// free loot when it is there and goes to the map, picks the longest trip the map lets it take
// (a shorter one after dying on it), helps the strangers it meets, closes each popup with its
// first button, and from the game-over screen goes back to the camp. Once per trip it visits
// the market when it has goods to sell or a weapon to refill it can pay for; it takes the
// traders' good deals and their gifts, gets back what robbers took, and watches each house ad
// card to its end before closing it. With the missions on it looks down the missions list
// whenever more are done, and buys a power-up pack in the store when its coins pay for one.
// All through taps and drags on what it sees, as a player's finger would.
#pragma once

#include <vector>

#include "engine/backends/headless/touch_script.h"
#include "engine/input.h"

class clMenuTouchComponent;
class clSubGameOver;
class clSubMain;
class clSubMap;
class clSubMarket;
class clSubMissions;
class clSubRobbed;
class clSubStore;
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
    // What to do on the screen on show, by its index; the popups and ad cards over it first.
    void choose(engine::Input& input);
    // One for each screen with choices of its own; the rest get their default button.
    void camp(clSubMain& aCamp, engine::Input& input);
    bool campUpgrade(clSubMain& aCamp, engine::Input& input);          // true when it tapped
    bool campMissionsOrStore(clSubMain& aCamp, engine::Input& input);  // true when it tapped
    void missions(clSubMissions& aMissions, engine::Input& input);
    void store(clSubStore& aStore, engine::Input& input);
    void map(clSubMap& aMap, engine::Input& input);
    void gameOver(clSubGameOver& aOver, engine::Input& input);
    void market(clSubMarket& aMarket, engine::Input& input);
    void trader(clSubTrade& aTrader, engine::Input& input);
    void robbers(clSubRobbed& aRobbed, engine::Input& input);
    // Worth a market visit now: goods to sell, or a refill it can pay for.
    static bool wantsMarket();
    // The trip to take: the longest open one, one shorter after a death on it.
    int tripChoice(bool aMediumOpen, bool aLongOpen);
    // A finger held and moved from `aFrom` to `aTo` over `aFrames` frames, then lifted.
    void drag(engine::Vec2 aFrom, engine::Vec2 aTo, int aFrames);
    std::vector<engine::Vec2> dragPath_;
    engine::backends::headless::FingerFeed finger_;
    int lastTrip_ = -1;       // 0 short, 1 medium, 2 long
    int finishedBefore_ = 0;  // trips finished when it set out
    int startedBefore_ = 0;
    int careful_ = 0;         // steps shorter than the longest open trip
    int wait_ = kSettleFrames;
    int lastScreen_ = -2;
    int marketVisitTrips_ = -1;  // trips started when it last went to the market
    int taps_ = 0;
    int missionsSeen_ = -1;    // missions done when it last looked at their list
    int missionsDrags_ = 0;    // drags down the list on this look
    bool boughtThisVisit_ = false;
    int storeVisitsWithoutBuying_ = 0;
};

}  // namespace app
