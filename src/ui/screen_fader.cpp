/*
 * Draws full-screen colour quads whose alpha runs from a begin to an end value. A poll of mFade
 * finds or creates the fader, then finds, starts or restarts the fade at the given depth. onUpdate
 * moves the enabled fades on, and drawImmediate turns the visible ones into quads. Progress comes
 * from onUpdate and not from polling, so polling twice in a frame does not speed a fade up. The
 * list of fades also decides the fader's life: an update that finds it empty destroys the node.
 */
#include "ui/screen_fader.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/time.h"

engine::ComponentRef<clScreenFader> clScreenFader::pInstance;

namespace {
// Packs red into the lowest byte and alpha into the highest. For example {1, 0.5, 0, 1} gives the
// channels 255, 128, 0 and 255, so the result is 0xFF0080FF.
std::uint32_t packColor(engine::Color c) {
    auto channel = [](float v) { return static_cast<std::uint32_t>(std::lround(engine::clamp01(v) * 255.0f)); };
    return channel(c.r) | (channel(c.g) << 8) | (channel(c.b) << 16) | (channel(c.a) << 24);
}
}  // namespace

clScreenFader* clScreenFader::mInstance() {
    // A fader whose node is being destroyed is passed over, because a fade added to it would be
    // lost when onDestroy clears the list.
    if (clScreenFader* live = pInstance.get(); live && !live->node().isDestroying()) return live;
    pInstance.reset();
    engine::Scene* scene = engine::Scene::current();
    if (!scene) return nullptr;
    // One may already sit in the scene without the static knowing it.
    if (engine::Node* existing = scene->find("ScreenFader")) {
        if (auto* fader = existing->getComponent<clScreenFader>()) {
            pInstance = fader;
            return fader;
        }
    }
    engine::Node* node = scene->createNode("ScreenFader");
    pInstance = node->addComponent<clScreenFader>();
    return pInstance.get();
}

void clScreenFader::onCreate() { engine::addImmediatePass(this); }

// The textures belong to the fader and not to single fades: killing a fade leaves its texture in
// the cache, since another fade of the same colour may be using it.
void clScreenFader::onDestroy() {
    engine::removeImmediatePass(this);
    for (const stTexture& texture : pTextureList) engine::backends::renderer().releaseTexture(texture.pT2D);
    pTextureList.clear();
    pFadeList.clear();
    if (pInstance.get() == this) pInstance.reset();
}

clScreenFader::stFade* clScreenFader::mFind(int aGUIDepth) {
    for (stFade& fade : pFadeList) {
        if (fade.pGUI.pDepth == aGUIDepth) return &fade;
    }
    return nullptr;
}

engine::TextureId clScreenFader::mTextureFor(engine::Color aColor) {
    for (const stTexture& texture : pTextureList) {
        if (texture.pColor == aColor) return texture.pT2D;
    }
    // Each texel gets the same colour; the fade's alpha comes later, through the quad's tint.
    std::vector<std::uint32_t> pixels(cTEXTURE_SIZE, packColor(aColor));
    stTexture created{aColor, engine::backends::renderer().createTexture(cTEXTURE_WIDTH, cTEXTURE_HEIGHT, pixels)};
    pTextureList.push_back(created);
    return created.pT2D;
}

// The direction decides the comparison: a fade from 1 to 0 has ended once the current alpha is 0
// or less, one from 0 to 1 once it is 1 or more.
bool clScreenFader::mReachedEnd(const stFade& aFade) {
    const stFadeGUIAlpha& a = aFade.pGUI.pAlpha;
    if (a.pBegin < a.pEnd) return a.pCurrent >= a.pEnd;
    if (a.pBegin > a.pEnd) return a.pCurrent <= a.pEnd;
    return true;  // nothing to fade: a fade that never ends would hang its caller
}

