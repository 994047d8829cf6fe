// Every model in the catalogue, checked against what the renderer and the game rely on:
// well-formed flat-shaded triangles, colours from the palette, sizes that fit the road, and
// kinds that can be told apart.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/models/catalogue.h"
#include "art/models/palette.h"
#include "art/models/shapes.h"
#include "art/models/weapons.h"
#include "art/models/zombies.h"

namespace {

using art::CatalogueEntry;
using art::ModelGroup;
using engine::MeshData;
using engine::Vec3;

// The parameter of EveryModel is a pointer, so both palette functions must return references to
// objects that outlive the tests. ThemesDifferAndKeepAmmoColoursApart walks the same array, so a
// palette added here is checked there too.
const art::Palette* const kPalettes[] = {&art::duskRoad(), &art::nightRoad()};

}  // namespace

namespace art {
// Palettes print by name in test names and failures.
void PrintTo(const Palette* p, std::ostream* os) { *os << p->name; }
}  // namespace art

namespace {

// The parameter is the palette, not a model: a test builds the whole catalogue from it and loops
// over the entries. A failure therefore has to name the model and part itself, through a trace or
// a streamed message.
class EveryModel : public ::testing::TestWithParam<const art::Palette*> {};

// The other tests index vertices directly, so a stray index is best caught here with the model and
// part named. An empty mesh would slip through the triangle loops elsewhere without a single
// check, hence the two emptiness tests.
TEST_P(EveryModel, PartsAreWellFormedTriangleLists) {
    for (const CatalogueEntry& e : art::modelCatalogue(*GetParam())) {
        ASSERT_FALSE(e.model.parts.empty()) << e.name;
        for (const art::ModelPart& part : e.model.parts) {
            const MeshData& m = part.mesh;
            SCOPED_TRACE(e.name + " / " + part.name);
            EXPECT_FALSE(m.vertices.empty());
            EXPECT_FALSE(m.indices.empty());
            EXPECT_EQ(m.indices.size() % 3, 0u);
            // ASSERT leaves the test at the first bad index, where EXPECT could print one failure
            // for each index of a broken part.
            for (std::uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        }
    }
}

// Flat shading needs all three corners of a face to carry the face's own normal, so corners shared
// between differently facing triangles fail. Faults are counted per part and reported once, which
// keeps a wholly inverted model from flooding the log.
TEST_P(EveryModel, TrianglesAreFlatWithUnitNormalsMatchingTheirWinding) {
    for (const CatalogueEntry& e : art::modelCatalogue(*GetParam())) {
        for (const art::ModelPart& part : e.model.parts) {
            const MeshData& m = part.mesh;
            SCOPED_TRACE(e.name + " / " + part.name);
            int bad = 0;
            // Writing t + 2 < size avoids subtracting from an unsigned size, which would wrap
            // round for an empty list. Leftover indices that make no full triangle are passed
            // over; the well-formedness test reports them.
            for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
                const auto& a = m.vertices[m.indices[t]];
                const auto& b = m.vertices[m.indices[t + 1]];
                const auto& c = m.vertices[m.indices[t + 2]];
                // The cross product of two edges is perpendicular to the face and twice its area
                // long. Its direction follows the corner order: swapping b and c flips it, which
                // is how reversed winding shows up.
                Vec3 winding = cross(b.position - a.position, c.position - a.position);
                // Degenerate: no area worth drawing (a square of 0.1 mm by 0.1 mm).
                if (winding.length() * 0.5f < 1e-8f) {
                    // A face with no area has no usable direction, so it counts as one fault and
                    // skips the normal check, which would divide by a length near zero.
                    ++bad;
                    continue;
                }
                Vec3 n = winding.normalized();
                for (const auto* v : {&a, &b, &c}) {
                    // Corners count one by one, so one reversed triangle adds 3. For unit normals
                    // a dot product of 0.999 allows about 2.5 degrees between the stored normal
                    // and the winding.
                    if (std::fabs(v->normal.length() - 1.0f) > 1e-3f || dot(v->normal, n) < 0.999f) ++bad;
                }
            }
            EXPECT_EQ(bad, 0) << "faces that are degenerate or whose normals disagree with their winding";
        }
    }
}

// The palette that builds the catalogue is also the one searched, so a colour fixed in a model's
// code passes only if both palettes happen to hold it. This relies on contains() being able to say
// no, which the Palettes test at the end checks.
TEST_P(EveryModel, ColoursComeFromThePalette) {
    const art::Palette& palette = *GetParam();
    for (const CatalogueEntry& e : art::modelCatalogue(palette)) {
        for (const art::ModelPart& part : e.model.parts) {
            for (const auto& v : part.mesh.vertices) {
                ASSERT_TRUE(palette.contains(v.color)) << e.name << " / " << part.name << " has a colour "
                                                       << v.color.r << ", " << v.color.g << ", " << v.color.b;
            }
        }
    }
}

// With parents first, one forward pass over the parts can place a child from a parent already
// placed. The rule also rules out cycles and self-parenting.
TEST_P(EveryModel, PartsListTheirParentsFirst) {
    for (const CatalogueEntry& e : art::modelCatalogue(*GetParam())) {
        std::set<std::string> names;
        for (std::size_t i = 0; i < e.model.parts.size(); ++i) {
            // Part 0 must have a negative parent, as no smaller index exists; part 3 may hang from
            // 0, 1 or 2, or have none. The cast keeps the comparison signed: as an unsigned
            // number, -1 would become huge and fail.
            EXPECT_LT(e.model.parts[i].parent, static_cast<int>(i)) << e.name << " / " << e.model.parts[i].name;
            // find() looks parts up by name, so a repeated name would make the result ambiguous.
            // insert() reports false in .second for a name already there. The set starts afresh
            // for each model, so two models may share part names.
            EXPECT_TRUE(names.insert(e.model.parts[i].name).second) << e.name << " repeats " << e.model.parts[i].name;
        }
    }
}

// gtest accepts no spaces in these names, so "dusk road" becomes "Dusk". Any other palette becomes
// "Night"; a third one needs its own branch here, because gtest refuses duplicate names.
INSTANTIATE_TEST_SUITE_P(Palettes, EveryModel, ::testing::ValuesIn(kPalettes),
                         [](const auto& test) { return std::string(test.param->name == "dusk road" ? "Dusk" : "Night"); });

// Expected size (x across, y up, z along the road) of every model, assembled at rest.
struct SizeRange {
    // Both are limits on the extent along each axis, inclusive, and not corners of a box in space.
    Vec3 min;
    Vec3 max;
};
// The map is built on the first call and returned by reference. The caller compares an iterator
// from one call with end() from another, which works only because both come from the same map.
const std::map<std::string, SizeRange>& expectedSizes() {
    static const std::map<std::string, SizeRange> sizes = {
        {"walker zombie", {{0.7f, 2.0f, 0.6f}, {1.3f, 2.3f, 1.4f}}},
        {"big zombie", {{1.2f, 2.2f, 0.5f}, {1.8f, 2.6f, 1.4f}}},
        {"weak zombie", {{0.6f, 1.8f, 0.3f}, {1.1f, 2.1f, 1.2f}}},
        {"lateral zombie", {{1.4f, 1.6f, 0.5f}, {1.9f, 1.8f, 1.4f}}},  // one arm reaching out
        {"explosive barrel", {{0.8f, 1.0f, 0.8f}, {1.0f, 1.3f, 1.0f}}},
        {"drum huddle", {{1.6f, 1.0f, 1.4f}, {2.2f, 1.3f, 1.9f}}},
        {"lying barrels", {{2.1f, 0.7f, 0.7f}, {2.7f, 1.0f, 1.1f}}},
        {"land mine", {{0.7f, 0.1f, 0.7f}, {1.0f, 0.3f, 1.0f}}},
        {"mine row", {{2.4f, 0.1f, 0.9f}, {3.0f, 0.3f, 1.4f}}},
        {"cable spool", {{1.1f, 1.4f, 1.4f}, {1.5f, 1.6f, 1.6f}}},
        {"saw blade", {{1.1f, 1.1f, 0.02f}, {1.6f, 1.6f, 0.2f}}},
        {"tank", {{2.5f, 1.6f, 4.5f}, {3.2f, 2.6f, 6.5f}}},
        {"attack plane", {{2.8f, 0.9f, 4.8f}, {3.8f, 1.5f, 6.0f}}},
        {"armoured truck", {{4.0f, 3.5f, 8.0f}, {5.0f, 4.2f, 9.0f}}},
        {"wooden crate", {{0.8f, 0.8f, 0.8f}, {1.2f, 1.2f, 1.2f}}},
        {"metal case", {{1.0f, 0.5f, 0.6f}, {1.5f, 0.8f, 1.0f}}},
        {"supply box", {{0.8f, 0.6f, 0.8f}, {1.2f, 1.0f, 1.2f}}},
        {"pistol ammo", {{0.4f, 0.3f, 0.3f}, {0.8f, 0.5f, 0.6f}}},
        {"shotgun ammo", {{0.3f, 0.5f, 0.3f}, {0.7f, 0.8f, 0.6f}}},
        {"machine-gun ammo", {{0.7f, 0.4f, 0.3f}, {1.1f, 0.6f, 0.6f}}},
        {"held pistol", {{0.02f, 0.08f, 0.15f}, {0.1f, 0.25f, 0.35f}}},
        {"held shotgun", {{0.03f, 0.1f, 0.4f}, {0.12f, 0.25f, 0.7f}}},
        {"held machine gun", {{0.04f, 0.15f, 0.5f}, {0.16f, 0.35f, 0.8f}}},
        {"held grenade", {{0.06f, 0.1f, 0.06f}, {0.2f, 0.3f, 0.2f}}},
        {"right arm", {{0.1f, 0.3f, 0.4f}, {0.4f, 0.5f, 0.7f}}},
        {"left arm", {{0.1f, 0.3f, 0.4f}, {0.4f, 0.5f, 0.7f}}},
        {"bullet", {{0.04f, 0.04f, 0.2f}, {0.1f, 0.1f, 0.4f}}},
        {"rocket", {{0.15f, 0.15f, 0.8f}, {0.4f, 0.4f, 1.1f}}},
        {"grenade", {{0.1f, 0.15f, 0.1f}, {0.2f, 0.3f, 0.2f}}},
        {"muzzle flash", {{0.05f, 0.05f, 0.12f}, {0.2f, 0.2f, 0.3f}}},
        {"loot marker", {{0.2f, 0.6f, 0.2f}, {0.5f, 1.0f, 0.5f}}},
        {"shadow", {{0.9f, 0.0f, 0.9f}, {1.4f, 0.05f, 1.4f}}},
        {"blood pool", {{1.2f, 0.0f, 1.0f}, {2.2f, 0.05f, 2.0f}}},
    };
    return sizes;
}

// Checks both ways: a model without an entry stops the test, and an entry without a model fails
// the count at the end. A new model therefore needs a line in expectedSizes(). A tank 3.4 wide
// fails on width alone, as its range is 2.5 to 3.2.
TEST(ModelSizes, EveryModelFitsItsKind) {
    std::set<std::string> seen;
    for (const CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) {
        seen.insert(e.name);
        auto it = expectedSizes().find(e.name);
        ASSERT_NE(it, expectedSizes().end()) << e.name << " has no expected size";
        Vec3 size = art::shapes::bounds(e.model.assembled()).size();
        const SizeRange& r = it->second;
        EXPECT_TRUE(size.x >= r.min.x && size.x <= r.max.x) << e.name << " width " << size.x;
        EXPECT_TRUE(size.y >= r.min.y && size.y <= r.max.y) << e.name << " height " << size.y;
        EXPECT_TRUE(size.z >= r.min.z && size.z <= r.max.z) << e.name << " depth " << size.z;
    }
    // Each name seen was found in the map, so equal counts mean equal sets. Names go through a
    // set, so a name used twice counts once.
    EXPECT_EQ(seen.size(), expectedSizes().size()) << "an expected size names a model that is gone";
}

// The limits span the table's zombie heights, from 1.6 for the lateral kind to 2.6 for the big
// one.
TEST(ModelSizes, ZombiesAreAsTallAsPeople) {
    int zombies = 0;
    for (const CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) {
        if (e.group != ModelGroup::Zombie) continue;
        ++zombies;
        float height = art::shapes::bounds(e.model.assembled()).size().y;
        EXPECT_GE(height, 1.6f) << e.name;
        EXPECT_LE(height, 2.6f) << e.name;
    }
    // Without this count the loop would pass even if no entry were in the Zombie group. A new kind
    // must raise it.
    EXPECT_EQ(zombies, 4);
}

// With the lowest point at y 0, to within a millimetre, a model can be put at ground height with
// no offset of its own.
TEST(ModelPlacement, RoadThingsStandOnTheGround) {
    for (const CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) {
        if (e.group != ModelGroup::Zombie && e.group != ModelGroup::RoadObject) continue;
        EXPECT_NEAR(art::shapes::bounds(e.model.assembled()).min.y, 0.0f, 1e-3f) << e.name << " floats or sinks";
    }
}

TEST(ModelPlacement, FlyingThingsAreBuiltRoundTheirMiddle) {
    for (const CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) {
        if (e.group != ModelGroup::Flying) continue;
        art::shapes::Bounds b = art::shapes::bounds(e.model.assembled());
        Vec3 centre = (b.min + b.max) * 0.5f;
        // The middle of the box may lie off the origin by less than a quarter of the box's
        // diagonal. A box of 3 by 1 by 5 has a diagonal of about 5.9, so its middle may be up to
        // about 1.48 away.
        EXPECT_LT(centre.length(), 0.25f * b.size().length()) << e.name;
    }
}

// Held models are built in view space: the eye is at the origin, z runs ahead and y up. The
// visible half-height at depth z is z * tan 30, and the half-width is that times the aspect. At z
// 0.5 this gives about 0.29 up or down and 0.16 to either side.
TEST(ModelPlacement, HeldThingsSitInFrontOfTheEyeAndInsideAPortraitView) {
    // The runner's camera: 60 degrees high, a 9:16 screen, near plane 0.1.
    const float tanHalf = std::tan(30.0f * 3.14159265f / 180.0f);
    const float aspect = 9.0f / 16.0f;
    for (const CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) {
        // Arms are left out because they enter from below the view; the next test covers them. The
        // match is on the text "arm" anywhere in the name, so a held model with those letters in
        // its name would be skipped.
        if (e.group != ModelGroup::Held || e.name.find("arm") != std::string::npos) continue;
        art::shapes::Bounds b = art::shapes::bounds(e.model.assembled());
        EXPECT_GT(b.min.z, 0.3f) << e.name;
        EXPECT_LT(b.max.z, 1.5f) << e.name;
        EXPECT_LT(b.max.y, 0.0f) << e.name << " covers the middle of the view";
        // Every corner of the gun shows on screen.
        for (const auto& v : e.model.assembled().vertices) {
            // The limit grows with depth, so vertices are tested one by one. The box's near corner
            // could fall outside the view although no vertex lies there.
            const Vec3& p = v.position;
            EXPECT_LE(std::fabs(p.x), p.z * tanHalf * aspect) << e.name;
            EXPECT_LE(std::fabs(p.y), p.z * tanHalf) << e.name;
        }
    }
}

TEST(ModelPlacement, ArmsReachFromBelowTheViewToTheGrip) {
    for (art::Side side : {art::Side::Left, art::Side::Right}) {
        art::PartModel arm = art::armRig(side, art::duskRoad());
        int upper = arm.find("upperArm"), fore = arm.find("forearm"), hand = arm.find("hand");
        ASSERT_GE(upper, 0);
        ASSERT_GE(fore, 0);
        ASSERT_GE(hand, 0);
        EXPECT_EQ(arm.parts[static_cast<std::size_t>(fore)].parent, upper);
        EXPECT_EQ(arm.parts[static_cast<std::size_t>(hand)].parent, fore);
        // The grip is stored for the right side; multiplying x by s mirrors it for the left.
        // Below, shoulder.x * s > 0 puts either shoulder on its own side: -0.3 on the left becomes
        // 0.3.
        float s = side == art::Side::Right ? 1.0f : -1.0f;
        Vec3 grip{art::kGripInView.x * s, art::kGripInView.y, art::kGripInView.z};
        EXPECT_LT((arm.restPivot(hand) - grip).length(), 0.15f);
        // The shoulder is out of sight below, the elbow between it and the hand.
        Vec3 shoulder = arm.restPivot(upper), elbow = arm.restPivot(fore);
        EXPECT_LT(shoulder.y, elbow.y);
        EXPECT_LT(elbow.y, arm.restPivot(hand).y);
        EXPECT_GT(shoulder.x * s, 0.0f);
    }
}

// The six named parts are exactly what a zombie has, so an extra part fails the count. The head
// and arms must hang from the torso, so that they follow it when it leans.
TEST(ModelParts, ZombiesHaveTheirJointsWhereTheBodyIs) {
    for (art::ZombieKind kind : art::kZombieKinds) {
        art::PartModel z = art::zombie(kind, art::duskRoad());
        SCOPED_TRACE(std::string(art::zombieName(kind)));
        int torso = z.find("torso"), head = z.find("head");
        int armL = z.find("armL"), armR = z.find("armR"), legL = z.find("legL"), legR = z.find("legR");
        for (int i : {torso, head, armL, armR, legL, legR}) ASSERT_GE(i, 0);
        EXPECT_EQ(z.parts.size(), 6u);
        for (int i : {head, armL, armR}) EXPECT_EQ(z.parts[static_cast<std::size_t>(i)].parent, torso);
        // The head may sit lower than the shoulders, by less than 0.3, which leaves room for a
        // hunched pose.
        EXPECT_GT(z.restPivot(head).y, z.restPivot(armL).y - 0.3f);
        EXPECT_GT(z.restPivot(head).y, z.restPivot(torso).y);
        EXPECT_LT(z.restPivot(armL).x, 0.0f);
        EXPECT_GT(z.restPivot(armR).x, 0.0f);
        EXPECT_LT(z.restPivot(legL).x, 0.0f);
        EXPECT_GT(z.restPivot(legR).x, 0.0f);
        // Each leg reaches the ground from its hip.
        for (int leg : {legL, legR}) {
            // A part's mesh is measured from its own pivot, so the pivot's height is added back: a
            // leg reaching 0.9 down from a hip at 0.9 ends at 0. This holds while parts have no
            // rotation at rest.
            float footY = art::shapes::bounds(z.parts[static_cast<std::size_t>(leg)].mesh).min.y + z.restPivot(leg).y;
            EXPECT_NEAR(footY, 0.0f, 1e-3f);
        }
        // The head is the top of the model.
        float top = art::shapes::bounds(z.assembled()).max.y;
        EXPECT_NEAR(art::shapes::bounds(z.parts[static_cast<std::size_t>(head)].mesh).max.y + z.restPivot(head).y, top, 0.05f);
    }
}

// Every pair must differ by more than 0.1 in height, and also by more than 0.1 in width and depth
// added together. The numbers in a failure are positions in kZombieKinds.
TEST(ModelKinds, ZombieKindsHaveDifferentShapes) {
    std::vector<art::shapes::Bounds> all;
    for (art::ZombieKind kind : art::kZombieKinds) all.push_back(art::shapes::bounds(art::zombie(kind, art::duskRoad()).assembled()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            Vec3 d = all[i].size() - all[j].size();
            EXPECT_GT(std::fabs(d.y), 0.1f) << i << " and " << j << " are as tall";
            EXPECT_GT(std::fabs(d.x) + std::fabs(d.z), 0.1f) << i << " and " << j << " are as broad";
        }
    }
}

// The colour covering most of a mesh's faces, by area: what reads from far off.
engine::Color mainColour(const MeshData& m) {
    // Faces are grouped by exact colour, using the first corner's. The sums are of cross product
    // lengths, twice the real area, which leaves the ranking unchanged. The mesh needs at least
    // one triangle, since the search starts from the first entry; on a tie the lower key wins.
    std::map<std::tuple<float, float, float>, float> area;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const auto& a = m.vertices[m.indices[t]];
        Vec3 w = cross(m.vertices[m.indices[t + 1]].position - a.position, m.vertices[m.indices[t + 2]].position - a.position);
        area[{a.color.r, a.color.g, a.color.b}] += w.length();
    }
    auto best = area.begin();
    for (auto it = area.begin(); it != area.end(); ++it) {
        if (it->second > best->second) best = it;
    }
    return {std::get<0>(best->first), std::get<1>(best->first), std::get<2>(best->first), 1.0f};
}

