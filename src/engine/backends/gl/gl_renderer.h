// The OpenGL ES 3.0 renderer: the world camera by camera (instanced flat-shaded meshes with
// one directional light, fog and the world bend; sprites, world text, trails and particles as
// textured triangles), then GUI pictures and texts, then the immediate quads.
// Draws are batched by material: small meshes (low-poly props, posts, zombies) are merged on
// the CPU into one draw per sorting layer, as a software GPU pays dearly per instance, leaving
// out faces turned away or too thin to cover a pixel, as it pays per triangle too (what is
// merged is kept per mesh, camera and layer, and merged again only when it changes); large
// meshes draw instanced, one call per mesh and layer; textured triangles batch by texture
// and blend mode within each layer. The frame's clear waits for the first camera, whose
// background it takes when that camera covers most of the drawable.
// Limits: needs a current GL ES 3.0 context (the window's); opaque meshes only, small ones taken
// as closed (a face turned away is hidden by one turned towards the eye); no shadows.
// Depends on: OpenGL ES 3.0, SDL2_ttf (text), stb (pictures), the asset folder.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/backends/gl/text_atlas.h"
#include "engine/render_components.h"

namespace engine::backends::gl {

// Where the game's picture goes in the drawable, in pixels with the origin bottom-left.
struct Viewport {
    int drawableWidth = 540;
    int drawableHeight = 960;
    int x = 0, y = 0, width = 540, height = 960;
};

struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

class GlRenderer final : public engine::backends::Renderer {
public:
    // A rectangle of the drawable in pixels, origin bottom-left.
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // Builds programs and buffers in the current context; check ok() after.
    GlRenderer();
    ~GlRenderer() override;
    bool ok() const { return ok_; }

    void setViewport(const Viewport& viewport) { viewport_ = viewport; }

    engine::TextureId loadTexture(std::string_view resourcePath) override;
    engine::TextureId createTexture(int width, int height, std::span<const std::uint32_t> pixels) override;
    void releaseTexture(engine::TextureId texture) override;
    engine::MeshId createMesh(const engine::MeshData& mesh) override;
    void releaseMesh(engine::MeshId mesh) override;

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
    void endCamera() override;

    // Reads the game's part of the back buffer (call after endFrame, before the swap).
    bool capture(const std::string& pngPath) override;
    // Clears the drawable without drawing anything (the empty frame of the benchmark).
    void clearOnly();
    const FrameStats& lastFrameStats() const { return lastStats_; }

private:
    struct GuiVertex {
        float x, y, u, v, r, g, b, a;
    };
    struct WorldVertexGl {
        float x, y, z, u, v, r, g, b, a;
    };
    struct Texture {
        GLuint name = 0;
        int width = 0, height = 0;
    };
    struct Mesh {
        GLuint vao = 0, vbo = 0, ibo = 0;
        GLsizei indexCount = 0;
        // Kept on the CPU for small meshes only: those are merged per frame instead of instanced.
        std::vector<float> vertices;  // position, normal, colour: 10 floats each
        std::vector<std::uint32_t> indices;
        // Per triangle: +1 when its corners run anticlockwise seen from the side its first
        // corner's normal points to, -1 the other way round, 0 when that cannot be told.
        std::vector<std::int8_t> windings;
    };
    // Meshes up to this many vertices are merged on the CPU.
    static constexpr std::size_t kMergeVertexLimit = 256;
    struct Instance {
        float model[16];
        float tint[4];
    };
    struct MeshItem {
        int layer;
        engine::MeshId mesh;
        Instance instance;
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

    GLuint textureName(engine::TextureId id) const;
    void pushGuiQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                     const engine::Color& c, GLuint texture);
    void flushGui();
    // Where a world program keeps the uniforms all world programs share: looked up once.
    struct WorldUniforms {
        GLint view = -1, projection = -1, bend = -1, bendScale = -1, fogColor = -1, fogRange = -1;
    };
    static WorldUniforms findWorldUniforms(GLuint program);
    void setCommonWorldUniforms(GLuint program, const WorldUniforms& uniforms);
    void clearDrawable(const engine::Color& colour);
    void clearToBlack(const PixelRect& r);
    void clearCamera(const PixelRect& r);
    // Makes the frame's clear and pays the black owed, before drawing outside the cameras.
    void settleClear();
    void mergeInstance(const Mesh& mesh, const Instance& instance);
    // Appends one mesh's instances to this layer's merged geometry, from the kept run when
    // nothing it was merged from has changed (a static batch).
    void mergeRun(engine::MeshId id, const Mesh& mesh, int layer, const MeshItem* first, std::size_t count);
    bool faceShows(const Mesh& mesh, std::size_t triangle, float winding) const;
    void addWorldTriangles(GLuint texture, bool additive, int layer, const WorldVertexGl* vertices, std::size_t count);

