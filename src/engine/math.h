// Small value types shared by the game and the engine: vectors, rotations, colours, rectangles,
// and the small maths on them (blends, the degrees factor), written once here.
// Plain structs with the few operations the game needs; no SIMD, no expression templates.
#pragma once

#include <cmath>

namespace engine {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 57.2957795f;

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    friend bool operator==(const Vec3&, const Vec3&) = default;

    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // A zero vector stays zero rather than turning into NaNs.
    Vec3 normalized() const {
        float len = length();
        return len > 1e-6f ? Vec3{x / len, y / len, z / len} : Vec3{};
    }
};

inline float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Unit quaternion (x, y, z, w).
struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    static Quat fromEulerDegrees(float pitch, float yaw, float roll);
    Quat operator*(const Quat& o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
                w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vec3 rotate(const Vec3& v) const;
    friend bool operator==(const Quat&, const Quat&) = default;
};

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
};

// Axis-aligned rectangle: x, y is the bottom-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Column-major 4x4 matrix, as the renderer uploads it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 trs(const Vec3& t, const Quat& r, const Vec3& s);
    Mat4 operator*(const Mat4& o) const;
    // `out` = a * b, written in place (no temporary to copy over); `out` is neither of them.
    static void multiply(const Mat4& a, const Mat4& b, Mat4& out);
    Vec3 transformPoint(const Vec3& p) const;
    Vec3 translation() const { return {m[12], m[13], m[14]}; }
};

inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// From rotation `a` towards `b` by `t`, the short way round, normalised: the cheap stand-in for
// a spherical blend that turning a little each frame needs. The identity when the blend has no
// length (from values that are not rotations).
inline Quat nlerp(const Quat& a, Quat b, float t) {
    if (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    Quat q{lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t), lerp(a.w, b.w, t)};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return length > 1e-6f ? Quat{q.x / length, q.y / length, q.z / length, q.w / length} : Quat{};
}

}  // namespace engine
