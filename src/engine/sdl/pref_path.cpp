// Save folder through SDL, which knows each desktop's convention.
// Needs only SDL's file-system part: no window or video init.
#include "engine/sdl/pref_path.h"

#include <SDL.h>

namespace engine::sdl {

std::string preferencePath() {
    char* path = SDL_GetPrefPath("", "shamble-road");
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace engine::sdl
