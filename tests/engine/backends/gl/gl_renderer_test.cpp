// The GL renderer in a real window: what it draws, checked on its own screenshots.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "app/scenes/gallery_scene.h"
#include "engine/backends/gl/gl_scene_fixture.h"
#include "engine/camera.h"
#include "engine/gui_text.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_bend.h"
#include "engine/world_light.h"

namespace {

using picture::Picture;
using picture::Rgb;
using engine::Color;

engine::MeshData cube(Color color) {
    engine::MeshData mesh;
    const engine::Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& n : normals) {
        engine::Vec3 u = std::fabs(n.y) > 0.5f ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 1, 0};
        engine::Vec3 v = cross(n, u);
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) {
            float su = (k == 1 || k == 2) ? 0.5f : -0.5f, sv = k >= 2 ? 0.5f : -0.5f;
            mesh.vertices.push_back({n * 0.5f + u * su + v * sv, n, color});
        }
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// The same box with every face cut into n x n quads: past the size the renderer merges on the CPU.
engine::MeshData finelyCutCube(Color color, int n) {
    engine::MeshData mesh;
    const engine::Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const auto& normal : normals) {
        engine::Vec3 u = std::fabs(normal.y) > 0.5f ? engine::Vec3{1, 0, 0} : engine::Vec3{0, 1, 0};
        engine::Vec3 v = cross(normal, u);
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                float su = static_cast<float>(i) / static_cast<float>(n) - 0.5f;
                float sv = static_cast<float>(j) / static_cast<float>(n) - 0.5f;
                mesh.vertices.push_back({normal * 0.5f + u * su + v * sv, normal, color});
            }
        }
        auto at = [&](int i, int j) { return base + static_cast<std::uint32_t>(j * (n + 1) + i); };
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                mesh.indices.insert(mesh.indices.end(),
                                    {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
            }
        }
    }
    return mesh;
}

class GlRenderer : public picture::GlSceneTest {
protected:
    engine::Camera* addCamera(Color background = Color::black()) {
        auto* camera = scene().createNode("Camera")->addComponent<engine::Camera>();
        camera->background = background;
        return camera;
    }
    engine::Node* addCube(engine::Vec3 at, Color color, float size = 1.0f) {
        engine::Node* node = scene().createNode("Cube");
        node->transform().setLocalPosition(at);
        node->transform().setLocalScale({size, size, size});
        node->addComponent<engine::MeshRenderer>()->mesh = gl().createMesh(cube(color));
        return node;
    }
};

TEST_F(GlRenderer, GalleryShowsEveryKindInItsPlace) {
    app::buildGalleryScene(scene(), gl());
    Picture shot = frames(60);
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    for (const app::GalleryProbe& probe : app::galleryProbes()) {
        engine::Rect box{probe.at.x - 0.1f, probe.at.y - 0.06f, 0.2f, 0.12f};
        EXPECT_GT(shot.countHue(box, picture::toRgb(probe.color), 40), 150) << probe.kind;
    }
    // The world title's Chinese glyphs came from the fallback face: white pixels in the strip's right half.
    EXPECT_GT(shot.countNear({0.55f, 0.92f, 0.25f, 0.06f}, {255, 255, 255}, 30), 100);
}

TEST_F(GlRenderer, BusyGalleryIsAFewDozenDrawCalls) {
    app::buildGalleryScene(scene(), gl(), {500, 200});
    frames(30);
    EXPECT_LE(gl().lastFrameStats().drawCalls, 30);
    // Every box shows one to three of its six faces: the rest (turned away, or so far and so
    // edge-on that they cover no pixel) are dropped before the GPU.
    EXPECT_GT(gl().lastFrameStats().triangles, 500 * 2);
    EXPECT_LT(gl().lastFrameStats().triangles, 500 * 6 + 1000);
}

// Where a small white cube at `depth` shows, with and without a bend.
struct BendCase {
    float depth;
    engine::backends::BendValues bend;
};

