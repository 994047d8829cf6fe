#include "engine/backends/gl/gl_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/backends/gl/gl_program.h"
#include "engine/backends/gl/image_io.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine::backends::gl {

using engine::Color;

namespace {
constexpr GLuint kMeshInstanceLocation = 3;  // four columns of the model matrix, then the tint

void setTextureParameters(bool smooth) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void setVertexLayout(std::initializer_list<int> sizes, int stride) {
    std::size_t offset = 0;
    GLuint location = 0;
    for (int size : sizes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += static_cast<std::size_t>(size) * sizeof(float);
        ++location;
    }
}

// A colour channel as the byte GL reads back as the same value, clamped to 0..1.
std::uint32_t unorm8(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

void pointInstances(std::size_t firstInstance, std::size_t stride) {
    std::size_t base = firstInstance * stride;
    for (GLuint i = 0; i < 5; ++i) {
        glVertexAttribPointer(kMeshInstanceLocation + i, 4, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(base + i * 4 * sizeof(float)));
    }
}
}  // namespace

GlRenderer::GlRenderer() {
    guiProgram_ = buildProgram(kGuiVertex, kGuiFragment, "gui");
    meshProgram_ = buildProgram(kMeshVertex, kMeshFragment, "mesh");
    mergedProgram_ = buildProgram(kMergedVertex, kMeshFragment, "merged mesh");
    worldProgram_ = buildProgram(kWorldVertex, kWorldFragment, "world");
    ok_ = guiProgram_ && meshProgram_ && mergedProgram_ && worldProgram_;

    glGenVertexArrays(1, &guiVao_);
    glGenBuffers(1, &guiVbo_);
    glBindVertexArray(guiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
    setVertexLayout({2, 2, 4}, sizeof(GuiVertex));

    glGenVertexArrays(1, &worldVao_);
    glGenBuffers(1, &worldVbo_);
    glBindVertexArray(worldVao_);
    glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
    setVertexLayout({3, 2, 4}, sizeof(WorldVertexGl));
    glBindVertexArray(0);

    glGenBuffers(1, &instanceVbo_);

    // Merged small meshes: world position and lit colour.
    glGenVertexArrays(1, &mergedVao_);
    glGenBuffers(1, &mergedVbo_);
    glGenBuffers(1, &mergedIbo_);
    glBindVertexArray(mergedVao_);
    glBindBuffer(GL_ARRAY_BUFFER, mergedVbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kMergedFloats * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, kMergedFloats * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mergedIbo_);
    glBindVertexArray(0);

    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    setTextureParameters(false);

    // With several samples per pixel a triangle may cover samples off the pixel centres.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    cullTiny_ = samples <= 1;

    meshUniforms_ = findWorldUniforms(meshProgram_);
    mergedUniforms_ = findWorldUniforms(mergedProgram_);
    worldUniforms_ = findWorldUniforms(worldProgram_);
    if (meshProgram_) {
        lightDirectionUniform_ = glGetUniformLocation(meshProgram_, "uLightDirection");
        lightColorUniform_ = glGetUniformLocation(meshProgram_, "uLightColor");
        ambientUniform_ = glGetUniformLocation(meshProgram_, "uAmbient");
    }
    if (worldProgram_) additiveUniform_ = glGetUniformLocation(worldProgram_, "uAdditive");

    for (GLuint program : {guiProgram_, worldProgram_}) {
        if (!program) continue;
        glUseProgram(program);
        glUniform1i(glGetUniformLocation(program, "uTexture"), 0);
    }
}

GlRenderer::~GlRenderer() {
    for (auto& [id, t] : textures_) glDeleteTextures(1, &t.name);
    for (auto& [id, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &guiVbo_);
    glDeleteBuffers(1, &worldVbo_);
    glDeleteBuffers(1, &instanceVbo_);
    glDeleteBuffers(1, &mergedVbo_);
    glDeleteBuffers(1, &mergedIbo_);
    glDeleteVertexArrays(1, &mergedVao_);
    glDeleteVertexArrays(1, &guiVao_);
    glDeleteVertexArrays(1, &worldVao_);
    glDeleteProgram(guiProgram_);
    glDeleteProgram(meshProgram_);
    glDeleteProgram(mergedProgram_);
    glDeleteProgram(worldProgram_);
}

// ---- Resources ----

engine::TextureId GlRenderer::loadTexture(std::string_view resourcePath) {
    std::vector<std::uint8_t> bytes;
    bool found = false;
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
    engine::TextureId id = nextTexture_++;
    textures_[id] = t;
    return id;
}

engine::TextureId GlRenderer::createTexture(int width, int height, std::span<const std::uint32_t> pixels) {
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
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Small made-in-code textures (fades, swatches) stay crisp.
    setTextureParameters(width > 16 || height > 16);
    engine::TextureId id = nextTexture_++;
    textures_[id] = t;
    return id;
}

void GlRenderer::releaseTexture(engine::TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    glDeleteTextures(1, &it->second.name);
    textures_.erase(it);
}

GLuint GlRenderer::textureName(engine::TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? white_ : it->second.name;
}

engine::MeshId GlRenderer::createMesh(const engine::MeshData& data) {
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
    Mesh m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(float)), packed.data(),
                 GL_STATIC_DRAW);
    setVertexLayout({3, 3, 4}, 10 * sizeof(float));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (GLuint i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(kMeshInstanceLocation + i);
        glVertexAttribDivisor(kMeshInstanceLocation + i, 1);
    }
    pointInstances(0, sizeof(Instance));
    glBindVertexArray(0);
    m.indexCount = static_cast<GLsizei>(data.indices.size());
    if (data.vertices.size() <= kMergeVertexLimit) {
        m.vertices = std::move(packed);
        m.indices = data.indices;
        m.windings.reserve(data.indices.size() / 3);
        for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
            const engine::Vec3& a = data.vertices[data.indices[t]].position;
            const engine::Vec3& b = data.vertices[data.indices[t + 1]].position;
            const engine::Vec3& c = data.vertices[data.indices[t + 2]].position;
            const engine::Vec3& n = data.vertices[data.indices[t]].normal;
            auto d = [](float v) { return static_cast<double>(v); };
            double e1[3] = {d(b.x) - d(a.x), d(b.y) - d(a.y), d(b.z) - d(a.z)};
            double e2[3] = {d(c.x) - d(a.x), d(c.y) - d(a.y), d(c.z) - d(a.z)};
            double side = (e1[1] * e2[2] - e1[2] * e2[1]) * n.x + (e1[2] * e2[0] - e1[0] * e2[2]) * n.y +
                          (e1[0] * e2[1] - e1[1] * e2[0]) * n.z;
            m.windings.push_back(side > 0.0 ? 1 : side < 0.0 ? -1 : 0);
        }
    }
    engine::MeshId id = nextMesh_++;
    meshes_[id] = m;
    return id;
}

