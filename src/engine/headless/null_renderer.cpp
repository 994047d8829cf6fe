/*
 * Stands in for a renderer by recording draw calls instead of drawing them. Calls between
 * beginFrame and endFrame gather in two building lists, one for quads and text and one for world
 * calls; endFrame swaps them into the last-frame lists, which count reads. Textures and meshes are
 * entries in maps under increasing ids, kept across frames until released.
 */
#include "engine/headless/null_renderer.h"

#include "platform/clock_random_log.h"
#include "platform/resources.h"

namespace engine::headless {

// Checks only that the resource is found; the picture is not decoded, so its size and first pixel
// are recorded as 0. Loading one path twice gives two ids, each to be released by itself.
platform::TextureId NullRenderer::loadTexture(std::string_view resourcePath) {
    if (!platform::resources().find(resourcePath, {".png", ".jpg", ""})) {
        platform::log().warning("Picture not found: \"" + std::string(resourcePath) + "\"");
        return platform::kNoTexture;
    }
    platform::TextureId id = nextTexture_++;
    textures_[id] = {std::string(resourcePath), 0, 0, 0};
    return id;
}

platform::TextureId NullRenderer::createTexture(int width, int height, std::span<const std::uint32_t> pixels) {
    platform::TextureId id = nextTexture_++;
    // Only the first pixel is kept, so the caller's pixels are not needed after the call.
    textures_[id] = {"", width, height, pixels.empty() ? 0u : pixels.front()};
    return id;
}

void NullRenderer::releaseTexture(platform::TextureId texture) { textures_.erase(texture); }

platform::MeshId NullRenderer::createMesh(const platform::MeshData& mesh) {
    platform::MeshId id = nextMesh_++;
    // Three indices make a triangle: 36 indices are stored as 12.
    meshes_[id] = mesh.indices.size() / 3;
    return id;
}

void NullRenderer::releaseMesh(platform::MeshId mesh) { meshes_.erase(mesh); }

// After endFrame's swap the building lists hold the frame before last; without this clear, its
// calls would show up again in the new frame.
void NullRenderer::beginFrame() {
    building_.clear();
    buildingWorld_.clear();
}

void NullRenderer::drawQuad(const platform::QuadDraw& quad) {
    building_.push_back({RecordedDraw::Kind::Quad, quad, {}});
}

void NullRenderer::drawText(const platform::TextDraw& text) {
    building_.push_back({RecordedDraw::Kind::Text, {}, text});
}

void NullRenderer::endFrame() {
    lastFrame_.swap(building_);
    lastWorld_.swap(buildingWorld_);
    ++frames_;
}

void NullRenderer::beginCamera(const platform::CameraView& camera) {
    RecordedWorldDraw d;
    d.kind = RecordedWorldDraw::Kind::Camera;
    d.camera = camera;
    buildingWorld_.push_back(d);
}

void NullRenderer::drawMesh(const platform::MeshDraw& mesh) {
    RecordedWorldDraw d;
    d.kind = RecordedWorldDraw::Kind::Mesh;
    d.mesh = mesh;
    d.sortingLayer = mesh.sortingLayer;
    buildingWorld_.push_back(d);
}

void NullRenderer::drawSprite(const platform::SpriteDraw& sprite) {
    RecordedWorldDraw d;
    d.kind = RecordedWorldDraw::Kind::Sprite;
    d.sprite = sprite;
    d.sortingLayer = sprite.sortingLayer;
    buildingWorld_.push_back(d);
}

void NullRenderer::drawTriangles(const platform::WorldTriangles& triangles) {
    RecordedWorldDraw d;
    d.kind = RecordedWorldDraw::Kind::Triangles;
    // The vertices are taken as a plain list, three to a triangle, so 12 count as 4. They are not
    // kept themselves.
    d.triangleCount = triangles.vertices.size() / 3;
    d.trianglesTexture = triangles.texture;
    d.sortingLayer = triangles.sortingLayer;
    buildingWorld_.push_back(d);
}

void NullRenderer::drawWorldText(const platform::WorldTextDraw& text) {
    RecordedWorldDraw d;
    d.kind = RecordedWorldDraw::Kind::WorldText;
    d.worldText = text;
    d.sortingLayer = text.sortingLayer;
    buildingWorld_.push_back(d);
}

// Looks at the last finished frame: a call made since beginFrame is not counted until endFrame.
int NullRenderer::count(RecordedWorldDraw::Kind kind) const {
    int n = 0;
    for (const RecordedWorldDraw& d : lastWorld_) n += d.kind == kind ? 1 : 0;
    return n;
}

int NullRenderer::liveTextures() const { return static_cast<int>(textures_.size()); }

std::string NullRenderer::texturePath(platform::TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? std::string{} : it->second.path;
}

// 0 is also the answer for loaded pictures and for textures created without pixels, so it does not
// show that an id was released.
std::uint32_t NullRenderer::firstPixel(platform::TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0u : it->second.firstPixel;
}

}  // namespace engine::headless