TEST_F(GlRenderer, BendMovesVerticesByTheSquareOfTheirDepth) {
    addCamera();
    auto* bend = scene().createNode("Bend")->addComponent<engine::WorldBend>();
    engine::Node* block = addCube({0, 0, 10}, Color::white());
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.ambient = Color::white();  // every face full white: the centre is the cube's
    light->lighting.fogStart = 1000.0f;
    light->lighting.fogEnd = 2000.0f;
    const float tanHalf = std::tan(30.0f * 3.14159265f / 180.0f), aspect = 540.0f / 960.0f;
    for (BendCase c : {BendCase{20, {4, 0}}, BendCase{40, {4, 0}}, BendCase{40, {-4, 0}}, BendCase{30, {0, 3}},
                       BendCase{40, {2, -2}}}) {
        block->transform().setLocalPosition({0, 0, c.depth});
        block->transform().setLocalScale({c.depth / 10, c.depth / 10, 0.01f});
        bend->values = {};
        engine::Vec2 straight = frames(1).brightCentre(128);
        bend->values = c.bend;
        engine::Vec2 bent = frames(1).brightCentre(128);
        // Offset in the world: bend * depth^2 * scale; on the screen it shrinks with depth once.
        float world = engine::backends::kBendDepthScale * c.depth * c.depth;
        float expectX = c.bend.horizontal * world / (c.depth * tanHalf * aspect) * 0.5f;
        float expectY = c.bend.vertical * world / (c.depth * tanHalf) * 0.5f;
        EXPECT_NEAR(bent.x - straight.x, expectX, 0.004f) << "depth " << c.depth;
        EXPECT_NEAR(bent.y - straight.y, expectY, 0.004f) << "depth " << c.depth;
    }
}

TEST_F(GlRenderer, FogTakesFarThingsToItsColour) {
    addCamera();
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.ambient = Color::white();
    light->lighting.fogColor = {0.0f, 0.0f, 1.0f, 1.0f};
    light->lighting.fogStart = 30.0f;
    light->lighting.fogEnd = 60.0f;
    engine::Node* block = addCube({0, 0, 10}, {1, 0, 0, 1}, 2.0f);
    Rgb near = frames(1).at(0.5f, 0.5f);
    EXPECT_GT(near.r, 240);
    EXPECT_LT(near.b, 15);
    block->transform().setLocalPosition({0, 0, 90});
    block->transform().setLocalScale({18, 18, 0.1f});
    Rgb far = frames(1).at(0.5f, 0.5f);
    EXPECT_LT(far.r, 15);
    EXPECT_GT(far.b, 240);
}

TEST_F(GlRenderer, SortingLayersDecideWhatIsInFront) {
    addCamera();
    std::vector<std::uint32_t> red(4, 0xff0000ffu), blue(4, 0xffff0000u);
    struct Case {
        int redLayer, blueLayer;
        Rgb expected;
    };
    auto* a = scene().createNode("Red")->addComponent<engine::SpriteRenderer>();
    auto* b = scene().createNode("Blue")->addComponent<engine::SpriteRenderer>();
    a->texture = gl().createTexture(2, 2, red);
    b->texture = gl().createTexture(2, 2, blue);
    // The blue one is nearer the camera: only the layer can put red over it.
    a->node().transform().setLocalPosition({0, 0, 12});
    b->node().transform().setLocalPosition({0, 0, 10});
    for (Case c : {Case{1, 0, {255, 0, 0}}, Case{0, 1, {0, 0, 255}}}) {
        a->sortingLayer = c.redLayer;
        b->sortingLayer = c.blueLayer;
        Rgb centre = frames(1).at(0.5f, 0.5f);
        EXPECT_NEAR(centre.r, c.expected.r, 3);
        EXPECT_NEAR(centre.b, c.expected.b, 3);
    }
}

