// The scripted network: its reports wait for deliver() and then come from a thread of its own,
// in the order the calls made them.
#include "fakes/scripted_ads.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

namespace {

using engine::backends::AdCallback;
using engine::backends::AdEvent;
using engine::backends::AdType;
using engine::backends::headless::ScriptedAds;

// Walks one type through a failed load and then a late one, checking after each delivery what the
// listener has heard. The listener runs on the network thread, but deliver() joins that thread, so
// the test can read events without the lock.
TEST(ScriptedAds, ReportsComeFromItsOwnThreadOnlyWhenDelivered) {
    ScriptedAds ads;
    std::mutex mutex;
    std::vector<AdEvent> events;
    std::vector<std::thread::id> threads;
    ads.setListener(AdType::RewardedVideo, [&](const AdCallback& c) {
        std::lock_guard lock(mutex);
        events.push_back(c.event);
        threads.push_back(std::this_thread::get_id());
    });
    ads.initialize("key", 7, true);
    ads.scriptLoads(AdType::RewardedVideo, {ScriptedAds::Load::Fail, ScriptedAds::Load::Late});
    ads.cache(AdType::RewardedVideo);
    // The failure is queued at once but not heard; initialize() added nothing, as no type was set
    // to load by itself.
    EXPECT_EQ(ads.pending(), 1);
    EXPECT_TRUE(events.empty());
    ads.deliver();
    ads.cache(AdType::RewardedVideo);  // late: held back
    // reports_ is empty here, so no thread starts and the late load stays in late_.
    ads.deliver();
    EXPECT_FALSE(ads.isLoaded(AdType::RewardedVideo));
    ads.deliverLate();
    EXPECT_TRUE(ads.isLoaded(AdType::RewardedVideo));
    EXPECT_EQ(events, (std::vector<AdEvent>{AdEvent::FailedToLoad, AdEvent::Loaded}));
    for (std::thread::id id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

// Each case uses a fresh network, so no scripted end or loaded flag carries over to the next.
TEST(ScriptedAds, VideoEndsAsScripted) {
    struct Case {
        ScriptedAds::VideoEnd end;
        std::vector<AdEvent> events;
        bool finished;
    };
    for (const Case& c : {Case{ScriptedAds::VideoEnd::FinishThenClose, {AdEvent::Shown, AdEvent::Finished, AdEvent::Closed}, true},
                          Case{ScriptedAds::VideoEnd::CloseEarly, {AdEvent::Shown, AdEvent::Closed}, false},
                          Case{ScriptedAds::VideoEnd::CloseAsFinished, {AdEvent::Shown, AdEvent::Closed}, true}}) {
        ScriptedAds ads;
        std::vector<AdCallback> heard;
        ads.setListener(AdType::RewardedVideo, [&](const AdCallback& cb) { heard.push_back(cb); });
        ads.initialize("key", 7, true);
        ads.scriptVideos({c.end});
        ads.cache(AdType::RewardedVideo);
        ads.deliver();
        ASSERT_TRUE(ads.show(AdType::RewardedVideo));
        // Drops the Loaded report from the first delivery, leaving only what show() caused.
        heard.clear();
        ads.deliver();
        std::vector<AdEvent> events;
        for (const AdCallback& cb : heard) events.push_back(cb.event);
        EXPECT_EQ(events, c.events);
        // The last report is Closed, whose flag tells the outcome: CloseAsFinished sets it with no
        // Finished report before it.
        EXPECT_EQ(heard.back().finished, c.finished);
    }
}

}  // namespace
