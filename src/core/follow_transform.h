// Keeps its scene object at a fixed offset from another's position (rotation is not followed).
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/node_ref.h"

class clFollowTransform final : public engine::Component {
public:
    engine::NodeRef targetTransform;  // set in the template
    engine::Vec3 offset;              // set in the template
    engine::Vec3 currentPosition;

protected:
    void onFirstFrame() override;
    void onLateUpdate() override;

private:
    // The target's position plus the offset; false (and the object left where it is) without a target.
    bool mFollow();
};