TEST_F(GlRenderer, MergedAndInstancedMeshesAreLitAlike) {
    addCamera();
    const Color colour{0.8f, 0.6f, 0.3f, 1.0f};
    engine::MeshData fine = finelyCutCube(colour, 7);
    ASSERT_GT(fine.vertices.size(), 256u);
    // One box at a time in the same place: small (merged on the CPU), then finely cut (instanced).
    engine::Node* box = addCube({0, 0, 6}, colour, 1.5f);
    box->transform().setLocalRotation(engine::Quat::fromEulerDegrees(30, 40, 0));  // three faces, three shades
    Picture merged = frames(1);
    box->getComponent<engine::MeshRenderer>()->mesh = gl().createMesh(fine);
    Picture instanced = frames(1);
    int compared = 0;
    for (float y = 0.40f; y <= 0.60f; y += 0.02f) {
        for (float x = 0.35f; x <= 0.65f; x += 0.02f) {
            Rgb a = merged.at(x, y), b = instanced.at(x, y);
            if (a.r + a.g + a.b < 30) continue;  // background
            ++compared;
            EXPECT_NEAR(a.r, b.r, 3) << x << "," << y;
            EXPECT_NEAR(a.g, b.g, 3) << x << "," << y;
            EXPECT_NEAR(a.b, b.b, 3) << x << "," << y;
        }
    }
    EXPECT_GT(compared, 60);
}

// The fill light comes from the eye: a face turned away from the key light, but towards the
// camera, is lit by it, merged or instanced alike; a face turned from the eye is not.
TEST_F(GlRenderer, TheFillLightsWhatFacesTheEye) {
    engine::Camera* camera = addCamera();
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.lightDirection = {0.0f, 0.0f, -1.0f};  // from straight ahead: the faces seen get none
    light->lighting.ambient = {0.1f, 0.1f, 0.1f, 1.0f};
    const Color colour{0.8f, 0.8f, 0.8f, 1.0f};
    engine::Node* box = addCube({0, 0, 6}, colour, 1.5f);
    for (bool fine : {false, true}) {
        SCOPED_TRACE(fine ? "instanced" : "merged");
        if (fine) box->getComponent<engine::MeshRenderer>()->mesh = gl().createMesh(finelyCutCube(colour, 7));
        light->lighting.fillColor = Color::black();
        const Rgb dark = frames(1).at(0.5f, 0.5f);
        light->lighting.fillColor = {0.6f, 0.6f, 0.6f, 1.0f};
        const Rgb lit = frames(1).at(0.5f, 0.5f);
        EXPECT_NEAR(dark.r, 0.8f * 0.1f * 255.0f, 4.0f);
        EXPECT_NEAR(lit.r, 0.8f * 0.7f * 255.0f, 4.0f);  // ambient and the fill, full on
    }
    (void)camera;
}

