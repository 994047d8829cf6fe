// Particle systems, trails and cameras: the parts of the world pass that run on the CPU.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera.h"
#include "engine/node.h"
#include "engine/particle_system.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/trail_renderer.h"

namespace {

// Runs particle systems, trails and cameras inside a real runtime and checks the counts, positions
// and screen coordinates they give back. Each test gets its own runtime; node() creates a node in
// its scene, and the test adds a component and sets its public fields. Particles are advanced by
// calling simulate() directly, so a test picks the exact step. The trail test is the one that
// needs frames(), which steps the whole runtime, while the cameras are only asked to convert
// points.
class RenderComponents : public ::testing::Test {
protected:
    RenderComponents() {
        engine::RuntimeOptions options;
        options.echoLog = false;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    engine::Node* node(const char* name) { return runtime_->scene().createNode(name); }
    void frames(int n, double seconds = 0.1) {
        for (int i = 0; i < n; ++i) runtime_->step(seconds);
    }
    // Owns the scene, so the raw node and component pointers held by the tests are good only while
    // the fixture lives.
    std::unique_ptr<engine::Runtime> runtime_;
};

struct EmissionCase {
    const char* name;
    float rate;
    std::vector<engine::ParticleSystem::Burst> bursts;
    float delay;
    bool looping;
    float duration;
    int frames;  // of 0.1 s
    int alive;
};

TEST_F(RenderComponents, ParticlesEmitByRateBurstsDelayAndDuration) {
    for (const EmissionCase& c : std::vector<EmissionCase>{
             {"rate", 10.0f, {}, 0.0f, false, 5.0f, 5, 5},
             {"burst at start", 0.0f, {{0.0f, 7}}, 0.0f, false, 5.0f, 1, 7},
             {"bursts on time", 0.0f, {{0.0f, 3}, {0.35f, 4}}, 0.0f, false, 5.0f, 3, 3},
             {"later burst", 0.0f, {{0.0f, 3}, {0.35f, 4}}, 0.0f, false, 5.0f, 4, 7},
             {"delay holds emission", 10.0f, {}, 0.3f, false, 5.0f, 3, 0},
             {"after the delay", 10.0f, {}, 0.3f, false, 5.0f, 5, 2},
             {"stops after its duration", 10.0f, {}, 0.0f, false, 0.5f, 8, 5},
             {"loops", 0.0f, {{0.0f, 2}}, 0.0f, true, 0.5f, 6, 4},
         }) {
        auto* system = node(c.name)->addComponent<engine::ParticleSystem>();
        system->emissionRate = c.rate;
        system->bursts = c.bursts;
        system->startDelay = c.delay;
        system->looping = c.looping;
        system->duration = c.duration;
        system->startLifetime = 100.0f;  // nobody dies here
        system->play();  // again, now that it is set up
        for (int i = 0; i < c.frames; ++i) system->simulate(0.1f);
        EXPECT_EQ(static_cast<int>(system->particles().size()), c.alive) << c.name;
    }
}

TEST_F(RenderComponents, ParticlesAgeOutAndMoveUnderGravity) {
    auto* system = node("Fountain")->addComponent<engine::ParticleSystem>();
    system->emissionRate = 0.0f;
    system->bursts = {{0.0f, 20}};
    system->startLifetime = 0.5f;
    system->startSpeed = 0.0f;
    system->gravity = {0.0f, -10.0f, 0.0f};
    system->play();
    // A tiny first step fires the burst at time 0, so the next step moves particles that already
    // exist.
    system->simulate(0.01f);
    ASSERT_EQ(system->particles().size(), 20u);
    system->simulate(0.3f);
    // Velocity is updated before position: -10 * 0.3 = -3, held for the whole 0.3 s, gives -0.9,
    // where exact integration would give -0.45. The tolerance also shows that gravity skips the
    // step a particle is born in; 0.01 s more of it would end near -0.93.
    EXPECT_NEAR(system->particles()[0].position.y, -10.0f * 0.3f * 0.3f, 0.01f);
    system->simulate(0.3f);
    EXPECT_TRUE(system->particles().empty());
    EXPECT_TRUE(system->isAlive());  // its one-second cycle is still running
    // The clock now stands at 1.11 s, past the cycle, and with no particles left both flags drop.
    system->simulate(0.5f);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isAlive());
}

TEST_F(RenderComponents, MaxParticlesCapsTheCount) {
    auto* system = node("Burst")->addComponent<engine::ParticleSystem>();
    system->bursts = {{0.0f, 1000}};
    system->maxParticles = 64;
    system->play();
    system->simulate(0.1f);
    EXPECT_EQ(system->particles().size(), 64u);
}

TEST_F(RenderComponents, ARestartedSystemPlaysAsANewOne) {
    auto make = [this](const char* name) {
        auto* system = node(name)->addComponent<engine::ParticleSystem>();
        system->bursts = {{0.0f, 16}, {0.05f, 8}};
        // 30 per second in steps of 0.02 s is 0.6 of a particle per step, so a restart must also
        // reset any carried fraction, or the counts below would drift apart.
        system->emissionRate = 30.0f;
        system->spreadAngle = 70.0f;
        return system;
    };
    engine::ParticleSystem* used = make("Used");
    used->simulate(0.4f);  // its generator has moved on and particles are alive
    ASSERT_FALSE(used->particles().empty());
    used->stop();
    used->restart();
    engine::ParticleSystem* fresh = make("Fresh");
    for (int step = 0; step < 30; ++step) {
        used->simulate(0.02f);
        fresh->simulate(0.02f);
        // Fatal on purpose: the inner loop indexes both lists by the fresh system's size.
        ASSERT_EQ(used->particles().size(), fresh->particles().size()) << step;
        for (std::size_t i = 0; i < fresh->particles().size(); ++i) {
            EXPECT_EQ(used->particles()[i].position, fresh->particles()[i].position) << step;
            EXPECT_EQ(used->particles()[i].velocity, fresh->particles()[i].velocity) << step;
        }
    }
    EXPECT_EQ(used->isPlaying(), fresh->isPlaying());
}

TEST_F(RenderComponents, TrailsKeepPointsForTheirTime) {
    engine::Node* comet = node("Comet");
    auto* trail = comet->addComponent<engine::TrailRenderer>();
    trail->time = 0.35f;
    trail->minVertexDistance = 0.5f;
    // Each frame moves one unit, more than minVertexDistance, so each frame earns a new point.
    for (int i = 0; i < 10; ++i) {
        comet->transform().setLocalPosition({static_cast<float>(i), 0, 0});
        frames(1);
    }
    // Points a unit apart every 0.1 s for 0.35 s, plus the head at the node.
    ASSERT_GE(trail->points().size(), 4u);
    EXPECT_LE(trail->points().size(), 5u);
    // The last point is the head, which follows the node itself, here at its final x of 9.
    EXPECT_EQ(trail->points().back().position.x, 9.0f);
    for (const auto& p : trail->points()) EXPECT_LT(p.age, 0.35f);
    // Standing still, it shrinks to its head.
    frames(10);
    EXPECT_LE(trail->points().size(), 2u);
}

TEST_F(RenderComponents, CamerasConvertBetweenScreenAndWorld) {
    engine::Node* eye = node("Eye");
    eye->transform().setLocalPosition({5.0f, 3.84f, -8.3f});
    auto* camera = eye->addComponent<engine::Camera>();
    EXPECT_NEAR(camera->aspect(), 540.0f / 960.0f, 1e-5f);
    // The screen centre at depth 10 is 10 units straight ahead.
    engine::Vec3 ahead = camera->screenToWorld({270.0f, 480.0f}, 10.0f);
    EXPECT_NEAR(ahead.x, 5.0f, 1e-4f);
    EXPECT_NEAR(ahead.y, 3.84f, 1e-4f);
    EXPECT_NEAR(ahead.z, 1.7f, 1e-4f);
    for (engine::Vec2 screen : {engine::Vec2{0, 0}, engine::Vec2{540, 960}, engine::Vec2{100, 700}}) {
        for (auto projection : {engine::Camera::Projection::Perspective, engine::Camera::Projection::Orthographic}) {
            // Depth is measured along the view direction in both projections, so the same round
            // trip has to hold for each.
            camera->projection = projection;
            engine::Vec3 world = camera->screenToWorld(screen, 12.0f);
            engine::Vec3 back = camera->worldToScreen(world);
            EXPECT_NEAR(back.x, screen.x, 0.05f);
            EXPECT_NEAR(back.y, screen.y, 0.05f);
            EXPECT_NEAR(back.z, 12.0f, 1e-3f);
        }
    }
    // Turned half round, ahead is behind.
    eye->transform().setLocalRotation(engine::Quat::fromEulerDegrees(0, 180, 0));
    // The loop above left the camera orthographic.
    camera->projection = engine::Camera::Projection::Perspective;
    EXPECT_NEAR(camera->screenToWorld({270.0f, 480.0f}, 10.0f).z, -18.3f, 1e-3f);
}

TEST_F(RenderComponents, ALensShiftMovesThePictureNotTheCamera) {
    engine::Node* eye = node("Eye");
    auto* camera = eye->addComponent<engine::Camera>();
    camera->lensShift = {0.0f, 0.4f};
    // Straight ahead now shows 0.4 of the half-height above the middle: 480 + 0.4 * 480 pixels up.
    const engine::Vec3 ahead = camera->worldToScreen({0.0f, 0.0f, 10.0f});
    EXPECT_NEAR(ahead.x, 270.0f, 0.05f);
    EXPECT_NEAR(ahead.y, 672.0f, 0.05f);
    // The inverse has to take the shift out again: pixel 672 leads back to y = 0, not to a point
    // above the axis.
    const engine::Vec3 back = camera->screenToWorld({270.0f, 672.0f}, 10.0f);
    EXPECT_NEAR(back.y, 0.0f, 1e-4f);
    EXPECT_NEAR(back.z, 10.0f, 1e-4f);
    for (engine::Vec2 screen : {engine::Vec2{0, 0}, engine::Vec2{540, 960}, engine::Vec2{100, 700}}) {
        const engine::Vec3 there = camera->worldToScreen(camera->screenToWorld(screen, 7.0f));
        EXPECT_NEAR(there.x, screen.x, 0.05f);
        EXPECT_NEAR(there.y, screen.y, 0.05f);
    }
}

TEST_F(RenderComponents, OrthographicSizeIsHalfTheViewHeight) {
    auto* camera = node("Menu")->addComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = 5.6f;
    engine::Vec3 top = camera->screenToWorld({270.0f, 960.0f}, 1.0f);
    // The width follows from the aspect: 5.6 * 540 / 960 = 3.15 units from the centre to the right
    // edge.
    engine::Vec3 right = camera->screenToWorld({540.0f, 480.0f}, 1.0f);
    EXPECT_NEAR(top.y, 5.6f, 1e-4f);
    EXPECT_NEAR(right.x, 5.6f * 540.0f / 960.0f, 1e-4f);
}

}  // namespace
