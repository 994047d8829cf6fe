/*
 * Turns calls into queued AdCallback values and replays them later from a short-lived thread.
 * cache() and show() take the next scripted outcome, update the slot's flags and append to
 * reports_, while late loads go to late_. deliver() and deliverLate() empty those lists into
 * runOnNetworkThread(), which marks a slot loaded just before its listener hears of it. mutex_
 * guards the shared state and listenerMutex_ the running listener; where both are needed,
 * listenerMutex_ is taken first. A successful show therefore needs initialize, cache and a
 * delivery before it.
 */
#include "fakes/scripted_ads.h"

#include <thread>

namespace engine::backends::headless {

namespace {
std::size_t slotOf(AdType type) {
    switch (type) {
        case AdType::Interstitial: return 0;
        case AdType::Banner: return 1;
        case AdType::RewardedVideo: return 2;
    }
    // Reached only by a value outside the three kinds; it falls back to an index that slots_ has.
    return 0;
}
}  // namespace

ScriptedAds::~ScriptedAds() = default;

ScriptedAds::Slot& ScriptedAds::slot(AdType type) { return slots_[slotOf(type)]; }
const ScriptedAds::Slot& ScriptedAds::slot(AdType type) const { return slots_[slotOf(type)]; }

// Locks mutex_ itself, and that mutex is not recursive, so callers record first and lock
// afterwards.
void ScriptedAds::record(std::string call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

std::vector<std::string> ScriptedAds::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

int ScriptedAds::pending() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(reports_.size());
}

void ScriptedAds::scriptLoads(AdType type, std::initializer_list<Load> loads) {
    std::lock_guard lock(mutex_);
    for (Load load : loads) slot(type).loads.push_back(load);
}

void ScriptedAds::scriptInterstitials(std::initializer_list<InterstitialEnd> ends) {
    std::lock_guard lock(mutex_);
    for (InterstitialEnd end : ends) interstitialEnds_.push_back(end);
}

void ScriptedAds::scriptVideos(std::initializer_list<VideoEnd> ends) {
    std::lock_guard lock(mutex_);
    for (VideoEnd end : ends) videoEnds_.push_back(end);
}

// Takes no lock: the caller must already hold mutex_. The reward, 10 coins, travels only on
// Finished, while the finished flag is passed in because Closed carries it.
void ScriptedAds::queue(AdType type, AdEvent event, bool finished) {
    AdCallback callback;
    callback.type = type;
    callback.event = event;
    callback.finished = finished;
    if (event == AdEvent::Finished) {
        callback.amount = 10.0;
        callback.rewardName = "coins";
    }
    reports_.push_back(std::move(callback));
}

void ScriptedAds::setAutoCache(AdType type, bool on) {
    record("setAutoCache " + std::string(adTypeName(type)) + (on ? " on" : " off"));
    std::lock_guard lock(mutex_);
    slot(type).autoCache = on;
}

void ScriptedAds::disableLocationPermissionCheck() { record("disableLocationPermissionCheck"); }

void ScriptedAds::disableWriteExternalStoragePermissionCheck() { record("disableWriteExternalStoragePermissionCheck"); }

void ScriptedAds::initialize(const std::string& appKey, unsigned adTypes, bool consent) {
    record("initialize " + appKey + " " + std::to_string(adTypes) + (consent ? " consent" : " no consent"));
    bool cacheInterstitial = false;
    {
        std::lock_guard lock(mutex_);
        initialized_ = true;
        // Automatic loading starts here only if setAutoCache() came earlier and adTypes includes
        // interstitials.
        cacheInterstitial = slot(AdType::Interstitial).autoCache && (adTypes & adBit(AdType::Interstitial));
    }
    // Runs after the lock is released, since cache() locks mutex_ itself. It also adds its own
    // line to calls_, after the initialize one.
    if (cacheInterstitial) cache(AdType::Interstitial);
}

void ScriptedAds::setBannerAnimation(bool on) { record(std::string("setBannerAnimation ") + (on ? "on" : "off")); }

void ScriptedAds::setListener(AdType type, AdListener listener) {
    record("setListener " + std::string(adTypeName(type)) + (listener ? "" : " none"));
    // Waits for a listener running on the network's thread: afterwards the old one is never called.
    std::lock_guard running(listenerMutex_);
    // The network thread takes the two locks in this same order, so neither side can block the
    // other for good. A listener must not call setListener(): its own thread already holds
    // listenerMutex_.
    std::lock_guard lock(mutex_);
    slot(type).listener = std::move(listener);
}

bool ScriptedAds::isInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void ScriptedAds::cache(AdType type) {
    record("cache " + std::string(adTypeName(type)));
    std::lock_guard lock(mutex_);
    Slot& s = slot(type);
    // A load asked for before initialize() fails without using up a scripted answer.
    if (!initialized_) {
        queue(type, AdEvent::FailedToLoad);
        return;
    }
    // A repeated request is recorded, but makes no report and leaves the script where it is.
    if (s.loaded || s.loading) return;
    const Load load = s.loads.empty() ? Load::Succeed : s.loads.front();
    if (!s.loads.empty()) s.loads.pop_front();
    switch (load) {
        case Load::Succeed:
            s.loading = true;
            queue(type, AdEvent::Loaded);
            break;
        case Load::Fail:
            queue(type, AdEvent::FailedToLoad);
            break;
        case Load::Late:
            // Stays set until deliverLate(), so further cache() calls for this type do nothing
            // meanwhile.
            s.loading = true;
            late_.push_back(AdCallback{type, AdEvent::Loaded, false, 0.0, {}});
            break;
    }
}

bool ScriptedAds::isLoaded(AdType type) const {
    std::lock_guard lock(mutex_);
    return slot(type).loaded;
}

bool ScriptedAds::show(AdType type) {
    record("show " + std::string(adTypeName(type)));
    std::lock_guard lock(mutex_);
    Slot& s = slot(type);
    // loaded turns true on delivery, not in cache(), so a show straight after cache() ends here
    // and uses up no scripted end.
    if (!s.loaded) {
        queue(type, AdEvent::ShowFailed);
        return false;
    }
    if (type == AdType::Interstitial) {
        const InterstitialEnd end = interstitialEnds_.empty() ? InterstitialEnd::Close : interstitialEnds_.front();
        if (!interstitialEnds_.empty()) interstitialEnds_.pop_front();
        // The ad stays loaded: with RefuseAtOnce then Close scripted, the first show() returns
        // false and the second shows the same ad.
        if (end == InterstitialEnd::RefuseAtOnce) {
            queue(type, AdEvent::ShowFailed);
            return false;
        }
        s.loaded = false;
        switch (end) {
            case InterstitialEnd::RefuseAtOnce:
                break;
            case InterstitialEnd::Close:
                queue(type, AdEvent::Shown);
                queue(type, AdEvent::Closed);
                break;
            case InterstitialEnd::FailToShow:
                queue(type, AdEvent::ShowFailed);
                break;
            case InterstitialEnd::Expire:
                queue(type, AdEvent::Expired);
                break;
        }
        // Interstitials load again by themselves once one has gone.
        if (s.autoCache) {
            // This reload bypasses cache(), so it takes no scripted load and records no call.
            // After Close, the queued reports are Shown, Closed, Loaded.
            s.loading = true;
            queue(type, AdEvent::Loaded);
        }
    } else if (type == AdType::RewardedVideo) {
        s.loaded = false;
        const VideoEnd end = videoEnds_.empty() ? VideoEnd::FinishThenClose : videoEnds_.front();
        if (!videoEnds_.empty()) videoEnds_.pop_front();
        queue(type, AdEvent::Shown);
        switch (end) {
            case VideoEnd::FinishThenClose:
                queue(type, AdEvent::Finished);
                queue(type, AdEvent::Closed, true);
                break;
            case VideoEnd::CloseEarly:
                queue(type, AdEvent::Closed, false);
                break;
            case VideoEnd::CloseAsFinished:
                queue(type, AdEvent::Closed, true);
                break;
        }
    } else {
        // A banner keeps its loaded flag, so it can be shown again without another load.
        queue(type, AdEvent::Shown);
    }
    return true;
}

void ScriptedAds::hide(AdType type) { record("hide " + std::string(adTypeName(type))); }

void ScriptedAds::onResume(AdType type) { record("onResume " + std::string(adTypeName(type))); }

void ScriptedAds::showTestScreen() { record("showTestScreen"); }

void ScriptedAds::runOnNetworkThread(std::vector<AdCallback> reports) {
    if (reports.empty()) return;
    std::thread network([this, reports = std::move(reports)] {
        for (const AdCallback& report : reports) {
            std::lock_guard running(listenerMutex_);
            AdListener listener;
            {
                std::lock_guard lock(mutex_);
                Slot& s = slot(report.type);
                if (report.event == AdEvent::Loaded) {
                    s.loading = false;
                    s.loaded = true;
                }
                // Copied under mutex_ but called after its release, so a listener can call cache()
                // or show() without blocking itself. Reports made that way land in reports_ and
                // wait for the next delivery.
                listener = s.listener;
            }
            if (listener) listener(report);
        }
    });
    // Callers must have released mutex_ by now, or the network thread would wait for it while this
    // one waits here.
    network.join();
}

void ScriptedAds::deliver() {
    std::vector<AdCallback> reports;
    {
        std::lock_guard lock(mutex_);
        reports.swap(reports_);
    }
    runOnNetworkThread(std::move(reports));
}

void ScriptedAds::deliverLate() {
    std::vector<AdCallback> reports;
    {
        std::lock_guard lock(mutex_);
        reports.swap(late_);
        // Late loads go first: with Loaded in late_ and Shown, Closed in reports_, the order heard
        // is Loaded, Shown, Closed.
        reports.insert(reports.end(), reports_.begin(), reports_.end());
        reports_.clear();
    }
    runOnNetworkThread(std::move(reports));
}

}  // namespace engine::backends::headless