// At half the resolution a perspective camera's picture comes in blocks of two by two pixels;
// an orthographic camera drawn after it (the HUD) stays sharp over it.
TEST_F(GlRenderer, AReducedResolutionScalesTheWorldUpAndLeavesTheHudSharp) {
    addCamera({0.2f, 0.3f, 0.4f, 1.0f});
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.ambient = Color::white();
    engine::Node* box = addCube({0.3f, 0.1f, 6}, {0.9f, 0.7f, 0.2f, 1.0f}, 1.3f);
    box->transform().setLocalRotation(engine::Quat::fromEulerDegrees(20, 30, 10));
    engine::Node* hudNode = scene().createNode("Hud");
    hudNode->setLayer(8);
    auto* hud = hudNode->addComponent<engine::Camera>();
    hud->projection = engine::Camera::Projection::Orthographic;
    hud->clearColor = false;
    hud->order = 10;
    hud->cullingMask = 1u << 8;
    engine::Node* plate = scene().createNode("Plate", hudNode);
    plate->setLayer(8);
    plate->transform().setLocalPosition({-1.3f, 2.1f, 5.0f});
    plate->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0, 0, 17));
    plate->addComponent<engine::SpriteRenderer>()->size = {1.1f, 0.7f};
    scene().find("Camera")->getComponent<engine::Camera>()->cullingMask = ~(1u << 8);
    auto blocky = [](const Picture& p, float y0, float y1) {
        // Rows and columns in pairs: how many pairs differ within, over those that could.
        int differ = 0, pairs = 0;
        for (int y = static_cast<int>((1.0f - y1) * static_cast<float>(p.height)) / 2 * 2; y < (1.0f - y0) * p.height - 1; y += 2) {
            for (int x = 0; x + 1 < p.width; x += 2) {
                const std::uint8_t* a = &p.rgba[static_cast<std::size_t>((y * p.width + x) * 4)];
                const std::uint8_t* b = a + 4;
                const std::uint8_t* c = a + p.width * 4;
                ++pairs;
                if (std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 6 ||
                    std::abs(a[0] - c[0]) + std::abs(a[1] - c[1]) + std::abs(a[2] - c[2]) > 6) {
                    ++differ;
                }
            }
        }
        return pairs > 0 ? static_cast<float>(differ) / static_cast<float>(pairs) : 1.0f;
    };
    const Picture sharp = frames(1);
    gl().setRenderScale(0.5f);
    EXPECT_EQ(gl().renderScale(), 0.5f);
    const Picture scaled = frames(1);
    // The world (the lower part, where the box is): blocks of four alike at half resolution.
    EXPECT_GT(blocky(sharp, 0.3f, 0.6f), 0.0f);
    EXPECT_EQ(blocky(scaled, 0.3f, 0.6f), 0.0f);
    // Scaled up the right way round, in the same place: the box's band looks as it did.
    const Rgb sharpBand = sharp.mean({0.0f, 0.3f, 1.0f, 0.3f}), scaledBand = scaled.mean({0.0f, 0.3f, 1.0f, 0.3f});
    EXPECT_NEAR(scaledBand.r, sharpBand.r, 3);
    EXPECT_NEAR(scaledBand.g, sharpBand.g, 3);
    EXPECT_NEAR(scaledBand.b, sharpBand.b, 3);
    // The turned plate of the HUD keeps its fine edge.
    EXPECT_GT(blocky(scaled, 0.65f, 0.85f), 0.0f);
    EXPECT_NEAR(scaled.mean({0.0f, 0.0f, 0.1f, 0.1f}).b, sharp.mean({0.0f, 0.0f, 0.1f, 0.1f}).b, 2);  // the clear colour
    gl().setRenderScale(1.0f);
}

// Two reduced pictures take turns, each frame showing the one drawn the frame before; none
// older is ever shown: the frame after one that drew no world shows its own.
TEST_F(GlRenderer, AReducedPictureShowsAFrameLateAndNeverStale) {
    engine::Camera* camera = addCamera({0.2f, 0.3f, 0.4f, 1.0f});
    scene().createNode("Light")->addComponent<engine::WorldLight>()->lighting.ambient = Color::white();
    engine::Node* box = addCube({0, 0, 6}, {0.9f, 0.7f, 0.2f, 1.0f}, 1.5f);
    auto boxShows = [](const Picture& p) { return p.at(0.5f, 0.5f).r > 150; };  // the box's yellow, not the sky's blue
    gl().setRenderScale(0.5f);
    EXPECT_TRUE(boxShows(frames(1)));  // the first picture shows at once
    box->setActive(false);
    EXPECT_TRUE(boxShows(frames(1)));   // the frame before's picture
    EXPECT_FALSE(boxShows(frames(1)));  // now this one's
    camera->setEnabled(false);
    frames(1);  // no world drawn
    camera->setEnabled(true);
    box->setActive(true);
    EXPECT_TRUE(boxShows(frames(1)));  // its own picture, not the one from before the gap
    gl().setRenderScale(1.0f);
}

