// The immediate pass: quads drawn after the scene and its GUI elements (fades, the debug
// overlay), in depth order.
#pragma once

#include <vector>

#include "engine/render_types.h"

namespace engine {

// Something that draws in the immediate pass (after the scene and its GUI elements).
class ImmediatePass {
public:
    virtual ~ImmediatePass() = default;
    // Submits quads; the engine sorts them by depth before they reach the backend.
    virtual void drawImmediate(std::vector<QuadDraw>& out) = 0;
};

void addImmediatePass(ImmediatePass* pass);
void removeImmediatePass(ImmediatePass* pass);

}  // namespace engine
