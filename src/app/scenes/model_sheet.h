// The model sheet: every model the game draws, lit, side by side. The upper part of the screen
// shows them in a grid from a three-quarter view; the lower part is the runner's own view down
// the road, with a gun and arm in hand and the road's things standing in the lanes at speed
// distances. Built for looking at the art (`--scene models`), not for play.
#pragma once

#include "engine/backends/renderer.h"

namespace engine {
class Scene;
}


namespace app {

// Builds the sheet into an empty scene; meshes come from `renderer`.
void buildModelSheetScene(engine::Scene& scene, engine::backends::Renderer& renderer);

}  // namespace app
