#include "services/ad_manager.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "core/aux_functions.h"
#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/backends/focus.h"
#include "engine/log.h"
#include "engine/main_thread_queue.h"
#include "engine/time.h"
#include "services/android_tools.h"

namespace {
using engine::backends::AdCallback;
using engine::backends::AdEvent;
using engine::backends::AdType;
using engine::backends::adBit;
}  // namespace

clAdManager::stSettings clAdManager::settings;

bool clAdManager::mConsentGiven() {
    const clGameData::stLocalization& locale = clGameData::pLocalization;
    if (locale.pEurope) return false;
    // An unknown country may well be a European one: no consent without knowing.
    std::string country = locale.pCountry;
    if (country.size() != 2 || !std::all_of(country.begin(), country.end(), [](unsigned char c) { return std::isalpha(c); })) {
        return false;
    }
    std::transform(country.begin(), country.end(), country.begin(), [](unsigned char c) { return std::toupper(c); });
    return std::find(clGameData::cCOUNTRY_CODES_EU.begin(), clGameData::cCOUNTRY_CODES_EU.end(), country) ==
           clGameData::cCOUNTRY_CODES_EU.end();
}

void clAdManager::onCreate() {
    pMobileDevice = clAuxFunctions::mIsMobile();
    engine::ComponentRef<clAdManager> self = this;
    pFocusHandler = engine::backends::addFocusHandler([self](bool aHasFocus) {
        clAdManager* ads = self.get();
        if (ads && aHasFocus && ads->pInitialized) engine::backends::ads().onResume(AdType::Banner);
    });
}

void clAdManager::onDestroy() {
    engine::backends::removeFocusHandler(pFocusHandler);
    if (!pInitialized) return;
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) {
        engine::backends::ads().setListener(type, {});
    }
}

void clAdManager::onFirstFrame() {
    if (!cENABLED || !settings.pNetworkOn) {
        engine::log().info("Ads are off: the ad network is not started");
        return;
    }
    mStartNetwork();
    // The first run to end asks for an interstitial.
    pCounter.pInterstitial = cREQUEST_COUNT_INTER;
}

void clAdManager::mStartNetwork() {
    engine::backends::Ads& network = engine::backends::ads();
    network.setAutoCache(AdType::Interstitial, true);
    network.setAutoCache(AdType::RewardedVideo, false);
    network.disableLocationPermissionCheck();
    network.disableWriteExternalStoragePermissionCheck();
    network.initialize(settings.pAppKey,
                       adBit(AdType::Interstitial) | adBit(AdType::Banner) | adBit(AdType::RewardedVideo),
                       mConsentGiven());
    network.setBannerAnimation(false);
    // The network may report from a thread of its own: every report is handed to the main
    // thread, and dropped there if the manager is gone by then.
    engine::MainThreadQueue* queue = &engine::mainThreadQueue();
    engine::ComponentRef<clAdManager> self = this;
    engine::backends::AdListener relay = [queue, self](const AdCallback& aCallback) {
        queue->post([self, aCallback] {
            if (clAdManager* ads = self.get()) ads->mOnNetworkEvent(aCallback);
        });
    };
    for (AdType type : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo}) network.setListener(type, relay);
    pInitialized = network.isInitialized();
    if (!pInitialized) engine::log().warning("The ad network did not start: no ads this time");
}

bool clAdManager::mNoAds() const {
    if (!cENABLED || !pInitialized || !pMobileDevice) return true;
    // On Android only when the phone can reach a network.
    return clAndroidTools::pOnAndroid && !clAndroidTools::mIsConnected();
}

void clAdManager::mShowBanner() {
    if (!mNoAds()) engine::backends::ads().show(AdType::Banner);
}

void clAdManager::mHideBanner() {
    if (pInitialized) engine::backends::ads().hide(AdType::Banner);
}

bool clAdManager::mIsBannerLoaded() const { return pInitialized && engine::backends::ads().isLoaded(AdType::Banner); }

void clAdManager::mRequestInterstitial() {
    if (!mNoAds()) engine::backends::ads().cache(AdType::Interstitial);
}

bool clAdManager::mIsInterstitialLoaded() const {
    return !mNoAds() && engine::backends::ads().isLoaded(AdType::Interstitial);
}

void clAdManager::mShowInterstitial() {
    if (mNoAds()) return;
    pInterstitialShowing = true;
    if (!engine::backends::ads().show(AdType::Interstitial)) {
        engine::log().warning("The interstitial could not be shown");
        mInterstitialGone();
        return;
    }
    ++pInterstitialsShown;
}

void clAdManager::mRequestVideoReward() {
    pRequest.pVideoReward = true;
    if (!pInitialized) {
        // No network to ask: the requester hears so at once, and its waiting note closes.
        pRequest.pVideoReward = false;
        engine::log().info("Rewarded video refused: the ad network is not started");
        mPost("NTF_VIDEO_REWARD_FAILED");
        return;
    }
    pVideoAnswerPending = true;
    pVideoAnswerWait = 0.0f;
    if (engine::backends::ads().isLoaded(AdType::RewardedVideo)) {
        // One is ready from an earlier request: no need to wait for the network.
        pVideoAnswerPending = false;
        mPost("NTF_VIDEO_REWARD_LOADED");
        return;
    }
    engine::backends::ads().cache(AdType::RewardedVideo);
}

