// Full-screen colour fades between the title, the menus and a run. Callers poll mFade with
// the same arguments every frame until it reports false; fades are keyed by GUI depth, which
// also orders them on screen (smaller depth in front). The fader creates itself on first use
// and removes itself, with its textures, when no fade is left.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/immediate_pass.h"
#include "engine/math.h"

class clScreenFader final : public engine::Component, public engine::ImmediatePass {
public:
    static constexpr int cTEXTURE_WIDTH = 128;
    static constexpr int cTEXTURE_HEIGHT = 128;
    static constexpr int cTEXTURE_SIZE = cTEXTURE_WIDTH * cTEXTURE_HEIGHT;

    enum class enFadeState { Null = 0, Fading = 1, Done = 2 };

    struct stFadeGUIAlpha {
        float pBegin = 0.0f;
        float pCurrent = 0.0f;
        float pEnd = 0.0f;
    };
    struct stFadeGUI {
        int pDepth = 0;
        stFadeGUIAlpha pAlpha;
    };
    struct stFade {
        bool pEnabled = false;
        enFadeState pSate = enFadeState::Null;
        float pDuration = 0.0f;
        float pFrequency = 0.0f;
        float pTime = 0.0f;
        engine::TextureId pTexture = engine::kNoTexture;
        stFadeGUI pGUI;
    };
    struct stTexture {
        engine::Color pColor;
        engine::TextureId pT2D = engine::kNoTexture;
    };

    // True while the fade runs. A fade whose alphas are equal or whose duration is 0 or less
    // ends at once, at its end alpha.
    static bool mFade(int aGUIDepth, engine::Color aColor, float aAlphaBegin, float aAlphaEnd, float aDuration,
                      bool aKillWhenDone);
    static void mFadeKill(int aGUIDepth);
    // The live fader (never one that is going away), created when there is none.
    static clScreenFader* mInstance();
    static void mResetStatics() { pInstance.reset(); }

    static engine::ComponentRef<clScreenFader> pInstance;
    bool pEnabled = false;
    std::vector<stFade> pFadeList;
    std::vector<stTexture> pTextureList;

    void drawImmediate(std::vector<engine::QuadDraw>& out) override;

protected:
    void onCreate() override;
    void onFirstFrame() override { pEnabled = true; }
    void onUpdate() override;
    void onQuit() override { pInstance.reset(); }
    void onDestroy() override;

private:
    stFade* mFind(int aGUIDepth);
    engine::TextureId mTextureFor(engine::Color aColor);
    static void mStart(stFade& aFade, float aAlphaBegin, float aAlphaEnd, float aDuration);
    static bool mReachedEnd(const stFade& aFade);
};