void GlRenderer::releaseMesh(engine::MeshId mesh) {
    auto it = meshes_.find(mesh);
    if (it == meshes_.end()) return;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
    std::erase_if(mergedRuns_, [&](const auto& run) { return run.first.mesh == mesh; });
}

// ---- Frame and GUI ----

void GlRenderer::beginFrame() {
    stats_ = {};
    gui_.clear();
    guiTexture_ = 0;
    // The clear waits for the first camera: a software GPU clears the whole drawable fast but a
    // part of it only by drawing over it, so that camera's background may become the whole clear.
    clearPending_ = true;
    owedBlack_.clear();
    depthDrawn_.clear();
    cameraIndex_ = 0;
}

void GlRenderer::clearOnly() {
    beginFrame();
    clearDrawable(Color::black());
    lastStats_ = stats_;
}

void GlRenderer::clearDrawable(const Color& colour) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, viewport_.drawableWidth, viewport_.drawableHeight);
    glClearColor(colour.r, colour.g, colour.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    clearPending_ = false;
}

void GlRenderer::clearToBlack(const PixelRect& r) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderer::settleClear() {
    if (clearPending_) clearDrawable(Color::black());  // the letterbox bars and what no camera covers
    for (const PixelRect& r : owedBlack_) clearToBlack(r);
    owedBlack_.clear();
}

void GlRenderer::pushGuiQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                             const Color& c, GLuint texture) {
    if (texture != guiTexture_) {
        flushGui();
        guiTexture_ = texture;
    }
    GuiVertex a{x0, y0, u0, v0, c.r, c.g, c.b, c.a};
    GuiVertex b{x1, y0, u1, v0, c.r, c.g, c.b, c.a};
    GuiVertex cc{x1, y1, u1, v1, c.r, c.g, c.b, c.a};
    GuiVertex d{x0, y1, u0, v1, c.r, c.g, c.b, c.a};
    gui_.insert(gui_.end(), {a, b, cc, a, cc, d});
}

void GlRenderer::flushGui() {
    if (gui_.empty()) return;
    settleClear();
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(guiProgram_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, guiTexture_ ? guiTexture_ : white_);
    glBindVertexArray(guiVao_);
    glBindBuffer(GL_ARRAY_BUFFER, guiVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gui_.size() * sizeof(GuiVertex)), gui_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(gui_.size()));
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(gui_.size() / 3);
    gui_.clear();
}

void GlRenderer::drawQuad(const engine::QuadDraw& quad) {
    const engine::Rect& r = quad.screenRect;
    // Picture rows are stored top first: the quad's bottom edge samples v = 1.
    pushGuiQuad(r.x, r.y, r.x + r.width, r.y + r.height, 0.0f, 1.0f, 1.0f, 0.0f, quad.tint, textureName(quad.texture));
}

