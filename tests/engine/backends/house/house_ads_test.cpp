// The desktop's house network: loads on the next frame, cards through the game's presenter,
// a card run to its end counts as watched, no banners, nothing before it is started.
#include "engine/backends/house/house_ads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace {

using engine::backends::AdCallback;
using engine::backends::AdCard;
using engine::backends::AdEvent;
using engine::backends::AdType;

// Holds the card the network asked for; the test closes it.
struct Presenter final : engine::backends::AdPresenter {
    // A refusal returns before anything is stored, so a refused card never appears in `cards`. An
    // accepted card's callback is kept, and the test ends the card by calling it: true for a card
    // run to its end, false for one closed early.
    bool presentCard(const AdCard& card, std::function<void(bool)> closed) override {
        if (refuse) return false;
        cards.push_back(card);
        close = std::move(closed);
        return true;
    }
    bool refuse = false;
    std::vector<AdCard> cards;
    std::function<void(bool)> close;
};

class HouseAdsTest : public ::testing::Test {
protected:
    // No ad network is set in the options, so the runtime supplies its own. Each report becomes
    // one line of text, such as "rewarded video closed (finished)", which lets a test compare
    // event order and the finished flag in one go. The log is captured so that warnings can be
    // searched.
    HouseAdsTest() {
        engine::RuntimeOptions options;
        options.echoLog = false;
        options.captureLog = true;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        for (AdType type : {AdType::Interstitial, AdType::Banner, AdType::RewardedVideo}) {
            ads().setListener(type, [this](const AdCallback& c) {
                heard.push_back(std::string(engine::backends::adTypeName(c.type)) + " " +
                                std::string(engine::backends::adEventName(c.event)) + (c.finished ? " (finished)" : ""));
            });
        }
    }
    engine::backends::Ads& ads() { return runtime_->ads(); }
    void step() { runtime_->step(1.0 / 60.0); }
    // Whatever the network reports while starting is cleared, so a test that calls this begins
    // with an empty `heard`.
    void start() {
        ads().setAutoCache(AdType::Interstitial, true);
        ads().initialize("5c2e8f41a07b93d6e15f4a28c9b0376d2e81f5a94c03b7e6", 7, false);
        step();
        heard.clear();
    }
    std::unique_ptr<engine::Runtime> runtime_;
    std::vector<std::string> heard;
};

TEST_F(HouseAdsTest, IsTheRuntimesNetworkUnlessAnotherIsGiven) {
    EXPECT_NE(dynamic_cast<engine::backends::house::HouseAds*>(&ads()), nullptr);
    // The free ads() must reach the same object as the runtime, or game code using it would talk
    // to a different network.
    EXPECT_EQ(&engine::backends::ads(), &ads());
}

TEST_F(HouseAdsTest, NothingLoadsBeforeItIsStartedOrWithoutAKey) {
    // A request made too early is not swallowed: it is answered with a failure on the next step,
    // so a caller waiting for a report still gets one.
    ads().cache(AdType::RewardedVideo);
    step();
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded video failed to load"}));
    ads().initialize("", 7, true);
    EXPECT_FALSE(ads().isInitialized());
    EXPECT_TRUE(runtime_->log().contains("WARNING: House ads: no application key"));
}

TEST_F(HouseAdsTest, AVideoLoadsOnTheNextFrameAndACardRunToItsEndIsWatched) {
    start();
    Presenter presenter;
    ads().setPresenter(&presenter);
    ads().cache(AdType::RewardedVideo);
    // cache() changes nothing by itself; both the loaded state and the report arrive with the next
    // step.
    EXPECT_FALSE(ads().isLoaded(AdType::RewardedVideo));
    EXPECT_TRUE(heard.empty());
    step();
    EXPECT_TRUE(ads().isLoaded(AdType::RewardedVideo));
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded video loaded"}));
    ASSERT_TRUE(ads().show(AdType::RewardedVideo));
    ASSERT_EQ(presenter.cards.size(), 1u);
    EXPECT_EQ(presenter.cards[0].seconds, engine::backends::house::HouseAds::kVideoSeconds);
    // Showing a card uses up its load, even while the card is still open.
    EXPECT_FALSE(ads().isLoaded(AdType::RewardedVideo));
    EXPECT_FALSE(ads().show(AdType::RewardedVideo)) << "one card at a time, and none loaded";
    presenter.close(true);
    presenter.close(true);  // a second close is nothing
    step();
    // The failed second show() is reported too, between "shown" and the end of the first card.
    // "finished" comes before "closed", and the repeated close adds no lines.
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded video loaded", "rewarded video shown", "rewarded video show failed",
                                               "rewarded video finished", "rewarded video closed (finished)"}));
}

