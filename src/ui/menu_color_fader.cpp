/*
 * Gives a fade a new duration and resets its interpolator.
 */
#include "ui/menu_color_fader.h"

void clMenuColorFader::UpdateInterpolationTime(float t) {
    mSetUp();
    interpolationTime = t;
    pInterpolator->interpolationTime = t;
    pInterpolator->reset();
}
