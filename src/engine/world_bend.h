// The controller of the world-bending shader.
#pragma once

#include "engine/backends/renderer.h"
#include "engine/component.h"

namespace engine {

// The controller of the world-bending shader: its two values apply to every world draw.
class WorldBend : public Component {
public:
    WorldBend() : Component(DrawKind::Bend) {}
    engine::backends::BendValues values;
};

}  // namespace engine