void GlRenderer::drawText(const engine::TextDraw& text) {
    if (!textTried_) {
        textTried_ = true;
        text_.open();
    }
    if (!text_.isOpen() || viewport_.width <= 0 || viewport_.height <= 0) return;
    glyphs_.clear();
    float lineHeight = text.height * static_cast<float>(viewport_.height);
    text_.layout(text.text, text.font, text.align, lineHeight, glyphs_);
    float sx = 1.0f / static_cast<float>(viewport_.width), sy = 1.0f / static_cast<float>(viewport_.height);
    for (const GlyphQuad& g : glyphs_) {
        pushGuiQuad(text.position.x + g.x0 * sx, text.position.y + g.y0 * sy, text.position.x + g.x1 * sx,
                    text.position.y + g.y1 * sy, g.u0, g.v0, g.u1, g.v1, text.color, g.texture);
    }
}

void GlRenderer::endFrame() {
    flushGui();
    settleClear();
    glBindVertexArray(0);
    std::erase_if(mergedRuns_, [](const auto& run) { return !run.second.used; });
    for (auto& [key, run] : mergedRuns_) run.used = false;
    lastStats_ = stats_;
}

// ---- World ----

void GlRenderer::beginCamera(const engine::backends::CameraView& camera) {
    flushGui();
    camera_ = camera;
    inCamera_ = true;
    meshItems_.clear();
    triangleItems_.clear();
    worldVertices_.clear();
}

void GlRenderer::drawMesh(const engine::backends::MeshDraw& mesh) {
    if (!inCamera_ || !meshes_.count(mesh.mesh)) return;
    MeshItem item{mesh.sortingLayer, mesh.mesh, {}};
    std::memcpy(item.instance.model, mesh.model.m, sizeof item.instance.model);
    item.instance.tint[0] = mesh.tint.r;
    item.instance.tint[1] = mesh.tint.g;
    item.instance.tint[2] = mesh.tint.b;
    item.instance.tint[3] = mesh.tint.a;
    meshItems_.push_back(item);
}

void GlRenderer::addWorldTriangles(GLuint texture, bool additive, int layer, const WorldVertexGl* vertices,
                                   std::size_t count) {
    if (count < 3) return;
    std::size_t first = worldVertices_.size();
    worldVertices_.insert(worldVertices_.end(), vertices, vertices + count);
    triangleItems_.push_back({layer, texture, additive, static_cast<int>(triangleItems_.size()), first, count});
}

void GlRenderer::drawSprite(const engine::backends::SpriteDraw& sprite) {
    if (!inCamera_) return;
    float hw = sprite.size.x * 0.5f, hh = sprite.size.y * 0.5f;
    const engine::Rect& uv = sprite.uv;
    const Color& c = sprite.tint;
    auto corner = [&](float x, float y, float u, float v) {
        engine::Vec3 p = sprite.model.transformPoint({x, y, 0.0f});
        return WorldVertexGl{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
    };
    // Rows top first: the bottom edge samples the bottom of the uv rectangle (v = y + height).
    WorldVertexGl a = corner(-hw, -hh, uv.x, uv.y + uv.height);
    WorldVertexGl b = corner(hw, -hh, uv.x + uv.width, uv.y + uv.height);
    WorldVertexGl d = corner(hw, hh, uv.x + uv.width, uv.y);
    WorldVertexGl e = corner(-hw, hh, uv.x, uv.y);
    WorldVertexGl quad[6] = {a, b, d, a, d, e};
    addWorldTriangles(textureName(sprite.texture), false, sprite.sortingLayer, quad, 6);
}

void GlRenderer::drawTriangles(const engine::backends::WorldTriangles& triangles) {
    if (!inCamera_ || triangles.vertices.size() < 3) return;
    std::size_t first = worldVertices_.size();
    std::size_t count = triangles.vertices.size() - triangles.vertices.size() % 3;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& v = triangles.vertices[i];
        worldVertices_.push_back({v.position.x, v.position.y, v.position.z, v.uv.x, v.uv.y, v.color.r, v.color.g,
                                  v.color.b, v.color.a});
    }
    triangleItems_.push_back({triangles.sortingLayer, textureName(triangles.texture), triangles.additive,
                              static_cast<int>(triangleItems_.size()), first, count});
}

