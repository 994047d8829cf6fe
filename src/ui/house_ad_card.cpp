/*
 * Shows one ad card at a time for the ad network and reports back whether it ran to its end.
 * presentCard stores the network's callback, which doubles as the sign that a card is up, and
 * builds the nodes. Each update then adds real time and mRefresh derives the bar, countdown and
 * close button from it. The button's message and the keys both end in mClose, which clears the
 * card before it calls the callback. The touch blocker is a node of its own, so it can outlast the
 * card.
 */
#include "ui/house_ad_card.h"

#include <algorithm>
#include <cmath>

#include "art/posters.h"
#include "core/notification_center.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/physics.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "ui/layout_binding.h"
#include "engine/world_text.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"
#include "ui/menu_touch_component.h"

engine::ComponentRef<clHouseAdCard> clHouseAdCard::instance;

namespace {
using K = clMenuKit;
using L = clLocStrings;

// The card's layout, in design units from the frame's edges.
constexpr stWidgetLayout kLayout[] = {
    {"Poster", {0.5f, 1.0f, 0.0f, -5.4f}, {7.2f, 9.6f}},
    {"Frame", {0.5f, 1.0f, 0.0f, -5.4f}, {7.6f, 10.0f}},
    {"Label", {0.5f, 1.0f, -2.95f, -1.0f}, {1.3f, 0.6f}},
    {"Headline", {0.5f, 0.0f, 0.0f, 5.1f}, {8.4f, 0.9f}},
    {"Tip", {0.5f, 0.0f, 0.0f, 3.75f}, {8.2f, 1.6f}},
    {"Progress", {0.5f, 0.0f, 0.0f, 2.75f}, {7.2f, 0.18f}},
    {"Countdown", {0.5f, 0.0f, 0.0f, 1.15f}, {7.0f, 0.8f}},
    {"Close", {0.5f, 0.0f, 0.0f, 1.15f}, {3.8f, 1.25f}},
};

// Five neighbouring sorting layers, 200 to 204, from the backdrop up to the text. The progress
// track shares the panel's layer and its fill the picture's, which keeps the fill over the track.
constexpr int kBack = clHouseAdCard::cLAYER_CARD;
constexpr int kPanel = clHouseAdCard::cLAYER_CARD + 1;
constexpr int kPicture = clHouseAdCard::cLAYER_CARD + 2;
constexpr int kFace = clHouseAdCard::cLAYER_CARD + 3;
constexpr int kText = clHouseAdCard::cLAYER_CARD + 4;
}  // namespace

clHouseAdCard* clHouseAdCard::mShowing() {
    clHouseAdCard* card = instance.get();
    return card && card->mIsShowing() ? card : nullptr;
}

// The close button sends cNTF_CLOSE, which arrives here through the notification center. Other
// names return false as not handled.
bool clHouseAdCard::receiveMessage(std::string_view aName, const engine::Message*) {
    if (aName != cNTF_CLOSE) return false;
    NTF_HOUSE_AD_CLOSE();
    return true;
}

void clHouseAdCard::onCreate() {
    instance = this;
    engine::backends::ads().setPresenter(this);
    clNotificationCenter::AddObserver(this, cNTF_CLOSE);
}

void clHouseAdCard::onDestroy() {
    clNotificationCenter::RemoveObserver(this, cNTF_CLOSE);
    engine::backends::ads().setPresenter(nullptr);
    // Going with a card up (the game quits): the network hears it closed unwatched.
    if (pClosed) {
        // Moved out before the call, so the card no longer counts as showing while the callback
        // runs.
        auto closed = std::move(pClosed);
        pClosed = nullptr;
        closed(false);
    }
    // Another card may have taken over the static reference since, and that one must stay.
    if (instance.get() == this) instance.reset();
}

