// The world's light and fog.
#pragma once

#include "engine/backends/renderer.h"
#include "engine/component.h"

namespace engine {

// The world's light and fog; the first active one in the scene is used.
class WorldLight : public Component {
public:
    WorldLight() : Component(DrawKind::Light) {}
    engine::backends::WorldLighting lighting;
};

}  // namespace engine
