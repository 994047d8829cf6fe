// A flat picture in the world.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {

// A flat picture in the world, in its node's x-y plane.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(DrawKind::Sprite) {}
    engine::TextureId texture = engine::kNoTexture;
    engine::Vec2 size{1.0f, 1.0f};  // world units before the node's scale
    engine::Color color = engine::Color::white();
    int sortingLayer = 0;
    bool visible = true;
};

}  // namespace engine
