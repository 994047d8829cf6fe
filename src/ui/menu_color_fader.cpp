/*
 * Gives a fade a new duration, on itself and its interpolator, then resets the interpolator.
 */
#include "ui/menu_color_fader.h"

#include "engine/sprite_renderer.h"
#include "engine/world_text.h"

void clMenuColorFader::UpdateInterpolationTime(float t) {
    mSetUp();
    interpolationTime = t;
    pInterpolator->interpolationTime = t;
    pInterpolator->reset();
}