bool clHouseAdCard::presentCard(const engine::backends::AdCard& aCard, std::function<void(bool)> aClosed) {
    // An empty callback is refused because mIsShowing reads pClosed: such a card would be drawn
    // but count as not showing, and its time would stand still.
    if (mIsShowing() || !aClosed) return false;
    pType = aCard.type;
    // pDesign indexes both the posters and the headlines, so it is brought into range before
    // either is read.
    pDesign = std::clamp(aCard.design, 0, art::kPosterCount - 1);
    pSeconds = std::max(0.0f, aCard.seconds);
    pElapsed = 0.0f;
    // A different tip each time, without touching the game's random draws.
    pTip = (pDesign * 3 + pCardsShown) % static_cast<int>(L::cLST_TIPS.size());
    // Counted after the tip is picked: design 0 shows tip 0 on the first card and tip 1 on the
    // second, and the remainder wraps back to tip 0 after eight cards.
    ++pCardsShown;
    pClosed = std::move(aClosed);
    mBuild();
    mRefresh();
    return true;
}

float clHouseAdCard::mSecondsLeft() const { return std::max(0.0f, pSeconds - pElapsed); }

void clHouseAdCard::onUpdate() {
    // Stands before the mIsShowing check, since no card is up while the blocker lingers. From 2
    // the count goes to 1 on the first update and to 0 on the second, which destroys the blocker.
    if (pLingerFrames > 0 && --pLingerFrames == 0) {
        if (engine::Node* blocker = pBlocker.get()) blocker->destroy();
        pBlocker = {};
    }
    if (!mIsShowing()) return;
    // The card runs on real time, as a video would, whatever the game's time scale.
    pElapsed += engine::time().unscaledFrameTime();
    mRefresh();
}

void clHouseAdCard::mRefresh() {
    const bool run = mHasRun();
    const bool rewarded = pType == engine::backends::AdType::RewardedVideo;
    if (clMenuTouchComponent* close = pCloseButton.get()) close->node().setActive(run);
    if (engine::WorldText* countdown = txtCountdown.get()) {
        // The countdown line stays after the run only on a rewarded card, where it turns into the
        // reward message.
        countdown->node().setActive(!run || rewarded);
        // Rounded up, so 4.2 seconds left reads 5 and the number does not reach 0 before the time
        // is over.
        const int seconds = static_cast<int>(std::ceil(mSecondsLeft()));
        if (!run) {
            K::mSetText(countdown, L::mFormat(rewarded ? L::cLST_HOUSE_AD_REWARD_IN : L::cLST_HOUSE_AD_CLOSES_IN, seconds));
        } else {
            K::mSetText(countdown, L::mGet(L::cLST_HOUSE_AD_REWARD_EARNED));
        }
    }
    if (engine::SpriteRenderer* bar = srProgress.get()) {
        // A card without a running time counts as full, which also avoids dividing by zero.
        const float part = pSeconds > 0.0f ? std::min(1.0f, pElapsed / pSeconds) : 1.0f;
        bar->size.x = pProgressWidth * part;
        const engine::Vec3 at = bar->node().transform().localPosition();
        // Shrinking the bar about its middle would pull in both ends, so it is shifted by half the
        // missing width. At a width of 7.2 and a quarter run, it is 1.8 wide and sits at -2.7,
        // which keeps its left edge at -3.6.
        bar->node().transform().setLocalPosition({-0.5f * pProgressWidth * (1.0f - part), at.y, at.z});
    }
    // Once run, the reward line sits above the close button.
    if (run && rewarded) {
        if (engine::WorldText* countdown = txtCountdown.get()) {
            const clMenuLayout f = clMenuLayout::mCurrent();
            const engine::Vec3 at = f.mPoint(clMenuLayout::mFind(kLayout, "Countdown").at);
            // Countdown and Close share one spot in kLayout, hence the lift. It is worked out from
            // the table row each time, so repeated refreshes do not add up.
            if (auto* fit = countdown->node().getComponent<clTextFit>()) fit->pAt = {at.x, at.y + f.mLength(0.95f), -0.03f};
            K::mSetText(countdown, L::mGet(L::cLST_HOUSE_AD_REWARD_EARNED));
        }
    }
}

void clHouseAdCard::NTF_HOUSE_AD_CLOSE() {
    // The button shows only once the card has run.
    if (mIsShowing() && mHasRun()) mClose(true);
}

void clHouseAdCard::mOnKey(bool aBack) {
    if (!mIsShowing()) return;
    if (aBack) {
        mClose(mHasRun());
    } else if (mHasRun()) {
        mClose(true);
    }
}

