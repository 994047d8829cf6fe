// The desktop's ad network: the publisher's own "house" cards instead of a network's videos.
// An ad loads on the next frame; showing one asks the game's presenter to draw a full-screen
// card, which reports how it was closed. A rewarded card closed after its full time counts as
// watched. There are no banners. Everything runs on the main thread, each report arriving at
// the start of a later frame through the main-thread queue, as a real network's would.
#pragma once

#include <memory>
#include <string>

#include "engine/backends/ads.h"

namespace engine::backends::house {

class HouseAds final : public engine::backends::Ads {
public:
    static constexpr float kVideoSeconds = 5.0f;
    static constexpr float kInterstitialSeconds = 3.0f;
    // Different cards, shown in turn.
    static constexpr int kDesigns = 3;

    HouseAds();
    ~HouseAds() override;

    void setAutoCache(AdType type, bool on) override;
    void disableLocationPermissionCheck() override {}
    void disableWriteExternalStoragePermissionCheck() override {}
    void initialize(const std::string& appKey, unsigned adTypes, bool consent) override;
    void setBannerAnimation(bool) override {}
    void setListener(AdType type, AdListener listener) override;
    bool isInitialized() const override;
    void cache(AdType type) override;
    bool isLoaded(AdType type) const override;
    bool show(AdType type) override;
    void hide(AdType) override {}
    void onResume(AdType) override {}
    void showTestScreen() override;
    void setPresenter(AdPresenter* presenter) override;

    struct State;

private:
    std::shared_ptr<State> state_;  // shared with the reports on their way and the card on show
};

}  // namespace engine::backends::house