// Kinds of one family that the player must tell apart at a glance: different main colour and
// different proportions.
struct Family {
    // Also the test's name suffix, so it must hold letters and digits without spaces.
    const char* what;
    // Catalogue names, spelt exactly; a name that matches no entry fails the test.
    std::vector<std::string> names;
};
void PrintTo(const Family& f, std::ostream* os) { *os << f.what; }

class DistinctKinds : public ::testing::TestWithParam<Family> {};

TEST_P(DistinctKinds, DifferInMainColourAndShape) {
    std::map<std::string, MeshData> meshes;
    for (const CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) meshes[e.name] = e.model.assembled();
    const auto& names = GetParam().names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = i + 1; j < names.size(); ++j) {
            // Looking up a missing name with [] would insert an empty mesh, so presence is checked
            // first.
            ASSERT_TRUE(meshes.count(names[i]) && meshes.count(names[j]));
            const MeshData& a = meshes[names[i]];
            const MeshData& b = meshes[names[j]];
            EXPECT_NE(mainColour(a), mainColour(b)) << names[i] << " and " << names[j];
            Vec3 sa = art::shapes::bounds(a).size(), sb = art::shapes::bounds(b).size();
            Vec3 d = sa - sb;
            // Differences on the three axes are added: 0.02 on each makes 0.06 and passes.
            EXPECT_GT(std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z), 0.05f) << names[i] << " and " << names[j];
        }
    }
}

