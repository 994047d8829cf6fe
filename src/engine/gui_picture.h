// A picture on the screen, a GUI element drawn by depth after the world.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {

// A picture on the screen: centred at `position`, `scale` of the screen's width and height.
class GuiPicture : public Component {
public:
    GuiPicture() : Component(DrawKind::GuiPicture) {}
    engine::TextureId texture = engine::kNoTexture;
    engine::Vec2 position{0.5f, 0.5f};
    engine::Vec2 scale{1.0f, 1.0f};
    engine::Color color = engine::Color::white();
    int depth = 0;
    bool visible = true;
};

}  // namespace engine
