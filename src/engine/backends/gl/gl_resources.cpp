/*
 * Turns pictures, raw pixels and mesh data into GL objects and files them in maps under ids that
 * count up from 1. Each upload checks its input before it generates a GL name, so a refused
 * request logs a warning and leaves nothing to delete. The constructor's instance buffer has to
 * exist before a mesh is made, because every mesh's vertex array points at it. Small meshes also
 * leave here with packed vertices, indices and triangle windings on the CPU.
 */
#include "engine/backends/gl/gl_resources.h"

#include <string>
#include <utility>

#include "engine/backends/gl/image_io.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine::backends::gl {

namespace {
// Locations 0 to 2 hold position, normal and colour, so the matrix columns take 3 to 6 and the
// tint 7.
constexpr GLuint kMeshInstanceLocation = 3;  // four columns of the model matrix, then the tint

// Acts on the bound texture. Only level 0 is ever uploaded, and GL's default minifying filter
// expects mipmaps: without these filters the texture would be incomplete.
void setTextureParameters(bool smooth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}
}  // namespace

// Sizes {3, 3, 4} give byte offsets 0, 12 and 24, within a stride of 40. Each pointer call
// captures the buffer bound at that moment.
void setFloatLayout(std::initializer_list<int> sizes, int stride) {
    std::size_t offset = 0;
    GLuint location = 0;
    for (int size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(size) * sizeof(float);
        ++location;
    }
}

// GL ES 3.0 has no base instance for draws, so starting at a later one means moving the pointers.
// An instance is 80 bytes: number 2 starts at byte 160, its tint at 224.
void pointInstances(std::size_t firstInstance) {
    constexpr std::size_t stride = sizeof(MeshInstance);
    std::size_t base = firstInstance * stride;
    for (GLuint i = 0; i < 5; ++i) {
        glVertexAttribPointer(kMeshInstanceLocation + i, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
    }
}

GlResources::GlResources() {
    glGenBuffers(1, &instanceVbo_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    setTextureParameters(false);
}

GlResources::~GlResources() {
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &instanceVbo_);
}

engine::TextureId GlResources::loadTexture(std::string_view resourcePath) {
    std::vector<std::uint8_t> bytes;
    bool found = false;
    // The bare path comes last, for names that already carry their extension. A file that is found
    // but cannot be read falls through to the next candidate.
    for (const char* ext : {".png", ".jpg", ""}) {
        std::string path = std::string(resourcePath) + ext;
        if (engine::resources().find(path) && engine::resources().readBytes(path, bytes)) {
            found = true;
            break;
        }
    }
    if (!found) {
        engine::log().warning("Picture not found: \"" + std::string(resourcePath) + "\"");
        return engine::kNoTexture;
    }
    Image image;
    std::string error;
    if (!decodeImage(bytes, image, error)) {
        engine::log().warning("Picture unreadable: \"" + std::string(resourcePath) + "\": " + error);
        return engine::kNoTexture;
    }
    Texture t{0, image.width, image.height};
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    setTextureParameters(true);
    // Ids are not reused after a release, so a stale one finds no texture instead of a newer one.
    engine::TextureId id = nextTexture_++;
    textures_[id] = t;
    return id;
}

engine::TextureId GlResources::createTexture(int width, int height, std::span<const std::uint32_t> pixels) {
    // The signs are tested first: a negative side cast to size_t would become huge. Surplus pixels
    // are accepted and ignored.
    if (width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide ||
        pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        engine::log().warning("Texture of " + std::to_string(width) + "x" + std::to_string(height) + " with " +
                                std::to_string(pixels.size()) + " pixels refused");
        return engine::kNoTexture;
    }
    Texture t{0, width, height};
    glGenTextures(1, &t.name);
    glBindTexture(GL_TEXTURE_2D, t.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // GL reads each 32-bit pixel as four bytes in memory order, so on a little-endian machine red
    // is the lowest byte.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Small made-in-code textures (fades, swatches) stay crisp.
    setTextureParameters(width > 16 || height > 16);
    engine::TextureId id = nextTexture_++;
    textures_[id] = t;
    return id;
}

// An unknown or already released id is ignored; afterwards textureName() answers with the white
// texture.
void GlResources::releaseTexture(engine::TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    glDeleteTextures(1, &it->second.name);
    textures_.erase(it);
}

GLuint GlResources::textureName(engine::TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? white_ : it->second.name;
}

engine::MeshId GlResources::createMesh(const engine::MeshData& data) {
    // The winding loop below looks vertices up by these indices unchecked, so a bad one must be
    // stopped here.
    for (std::uint32_t index : data.indices) {
        if (index >= data.vertices.size()) {
            engine::log().warning("Mesh refused: index " + std::to_string(index) + " past its " +
                                    std::to_string(data.vertices.size()) + " vertices");
            return engine::kNoMesh;
        }
    }
    std::vector<float> packed;
    packed.reserve(data.vertices.size() * 10);
    for (const auto& v : data.vertices) {
        packed.insert(packed.end(), {v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z,
                                     v.color.r, v.color.g, v.color.b, v.color.a});
    }
    GlMesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    // The vertex array records the attribute pointers and the index buffer binding, so it must be
    // bound before both are set.
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                 GL_STATIC_DRAW);
    setFloatLayout({3, 3, 4}, 10 * sizeof(float));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    // The vertex attributes already hold the mesh's own buffer; this rebinding affects only the
    // instance pointers set next.
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(kMeshInstanceLocation + i);
        glVertexAttribDivisor(kMeshInstanceLocation + i, 1);
    }
    pointInstances(0);
    // Unbound so that a later index buffer binding cannot replace this mesh's.
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    if (data.vertices.size() <= kMergeVertexLimit) {
        m.vertices = std::move(packed);
        m.indices = data.indices;
        m.windings.reserve(data.indices.size() / 3);
        // A trailing incomplete triangle is skipped: 7 indices give 2 windings. Writing t + 2 also
        // avoids underflow on an empty list.
        for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
            const engine::Vec3& a = data.vertices[data.indices[t]].position;
            const engine::Vec3& b = data.vertices[data.indices[t + 1]].position;
            const engine::Vec3& c = data.vertices[data.indices[t + 2]].position;
            const engine::Vec3& n = data.vertices[data.indices[t]].normal;
            auto d = [](float v) { return static_cast<double>(v); };
            double e1[3] = {d(b.x) - d(a.x), d(b.y) - d(a.y), d(b.z) - d(a.z)};
            double e2[3] = {d(c.x) - d(a.x), d(c.y) - d(a.y), d(c.z) - d(a.z)};
            // The cross product of two edges, dotted with the first corner's normal. Corners
            // (0,0,0), (1,0,0), (0,1,0) with normal (0,0,1) give 1, so +1; swapping the last two
            // gives -1. A triangle without area gives 0.
            double side = (e1[1] * e2[2] - e1[2] * e2[1]) * n.x + (e1[2] * e2[0] - e1[0] * e2[2]) * n.y +
                          (e1[0] * e2[1] - e1[1] * e2[0]) * n.z;
            m.windings.push_back(side > 0.0 ? 1 : side < 0.0 ? -1 : 0);
        }
    }
    engine::MeshId id = nextMesh_++;
    // The copy carries the same GL names; GlMesh has no destructor that deletes them, so the local
    // one can go.
    meshes_[id] = m;
    return id;
}

}  // namespace engine::backends::gl
