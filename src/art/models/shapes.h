// Shape builders every model is made from. Each face gets its own vertices carrying the face
// normal, so the renderer's lighting comes out flat; every colour is passed in from a palette.
// Faces wind counter-clockwise seen from outside, and their normals point out: the renderer
// drops faces turned away from the camera by their normal.
#pragma once

#include <span>

#include "engine/math.h"
#include "engine/render_types.h"

namespace art::shapes {

using engine::Color;
using engine::MeshData;
using engine::Quat;
using engine::Vec3;

// Where a shape goes in its mesh: a turn about its own centre, then a move.
struct Pose {
    Vec3 at{};
    Quat turn{};
};
// Turns in degrees about one axis (right-handed: a positive turn about y takes +z towards +x).
Quat aboutX(float degrees);
Quat aboutY(float degrees);
Quat aboutZ(float degrees);
// The turn that takes +y onto `direction` (for limbs and barrels built along y).
Quat turnYTo(const Vec3& direction);

// One flat convex face through `points`, in order round the face; the winding is set so that
// the normal points away from `inside` (a point within the solid the face belongs to).
void face(MeshData& mesh, std::span<const Vec3> points, const Vec3& inside, const Color& color);

// A box centred on the pose.
void box(MeshData& mesh, const Pose& pose, const Vec3& size, const Color& color);
// A box whose top is a different size from its bottom (x and z of each; y is the height).
// Centred on the pose; good for torsos, limbs and hulls that narrow.
void taperBox(MeshData& mesh, const Pose& pose, engine::Vec2 bottom, engine::Vec2 top, float height,
              const Color& color);
// A box with its edges and corners cut at `bevel`; reads as solid, machined or worn.
void bevelBox(MeshData& mesh, const Pose& pose, const Vec3& size, float bevel, const Color& color);
// A ramp filling half a box of `size` centred on the pose: the -z side stands full height and
// the top slopes down to the bottom edge of the +z side.
void wedge(MeshData& mesh, const Pose& pose, const Vec3& size, const Color& color);
// An upright prism with `sides` faces round the y axis, centred on the pose; the two caps in
// `cap`. The first corner sits on +x turned by half a side, so four sides give a square
// with faces towards x and z.
void prism(MeshData& mesh, const Pose& pose, float radius, float height, int sides, const Color& side,
           const Color& cap);
// As prism, with different radii at the bottom and the top.
void frustum(MeshData& mesh, const Pose& pose, float bottomRadius, float topRadius, float height, int sides,
             const Color& side, const Color& cap);
// A cone: base centred on the pose, tip `height` up the y axis.
void cone(MeshData& mesh, const Pose& pose, float radius, float height, int sides, const Color& side,
          const Color& base);
// A one-sided flat disc facing +y, centred on the pose.
void disc(MeshData& mesh, const Pose& pose, float radius, int sides, const Color& color);

// Copies `part` into `mesh`, turned and moved by the pose.
void append(MeshData& mesh, const MeshData& part, const Pose& pose);

struct Bounds {
    Vec3 min;
    Vec3 max;
    Vec3 size() const { return max - min; }
};
// The axis-aligned box round every vertex (all zeros for an empty mesh).
Bounds bounds(const MeshData& mesh);

}  // namespace art::shapes
