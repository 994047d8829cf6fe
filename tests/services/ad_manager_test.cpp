// The ad manager against a scripted network: the start-up calls and the consent flag, the
// interstitial pacing across runs, the network's callback sequences turned into notifications
// (from the network's own thread, heard on the main thread), the network off, and the bound
// on a rewarded request nobody answers.
#include "services/ad_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "fakes/scripted_ads.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "flow/game_statics.h"
#include "services/android_tools.h"
#include "test_support.h"
#include "fakes/game_flow_recorder.h"

namespace {

using engine::backends::AdType;
using engine::backends::headless::ScriptedAds;

// Each test calls start() to build a fresh runtime whose scene holds a Recorder, a flow recorder
// and the ad manager, all served by a ScriptedAds that the runtime owns and the fixture only
// points at. The test scripts the network's replies, asks the manager for an ad and calls
// answer(), which delivers the callbacks and then steps a frame so the manager can pass them on.
// Results are read from the Recorder's list, the network's call list and the manager's public
// fields. Game statics outlive a runtime, so they are reset around each one.
constexpr const char* kVideoNames[] = {"NTF_VIDEO_REWARD_LOADED", "NTF_VIDEO_REWARD_FAILED", "NTF_VIDEO_REWARD_SHOWN",
                                       "NTF_VIDEO_REWARD_COMPLETE", "NTF_VIDEO_REWARD_INCOMPLETE"};

// Hears the video notifications, and on which thread.
struct Recorder final : engine::Component {
    // Copies the name, since a view may not outlive the call. Both lists grow together, so
    // threads[i] is the thread that delivered heard[i].
    bool receiveMessage(std::string_view aName, const engine::Message*) override {
        heard.emplace_back(aName);
        threads.push_back(std::this_thread::get_id());
        return true;
    }
    void onCreate() override {
        // Observes all five names, so a notification that should not have come also lands in heard
        // and breaks the exact comparisons.
        for (const char* name : kVideoNames) clNotificationCenter::AddObserver(this, name);
    }
    std::vector<std::string> heard;
    std::vector<std::thread::id> threads;
};


class AdManagerTest : public ::testing::Test {
protected:
    AdManagerTest() { resetGameStatics(); }
    ~AdManagerTest() override {
        // The runtime goes first, so whatever its components do to the statics on their way out is
        // wiped by the reset.
        runtime_.reset();
        resetGameStatics();
    }
    // A runtime on a scripted network, the manager started on its first frame.
    void start(bool networkOn = true, const std::string& country = "US") {
        // Some tests call start() in a loop. From here until they are assigned again, network_,
        // recorder_, flow_ and ads_ point into the destroyed runtime.
        runtime_.reset();
        resetGameStatics();
        // Set after the reset, so it cannot undo them, and before the manager exists, so its first
        // frame already sees them.
        clAdManager::settings.pNetworkOn = networkOn;
        clGameData::pLocalization.pCountry = country;
        auto network = std::make_unique<ScriptedAds>();
        // Taken before the move below leaves the unique_ptr empty; valid as long as runtime_
        // lives.
        network_ = network.get();
        engine::RuntimeOptions options;
        options.echoLog = false;
        options.captureLog = true;
        options.ads = std::move(network);
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        // The Recorder and the flow go in before the manager, so they are there for whatever it
        // does on its first frame.
        recorder_ = runtime_->scene().createNode("Recorder")->addComponent<Recorder>();
        flow_ = runtime_->scene().createNode("Flow")->addComponent<test::GameFlowRecorder>();
        clGameRefs::pGameManager = flow_;
        ads_ = runtime_->scene().createNode("AdManager")->addComponent<clAdManager>();
        ads_->pMobileDevice = true;
        step();
    }
    void step() { runtime_->step(1.0 / 60.0); }
    // The network answers (on its thread) and the main thread hears it on the next frame.
    void answer() {
        network_->deliver();
        step();
    }
    std::vector<std::string> heard() const { return recorder_->heard; }

