/*
 * Generates flat-shaded solids by adding faces to a mesh the caller owns. The builders lay out
 * corners round the origin, placedFace carries them into the mesh's space by the pose, and face
 * works out the normal and winding before it stores vertices and triangles. Each solid also passes
 * a point inside itself, which is how face tells outward from inward, so builders need not care
 * which way round they list corners. New data goes after what is already there, so several shapes
 * can share one mesh.
 */
#include "art/models/shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math.h"

namespace art::shapes {

using engine::Vec2;

namespace {
using engine::kPi;

// The turn has to come before the move; the other way round, the shape would swing about the
// mesh's origin instead of its own.
Vec3 place(const Pose& pose, const Vec3& p) { return pose.turn.rotate(p) + pose.at; }

// Corners of a regular polygon of `sides` round the y axis at height y.
std::vector<Vec3> ring(float radius, float y, int sides) {
    std::vector<Vec3> out;
    for (int i = 0; i < sides; ++i) {
        // The radius is measured to the corners, so the flat sides lie closer in, at radius *
        // cos(pi / sides): a 10-sided ring of 0.7 has its flats at about 0.666.
        float a = (static_cast<float>(i) + 0.5f) * 2.0f * kPi / static_cast<float>(sides);
        out.push_back({std::cos(a) * radius, y, std::sin(a) * radius});
    }
    return out;
}

// A face whose points are given in the pose's own space.
void placedFace(MeshData& mesh, const Pose& pose, std::vector<Vec3> points, const Vec3& inside, const Color& color) {
    // The points come in by value, so a ring the caller uses for several faces stays in local
    // space. The inside point needs the same pose, or the outward test would compare two different
    // spaces.
    for (Vec3& p : points) p = place(pose, p);
    face(mesh, points, place(pose, inside), color);
}
}  // namespace

Quat aboutX(float degrees) { return Quat::fromEulerDegrees(degrees, 0.0f, 0.0f); }
Quat aboutY(float degrees) { return Quat::fromEulerDegrees(0.0f, degrees, 0.0f); }
Quat aboutZ(float degrees) { return Quat::fromEulerDegrees(0.0f, 0.0f, degrees); }

Quat turnYTo(const Vec3& direction) {
    Vec3 d = direction.normalized();
    float c = d.y;
    // Near straight down both the cross product and 1 + c approach zero, leaving nothing to
    // normalise. The limit covers directions within about 0.8 degrees of -y.
    if (c < -0.9999f) return {1.0f, 0.0f, 0.0f, 0.0f};  // straight down: half a turn about x
    Vec3 axis = cross({0.0f, 1.0f, 0.0f}, d);
    // Normalising (axis, 1 + cos) gives the half-angle quaternion without trigonometry. For a
    // direction along +x, c is 0 and the axis has length 1, so w becomes 0.707, the cosine of 45
    // degrees: a turn of 90.
    Quat q{axis.x, axis.y, axis.z, 1.0f + c};
    float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / n, q.y / n, q.z / n, q.w / n};
}

void face(MeshData& mesh, std::span<const Vec3> points, const Vec3& inside, const Color& color) {
    if (points.size() < 3) return;
    Vec3 centre{};
    for (const Vec3& p : points) centre += p;
    centre = centre * (1.0f / static_cast<float>(points.size()));
    // Newell's normal copes with any convex outline, whatever its first corner.
    Vec3 n{};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3& a = points[i];
        const Vec3& b = points[(i + 1) % points.size()];
        n += Vec3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    // The normal and the point order are flipped together so that they keep agreeing. The inside
    // point must lie off the face's plane, or the sign says nothing.
    bool flip = dot(n, centre - inside) < 0.0f;
    n = (flip ? n * -1.0f : n).normalized();
    // Relies on normalized() leaving a zero vector at zero. Returning before the first push keeps
    // the mesh untouched; a bevel of 0 ends here for each cut edge and corner, whose points then
    // coincide.
    if (n.length() == 0.0f) return;  // a face with no area draws nothing
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::size_t k = flip ? points.size() - 1 - i : i;
        mesh.vertices.push_back({points[k], n, color});
    }
    // A fan from the first corner, which is why the outline must be convex: a quad gives (0, 1, 2)
    // and (0, 2, 3).
    for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

