#include "services/ad_manager.h"

#include "core/notification_center.h"

void clAdManager::mAvaliate() {
    pRequest.pInterstitial = false;
    pRequest.pVideoReward = false;
    pCounter.pInterstitial += 1;
    if (pCounter.pInterstitial >= cREQUEST_COUNT_INTER) {
        pCounter.pInterstitial = 0;
        pRequest.pInterstitial = true;
    }
}

void clAdManager::mRequestVideoReward() {
    // Without a network there is no video to load: the requester hears so at once.
    clNotificationCenter::PostNotification(this, "NTF_VIDEO_REWARD_FAILED");
}

void clAdManager::mShowVideoReward() { clNotificationCenter::PostNotification(this, "NTF_VIDEO_REWARD_FAILED"); }
