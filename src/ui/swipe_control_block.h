// One entry of a swipe list: where the list's layout put it and the size the list gave it.
// The store's cards and the missions screen's rows derive from it; it does nothing itself.
#pragma once

#include "engine/component.h"
#include "engine/math.h"

class clSwipeControlBlock : public engine::Component {
public:
    int index = 0;                     // position in the list
    engine::Vec2 blockSize{1.0f, 1.0f};  // copied from the list
    engine::Vec3 originalPosition;     // local position the layout assigned
    bool showSceneViewGizmos = false;  // an editing aid
};