void GlRenderer::drawWorldText(const engine::backends::WorldTextDraw& text) {
    if (!inCamera_) return;
    if (!textTried_) {
        textTried_ = true;
        text_.open();
    }
    if (!text_.isOpen()) return;
    glyphs_.clear();
    text_.layout(text.text, engine::TextFont::Display, text.align, text.height, glyphs_);
    const Color& c = text.color;
    for (const GlyphQuad& g : glyphs_) {
        auto corner = [&](float x, float y, float u, float v) {
            engine::Vec3 p = text.model.transformPoint({x, y, 0.0f});
            return WorldVertexGl{p.x, p.y, p.z, u, v, c.r, c.g, c.b, c.a};
        };
        WorldVertexGl a = corner(g.x0, g.y0, g.u0, g.v0), b = corner(g.x1, g.y0, g.u1, g.v0);
        WorldVertexGl d = corner(g.x1, g.y1, g.u1, g.v1), e = corner(g.x0, g.y1, g.u0, g.v1);
        WorldVertexGl quad[6] = {a, b, d, a, d, e};
        addWorldTriangles(g.texture, false, text.sortingLayer, quad, 6);
    }
}

void GlRenderer::mergeInstance(const Mesh& mesh, const Instance& instance) {
    const float* m = instance.model;
    const float* view = camera_.view.m;
    const float* projection = camera_.projection.m;
    // Model then view in one affine matrix, column by column.
    float* mv = modelView_;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 3; ++r) {
            mv[c * 3 + r] = view[r] * m[c * 4] + view[4 + r] * m[c * 4 + 1] + view[8 + r] * m[c * 4 + 2] +
                            (c == 3 ? view[12 + r] : 0.0f);
        }
    }
    // A mirroring model or view turns every winding round; the projection's axes may too.
    float determinant = mv[0] * (mv[4] * mv[8] - mv[7] * mv[5]) - mv[3] * (mv[1] * mv[8] - mv[7] * mv[2]) +
                        mv[6] * (mv[1] * mv[5] - mv[4] * mv[2]);
    float turn = (determinant < 0.0f) != (projection[0] * projection[5] < 0.0f) ? -1.0f : 1.0f;
    std::size_t vertexCount = mesh.vertices.size() / 10;
    window_.resize(vertexCount * 3);
    for (std::size_t v = 0; v < vertexCount; ++v) {
        const float* p = &mesh.vertices[v * 10];
        float x = mv[0] * p[0] + mv[3] * p[1] + mv[6] * p[2] + mv[9];
        float y = mv[1] * p[0] + mv[4] * p[1] + mv[7] * p[2] + mv[10];
        float z = mv[2] * p[0] + mv[5] * p[1] + mv[8] * p[2] + mv[11];
        // Where the merged vertex shader will put it: bent, projected, in viewport pixels.
        float depth = std::max(-z, 0.0f);
        float bent = depth * depth * engine::backends::kBendDepthScale;
        x += bend_.horizontal * bent;
        y += bend_.vertical * bent;
        float clipX = projection[0] * x + projection[4] * y + projection[8] * z + projection[12];
        float clipY = projection[1] * x + projection[5] * y + projection[9] * z + projection[13];
        float clipW = projection[3] * x + projection[7] * y + projection[11] * z + projection[15];
        float inverse = clipW > kNearW ? 1.0f / clipW : 0.0f;
        float* s = &window_[v * 3];
        s[0] = (clipX * inverse * 0.5f + 0.5f) * cullSize_[0];
        s[1] = (clipY * inverse * 0.5f + 0.5f) * cullSize_[1];
        s[2] = clipW;
    }
    remap_.assign(vertexCount, kUnused);
    // Room for every corner up front: the loop below writes through pointers.
    // (The buffers only grow: what is in use is counted apart.)
    if (merged_.size() < mergedFloats_ + vertexCount * kMergedFloats) {
        merged_.resize(2 * (mergedFloats_ + vertexCount * kMergedFloats));
    }
    if (mergedIndices_.size() < mergedIndexCount_ + mesh.indices.size()) {
        mergedIndices_.resize(2 * (mergedIndexCount_ + mesh.indices.size()));
    }
    float* out = merged_.data() + mergedFloats_;
    std::uint32_t* outIndex = mergedIndices_.data() + mergedIndexCount_;
    std::uint32_t next = static_cast<std::uint32_t>(mergedFloats_ / kMergedFloats);
    const engine::Color& ambient = lighting_.ambient;
    const engine::Color& light = lighting_.lightColor;
    const float* tint = instance.tint;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        if (!faceShows(mesh, t, turn * static_cast<float>(mesh.windings[t / 3]))) continue;
        for (int k = 0; k < 3; ++k) {
            std::uint32_t index = mesh.indices[t + static_cast<std::size_t>(k)];
            if (remap_[index] == kUnused) {
                remap_[index] = next++;
                const float* p = &mesh.vertices[static_cast<std::size_t>(index) * 10];
                // The normal turns with the model; the light is the mesh shader's, done here once per vertex.
                float nx = m[0] * p[3] + m[4] * p[4] + m[8] * p[5];
                float ny = m[1] * p[3] + m[5] * p[4] + m[9] * p[5];
                float nz = m[2] * p[3] + m[6] * p[4] + m[10] * p[5];
                float length = std::sqrt(nx * nx + ny * ny + nz * nz);
                float lit = length > 0.0f ? std::max(0.0f, -(nx * toLight_.x + ny * toLight_.y + nz * toLight_.z) / length)
                                          : 0.0f;
                out[0] = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
                out[1] = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
                out[2] = m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14];
                std::uint32_t colour = unorm8(p[6] * tint[0] * (ambient.r + light.r * lit)) |
                                       unorm8(p[7] * tint[1] * (ambient.g + light.g * lit)) << 8 |
                                       unorm8(p[8] * tint[2] * (ambient.b + light.b * lit)) << 16 |
                                       unorm8(p[9] * tint[3]) << 24;
                std::memcpy(&out[3], &colour, sizeof colour);
                out += kMergedFloats;
            }
            *outIndex++ = remap_[index];
        }
    }
    mergedFloats_ = static_cast<std::size_t>(next) * kMergedFloats;
    mergedIndexCount_ = static_cast<std::size_t>(outIndex - mergedIndices_.data());
}

