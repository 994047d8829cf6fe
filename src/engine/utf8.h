// Checking text that comes from outside (downloaded links, save files) before the game keeps it.
#pragma once

#include <string_view>

namespace engine {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut sequence.
bool isValidUtf8(std::string_view text);

}  // namespace engine
