/*
 * Keeps two equally sized colour-and-depth targets and a textured quad that stretches one of them
 * over a rectangle of the screen. A frame calls bind, draws, then showOn, which displays the other
 * target if it holds a picture and afterwards swaps their roles; endFrame must follow, as it
 * decides whether the next frame may rely on that picture. Failure to build the quad or the
 * targets makes bind return false, so the caller can draw straight to the screen.
 */
#include "engine/backends/gl/gl_offscreen.h"

#include "engine/backends/gl/gl_program.h"
#include "engine/log.h"

namespace engine::backends::gl {

Offscreen::~Offscreen() {
    release();
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
    if (program_) glDeleteProgram(program_);
}

void Offscreen::release() {
    for (Target& t : targets_) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        if (t.colour) glDeleteTextures(1, &t.colour);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
        // Zeroed names keep a later release, or the destructor, from deleting names that GL may
        // have handed out again.
        t = Target{};
    }
    width_ = height_ = 0;
    previousReady_ = false;
}

bool Offscreen::makeQuad() {
    // Built at most once: after a failed build, later calls return false without compiling or
    // logging again.
    if (quadTried_) return program_ != 0;
    quadTried_ = true;
    std::string problems;
    program_ = buildProgram(kGuiVertex, kGuiFragment, "reduced picture", problems);
    if (!program_) {
        engine::log().warning("The reduced-resolution picture cannot be shown: " + problems);
        return false;
    }
    // The whole screen, as a strip; the texture's rows start at the bottom, as the picture's do.
    const float corners[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 1, 1, 1, 1};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    // Each corner is four floats, position then texture coordinate, hence the 16-byte stride and
    // the second attribute's offset of 8.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
    glDisableVertexAttribArray(2);  // the colour: white, set as a constant when shown
    glBindVertexArray(0);
    glUseProgram(program_);
    glUniform1i(glGetUniformLocation(program_, "uTexture"), 0);
    return true;
}

bool Offscreen::make(Target& target, int width, int height) {
    glGenFramebuffers(1, &target.framebuffer);
    glGenTextures(1, &target.colour);
    glGenRenderbuffers(1, &target.depth);
    glBindTexture(GL_TEXTURE_2D, target.colour);
    // Only level 0 is allocated, so the minifying filter must be one without mipmaps; GL's default
    // would leave the texture incomplete.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Each screen pixel takes the nearest picture pixel: the same look as a nearest blit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

bool Offscreen::bind(int width, int height) {
    if (width <= 0 || height <= 0 || !makeQuad()) return false;
    if (width != width_ || height != height_ || !targets_[0].framebuffer) {
        release();
        // If the second target fails, release also deletes the first, so a half-made pair never
        // remains.
        if (!make(targets_[0], width, height) || !make(targets_[1], width, height)) {
            engine::log().warning("The reduced-resolution picture cannot be made: drawing at full resolution");
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            release();
            return false;
        }
        width_ = width;
        height_ = height;
        drawing_ = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, targets_[drawing_].framebuffer);
    return true;
}

void Offscreen::showOn(const PixelRect& to) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(to.x, to.y, to.width, to.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    // From a new size: frame 1 draws target 0 and shows it, frame 2 draws 1 and shows 0, frame 3
    // draws 0 and shows 1.
    glBindTexture(GL_TEXTURE_2D, targets_[previousReady_ ? 1 - drawing_ : drawing_].colour);
    glBindVertexArray(vao_);
    // A constant attribute value belongs to the context, not the vertex array, so it is set again
    // at each showing.
    glVertexAttrib4f(2, 1.0f, 1.0f, 1.0f, 1.0f);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glBindVertexArray(0);
    // This frame's picture is shown by the next; the next draws over the one just shown.
    previousReady_ = true;
    drawing_ = 1 - drawing_;
    shown_ = true;
}

void Offscreen::endFrame() {
    // Without this, a picture left from before a gap would appear when reduced drawing resumes.
    if (!shown_) previousReady_ = false;
    shown_ = false;
}

}  // namespace engine::backends::gl
