/*
 * Passes a link to SDL's opener and turns its status code, 0 for success, into a bool.
 */
#include "engine/backends/sdl/open_url.h"

#include <SDL.h>

#include "engine/log.h"

namespace engine::backends::sdl {

bool openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log().warning("Link not opened: " + std::string(SDL_GetError()));
        return false;
    }
    return true;
}

}  // namespace engine::backends::sdl
