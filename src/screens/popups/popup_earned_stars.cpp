/*
 * Adds the reward amount to the one-button popup, after the base's first-frame setup.
 */
#include "screens/popups/popup_earned_stars.h"

#include <string>

#include "engine/world_text.h"
#include "ui/menu_kit.h"

int clPopupEarnedStars::rewardAmount = 0;

void clPopupEarnedStars::onFirstFrame() {
    clPopupOk::onFirstFrame();
    clMenuKit::mSetText(amountText.get(), "+" + std::to_string(rewardAmount));
}
