// The scene the game opens with: the loader with its splash and progress text, the two
// cameras, the menu manager and the world-bend manager.
#pragma once

namespace engine {
class Scene;
}

void buildFirstScene(engine::Scene& aScene);
