#include "engine/headless/null_renderer.h"

#include "platform/clock_random_log.h"
#include "platform/resources.h"

namespace engine::headless {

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
    textures_[id] = {"", width, height, pixels.empty() ? 0u : pixels.front()};
    return id;
}

void NullRenderer::releaseTexture(platform::TextureId texture) { textures_.erase(texture); }

platform::MeshId NullRenderer::createMesh(const platform::MeshData& mesh) {
    platform::MeshId id = nextMesh_++;
    meshes_[id] = mesh.indices.size() / 3;
    return id;
}

void NullRenderer::releaseMesh(platform::MeshId mesh) { meshes_.erase(mesh); }

void NullRenderer::beginFrame() { building_.clear(); }

void NullRenderer::drawQuad(const platform::QuadDraw& quad) {
    building_.push_back({RecordedDraw::Kind::Quad, quad, {}});
}

void NullRenderer::drawText(const platform::TextDraw& text) {
    building_.push_back({RecordedDraw::Kind::Text, {}, text});
}

void NullRenderer::endFrame() {
    lastFrame_.swap(building_);
    ++frames_;
}

int NullRenderer::liveTextures() const { return static_cast<int>(textures_.size()); }

std::string NullRenderer::texturePath(platform::TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? std::string{} : it->second.path;
}

std::uint32_t NullRenderer::firstPixel(platform::TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0u : it->second.firstPixel;
}

}  // namespace engine::headless
