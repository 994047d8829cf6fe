// The world part of a frame: every active camera, in order, gets the scene's mesh, sprite,
// world-text, trail and particle renderers, with the scene's light and bend.
#pragma once

#include <vector>

#include "platform/render.h"

namespace engine {

class WorldRender {
public:
    // Draws nothing (and costs one pass over the scene's drawables) when the scene has no camera.
    void render(const Scene& scene, platform::Renderer& renderer);

private:
    void collect(const Scene& scene);
    void submit(const Camera& camera, platform::Renderer& renderer);

    std::vector<const Camera*> cameras_;
    std::vector<const MeshRenderer*> meshes_;
    std::vector<const SpriteRenderer*> sprites_;
    std::vector<const WorldText*> texts_;
    std::vector<const TrailRenderer*> trails_;
    std::vector<const ParticleSystem*> particles_;
    const WorldBend* bend_ = nullptr;
    const WorldLight* light_ = nullptr;
    platform::WorldTriangles scratch_;  // reused: no allocation per trail or system
};

}  // namespace engine
