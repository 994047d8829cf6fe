#include "services/ad_manager.h"

void clAdManager::mAvaliate() {
    pRequest.pInterstitial = false;
    pRequest.pVideoReward = false;
    pCounter.pInterstitial += 1;
    if (pCounter.pInterstitial >= cREQUEST_COUNT_INTER) {
        pCounter.pInterstitial = 0;
        pRequest.pInterstitial = true;
    }
}
