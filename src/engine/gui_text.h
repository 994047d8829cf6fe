// A text on the screen, a GUI element drawn by depth after the world.
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {

// A text on the screen, anchored at `position`.
class GuiText : public Component {
public:
    GuiText() : Component(DrawKind::GuiText) {}
    std::string text;
    engine::Vec2 position{0.5f, 0.5f};
    // x, y of the node's scale as authored; y sets the line height (fraction of the screen).
    engine::Vec2 scale{0.05f, 0.05f};
    engine::Color color = engine::Color::white();
    engine::TextAlign align = engine::TextAlign::Center;
    int depth = 0;
    bool visible = true;
    engine::TextFont font = engine::TextFont::Display;
};

}  // namespace engine
