/*
 * Writes a flat PNG for both capture calls through one shared routine, which records the path and
 * scale only once the file has been written.
 */
#include "capturing_renderer.h"

#include "engine/backends/gl/image_io.h"

namespace test {

bool CapturingRenderer::write(const std::string& pngPath, int scale) {
    if (fail) return false;
    const int side = 8 * scale;
    // The fill covers alpha too, giving half-transparent grey.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side * side) * 4, 0x80);
    if (!engine::backends::gl::writePng(pngPath, side, side, rgba.data())) return false;
    captured.push_back(pngPath);
    scales.push_back(scale);
    return true;
}

bool CapturingRenderer::capture(const std::string& pngPath) { return write(pngPath, 1); }

bool CapturingRenderer::captureLarge(const std::string& pngPath, int scale) { return write(pngPath, scale); }

}  // namespace test
