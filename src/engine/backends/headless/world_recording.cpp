/*
 * Keeps a frame's world calls in the order they came while each kind's data sits in a list of its
 * own. order_ holds the kind of a call and its index in that kind's list, and operator[] joins the
 * two again into one record. restart rewinds the counts but leaves the entries in place, so the
 * next frame writes over them.
 */
#include "engine/backends/headless/world_recording.h"

#include "engine/backends/renderer.h"

namespace engine::backends::headless {

namespace {
// A frame's worth of calls of each kind for a busy road, so recording never allocates
// whichever kinds a frame leans on.
constexpr std::size_t kReservedCalls = 512;
constexpr std::size_t kTextRoom = 64;

// What a call reads as for the kinds it is not.
const engine::backends::CameraView kNoCamera{};
const engine::backends::MeshDraw kNoMesh{};
const engine::backends::SpriteDraw kNoSprite{};
const engine::backends::WorldTextDraw kNoText{};
}  // namespace

WorldRecording::WorldRecording() {
    order_.reserve(kReservedCalls);
    // The entries are created here, not just reserved, so that each text can be given its buffer
    // below and keep it from frame to frame.
    cameras_.entries.resize(kReservedCalls);
    meshes_.entries.resize(kReservedCalls);
    sprites_.entries.resize(kReservedCalls);
    triangles_.entries.resize(kReservedCalls);
    texts_.entries.resize(kReservedCalls);
    for (engine::backends::WorldTextDraw& text : texts_.entries) text.text.reserve(kTextRoom);
}

void WorldRecording::restart() {
    order_.clear();
    cameras_.count = meshes_.count = sprites_.count = triangles_.count = texts_.count = 0;
}

void WorldRecording::camera(const engine::backends::CameraView& camera) {
    // The count before next() is the place this camera will take, so the index has to be read
    // first.
    order_.push_back({RecordedWorldDraw::Kind::Camera, static_cast<std::uint32_t>(cameras_.count)});
    cameras_.next() = camera;
}

void WorldRecording::sprite(const engine::backends::SpriteDraw& sprite) {
    order_.push_back({RecordedWorldDraw::Kind::Sprite, static_cast<std::uint32_t>(sprites_.count)});
    sprites_.next() = sprite;
}

void WorldRecording::triangles(const engine::backends::WorldTriangles& triangles) {
    order_.push_back({RecordedWorldDraw::Kind::Triangles, static_cast<std::uint32_t>(triangles_.count)});
    // Only a summary is kept, 12 vertices becoming 4 triangles, so the record does not depend on
    // the caller's vertices afterwards.
    triangles_.next() = {triangles.vertices.size() / 3, triangles.texture, triangles.sortingLayer};
}

void WorldRecording::worldText(const engine::backends::WorldTextDraw& text) {
    order_.push_back({RecordedWorldDraw::Kind::WorldText, static_cast<std::uint32_t>(texts_.count)});
    texts_.next() = text;  // copied into the entry's kept buffer
}

// `i` must be below the number of recorded calls; it is not checked.
RecordedWorldDraw WorldRecording::operator[](std::size_t i) const {
    using Kind = RecordedWorldDraw::Kind;
    const Call call = order_[i];
    // The index means something only in the list of the call's own kind, so the others are not
    // touched and give their empty value instead.
    const engine::backends::CameraView& camera = call.kind == Kind::Camera ? cameras_.entries[call.index] : kNoCamera;
    const engine::backends::MeshDraw& mesh = call.kind == Kind::Mesh ? meshes_.entries[call.index] : kNoMesh;
    const engine::backends::SpriteDraw& sprite = call.kind == Kind::Sprite ? sprites_.entries[call.index] : kNoSprite;
    const Triangles triangles = call.kind == Kind::Triangles ? triangles_.entries[call.index] : Triangles{};
    const engine::backends::WorldTextDraw& text = call.kind == Kind::WorldText ? texts_.entries[call.index] : kNoText;
    // A camera has no sorting layer and reads as 0.
    int sortingLayer = 0;
    switch (call.kind) {
        case Kind::Camera: break;
        case Kind::Mesh: sortingLayer = mesh.sortingLayer; break;
        case Kind::Sprite: sortingLayer = sprite.sortingLayer; break;
        case Kind::Triangles: sortingLayer = triangles.sortingLayer; break;
        case Kind::WorldText: sortingLayer = text.sortingLayer; break;
    }
    return {call.kind, camera, mesh, sprite, triangles.count, triangles.texture, sortingLayer, text};
}

int WorldRecording::count(RecordedWorldDraw::Kind kind) const {
    int n = 0;
    // Counts from order_, because the lists also hold entries left over from earlier frames.
    for (const Call& call : order_) n += call.kind == kind ? 1 : 0;
    return n;
}

}  // namespace engine::backends::headless
