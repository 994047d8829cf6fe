// The desktop save folder: SDL's preference path for the game.
#pragma once

#include <string>

namespace engine::backends::sdl {

// "~/.local/share/shamble-road/" on Linux; empty when SDL cannot make one.
std::string preferencePath();

}  // namespace engine::backends::sdl
