// Moves an element once, along its own axes, on tall-notch phones.
#pragma once

#include "platform/math.h"
#include "platform/scene.h"

class clMenuOffsetComponent final : public engine::Component {
public:
    platform::Vec3 iPhoneX;

protected:
    void onFirstFrame() override;
};
