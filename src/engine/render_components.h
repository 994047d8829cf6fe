// The render components of the scene: GUI pictures and texts, mesh, sprite, world-text, trail
// and particle renderers, cameras, the world bend and light, and the immediate quad pass
// drawn after the scene (fades, debug overlay), in depth order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/renderer.h"
#include "engine/component.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/render_types.h"

namespace engine {

// Something that draws in the immediate pass (after the scene and its GUI elements).
class ImmediatePass {
public:
    virtual ~ImmediatePass() = default;
    // Submits quads; the engine sorts them by depth before they reach the backend.
    virtual void drawImmediate(std::vector<QuadDraw>& out) = 0;
};

void addImmediatePass(ImmediatePass* pass);
void removeImmediatePass(ImmediatePass* pass);


// A picture on the screen: centred at `position`, `scale` of the screen's width and height.
class GuiPicture : public Component {
public:
    GuiPicture() : Component(DrawKind::GuiPicture) {}
    engine::TextureId texture = engine::kNoTexture;
    engine::Vec2 position{0.5f, 0.5f};
    engine::Vec2 scale{1.0f, 1.0f};
    engine::Color color = engine::Color::white();
    int depth = 0;
    bool visible = true;
};

// A text on the screen, anchored at `position`.
class GuiText : public Component {
public:
    GuiText() : Component(DrawKind::GuiText) {}
    std::string text;
    engine::Vec2 position{0.5f, 0.5f};
    // x, y of the node's scale as authored; y sets the line height (fraction of the screen).
    engine::Vec2 scale{0.05f, 0.05f};
    engine::Color color = engine::Color::white();
    engine::TextAlign align = engine::TextAlign::Center;
    int depth = 0;
    bool visible = true;
    engine::TextFont font = engine::TextFont::Display;
};

// Draws a mesh with the node's world transform.
class MeshRenderer : public Component {
public:
    MeshRenderer() : Component(DrawKind::Mesh) {}
    engine::MeshId mesh = engine::kNoMesh;
    engine::Color color = engine::Color::white();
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
    // Shifts a perspective picture on the screen without turning the camera, in halves of the
    // view: y = 0.4 puts what lies straight ahead (a level camera's horizon) 0.4 of the way
    // from the screen's middle to its top, so more of the ground shows below it.
    engine::Vec2 lensShift{0.0f, 0.0f};
    engine::Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    bool clearColor = true;
    engine::Color background = engine::Color::black();
    int order = 0;
    // Which node layers it shows: bit n for layer n.
    std::uint32_t cullingMask = 0xffffffffu;

    // Width over height of what the camera draws into on the current screen.
    float aspect() const;
    engine::Mat4 viewMatrix() const;
    engine::Mat4 projectionMatrix() const;
    // A screen point in pixels (origin bottom-left) and a distance in front of the camera
    // to a world point.
    engine::Vec3 screenToWorld(engine::Vec2 screenPixels, float depth) const;
    // A world point to screen pixels; z is the distance in front of the camera.
    engine::Vec3 worldToScreen(const engine::Vec3& world) const;
};

// A flat picture in the world, in its node's x-y plane.
class SpriteRenderer : public Component {
public:
    SpriteRenderer() : Component(DrawKind::Sprite) {}
    engine::TextureId texture = engine::kNoTexture;
    engine::Vec2 size{1.0f, 1.0f};  // world units before the node's scale
    engine::Color color = engine::Color::white();
    int sortingLayer = 0;
    bool visible = true;
};

// Text standing in the world, in its node's x-y plane.
class WorldText : public Component {
public:
    WorldText() : Component(DrawKind::WorldText) {}
    std::string text;
    float height = 1.0f;  // line height in world units
    engine::Color color = engine::Color::white();
    engine::TextAlign align = engine::TextAlign::Center;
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
    engine::Color startColor = engine::Color::white();
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float minVertexDistance = 0.1f;
    int sortingLayer = 0;
    bool visible = true;

    struct Point {
        engine::Vec3 position;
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
    engine::Vec3 gravity{0.0f, -4.0f, 0.0f};
    float emissionRate = 10.0f;  // particles per second while emitting
    std::vector<Burst> bursts;
    int maxParticles = 500;
    // Over a particle's life: colour and size go from start to end.
    engine::Color startColor = engine::Color::white();
    engine::Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float endSizeFactor = 1.0f;  // size at death, as a part of startSize
    engine::TextureId texture = engine::kNoTexture;
    bool additive = false;
    int sortingLayer = 0;
    bool playOnAwake = true;

    struct Particle {
        engine::Vec3 position;
        engine::Vec3 velocity;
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
    engine::backends::BendValues values;
};

// The world's light and fog; the first active one in the scene is used.
class WorldLight : public Component {
public:
    WorldLight() : Component(DrawKind::Light) {}
    engine::backends::WorldLighting lighting;
};

}  // namespace engine
