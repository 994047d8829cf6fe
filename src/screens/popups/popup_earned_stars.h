// A reward popup: a caption, a message and the amount earned ("+" and the number).
#pragma once

#include "screens/popups/popup_message.h"

class clPopupEarnedStars final : public clPopupOk {
public:
    static int rewardAmount;  // set by the caller before the request

    engine::ComponentRef<engine::WorldText> amountText;  // set on the template

protected:
    void onFirstFrame() override;
    bool mPartsSet() const override { return clPopupOk::mPartsSet() && amountText; }
};
