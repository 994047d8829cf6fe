// Walks a sprite or world text through a list of colours, one fade per pair, optionally
// holding each colour for a while. A list shorter than two colours leaves it still.
#pragma once

#include <vector>

#include "engine/math.h"
#include "ui/color_fade.h"

class clColorCycler final : public clColorFade {
public:
    enum ACTION { ACTION_NONE = -1, ACTION_FADE_OUT = 0, ACTION_FADE_IN = 1 };

    clColorCycler();

    std::vector<engine::Color> colorsArray;
    int currentColorIndex = 0;
    bool ignoreAlpha = true;
    bool doColorHold = false;
    float colorHoldTime = 1.0f;
    ACTION stateAfterHold = ACTION_NONE;

protected:
    void onUpdate() override;
    void mPrepare() override;
    bool mCanFade() const override { return mHasTarget() && colorsArray.size() >= 2; }
    void mApply(engine::Color aColor) override;
    void mFinished(bool aFadedIn) override;

private:
    void mAdvanceColors(bool aFinishedIn);
    float pHoldElapsed = 0.0f;
};