// Pairs are compared inside a family only, so "held grenade" and "grenade" may look alike.
INSTANTIATE_TEST_SUITE_P(
    Families, DistinctKinds,
    ::testing::Values(Family{"zombies", {"walker zombie", "big zombie", "weak zombie", "lateral zombie"}},
                      Family{"crates", {"wooden crate", "metal case", "supply box"}},
                      Family{"ammo", {"pistol ammo", "shotgun ammo", "machine-gun ammo"}},
                      Family{"guns", {"held pistol", "held shotgun", "held machine gun", "held grenade"}},
                      Family{"projectiles", {"bullet", "rocket", "grenade"}}),
    [](const auto& test) { return std::string(test.param.what); });

TEST(ModelParts, TankTurretSitsOnTheHullAndTheGunPointsAhead) {
    art::PartModel tank;
    for (CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) {
        // If no entry is called "tank", the model stays empty and the index checks below end the
        // test.
        if (e.name == "tank") tank = std::move(e.model);
    }
    int hull = tank.find("hull"), tracks = tank.find("tracks"), turret = tank.find("turret"), gun = tank.find("gun");
    for (int i : {hull, tracks, turret, gun}) ASSERT_GE(i, 0);
    EXPECT_EQ(tank.parts[static_cast<std::size_t>(turret)].parent, hull);
    EXPECT_EQ(tank.parts[static_cast<std::size_t>(gun)].parent, turret);
    // The hull's mesh height is compared directly with a pivot in model space, which assumes the
    // hull's own pivot rests at y 0.
    float hullTop = art::shapes::bounds(tank.parts[static_cast<std::size_t>(hull)].mesh).max.y;
    EXPECT_NEAR(tank.restPivot(turret).y, hullTop, 0.1f);
    art::shapes::Bounds barrel = art::shapes::bounds(tank.parts[static_cast<std::size_t>(gun)].mesh);
    EXPECT_GT(barrel.max.z, 2.0f);
    // The gun must reach over four times as far ahead of its pivot as behind it. With 3.0 ahead,
    // 0.5 behind passes and 0.8 fails, as does a gun built back to front.
    EXPECT_GT(barrel.max.z, -barrel.min.z * 4.0f);
}

