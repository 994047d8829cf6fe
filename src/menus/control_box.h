// An "action" input: held while a key is down or a finger rests on the top five sixths of
// the screen (the bottom strip belongs to the other controls).
#pragma once

#include "platform/input.h"
#include "platform/scene.h"

class clControlBox final : public engine::Component {
public:
    platform::Key actionKey = platform::Key::Crouch;
    // Read during the frame, after this component's update.
    bool isActionHeld = false;
    bool isActionPressed = false;  // went down this frame

protected:
    void onUpdate() override;
};