    std::unique_ptr<engine::Runtime> runtime_;
    ScriptedAds* network_ = nullptr;
    Recorder* recorder_ = nullptr;
    test::GameFlowRecorder* flow_ = nullptr;  // counts the resumes after an interstitial
    clAdManager* ads_ = nullptr;
};

TEST_F(AdManagerTest, StartsTheNetworkInOrderWithTheKeyFromItsSettings) {
    start();
    EXPECT_TRUE(ads_->mIsInitialized());
    const std::vector<std::string> calls = network_->calls();
    const std::vector<std::string> expected = {
        "setAutoCache interstitial on",
        "setAutoCache rewarded video off",
        "disableLocationPermissionCheck",
        "disableWriteExternalStoragePermissionCheck",
        "initialize " + std::string(clGameDefs::cAD_NETWORK_APP_KEY) + " 7 consent",
        "cache interstitial",  // by itself: interstitials cache automatically
        "setBannerAnimation off",
        "setListener banner",
        "setListener interstitial",
        "setListener rewarded video"};
    // The whole list is compared, so an extra, missing or reordered call fails.
    EXPECT_EQ(calls, expected);
    // The expected list is built from the same constant and would match a key of any length, so
    // the length is pinned separately.
    EXPECT_EQ(clGameDefs::cAD_NETWORK_APP_KEY.size(), 48u);
    // The counter starts at the full request count; the pacing test below shows that the very
    // first run is due.
    EXPECT_EQ(ads_->pCounter.pInterstitial, clAdManager::cREQUEST_COUNT_INTER);
}

TEST_F(AdManagerTest, ConsentOnlyForAKnownCountryOutsideEurope) {
    start();
    struct Case {
        const char* country;
        bool consent;
    };
    // Lower case counts like upper case. GB and GI are refused although they are outside the EU,
    // and an empty, one-letter or non-letter code counts as unknown, so it gets no consent.
    for (const Case& c : {Case{"US", true}, Case{"BR", true}, Case{"FR", false}, Case{"fr", false}, Case{"GB", false},
                          Case{"GI", false}, Case{"", false}, Case{"X", false}, Case{"1A", false}}) {
        // The whole structure is replaced, so nothing worked out for the previous country carries
        // over into mInitiate.
        clGameData::pLocalization = {};
        clGameData::pLocalization.pCountry = c.country;
        clGameData::mInitiate();
        EXPECT_EQ(clAdManager::mConsentGiven(), c.consent) << '"' << c.country << '"';
    }
}

TEST_F(AdManagerTest, InterstitialsAtRunsOneFourAndSeven) {
    start();
    std::vector<int> due;
    for (int run = 1; run <= 9; ++run) {
        ads_->mAvaliate();
        // No interstitial is shown in this loop, yet the flag is true after run 1 and false after
        // run 2: mAvaliate works it out afresh on each call.
        if (ads_->pRequest.pInterstitial) due.push_back(run);
    }
    EXPECT_EQ(due, (std::vector<int>{1, 4, 7}));
}

TEST_F(AdManagerTest, AVideoAfterRunTwoMovesTheNextInterstitialToRunFive) {
    start();
    std::vector<int> due;
    for (int run = 1; run <= 8; ++run) {
        ads_->mAvaliate();
        if (ads_->pRequest.pInterstitial) due.push_back(run);
        if (run == 2) {
            // One answer delivers the load, the next plays the video to its end. That restarts the
            // spacing: runs 3, 4 and 5 are counted, so 5 is due instead of 4, and 8 follows three
            // runs later.
            ads_->mRequestVideoReward();
            answer();
            ASSERT_TRUE(ads_->mIsVideoRewardLoaded());
            ads_->mShowVideoReward();
            answer();
        }
    }
    EXPECT_EQ(due, (std::vector<int>{1, 5, 8}));
}

TEST_F(AdManagerTest, NetworkCallbackSequencesBecomeNotifications) {
    using Load = ScriptedAds::Load;
    using End = ScriptedAds::VideoEnd;
    struct Case {
        const char* name;
        Load load;
        End end;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"watched", Load::Succeed, End::FinishThenClose,
         {"NTF_VIDEO_REWARD_LOADED", "NTF_VIDEO_REWARD_SHOWN", "NTF_VIDEO_REWARD_COMPLETE"}},
        {"closed early", Load::Succeed, End::CloseEarly,
         {"NTF_VIDEO_REWARD_LOADED", "NTF_VIDEO_REWARD_SHOWN", "NTF_VIDEO_REWARD_INCOMPLETE"}},
        // A close reported as finished with no finished report still earns the reward.
        {"closed as finished", Load::Succeed, End::CloseAsFinished,
         {"NTF_VIDEO_REWARD_LOADED", "NTF_VIDEO_REWARD_SHOWN", "NTF_VIDEO_REWARD_COMPLETE"}},
        {"load fails", Load::Fail, End::FinishThenClose, {"NTF_VIDEO_REWARD_FAILED"}},
    };
    for (const Case& c : cases) {
        start();
        // Scripted after start(), which creates the network, and before the request that uses up
        // the script.
        network_->scriptLoads(AdType::RewardedVideo, {c.load});
        network_->scriptVideos({c.end});
        ads_->mRequestVideoReward();
        EXPECT_TRUE(heard().empty()) << c.name;  // nothing before the network answers
        answer();
        // The screen's answer to LOADED: show it.
        if (!heard().empty() && heard().back() == "NTF_VIDEO_REWARD_LOADED") ads_->mShowVideoReward();
        // When the load failed nothing was shown, so this second answer must add nothing to the
        // list.
        answer();
        EXPECT_EQ(heard(), c.heard) << c.name;
        // The callbacks come from the network's thread, but the notifications must arrive on the
        // thread that steps the runtime, which is this one.
        for (std::thread::id id : recorder_->threads) EXPECT_EQ(id, std::this_thread::get_id()) << c.name;
        // Closed is the final status for an early close as well as a watched video, so only the
        // notification tells whether the reward was earned.
        EXPECT_EQ(ads_->pVideoRewardStatus,
                  c.load == Load::Fail ? clAdManager::enVideoRewardStatus::Null : clAdManager::enVideoRewardStatus::Closed)
            << c.name;
        EXPECT_FALSE(ads_->pRequest.pVideoReward) << c.name;
    }
}

