/*
 * Decodes PNG and JPEG bytes to RGBA and writes RGBA out as PNG, using the stb libraries, whose
 * implementation is compiled into this unit. decodeImage does the checking and decoding, and
 * decodePicture wraps it with the caller's size limit. Failed decoding returns false with a reason
 * in error and leaves the output untouched.
 */
#include "engine/backends/gl/image_io.h"

#include <algorithm>
#include <climits>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb_image.h>
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine::backends::gl {

bool decodeImage(std::span<const std::uint8_t> bytes, Image& out, std::string& error, int maxSide) {
    // stb takes the length as an int.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "empty or oversized file";
        return false;
    }
    int w = 0, h = 0, channels = 0;
    const auto* data = bytes.data();
    int length = static_cast<int>(bytes.size());
    // Reads just the dimensions, so an oversized picture is refused before its pixels are
    // allocated.
    if (!stbi_info_from_memory(data, length, &w, &h, &channels)) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "not a picture";
        return false;
    }
    if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) {
        error = "picture of " + std::to_string(w) + "x" + std::to_string(h) + " is too large";
        return false;
    }
    // The 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &w, &h, &channels, 4);
    if (!pixels) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "cannot decode";
        return false;
    }
    out.width = w;
    out.height = h;
    out.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return true;
}

bool decodePicture(std::span<const std::uint8_t> bytes, int maxSide, engine::backends::Picture& out, std::string& error) {
    Image image;
    // Callers can lower the limit but not raise it past kMaxImageSide.
    if (!decodeImage(bytes, image, error, std::min(maxSide, kMaxImageSide))) return false;
    out.width = image.width;
    out.height = image.height;
    out.rgba = std::move(image.rgba);
    return true;
}

bool writePng(const std::string& path, int width, int height, const std::uint8_t* rgbaTopFirst) {
    if (width <= 0 || height <= 0 || !rgbaTopFirst) return false;
    // Rows must be tightly packed, width * 4 bytes apart.
    return stbi_write_png(path.c_str(), width, height, 4, rgbaTopFirst, width * 4) != 0;
}

}  // namespace engine::backends::gl