TEST_F(GlRenderer, DroppedFacesLeaveThePictureAsItWas) {
    addCamera();
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.fogStart = 1000.0f;
    light->lighting.fogEnd = 2000.0f;
    scene().createNode("Bend")->addComponent<engine::WorldBend>()->values = {4.0f, -3.0f};
    // Posts down both sides of a road, the far ones only a few pixels across.
    const Color colour{0.8f, 0.6f, 0.3f, 1.0f};
    engine::MeshId box = gl().createMesh(cube(colour));
    engine::MeshId fine = gl().createMesh(finelyCutCube(colour, 7));
    std::vector<engine::MeshRenderer*> posts;
    constexpr int kPosts = 60;
    for (int i = 0; i < kPosts; ++i) {
        engine::Node* post = scene().createNode("Post");
        post->transform().setLocalPosition({i % 2 == 0 ? -3.5f : 3.5f, -3.5f, 8.0f + 2.5f * static_cast<float>(i)});
        post->transform().setLocalScale({0.5f, 2.0f, 0.5f});
        post->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0, 7.0f * static_cast<float>(i), 0));
        posts.push_back(post->addComponent<engine::MeshRenderer>());
        posts.back()->mesh = box;
    }
    Picture merged = frames(1);
    int mergedTriangles = gl().lastFrameStats().triangles;
    // The finely cut boxes go whole to the GPU: every face, the depth test alone deciding.
    for (auto* post : posts) post->mesh = fine;
    Picture whole = frames(1);
    // Up to three faces show per box near by, one far off: well under three on average.
    EXPECT_LT(mergedTriangles, kPosts * 5);
    EXPECT_GT(mergedTriangles, kPosts * 2 - 1);
    int differing = 0, lit = 0;
    for (int y = 0; y < merged.height; ++y) {
        for (int x = 0; x < merged.width; ++x) {
            float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(merged.width);
            float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(merged.height);
            Rgb a = merged.at(fx, fy), b = whole.at(fx, fy);
            if (a.r + a.g + a.b > 30) ++lit;
            if (std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3) ++differing;
        }
    }
    EXPECT_GT(lit, 2000);
    // The two cuts of a box may round a pixel on its outline differently, no more.
    EXPECT_LE(differing, 20);
}

// Merged meshes are kept from frame to frame: whatever they were merged from changes, the
// picture must be the one a fresh merge gives.
struct KeptMergeCase {
    const char* name;
    void (*change)(engine::Node& box, engine::Camera& camera, engine::WorldLight& light, engine::WorldBend& bend);
};

