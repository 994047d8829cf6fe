// Fades a sprite or a world text between two colours (or only its alpha) over a set time;
// ping-pongs or fades back once when looping. Runs on the interpolator, so also while paused.
#pragma once

#include "ui/color_fade.h"

class clMenuColorFader final : public clColorFade {
public:
    void UpdateInterpolationTime(float t);
};
