// Decoding pictures that come from outside the game (the news picture): PNG or JPEG bytes to
// RGBA pixels, refusing anything larger than the caller allows before a pixel is decoded.
// The decoder lives in a backend (stb, next to the GL renderer); the app installs it, for
// headless runs too, since it needs no display.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace engine::backends {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first, 4 bytes a pixel
};

// False with `error` set when the bytes are not a picture, or wider or taller than maxSide.
using PictureDecoder =
    std::function<bool(std::span<const std::uint8_t> bytes, int maxSide, Picture& out, std::string& error)>;
void setPictureDecoder(PictureDecoder decoder);
// Through the installed decoder; false ("no picture decoder") when none is installed.
bool decodePicture(std::span<const std::uint8_t> bytes, int maxSide, Picture& out, std::string& error);

}  // namespace engine::backends
