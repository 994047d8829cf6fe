// The run's backdrop: sky, sun and the far ridges and skyline, drawn by a camera of their own
// just before the world, close enough that the fog leaves them alone. The scenery follows the
// main camera's position, so it stays far away whatever the runner does, and turns into view
// as the camera turns.
#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine
class clQualityManager;

// Node layer of the backdrop: only its camera shows it.
inline constexpr int kBACKDROP_LAYER = 9;

// Builds the backdrop for `mainCamera` (its camera stops clearing: the backdrop's does).
// The town's skyline and the sun are optional: they go to `quality`'s objects when given.
engine::Node* buildBackdrop(engine::Scene& scene, engine::Node& mainCamera, clQualityManager* quality);