TEST_F(GlRenderer, KeptMergedMeshesFollowWhatTheyWereMergedFrom) {
    const KeptMergeCase cases[] = {
        {"box moved", [](engine::Node& box, engine::Camera&, engine::WorldLight&, engine::WorldBend&) {
             box.transform().setLocalPosition({0.8f, 0.3f, 6.0f});
         }},
        {"box turned", [](engine::Node& box, engine::Camera&, engine::WorldLight&, engine::WorldBend&) {
             box.transform().setLocalRotation(engine::Quat::fromEulerDegrees(-20, 75, 10));
         }},
        {"box tinted", [](engine::Node& box, engine::Camera&, engine::WorldLight&, engine::WorldBend&) {
             box.getComponent<engine::MeshRenderer>()->color = {0.3f, 1.0f, 0.5f, 1.0f};
         }},
        {"camera moved", [](engine::Node&, engine::Camera& camera, engine::WorldLight&, engine::WorldBend&) {
             // Round the back, turned to the box: the faces hidden before now show.
             camera.transform().setLocalPosition({0.0f, 0.0f, 12.0f});
             camera.transform().setLocalRotation(engine::Quat::fromEulerDegrees(0, 180, 0));
         }},
        {"camera zoomed", [](engine::Node&, engine::Camera& camera, engine::WorldLight&, engine::WorldBend&) {
             camera.fieldOfView = 35.0f;
         }},
        {"bend changed", [](engine::Node&, engine::Camera&, engine::WorldLight&, engine::WorldBend& bend) {
             bend.values = {-30.0f, 25.0f};
         }},
        {"light turned", [](engine::Node&, engine::Camera&, engine::WorldLight& light, engine::WorldBend&) {
             light.lighting.lightDirection = {0.8f, 0.2f, 0.6f};
         }},
        {"light dimmed", [](engine::Node&, engine::Camera&, engine::WorldLight& light, engine::WorldBend&) {
             light.lighting.lightColor = {0.3f, 0.3f, 0.5f, 1.0f};
             light.lighting.ambient = {0.1f, 0.2f, 0.1f, 1.0f};
         }},
        {"fill added", [](engine::Node&, engine::Camera&, engine::WorldLight& light, engine::WorldBend&) {
             light.lighting.fillColor = {0.5f, 0.4f, 0.3f, 1.0f};
         }},
    };
    const Color colour{0.8f, 0.6f, 0.3f, 1.0f};
    for (const KeptMergeCase& c : cases) {
        engine::Camera* camera = addCamera();
        auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
        auto* bend = scene().createNode("Bend")->addComponent<engine::WorldBend>();
        bend->values = {4.0f, -3.0f};
        engine::Node* box = addCube({0, 0, 6}, colour, 1.5f);
        box->transform().setLocalRotation(engine::Quat::fromEulerDegrees(30, 40, 0));
        Picture before = frames(2);  // merged, then drawn from what was kept
        c.change(*box, *camera, *light, *bend);
        Picture kept = frames(1);
        // The same box as a mesh of its own: nothing kept for it.
        box->getComponent<engine::MeshRenderer>()->mesh = gl().createMesh(cube(colour));
        Picture fresh = frames(1);
        int changed = 0, differing = 0, shown = 0;
        for (float y = 0.2f; y <= 0.8f; y += 0.01f) {
            for (float x = 0.2f; x <= 0.8f; x += 0.01f) {
                Rgb a = kept.at(x, y), b = fresh.at(x, y), o = before.at(x, y);
                if (std::abs(a.r - b.r) > 3 || std::abs(a.g - b.g) > 3 || std::abs(a.b - b.b) > 3) ++differing;
                if (std::abs(o.r - b.r) > 3 || std::abs(o.g - b.g) > 3 || std::abs(o.b - b.b) > 3) ++changed;
                if (b.r + b.g + b.b > 30) ++shown;
            }
        }
        EXPECT_GT(shown, 200) << c.name << ": the box is out of sight";
        EXPECT_GT(changed, 20) << c.name << ": the change does not show";
        EXPECT_EQ(differing, 0) << c.name;
        for (engine::Node* node : {&camera->node(), &light->node(), &bend->node(), box}) node->destroy();
        frames(1);
    }
}

// Cameras over parts of the screen: what each clears, and what no camera covers stays black.
struct CameraPart {
    engine::Rect viewport;
    bool clearColor;
    Color background;
    Color cube;  // alpha 0: no cube
    float cubeDepth;
};
struct Probe {
    engine::Vec2 at;
    Rgb expected;
};
struct ClearCase {
    const char* name;
    std::vector<CameraPart> cameras;
    std::vector<Probe> probes;
};

