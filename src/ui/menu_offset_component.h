// Moves an element once, along its own axes, on tall-notch phones.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class clMenuOffsetComponent final : public engine::Component {
public:
    engine::Vec3 iPhoneX;

protected:
    void onFirstFrame() override;
};
