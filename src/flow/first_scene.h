// The scene the game opens with: the loader with its splash and progress text, the two
// cameras, the menu manager and the world-bend manager; a line at the bottom of the screen
// when the game plays without saving.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

inline constexpr std::string_view cNO_SAVE_NOTICE = "No save folder: playing without saving";
// Said when saves stop reaching lasting storage part-way (the browser's IndexedDB refusing them).
inline constexpr std::string_view cSAVE_FAILED_NOTICE = "Saving failed: progress may not last";

void buildFirstScene(engine::Scene& aScene);
// The line at the bottom of the screen, in front of everything, that tells the player their
// progress is not being kept; once per name (a second call with the same name changes nothing).
void showSaveNotice(engine::Scene& aScene, std::string_view aName, std::string_view aText);
