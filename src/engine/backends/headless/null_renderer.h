// The headless renderer: draws nothing, records what would have been drawn in the last frame
// and which textures are alive, so tests can assert on the picture without a GPU.
// Limits: no pixels; a texture loaded from a file only checks that the file is there.
// Recording reuses two frames' worth of records (texts keep their buffers), so a steady game
// records without allocating.
#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/backends/headless/world_recording.h"
#include "engine/backends/renderer.h"
#include "engine/render_types.h"

namespace engine::backends::headless {

struct RecordedDraw {
    enum class Kind { Quad, Text } kind = Kind::Quad;
    engine::QuadDraw quad;
    engine::TextDraw text;
};

class NullRenderer final : public engine::backends::Renderer {
public:
    NullRenderer();
    engine::TextureId loadTexture(std::string_view resourcePath) override;
    engine::TextureId createTexture(int width, int height, std::span<const std::uint32_t> pixels) override;
    void releaseTexture(engine::TextureId texture) override;
    engine::MeshId createMesh(const engine::MeshData& mesh) override;
    int liveMeshes() const { return static_cast<int>(meshes_.size()); }
    // Triangles of a made mesh (0 for an unknown id).
    std::size_t meshTriangles(engine::MeshId mesh) const {
        auto it = meshes_.find(mesh);
        return it == meshes_.end() ? 0 : it->second;
    }
    void setRenderScale(float scale) override { renderScale_ = scale; }
    float renderScale() const override { return renderScale_; }
    void beginFrame() override;
    void drawQuad(const engine::QuadDraw& quad) override;
    void drawText(const engine::TextDraw& text) override;
    void endFrame() override;
    void setLighting(const engine::backends::WorldLighting& lighting) override { lighting_ = lighting; }
    void setBend(const engine::backends::BendValues& bend) override { bend_ = bend; }
    void beginCamera(const engine::backends::CameraView& camera) override;
    void drawMesh(const engine::backends::MeshDraw& mesh) override;
    void drawSprite(const engine::backends::SpriteDraw& sprite) override;
    void drawTriangles(const engine::backends::WorldTriangles& triangles) override;
    void drawWorldText(const engine::backends::WorldTextDraw& text) override;
    void endCamera() override {}

    // The bend and light of the last frame that drew a camera.
    const engine::backends::BendValues& lastBend() const { return bend_; }
    const engine::backends::WorldLighting& lastLighting() const { return lighting_; }
    // World calls of the last finished frame, in submission order.
    const WorldRecording& lastWorld() const { return lastWorld_; }
    int count(RecordedWorldDraw::Kind kind) const { return lastWorld_.count(kind); }

    // Draws of the last finished frame, in submission order.
    std::span<const RecordedDraw> lastFrame() const { return {lastFrame_.data(), lastFrameCount_}; }
    int framesDrawn() const { return frames_; }
    int liveTextures() const;
    // Resource path of a loaded texture, or "" for a created one.
    std::string texturePath(engine::TextureId texture) const;
    // First pixel of a created texture (its colour, for solid textures).
    std::uint32_t firstPixel(engine::TextureId texture) const;

private:
    struct TextureInfo {
        std::string path;
        int width = 0;
        int height = 0;
        std::uint32_t firstPixel = 0;
    };
    std::map<engine::TextureId, TextureInfo> textures_;
    std::map<engine::MeshId, std::size_t> meshes_;  // triangle count
    engine::MeshId nextMesh_ = 1;
    float renderScale_ = 1.0f;
    engine::TextureId nextTexture_ = 1;
    engine::backends::BendValues bend_;
    engine::backends::WorldLighting lighting_;
    // The next record of the frame being built, reset but keeping its text's buffer.
    RecordedDraw& nextDraw(RecordedDraw::Kind kind);

    // Records past the count are spares from earlier frames, kept for their buffers.
    std::vector<RecordedDraw> building_;
    std::size_t buildingCount_ = 0;
    WorldRecording buildingWorld_;
    WorldRecording lastWorld_;
    std::vector<RecordedDraw> lastFrame_;
    std::size_t lastFrameCount_ = 0;
    int frames_ = 0;
};

}  // namespace engine::backends::headless
