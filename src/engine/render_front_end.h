// Turns the scene into backend draw calls, in order: the world camera by camera, then GUI
// elements back to front by depth, then immediate quads back to front by depth.
#pragma once

#include <vector>

#include "engine/backends/renderer.h"
#include "engine/render_types.h"
#include "engine/world_render.h"

namespace engine {

class Component;
class ImmediatePass;
class Scene;

class RenderFrontEnd {
public:
    void addPass(engine::ImmediatePass* pass);
    void removePass(engine::ImmediatePass* pass);
    void render(Scene& scene, engine::backends::Renderer& renderer);

private:
    struct GuiItem {
        int depth;
        int order;  // scene order breaks ties, so equal depths keep a stable look
        const Component* element;
    };
    void collect(const Scene& scene);

    WorldRender world_;
    std::vector<engine::ImmediatePass*> passes_;
    std::vector<GuiItem> gui_;
    std::vector<engine::QuadDraw> quads_;
};

}  // namespace engine