void box(MeshData& mesh, const Pose& pose, const Vec3& size, const Color& color) {
    taperBox(mesh, pose, {size.x, size.z}, {size.x, size.z}, size.y, color);
}

void taperBox(MeshData& mesh, const Pose& pose, Vec2 bottom, Vec2 top, float height, const Color& color) {
    float h = height * 0.5f;
    // Corners 0 to 3 go round from (-x, -z) by way of (+x, -z); the y of each Vec2 holds the size
    // along z.
    auto corner = [&](int i, bool up) {
        Vec2 s = up ? top : bottom;
        float sx = (i == 1 || i == 2) ? 0.5f : -0.5f;
        float sz = (i >= 2) ? 0.5f : -0.5f;
        return Vec3{sx * s.x, up ? h : -h, sz * s.y};
    };
    Vec3 inside{};
    placedFace(mesh, pose, {corner(0, false), corner(1, false), corner(2, false), corner(3, false)}, inside, color);
    // Listed in the same order as the bottom. For a unit box both sums come to (0, -2, 0), which
    // is right for the bottom, and face flips the top.
    placedFace(mesh, pose, {corner(0, true), corner(1, true), corner(2, true), corner(3, true)}, inside, color);
    for (int i = 0; i < 4; ++i) {
        int j = (i + 1) % 4;
        placedFace(mesh, pose, {corner(i, false), corner(j, false), corner(j, true), corner(i, true)}, inside, color);
    }
}

void bevelBox(MeshData& mesh, const Pose& pose, const Vec3& size, float bevel, const Color& color) {
    Vec3 h = size * 0.5f;
    // Stopping at 90% of the smallest half size keeps every inner extent above zero for a box with
    // real size. A 1.3 x 0.6 x 0.8 box allows at most 0.27.
    float b = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.9f);
    Vec3 in{h.x - b, h.y - b, h.z - b};
    Vec3 inside{};
    const float signs[2] = {-1.0f, 1.0f};
    // The six faces, each shrunk by the bevel.
    for (float s : signs) {
        placedFace(mesh, pose, {{s * h.x, -in.y, -in.z}, {s * h.x, in.y, -in.z}, {s * h.x, in.y, in.z}, {s * h.x, -in.y, in.z}}, inside, color);
        placedFace(mesh, pose, {{-in.x, s * h.y, -in.z}, {in.x, s * h.y, -in.z}, {in.x, s * h.y, in.z}, {-in.x, s * h.y, in.z}}, inside, color);
        placedFace(mesh, pose, {{-in.x, -in.y, s * h.z}, {in.x, -in.y, s * h.z}, {in.x, in.y, s * h.z}, {-in.x, in.y, s * h.z}}, inside, color);
    }
    // The twelve cut edges, four along each axis.
    for (float s : signs) {
        for (float t : signs) {
            // Runs along x; the next two run along y and z. Each strip joins the borders of two
            // shrunken faces, so the shell closes without gaps.
            placedFace(mesh, pose, {{-in.x, s * h.y, t * in.z}, {in.x, s * h.y, t * in.z}, {in.x, s * in.y, t * h.z}, {-in.x, s * in.y, t * h.z}}, inside, color);
            placedFace(mesh, pose, {{s * h.x, -in.y, t * in.z}, {s * h.x, in.y, t * in.z}, {s * in.x, in.y, t * h.z}, {s * in.x, -in.y, t * h.z}}, inside, color);
            placedFace(mesh, pose, {{s * h.x, t * in.y, -in.z}, {s * h.x, t * in.y, in.z}, {s * in.x, t * h.y, in.z}, {s * in.x, t * h.y, -in.z}}, inside, color);
        }
    }
    // The eight cut corners.
    for (float sx : signs) {
        for (float sy : signs) {
            for (float sz : signs) {
                placedFace(mesh, pose, {{sx * h.x, sy * in.y, sz * in.z}, {sx * in.x, sy * h.y, sz * in.z}, {sx * in.x, sy * in.y, sz * h.z}}, inside, color);
            }
        }
    }
}

