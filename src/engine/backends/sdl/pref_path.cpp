// Save folder through SDL, which knows each desktop's convention.
// Needs only SDL's file-system part: no window or video init.
#include "engine/backends/sdl/pref_path.h"

#include <SDL.h>

namespace engine::backends::sdl {

std::string preferencePath() {
    char* path = SDL_GetPrefPath("", "shamble-road");
    if (!path) return {};
    std::string result(path);
    SDL_free(path);
    return result;
}

}  // namespace engine::backends::sdl