void GlRenderer::mergeRun(engine::MeshId id, const Mesh& mesh, int layer, const MeshItem* first, std::size_t count) {
    MergeInputs inputs{};
    std::memcpy(inputs.view, camera_.view.m, sizeof inputs.view);
    std::memcpy(inputs.projection, camera_.projection.m, sizeof inputs.projection);
    inputs.bend[0] = bend_.horizontal;
    inputs.bend[1] = bend_.vertical;
    inputs.cullSize[0] = cullSize_[0];
    inputs.cullSize[1] = cullSize_[1];
    const engine::Vec3& dir = lighting_.lightDirection;
    const Color& light = lighting_.lightColor;
    const Color& ambient = lighting_.ambient;
    float lightDirection[3] = {dir.x, dir.y, dir.z}, lightColor[3] = {light.r, light.g, light.b},
          ambientColor[3] = {ambient.r, ambient.g, ambient.b};
    std::memcpy(inputs.lightDirection, lightDirection, sizeof lightDirection);
    std::memcpy(inputs.lightColor, lightColor, sizeof lightColor);
    std::memcpy(inputs.ambient, ambientColor, sizeof ambientColor);

    MergedRun& kept = mergedRuns_[RunKey{cameraIndex_, layer, id}];
    bool same = !kept.used && kept.instances.size() == count &&
                std::memcmp(&kept.inputs, &inputs, sizeof inputs) == 0;
    for (std::size_t i = 0; same && i < count; ++i) {
        same = std::memcmp(&kept.instances[i], &first[i].instance, sizeof(Instance)) == 0;
    }
    auto base = static_cast<std::uint32_t>(mergedFloats_ / kMergedFloats);
    if (!same) {
        std::size_t firstFloat = mergedFloats_, firstIndex = mergedIndexCount_;
        for (std::size_t i = 0; i < count; ++i) mergeInstance(mesh, first[i].instance);
        kept.inputs = inputs;
        kept.instances.resize(count);
        for (std::size_t i = 0; i < count; ++i) kept.instances[i] = first[i].instance;
        kept.vertices.assign(merged_.begin() + static_cast<std::ptrdiff_t>(firstFloat),
                             merged_.begin() + static_cast<std::ptrdiff_t>(mergedFloats_));
        kept.indices.resize(mergedIndexCount_ - firstIndex);
        for (std::size_t i = 0; i < kept.indices.size(); ++i) kept.indices[i] = mergedIndices_[firstIndex + i] - base;
        kept.used = true;
        return;
    }
    kept.used = true;
    if (merged_.size() < mergedFloats_ + kept.vertices.size()) merged_.resize(2 * (mergedFloats_ + kept.vertices.size()));
    if (mergedIndices_.size() < mergedIndexCount_ + kept.indices.size()) {
        mergedIndices_.resize(2 * (mergedIndexCount_ + kept.indices.size()));
    }
    std::copy(kept.vertices.begin(), kept.vertices.end(), merged_.begin() + static_cast<std::ptrdiff_t>(mergedFloats_));
    std::uint32_t* out = mergedIndices_.data() + mergedIndexCount_;
    for (std::uint32_t index : kept.indices) *out++ = index + base;
    mergedFloats_ += kept.vertices.size();
    mergedIndexCount_ += kept.indices.size();
}

