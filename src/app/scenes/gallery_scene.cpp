/*
 * Builds a test picture in which each way of drawing puts a known colour at a known place on the
 * screen. galleryProbes lists those places and colours, and buildGalleryScene sets a subject
 * behind each one, with textures and meshes made in code. The first five probes are used by index,
 * so their order binds the two functions; the other three are matched by positions written out by
 * hand. The small components here keep the mesh and the trail moving and supply the immediate quad
 * once the scene runs.
 */
#include "app/scenes/gallery_scene.h"

#include <algorithm>
#include <cmath>

#include "engine/camera.h"
#include "engine/gui_picture.h"
#include "engine/gui_text.h"
#include "engine/immediate_pass.h"
#include "engine/math.h"
#include "engine/mesh_renderer.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/render_types.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/trail_renderer.h"
#include "engine/world_bend.h"
#include "engine/world_light.h"
#include "engine/world_text.h"

namespace app {

using engine::Color;
using engine::Vec3;

namespace {
// The probe table and the subjects share these constants, so a change to one moves the drawn and
// the expected colour together.
constexpr Color kMeshRed{0.9f, 0.15f, 0.1f, 1.0f};
constexpr Color kSpriteGreen{0.2f, 0.85f, 0.25f, 1.0f};
constexpr Color kParticleOrange{1.0f, 0.55f, 0.1f, 1.0f};
constexpr Color kTrailCyan{0.1f, 0.9f, 0.95f, 1.0f};
constexpr Color kWorldTextMagenta{0.95f, 0.2f, 0.85f, 1.0f};
constexpr Color kOrthoYellow{0.95f, 0.85f, 0.1f, 1.0f};
constexpr Color kGuiBlue{0.15f, 0.3f, 0.9f, 1.0f};
constexpr Color kImmediatePurple{0.55f, 0.1f, 0.75f, 1.0f};
constexpr Color kSky{0.08f, 0.08f, 0.14f, 1.0f};

// Where the perspective camera's subjects stand: close enough that the bend barely moves them.
constexpr float kDepth = 10.0f;

// Makes a cube of side 1 round the origin, with 24 vertices and 36 indices. Corners are not shared
// between faces, because each face needs its own normal for flat shading.
engine::MeshData cube(const Color& color) {
    engine::MeshData mesh;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes across the face.
        Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        // The first axis is switched to x for the top and bottom faces, where y would be parallel
        // to the normal and this cross product zero. For the normal (1, 0, 0) the axes are (0, 1,
        // 0) and (0, 0, 1).
        Vec3 v = cross(n, u);
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        for (int k = 0; k < 4; ++k) {
            // k walks round the face: (-,-), (+,-), (+,+), (-,+). The triangles below rely on that
            // ring order.
            float su = (k == 1 || k == 2) ? 0.5f : -0.5f;
            float sv = (k >= 2) ? 0.5f : -0.5f;
            mesh.vertices.push_back({n * 0.5f + u * su + v * sv, n, color});
        }
        // base was read before the four corners were added, so the second face gives 4, 5, 6 and
        // 4, 6, 7.
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return mesh;
}

// Moves its node round a circle: the trail's source.
class Orbit final : public engine::Component {
public:
    // The builder has to set this; the node's own position is overwritten on every update.
    Vec3 centre;
    float radius = 0.7f;

protected:
    void onUpdate() override {
        // Three radians a second, so a full circle takes about 2.1 seconds. The place comes from
        // the clock and not from the last position, so uneven frames add no drift.
        float t = static_cast<float>(engine::time().timeSinceStart()) * 3.0f;
        transform().setLocalPosition(centre + Vec3{std::cos(t) * radius, std::sin(t) * radius, 0.0f});
    }
};

// Turns its node slowly, so the flat shading shows three faces.
class Spin final : public engine::Component {
protected:
    void onUpdate() override {
        float t = static_cast<float>(engine::time().timeSinceStart());
        // The tilt stays at 25 degrees while the turn starts at 35 and gains 40 a second, one full
        // turn in nine seconds.
        transform().setLocalRotation(engine::Quat::fromEulerDegrees(25.0f, 35.0f + 40.0f * t, 0.0f));
    }
};

// The immediate pass's sample: a quad drawn over everything.
class ImmediateSwatch final : public engine::Component, public engine::ImmediatePass {
public:
    void drawImmediate(std::vector<engine::QuadDraw>& out) override {
        // The rectangle starts at (0.82, 0.21) and measures 0.14 by 0.06, so its middle is (0.89,
        // 0.24), the last probe's place.
        out.push_back({{0.82f, 0.21f, 0.14f, 0.06f}, engine::kNoTexture, kImmediatePurple, -5});
    }

protected:
    // The pass is registered by plain pointer, so the removal in onDestroy must stay paired with
    // it.
    void onCreate() override { engine::addImmediatePass(this); }
    void onDestroy() override { engine::removeImmediatePass(this); }
};

// Packs red into the lowest byte and alpha into the highest: opaque pure red is 0xFF0000FF.
// Clamping first keeps a channel above 1 from spilling into its neighbour.
std::uint32_t pack(const Color& c) {
    auto ch = [](float v) { return static_cast<std::uint32_t>(std::lround(engine::clamp01(v) * 255.0f)); };
    return ch(c.r) | (ch(c.g) << 8) | (ch(c.b) << 16) | (ch(c.a) << 24);
}
}  // namespace

// Built on the first call and kept, so the returned reference stays good. The order is fixed by
// the indices 0 to 4 used in buildGalleryScene; new probes belong at the end.
const std::vector<GalleryProbe>& galleryProbes() {
    static const std::vector<GalleryProbe> probes = {
        {"mesh", {0.25f, 0.72f}, kMeshRed},
        {"sprite", {0.75f, 0.72f}, kSpriteGreen},
        {"particles", {0.25f, 0.50f}, kParticleOrange},
        {"trail", {0.75f, 0.50f}, kTrailCyan},
        {"world text", {0.5f, 0.31f}, kWorldTextMagenta},
        {"orthographic camera", {0.5f, 0.09f}, kOrthoYellow},
        {"gui picture", {0.12f, 0.95f}, kGuiBlue},
        {"immediate quad", {0.89f, 0.24f}, kImmediatePurple},
    };
    return probes;
}

void buildGalleryScene(engine::Scene& scene, engine::backends::Renderer& renderer, const GalleryOptions& options) {
    // The world: light, fog and the bend.
    engine::Node* world = scene.createNode("World");
    auto* light = world->addComponent<engine::WorldLight>();
    light->lighting.fogColor = kSky;
    light->lighting.fogStart = 30.0f;
    light->lighting.fogEnd = 160.0f;
    world->addComponent<engine::WorldBend>()->values = {4.0f, -3.0f};

    // Perspective camera over the upper screen, orthographic camera in a band at the bottom.
    engine::Node* eye = scene.createNode("GalleryCamera");
    auto* camera = eye->addComponent<engine::Camera>();
    camera->background = kSky;
    camera->viewport = {0.0f, 0.18f, 1.0f, 0.82f};
    engine::Node* orthoNode = scene.createNode("OrthoCamera");
    // Stands 100 units to the side; the yellow blocks are its children and move with it.
    orthoNode->transform().setLocalPosition({100.0f, 0.0f, -10.0f});
    auto* ortho = orthoNode->addComponent<engine::Camera>();
    ortho->projection = engine::Camera::Projection::Orthographic;
    ortho->orthographicSize = 1.0f;
    ortho->viewport = {0.0f, 0.0f, 1.0f, 0.18f};
    ortho->background = {0.1f, 0.2f, 0.12f, 1.0f};
    ortho->order = 1;
    // Each camera shows its own layer only.
    constexpr int kOrthoLayer = 5;
    // Bit 5 alone here and every other bit for the perspective camera. A node must be put on layer
    // 5 to show in the bottom band.
    ortho->cullingMask = 1u << kOrthoLayer;
    camera->cullingMask = ~(1u << kOrthoLayer);

    // Camera-space heights of the probes: the viewport starts at 18 % of the screen.
    auto place = [&](engine::Vec2 screen) {
        // Runs the projection backwards, from a screen place to a point kDepth in front of a
        // camera at the origin. It assumes a 540 by 960 screen and a 60 degree vertical view. The
        // mesh probe (0.25, 0.72) gives nx = -0.5 and ny = 0.317, so about (-1.98, 1.83, 10). A
        // change to the camera's viewport has to be repeated in the 0.18 and 0.82 here.
        float ny = (screen.y - 0.18f) / 0.82f * 2.0f - 1.0f;
        float nx = screen.x * 2.0f - 1.0f;
        float t = std::tan(30.0f * engine::kDegreesToRadians);
        float aspect = (540.0f * 1.0f) / (960.0f * 0.82f);
        return Vec3{nx * t * aspect * kDepth, ny * t * kDepth, kDepth};
    };
    const auto& probes = galleryProbes();

    engine::MeshId red = renderer.createMesh(cube(kMeshRed));
    engine::Node* meshNode = scene.createNode("Mesh");
    meshNode->transform().setLocalPosition(place(probes[0].at));
    meshNode->transform().setLocalScale({1.5f, 1.5f, 1.5f});
    meshNode->addComponent<engine::MeshRenderer>()->mesh = red;
    meshNode->addComponent<Spin>();

    std::vector<std::uint32_t> checker(16 * 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Squares of four pixels, dark at (0, 0) and light at (4, 0). The dark ones keep 80 %
            // of the green, so both shades stay near the probe's colour.
            bool dark = ((x / 4) + (y / 4)) % 2 == 0;
            Color c = dark ? Color{kSpriteGreen.r * 0.8f, kSpriteGreen.g * 0.8f, kSpriteGreen.b * 0.8f, 1.0f}
                           : kSpriteGreen;
            checker[static_cast<std::size_t>(y * 16 + x)] = pack(c);
        }
    }
    engine::Node* spriteNode = scene.createNode("Sprite");
    spriteNode->transform().setLocalPosition(place(probes[1].at));
    auto* sprite = spriteNode->addComponent<engine::SpriteRenderer>();
    sprite->texture = renderer.createTexture(16, 16, checker);
    sprite->size = {2.0f, 2.0f};

