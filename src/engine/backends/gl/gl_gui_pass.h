// The GUI pass: pictures and texts in normalised screen coordinates, drawn over the world in
// submission order, as textured quads batched while the texture stays the same. A batch goes to
// the GL when the texture changes, when a camera begins and when the frame ends; drawing it first
// settles the frame's clear.
// Limits: needs a current GL ES 3.0 context; no depth, one blend mode (alpha).
#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <vector>

#include "engine/backends/gl/gl_frame.h"
#include "engine/backends/gl/text_atlas.h"
#include "engine/render_types.h"

namespace engine::backends::gl {

class FrameClear;

class GuiPass {
public:
    // Draws into the viewport, clears through the frame's clear and counts into its stats;
    // `white` is the texture of untextured quads. Why its program does not build goes to
    // `problems`.
    GuiPass(const Viewport& viewport, FrameClear& clear, FrameStats& stats, GLuint white, std::string& problems);
    ~GuiPass();
    GuiPass(const GuiPass&) = delete;
    GuiPass& operator=(const GuiPass&) = delete;
    bool ok() const { return program_ != 0; }

    // A new frame: nothing batched.
    void begin();
    void quad(const engine::QuadDraw& quad, GLuint texture);
    void text(const engine::TextDraw& text, TextAtlas& atlas);
    // Draws what is batched.
    void flush();

private:
    struct GuiVertex {
        float x, y, u, v, r, g, b, a;
    };
    void push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1, const engine::Color& c,
              GLuint texture);

    const Viewport& viewport_;
    FrameClear& clear_;
    FrameStats& stats_;
    GLuint program_ = 0;
    GLuint vao_ = 0, vbo_ = 0;
    GLuint white_ = 0;
    std::vector<GuiVertex> vertices_;
    GLuint texture_ = 0;
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace engine::backends::gl