TEST_F(AdManagerTest, NetworkOffStartsNothingAndRefusesVideosAtOnce) {
    start(false);
    EXPECT_FALSE(ads_->mIsInitialized());
    // Not even the settings made before "initialize" reach a network that is switched off.
    EXPECT_TRUE(network_->calls().empty());
    EXPECT_TRUE(ads_->mNoAds());
    EXPECT_FALSE(ads_->mIsInterstitialLoaded());
    ads_->mRequestVideoReward();
    // In the same call: the waiting screen hears it before the next frame.
    EXPECT_EQ(heard(), (std::vector<std::string>{"NTF_VIDEO_REWARD_FAILED"}));
    EXPECT_FALSE(ads_->pRequest.pVideoReward);
    // Showing without a loaded ad must be harmless here: the call list stays empty.
    ads_->mShowVideoReward();
    ads_->mShowInterstitial();
    EXPECT_TRUE(network_->calls().empty());
}

TEST_F(AdManagerTest, AnUnansweredRequestIsGivenUpAfterTwentySecondsAndALateLoadIsKept) {
    start();
    // A late load is held back by deliver() and only comes out through deliverLate().
    network_->scriptLoads(AdType::RewardedVideo, {ScriptedAds::Load::Late});
    ads_->mRequestVideoReward();
    network_->deliver();
    // 19 * 60 frames of 1/60 s make 19 seconds; the next loop brings it to 21. The limit of 20
    // falls between the two checks, so neither depends on the exact frame.
    for (int f = 0; f < 19 * 60; ++f) step();
    EXPECT_TRUE(heard().empty());
    for (int f = 0; f < 2 * 60; ++f) step();
    EXPECT_EQ(heard(), (std::vector<std::string>{"NTF_VIDEO_REWARD_FAILED"}));
    EXPECT_TRUE(runtime_->log().contains("WARNING: The rewarded video got no answer in time"));
    // The video arrives after all: nobody waits for it now, but the next request takes it at once.
    network_->deliverLate();
    step();
    // Still only the earlier FAILED: the late load is kept without being announced.
    EXPECT_EQ(heard().size(), 1u);
    ads_->mRequestVideoReward();
    // No frame is stepped after the request, so LOADED must come from within the call itself.
    EXPECT_EQ(heard().back(), "NTF_VIDEO_REWARD_LOADED");
}

TEST_F(AdManagerTest, AnAndroidPhoneWithoutANetworkShowsNoInterstitial) {
    start();
    answer();
    ASSERT_TRUE(ads_->mIsInterstitialLoaded());
    // Set only after the check above, so the refusal below concerns an ad that really is loaded.
    clAndroidTools::pOnAndroid = true;  // and no plug-in to say it is connected
    EXPECT_TRUE(ads_->mNoAds());
    EXPECT_FALSE(ads_->mIsInterstitialLoaded());
    clAndroidTools::pOnAndroid = false;
}

TEST_F(AdManagerTest, InterstitialsOnlyOnPhonesAndEachEndResumesTheFlowOnce) {
    using End = ScriptedAds::InterstitialEnd;
    for (End end : {End::Close, End::FailToShow, End::Expire, End::RefuseAtOnce}) {
        start();
        answer();  // the automatic load
        // The same loaded ad is refused and then offered again, so the device flag alone decides.
        ads_->pMobileDevice = false;
        EXPECT_FALSE(ads_->mIsInterstitialLoaded()) << "a desktop shows none";
        ads_->pMobileDevice = true;
        ASSERT_TRUE(ads_->mIsInterstitialLoaded());
        network_->scriptInterstitials({end});
        // The manager is new in each round, so this is its first run and an interstitial is due.
        ads_->mAvaliate();
        ASSERT_TRUE(ads_->pRequest.pInterstitial);
        ads_->mShowInterstitial();
        answer();
        answer();  // anything more the network says changes nothing
        // Exactly one resume for every ending, even when the network refuses to show the ad at
        // all.
        EXPECT_EQ(flow_->count("ShowGameResults"), 1) << static_cast<int>(end);
        EXPECT_FALSE(ads_->pRequest.pInterstitial) << static_cast<int>(end);
        // Failing to show and expiring still count as shown; only an immediate refusal does not.
        EXPECT_EQ(ads_->pInterstitialsShown, end == End::RefuseAtOnce ? 0 : 1);
    }
}

}  // namespace
