// The house network's ads, drawn by the game in front of everything: a poster, a headline and
// a tip, a countdown, and a close button once the card has run its time. This component is the
// network's presenter (it installs itself on the runtime's network when it is created): the
// network asks for a card and hears how the player closed it. While a card is up nothing
// behind it takes a finger or a key; Esc closes it at any time, before its end without reward.
#pragma once

#include <functional>
#include <string_view>

#include "engine/backends/ads.h"
#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}

class clMenuTouchComponent;

class clHouseAdCard final : public engine::Component, public engine::backends::AdPresenter {
public:
    static constexpr std::string_view cNTF_CLOSE = "NTF_HOUSE_AD_CLOSE";
    // In front of every popup: its pictures draw from this sorting layer on.
    static constexpr int cLAYER_CARD = 200;
    // Nearer the menu camera than any popup stack (local depth under the menu manager).
    static constexpr float cCARD_DEPTH = -6.5f;
    // Frames the blocker outlives a closed card (the closing finger's lift).
    static constexpr int cLINGER_FRAMES = 2;

    bool presentCard(const engine::backends::AdCard& aCard, std::function<void(bool ranToEnd)> aClosed) override;

    // The card on show, or null.
    static clHouseAdCard* mShowing();
    bool mIsShowing() const { return static_cast<bool>(pClosed); }
    // Its time has run: the close button is up and closing counts as watched.
    bool mHasRun() const { return pElapsed >= pSeconds; }
    float mSecondsLeft() const;
    // Desktop keys while it is up: Esc closes it (early: unwatched), Enter presses close.
    void mOnKey(bool aBack);
    void NTF_HOUSE_AD_CLOSE();
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    // Parts of the card on show (null between cards).
    engine::NodeRef pCard;
    engine::NodeRef pBlocker;
    int pLingerFrames = 0;
    engine::ComponentRef<clMenuTouchComponent> pCloseButton;
    engine::ComponentRef<engine::WorldText> txtCountdown;
    engine::ComponentRef<engine::SpriteRenderer> srProgress;
    engine::backends::AdType pType = engine::backends::AdType::RewardedVideo;
    int pDesign = 0;
    int pTip = 0;
    float pSeconds = 0.0f;
    float pElapsed = 0.0f;
    int pCardsShown = 0;

    static void mResetStatics() { instance.reset(); }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void mBuild();
    void mRefresh();
    void mClose(bool aRanToEnd);
    std::function<void(bool)> pClosed;
    float pProgressWidth = 0.0f;
    static engine::ComponentRef<clHouseAdCard> instance;
};