bool clAdManager::mIsVideoRewardLoaded() const {
    return pInitialized && engine::backends::ads().isLoaded(AdType::RewardedVideo);
}

void clAdManager::mShowVideoReward() {
    if (!mIsVideoRewardLoaded()) return;
    pCounter.pInterstitial = 0;
    pRequest.pVideoReward = false;
    pVideoRewardStatus = enVideoRewardStatus::Null;
    pVideoAnswerPending = true;
    pVideoAnswerWait = 0.0f;
    if (!engine::backends::ads().show(AdType::RewardedVideo)) {
        pVideoAnswerPending = false;
        engine::log().warning("The rewarded video could not be shown");
        mPost("NTF_VIDEO_REWARD_FAILED");
    }
}

void clAdManager::mAvaliate() {
    pRequest.pInterstitial = false;
    pRequest.pVideoReward = false;
    pCounter.pInterstitial += 1;
    // At least, not exactly: the count starts above the mark so the first run ends with one.
    if (pCounter.pInterstitial >= cREQUEST_COUNT_INTER) {
        pCounter.pInterstitial = 0;
        pRequest.pInterstitial = true;
    }
}

void clAdManager::mShowTestScreen() {
    if (pInitialized) engine::backends::ads().showTestScreen();
}

void clAdManager::onUpdate() {
    if (!pVideoAnswerPending) return;
    // The network runs on real time, whatever the game's time scale.
    pVideoAnswerWait += engine::time().unscaledFrameTime();
    if (pVideoAnswerWait < cVIDEO_REWARD_ANSWER_TIMEOUT) return;
    pVideoAnswerPending = false;
    pRequest.pVideoReward = false;
    engine::log().warning("The rewarded video got no answer in time; the request is given up");
    mPost("NTF_VIDEO_REWARD_FAILED");
}

void clAdManager::mPost(const char* aName) { clNotificationCenter::PostNotification(this, aName); }

void clAdManager::mOnNetworkEvent(const AdCallback& aCallback) {
    switch (aCallback.type) {
        case AdType::Interstitial:
            mOnInterstitial(aCallback);
            break;
        case AdType::RewardedVideo:
            mOnVideo(aCallback);
            break;
        case AdType::Banner:
            break;  // banner events change nothing
    }
}

void clAdManager::mInterstitialGone() {
    pRequest.pInterstitial = false;
    if (!pInterstitialShowing) return;
    pInterstitialShowing = false;
    // Once per interstitial shown, however it ended: the flow waits for nothing else.
    if (clGameFlow* flow = clGameRefs::pGameManager.get()) flow->mShowGameResults();
}

void clAdManager::mOnInterstitial(const AdCallback& aCallback) {
    engine::log().info("Interstitial " + std::string(engine::backends::adEventName(aCallback.event)));
    switch (aCallback.event) {
        case AdEvent::Closed:
        case AdEvent::ShowFailed:
            mInterstitialGone();
            break;
        case AdEvent::FailedToLoad:
        case AdEvent::Expired:
            // A failed or expired one is no longer due; one on show that expires ends the wait.
            mInterstitialGone();
            break;
        case AdEvent::Loaded:
        case AdEvent::Shown:
        case AdEvent::Clicked:
        case AdEvent::Finished:
            break;
    }
}

void clAdManager::mOnVideo(const AdCallback& aCallback) {
    switch (aCallback.event) {
        case AdEvent::Loaded:
            engine::log().info("Rewarded video loaded");
            if (!pRequest.pVideoReward) {
                // Given up on already (or never asked for): it stays loaded for the next request.
                engine::log().info("Rewarded video loaded with no request waiting for it");
                return;
            }
            pVideoAnswerPending = false;
            mPost("NTF_VIDEO_REWARD_LOADED");
            break;
        case AdEvent::FailedToLoad:
            engine::log().info("Rewarded video failed to load");
            pRequest.pVideoReward = false;
            pVideoAnswerPending = false;
            mPost("NTF_VIDEO_REWARD_FAILED");
            break;
        case AdEvent::Shown:
            engine::log().info("Rewarded video shown");
            pVideoRewardStatus = enVideoRewardStatus::Shown;
            pVideoAnswerPending = false;
            mPost("NTF_VIDEO_REWARD_SHOWN");
            break;
        case AdEvent::Finished: {
            char amount[32];
            std::snprintf(amount, sizeof amount, "%g", aCallback.amount);
            engine::log().info("Rewarded video finished: " + std::string(amount) + " " + aCallback.rewardName);
            pVideoRewardStatus = enVideoRewardStatus::Finished;
            break;
        }
        case AdEvent::Closed:
            pVideoAnswerPending = false;
            // A close reported as finished earns the reward even without the finished report.
            if (pVideoRewardStatus == enVideoRewardStatus::Finished || aCallback.finished) {
                engine::log().info("NTF_VIDEO_REWARD_COMPLETE");
                pVideoRewardStatus = enVideoRewardStatus::Closed;
                mPost("NTF_VIDEO_REWARD_COMPLETE");
            } else {
                engine::log().info("Rewarded video closed unfinished");
                pVideoRewardStatus = enVideoRewardStatus::Closed;
                mPost("NTF_VIDEO_REWARD_INCOMPLETE");
            }
            break;
        case AdEvent::ShowFailed:
        case AdEvent::Clicked:
        case AdEvent::Expired:
            break;  // the answer timeout covers a show that never comes
    }
}
