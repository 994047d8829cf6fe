/*
 * Stores draw calls in place of making a picture. beginFrame rewinds the side being built, each
 * draw fills its next record or goes on to the world recording, and endFrame swaps that side with
 * the last finished one, so readers see whole frames only. Texture and mesh ids come from counters
 * that only rise, so a released id does not come back for another picture.
 */
#include "engine/backends/headless/null_renderer.h"

#include <utility>

#include "engine/backends/renderer.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine::backends::headless {

engine::TextureId NullRenderer::loadTexture(std::string_view resourcePath) {
    if (!engine::resources().find(resourcePath, {".png", ".jpg", ""})) {
        engine::log().warning("Picture not found: \"" + std::string(resourcePath) + "\"");
        return engine::kNoTexture;
    }
    engine::TextureId id = nextTexture_++;
    // Size and first pixel stay 0 because the picture is not decoded. A missing file has returned
    // above without using up an id.
    textures_[id] = {std::string(resourcePath), 0, 0, 0};
    return id;
}

engine::TextureId NullRenderer::createTexture(int width, int height, std::span<const std::uint32_t> pixels) {
    engine::TextureId id = nextTexture_++;
    textures_[id] = {"", width, height, pixels.empty() ? 0u : pixels.front()};
    return id;
}

void NullRenderer::releaseTexture(engine::TextureId texture) { textures_.erase(texture); }

engine::MeshId NullRenderer::createMesh(const engine::MeshData& mesh) {
    engine::MeshId id = nextMesh_++;
    // Three indices make one triangle, so 36 indices count as 12.
    meshes_[id] = mesh.indices.size() / 3;
    return id;
}

namespace {
// A frame's worth of draws for a busy road, each with room for a sign's or a label's text, so
// recording never allocates, whichever records the texts land on.
constexpr std::size_t kReservedDraws = 2048;  // room for a road packed with every pooled object
constexpr std::size_t kTextRoom = 64;

template <class Record>
Record& nextRecord(std::vector<Record>& records, std::size_t& count) {
    // Grows only when every record is in use: the 2049th draw of a frame adds one, which later
    // frames reuse. Growing may move the records, so a returned reference holds only until the
    // next call.
    if (count == records.size()) records.emplace_back();
    return records[count++];
}
}  // namespace

NullRenderer::NullRenderer() {
    for (std::vector<RecordedDraw>* records : {&building_, &lastFrame_}) {
        records->resize(kReservedDraws);
        for (RecordedDraw& d : *records) d.text.text.reserve(kTextRoom);
    }
}

RecordedDraw& NullRenderer::nextDraw(RecordedDraw::Kind kind) {
    RecordedDraw& d = nextRecord(building_, buildingCount_);
    std::string text = std::move(d.text.text);  // the buffer stays with the record
    // Wipes what an earlier frame left in the record. The string had to be moved out first, or
    // this assignment would replace it and lose its reserved room.
    d = RecordedDraw{};
    d.kind = kind;
    d.text.text = std::move(text);
    d.text.text.clear();
    return d;
}

void NullRenderer::beginFrame() {
    buildingCount_ = 0;
    buildingWorld_.restart();
}

void NullRenderer::drawQuad(const engine::QuadDraw& quad) { nextDraw(RecordedDraw::Kind::Quad).quad = quad; }

void NullRenderer::drawText(const engine::TextDraw& text) { nextDraw(RecordedDraw::Kind::Text).text = text; }

void NullRenderer::endFrame() {
    // Draws, count and world recording change sides together; a count paired with the other list
    // would show stale records or hide new ones.
    lastFrame_.swap(building_);
    std::swap(lastFrameCount_, buildingCount_);
    std::swap(lastWorld_, buildingWorld_);
    ++frames_;
}

void NullRenderer::beginCamera(const engine::backends::CameraView& camera) { buildingWorld_.camera(camera); }

void NullRenderer::drawMesh(const engine::backends::MeshDraw& mesh) { buildingWorld_.mesh(mesh); }

void NullRenderer::drawSprite(const engine::backends::SpriteDraw& sprite) { buildingWorld_.sprite(sprite); }

void NullRenderer::drawTriangles(const engine::backends::WorldTriangles& triangles) { buildingWorld_.triangles(triangles); }

void NullRenderer::drawWorldText(const engine::backends::WorldTextDraw& text) { buildingWorld_.worldText(text); }

int NullRenderer::liveTextures() const { return static_cast<int>(textures_.size()); }

std::string NullRenderer::texturePath(engine::TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? std::string{} : it->second.path;
}

std::uint32_t NullRenderer::firstPixel(engine::TextureId texture) const {
    auto it = textures_.find(texture);
    return it == textures_.end() ? 0u : it->second.firstPixel;
}

}  // namespace engine::backends::headless
