// A camera on its node: its projection, viewport and layers, and the conversions between
// screen pixels and the world.
#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/math.h"

namespace engine {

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

}  // namespace engine
