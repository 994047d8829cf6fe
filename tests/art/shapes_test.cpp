// The shape builders the models share: sizes, face counts, outward normals and turns.
#include "art/models/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "art/models/parts.h"

namespace {

using art::shapes::Bounds;
using engine::Color;
using engine::MeshData;
using engine::Vec3;

// Runs the shape builders into fresh meshes and measures what comes out: extents, triangle counts,
// winding, normals and colours. A table of ShapeCase rows feeds two parameterised tests, one that
// only moves the pose and one that only turns it. The plain tests after them cover single faces,
// discs, direction turns, appending one mesh to another and the pivot chain of a part model. The
// same colour goes into the builders throughout, so a vertex with another colour points to the
// builder and not to the test.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Each axis is a separate non-fatal check, so one run reports all the axes that are off, labelled
// with `what`.
void expectNear(const Vec3& a, const Vec3& b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Every face of a convex solid looks away from its centre.
int facesLookingIn(const MeshData& m, const Vec3& centre) {
    int in = 0;
    // Written as t + 2 < size because the size is unsigned: size - 2 would wrap on an empty mesh.
    // A trailing incomplete triangle is ignored.
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto& a = m.vertices[m.indices[t]];
        const auto& b = m.vertices[m.indices[t + 1]];
        const auto& c = m.vertices[m.indices[t + 2]];
        Vec3 mid = (a.position + b.position + c.position) * (1.0f / 3.0f);
        // Left unnormalised, since only its sign against the direction from the centre to the face
        // is used.
        Vec3 winding = cross(b.position - a.position, c.position - a.position);
        // The <= also counts a triangle of no area, whose cross product is zero. The centre must
        // lie strictly inside the solid: a face whose plane passes through it gives zero and is
        // counted as wrong.
        if (dot(winding, mid - centre) <= 0.0f || dot(a.normal, mid - centre) <= 0.0f) ++in;
    }
    return in;
}

// One row serves both parameterised tests, so a new builder needs only a row. The `size` is the
// full extent on each axis, not half of it, and `triangles` counts faces, not indices.
struct ShapeCase {
    const char* name;
    std::function<void(MeshData&, const art::shapes::Pose&)> build;
    Vec3 size;             // expected bounds, unturned
    std::size_t triangles;
    Vec3 centreOffset;     // from the pose to the middle of the bounds
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter; without it
// the struct would be printed as raw bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(Shapes, HaveTheirSizeFaceCountAndOutwardFaces) {
    const ShapeCase& c = GetParam();
    // Different on each axis, so a builder that swaps or drops a coordinate fails the middle
    // check.
    const Vec3 at{1.0f, 2.0f, -3.0f};
    MeshData m;
    c.build(m, {at, {}});
    EXPECT_EQ(m.indices.size(), c.triangles * 3);
    Bounds b = art::shapes::bounds(m);
    expectNear(b.size(), c.size, 1e-4f, "size");
    Vec3 middle = (b.min + b.max) * 0.5f;
    // For the cone, whose pose sits at the middle of its base, the offset of 1 puts the expected
    // middle at (1, 3, -3).
    expectNear(middle, at + c.centreOffset, 1e-4f, "middle");
    for (const auto& v : m.vertices) EXPECT_EQ(v.color, kRed);
    // The cone's and the wedge's centres of mass sit low; measure from inside the solid.
    EXPECT_EQ(facesLookingIn(m, at + c.centreOffset * 0.5f), 0);
}

TEST_P(Shapes, TurnWithTheirPose) {
    const ShapeCase& c = GetParam();
    MeshData m;
    // A quarter turn about z swaps the x and y extents.
    c.build(m, {{}, art::shapes::aboutZ(90.0f)});
    // The 1 x 2 x 3 box must now measure 2 x 1 x 3. Only extents are compared, so this does not
    // tell a turn of 90 degrees from one of -90.
    Vec3 size = art::shapes::bounds(m).size();
    EXPECT_NEAR(size.x, c.size.y, 1e-4f);
    EXPECT_NEAR(size.y, c.size.x, 1e-4f);
    EXPECT_NEAR(size.z, c.size.z, 1e-4f);
}

// A hexagon of corner radius 1 has corners on z and is this wide across its flats, in x.
const float kHex = std::sqrt(3.0f);

// Triangle counts are spelled out by kind of face. The bevelled box has 6 sides and 12 edge strips
// of two triangles each plus 8 corner triangles, 44 in all; a hexagonal cap takes 6 - 2 = 4. The
// four-sided frustum and cone have corner radius 1 with corners on the diagonals, hence the square
// root of 2 across.
INSTANTIATE_TEST_SUITE_P(
    Builders, Shapes,
    ::testing::Values(
        ShapeCase{"box", [](MeshData& m, const auto& p) { art::shapes::box(m, p, {1.0f, 2.0f, 3.0f}, kRed); },
                  {1.0f, 2.0f, 3.0f}, 12, {}},
        ShapeCase{"taperBox",
                  [](MeshData& m, const auto& p) { art::shapes::taperBox(m, p, {2.0f, 1.0f}, {1.0f, 0.5f}, 1.5f, kRed); },
                  {2.0f, 1.5f, 1.0f}, 12, {}},
        ShapeCase{"bevelBox", [](MeshData& m, const auto& p) { art::shapes::bevelBox(m, p, {1.0f, 2.0f, 3.0f}, 0.2f, kRed); },
                  {1.0f, 2.0f, 3.0f}, 6 * 2 + 12 * 2 + 8, {}},
        ShapeCase{"wedge", [](MeshData& m, const auto& p) { art::shapes::wedge(m, p, {1.0f, 2.0f, 3.0f}, kRed); },
                  {1.0f, 2.0f, 3.0f}, 8, {}},
        ShapeCase{"hexagonal prism",
                  [](MeshData& m, const auto& p) { art::shapes::prism(m, p, 1.0f, 0.5f, 6, kRed, kRed); },
                  {kHex, 0.5f, 2.0f}, 6 * 2 + 4 * 2, {}},
        ShapeCase{"frustum",
                  [](MeshData& m, const auto& p) { art::shapes::frustum(m, p, 1.0f, 0.5f, 2.0f, 4, kRed, kRed); },
                  {std::sqrt(2.0f), 2.0f, std::sqrt(2.0f)}, 4 * 2 + 2 * 2, {}},
        ShapeCase{"cone", [](MeshData& m, const auto& p) { art::shapes::cone(m, p, 1.0f, 2.0f, 4, kRed, kRed); },
                  {std::sqrt(2.0f), 2.0f, std::sqrt(2.0f)}, 4 + 2, {0.0f, 1.0f, 0.0f}}),
    [](const auto& test) {
        std::string name = test.param.name;
        // Test names may hold only letters, digits and underscores. Spaces alone are replaced, so
        // a row named with other punctuation would need more here; names must also stay unique.
        for (char& ch : name) {
            if (ch == ' ') ch = '_';
        }
        return name;
    });

// A plain TEST is registered under Shapes, while the parameterised ones go under Builders/Shapes,
// so the two kinds of fixture do not meet in one suite.
TEST(Shapes, FaceWindsAwayFromTheInsidePointWhicheverWayTheCornersRun) {
    const Vec3 square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const Vec3 reversed[4] = {square[3], square[2], square[1], square[0]};
    for (const Vec3* corners : {square, reversed}) {
        for (float side : {-1.0f, 1.0f}) {
            MeshData m;
            // For side 1 the inside point is at y = -1, so the face must look up; for side -1 it
            // is above and the face must look down. The length is given because the loop variable
            // is a bare pointer.
            art::shapes::face(m, std::span<const Vec3>(corners, 4), {0.5f, -side, 0.5f}, kRed);
            ASSERT_EQ(m.indices.size(), 6u);
            for (std::size_t t = 0; t < 6; t += 3) {
                Vec3 w = cross(m.vertices[m.indices[t + 1]].position - m.vertices[m.indices[t]].position,
                               m.vertices[m.indices[t + 2]].position - m.vertices[m.indices[t]].position);
                EXPECT_GT(w.y * side, 0.0f);
            }
            for (const auto& v : m.vertices) EXPECT_EQ(v.normal, (Vec3{0.0f, side, 0.0f}));
        }
    }
}

TEST(Shapes, FaceWithNoAreaAddsNothing) {
    MeshData m;
    // Three corners on one line have a zero cross product, so there is no direction to make a
    // normal from.
    const Vec3 line[3] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    art::shapes::face(m, line, {0, -1, 0}, kRed);
    EXPECT_TRUE(m.vertices.empty());
    EXPECT_TRUE(m.indices.empty());
}

TEST(Shapes, DiscFacesUp) {
    MeshData m;
    art::shapes::disc(m, {{0.0f, 0.5f, 0.0f}}, 1.0f, 8, kRed);
    // Eight corners make 8 - 2 = 6 triangles, which leaves no room for an underside.
    EXPECT_EQ(m.indices.size(), 6u * 3u);
    for (const auto& v : m.vertices) {
        EXPECT_EQ(v.normal, (Vec3{0.0f, 1.0f, 0.0f}));
        EXPECT_FLOAT_EQ(v.position.y, 0.5f);
    }
}

TEST(Shapes, TurnYToTakesUpOntoTheDirection) {
    // Includes the awkward cases: up needs no turn at all, and for down the cross product with up
    // vanishes and gives no axis. The last two are not of unit length, so length must not matter.
    const Vec3 directions[] = {{0, 1, 0}, {0, -1, 0}, {1, 0, 0}, {0, 0, -1}, {0.3f, -0.8f, 0.5f}, {-2.0f, 0.1f, 0.0f}};
    for (const Vec3& d : directions) {
        Vec3 turned = art::shapes::turnYTo(d).rotate({0.0f, 1.0f, 0.0f});
        expectNear(turned, d.normalized(), 1e-5f, "direction");
    }
}

TEST(Shapes, AppendMovesPointsAndTurnsNormals) {
    MeshData part;
    art::shapes::box(part, {}, {1.0f, 1.0f, 1.0f}, kRed);
    MeshData m;
    // The target already holds a box, so the appended indices must be shifted; with an empty mesh
    // a forgotten shift would go unnoticed.
    art::shapes::box(m, {}, {0.1f, 0.1f, 0.1f}, kRed);
    const std::size_t before = m.vertices.size();
    art::shapes::append(m, part, {{5.0f, 0.0f, 0.0f}, art::shapes::aboutY(90.0f)});
    ASSERT_EQ(m.vertices.size(), before + part.vertices.size());
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        const auto& v = m.vertices[before + i];
        Vec3 expected = art::shapes::aboutY(90.0f).rotate(part.vertices[i].normal);
        expectNear(v.normal, expected, 1e-5f, "normal");
        // Turning keeps lengths, so each point must be as far from the new position as it was from
        // the part's origin. That holds only if the part is turned first and moved afterwards.
        EXPECT_NEAR((v.position - Vec3{5.0f, 0.0f, 0.0f}).length(), part.vertices[i].position.length(), 1e-5f);
    }
    for (std::size_t i = 0; i < part.indices.size(); ++i) {
        EXPECT_EQ(m.indices[m.indices.size() - part.indices.size() + i], part.indices[i] + before);
    }
}

