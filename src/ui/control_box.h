// An "action" input: held while a key is down or a finger rests on the top five sixths of
// the screen (the bottom strip belongs to the other controls).
#pragma once

#include "engine/component.h"
#include "engine/input.h"

class clControlBox final : public engine::Component {
public:
    engine::Key actionKey = engine::Key::Crouch;
    // Read during the frame, after this component's update.
    bool isActionHeld = false;
    bool isActionPressed = false;  // went down this frame

protected:
    void onUpdate() override;
};
