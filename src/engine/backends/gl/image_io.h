// Pictures in and out of the renderer: PNG and JPG decoding and PNG writing, with stb.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/backends/pictures.h"

namespace engine::backends::gl {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // rows top first
};

// Pictures larger than this on a side are refused: a broken or hostile file must not eat memory.
inline constexpr int kMaxImageSide = 8192;

// False with `error` set when the bytes are not a picture stb can read, or larger than
// `maxSide` on a side (checked from the header, before any pixel is decoded).
bool decodeImage(std::span<const std::uint8_t> bytes, Image& out, std::string& error, int maxSide = kMaxImageSide);
// The same as the engine's picture decoder (engine/backends/pictures.h).
bool decodePicture(std::span<const std::uint8_t> bytes, int maxSide, engine::backends::Picture& out, std::string& error);
// Writes rows top first as a PNG file; false when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgbaTopFirst);

}  // namespace engine::backends::gl