// A software GPU sets up every triangle it is given, even those that end up covering nothing,
// so faces that cannot change the picture are dropped here. Closed meshes are assumed: a face
// turned away from the eye is always behind a face turned towards it. Flat-shaded art carries
// each face's normal, which tells its front from its back whatever the winding.
bool GlRenderer::faceShows(const Mesh& mesh, std::size_t triangle, float winding) const {
    const std::uint32_t* corners = &mesh.indices[triangle];
    const float* a = &window_[static_cast<std::size_t>(corners[0]) * 3];
    const float* b = &window_[static_cast<std::size_t>(corners[1]) * 3];
    const float* c = &window_[static_cast<std::size_t>(corners[2]) * 3];
    if (a[2] <= kNearW || b[2] <= kNearW || c[2] <= kNearW) {
        // Reaching behind the eye: the rasteriser clips it, so judge only the facing, in view space
        // with a margin for the bend.
        const float* mv = modelView_;
        const float* p = &mesh.vertices[static_cast<std::size_t>(corners[0]) * 10];
        float vx = mv[0] * p[0] + mv[3] * p[1] + mv[6] * p[2] + mv[9];
        float vy = mv[1] * p[0] + mv[4] * p[1] + mv[7] * p[2] + mv[10];
        float vz = mv[2] * p[0] + mv[5] * p[1] + mv[8] * p[2] + mv[11];
        float nx = mv[0] * p[3] + mv[3] * p[4] + mv[6] * p[5];
        float ny = mv[1] * p[3] + mv[4] * p[4] + mv[7] * p[5];
        float nz = mv[2] * p[3] + mv[5] * p[4] + mv[8] * p[5];
        bool orthographic = camera_.projection.m[15] == 1.0f;
        float facing = orthographic ? -nz : vx * nx + vy * ny + vz * nz;
        float scale = orthographic ? 1.0f : std::sqrt(vx * vx + vy * vy + vz * vz);
        return facing <= 0.05f * std::sqrt(nx * nx + ny * ny + nz * nz) * scale;
    }
    // Wholly in front of the eye: judged on the screen, bent, as the rasteriser will see it.
    float minX = std::min(a[0], std::min(b[0], c[0])), maxX = std::max(a[0], std::max(b[0], c[0]));
    float minY = std::min(a[1], std::min(b[1], c[1])), maxY = std::max(a[1], std::max(b[1], c[1]));
    if (cullTiny_) {
        // Pixels are covered at their centres; a triangle whose box holds none covers no pixel
        // (the margin covers the rasteriser snapping vertices to its subpixel grid). Centres
        // are k + 0.5 for k from 0 to size - 1: is there a whole k in [lo - 0.5, hi - 0.5]?
        auto holdsCentre = [](float lo, float hi, float size) {
            float first = std::max(0.0f, lo - 0.5f - kPixelMargin);
            float last = std::min(size - 1.0f, hi - 0.5f + kPixelMargin);
            return last >= 0.0f && static_cast<float>(static_cast<int>(last)) >= first;
        };
        if (!holdsCentre(minX, maxX, cullSize_[0]) || !holdsCentre(minY, maxY, cullSize_[1])) return false;
    }
    if (winding == 0.0f) return true;
    // Twice the signed area on the screen, positive for corners running anticlockwise, against
    // the way they run seen from the face's front.
    float area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]);
    return area * winding >= -kAreaMargin * (maxX - minX + maxY - minY);
}

