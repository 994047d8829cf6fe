// Turns built from Euler angles: the axes they turn about, and the shortcut for zero angles
// giving to the bit what the full sum of turns gives (replays depend on it).
#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/math.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Roll about z, then pitch about x, then yaw about y, every axis through cos and sin.
Quat turnsMultiplied(float pitch, float yaw, float roll) {
    constexpr float kHalfRadians = 3.14159265358979f / 360.0f;
    auto about = [](float half, int axis) {
        Quat q{0, 0, 0, std::cos(half)};
        (axis == 0 ? q.x : axis == 1 ? q.y : q.z) = std::sin(half);
        return q;
    };
    return about(yaw * kHalfRadians, 1) * about(pitch * kHalfRadians, 0) * about(roll * kHalfRadians, 2);
}

std::uint32_t bits(float f) { return std::bit_cast<std::uint32_t>(f); }

TEST(EulerTurns, MatchTheTurnsMultipliedToTheBit) {
    const float cases[][3] = {
        {0, 0, 0}, {-0.0f, 0, 0}, {0, -0.0f, 0}, {0, 0, -0.0f}, {-10, 0, 0}, {28, 0, 0}, {0, -6, -5},
        {4, 4, 3}, {85, 0, 8}, {0, 180, 0}, {-90, 15, 15}, {0, 0, 7}, {1e-30f, 0, -1e-30f}, {360, 0, 0},
        {0, -360, 0}, {180, 0, 0}, {0, 540, 0},
    };
    for (const auto& c : cases) {
        const Quat got = Quat::fromEulerDegrees(c[0], c[1], c[2]);
        const Quat want = turnsMultiplied(c[0], c[1], c[2]);
        EXPECT_EQ(bits(got.x), bits(want.x)) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_EQ(bits(got.y), bits(want.y)) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_EQ(bits(got.z), bits(want.z)) << c[0] << " " << c[1] << " " << c[2];
        EXPECT_EQ(bits(got.w), bits(want.w)) << c[0] << " " << c[1] << " " << c[2];
    }
}

TEST(EulerTurns, TurnsAboutOneAxisMatchTheTurnsMultipliedToTheBit) {
    // Every axis alone over two whole turns each way, with the others at +0 or -0.
    int checked = 0;
    for (float angle = -720.0f; angle <= 720.0f; angle += 0.37f) {
        for (float other : {0.0f, -0.0f}) {
            const float cases[][3] = {{angle, other, 0.0f}, {angle, 0.0f, other}, {other, angle, 0.0f},
                                      {0.0f, angle, other}, {other, 0.0f, angle}, {angle, 180.0f, 0.0f}};
            for (const auto& c : cases) {
                const Quat got = Quat::fromEulerDegrees(c[0], c[1], c[2]);
                const Quat want = turnsMultiplied(c[0], c[1], c[2]);
                ASSERT_EQ(bits(got.x), bits(want.x)) << c[0] << " " << c[1] << " " << c[2];
                ASSERT_EQ(bits(got.y), bits(want.y)) << c[0] << " " << c[1] << " " << c[2];
                ASSERT_EQ(bits(got.z), bits(want.z)) << c[0] << " " << c[1] << " " << c[2];
                ASSERT_EQ(bits(got.w), bits(want.w)) << c[0] << " " << c[1] << " " << c[2];
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 40000);
}

TEST(EulerTurns, EachAngleTurnsAboutItsAxis) {
    struct Case {
        float pitch, yaw, roll;
        Vec3 from, to;
    };
    const Case cases[] = {
        {0, 90, 0, {0, 0, 1}, {1, 0, 0}},   // yaw about y
        {90, 0, 0, {0, 1, 0}, {0, 0, 1}},   // pitch about x
        {0, 0, 90, {1, 0, 0}, {0, 1, 0}},   // roll about z
        {90, 90, 0, {0, 1, 0}, {1, 0, 0}},  // pitch first, then yaw
    };
    for (const Case& c : cases) {
        const Vec3 v = Quat::fromEulerDegrees(c.pitch, c.yaw, c.roll).rotate(c.from);
        EXPECT_NEAR(v.x, c.to.x, 1e-5f);
        EXPECT_NEAR(v.y, c.to.y, 1e-5f);
        EXPECT_NEAR(v.z, c.to.z, 1e-5f);
    }
}

}  // namespace

namespace {

TEST(Nlerp, TurnsPartWayTheShortWayRoundAndStaysARotation) {
    const Quat quarter = Quat::fromEulerDegrees(0, 90, 0);
    const Quat eighth = Quat::fromEulerDegrees(0, 45, 0);
    // The same quarter turn written with every sign flipped: the blend still goes the short way.
    for (const Quat& to : {quarter, Quat{-quarter.x, -quarter.y, -quarter.z, -quarter.w}}) {
        const Quat half = engine::nlerp(Quat{}, to, 0.5f);
        EXPECT_NEAR(half.x, eighth.x, 1e-6f);
        EXPECT_NEAR(half.y, eighth.y, 1e-6f);
        EXPECT_NEAR(half.z, eighth.z, 1e-6f);
        EXPECT_NEAR(half.w, eighth.w, 1e-6f);
        const Quat end = engine::nlerp(Quat{}, to, 1.0f);
        EXPECT_NEAR(end.y, quarter.y, 1e-6f);
        EXPECT_NEAR(end.w, quarter.w, 1e-6f);
    }
    const Quat a = Quat::fromEulerDegrees(-10, 30, 5), b = Quat::fromEulerDegrees(20, -60, 0);
    for (float t : {0.0f, 0.1f, 0.7f, 1.0f}) {
        const Quat q = engine::nlerp(a, b, t);
        EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5f) << t;
    }
    const Quat start = engine::nlerp(a, b, 0.0f);
    EXPECT_NEAR(start.y, a.y, 1e-6f);
    EXPECT_NEAR(start.w, a.w, 1e-6f);
}

TEST(Nlerp, ABlendWithNoLengthIsTheIdentity) {
    const Quat zero{0, 0, 0, 0};
    EXPECT_EQ(engine::nlerp(zero, zero, 0.5f), Quat{});
}

TEST(DegreesFactor, TurnsHalfATurnIntoPiAndBack) {
    EXPECT_NEAR(180.0f * engine::kDegreesToRadians, engine::kPi, 1e-6f);
    EXPECT_NEAR(engine::kPi * engine::kRadiansToDegrees, 180.0f, 1e-4f);
}

}  // namespace
