// What the game may ask of drawing: textures, screen-space pictures and texts (GUI elements),
// mesh renderers, and an immediate quad pass drawn after the scene (fades, debug overlay).
//
// Screen coordinates are normalised: (0, 0) is the bottom-left corner, (1, 1) the top-right.
// GUI depth: smaller depths are drawn in front. The immediate pass is drawn over every GUI
// element, its quads in depth order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace platform {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

using MeshId = std::uint32_t;
inline constexpr MeshId kNoMesh = 0;

enum class TextAlign { Left, Center, Right };

// Which face a text is set in; Chinese and other missing glyphs fall back to a face that has them.
enum class TextFont { Display, Body };

struct QuadDraw {
    Rect screenRect;  // normalised
    TextureId texture = kNoTexture;
    Color tint = Color::white();
    int depth = 0;
};

struct TextDraw {
    std::string text;  // UTF-8, "\n" breaks lines
    Vec2 position;     // normalised anchor
    float height = 0.05f;  // line height as a fraction of the screen height
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    int depth = 0;
    TextFont font = TextFont::Display;
};

// A low-poly, flat-shaded mesh with vertex colours, built in code (src/art/).
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color = Color::white();
};
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

// ---- The 3D world: drawn camera by camera before the GUI elements. ----

// One camera's view of the world for this frame.
struct CameraView {
    Mat4 view;        // world to GL camera space (x right, y up, looking down -z)
    Mat4 projection;  // camera space to clip space
    Vec3 position;    // in the world, for fog and the bend's depth
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};  // normalised part of the screen it draws into
    bool clearColor = true;
    Color background = Color::black();
    int order = 0;  // lower draws first
};

// The light and fog of the world: one directional light, linear fog.
struct WorldLighting {
    Vec3 lightDirection{-0.3f, -1.0f, 0.5f};  // the way the light travels
    Color lightColor{1.0f, 0.96f, 0.9f, 1.0f};
    Color ambient{0.35f, 0.35f, 0.42f, 1.0f};
    Color fogColor{0.55f, 0.6f, 0.7f, 1.0f};
    float fogStart = 40.0f;
    float fogEnd = 140.0f;
};

// The world bend: every world vertex is pushed sideways (horizontal) and up or down
// (vertical) by its value times the square of its depth in front of the camera.
struct BendValues {
    float horizontal = 0.0f;
    float vertical = 0.0f;
    friend bool operator==(const BendValues&, const BendValues&) = default;
};
// Depth is in world units; at depth 100 a bend of 1 moves a vertex by this * 10000 units.
inline constexpr float kBendDepthScale = 0.0002f;

struct MeshDraw {
    MeshId mesh = kNoMesh;
    Mat4 model;
    Color tint = Color::white();
    int sortingLayer = 0;
};

// A flat textured quad in the world (sprites), centred on the model's origin in its x-y plane.
struct SpriteDraw {
    TextureId texture = kNoTexture;
    Mat4 model;
    Vec2 size{1.0f, 1.0f};
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    Color tint = Color::white();
    int sortingLayer = 0;
};

// Coloured, textured triangles already in world space (trails, particles).
struct WorldVertex {
    Vec3 position;
    Vec2 uv;
    Color color = Color::white();
};
struct WorldTriangles {
    TextureId texture = kNoTexture;  // none: plain colour
    std::vector<WorldVertex> vertices;  // three per triangle
    bool additive = false;
    int sortingLayer = 0;
};

// Text standing in the world, in the model's x-y plane; `height` is the line height in world units.
struct WorldTextDraw {
    std::string text;
    Mat4 model;
    float height = 1.0f;
    Color color = Color::white();
    TextAlign align = TextAlign::Center;
    int sortingLayer = 0;
};

// A backend: the null renderer, or the GL one with a window.
class Renderer {
public:
    virtual ~Renderer() = default;
    // kNoTexture and one WARNING line when the picture is missing.
    virtual TextureId loadTexture(std::string_view resourcePath) = 0;
    // `pixels` holds width * height RGBA values (0xAABBGGRR, as bytes R, G, B, A).
    virtual TextureId createTexture(int width, int height, std::span<const std::uint32_t> pixels) = 0;
    virtual void releaseTexture(TextureId texture) = 0;
    virtual MeshId createMesh(const MeshData& mesh) = 0;
    virtual void releaseMesh(MeshId mesh) = 0;

