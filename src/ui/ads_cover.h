// Moves a cover (the strip hiding the banner's place) up on phones with a tall notch, once,
// then turns itself off; elsewhere it turns itself off after two seconds.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node_ref.h"

class clAdsCover final : public engine::Component {
public:
    static constexpr float cGIVE_UP_TIME = 2.0f;
    static constexpr engine::Vec3 cNOTCH_OFFSET{0.0f, -0.75f, 0.0f};

    engine::NodeRef adsCover;  // set on the scene object
    float pElapsed = 0.0f;

protected:
    void onUpdate() override;
};