namespace {
bool overlaps(const GlRenderer::PixelRect& a, const GlRenderer::PixelRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
bool contains(const GlRenderer::PixelRect& outer, const GlRenderer::PixelRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}
}  // namespace

void GlRenderer::clearCamera(const PixelRect& r) {
    bool clearColour = camera_.clearColor;
    bool clearDepth = true;
    const PixelRect whole{0, 0, viewport_.drawableWidth, viewport_.drawableHeight};
    if (clearPending_) {
        // The first camera: when it covers most of the drawable its background is the frame's
        // clear, and the rest of the drawable is owed black until a later camera covers it.
        long long area = static_cast<long long>(r.width) * r.height;
        long long wholeArea = static_cast<long long>(whole.width) * whole.height;
        if (clearColour && 2 * area >= wholeArea) {
            clearDrawable(camera_.background);
            int top = r.y + r.height, right = r.x + r.width;
            for (PixelRect band : {PixelRect{0, 0, whole.width, r.y}, PixelRect{0, top, whole.width, whole.height - top},
                                   PixelRect{0, r.y, r.x, r.height}, PixelRect{right, r.y, whole.width - right, r.height}}) {
                if (band.width > 0 && band.height > 0) owedBlack_.push_back(band);
            }
            clearColour = false;
        } else {
            clearDrawable(Color::black());
        }
        clearDepth = false;
    } else {
        // Black still owed where this camera draws without covering it all with its background.
        for (std::size_t i = 0; i < owedBlack_.size();) {
            if (clearColour && contains(r, owedBlack_[i])) {
                owedBlack_.erase(owedBlack_.begin() + static_cast<std::ptrdiff_t>(i));
            } else if (overlaps(r, owedBlack_[i])) {
                clearToBlack(owedBlack_[i]);
                owedBlack_.erase(owedBlack_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        // The depth is still the frame's clear where no camera has drawn yet.
        clearDepth = std::any_of(depthDrawn_.begin(), depthDrawn_.end(),
                                 [&](const PixelRect& d) { return overlaps(d, r); });
    }
    depthDrawn_.push_back(r);
    if (!clearColour && !clearDepth) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.width, r.height);
    glDepthMask(GL_TRUE);
    if (clearColour) glClearColor(camera_.background.r, camera_.background.g, camera_.background.b, 1.0f);
    glClear((clearColour ? GL_COLOR_BUFFER_BIT : 0u) | (clearDepth ? GL_DEPTH_BUFFER_BIT : 0u));
}

GlRenderer::WorldUniforms GlRenderer::findWorldUniforms(GLuint program) {
    WorldUniforms u;
    if (!program) return u;
    u.view = glGetUniformLocation(program, "uView");
    u.projection = glGetUniformLocation(program, "uProjection");
    u.bend = glGetUniformLocation(program, "uBend");
    u.bendScale = glGetUniformLocation(program, "uBendScale");
    u.fogColor = glGetUniformLocation(program, "uFogColor");
    u.fogRange = glGetUniformLocation(program, "uFogRange");
    return u;
}

void GlRenderer::setCommonWorldUniforms(GLuint program, const WorldUniforms& u) {
    glUseProgram(program);
    glUniformMatrix4fv(u.view, 1, GL_FALSE, camera_.view.m);
    glUniformMatrix4fv(u.projection, 1, GL_FALSE, camera_.projection.m);
    glUniform2f(u.bend, bend_.horizontal, bend_.vertical);
    glUniform1f(u.bendScale, engine::backends::kBendDepthScale);
    const Color& fog = lighting_.fogColor;
    glUniform3f(u.fogColor, fog.r, fog.g, fog.b);
    glUniform2f(u.fogRange, lighting_.fogStart, lighting_.fogEnd);
}

void GlRenderer::endCamera() {
    if (!inCamera_) return;
    inCamera_ = false;
    ++cameraIndex_;
    const engine::Rect& v = camera_.viewport;
    int x = viewport_.x + static_cast<int>(v.x * static_cast<float>(viewport_.width));
    int y = viewport_.y + static_cast<int>(v.y * static_cast<float>(viewport_.height));
    int w = static_cast<int>(v.width * static_cast<float>(viewport_.width));
    int h = static_cast<int>(v.height * static_cast<float>(viewport_.height));
    if (w <= 0 || h <= 0) return;
    clearCamera({x, y, w, h});
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);

    // Batch: meshes by layer then mesh, triangles by layer, blend and texture.
    std::stable_sort(meshItems_.begin(), meshItems_.end(), [](const MeshItem& a, const MeshItem& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.mesh < b.mesh;
    });
    std::sort(triangleItems_.begin(), triangleItems_.end(), [](const TriangleItem& a, const TriangleItem& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.additive != b.additive) return !a.additive;
        if (a.texture != b.texture) return a.texture < b.texture;
        return a.order < b.order;
    });
    instances_.clear();
    for (const MeshItem& m : meshItems_) instances_.push_back(m.instance);
    if (!instances_.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Instance)), instances_.data(),
                     GL_STREAM_DRAW);
    }
    // Triangles re-packed in draw order so each batch is one contiguous range.
    // (Kept from frame to frame: no allocation once they are big enough.)
    std::vector<WorldVertexGl>& ordered = orderedVertices_;
    std::vector<Batch>& batches = batches_;
    ordered.clear();
    batches.clear();
    for (const TriangleItem& t : triangleItems_) {
        if (batches.empty() || batches.back().layer != t.layer || batches.back().texture != t.texture ||
            batches.back().additive != t.additive) {
            batches.push_back({t.layer, t.texture, t.additive, ordered.size(), 0});
        }
        ordered.insert(ordered.end(), worldVertices_.begin() + static_cast<std::ptrdiff_t>(t.first),
                       worldVertices_.begin() + static_cast<std::ptrdiff_t>(t.first + t.count));
        batches.back().count += t.count;
    }
    if (!ordered.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, worldVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ordered.size() * sizeof(WorldVertexGl)), ordered.data(),
                     GL_STREAM_DRAW);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);  // low-poly art is authored without a fixed winding
    std::size_t mi = 0, bi = 0;
    while (mi < meshItems_.size() || bi < batches.size()) {
        int layer = mi < meshItems_.size() ? meshItems_[mi].layer : batches[bi].layer;
        if (bi < batches.size()) layer = std::min(layer, batches[bi].layer);
        if (mi < meshItems_.size() && meshItems_[mi].layer == layer) {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
            setCommonWorldUniforms(meshProgram_, meshUniforms_);
            engine::Vec3 dir = lighting_.lightDirection;
            glUniform3f(lightDirectionUniform_, dir.x, dir.y, dir.z);
            glUniform3f(lightColorUniform_, lighting_.lightColor.r,
                        lighting_.lightColor.g, lighting_.lightColor.b);
            glUniform3f(ambientUniform_, lighting_.ambient.r, lighting_.ambient.g,
                        lighting_.ambient.b);
            mergedFloats_ = 0;
            mergedIndexCount_ = 0;
            toLight_ = lighting_.lightDirection.normalized();
            cullSize_[0] = static_cast<float>(w);
            cullSize_[1] = static_cast<float>(h);
            while (mi < meshItems_.size() && meshItems_[mi].layer == layer) {
                std::size_t run = mi;
                while (run < meshItems_.size() && meshItems_[run].layer == layer &&
                       meshItems_[run].mesh == meshItems_[mi].mesh) {
                    ++run;
                }
                const Mesh& mesh = meshes_.at(meshItems_[mi].mesh);
                if (!mesh.vertices.empty()) {
                    mergeRun(meshItems_[mi].mesh, mesh, layer, &meshItems_[mi], run - mi);
                } else {
                    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
                    glBindVertexArray(mesh.vao);
                    pointInstances(mi, sizeof(Instance));
                    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                            static_cast<GLsizei>(run - mi));
                    ++stats_.drawCalls;
                    stats_.triangles += static_cast<int>(mesh.indexCount / 3 * static_cast<GLsizei>(run - mi));
                }
                mi = run;
            }
            if (mergedIndexCount_ > 0) {
                setCommonWorldUniforms(mergedProgram_, mergedUniforms_);
                glBindVertexArray(mergedVao_);
                glBindBuffer(GL_ARRAY_BUFFER, mergedVbo_);
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mergedFloats_ * sizeof(float)), merged_.data(),
                             GL_STREAM_DRAW);
                // Two-byte indices when they fit: half the index data for the GL to read.
                GLenum indexType = GL_UNSIGNED_INT;
                if (mergedFloats_ / kMergedFloats <= 0xffffu) {
                    shortIndices_.resize(mergedIndexCount_);
                    for (std::size_t i = 0; i < mergedIndexCount_; ++i) {
                        shortIndices_[i] = static_cast<std::uint16_t>(mergedIndices_[i]);
                    }
                    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                                 static_cast<GLsizeiptr>(mergedIndexCount_ * sizeof(std::uint16_t)),
                                 shortIndices_.data(), GL_STREAM_DRAW);
                    indexType = GL_UNSIGNED_SHORT;
                } else {
                    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                                 static_cast<GLsizeiptr>(mergedIndexCount_ * sizeof(std::uint32_t)),
                                 mergedIndices_.data(), GL_STREAM_DRAW);
                }
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(mergedIndexCount_), indexType, nullptr);
                ++stats_.drawCalls;
                stats_.triangles += static_cast<int>(mergedIndexCount_ / 3);
            }
        }
        if (bi < batches.size() && batches[bi].layer == layer) {
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);  // see-through things never hide what is behind them
            setCommonWorldUniforms(worldProgram_, worldUniforms_);
            glBindVertexArray(worldVao_);
            glActiveTexture(GL_TEXTURE0);
            while (bi < batches.size() && batches[bi].layer == layer) {
                const Batch& b = batches[bi];
                if (b.additive) {
                    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
                } else {
                    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                }
                glUniform1f(additiveUniform_, b.additive ? 1.0f : 0.0f);
                glBindTexture(GL_TEXTURE_2D, b.texture);
                glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
                ++stats_.drawCalls;
                stats_.triangles += static_cast<int>(b.count / 3);
                ++bi;
            }
        }
    }
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

bool GlRenderer::capture(const std::string& pngPath) {
    int w = viewport_.width, h = viewport_.height;
    if (w <= 0 || h <= 0) return false;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport_.x, viewport_.y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL reads bottom row first; PNG rows go top first.
    std::vector<std::uint8_t> flipped(pixels.size());
    std::size_t row = static_cast<std::size_t>(w) * 4;
    for (int yy = 0; yy < h; ++yy) {
        std::memcpy(&flipped[static_cast<std::size_t>(yy) * row], &pixels[static_cast<std::size_t>(h - 1 - yy) * row],
                    row);
    }
    // Opaque: the window is, whatever alpha the blending left behind.
    for (std::size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    if (!writePng(pngPath, w, h, flipped.data())) {
        engine::log().warning("Screenshot not written: \"" + pngPath + "\"");
        return false;
    }
    engine::log().info("Screenshot: " + pngPath);
    return true;
}

}  // namespace engine::backends::gl
