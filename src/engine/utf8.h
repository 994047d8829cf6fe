// Checking text that comes from outside (downloaded links, save files) before the game keeps it.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut sequence.
bool isValidUtf8(std::string_view text);
// The length of the longest start of `text` that ends on a character boundary and is at most
// `maxBytes` long (for valid UTF-8).
std::size_t utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace engine
