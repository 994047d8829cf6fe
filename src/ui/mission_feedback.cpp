/*
 * Runs a mission banner from its fade-in to its own removal. The first late update starts both
 * faders and the sound, then a state machine shows the banner for a set time, fades it out, waits
 * a short delay and destroys the node. SetText works apart from that cycle: it wraps long text and
 * makes the base taller for three lines or more. mBuildTemplate puts together the panel, label and
 * faders and links them to the component.
 */
#include "ui/mission_feedback.h"

#include <algorithm>

#include "core/aux_functions.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world_text.h"
#include "services/sound_manager.h"
#include "ui/menu_color_fader.h"
#include "ui/menu_kit.h"
#include "ui/menu_layout.h"

namespace {
// Characters, not bytes: a letter outside ASCII counts once.
std::size_t characters(std::string_view aText) {
    // UTF-8 continuation bytes have 10 as their top bits and are skipped: a two-byte letter such
    // as C3 A9 counts once, for its C3.
    return static_cast<std::size_t>(std::count_if(aText.begin(), aText.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Set to faded out first, so the fade-in does not begin from whatever colour the element had
// before.
void fadeInFromNothing(clMenuColorFader* aFader) {
    if (!aFader) return;
    aFader->SetFadedOut();
    aFader->FadeIn(false);
}
}  // namespace

void clMissionFeedback::mStart() {
    // mStart is called on every late update; the flag keeps the fades and the sound to a single
    // start.
    if (pStarted) return;
    pStarted = true;
    fadeInFromNothing(textFader.get());
    fadeInFromNothing(baseFader.get());
    pState = STATE_SHOWING;
    pTimer = 0.0f;
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) {
        sound->mPlaySound(clGameDefs::cSOUND_IN_GAME_MISSION_FEEDBACK);
    }
}

void clMissionFeedback::onLateUpdate() {
    mStart();
    // The faders run on menu time; so does the banner, so a pause does not strand it.
    const float dt = engine::time().menuStep();
    switch (pState) {
        case STATE_SHOWING:
            pTimer += dt;
            if (pTimer > cSHOW_TIME) {
                if (clMenuColorFader* f = textFader.get()) f->FadeOut(false);
                if (clMenuColorFader* f = baseFader.get()) f->FadeOut(false);
                pState = STATE_FADING_OUT;
            }
            break;
        case STATE_FADING_OUT: {
            const clMenuColorFader* f = textFader.get();
            // Only the text fader is asked; the template gives both faders the same time. Without
            // a text fader the banner moves on at once instead of waiting here for good.
            if (!f || f->IsIdle()) {
                pState = STATE_WAIT_DESTROY;
                pTimer = 0.0f;
            }
            break;
        }
        case STATE_WAIT_DESTROY:
            pTimer += dt;
            if (pTimer >= cDESTROY_DELAY) node().destroy();
            break;
        default:
            break;
    }
}

void clMissionFeedback::SetText(std::string_view aText) {
    std::string value(aText);
    // A text of exactly cWRAP_ABOVE characters is still left as it came; only a longer one is
    // broken at cWRAP_WIDTH.
    if (characters(value) > static_cast<std::size_t>(cWRAP_ABOVE)) {
        value = clAuxFunctions::mBoxStringAtCharCountNoReturnAtTheEnd(cWRAP_WIDTH, value);
    }
    clMenuKit::mSetText(text.get(), value);
    // The base as the template made it, so a second text does not grow it again.
    clMenuColorFader* base = baseFader.get();
    if (base && !pBaseKept) {
        pBaseKept = true;
        pBaseScale = base->transform().localScale();
        pBasePosition = base->transform().localPosition();
    }
    if (base) {
        base->transform().setLocalScale(pBaseScale);
        base->transform().setLocalPosition(pBasePosition);
    }
    // Two line breaks mean three lines. Shorter text returns here with the base already back at
    // its kept size, even if the text before it was tall.
    if (std::count(value.begin(), value.end(), '\n') < 2) return;
    if (base) {
        base->transform().setLocalScale({pBaseScale.x, pBaseScale.y * cTALL_BASE, pBaseScale.z});
        base->transform().setLocalPosition({pBasePosition.x, pBasePosition.y - cDROP, pBasePosition.z});
    }
    if (engine::WorldText* label = text.get()) {
        engine::Transform& t = label->transform();
        const engine::Vec3 p = t.localPosition();
        t.setLocalPosition({p.x, p.y - cDROP, p.z});
    }
}

engine::Node* clMissionFeedback::mBuildTemplate(engine::Scene& aScene) {
    using K = clMenuKit;
    const clMenuLayout f = clMenuLayout::mCurrent();
    // At the top of the frame, under the run's distance counter.
    engine::Node* root = K::mNode(aScene, "MissionFeedback", nullptr, f.mPoint({0.5f, 1.0f, 0.0f, -3.1f}));
    auto* banner = root->addComponent<clMissionFeedback>();
    constexpr int kLayer = K::cLAYER_POPUP - 8;  // over the screens and the run's panels, under any popup
    const engine::Vec2 size = f.mSize({7.2f, 1.25f});
    engine::SpriteRenderer* base = K::mPanel(aScene, "Base", root, {0.0f, 0.0f, 0.01f}, size, K::cPANEL, kLayer);
    auto* baseFader = base->node().addComponent<clMenuColorFader>();
    baseFader->fadeSprite = base;
    // Same red, green and blue as the faded-in colour, so the two ends of the fade differ only in
    // alpha.
    baseFader->fadedOutColor = {K::cPANEL.r, K::cPANEL.g, K::cPANEL.b, 0.0f};
    baseFader->fadedInColor = K::cPANEL;
    baseFader->interpolationTime = 0.25f;
    baseFader->lerpRgb = false;
    // Two layers above the base, in a box a little smaller than the panel, which leaves a margin
    // around the text.
    engine::WorldText* label = K::mText(aScene, "Text", root, {0.0f, 0.0f, -0.01f}, "", f.mLength(0.55f), K::cGOLD,
                                        kLayer + 2, f.mSize({6.8f, 1.05f}));
    auto* textFader = label->node().addComponent<clMenuColorFader>();
    textFader->textObject = label;
    textFader->fadedOutColor = {K::cGOLD.r, K::cGOLD.g, K::cGOLD.b, 0.0f};
    textFader->fadedInColor = K::cGOLD;
    textFader->interpolationTime = 0.25f;
    // SetText and the state machine reach the parts only through these three references.
    banner->text = label;
    banner->textFader = textFader;
    banner->baseFader = baseFader;
    return root;
}
