// An ad network for tests, answering as it is told: loads succeed, fail or arrive late;
// interstitials close, fail to show (at once or later) or expire; rewarded videos finish then close, close early,
// or close as finished with no finished report. Its reports wait until the test calls
// deliver(), which runs them on the network's own thread, as a real network calls back, and
// waits for that thread: the game then hears them through the main-thread queue. Every call
// into it is recorded in order.
#pragma once

#include <array>
#include <deque>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "engine/backends/ads.h"

namespace engine::backends::headless {

class ScriptedAds final : public engine::backends::Ads {
public:
    enum class Load { Succeed, Fail, Late };
    // RefuseAtOnce: show() itself answers false (and reports ShowFailed).
    enum class InterstitialEnd { Close, FailToShow, Expire, RefuseAtOnce };
    enum class VideoEnd { FinishThenClose, CloseEarly, CloseAsFinished };

    ~ScriptedAds() override;

    // How the next loads of a kind answer, in order; once used up, loads succeed.
    void scriptLoads(AdType type, std::initializer_list<Load> loads);
    // How the next interstitials and videos shown end, in order; then Close and FinishThenClose.
    void scriptInterstitials(std::initializer_list<InterstitialEnd> ends);
    void scriptVideos(std::initializer_list<VideoEnd> ends);
    // Runs every report made so far on the network's thread and waits for it.
    void deliver();
    // The late loads answer (successfully), then the rest as deliver() does.
    void deliverLate();
    // Reports made and not delivered yet (late ones not counted).
    int pending() const;
    // Every call so far: "setAutoCache interstitial on", "initialize KEY 7 consent", "show
    // rewarded video", ... (the key as given).
    std::vector<std::string> calls() const;

    void setAutoCache(AdType type, bool on) override;
    void disableLocationPermissionCheck() override;
    void disableWriteExternalStoragePermissionCheck() override;
    void initialize(const std::string& appKey, unsigned adTypes, bool consent) override;
    void setBannerAnimation(bool on) override;
    void setListener(AdType type, AdListener listener) override;
    bool isInitialized() const override;
    void cache(AdType type) override;
    bool isLoaded(AdType type) const override;
    bool show(AdType type) override;
    void hide(AdType type) override;
    void onResume(AdType type) override;
    void showTestScreen() override;

private:
    struct Slot {
        bool autoCache = false;
        bool loading = false;
        bool loaded = false;
        std::deque<Load> loads;
        AdListener listener;
    };
    Slot& slot(AdType type);
    const Slot& slot(AdType type) const;
    void record(std::string call);
    void queue(AdType type, AdEvent event, bool finished = false);
    void runOnNetworkThread(std::vector<AdCallback> reports);

    mutable std::mutex mutex_;     // the slots' flags and listeners, touched by both threads
    std::mutex listenerMutex_;     // held while a listener runs, so a removed one is never called after
    std::array<Slot, 3> slots_;
    bool initialized_ = false;
    std::deque<InterstitialEnd> interstitialEnds_;
    std::deque<VideoEnd> videoEnds_;
    std::vector<AdCallback> reports_;
    std::vector<AdCallback> late_;
    std::vector<std::string> calls_;
};

}  // namespace engine::backends::headless
