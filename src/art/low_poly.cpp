/*
 * Appends flat-coloured boxes to a mesh, with a fixed light baked into the vertex colours: full on
 * top, 0.4 underneath and values between on the sides.
 */
#include "art/low_poly.h"

namespace art {

using platform::Color;
using platform::MeshData;
using platform::MeshVertex;
using platform::Vec3;

Color shade(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

void addBox(MeshData& mesh, const Vec3& c, const Vec3& s, const Color& color) {
    const Vec3 h{s.x * 0.5f, s.y * 0.5f, s.z * 0.5f};
    struct Face {
        Vec3 normal, u, v;
        float light;
    };
    // On each face u cross v points against the normal, so the triangles wind alike; swapping u
    // and v would flip that face.
    const Face faces[6] = {
        {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}, 1.0f},   {{0, -1, 0}, {0, 0, 1}, {1, 0, 0}, 0.4f},
        {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 0.75f},  {{-1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0.75f},
        {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, 0.6f},   {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}, 0.85f},
    };
    for (const Face& f : faces) {
        // Faces share no corners, which keeps normals and colours flat: 24 vertices and 36 indices
        // a box. Base shifts the indices past vertices already in the mesh.
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        const Vec3 centre{c.x + f.normal.x * h.x, c.y + f.normal.y * h.y, c.z + f.normal.z * h.z};
        const Vec3 du{f.u.x * h.x, f.u.y * h.y, f.u.z * h.z};
        const Vec3 dv{f.v.x * h.x, f.v.y * h.y, f.v.z * h.z};
        const Color faceColor = shade(color, f.light);
        for (const Vec3& corner : {centre - du - dv, centre + du - dv, centre + du + dv, centre - du + dv}) {
            mesh.vertices.push_back(MeshVertex{corner, f.normal, faceColor});
        }
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
    }
}

}  // namespace art
