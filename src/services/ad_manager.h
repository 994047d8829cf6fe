// The game's one contact with the ad network: an interstitial at the end of some runs (on
// phones and tablets only), the banner outside the store, and the rewarded videos the camp,
// the trader and the robbers offer. The network's reports are handed to the main thread and
// turned into notifications ("NTF_VIDEO_REWARD_..."); an interstitial's close lets the game
// flow go on.
#pragma once

#include <string>

#include "core/game_data.h"
#include "engine/backends/ads.h"
#include "engine/component.h"

class clAdManager final : public engine::Component {
public:
    static constexpr bool cENABLED = true;
    static constexpr int cREQUEST_COUNT_INTER = 3;
    // A rewarded request (or a show) the network leaves unanswered this long is given up:
    // the screen waiting for it hears "NTF_VIDEO_REWARD_FAILED".
    static constexpr float cVIDEO_REWARD_ANSWER_TIMEOUT = 20.0f;

    enum class enVideoRewardStatus { Null = 0, Shown = 1, Closed = 2, Finished = 3 };

    struct stCounter {
        int pInterstitial = 0;  // runs ended since the last interstitial
    };
    struct stRequest {
        bool pInterstitial = false;  // an interstitial is due at this game over
        bool pVideoReward = false;   // a rewarded video has been asked for
    };
    // The network's settings (the shipped values of clGameDefs; the command line turns it off).
    struct stSettings {
        bool pNetworkOn = true;  // off: nothing is initialised, every video request fails at once
        std::string pAppKey{clGameDefs::cAD_NETWORK_APP_KEY};
        std::string pPrivacyPolicyUrl{clGameDefs::cAD_NETWORK_PRIVACY_POLICY_URL};
    };
    static stSettings settings;
    static void mResetStatics() { settings = {}; }

    // The player's consent to personalised ads: given only for a known country outside the
    // game data's European list.
    static bool mConsentGiven();

    // Interstitials and banners are suppressed: ads off, a desktop, or (Android) no connection.
    bool mNoAds() const;
    void mShowBanner();
    void mHideBanner();
    bool mIsBannerLoaded() const;
    void mRequestInterstitial();
    bool mIsInterstitialLoaded() const;
    void mShowInterstitial();
    // Asks for a rewarded video; the answer comes as a notification, FAILED at once when the
    // network was never started.
    void mRequestVideoReward();
    bool mIsVideoRewardLoaded() const;
    // Shows the loaded video (restarting the interstitial count); nothing without one.
    void mShowVideoReward();
    // Counts a finished run; every third raises the interstitial request.
    void mAvaliate();
    void mShowTestScreen();
    bool mIsInitialized() const { return pInitialized; }

    // A network report, on the main thread.
    void mOnNetworkEvent(const engine::backends::AdCallback& aCallback);

    stCounter pCounter;
    stRequest pRequest;
    enVideoRewardStatus pVideoRewardStatus = enVideoRewardStatus::Null;
    // Whether this device is a phone or a tablet; taken at creation (tests set it).
    bool pMobileDevice = false;
    bool pInitialized = false;
    int pInterstitialsShown = 0;
    bool pInterstitialShowing = false;  // shown and not yet closed, failed or expired
    // A rewarded request or show the network has not answered yet, and how long it has waited.
    bool pVideoAnswerPending = false;
    float pVideoAnswerWait = 0.0f;

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void mStartNetwork();
    void mOnInterstitial(const engine::backends::AdCallback& aCallback);
    void mOnVideo(const engine::backends::AdCallback& aCallback);
    void mInterstitialGone();
    void mPost(const char* aName);
    int pFocusHandler = 0;
};
