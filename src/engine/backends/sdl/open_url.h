// Opening a link with the desktop's handler, through SDL. The engine's link check (only
// https: and the stores' schemes) runs before this is called.
// Depends on: SDL2.
#pragma once

#include <string>

namespace engine::backends::sdl {

// False, and one WARNING line with SDL's reason, when the desktop could not open it.
bool openUrl(const std::string& url);

}  // namespace engine::backends::sdl