void clHouseAdCard::mClose(bool aRanToEnd) {
    if (engine::Node* card = pCard.get()) card->destroy();
    pCard = {};
    // The finger that closed the card lifts over whatever lies behind it: the blocker stays a
    // little longer, so that lift reaches nothing.
    pLingerFrames = cLINGER_FRAMES;
    pCloseButton = {};
    txtCountdown = {};
    srProgress = {};
    // Emptied before the call, so the network may present the next card from inside its callback;
    // mBuild then replaces the lingering blocker.
    auto closed = std::move(pClosed);
    pClosed = nullptr;
    if (closed) closed(aRanToEnd);
}

void clHouseAdCard::mBuild() {
    engine::Scene* scene = engine::Scene::current();
    if (!scene) return;
    const clMenuLayout f = clMenuLayout::mCurrent();
    const clLayoutBinding layout(kLayout, f);

    // A blocker over the whole screen, so no finger reaches what lies behind.
    if (engine::Node* old = pBlocker.get()) old->destroy();
    pLingerFrames = 0;
    // Set 0.3 behind the card's own depth, so the close button lies in front of it and still gets
    // the finger.
    engine::Node* blockerNode = K::mNode(*scene, "HouseAdBlocker", &node(), {0.0f, 0.0f, cCARD_DEPTH + 0.3f});
    pBlocker = blockerNode->ref();
    auto* blocker = blockerNode->addComponent<engine::BoxCollider>();
    blocker->size = {f.width * 3.0f, f.height * 3.0f, 0.1f};
    blocker->layer = clMenuTouchComponent::cMENU_LAYER;
    engine::Node* card = K::mNode(*scene, "HouseAdCard", &node(), {0.0f, 0.0f, cCARD_DEPTH});
    pCard = card->ref();
    K::mRect(*scene, "Backdrop", card, {0.0f, 0.0f, 0.2f}, {f.width * 3.0f, f.height * 3.0f}, {0.05f, 0.05f, 0.06f, 1.0f},
             kBack);

    K::mPanel(*scene, "Frame", card, layout.mAt("Frame", 0.1f), layout.mSize("Frame"), K::cPANEL_LIGHT, kPanel);
    K::mIcon(*scene, "Poster", card, layout.mAt("Poster", 0.0f), layout.mSize("Poster"), art::posterTexture(pDesign),
             kPicture);
    const engine::Vec2 label = layout.mSize("Label");
    K::mPanel(*scene, "Label", card, layout.mAt("Label", -0.02f), label, K::cGOLD, kFace);
    K::mText(*scene, "LabelText", card, layout.mAt("Label", -0.03f), L::mGet(L::cLST_HOUSE_AD_LABEL), label.y * 0.62f,
             K::cINK, kText, {label.x * 0.85f, label.y * 0.8f});

    const std::string headline = L::mGet(*L::cLST_HOUSE_AD_TITLES[static_cast<std::size_t>(pDesign)]);
    K::mText(*scene, "Headline", card, layout.mAt("Headline", -0.02f), headline, f.mLength(0.85f), K::cGOLD, kText,
             layout.mSize("Headline"));
    K::mText(*scene, "Tip", card, layout.mAt("Tip", -0.02f), L::mGet(*L::cLST_TIPS[static_cast<std::size_t>(pTip)]),
             f.mLength(0.55f), K::cPAPER, kText, layout.mSize("Tip"));

    const engine::Vec2 bar = layout.mSize("Progress");
    pProgressWidth = bar.x;
    engine::Node* progress = K::mNode(*scene, "Progress", card, layout.mAt("Progress", -0.02f));
    K::mRect(*scene, "Track", progress, {0.0f, 0.0f, 0.01f}, bar, K::cSLATE, kPanel);
    srProgress = K::mRect(*scene, "Fill", progress, {0.0f, 0.0f, 0.0f}, bar, K::cGOLD, kPicture);

    // Left empty here, as presentCard calls mRefresh right after the build to fill it in.
    txtCountdown = K::mText(*scene, "Countdown", card, layout.mAt("Countdown", -0.03f), "", f.mLength(0.6f), K::cPAPER,
                            kText, layout.mSize("Countdown"));
    pCloseButton = K::mButton(*scene, "Close", card, layout.mAt("Close", -0.04f), layout.mSize("Close"),
                              L::mGet(L::cLST_HOUSE_AD_BTN_CLOSE), K::cMOSS, std::string(cNTF_CLOSE), kFace);
}