TEST_F(HouseAdsTest, ACardClosedEarlyIsNotWatchedAndCardsTakeTurns) {
    start();
    Presenter presenter;
    ads().setPresenter(&presenter);
    // Two rounds are needed: one card alone could not show that the design changes from one to the
    // next.
    for (int i = 0; i < 2; ++i) {
        ads().cache(AdType::RewardedVideo);
        step();
        ASSERT_TRUE(ads().show(AdType::RewardedVideo));
        presenter.close(false);
        step();
    }
    // Closing with false gives a plain "closed", without the flag, and no "finished" at any point.
    EXPECT_EQ(heard.back(), "rewarded video closed");
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "rewarded video finished"), 0);
    ASSERT_EQ(presenter.cards.size(), 2u);
    EXPECT_NE(presenter.cards[0].design, presenter.cards[1].design);
}

TEST_F(HouseAdsTest, WithoutAPresenterNothingShowsAndThereAreNoBanners) {
    start();
    ads().cache(AdType::RewardedVideo);
    // The banner request fails on the same step on which the video loads, and the reports keep the
    // order of the requests.
    ads().cache(AdType::Banner);
    step();
    EXPECT_FALSE(ads().show(AdType::RewardedVideo));
    Presenter refusing;
    refusing.refuse = true;
    ads().setPresenter(&refusing);
    EXPECT_FALSE(ads().show(AdType::RewardedVideo));
    // The load is spent only when the presenter accepts the card, so the game can try again later.
    EXPECT_TRUE(ads().isLoaded(AdType::RewardedVideo)) << "a refused card stays loaded";
    step();
    // Both failed attempts are reported, the one with no presenter and the one refused.
    EXPECT_EQ(heard, (std::vector<std::string>{"rewarded video loaded", "banner failed to load", "rewarded video show failed",
                                               "rewarded video show failed"}));
}

TEST_F(HouseAdsTest, InterstitialsCacheByThemselvesAgainAfterEachCard) {
    Presenter presenter;
    ads().setPresenter(&presenter);
    ads().setAutoCache(AdType::Interstitial, true);
    // start() is not used here because it clears `heard`, and this test wants the first
    // "interstitial loaded" in its list.
    ads().initialize("5c2e8f41a07b93d6e15f4a28c9b0376d2e81f5a94c03b7e6", 7, true);
    step();
    ASSERT_TRUE(ads().isLoaded(AdType::Interstitial));
    ASSERT_TRUE(ads().show(AdType::Interstitial));
    EXPECT_EQ(presenter.cards.back().type, AdType::Interstitial);
    presenter.close(true);
    step();
    EXPECT_TRUE(ads().isLoaded(AdType::Interstitial));
    // Closing the card sets off the next load, which is complete within the same step. Although
    // the card was closed with true, an interstitial gives neither a "finished" event nor the
    // flag.
    EXPECT_EQ(heard, (std::vector<std::string>{"interstitial loaded", "interstitial shown", "interstitial closed",
                                               "interstitial loaded"}));
}

TEST_F(HouseAdsTest, AListenerRemovedHearsNothingMore) {
    start();
    ads().cache(AdType::RewardedVideo);
    // The load is already under way when the listener goes, so its report must be dropped; calling
    // an empty std::function would throw.
    ads().setListener(AdType::RewardedVideo, {});
    step();
    EXPECT_TRUE(heard.empty());
}

}  // namespace
