// The world calls of one frame as the headless renderer keeps them: each kind in a list of its
// own (a busy road's meshes lie together, not strewn among room for every other kind), plus
// the order they came in across kinds. Read back one call at a time as a RecordedWorldDraw.
// Lists keep their entries (and texts their buffers) from frame to frame, so a steady game
// records without allocating.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/backends/renderer.h"

namespace engine::backends::headless {

// One world call: its kind, its sorting layer and the payload of its kind. The payloads of
// the other kinds read as their defaults.
struct RecordedWorldDraw {
    enum class Kind : std::uint8_t { Camera, Mesh, Sprite, Triangles, WorldText };
    Kind kind;
    const engine::backends::CameraView& camera;
    const engine::backends::MeshDraw& mesh;
    const engine::backends::SpriteDraw& sprite;
    std::size_t triangleCount;
    engine::TextureId trianglesTexture;
    int sortingLayer;
    const engine::backends::WorldTextDraw& worldText;
};

class WorldRecording {
public:
    // Room for a busy road's frame, each text with room for a sign's or a label's words.
    WorldRecording();

    // Forgets the calls but keeps the room they took.
    void restart();
    void camera(const engine::backends::CameraView& camera);
    // Here rather than out of line: a busy road records hundreds of meshes a frame.
    void mesh(const engine::backends::MeshDraw& mesh) {
        order_.push_back({RecordedWorldDraw::Kind::Mesh, static_cast<std::uint32_t>(meshes_.count)});
        meshes_.next() = mesh;
    }
    void sprite(const engine::backends::SpriteDraw& sprite);
    void triangles(const engine::backends::WorldTriangles& triangles);
    void worldText(const engine::backends::WorldTextDraw& text);

    std::size_t size() const { return order_.size(); }
    bool empty() const { return order_.empty(); }
    // The `i`th call, in submission order.
    RecordedWorldDraw operator[](std::size_t i) const;
    RecordedWorldDraw front() const { return (*this)[0]; }
    RecordedWorldDraw back() const { return (*this)[size() - 1]; }
    int count(RecordedWorldDraw::Kind kind) const;

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = RecordedWorldDraw;
        using difference_type = std::ptrdiff_t;
        const_iterator(const WorldRecording& recording, std::size_t at) : recording_(&recording), at_(at) {}
        RecordedWorldDraw operator*() const { return (*recording_)[at_]; }
        const_iterator& operator++() {
            ++at_;
            return *this;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        const WorldRecording* recording_;
        std::size_t at_;
    };
    const_iterator begin() const { return {*this, 0}; }
    const_iterator end() const { return {*this, size()}; }

private:
    // A list whose entries past `count` are spares from a busier frame, written over in place.
    template <class T>
    struct Kept {
        std::vector<T> entries;
        std::size_t count = 0;
        T& next() {
            if (count == entries.size()) entries.emplace_back();
            return entries[count++];
        }
    };
    struct Triangles {
        std::size_t count = 0;
        engine::TextureId texture = engine::kNoTexture;
        int sortingLayer = 0;
    };
    struct Call {
        RecordedWorldDraw::Kind kind;
        std::uint32_t index;  // into the list of its kind
    };

    std::vector<Call> order_;
    Kept<engine::backends::CameraView> cameras_;
    Kept<engine::backends::MeshDraw> meshes_;
    Kept<engine::backends::SpriteDraw> sprites_;
    Kept<Triangles> triangles_;
    Kept<engine::backends::WorldTextDraw> texts_;
};

}  // namespace engine::backends::headless