TEST(Parts, RestPivotsAddUpTheChainAndAssemblyMovesEachPart) {
    art::PartModel model;
    MeshData cube;
    art::shapes::box(cube, {}, {0.2f, 0.2f, 0.2f}, kRed);
    // The last value is the parent's index in `parts`, -1 for none, and the pivot is relative to
    // that parent. The grandchild therefore rests at (0,1,0) + (1,0,0) + (0,0,2) = (1,1,2).
    model.parts.push_back({"root", cube, {0.0f, 1.0f, 0.0f}, -1});
    model.parts.push_back({"child", cube, {1.0f, 0.0f, 0.0f}, 0});
    model.parts.push_back({"grandchild", cube, {0.0f, 0.0f, 2.0f}, 1});
    model.parts.push_back({"loose", cube, {-3.0f, 0.0f, 0.0f}, -1});
    expectNear(model.restPivot(2), {1.0f, 1.0f, 2.0f}, 1e-6f, "grandchild");
    expectNear(model.restPivot(3), {-3.0f, 0.0f, 0.0f}, 1e-6f, "loose");
    EXPECT_EQ(model.find("child"), 1);
    EXPECT_EQ(model.find("nobody"), -1);
    Bounds b = art::shapes::bounds(model.assembled());
    // The cubes reach 0.1 from their pivots: the loose one at x = -3 sets the lowest x, -3.1, and
    // the grandchild at z = 2 the highest z, 2.1.
    expectNear(b.min, {-3.1f, -0.1f, -0.1f}, 1e-5f, "min");
    expectNear(b.max, {1.1f, 1.1f, 2.1f}, 1e-5f, "max");
}

}  // namespace
