/*
 * Tracks one screen's request for a rewarded video, from the waiting note to the reward. The
 * notification handlers act only while pVideoRequestPending is set, and leave closing the note and
 * granting the reward to mProcessVideoReward through two flags. A failure or a completion ends the
 * request.
 */
#include "screens/video_reward_requester.h"

#include <algorithm>

#include "core/game_refs.h"
#include "services/ad_manager.h"
#include "ui/loc_strings.h"
#include "ui/menu_touch_component.h"
#include "ui/popup_manager.h"

bool clVideoRewardRequester::mOnVideoNotification(std::string_view aName) {
    if (aName == "NTF_VIDEO_REWARD_SHOWN") {
        mVideoShown();
    } else if (aName == "NTF_VIDEO_REWARD_COMPLETE") {
        mVideoComplete();
    } else if (aName == "NTF_VIDEO_REWARD_LOADED") {
        mVideoLoaded();
    } else if (aName == "NTF_VIDEO_REWARD_FAILED") {
        mVideoFailed();
    } else {
        return false;
    }
    return true;
}

// The button goes off only if the request was accepted; nothing here turns it on again.
void clVideoRewardRequester::mRequestVideoFrom(clMenuTouchComponent* aButton) {
    if (mRequestVideo() && aButton) aButton->SetInputEnabled(false);
}

bool clVideoRewardRequester::mRequestVideo() {
    // Refused too while the old note is still open, and for good once the reward was given.
    if (pVideoRequestPending || videoRewardWaitPopup_ID > 0 || pVideoRewardGiven) return false;
    if (clPopupManager* popups = clPopupManager::GetInstance()) {
        // A negative id is stored as 0, which means no note.
        videoRewardWaitPopup_ID = std::max(
            0, popups->RequestPopupNoButtons(clPopupManager::POPUP_ID_NO_BUTTONS_SPINNER, "",
                                             clLocStrings::mGet(clLocStrings::cLST_POPUP_MSG_PLEASE_WAIT_VIDEO), "", false, 0.0f));
    }
    // Set before asking, because the ad manager can post its answer from inside the call and the
    // handlers ignore answers when nothing is pending.
    pVideoRequestPending = true;
    if (clAdManager* ads = clGameRefs::pAdManager.get()) {
        ads->mRequestVideoReward();
    } else {
        mVideoFailed();
    }
    return true;
}

void clVideoRewardRequester::mVideoLoaded() {
    if (!pVideoRequestPending) return;  // another screen's video
    if (clAdManager* ads = clGameRefs::pAdManager.get()) ads->mShowVideoReward();
}

void clVideoRewardRequester::mVideoShown() {
    // The request stays pending: the video is only starting, and mVideoComplete still needs the
    // flag.
    if (pVideoRequestPending) pKillVideoRewardPopUp = true;
}

void clVideoRewardRequester::mVideoFailed() {
    if (!pVideoRequestPending) return;
    pVideoRequestPending = false;
    pKillVideoRewardPopUp = true;
}

void clVideoRewardRequester::mVideoComplete() {
    // Only the answer to this screen's own request, and only once.
    if (!pVideoRequestPending) return;
    pVideoRequestPending = false;
    pKillVideoRewardPopUp = true;
    pGiveRewardToPlayer = true;
}

bool clVideoRewardRequester::mProcessVideoReward() {
    if (pKillVideoRewardPopUp) {
        pKillVideoRewardPopUp = false;
        if (videoRewardWaitPopup_ID > 0) {
            if (clPopupManager* popups = clPopupManager::GetInstance()) popups->RequestDismissPopUp(videoRewardWaitPopup_ID);
        }
        videoRewardWaitPopup_ID = 0;
    }
    if (!pGiveRewardToPlayer) return false;
    pGiveRewardToPlayer = false;
    if (pVideoRewardGiven) return false;
    pVideoRewardGiven = true;
    return true;
}

// Late answers find nothing pending and are ignored. pVideoRewardGiven is kept, so cancelling
// doesn't allow a second reward.
void clVideoRewardRequester::mCancelVideoRequest() {
    if (videoRewardWaitPopup_ID > 0) {
        if (clPopupManager* popups = clPopupManager::GetInstance()) popups->RemovePopupByID(videoRewardWaitPopup_ID);
    }
    videoRewardWaitPopup_ID = 0;
    pVideoRequestPending = false;
    pKillVideoRewardPopUp = false;
    pGiveRewardToPlayer = false;
}
