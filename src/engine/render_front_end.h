// Turns the scene into backend draw calls, in order: the world camera by camera, then GUI
// elements back to front by depth, then immediate quads back to front by depth.
#pragma once

#include <vector>

#include "engine/world_render.h"
#include "platform/render.h"

namespace engine {

class RenderFrontEnd {
public:
    void addPass(platform::ImmediatePass* pass);
    void removePass(platform::ImmediatePass* pass);
    void render(Scene& scene, platform::Renderer& renderer);

private:
    struct GuiItem {
        int depth;
        int order;  // scene order breaks ties, so equal depths keep a stable look
        const Component* element;
    };
    void collect(const Scene& scene);

    WorldRender world_;
    std::vector<platform::ImmediatePass*> passes_;
    std::vector<GuiItem> gui_;
    std::vector<platform::QuadDraw> quads_;
};

}  // namespace engine
