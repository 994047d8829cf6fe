// The run's camera: the shakes of a death and a stumble, their bound, and that a shake never
// adds up, running or sinking with a dying runner; the theme's colour taken at every change.
#include "progression/trip_state.h"
#include "run/main_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/game_data.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/time.h"
#include "run/run_fixture.h"
#include "test_support.h"
#include "ui/theme_manager.h"

namespace {

using State = clJumper::ePlayerState;

// Largest jitter a shake may add in a frame: 0.025 on each of two axes.
const float kShakeReach = std::sqrt(2.0f) * clMainCamera::cSHAKE_AMOUNT + 1e-4f;

class Camera : public testing_run::RunFixture {
protected:
    void SetUp() override {
        clPatternDefs::mSetPatternData(testing_run::library(testing_run::kEmptyLibrary, true));
        clTripState::targetDistance = 50;
        engine::Node* eye = runtime.scene().createNode("MainCamera");
        eye->addComponent<engine::Camera>();
        camera = eye->addComponent<clMainCamera>();
        buildRoad();
        buildEngine();
        frames(40);
        ASSERT_EQ(runner()->currentState, State::RUN);
    }
    engine::Vec3 position() const { return camera->transform().localPosition(); }
    clMainCamera* camera = nullptr;
};

TEST_F(Camera, AsksTheFrameLoopForSixtyFramesASecond) {
    // The frame loop has no rate of its own (0) until the camera asks for one.
    EXPECT_EQ(engine::time().targetFrameRate(), 60);
    EXPECT_EQ(clGameData::pQuality, clGameData::enGameQuality::High);
}

TEST_F(Camera, DeathsShakeForHalfASecondAndAStumbleForAFifth) {
    struct Case {
        const char* name;
        void (*hit)(clJumper&);
        float seconds;
    };
    const Case cases[] = {
        {"caught", [](clJumper& r) { r.NotifyEnemyOfContact(1.0f, clEnemyFactory::cENEMY_A); }, 0.5f},
        {"blown up", [](clJumper& r) { r.NotifyExplosion(r.transform().position() + engine::Vec3{0, 0, 2}, 1.0f, 6); }, 0.5f},
        {"stumbled", [](clJumper& r) { r.NotifyStaticCollision(r.transform().position() + engine::Vec3{1, 0, 0}); }, 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->isShaking = false;
        camera->shakeTime = 0.0f;
        runner()->willDie = false;
        runner()->isTripping = false;
        runner()->RequestState(State::RUN);
        c.hit(*runner());
        EXPECT_TRUE(camera->isShaking);
        EXPECT_FLOAT_EQ(camera->shakeTime, c.seconds);
        // Over after its time (a frame more to notice).
        frames(static_cast<int>(std::ceil(c.seconds * 60.0f)) + 2);
        EXPECT_FALSE(camera->isShaking);
    }
}

TEST_F(Camera, AShakeStaysWithinItsReachAndNeverAddsUp) {
    camera->Shake(0.5f);
    float largest = 0.0f;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        const engine::Vec3 off = position() - camera->mRestPosition();
        largest = std::max(largest, off.length());
        EXPECT_LE(off.length(), kShakeReach) << "frame " << i;
        // The rest place is the runner's eye, whatever was jittered before.
        const engine::Vec3 eye = runner()->transform().position() + engine::Vec3{0.0f, 0.0f, -clMainCamera::cEYE_BEHIND};
        EXPECT_NEAR(camera->mRestPosition().x, eye.x, 1e-4f);
        EXPECT_NEAR(camera->mRestPosition().z, eye.z, 1e-4f);
    }
    EXPECT_GT(largest, 0.0f);
    EXPECT_FALSE(camera->isShaking);
    EXPECT_EQ(position(), camera->mRestPosition());
}

TEST_F(Camera, TheSinkOfADeathShakesWithoutDrifting) {
    frames(1);
    const engine::Vec3 start = position();
    runner()->NotifyEnemyOfContact(1.0f, clEnemyFactory::cENEMY_A);
    engine::Vec3 rest = start;
    for (int i = 0; i < 60; ++i) {
        frames(1);
        // Each frame a tenth of the way down to the ground from where it rested, not from where it shook.
        rest = rest + (engine::Vec3{rest.x, 0.0f, rest.z} - rest) * 0.1f;
        EXPECT_NEAR((camera->mRestPosition() - rest).length(), 0.0f, 1e-3f) << "frame " << i;
        EXPECT_LE((position() - rest).length(), kShakeReach + 1e-3f) << "frame " << i;
    }
}

class CameraTheme : public test::RuntimeTest {};

TEST_F(CameraTheme, TheMainCameraTakesEachThemesBackgroundColour) {
    engine::Node* eye = scene().createNode("MainCamera");
    auto* lens = eye->addComponent<engine::Camera>();
    eye->addComponent<clMainCamera>();
    const engine::Color colours[] = {{0.8f, 0.5f, 0.3f, 1.0f}, {0.3f, 0.6f, 0.4f, 1.0f}};
    engine::Node* node = scene().createNode("Themes");
    std::vector<engine::ComponentRef<clTheme>> themes;
    for (const engine::Color& colour : colours) {
        auto* theme = scene().createNode("T", node)->addComponent<clTheme>();
        theme->BackgroundColor = colour;
        themes.emplace_back(theme);
    }
    auto* manager = node->addComponent<clThemeManager>();
    manager->themes = std::move(themes);
    manager->ApplyThemeID(0);
    EXPECT_EQ(lens->background, colours[0]);
    clThemeManager::NextTheme();
    EXPECT_EQ(lens->background, colours[1]);
    clThemeManager::NextTheme();
    EXPECT_EQ(lens->background, colours[0]);
}

}  // namespace