TEST(Palettes, ThemesDifferAndKeepAmmoColoursApart) {
    EXPECT_NE(art::duskRoad().all(), art::nightRoad().all());
    for (const art::Palette* p : kPalettes) {
        EXPECT_NE(p->pistolAmmo, p->shotgunAmmo);
        EXPECT_NE(p->shotgunAmmo, p->machineGunAmmo);
        EXPECT_NE(p->pistolAmmo, p->machineGunAmmo);
        // A colour made up for the test: a contains() that accepted everything would make
        // ColoursComeFromThePalette meaningless.
        EXPECT_FALSE(p->contains({0.123f, 0.456f, 0.789f, 1.0f}));
        for (const engine::Color& c : p->all()) EXPECT_TRUE(c.a == 1.0f && c.r >= 0.0f && c.r <= 1.0f) << p->name;
    }
}

}  // namespace

namespace {

// A phone draws dozens of these a frame: zombies come in crowds, so they get the least.
TEST(ModelBudget, EveryModelIsLowPoly) {
    for (const CatalogueEntry& e : art::modelCatalogue(art::duskRoad())) {
        std::size_t triangles = e.model.assembled().indices.size() / 3;
        EXPECT_LE(triangles, e.group == ModelGroup::Zombie ? 600u : 800u) << e.name;
        // A box is six faces of two triangles. The floor applies to flat models such as the shadow
        // too.
        EXPECT_GE(triangles, 12u) << e.name << " is less than a box";
    }
}

}  // namespace