TEST_F(GlRenderer, EachCameraClearsItsOwnPartAndTheRestStaysBlack) {
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, white = Color::white(), none{0, 0, 0, 0};
    const Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};
    const std::vector<ClearCase> cases = {
        {"most of the screen", {{{0, 0.3f, 1, 0.7f}, true, red, none, 0}}, {{{0.5f, 0.8f}, kRed}, {{0.5f, 0.1f}, kBlack}}},
        {"a band", {{{0, 0, 1, 0.3f}, true, green, none, 0}}, {{{0.5f, 0.1f}, kGreen}, {{0.5f, 0.8f}, kBlack}}},
        // The second keeps the first's colours but not its depth: its farther cube shows in front.
        {"over another",
         {{{0, 0, 1, 1}, true, blue, white, 5}, {{0, 0, 1, 1}, false, blue, red, 8}},
         {{{0.5f, 0.5f}, kRed}, {{0.5f, 0.9f}, kBlue}}},
        {"side by side",
         {{{0, 0, 0.5f, 1}, true, blue, white, 5}, {{0.5f, 0, 0.5f, 1}, true, green, red, 5}},
         {{{0.25f, 0.5f}, kWhite}, {{0.25f, 0.9f}, kBlue}, {{0.75f, 0.5f}, kRed}, {{0.75f, 0.9f}, kGreen}}},
        {"none drawn", {}, {{{0.5f, 0.5f}, kBlack}}},
    };
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.ambient = Color::white();
    light->lighting.fogStart = 1000.0f;
    light->lighting.fogEnd = 2000.0f;
    for (const ClearCase& c : cases) {
        std::vector<engine::Node*> made;
        for (std::size_t i = 0; i < c.cameras.size(); ++i) {
            const CameraPart& part = c.cameras[i];
            int layer = static_cast<int>(i) + 1;
            engine::Camera* camera = addCamera(part.background);
            camera->viewport = part.viewport;
            camera->clearColor = part.clearColor;
            camera->order = static_cast<int>(i);
            camera->cullingMask = 1u << layer;
            made.push_back(&camera->node());
            if (part.cube.a > 0.0f) {
                engine::Node* cube = addCube({0, 0, part.cubeDepth}, part.cube, 1.0f);
                cube->setLayer(layer);
                made.push_back(cube);
            }
        }
        Picture shot = frames(2);
        for (const Probe& probe : c.probes) {
            Rgb got = shot.at(probe.at.x, probe.at.y);
            EXPECT_NEAR(got.r, probe.expected.r, 3) << c.name << " at " << probe.at.x << "," << probe.at.y;
            EXPECT_NEAR(got.g, probe.expected.g, 3) << c.name << " at " << probe.at.x << "," << probe.at.y;
            EXPECT_NEAR(got.b, probe.expected.b, 3) << c.name << " at " << probe.at.x << "," << probe.at.y;
        }
        for (engine::Node* node : made) node->destroy();
        frames(1);
    }
}

struct AlignCase {
    engine::TextAlign align;
    float anchor;
};

TEST_F(GlRenderer, TextIsAlignedOnItsAnchor) {
    auto* text = scene().createNode("Text")->addComponent<engine::GuiText>();
    text->text = "SHAMBLE 40";
    text->scale = {0.08f, 0.08f};
    for (AlignCase c : {AlignCase{engine::TextAlign::Left, 0.1f}, AlignCase{engine::TextAlign::Center, 0.5f},
                        AlignCase{engine::TextAlign::Right, 0.9f}}) {
        text->align = c.align;
        text->position = {c.anchor, 0.5f};
        engine::Vec2 span = frames(1).brightSpan(0.4f, 0.6f, 128);
        ASSERT_GE(span.x, 0.0f);
        float width = span.y - span.x;
        EXPECT_GT(width, 0.25f);
        // The edge the alignment names sits on the anchor.
        float edge = c.align == engine::TextAlign::Left    ? span.x
                     : c.align == engine::TextAlign::Right ? span.y
                                                             : (span.x + span.y) * 0.5f;
        EXPECT_NEAR(edge, c.anchor, 0.02f);
    }
}

TEST_F(GlRenderer, LineBreaksStackLinesAroundTheAnchor) {
    auto* text = scene().createNode("Text")->addComponent<engine::GuiText>();
    text->text = "ROAD\nROAD";
    text->scale = {0.1f, 0.1f};
    text->position = {0.5f, 0.5f};
    Picture shot = frames(1);
    // One line above the anchor, one below, each about a line high.
    EXPECT_GT(shot.brightSpan(0.5f, 0.6f, 128).x, 0.0f);
    EXPECT_GT(shot.brightSpan(0.4f, 0.5f, 128).x, 0.0f);
    EXPECT_LT(shot.brightSpan(0.62f, 1.0f, 128).x, 0.0f);
    EXPECT_LT(shot.brightSpan(0.0f, 0.38f, 128).x, 0.0f);
}

