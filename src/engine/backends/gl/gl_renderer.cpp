#include "engine/backends/gl/gl_renderer.h"

#include "engine/backends/gl/gl_capture.h"

namespace engine::backends::gl {

GlRenderer::GlRenderer()
    : clear_(viewport_),
      gui_(viewport_, clear_, stats_, resources_.white(), problem_),
      world_(resources_, stats_, problem_) {
    ok_ = gui_.ok() && world_.ok();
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

void GlRenderer::releaseMesh(engine::MeshId mesh) {
    if (resources_.releaseMesh(mesh)) world_.forget(mesh);
}

TextAtlas* GlRenderer::text() {
    if (!textTried_) {
        textTried_ = true;
        text_.open();
    }
    return text_.isOpen() ? &text_ : nullptr;
}

// ---- Frame and GUI ----

void GlRenderer::beginFrame() {
    stats_ = {};
    gui_.begin();
    clear_.begin();
    cameraIndex_ = 0;
}

void GlRenderer::clearOnly() {
    beginFrame();
    clear_.clearDrawable(engine::Color::black());
    lastStats_ = stats_;
}

void GlRenderer::drawQuad(const engine::QuadDraw& quad) { gui_.quad(quad, resources_.textureName(quad.texture)); }

void GlRenderer::drawText(const engine::TextDraw& text) {
    if (TextAtlas* atlas = this->text()) gui_.text(text, *atlas);
}

void GlRenderer::endFrame() {
    gui_.flush();
    clear_.settle();
    glBindVertexArray(0);
    world_.endFrame();
    lastStats_ = stats_;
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

void GlRenderer::endCamera() {
    if (!inCamera_) return;
    inCamera_ = false;
    ++cameraIndex_;
    const engine::backends::CameraView& camera = world_.camera();
    const engine::Rect& v = camera.viewport;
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

}  // namespace engine::backends::gl
