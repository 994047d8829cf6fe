/*
 * Runs ads drawn by the game itself as a small state machine for each ad type. Caching posts a
 * task that turns a slot from loading to loaded; showing hands a card to the presenter, whose
 * close callback frees the slot, reports the outcome and may cache again. Queued tasks and the
 * close callback test the shared State's alive flag first, so they do nothing once the HouseAds
 * object is gone. Listeners run from queued tasks, not from inside the call that caused the
 * report.
 */
#include "engine/backends/house/house_ads.h"

#include <array>

#include "engine/log.h"
#include "engine/main_thread_queue.h"

namespace engine::backends::house {

namespace {
// Index into State::slots, so results must stay within its three entries. A value outside the
// enumerators falls through to slot 0.
constexpr std::size_t slotOf(AdType type) {
    switch (type) {
        case AdType::Interstitial: return 0;
        case AdType::Banner: return 1;
        case AdType::RewardedVideo: return 2;
    }
    return 0;
}
}  // namespace

struct HouseAds::State {
    // A shown card clears loaded but keeps showing set until it closes, so the next ad of that
    // type can load while the card is still up.
    struct Slot {
        bool autoCache = false;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
        AdListener listener;
    };
    bool alive = true;
    bool initialized = false;
    unsigned types = 0;
    // Runs 0, 1, 2, 0 and moves on only after a card was accepted, so a refused show skips no
    // design.
    int nextDesign = 0;
    AdPresenter* presenter = nullptr;
    std::array<Slot, 3> slots;

    Slot& slot(AdType type) { return slots[slotOf(type)]; }

    // Reaches the listener at the start of a later frame, as a network's report would.
    static void report(const std::shared_ptr<State>& self, AdCallback callback) {
        // The task holds its own shared_ptr, which keeps the State valid if HouseAds is destroyed
        // before the queue runs.
        engine::mainThreadQueue().post([self, callback = std::move(callback)] {
            if (!self->alive) return;
            // The listener of the moment: one removed meanwhile hears nothing.
            if (const AdListener& listener = self->slot(callback.type).listener) listener(callback);
        });
    }
    static void report(const std::shared_ptr<State>& self, AdType type, AdEvent event, bool finished = false) {
        AdCallback callback;
        callback.type = type;
        callback.event = event;
        callback.finished = finished;
        report(self, std::move(callback));
    }

    // A refused type is answered with FailedToLoad, a loaded one with another Loaded report, and
    // an empty one starts a load.
    static void cache(const std::shared_ptr<State>& self, AdType type) {
        Slot& s = self->slot(type);
        if (!self->initialized || !(self->types & adBit(type)) || type == AdType::Banner) {
            // Not started, not asked for at start-up, or a kind the house does not make.
            report(self, type, AdEvent::FailedToLoad);
            return;
        }
        if (s.loaded) {
            report(self, type, AdEvent::Loaded);
            return;
        }
        if (s.loading) return;  // its report is on its way
        // Set before posting, so two cache calls in one frame queue one load and give one Loaded
        // report.
        s.loading = true;
        engine::mainThreadQueue().post([self, type] {
            if (!self->alive) return;
            Slot& slot = self->slot(type);
            // The flags change before the listener runs, so a listener that calls show at once
            // finds the ad loaded.
            slot.loading = false;
            slot.loaded = true;
            if (slot.listener) slot.listener(AdCallback{type, AdEvent::Loaded, false, 0.0, {}});
        });
    }
};

HouseAds::HouseAds() : state_(std::make_shared<State>()) {}

HouseAds::~HouseAds() { state_->alive = false; }

// Only stores the setting: initialize and a card's close read it, so turning it on later starts no
// load by itself.
void HouseAds::setAutoCache(AdType type, bool on) { state_->slot(type).autoCache = on; }

void HouseAds::initialize(const std::string& appKey, unsigned adTypes, bool consent) {
    // The house shows the publisher's own cards: nothing is personalised, the key names the game.
    state_->initialized = !appKey.empty();
    // State::cache tests this mask, so it has to be set before the auto-cache loop below.
    state_->types = adTypes;
    if (!state_->initialized) {
        engine::log().warning("House ads: no application key; no ads");
        return;
    }
    engine::log().info(std::string("House ads ready (personalised: ") + (consent ? "allowed" : "withheld") + ")");
    for (AdType type : {AdType::Interstitial, AdType::RewardedVideo}) {
        if (state_->slot(type).autoCache) State::cache(state_, type);
    }
}

void HouseAds::setListener(AdType type, AdListener listener) { state_->slot(type).listener = std::move(listener); }

bool HouseAds::isInitialized() const { return state_->initialized; }

void HouseAds::cache(AdType type) { State::cache(state_, type); }

bool HouseAds::isLoaded(AdType type) const { return state_->slots[slotOf(type)].loaded; }

bool HouseAds::show(AdType type) {
    State::Slot& s = state_->slot(type);
    if (!s.loaded || s.showing || !state_->presenter || type == AdType::Banner) {
        State::report(state_, type, AdEvent::ShowFailed);
        return false;
    }
    AdCard card;
    card.type = type;
    card.design = state_->nextDesign;
    card.seconds = type == AdType::RewardedVideo ? kVideoSeconds : kInterstitialSeconds;
    // Weak, so a presenter that keeps the callback does not keep the State alive after HouseAds is
    // gone.
    std::weak_ptr<State> weak = state_;
    s.showing = true;  // before the card: a close is taken whenever it comes
    const bool shown = state_->presenter->presentCard(card, [weak, type](bool ranToEnd) {
        const std::shared_ptr<State> self = weak.lock();
        if (!self || !self->alive) return;
        State::Slot& slot = self->slot(type);
        if (!slot.showing) return;  // closed once already
        slot.showing = false;
        // An interstitial that runs its full time earns nothing; only a rewarded video counts as
        // watched.
        const bool watched = type == AdType::RewardedVideo && ranToEnd;
        if (watched) {
            AdCallback finished;
            finished.type = type;
            finished.event = AdEvent::Finished;
            finished.amount = 1.0;
            finished.rewardName = "house reward";
            State::report(self, std::move(finished));
        }
        State::report(self, type, AdEvent::Closed, watched);
        if (slot.autoCache) State::cache(self, type);
    });
    if (!shown) {
        s.showing = false;
        State::report(state_, type, AdEvent::ShowFailed);
        return false;
    }
    state_->nextDesign = (state_->nextDesign + 1) % kDesigns;
    s.loaded = false;
    State::report(state_, type, AdEvent::Shown);
    return true;
}

void HouseAds::showTestScreen() { engine::log().info("House ads: no test screen; the cards are the game's own"); }

void HouseAds::setPresenter(AdPresenter* presenter) { state_->presenter = presenter; }

}  // namespace engine::backends::house
