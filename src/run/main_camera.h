// The first-person camera of a run and of the menus' backgrounds. Registers itself when it is
// created; its motion arrives with the cameras work.
#pragma once

#include "platform/scene.h"

class clMainCamera final : public engine::Component {
public:
    void SetDeathBackgroundState(bool aShown) { pDeathBackground = aShown; }
    bool pDeathBackground = false;

protected:
    void onCreate() override;
};