    virtual void beginFrame() = 0;
    virtual void drawQuad(const QuadDraw& quad) = 0;
    virtual void drawText(const TextDraw& text) = 0;
    virtual void endFrame() = 0;

    // World drawing, between beginFrame and endFrame, before the GUI draws. A backend that
    // draws no world may ignore these.
    virtual void setLighting(const WorldLighting& /*lighting*/) {}
    virtual void setBend(const BendValues& /*bend*/) {}
    virtual void beginCamera(const CameraView& /*camera*/) {}
    virtual void drawMesh(const MeshDraw& /*mesh*/) {}
    virtual void drawSprite(const SpriteDraw& /*sprite*/) {}
    virtual void drawTriangles(const WorldTriangles& /*triangles*/) {}
    virtual void drawWorldText(const WorldTextDraw& /*text*/) {}
    virtual void endCamera() {}
    // Writes the last finished frame as a PNG file; false (and a WARNING) when it cannot.
    virtual bool capture(const std::string& /*pngPath*/) { return false; }
};

// Something that draws in the immediate pass (after the scene and its GUI elements).
class ImmediatePass {
public:
    virtual ~ImmediatePass() = default;
    // Submits quads; the engine sorts them by depth before they reach the backend.
    virtual void drawImmediate(std::vector<QuadDraw>& out) = 0;
};

Renderer& renderer();
void addImmediatePass(ImmediatePass* pass);
void removeImmediatePass(ImmediatePass* pass);

}  // namespace platform

namespace engine {

// A picture on the screen: centred at `position`, `scale` of the screen's width and height.
class GuiPicture : public Component {
public:
    GuiPicture() : Component(DrawKind::GuiPicture) {}
    platform::TextureId texture = platform::kNoTexture;
    platform::Vec2 position{0.5f, 0.5f};
    platform::Vec2 scale{1.0f, 1.0f};
    platform::Color color = platform::Color::white();
    int depth = 0;
    bool visible = true;
};

// A text on the screen, anchored at `position`.
class GuiText : public Component {
public:
    GuiText() : Component(DrawKind::GuiText) {}
    std::string text;
    platform::Vec2 position{0.5f, 0.5f};
    // x, y of the node's scale as authored; y sets the line height (fraction of the screen).
    platform::Vec2 scale{0.05f, 0.05f};
    platform::Color color = platform::Color::white();
    platform::TextAlign align = platform::TextAlign::Center;
    int depth = 0;
    bool visible = true;
    platform::TextFont font = platform::TextFont::Display;
};

// Draws a mesh with the node's world transform.
class MeshRenderer : public Component {
public:
    MeshRenderer() : Component(DrawKind::Mesh) {}
    platform::MeshId mesh = platform::kNoMesh;
    platform::Color color = platform::Color::white();
    int sortingLayer = 0;
    bool visible = true;
};

// A camera on its node: looks along the node's +z, up along its y. Every active camera draws
// the world into its viewport each frame, in `order`.
class Camera : public Component {
public:
    Camera() : Component(DrawKind::Camera) {}
    enum class Projection { Perspective, Orthographic };
    Projection projection = Projection::Perspective;
    float fieldOfView = 60.0f;      // vertical, degrees
    float orthographicSize = 5.0f;  // half the view's height in world units
    float nearPlane = 0.3f;
    float farPlane = 300.0f;
    platform::Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    bool clearColor = true;
    platform::Color background = platform::Color::black();
    int order = 0;
    // Which node layers it shows: bit n for layer n.
    std::uint32_t cullingMask = 0xffffffffu;

