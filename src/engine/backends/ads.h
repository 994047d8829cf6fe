// The ad network, told by what the game calls: interstitials, a bottom banner and rewarded
// videos, each loaded ("cached"), shown and reported on through listeners. A network may call
// its listeners on any thread of its own; the game hands each call to the main thread before
// it acts on it. A network that cannot draw by itself (the house network of the desktop) asks
// the game to draw its ads through an AdPresenter.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine::backends {

// Kinds of ads; also bits of the set given to initialize().
enum class AdType : unsigned { Interstitial = 1u, Banner = 2u, RewardedVideo = 4u };

inline constexpr unsigned adBit(AdType type) { return static_cast<unsigned>(type); }
std::string_view adTypeName(AdType type);

// What the network reports about one kind of ad.
enum class AdEvent { Loaded, FailedToLoad, Shown, ShowFailed, Clicked, Closed, Expired, Finished };

std::string_view adEventName(AdEvent event);

struct AdCallback {
    AdType type = AdType::Interstitial;
    AdEvent event = AdEvent::Loaded;
    bool finished = false;   // Closed of a rewarded video: the network counts it as watched
    double amount = 0.0;     // Finished: the reward the network names
    std::string rewardName;  // Finished
};

// Called on whatever thread the network reports on.
using AdListener = std::function<void(const AdCallback&)>;

// A full-screen ad the game draws for a network that has no window of its own.
struct AdCard {
    AdType type = AdType::RewardedVideo;
    int design = 0;         // which of the network's ads it is; the game picks its art by it
    float seconds = 5.0f;   // how long it runs before it can be closed as watched
};

class AdPresenter {
public:
    // Puts the card on screen; `closed(ranToEnd)` is called once, on the main thread, when the
    // player closes it (ranToEnd: it was closed after running its full time). False when no
    // card can be shown now (`closed` is then never called).
    virtual bool presentCard(const AdCard& card, std::function<void(bool ranToEnd)> closed) = 0;

protected:
    ~AdPresenter() = default;
};

class Ads {
public:
    virtual ~Ads() = default;

    // Start-up, in the order the game calls them.
    virtual void setAutoCache(AdType type, bool on) = 0;
    virtual void disableLocationPermissionCheck() = 0;
    virtual void disableWriteExternalStoragePermissionCheck() = 0;
    // `adTypes` is a set of adBit()s; `consent` allows personalised ads.
    virtual void initialize(const std::string& appKey, unsigned adTypes, bool consent) = 0;
    virtual void setBannerAnimation(bool on) = 0;
    // One listener per kind; an empty one removes it. Once this returns, the listener it
    // replaced is never called again.
    virtual void setListener(AdType type, AdListener listener) = 0;
    virtual bool isInitialized() const = 0;

    virtual void cache(AdType type) = 0;
    virtual bool isLoaded(AdType type) const = 0;
    // False when nothing could be shown (the network also reports ShowFailed).
    virtual bool show(AdType type) = 0;
    virtual void hide(AdType type) = 0;
    // The application is in front again.
    virtual void onResume(AdType type) = 0;
    virtual void showTestScreen() = 0;

    // Networks that ask the game to draw their ads use it; others ignore it. Null: none.
    virtual void setPresenter(AdPresenter* presenter) { (void)presenter; }
};

// The runtime's network.
Ads& ads();

}  // namespace engine::backends
