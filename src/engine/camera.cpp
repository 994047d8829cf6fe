// Cameras: projection, view and the conversions between screen pixels and the world.
// The world is left-handed as the game is authored: x right, y up, z ahead of the camera.
#include "engine/camera.h"

#include <cmath>

#include "engine/input.h"
#include "engine/math.h"
#include "engine/node.h"

namespace engine {

namespace {

engine::Quat conjugate(const engine::Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }

// Multiplies a point by a full 4x4 matrix, with the perspective divide.
engine::Vec3 project(const engine::Mat4& m, const engine::Vec3& p, float& w) {
    float x = m.m[0] * p.x + m.m[4] * p.y + m.m[8] * p.z + m.m[12];
    float y = m.m[1] * p.x + m.m[5] * p.y + m.m[9] * p.z + m.m[13];
    float z = m.m[2] * p.x + m.m[6] * p.y + m.m[10] * p.z + m.m[14];
    w = m.m[3] * p.x + m.m[7] * p.y + m.m[11] * p.z + m.m[15];
    return {x, y, z};
}
}  // namespace

float Camera::aspect() const {
    const engine::Input& in = engine::input();
    float w = static_cast<float>(in.screenWidth()) * viewport.width;
    float h = static_cast<float>(in.screenHeight()) * viewport.height;
    return h > 0.0f ? w / h : 1.0f;
}

engine::Mat4 Camera::viewMatrix() const {
    // Inverse of the camera's rigid world transform, then z flipped so "ahead" is GL's -z.
    engine::Quat inverse = conjugate(transform().rotation());
    engine::Vec3 p = transform().position();
    engine::Vec3 t = inverse.rotate(p) * -1.0f;
    engine::Mat4 view = engine::Mat4::trs(t, inverse, {1.0f, 1.0f, 1.0f});
    for (int col = 0; col < 4; ++col) view.m[col * 4 + 2] = -view.m[col * 4 + 2];
    return view;
}

engine::Mat4 Camera::projectionMatrix() const {
    engine::Mat4 m;
    float n = nearPlane, f = farPlane > nearPlane ? farPlane : nearPlane + 1.0f;
    float a = aspect();
    if (projection == Projection::Perspective) {
        float t = 1.0f / std::tan(fieldOfView * 0.5f * kDegreesToRadians);
        m.m[0] = t / a;
        m.m[5] = t;
        // The shift is added after the divide by depth: w is -z, so it goes in with a minus.
        m.m[8] = -lensShift.x;
        m.m[9] = -lensShift.y;
        m.m[10] = (f + n) / (n - f);
        m.m[11] = -1.0f;
        m.m[14] = 2.0f * f * n / (n - f);
        m.m[15] = 0.0f;
    } else {
        float h = orthographicSize > 0.0f ? orthographicSize : 1.0f;
        float w = h * a;
        m.m[0] = 1.0f / w;
        m.m[5] = 1.0f / h;
        m.m[10] = -2.0f / (f - n);
        m.m[14] = -(f + n) / (f - n);
    }
    return m;
}

engine::Vec3 Camera::screenToWorld(engine::Vec2 screenPixels, float depth) const {
    const engine::Input& in = engine::input();
    float sw = static_cast<float>(in.screenWidth()), sh = static_cast<float>(in.screenHeight());
    // Normalised device coordinates within the camera's viewport.
    float nx = ((screenPixels.x / sw) - viewport.x) / viewport.width * 2.0f - 1.0f;
    float ny = ((screenPixels.y / sh) - viewport.y) / viewport.height * 2.0f - 1.0f;
    engine::Vec3 local;
    if (projection == Projection::Perspective) {
        float t = std::tan(fieldOfView * 0.5f * kDegreesToRadians);
        local = {(nx - lensShift.x) * t * aspect() * depth, (ny - lensShift.y) * t * depth, depth};
    } else {
        local = {nx * orthographicSize * aspect(), ny * orthographicSize, depth};
    }
    return transform().position() + transform().rotation().rotate(local);
}

engine::Vec3 Camera::worldToScreen(const engine::Vec3& world) const {
    const engine::Input& in = engine::input();
    float w = 1.0f;
    engine::Vec3 clip = project(projectionMatrix() * viewMatrix(), world, w);
    if (std::fabs(w) < 1e-6f) w = 1e-6f;
    float nx = clip.x / w, ny = clip.y / w;
    engine::Vec3 local = conjugate(transform().rotation()).rotate(world - transform().position());
    float sx = ((nx + 1.0f) * 0.5f * viewport.width + viewport.x) * static_cast<float>(in.screenWidth());
    float sy = ((ny + 1.0f) * 0.5f * viewport.height + viewport.y) * static_cast<float>(in.screenHeight());
    return {sx, sy, local.z};
}

}  // namespace engine