    // Width over height of what the camera draws into on the current screen.
    float aspect() const;
    platform::Mat4 viewMatrix() const;
    platform::Mat4 projectionMatrix() const;
    // A screen point in pixels (origin bottom-left) and a distance in front of the camera
    // to a world point.
    platform::Vec3 screenToWorld(platform::Vec2 screenPixels, float depth) const;
    // A world point to screen pixels; z is the distance in front of the camera.
    platform::Vec3 worldToScreen(const platform::Vec3& world) const;
};

// A flat picture in the world, in its node's x-y plane.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(DrawKind::Sprite) {}
    platform::TextureId texture = platform::kNoTexture;
    platform::Vec2 size{1.0f, 1.0f};  // world units before the node's scale
    platform::Color color = platform::Color::white();
    int sortingLayer = 0;
    bool visible = true;
};

// Text standing in the world, in its node's x-y plane.
class WorldText : public Component {
public:
    WorldText() : Component(DrawKind::WorldText) {}
    std::string text;
    float height = 1.0f;  // line height in world units
    platform::Color color = platform::Color::white();
    platform::TextAlign align = platform::TextAlign::Center;
    int sortingLayer = 0;
    bool visible = true;
};

// A ribbon behind a moving node: points older than `time` fade out and go.
class TrailRenderer : public Component {
public:
    TrailRenderer() : Component(DrawKind::Trail) {}
    float time = 0.5f;  // seconds a point lives
    float startWidth = 0.3f;
    float endWidth = 0.0f;
    platform::Color startColor = platform::Color::white();
    platform::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    int sortingLayer = 0;
    bool visible = true;

    struct Point {
        platform::Vec3 position;
        float age = 0.0f;
    };
    const std::vector<Point>& points() const { return points_; }
    void clear() { points_.clear(); }

protected:
    void onLateUpdate() override;

private:
    std::vector<Point> points_;
};

// A CPU particle system on its node: emits from the node's position for `duration`
// seconds (again and again when looping), after `startDelay`.
class ParticleSystem : public Component {
public:
    ParticleSystem() : Component(DrawKind::Particles) {}
    struct Burst {
        float time = 0.0f;  // seconds into the cycle
        int count = 0;
    };
    float duration = 1.0f;
    bool looping = false;
    float startDelay = 0.0f;
    float startLifetime = 1.0f;
    float startSpeed = 2.0f;
    float startSize = 0.3f;
    float spreadAngle = 25.0f;  // degrees around the node's up axis
    platform::Vec3 gravity{0.0f, -4.0f, 0.0f};
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<Burst> bursts;
    int maxParticles = 500;
    // Over a particle's life: colour and size go from start to end.
    platform::Color startColor = platform::Color::white();
    platform::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeFactor = 1.0f;  // size at death, as a part of startSize
    platform::TextureId texture = platform::kNoTexture;
    bool additive = false;
    int sortingLayer = 0;
    bool playOnAwake = true;

    struct Particle {
        platform::Vec3 position;
        platform::Vec3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
    };
    void play();
    void stop();  // no more emission; live particles finish
    void clear();
    // As when it was made: no particles, its generator from the start, playing. A reused
    // effect looks exactly like a new one.
    void restart();
    // Room for maxParticles now, so emitting never allocates later.
    void reserveParticles();
    bool isPlaying() const { return playing_; }
    // Emitting, delayed, or with particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Moves the system on by `seconds` (the engine calls it every frame with the frame time).
    void simulate(float seconds);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void emit(int count);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float cycleTime_ = 0.0f;
    float delayLeft_ = 0.0f;
    float emitDebt_ = 0.0f;  // fractional particles owed by the rate
    std::size_t nextBurst_ = 0;
    static constexpr std::uint32_t kFirstSeed = 0x9e3779b9u;
    std::uint32_t seed_ = kFirstSeed;  // its own generator: effects never touch the game's
};

// The controller of the world-bending shader: its two values apply to every world draw.
class WorldBend : public Component {
public:
    WorldBend() : Component(DrawKind::Bend) {}
    platform::BendValues values;
};

// The world's light and fog; the first active one in the scene is used.
class WorldLight : public Component {
public:
    WorldLight() : Component(DrawKind::Light) {}
    platform::WorldLighting lighting;
};

}  // namespace engine
