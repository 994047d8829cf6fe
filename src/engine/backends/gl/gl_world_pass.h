// The world pass: one camera's meshes, sprites, world texts, trails and particles, gathered as
// the scene submits them and drawn when the camera ends, sorting layer by sorting layer. In a
// layer the opaque meshes draw first (small ones merged into one draw by the mesh merger, large
// ones instanced, one call per mesh), then the textured triangles, batched by blend mode and
// texture, in submission order within a batch, without writing depth.
// Limits: needs a current GL ES 3.0 context; opaque meshes only; no shadows.
#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/backends/gl/gl_frame.h"
#include "engine/backends/gl/gl_mesh_merger.h"
#include "engine/backends/gl/gl_resources.h"
#include "engine/backends/gl/text_atlas.h"
#include "engine/backends/renderer.h"

namespace engine::backends::gl {

class WorldPass {
public:
    // Draws the resources' meshes and textures and counts into the frame's stats. Why its
    // programs do not build goes to `problems`.
    WorldPass(const GlResources& resources, FrameStats& stats, std::string& problems);
    ~WorldPass();
    WorldPass(const WorldPass&) = delete;
    WorldPass& operator=(const WorldPass&) = delete;
    bool ok() const { return meshProgram_ && mergedProgram_ && worldProgram_; }

    // A camera begins: nothing gathered yet.
    void begin(const engine::backends::CameraView& camera);
    const engine::backends::CameraView& camera() const { return camera_; }
    void mesh(const engine::backends::MeshDraw& mesh);
    void sprite(const engine::backends::SpriteDraw& sprite);
    void triangles(const engine::backends::WorldTriangles& triangles);
    void text(const engine::backends::WorldTextDraw& text, TextAtlas& atlas);
    // Draws what the camera gathered into its rectangle of the drawable, already cleared.
    // `cameraIndex` is the camera's place in the frame (merged meshes are kept per camera).
    void draw(const PixelRect& r, const engine::backends::WorldLighting& lighting,
              const engine::backends::BendValues& bend, int cameraIndex);
    // The frame is over.
    void endFrame() { merger_.endFrame(); }

private:
    struct WorldVertexGl {
        float x, y, z, u, v, r, g, b, a;
    };
    struct MeshItem {
        int layer;
        engine::MeshId mesh;
        MeshInstance instance;
    };
    // A run of world vertices sharing texture and blend mode.
    struct TriangleItem {
        int layer;
        GLuint texture;
        bool additive;
        int order;  // submission order keeps equal keys stable
        std::size_t first, count;
    };
    // Consecutive triangle items of one layer, texture and blend mode: one draw.
    struct Batch {
        int layer;
        GLuint texture;
        bool additive;
        std::size_t first, count;
    };
    // Where a world program keeps the uniforms all world programs share: looked up once.
    struct WorldUniforms {
        GLint view = -1, projection = -1, bend = -1, bendScale = -1, fogColor = -1, fogRange = -1;
    };
    static WorldUniforms findWorldUniforms(GLuint program);
    void setCommonWorldUniforms(GLuint program, const WorldUniforms& uniforms,
                                const engine::backends::WorldLighting& lighting,
                                const engine::backends::BendValues& bend);
    void addTriangles(GLuint texture, bool additive, int layer, const WorldVertexGl* vertices, std::size_t count);

    const GlResources& resources_;
    FrameStats& stats_;
    GLuint meshProgram_ = 0, mergedProgram_ = 0, worldProgram_ = 0;
    WorldUniforms meshUniforms_, mergedUniforms_, worldUniforms_;
    GLint lightDirectionUniform_ = -1, lightColorUniform_ = -1, ambientUniform_ = -1;  // the mesh program's
    GLint fillColorUniform_ = -1;
    GLint additiveUniform_ = -1;  // the world program's
    GLuint worldVao_ = 0, worldVbo_ = 0;
    MeshMerger merger_;

    engine::backends::CameraView camera_;
    // Gathered for this camera, and kept from camera to camera: no allocation once they are big
    // enough.
    std::vector<MeshItem> meshItems_;
    std::vector<TriangleItem> triangleItems_;
    std::vector<WorldVertexGl> worldVertices_;
    std::vector<WorldVertexGl> orderedVertices_;  // worldVertices_ in draw order
    std::vector<Batch> batches_;
    std::vector<MeshInstance> instances_;
    std::vector<GlyphQuad> glyphs_;
};

}  // namespace engine::backends::gl
