// A mesh drawn in the world with its node's transform.
#pragma once

#include "engine/component.h"
#include "engine/math.h"
#include "engine/render_types.h"

namespace engine {

// Draws a mesh with the node's world transform.
class MeshRenderer : public Component {
public:
    MeshRenderer() : Component(DrawKind::Mesh) {}
    engine::MeshId mesh = engine::kNoMesh;
    engine::Color color = engine::Color::white();
    int sortingLayer = 0;
    bool visible = true;
};

}  // namespace engine
