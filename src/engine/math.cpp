// Quaternion and matrix operations behind engine/math.h.
#include "engine/math.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {
struct HalfTurn {
    float c, s;
};
// Cosine and sine of half an angle in degrees. Most turns the game builds leave one or two axes
// at zero: those need no call, and give what the calls would (1, and the zero with its sign).
HalfTurn halfTurn(float degrees) {
    constexpr float kHalfRadians = kPi / 360.0f;
    const float a = degrees * kHalfRadians;
    if (a == 0.0f) return {1.0f, a};
    return {std::cos(a), std::sin(a)};
}
// No turn at all about this axis: the exact +0 (not -0) that an angle of +0 gives.
// (The bits through memcpy: the browser build's standard library has no std::bit_cast.)
bool noTurn(const HalfTurn& t) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &t.s, sizeof bits);
    return bits == 0 && t.c == 1.0f;
}
// A sine and cosine that are numbers other than zero.
bool properTurn(const HalfTurn& t) { return t.s != 0.0f && t.c != 0.0f && t.s == t.s && t.c == t.c; }
}  // namespace

Quat Quat::fromEulerDegrees(float pitch, float yaw, float roll) {
    const HalfTurn px = halfTurn(pitch), py = halfTurn(yaw), pz = halfTurn(roll);
    // A limb swinging about x alone, or a body turning about y alone: the products below then
    // come to that one turn, every other term a zero adding up to +0, so it is given straight.
    if (noTurn(py) && noTurn(pz) && properTurn(px)) return {px.s, 0.0f, 0.0f, px.c};
    if (noTurn(px) && noTurn(pz) && properTurn(py)) return {0.0f, py.s, 0.0f, py.c};
    const auto [cx, sx] = px;
    const auto [cy, sy] = py;
    const auto [cz, sz] = pz;
    // Applied as roll about z, then pitch about x, then yaw about y.
    Quat qx{sx, 0, 0, cx}, qy{0, sy, 0, cy}, qz{0, 0, sz, cz};
    return qy * qx * qz;
}

Vec3 Quat::rotate(const Vec3& v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Mat4 Mat4::trs(const Vec3& t, const Quat& r, const Vec3& s) {
    Mat4 out;
    float xx = r.x * r.x, yy = r.y * r.y, zz = r.z * r.z;
    float xy = r.x * r.y, xz = r.x * r.z, yz = r.y * r.z;
    float wx = r.w * r.x, wy = r.w * r.y, wz = r.w * r.z;
    out.m[0] = (1 - 2 * (yy + zz)) * s.x;
    out.m[1] = (2 * (xy + wz)) * s.x;
    out.m[2] = (2 * (xz - wy)) * s.x;
    out.m[3] = 0;
    out.m[4] = (2 * (xy - wz)) * s.y;
    out.m[5] = (1 - 2 * (xx + zz)) * s.y;
    out.m[6] = (2 * (yz + wx)) * s.y;
    out.m[7] = 0;
    out.m[8] = (2 * (xz + wy)) * s.z;
    out.m[9] = (2 * (yz - wx)) * s.z;
    out.m[10] = (1 - 2 * (xx + yy)) * s.z;
    out.m[11] = 0;
    out.m[12] = t.x;
    out.m[13] = t.y;
    out.m[14] = t.z;
    out.m[15] = 1;
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    multiply(*this, o, out);
    return out;
}

void Mat4::multiply(const Mat4& a, const Mat4& o, Mat4& out) {
    // Whole columns at a time, so the compiler can do the four rows together; each element
    // still sums its four products in the same order, so the result is the same to the bit.
    // Unrolled all through: every world matrix of a frame goes through here.
    const float* m = a.m;
#pragma GCC unroll 4
    for (int col = 0; col < 4; ++col) {
        float sum[4] = {0, 0, 0, 0};
#pragma GCC unroll 4
        for (int k = 0; k < 4; ++k) {
            const float factor = o.m[col * 4 + k];
#pragma GCC unroll 4
            for (int row = 0; row < 4; ++row) sum[row] += m[k * 4 + row] * factor;
        }
#pragma GCC unroll 4
        for (int row = 0; row < 4; ++row) out.m[col * 4 + row] = sum[row];
    }
}

Vec3 Mat4::transformPoint(const Vec3& p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

}  // namespace engine
