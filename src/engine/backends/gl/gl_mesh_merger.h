// Small meshes merged on the CPU into one draw per camera and sorting layer, as a software GPU
// pays dearly per instance: every instance's vertices are put in world space and lit (the mesh
// program's light, done once per vertex), and faces that cannot change the picture are left
// out, as it pays per triangle too: faces turned away from the eye, and faces too thin to cover
// a pixel centre. What one mesh's instances merge to in one camera and layer is kept, and merged
// again only when an instance, the camera, the bend, the light or the viewport changes.
// Limits: small meshes are taken as closed (a face turned away is hidden by one turned towards
// the eye); needs a current GL ES 3.0 context for its buffers and the draw.
#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/backends/gl/gl_frame.h"
#include "engine/backends/gl/gl_resources.h"
#include "engine/backends/renderer.h"

namespace engine::backends::gl {

class MeshMerger {
public:
    MeshMerger();
    ~MeshMerger();
    MeshMerger(const MeshMerger&) = delete;
    MeshMerger& operator=(const MeshMerger&) = delete;

    // A sorting layer of a camera begins: nothing merged yet; faces are judged in a viewport
    // of this many pixels. `cameraIndex` is the camera's place in the frame.
    void beginLayer(const engine::backends::CameraView& camera, const engine::backends::BendValues& bend,
                    const engine::backends::WorldLighting& lighting, int width, int height, int cameraIndex);
    // Appends one mesh's instances to this layer's merged geometry, from the kept run when
    // nothing it was merged from has changed (a static batch).
    void addRun(engine::MeshId id, const GlMesh& mesh, int layer, const MeshInstance* first, std::size_t count);
    bool empty() const { return indexCount_ == 0; }
    // Draws this layer's merged geometry with the program in use (the merged-mesh program: world
    // position, then the lit colour as four normalised bytes).
    void draw(FrameStats& stats);
    // The frame is over: runs no camera used in it are dropped.
    void endFrame();

private:
    void mergeInstance(const GlMesh& mesh, const MeshInstance& instance);
    bool faceShows(const GlMesh& mesh, std::size_t triangle, float winding) const;

    engine::backends::CameraView camera_;
    engine::backends::BendValues bend_;
    engine::backends::WorldLighting lighting_;
    int cameraIndex_ = 0;
    engine::Vec3 toLight_;  // the light's direction, normalised
    engine::Vec3 toEye_;    // back towards the camera, for the fill light

    // This layer's small meshes: world position, then the lit colour as four bytes in the
    // fourth float's place.
    static constexpr std::size_t kMergedFloats = 4;
    std::vector<float> merged_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::uint16_t> shortIndices_;  // indices_ as uploaded when they fit in two bytes
    std::size_t floatCount_ = 0, indexCount_ = 0;  // in use of the two above
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;

    // Scratch of mergeInstance, kept to avoid allocating per mesh.
    static constexpr std::uint32_t kUnused = 0xffffffffu;
    float modelView_[12] = {};  // this instance's model and view, affine, column by column
    std::vector<float> window_;   // viewport pixels x and y, then clip w
    std::vector<std::uint32_t> remap_;
    float cullSize_[2] = {0.0f, 0.0f};  // this camera's viewport in pixels
    bool cullTiny_ = true;  // false with multisampling: then coverage is not at pixel centres
    static constexpr float kNearW = 1e-4f;  // clip w at or below which a corner counts as behind the eye
    // Leeway for the rasteriser rounding corners to its subpixel grid: in pixels off a pixel
    // centre, and in twice the area per pixel of the triangle's box sides.
    static constexpr float kPixelMargin = 1.0f / 64.0f;
    static constexpr float kAreaMargin = 1.0f / 32.0f;

    // Everything besides the instances a merged run depends on; compared bytewise.
    struct MergeInputs {
        float view[16], projection[16];
        float bend[2], cullSize[2];
        float lightDirection[3], lightColor[3], ambient[3], fillColor[3];
    };
    // One mesh's instances in one camera and layer, merged: kept from frame to frame, as most
    // of the world (posts, props) stands still, and merging it again would give the same.
    struct MergedRun {
        MergeInputs inputs;
        std::vector<MeshInstance> instances;
        std::vector<float> vertices;          // laid out as merged_
        std::vector<std::uint32_t> indices;   // counted from the run's first vertex
        bool used = false;                    // in this frame: runs left unused are dropped
    };
    struct RunKey {
        int camera, layer;
        engine::MeshId mesh;
        auto operator<=>(const RunKey&) const = default;
    };
    std::map<RunKey, MergedRun> runs_;
};

}  // namespace engine::backends::gl
