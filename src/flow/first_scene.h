// The scene the game opens with: the loader with its splash and progress text, the two
// cameras, the menu manager and the world-bend manager; a line at the bottom of the screen
// when the game plays without saving.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

inline constexpr std::string_view cNO_SAVE_NOTICE = "No save folder: playing without saving";

void buildFirstScene(engine::Scene& aScene);
