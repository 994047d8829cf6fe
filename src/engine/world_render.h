// The world part of a frame: every active camera, in order, gets the scene's mesh, sprite,
// world-text, trail and particle renderers, with the scene's light and bend.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/backends/renderer.h"

namespace engine {

class Camera;
class ParticleSystem;
class Scene;
class TrailRenderer;
class WorldBend;
class WorldLight;
class WorldText;

class WorldRender {
public:
    // A mesh or sprite whose origin lies more than this behind a camera, or this far past
    // its far plane, is not handed to the renderer for that camera.
    static constexpr float kCullBehind = 60.0f;
    static constexpr float kCullBeyond = 60.0f;

    // Draws nothing (and costs one pass over the scene's world drawables) when the scene has no camera.
    void render(const Scene& scene, engine::backends::Renderer& renderer);

private:
    void collect(const Scene& scene);
    void submit(const Camera& camera, engine::backends::Renderer& renderer);

    // A drawable and its node's layer as a culling bit, read once for all cameras.
    template <class T>
    struct Drawn {
        const T* component;
        std::uint32_t layerBit;  // 0 for a layer no camera can show
    };

    std::vector<const Camera*> cameras_;
    // Meshes and sprites are copied out as the backend will get them, while the walk has
    // them at hand: the cameras then read one packed list instead of the scene again.
    template <class Draw>
    struct Packed {
        Draw draw;
        std::uint32_t layerBit;
    };
    // Last frame's entries are written over field by field: a whole draw built aside and
    // copied in would stall on the copy, its pieces stored and read back at odd offsets.
    template <class Draw>
    struct PackedList {
        std::vector<Packed<Draw>> entries;  // past `count`: spares from a busier frame
        std::size_t count = 0;
        Packed<Draw>& next() {
            if (count == entries.size()) entries.emplace_back();
            return entries[count++];
        }
        std::span<const Packed<Draw>> drawn() const { return {entries.data(), count}; }
    };

    PackedList<engine::backends::MeshDraw> meshes_;
    PackedList<engine::backends::SpriteDraw> sprites_;
    std::vector<Drawn<WorldText>> texts_;
    std::vector<Drawn<TrailRenderer>> trails_;
    std::vector<Drawn<ParticleSystem>> particles_;
    const WorldBend* bend_ = nullptr;
    const WorldLight* light_ = nullptr;
    engine::backends::WorldTriangles scratch_;  // reused: no allocation per trail or system
    engine::backends::WorldTextDraw textScratch_;
};

}  // namespace engine
