/*
 * Turns ad kinds and ad events into fixed lower-case English names. Both functions return views of
 * string literals, so the result stays valid for the whole run.
 */
#include "engine/backends/ads.h"

namespace engine::backends {

std::string_view adTypeName(AdType type) {
    switch (type) {
        case AdType::Interstitial: return "interstitial";
        case AdType::Banner: return "banner";
        case AdType::RewardedVideo: return "rewarded video";
    }
    // Reached only by a value outside the enum, such as two adBit()s combined and cast back to
    // AdType.
    return "unknown";
}

std::string_view adEventName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded: return "loaded";
        case AdEvent::FailedToLoad: return "failed to load";
        case AdEvent::Shown: return "shown";
        case AdEvent::ShowFailed: return "show failed";
        case AdEvent::Clicked: return "clicked";
        case AdEvent::Closed: return "closed";
        case AdEvent::Expired: return "expired";
        case AdEvent::Finished: return "finished";
    }
    return "unknown";
}

}  // namespace engine::backends
