// A picture drawn at a fraction of the screen's resolution and then scaled up onto it: the
// perspective cameras of a low graphics quality draw here, so a software GPU fills a third of
// the pixels. Made on first use and again when the size changes.
// The picture is a texture shown with one textured quad rather than a framebuffer blit: a
// software GPU blits between formats pixel by pixel on the calling thread, which costs more
// than the whole reduced picture saves, while a quad goes through its ordinary fast path.
// Two pictures take turns: a frame shows the one the frame before drew, so the GPU never has
// to finish a picture in the middle of a frame before it can be shown (a software GPU would
// hold the game's thread until it had). The world at low quality thus shows one frame late;
// the first frame after a change of size, or after a frame that drew none, shows its own.
// Limits: needs a current GL ES 3.0 context.
#pragma once

#include <GLES3/gl3.h>

#include <string>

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
    // Scales the picture up onto `to` of the default framebuffer, which is bound after. Leaves
    // blending, the depth and scissor tests off and its own program, texture and vertex array
    // bound: the passes that draw next set all of these themselves.
    void showOn(const PixelRect& to);
    // At the end of every frame: a frame that showed no picture leaves none to show next.
    void endFrame();

private:
    struct Target {
        GLuint framebuffer = 0, colour = 0, depth = 0;
    };
    void release();
    bool makeQuad();
    bool make(Target& target, int width, int height);
    Target targets_[2];
    int drawing_ = 0;             // the target this frame draws into
    bool previousReady_ = false;  // the other holds the frame before's whole picture
    bool shown_ = false;          // a picture was shown this frame
    int width_ = 0, height_ = 0;
    GLuint program_ = 0, vao_ = 0, vbo_ = 0;
    bool quadTried_ = false;
};

}  // namespace engine::backends::gl