    engine::Node* fountain = scene.createNode("Particles");
    Vec3 fountainAt = place(probes[2].at);
    // The source sits 0.8 below the probe so that the sparks fly through it. One sent straight up
    // at 2.2 against a gravity of 1 gets there after 0.4 seconds of its 1.2.
    fountain->transform().setLocalPosition(fountainAt - Vec3{0.0f, 0.8f, 0.0f});
    auto* particles = fountain->addComponent<engine::ParticleSystem>();
    particles->looping = true;
    particles->duration = 2.0f;
    particles->startLifetime = 1.2f;
    particles->startSpeed = 2.2f;
    particles->gravity = {0.0f, -1.0f, 0.0f};
    particles->startSize = 0.35f;
    particles->endSizeFactor = 0.4f;
    particles->spreadAngle = 20.0f;
    // The rate times the lifetime gives the number alive: 120 particles means 100 a second, and
    // 100 * 1.2 = 120. The 1.2 must follow startLifetime. The burst puts a quarter of them out at
    // once.
    particles->emissionRate = static_cast<float>(options.particles) / 1.2f;
    particles->bursts = {{0.0f, options.particles / 4}};
    particles->maxParticles = options.particles;
    // A soft round spark, made here: the gallery needs no files.
    std::vector<std::uint32_t> spark(32 * 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // 15.5 is the middle of pixels 0 to 31, so dx and dy run from -1 to 1. The corners lie
            // further than 1 from the middle and are clamped to clear.
            float dx = (static_cast<float>(x) - 15.5f) / 15.5f, dy = (static_cast<float>(y) - 15.5f) / 15.5f;
            float a = engine::clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            // The root lifts the fade: at distance 0.75 the alpha is 0.5 and not 0.25.
            spark[static_cast<std::size_t>(y * 32 + x)] = pack({1.0f, 1.0f, 1.0f, std::sqrt(a)});
        }
    }
    particles->texture = renderer.createTexture(32, 32, spark);
    particles->startColor = kParticleOrange;
    particles->endColor = {1.0f, 0.2f, 0.05f, 0.6f};

    engine::Node* comet = scene.createNode("Trail");
    auto* orbit = comet->addComponent<Orbit>();
    // The probe is the middle of the circle, and the node itself keeps 0.7 away from it.
    orbit->centre = place(probes[3].at);
    auto* trail = comet->addComponent<engine::TrailRenderer>();
    // In 0.8 seconds the node covers 2.4 radians, so the trail spans a bit over a third of the
    // circle.
    trail->time = 0.8f;
    trail->startWidth = 0.45f;
    trail->endWidth = 0.1f;
    trail->startColor = kTrailCyan;
    trail->endColor = {kTrailCyan.r, kTrailCyan.g, kTrailCyan.b, 0.3f};

    engine::Node* sign = scene.createNode("WorldText");
    sign->transform().setLocalPosition(place(probes[4].at));
    auto* text = sign->addComponent<engine::WorldText>();
    text->text = "BEND";
    text->height = 1.4f;
    text->color = kWorldTextMagenta;

    // Posts down both sides of a road: far ones swing with the bend.
    engine::MeshId grey = renderer.createMesh(cube({0.6f, 0.6f, 0.65f, 1.0f}));
    engine::MeshId amber = renderer.createMesh(cube({0.85f, 0.5f, 0.2f, 1.0f}));
    // Posts fill up the mesh count after the cube and the five blocks.
    const int posts = std::max(0, options.meshes - 6);
    // Asking for 20 meshes leaves 14 posts; asking for 6 or fewer leaves none.
    for (int i = 0; i < posts; ++i) {
        engine::Node* post = scene.createNode("Post");
        // The integer i / 2 gives both posts of a pair the same depth. With 14 posts the pairs
        // stand 20 apart, from 14 to 134. The max keeps a single post from dividing by zero.
        float z = 14.0f + 140.0f * static_cast<float>(i / 2) / static_cast<float>(std::max(1, posts / 2));
        post->transform().setLocalPosition({(i % 2 == 0) ? -3.5f : 3.5f, -3.5f, z});
        post->transform().setLocalScale({0.5f, 2.0f, 0.5f});
        auto* renderer3d = post->addComponent<engine::MeshRenderer>();
        // Colours change by pair: posts 0 and 1 are grey, 2 and 3 amber.
        renderer3d->mesh = (i % 4 < 2) ? grey : amber;
    }

    // The orthographic camera's subject: a row of yellow blocks.
    engine::MeshId yellow = renderer.createMesh(cube(kOrthoYellow));
    for (int i = 0; i < 5; ++i) {
        engine::Node* block = scene.createNode("Block", orthoNode);
        // Measured from the camera node, the blocks run from -1.8 to 1.8 and stand 5 in front. The
        // third is at 0, the middle of the band, where the probe at (0.5, 0.09) looks.
        block->transform().setLocalPosition({-1.8f + 0.9f * static_cast<float>(i), 0.0f, 5.0f});
        block->transform().setLocalScale({0.6f, 0.6f, 0.6f});
        // Without this the block would be missing from the bottom band, whose camera draws layer 5
        // alone.
        block->setLayer(kOrthoLayer);
        block->addComponent<engine::MeshRenderer>()->mesh = yellow;
    }

    // GUI: a picture strip and a title over it, and the immediate quad.
    engine::Node* gui = scene.createNode("Gui");
    // Four equal pixels for the 2 by 2 texture below.
    std::vector<std::uint32_t> blue(4, pack(kGuiBlue));
    auto* strip = gui->addComponent<engine::GuiPicture>();
    strip->texture = renderer.createTexture(2, 2, blue);
    strip->position = {0.5f, 0.95f};
    strip->scale = {0.96f, 0.07f};
    // The title's depth of 0 puts it in front of this strip. The blue probe sits at x = 0.12,
    // towards the strip's left end, away from the title's position at 0.5.
    strip->depth = 5;
    auto* title = scene.createNode("Title", gui)->addComponent<engine::GuiText>();
    title->text = "GALLERY 画廊";
    title->position = {0.5f, 0.95f};
    title->scale = {0.05f, 0.05f};
    title->font = engine::TextFont::Body;
    title->depth = 0;
    gui->addComponent<ImmediateSwatch>();
}

}  // namespace app
