#include "engine/backends/gl/gl_capture.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backends/gl/image_io.h"
#include "engine/log.h"

namespace engine::backends::gl {

bool captureViewport(const Viewport& viewport, const std::string& pngPath) {
    int w = viewport.width, h = viewport.height;
    if (w <= 0 || h <= 0) return false;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport.x, viewport.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first; PNG rows go top first.
    std::vector<std::uint8_t> flipped(pixels.size());
    std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int yy = 0; yy < h; ++yy) {
        std::memcpy(&flipped[static_cast<std::size_t>(yy) * row], &pixels[static_cast<std::size_t>(h - 1 - yy) * row],
                    row);
    }
    // Opaque: the window is, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (!writePng(pngPath, w, h, flipped.data())) {
        engine::log().warning("Screenshot not written: \"" + pngPath + "\"");
        return false;
    }
    engine::log().info("Screenshot: " + pngPath);
    return true;
}

}  // namespace engine::backends::gl
