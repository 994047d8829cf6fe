// A screen's own request for a rewarded video: the waiting note it opens, the ad manager's
// answers that belong to it (and to no other screen's request), and the reward given once.
// The screen's notification handlers call the mVideo... operations, which only raise flags;
// its frame calls mProcessVideoReward, which closes the note and answers true once when the
// reward is due. A screen that leaves calls mCancelVideoRequest.
#pragma once

class clVideoRewardRequester {
public:
    // Opens the waiting note and asks the ad manager; false (nothing done) while a request is
    // still waiting for its answer.
    bool mRequestVideo();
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
