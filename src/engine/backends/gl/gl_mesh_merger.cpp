#include "engine/backends/gl/gl_mesh_merger.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::backends::gl {

namespace {
// A colour channel as the byte GL reads back as the same value, clamped to 0..1.
std::uint32_t unorm8(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

MeshMerger::MeshMerger() {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kMergedFloats * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, kMergedFloats * sizeof(float),
                          reinterpret_cast<const void*>(3 * sizeof(float)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBindVertexArray(0);

    // With several samples per pixel a triangle may cover samples off the pixel centres.
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    cullTiny_ = samples <= 1;
}

MeshMerger::~MeshMerger() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    glDeleteVertexArrays(1, &vao_);
}

void MeshMerger::beginLayer(const engine::backends::CameraView& camera, const engine::backends::BendValues& bend,
                            const engine::backends::WorldLighting& lighting, int width, int height, int cameraIndex) {
    camera_ = camera;
    bend_ = bend;
    lighting_ = lighting;
    cameraIndex_ = cameraIndex;
    floatCount_ = 0;
    indexCount_ = 0;
    toLight_ = lighting_.lightDirection.normalized();
    // Back at the eye: the view's own z axis (it looks down -z).
    toEye_ = engine::Vec3{camera.view.m[2], camera.view.m[6], camera.view.m[10]}.normalized();
    cullSize_[0] = static_cast<float>(width);
    cullSize_[1] = static_cast<float>(height);
}

void MeshMerger::draw(FrameStats& stats) {
    if (indexCount_ == 0) return;
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(floatCount_ * sizeof(float)), merged_.data(),
                 GL_STREAM_DRAW);
    // Two-byte indices when they fit: half the index data for the GL to read.
    GLenum indexType = GL_UNSIGNED_INT;
    if (floatCount_ / kMergedFloats <= 0xffffu) {
        shortIndices_.resize(indexCount_);
        for (std::size_t i = 0; i < indexCount_; ++i) {
            shortIndices_[i] = static_cast<std::uint16_t>(indices_[i]);
        }
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount_ * sizeof(std::uint16_t)),
                     shortIndices_.data(), GL_STREAM_DRAW);
        indexType = GL_UNSIGNED_SHORT;
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount_ * sizeof(std::uint32_t)),
                     indices_.data(), GL_STREAM_DRAW);
    }
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount_), indexType, nullptr);
    ++stats.drawCalls;
    stats.triangles += static_cast<int>(indexCount_ / 3);
}

void MeshMerger::endFrame() {
    std::erase_if(runs_, [](const auto& run) { return !run.second.used; });
    for (auto& [key, run] : runs_) run.used = false;
}

void MeshMerger::mergeInstance(const GlMesh& mesh, const MeshInstance& instance) {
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
    if (merged_.size() < floatCount_ + vertexCount * kMergedFloats) {
        merged_.resize(2 * (floatCount_ + vertexCount * kMergedFloats));
    }
    if (indices_.size() < indexCount_ + mesh.indices.size()) {
        indices_.resize(2 * (indexCount_ + mesh.indices.size()));
    }
    float* out = merged_.data() + floatCount_;
    std::uint32_t* outIndex = indices_.data() + indexCount_;
    std::uint32_t next = static_cast<std::uint32_t>(floatCount_ / kMergedFloats);
    const engine::Color& ambient = lighting_.ambient;
    const engine::Color& light = lighting_.lightColor;
    const engine::Color& fill = lighting_.fillColor;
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
                float eye = length > 0.0f ? std::max(0.0f, (nx * toEye_.x + ny * toEye_.y + nz * toEye_.z) / length) : 0.0f;
                out[0] = m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12];
                out[1] = m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13];
                out[2] = m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14];
                std::uint32_t colour = unorm8(p[6] * tint[0] * (ambient.r + light.r * lit + fill.r * eye)) |
                                       unorm8(p[7] * tint[1] * (ambient.g + light.g * lit + fill.g * eye)) << 8 |
                                       unorm8(p[8] * tint[2] * (ambient.b + light.b * lit + fill.b * eye)) << 16 |
                                       unorm8(p[9] * tint[3]) << 24;
                std::memcpy(&out[3], &colour, sizeof colour);
                out += kMergedFloats;
            }
            *outIndex++ = remap_[index];
        }
    }
    floatCount_ = static_cast<std::size_t>(next) * kMergedFloats;
    indexCount_ = static_cast<std::size_t>(outIndex - indices_.data());
}

