// The GL renderer's textures and meshes: made from pictures, pixels and mesh data, looked up by
// the ids the game holds, and released on request or with the renderer.
// Small meshes keep their vertices on the CPU as well, for the world pass to merge; every mesh
// has a vertex array that reads its instances (model matrix and tint) from one shared buffer.
// Limits: needs a current GL ES 3.0 context.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render_types.h"

namespace engine::backends::gl {

// Meshes up to this many vertices are merged on the CPU.
inline constexpr std::size_t kMergeVertexLimit = 256;

// One instance of a mesh as the mesh program reads it.
struct MeshInstance {
    float model[16];
    float tint[4];
};

struct GlMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    GLsizei indexCount = 0;
    // Kept on the CPU for small meshes only: those are merged per frame instead of instanced.
    std::vector<float> vertices;  // position, normal, colour: 10 floats each
    std::vector<std::uint32_t> indices;
    // Per triangle: +1 when its corners run anticlockwise seen from the side its first
    // corner's normal points to, -1 the other way round, 0 when that cannot be told.
    std::vector<std::int8_t> windings;
};

// Float attributes of the given sizes, one after another from location 0, in the bound buffer.
void setFloatLayout(std::initializer_list<int> sizes, int stride);
// Points the bound mesh vertex array's instance attributes at the shared instance buffer (bound
// as GL_ARRAY_BUFFER), starting from the given instance.
void pointInstances(std::size_t firstInstance);

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    engine::TextureId loadTexture(std::string_view resourcePath);
    engine::TextureId createTexture(int width, int height, std::span<const std::uint32_t> pixels);
    void releaseTexture(engine::TextureId texture);
    // The texture's GL name; the white texture for none or an unknown id.
    GLuint textureName(engine::TextureId id) const;
    GLuint white() const { return white_; }

    engine::MeshId createMesh(const engine::MeshData& mesh);
    bool hasMesh(engine::MeshId id) const { return meshes_.count(id) != 0; }
    const GlMesh& mesh(engine::MeshId id) const { return meshes_.at(id); }

    // Where a frame's mesh instances go: every mesh's vertex array reads from it.
    GLuint instanceBuffer() const { return instanceVbo_; }

private:
    struct Texture {
        GLuint name = 0;
        int width = 0, height = 0;
    };

    GLuint white_ = 0;  // 1x1 white: the texture of untextured draws
    GLuint instanceVbo_ = 0;
    std::map<engine::TextureId, Texture> textures_;
    std::map<engine::MeshId, GlMesh> meshes_;
    engine::TextureId nextTexture_ = 1;
    engine::MeshId nextMesh_ = 1;
};

}  // namespace engine::backends::gl
