// The renderer gallery: one of every kind of thing the renderer draws, side by side, with the
// world bend on. It is the renderer's picture test (each kind sits in a known place with its
// own colour) and its benchmark scene (more meshes and particles on request).
#pragma once

#include <string_view>
#include <vector>

#include "engine/backends/renderer.h"

namespace engine {
class Scene;
}


namespace app {

struct GalleryOptions {
    int meshes = 54;      // in all: the spinning cube, the orthographic camera's blocks and road posts
    int particles = 120;  // the particle system's cap
};

// Where each kind shows on a 9:16 screen (normalised, origin bottom-left) and its colour.
struct GalleryProbe {
    std::string_view kind;
    engine::Vec2 at;
    engine::Color color;
};
const std::vector<GalleryProbe>& galleryProbes();

// Builds the gallery into an empty scene; meshes and textures come from `renderer`.
void buildGalleryScene(engine::Scene& scene, engine::backends::Renderer& renderer, const GalleryOptions& options = {});

}  // namespace app
