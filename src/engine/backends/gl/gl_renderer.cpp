/*
 * Drives a frame from beginFrame to endFrame, passing each call on to the GUI or world pass. World
 * draws are accepted between beginCamera and endCamera, and endCamera has the world pass draw
 * them, either straight to the screen or into the reduced offscreen picture. That picture is put
 * on the screen before the first camera drawn at full resolution, or at the end of the frame if
 * there is none. A requested larger picture swaps the viewport for one frame, and endFrame puts it
 * back.
 */
#include "engine/backends/gl/gl_renderer.h"

#include <algorithm>

#include "engine/backends/gl/gl_capture.h"
#include "engine/log.h"

#include <algorithm>

namespace engine::backends::gl {

GlRenderer::GlRenderer()
    : clear_(viewport_),
      gui_(viewport_, clear_, stats_, resources_.white(), problem_),
      world_(resources_, stats_, problem_) {
    ok_ = gui_.ok() && world_.ok();
    // Problems arrive as lines; the last line break is dropped so that the text can be embedded in
    // a message.
    if (!problem_.empty() && problem_.back() == '\n') problem_.pop_back();
}

GlRenderer::~GlRenderer() = default;

engine::TextureId GlRenderer::loadTexture(std::string_view resourcePath) {
    return resources_.loadTexture(resourcePath);
}

engine::TextureId GlRenderer::createTexture(int width, int height, std::span<const std::uint32_t> pixels) {
    return resources_.createTexture(width, height, pixels);
}

void GlRenderer::releaseTexture(engine::TextureId texture) { resources_.releaseTexture(texture); }

engine::MeshId GlRenderer::createMesh(const engine::MeshData& mesh) { return resources_.createMesh(mesh); }

TextAtlas* GlRenderer::text() {
    // One attempt only: if opening fails, later calls return null and text draws are skipped.
    if (!textTried_) {
        textTried_ = true;
        text_.open();
    }
    return text_.isOpen() ? &text_ : nullptr;
}

// ---- Frame and GUI ----

void GlRenderer::setRenderScale(float scale) { renderScale_ = scale > 0.05f && scale < 1.0f ? scale : 1.0f; }

void GlRenderer::beginFrame() {
    if (pendingLarge_ && !drawingLarge_) {
        Viewport large;
        std::string error;
        // On failure the request is dropped and the frame goes on at the window's own viewport.
        if (large_.begin(viewport_, pendingLarge_->scale, large, error)) {
            windowViewport_ = viewport_;
            viewport_ = large;  // the passes draw through this one
            drawingLarge_ = true;
        } else {
            engine::log().warning("Picture not written: \"" + pendingLarge_->path + "\": " + error);
            pendingLarge_.reset();
        }
    }
    startFrame();
}

void GlRenderer::startFrame() {
    stats_ = {};
    gui_.begin();
    clear_.begin();
    cameraIndex_ = 0;
    scaledDrawn_ = false;
}

void GlRenderer::clearOnly() {
    startFrame();
    clear_.clearDrawable(engine::Color::black());
    lastStats_ = stats_;
}

void GlRenderer::drawQuad(const engine::QuadDraw& quad) { gui_.quad(quad, resources_.textureName(quad.texture)); }

void GlRenderer::drawText(const engine::TextDraw& text) {
    if (TextAtlas* atlas = this->text()) gui_.text(text, *atlas);
}

void GlRenderer::endFrame() {
    // Comes before the GUI flush, so that the interface lies over the scaled picture, and before
    // the offscreen endFrame, which checks whether a picture was shown.
    showScaled();
    offscreen_.endFrame();
    gui_.flush();
    clear_.settle();
    glBindVertexArray(0);
    world_.endFrame();
    lastStats_ = stats_;
    if (drawingLarge_) {
        // The path is read from the request here, so the request is reset only afterwards.
        large_.end(windowViewport_, pendingLarge_->path);
        viewport_ = windowViewport_;
        drawingLarge_ = false;
        pendingLarge_.reset();
    }
}

// ---- World ----

void GlRenderer::beginCamera(const engine::backends::CameraView& camera) {
    gui_.flush();
    inCamera_ = true;
    world_.begin(camera);
}

void GlRenderer::drawMesh(const engine::backends::MeshDraw& mesh) {
    if (inCamera_) world_.mesh(mesh);
}

void GlRenderer::drawSprite(const engine::backends::SpriteDraw& sprite) {
    if (inCamera_) world_.sprite(sprite);
}

void GlRenderer::drawTriangles(const engine::backends::WorldTriangles& triangles) {
    if (inCamera_) world_.triangles(triangles);
}

void GlRenderer::drawWorldText(const engine::backends::WorldTextDraw& text) {
    if (!inCamera_) return;
    if (TextAtlas* atlas = this->text()) world_.text(text, *atlas);
}

// False means only that the target could not be bound, and the caller then draws this camera at
// full resolution. A camera whose rectangle rounds to nothing still returns true, as there is
// nothing to draw either way.
bool GlRenderer::drawScaled(const engine::backends::CameraView& camera) {
    // At scale 0.5 a 1280 x 720 viewport gives a 640 x 360 picture; the floor of one pixel keeps
    // tiny viewports from asking for an empty target.
    const int width = std::max(1, static_cast<int>(static_cast<float>(viewport_.width) * renderScale_));
    const int height = std::max(1, static_cast<int>(static_cast<float>(viewport_.height) * renderScale_));
    if (!offscreen_.bind(width, height)) {
        renderScale_ = 1.0f;  // cannot: full resolution from now on
        return false;
    }
    const engine::Rect& v = camera.viewport;
    // Measured from the picture's own corner, without the viewport's offset, which showScaled
    // applies when it places the picture. In a 640 pixel wide picture, a camera on the right half
    // gets x 320 and width 320.
    const PixelRect r{static_cast<int>(v.x * static_cast<float>(width)), static_cast<int>(v.y * static_cast<float>(height)),
                      static_cast<int>(v.width * static_cast<float>(width)), static_cast<int>(v.height * static_cast<float>(height))};
    if (r.width > 0 && r.height > 0) {
        // The first camera clears the whole picture; each later one its depth, and its colour
        // when it clears its own.
        const bool first = !scaledDrawn_;
        // glClear ignores the GL viewport but obeys the scissor, so this is what confines a later
        // camera's clear to its own rectangle.
        glEnable(GL_SCISSOR_TEST);
        if (first) {
            glScissor(0, 0, width, height);
        } else {
            glScissor(r.x, r.y, r.width, r.height);
        }
        const engine::Color background = camera.clearColor ? camera.background : engine::Color::black();
        glClearColor(background.r, background.g, background.b, 1.0f);
        // A depth clear writes nothing while the depth mask is off.
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | (first || camera.clearColor ? GL_COLOR_BUFFER_BIT : 0u));
        scaledDrawn_ = true;
        world_.draw(r, lighting_, bend_, cameraIndex_);
    }
    // Kept bound for the next perspective camera while it holds a picture: every change of
    // target makes a software GPU start a new batch. Showing the picture binds the screen again.
    if (!scaledDrawn_) glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlRenderer::showScaled() {
    if (!scaledDrawn_) return;
    // Lowered first, so that a second call in the frame does nothing until another camera has
    // drawn into the picture.
    scaledDrawn_ = false;
    // The letterbox bars and the depth first: the picture then covers the game's part.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (clear_.pending()) clear_.clearDrawable(engine::Color::black());
    offscreen_.showOn({viewport_.x, viewport_.y, viewport_.width, viewport_.height});
}

void GlRenderer::endCamera() {
    if (!inCamera_) return;
    inCamera_ = false;
    // Counted before any early return, so a camera with an empty rectangle still takes a number
    // and those after it keep theirs from frame to frame. Merged meshes are kept under this
    // number.
    ++cameraIndex_;
    const engine::backends::CameraView& camera = world_.camera();
    // Perspective cameras (a zero in the projection's last corner) may draw at the reduced
    // resolution; the rest draw sharp, over what those left.
    if (renderScale_ < 1.0f && camera.projection.m[15] == 0.0f && drawScaled(camera)) return;
    // Reached by cameras drawn at full resolution, including a perspective one whose offscreen
    // target failed. The reduced picture must be on the screen by now, or it would later cover
    // what this camera draws.
    showScaled();
    const engine::Rect& v = camera.viewport;
    // With a viewport at x 100 and 800 wide, a camera starting at 0.5 begins at pixel 500.
    int x = viewport_.x + static_cast<int>(v.x * static_cast<float>(viewport_.width));
    int y = viewport_.y + static_cast<int>(v.y * static_cast<float>(viewport_.height));
    int w = static_cast<int>(v.width * static_cast<float>(viewport_.width));
    int h = static_cast<int>(v.height * static_cast<float>(viewport_.height));
    if (w <= 0 || h <= 0) return;
    const PixelRect r{x, y, w, h};
    clear_.clearCamera(r, camera.clearColor, camera.background);
    world_.draw(r, lighting_, bend_, cameraIndex_);
}

bool GlRenderer::capture(const std::string& pngPath) { return captureViewport(viewport_, pngPath); }

bool GlRenderer::captureLarge(const std::string& pngPath, int scale) {
    // Only records the request, so true does not promise a file; beginFrame logs a warning if the
    // large frame cannot start. A second request before then replaces the first, and scales below
    // 1 become 1.
    pendingLarge_ = PendingLarge{pngPath, std::max(1, scale)};
    return true;
}

}  // namespace engine::backends::gl
