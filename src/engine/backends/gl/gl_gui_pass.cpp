/*
 * Collects quads as triangles in one CPU-side batch and sends them to GL in a single draw.
 * Pictures and glyphs both go through push(), so submission order holds across them, and a change
 * of texture flushes what came before. The caller has to flush() at the end, as begin() discards
 * anything still batched.
 */
#include "engine/backends/gl/gl_gui_pass.h"

#include "engine/backends/gl/gl_frame_clear.h"
#include "engine/backends/gl/gl_program.h"
#include "engine/backends/gl/gl_resources.h"

namespace engine::backends::gl {

GuiPass::GuiPass(const Viewport& viewport, FrameClear& clear, FrameStats& stats, GLuint white,
                 std::string& problems)
    : viewport_(viewport), clear_(clear), stats_(stats), white_(white) {
    program_ = buildProgram(kGuiVertex, kGuiFragment, "gui", problems);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Position, texture coordinates, colour: eight floats that have to match the field order of
    // GuiVertex.
    setFloatLayout({2, 2, 4}, sizeof(GuiVertex));
    glBindVertexArray(0);
    if (program_) {
        glUseProgram(program_);
        glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    }
}

GuiPass::~GuiPass() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
    glDeleteProgram(program_);
}

void GuiPass::begin() {
    vertices_.clear();
    texture_ = 0;
}

void GuiPass::push(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                   const engine::Color& c, GLuint texture) {
    // The first change after begin() finds an empty batch, so its flush() does nothing.
    if (texture != texture_) {
        flush();
        texture_ = texture;
    }
    GuiVertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a};
    GuiVertex b{x1, y0, u1, v0, c.r, c.g, c.b, c.a};
    GuiVertex cc{x1, y1, u1, v1, c.r, c.g, c.b, c.a};
    GuiVertex d{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
    // Two triangles sharing the a-cc diagonal, six vertices a quad.
    vertices_.insert(vertices_.end(), {a, b, cc, a, cc, d});
}

void GuiPass::flush() {
    if (vertices_.empty()) return;
    // Comes before the state below, since settling may set the viewport to the whole drawable and
    // change the scissor.
    clear_.settle();
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage instead of being multiplied by itself: 0.5 over 0.5 gives 0.5 +
    // 0.5 * 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_ ? texture_ : white_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GuiVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(vertices_.size() / 3);
    vertices_.clear();
}

void GuiPass::quad(const engine::QuadDraw& quad, GLuint texture) {
    const engine::Rect& r = quad.screenRect;
    // Picture rows are stored top first: the quad's bottom edge samples v = 1.
    push(r.x, r.y, r.x + r.width, r.y + r.height, 0.0f, 1.0f, 1.0f, 0.0f, quad.tint, texture);
}

void GuiPass::text(const engine::TextDraw& text, TextAtlas& atlas) {
    if (viewport_.width <= 0 || viewport_.height <= 0) return;
    glyphs_.clear();
    float lineHeight = text.height * static_cast<float>(viewport_.height);
    atlas.layout(text.text, text.font, text.align, lineHeight, glyphs_);
    float sx = 1.0f / static_cast<float>(viewport_.width), sy = 1.0f / static_cast<float>(viewport_.height);
    // Glyph corners come in pixels from the text's position, so they are scaled to viewport
    // fractions: 27 pixels in a width of 540 become 0.05.
    for (const GlyphQuad& g : glyphs_) {
        push(text.position.x + g.x0 * sx, text.position.y + g.y0 * sy, text.position.x + g.x1 * sx,
             text.position.y + g.y1 * sy, g.u0, g.v0, g.u1, g.v1, text.color, g.texture);
    }
}

}  // namespace engine::backends::gl
