/*
 * Keeps one framebuffer with a colour and a depth renderbuffer for drawing at a chosen size, and
 * copies its colour onto the default framebuffer. A successful bind() must come before showOn(),
 * as it makes the buffers read there; asking for the same size again reuses them. The stored size
 * stays zero until the framebuffer proves complete, so a failed attempt starts afresh at the next
 * bind().
 */
#include "engine/backends/gl/gl_offscreen.h"

#include "engine/log.h"

namespace engine::backends::gl {

Offscreen::~Offscreen() { release(); }

void Offscreen::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    // Zeroed names make a second release do nothing, as when the destructor follows a failed
    // bind().
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool Offscreen::bind(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (width != width_ || height != height_ || !framebuffer_) {
        release();
        glGenFramebuffers(1, &framebuffer_);
        glGenRenderbuffers(1, &colour_);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, colour_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            engine::log().warning("The reduced-resolution picture cannot be made: drawing at full resolution");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            release();
            return false;
        }
        width_ = width;
        height_ = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
}

void Offscreen::showOn(const PixelRect& to) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // The scissor test clips blits too, so a camera's rectangle left enabled would cut the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, width_, height_, to.x, to.y, to.x + to.width, to.y + to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace engine::backends::gl
