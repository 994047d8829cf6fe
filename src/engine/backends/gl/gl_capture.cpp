/*
 * Writes GL pixels out as PNG files, either straight from the framebuffer bound for reading or by
 * way of an offscreen target. A large frame runs begin(), the caller's drawing, then end(), and
 * the target must still be bound when end() reads it. Each begin() drops an earlier target first,
 * and a context must be current throughout, destruction included.
 */
#include "engine/backends/gl/gl_capture.h"

#include <GLES3/gl3.h>

#include <algorithm>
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
    // Rows of w * 4 bytes are multiples of 4, so this alignment adds no padding and the buffer
    // size is exact.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport.x, viewport.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first; PNG rows go top first.
    std::vector<std::uint8_t> flipped(pixels.size());
    std::size_t row = static_cast<std::size_t>(w) * 4;
    // With h = 3, output rows 0, 1, 2 take source rows 2, 1, 0.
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

LargeFrame::~LargeFrame() { release(); }

// Zeroing the names makes a second call harmless; the size stays, since begin() still quotes it in
// its error after releasing.
void LargeFrame::release() {
    if (fbo_) glDeleteFramebuffers(1, &fbo_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    fbo_ = colour_ = depth_ = 0;
}

bool LargeFrame::begin(const Viewport& window, int scale, Viewport& drawWith, std::string& error) {
    release();
    GLint maxSize = 0, maxViewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, maxViewport);
    // The strictest limit governs both sides. With 4096, a 1080x1920 window at scale 4 drops past
    // 3 (3240x5760) to 2 (2160x3840); the loop never lowers the scale below 1, even if that is
    // still too large.
    const int limit = std::min({static_cast<int>(maxSize), static_cast<int>(maxViewport[0]), static_cast<int>(maxViewport[1])});
    while (scale > 1 && (window.width * scale > limit || window.height * scale > limit)) --scale;
    width_ = window.width * scale;
    height_ = window.height * scale;
    if (width_ <= 0 || height_ <= 0) {
        error = "no picture to draw";
        return false;
    }
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(1, &colour_);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        release();
        error = "the driver cannot draw a " + std::to_string(width_) + "x" + std::to_string(height_) + " picture";
        return false;
    }
    drawWith = {width_, height_, 0, 0, width_, height_};
    return true;
}

bool LargeFrame::end(const Viewport& window, const std::string& pngPath) {
    // Without a begin(), or after one that failed, the name is 0 and the window is not touched.
    if (!fbo_) return false;
    // A failed PNG still lets the frame reach the window; only the return value tells.
    const bool written = captureViewport({width_, height_, 0, 0, width_, height_}, pngPath);
    // The window shows the frame as any other: the large picture scaled down into its part.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor would clip both the clear and the blit, leaving old pixels outside its
    // rectangle.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, window.drawableWidth, window.drawableHeight);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width_, height_, window.x, window.y, window.x + window.width, window.y + window.height,
                      GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    release();
    return written;
}

}  // namespace engine::backends::gl
