// Ads as the game flow sees them: interstitial pacing across runs, and rewarded videos. No ad
// network is reached yet, so no interstitial is ever loaded and every rewarded video is
// refused at once ("NTF_VIDEO_REWARD_FAILED"); the local network arrives with the ads work.
#pragma once

#include "engine/scene.h"

class clAdManager final : public engine::Component {
public:
    static constexpr int cREQUEST_COUNT_INTER = 3;

    struct stCounter {
        int pInterstitial = 0;  // runs ended since the last interstitial
    };
    struct stRequest {
        bool pInterstitial = false;  // an interstitial is due at this game over
        bool pVideoReward = false;
    };

    // Counts a finished run; every third raises the interstitial request.
    void mAvaliate();
    bool mIsInterstitialLoaded() const { return pInterstitialLoaded; }
    void mShowInterstitial() { ++pInterstitialsShown; }
    // Asks for a rewarded video; the answer comes as a notification (today always FAILED).
    void mRequestVideoReward();
    void mShowVideoReward();

    stCounter pCounter;
    stRequest pRequest;
    // Stands for the network's "an interstitial is ready"; only tests set it until the network lands.
    bool pInterstitialLoaded = false;
    int pInterstitialsShown = 0;

protected:
    // The first run to end asks for an interstitial.
    void onFirstFrame() override { pCounter.pInterstitial = cREQUEST_COUNT_INTER; }
};
