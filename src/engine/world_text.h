// Text standing in the world.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {

// Text standing in the world, in its node's x-y plane.
class WorldText : public Component {
public:
    WorldText() : Component(DrawKind::WorldText) {}
    std::string text;
    float height = 1.0f;  // line height in world units
    engine::Color color = engine::Color::white();
    engine::TextAlign align = engine::TextAlign::Center;
    int sortingLayer = 0;
    bool visible = true;
};

}  // namespace engine