void clScreenFader::mStart(stFade& aFade, float aAlphaBegin, float aAlphaEnd, float aDuration) {
    aFade.pEnabled = true;
    aFade.pSate = enFadeState::Fading;
    aFade.pDuration = aDuration;
    // Progress per second, so that pTime runs from 0 to 1: a duration of 0.5 gives 2, and a step
    // of 0.02 seconds adds 0.04.
    aFade.pFrequency = aDuration > 0.0f ? 1.0f / aDuration : 0.0f;
    aFade.pTime = 0.0f;
    aFade.pGUI.pAlpha.pBegin = aAlphaBegin;
    aFade.pGUI.pAlpha.pEnd = aAlphaEnd;
    if (aDuration <= 0.0f || aAlphaBegin == aAlphaEnd) {
        aFade.pGUI.pAlpha.pCurrent = aAlphaEnd;
        aFade.pEnabled = false;
        aFade.pSate = enFadeState::Done;
    }
}

bool clScreenFader::mFade(int aGUIDepth, engine::Color aColor, float aAlphaBegin, float aAlphaEnd, float aDuration,
                          bool aKillWhenDone) {
    clScreenFader* fader = mInstance();
    if (!fader) return false;
    stFade* fade = fader->mFind(aGUIDepth);
    // Only a change of begin or end alpha restarts a fade. Polling with the same pair leaves it
    // running, even when the duration or the colour differs.
    if (fade && (fade->pGUI.pAlpha.pBegin != aAlphaBegin || fade->pGUI.pAlpha.pEnd != aAlphaEnd)) {
        // Restart in place: the colour and the current alpha stay as they were.
        float current = fade->pGUI.pAlpha.pCurrent;
        mStart(*fade, aAlphaBegin, aAlphaEnd, aDuration);
        if (fade->pSate == enFadeState::Fading) {
            fade->pGUI.pAlpha.pCurrent = current;
            return true;
        }
    } else if (!fade) {
        stFade created;
        created.pGUI.pDepth = aGUIDepth;
        created.pGUI.pAlpha.pCurrent = aAlphaBegin;
        created.pTexture = fader->mTextureFor(aColor);
        mStart(created, aAlphaBegin, aAlphaEnd, aDuration);
        fader->pFadeList.push_back(created);
        fade = &fader->pFadeList.back();
        if (fade->pSate == enFadeState::Fading) return true;
    }
    if (fade->pSate == enFadeState::Fading) return true;
    // Without the kill, a finished fade stays in the list and is still drawn at its end alpha,
    // which keeps a screen covered after a fade to opaque.
    if (aKillWhenDone) mFadeKill(aGUIDepth);
    return false;
}

void clScreenFader::mFadeKill(int aGUIDepth) {
    clScreenFader* fader = pInstance.get();
    if (!fader) return;
    auto& list = fader->pFadeList;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->pGUI.pDepth == aGUIDepth) {
            // A reverse iterator's base is one element further on, so the next one's base is the
            // element found.
            list.erase(std::next(it).base());
            return;
        }
    }
}

void clScreenFader::onUpdate() {
    if (!pEnabled) return;
    float dt = engine::time().menuStep();
    for (stFade& fade : pFadeList) {
        if (!fade.pEnabled) continue;
        fade.pTime += fade.pFrequency * dt;
        stFadeGUIAlpha& a = fade.pGUI.pAlpha;
        a.pCurrent = engine::lerp(a.pBegin, a.pEnd, engine::clamp01(fade.pTime));
        if (mReachedEnd(fade)) {
            a.pCurrent = a.pEnd;
            fade.pEnabled = false;
            fade.pSate = enFadeState::Done;
        }
    }
    // mFade adds its fade straight after getting the fader, so a newly created one is not empty
    // when its first update comes.
    if (pFadeList.empty()) {
        if (pInstance.get() == this) pInstance.reset();
        node().destroy();
    }
}

void clScreenFader::drawImmediate(std::vector<engine::QuadDraw>& out) {
    for (const stFade& fade : pFadeList) {
        if (fade.pGUI.pAlpha.pCurrent <= 0.0f) continue;
        engine::QuadDraw quad;
        quad.screenRect = {0.0f, 0.0f, 1.0f, 1.0f};
        quad.texture = fade.pTexture;
        quad.tint = {1.0f, 1.0f, 1.0f, fade.pGUI.pAlpha.pCurrent};
        quad.depth = fade.pGUI.pDepth;
        out.push_back(quad);
    }
}