void MeshMerger::addRun(engine::MeshId id, const GlMesh& mesh, int layer, const MeshInstance* first, std::size_t count) {
    MergeInputs inputs{};
    std::memcpy(inputs.view, camera_.view.m, sizeof inputs.view);
    std::memcpy(inputs.projection, camera_.projection.m, sizeof inputs.projection);
    inputs.bend[0] = bend_.horizontal;
    inputs.bend[1] = bend_.vertical;
    inputs.cullSize[0] = cullSize_[0];
    inputs.cullSize[1] = cullSize_[1];
    const engine::Vec3& dir = lighting_.lightDirection;
    const engine::Color& light = lighting_.lightColor;
    const engine::Color& ambient = lighting_.ambient;
    float lightDirection[3] = {dir.x, dir.y, dir.z}, lightColor[3] = {light.r, light.g, light.b},
          ambientColor[3] = {ambient.r, ambient.g, ambient.b},
          fillColor[3] = {lighting_.fillColor.r, lighting_.fillColor.g, lighting_.fillColor.b};
    std::memcpy(inputs.lightDirection, lightDirection, sizeof lightDirection);
    std::memcpy(inputs.lightColor, lightColor, sizeof lightColor);
    std::memcpy(inputs.ambient, ambientColor, sizeof ambientColor);
    std::memcpy(inputs.fillColor, fillColor, sizeof fillColor);

    MergedRun& kept = runs_[RunKey{cameraIndex_, layer, id}];
    bool same = !kept.used && kept.instances.size() == count &&
                std::memcmp(&kept.inputs, &inputs, sizeof inputs) == 0;
    for (std::size_t i = 0; same && i < count; ++i) {
        same = std::memcmp(&kept.instances[i], &first[i], sizeof(MeshInstance)) == 0;
    }
    auto base = static_cast<std::uint32_t>(floatCount_ / kMergedFloats);
    if (!same) {
        std::size_t firstFloat = floatCount_, firstIndex = indexCount_;
        for (std::size_t i = 0; i < count; ++i) mergeInstance(mesh, first[i]);
        kept.inputs = inputs;
        kept.instances.resize(count);
        for (std::size_t i = 0; i < count; ++i) kept.instances[i] = first[i];
        kept.vertices.assign(merged_.begin() + static_cast<std::ptrdiff_t>(firstFloat),
                             merged_.begin() + static_cast<std::ptrdiff_t>(floatCount_));
        kept.indices.resize(indexCount_ - firstIndex);
        for (std::size_t i = 0; i < kept.indices.size(); ++i) kept.indices[i] = indices_[firstIndex + i] - base;
        kept.used = true;
        return;
    }
    kept.used = true;
    if (merged_.size() < floatCount_ + kept.vertices.size()) merged_.resize(2 * (floatCount_ + kept.vertices.size()));
    if (indices_.size() < indexCount_ + kept.indices.size()) {
        indices_.resize(2 * (indexCount_ + kept.indices.size()));
    }
    std::copy(kept.vertices.begin(), kept.vertices.end(), merged_.begin() + static_cast<std::ptrdiff_t>(floatCount_));
    std::uint32_t* out = indices_.data() + indexCount_;
    for (std::uint32_t index : kept.indices) *out++ = index + base;
    floatCount_ += kept.vertices.size();
    indexCount_ += kept.indices.size();
}

// A software GPU sets up every triangle it is given, even those that end up covering nothing,
// so faces that cannot change the picture are dropped here. Closed meshes are assumed: a face
// turned away from the eye is always behind a face turned towards it. Flat-shaded art carries
// each face's normal, which tells its front from its back whatever the winding.
bool MeshMerger::faceShows(const GlMesh& mesh, std::size_t triangle, float winding) const {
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

}  // namespace engine::backends::gl