    bool ok_ = false;
    Viewport viewport_;
    GLuint guiProgram_ = 0, meshProgram_ = 0, mergedProgram_ = 0, worldProgram_ = 0;
    WorldUniforms meshUniforms_, mergedUniforms_, worldUniforms_;
    GLint lightDirectionUniform_ = -1, lightColorUniform_ = -1, ambientUniform_ = -1;  // the mesh program's
    GLint additiveUniform_ = -1;  // the world program's
    GLuint guiVao_ = 0, guiVbo_ = 0;
    GLuint worldVao_ = 0, worldVbo_ = 0;
    GLuint instanceVbo_ = 0;
    GLuint white_ = 0;  // 1x1 white: the texture of untextured draws
    std::map<engine::TextureId, Texture> textures_;
    std::map<engine::MeshId, Mesh> meshes_;
    engine::TextureId nextTexture_ = 1;
    engine::MeshId nextMesh_ = 1;
    TextAtlas text_;
    bool textTried_ = false;

    std::vector<GuiVertex> gui_;
    GLuint guiTexture_ = 0;

    engine::backends::WorldLighting lighting_;
    engine::backends::BendValues bend_;
    engine::backends::CameraView camera_;
    bool inCamera_ = false;
    std::vector<MeshItem> meshItems_;
    std::vector<TriangleItem> triangleItems_;
    std::vector<WorldVertexGl> worldVertices_;
    std::vector<WorldVertexGl> orderedVertices_;  // worldVertices_ in draw order
    std::vector<Batch> batches_;
    std::vector<Instance> instances_;
    // This layer's small meshes: world position, then the lit colour as four bytes in the
    // fourth float's place.
    static constexpr std::size_t kMergedFloats = 4;
    std::vector<float> merged_;
    std::vector<std::uint32_t> mergedIndices_;
    std::vector<std::uint16_t> shortIndices_;  // mergedIndices_ as uploaded when they fit in two bytes
    std::size_t mergedFloats_ = 0, mergedIndexCount_ = 0;  // in use of the two above
    GLuint mergedVao_ = 0, mergedVbo_ = 0, mergedIbo_ = 0;
    // Scratch of mergeInstance, kept to avoid allocating per mesh.
    static constexpr std::uint32_t kUnused = 0xffffffffu;
    float modelView_[12] = {};  // this instance's model and view, affine, column by column
    std::vector<float> window_;   // viewport pixels x and y, then clip w
    float cullSize_[2] = {0.0f, 0.0f};  // this camera's viewport in pixels
    bool cullTiny_ = true;  // false with multisampling: then coverage is not at pixel centres
    static constexpr float kNearW = 1e-4f;  // clip w at or below which a corner counts as behind the eye
    // Leeway for the rasteriser rounding corners to its subpixel grid: in pixels off a pixel
    // centre, and in twice the area per pixel of the triangle's box sides.
    static constexpr float kPixelMargin = 1.0f / 64.0f;
    static constexpr float kAreaMargin = 1.0f / 32.0f;
    std::vector<std::uint32_t> remap_;
    // Everything besides the instances a merged run depends on; compared bytewise.
    struct MergeInputs {
        float view[16], projection[16];
        float bend[2], cullSize[2];
        float lightDirection[3], lightColor[3], ambient[3];
    };
    // One mesh's instances in one camera and layer, merged: kept from frame to frame, as most
    // of the world (posts, props) stands still, and merging it again would give the same.
    struct MergedRun {
        MergeInputs inputs;
        std::vector<Instance> instances;
        std::vector<float> vertices;          // laid out as merged_
        std::vector<std::uint32_t> indices;   // counted from the run's first vertex
        bool used = false;                    // in this frame: runs left unused are dropped
    };
    struct RunKey {
        int camera, layer;
        engine::MeshId mesh;
        auto operator<=>(const RunKey&) const = default;
    };
    std::map<RunKey, MergedRun> mergedRuns_;
    int cameraIndex_ = 0;  // this camera's place in the frame
    engine::Vec3 toLight_;  // the light's direction, normalised, for this camera's merges
    std::vector<GlyphQuad> glyphs_;

    bool clearPending_ = false;          // the frame's clear waits for the first camera
    std::vector<PixelRect> owedBlack_;   // parts of the drawable still to be cleared to black
    std::vector<PixelRect> depthDrawn_;  // cameras drawn since the frame's clear, with depth

    FrameStats stats_;
    FrameStats lastStats_;
};

}  // namespace engine::backends::gl