void wedge(MeshData& mesh, const Pose& pose, const Vec3& size, const Color& color) {
    Vec3 h = size * 0.5f;
    // The slope passes through the centre of the box, so the origin would lie on that face; this
    // point is moved down and back into the solid.
    Vec3 inside{0.0f, -h.y * 0.5f, -h.z * 0.5f};
    Vec3 bl{-h.x, -h.y, -h.z}, br{h.x, -h.y, -h.z}, tl{-h.x, h.y, -h.z}, tr{h.x, h.y, -h.z};
    Vec3 fl{-h.x, -h.y, h.z}, fr{h.x, -h.y, h.z};
    placedFace(mesh, pose, {bl, br, tr, tl}, inside, color);
    placedFace(mesh, pose, {bl, br, fr, fl}, inside, color);
    placedFace(mesh, pose, {tl, tr, fr, fl}, inside, color);
    placedFace(mesh, pose, {bl, tl, fl}, inside, color);
    placedFace(mesh, pose, {br, tr, fr}, inside, color);
}

void prism(MeshData& mesh, const Pose& pose, float radius, float height, int sides, const Color& side,
           const Color& cap) {
    frustum(mesh, pose, radius, radius, height, sides, side, cap);
}

void frustum(MeshData& mesh, const Pose& pose, float bottomRadius, float topRadius, float height, int sides,
             const Color& side, const Color& cap) {
    // Fewer than three corners would enclose nothing, so smaller counts become a triangle.
    sides = std::max(sides, 3);
    float h = height * 0.5f;
    std::vector<Vec3> low = ring(bottomRadius, -h, sides), high = ring(topRadius, h, sides);
    Vec3 inside{};
    for (int i = 0; i < sides; ++i) {
        int j = (i + 1) % sides;
        placedFace(mesh, pose, {low[i], low[j], high[j], high[i]}, inside, side);
    }
    placedFace(mesh, pose, low, inside, cap);
    placedFace(mesh, pose, high, inside, cap);
}

void cone(MeshData& mesh, const Pose& pose, float radius, float height, int sides, const Color& side,
          const Color& base) {
    sides = std::max(sides, 3);
    std::vector<Vec3> low = ring(radius, 0.0f, sides);
    // The base lies in the plane y = 0, so the inside point is raised a quarter of the height to
    // be off it.
    Vec3 tip{0.0f, height, 0.0f}, inside{0.0f, height * 0.25f, 0.0f};
    for (int i = 0; i < sides; ++i) placedFace(mesh, pose, {low[i], low[(i + 1) % sides], tip}, inside, side);
    placedFace(mesh, pose, low, inside, base);
}

void disc(MeshData& mesh, const Pose& pose, float radius, int sides, const Color& color) {
    // A disc has no inside, so a point below it stands in to make the normal face +y.
    placedFace(mesh, pose, ring(radius, 0.0f, std::max(sides, 3)), {0.0f, -1.0f, 0.0f}, color);
}

void append(MeshData& mesh, const MeshData& part, const Pose& pose) {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const engine::MeshVertex& v : part.vertices) {
        // Normals are directions: they take the turn but not the move. The part must be a
        // different mesh from the target, since the target grows during this loop.
        mesh.vertices.push_back({place(pose, v.position), pose.turn.rotate(v.normal), v.color});
    }
    // Shifted past the vertices already there: with 24 in the mesh, the part's index 0 becomes 24.
    for (std::uint32_t i : part.indices) mesh.indices.push_back(base + i);
}

Bounds bounds(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Bounds b{mesh.vertices[0].position, mesh.vertices[0].position};
    for (const engine::MeshVertex& v : mesh.vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y), std::min(b.min.z, v.position.z)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y), std::max(b.max.z, v.position.z)};
    }
    return b;
}

}  // namespace art::shapes
