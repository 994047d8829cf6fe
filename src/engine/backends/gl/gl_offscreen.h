// A picture drawn at a fraction of the screen's resolution and then scaled up onto it: the
// perspective cameras of a low graphics quality draw here, so a software GPU fills a third of
// the pixels. Made on first use and again when the size changes.
// Limits: needs a current GL ES 3.0 context; a single-sampled default framebuffer to blit to.
#pragma once

#include <GLES3/gl3.h>

#include "engine/backends/gl/gl_frame.h"

namespace engine::backends::gl {

class Offscreen {
public:
    Offscreen() = default;
    ~Offscreen();
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    // Binds the picture (width x height, made or remade to that size) to draw into.
    bool bind(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    // Scales the picture up onto `to` of the default framebuffer, which is bound after.
    void showOn(const PixelRect& to);

private:
    void release();
    GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace engine::backends::gl
