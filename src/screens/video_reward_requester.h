// A screen's own request for a rewarded video: the waiting note it opens, the ad manager's
// answers that belong to it (and to no other screen's request), and the reward given once.
// The screen observes cVIDEO_NOTIFICATIONS and hands each to mOnVideoNotification, which
// only raises flags; its frame calls mProcessVideoReward, which closes the note and answers
// true once when the reward is due. A screen that leaves calls mCancelVideoRequest.
#pragma once

#include <array>
#include <string_view>

class clMenuTouchComponent;

class clVideoRewardRequester {
public:
    // The ad manager's answers a requesting screen observes.
    static constexpr std::array<std::string_view, 4> cVIDEO_NOTIFICATIONS = {
        "NTF_VIDEO_REWARD_SHOWN", "NTF_VIDEO_REWARD_COMPLETE", "NTF_VIDEO_REWARD_LOADED", "NTF_VIDEO_REWARD_FAILED"};
    // One of those answers, by name, to the matching mVideo... operation: false for any other name.
    bool mOnVideoNotification(std::string_view aName);

    // Opens the waiting note and asks the ad manager; false (nothing done) while a request is
    // still waiting for its answer.
    bool mRequestVideo();
    // The screen's watch button pressed: the request, and the button off while it is answered.
    void mRequestVideoFrom(clMenuTouchComponent* aButton);
    void mVideoLoaded();
    void mVideoShown();
    void mVideoFailed();
    void mVideoComplete();
    // Every frame: the note closes when asked to; true once when the reward is to be given.
    bool mProcessVideoReward();
    void mCancelVideoRequest();

    int videoRewardWaitPopup_ID = 0;  // 0: no note open
    bool pKillVideoRewardPopUp = false;
    bool pGiveRewardToPlayer = false;
    // Asked for and not answered yet (failed, or watched to the end).
    bool pVideoRequestPending = false;
    // The reward was given: a second completion gives nothing.
    bool pVideoRewardGiven = false;

protected:
    ~clVideoRewardRequester() = default;
};