TEST_F(GlRenderer, BadPicturesAndTexturesAreRefusedWithAWarning) {
    {
        std::ofstream junk(folder_.file("Broken.png"), std::ios::binary);
        junk << "\x89PNG\r\n\x1a\n this is not a picture";
    }
    runtime().resources().setRoot(folder_.path());
    int before = runtime().log().warningCount();
    EXPECT_EQ(gl().loadTexture("Broken"), engine::kNoTexture);
    EXPECT_EQ(gl().loadTexture("Missing"), engine::kNoTexture);
    EXPECT_EQ(gl().loadTexture("../../etc/passwd"), engine::kNoTexture);
    std::vector<std::uint32_t> three(3, 0xffffffffu);
    EXPECT_EQ(gl().createTexture(2, 2, three), engine::kNoTexture);
    EXPECT_EQ(gl().createTexture(-1, 4, three), engine::kNoTexture);
    engine::MeshData bad;
    bad.vertices.resize(3);
    bad.indices = {0, 1, 7};
    EXPECT_EQ(gl().createMesh(bad), engine::kNoMesh);
    EXPECT_EQ(runtime().log().warningCount() - before, 6);
}

TEST_F(GlRenderer, OrthographicCameraShowsItsSizeInWorldUnits) {
    auto* camera = addCamera();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = 2.0f;  // the screen is 4 units high
    auto* light = scene().createNode("Light")->addComponent<engine::WorldLight>();
    light->lighting.ambient = Color::white();
    addCube({0, 0, 5}, Color::white(), 2.0f);
    Picture shot = frames(1);
    // A 2-unit cube is half the height and 2 / (4 * 9/16) of the width.
    engine::Vec2 across = shot.brightSpan(0.49f, 0.51f, 128);
    EXPECT_NEAR(across.y - across.x, 2.0f / (4.0f * 540.0f / 960.0f), 0.01f);
    EXPECT_GT(shot.at(0.5f, 0.74f).r, 200);
    EXPECT_LT(shot.at(0.5f, 0.76f).r, 50);
}

}  // namespace

namespace {

// The store's pictures: the next frame drawn three times as large offscreen, the window
// showing the same frame as ever.
TEST_F(GlRenderer, ALargePictureIsTheNextFrameDrawnThreeTimesAsLarge) {
    addCamera(Color{0.1f, 0.2f, 0.6f, 1.0f});
    addCube({0.0f, 0.0f, 4.0f}, Color{0.9f, 0.3f, 0.1f, 1.0f});
    auto* text = scene().createNode("Label")->addComponent<engine::GuiText>();
    text->text = "STORE";
    text->position = {0.5f, 0.8f};
    text->scale = {0.08f, 0.08f};
    const Picture before = frames(2);
    const auto file = folder_.file("large.png");
    ASSERT_TRUE(gl().captureLarge(file.string(), 3));
    EXPECT_FALSE(std::filesystem::exists(file)) << "written when the next frame ends";
    const Picture shown = frames(1);
    Picture large;
    ASSERT_TRUE(picture::load(file, large));
    EXPECT_EQ(large.width, before.width * 3);
    EXPECT_EQ(large.height, before.height * 3);
    // The same picture at each size, and the window's frame as it always is.
    for (engine::Vec2 at : {engine::Vec2{0.5f, 0.5f}, engine::Vec2{0.1f, 0.1f}, engine::Vec2{0.5f, 0.8f}}) {
        const Rgb a = shown.at(at.x, at.y), b = large.at(at.x, at.y), c = before.at(at.x, at.y);
        EXPECT_NEAR(a.r, c.r, 12) << at.x << "," << at.y;
        EXPECT_NEAR(b.r, c.r, 40) << at.x << "," << at.y;
        EXPECT_NEAR(b.b, c.b, 40) << at.x << "," << at.y;
    }
    // One picture only: the frame after is drawn as usual.
    std::filesystem::remove(file);
    frames(1);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
