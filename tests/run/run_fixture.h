// A run on a bare scene: the road, the run's templates and a small pattern library, without
// the boot or the menus. Each test drives frames at a fixed 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/camera.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "progression/trip_state.h"
#include "core/game_refs.h"
#include "engine/resources.h"
#include "engine/runtime.h"
#include "flow/game_statics.h"
#include "flow/templates.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/pattern_reader.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/road/road_block.h"
#include "run/road/road_manager.h"
#include "ui/menu_camera.h"
#include "ui/menu_touch_component.h"

namespace testing_run {

inline engine::RuntimeOptions quietOptions() {
    engine::RuntimeOptions options;
    options.echoLog = false;
    options.captureLog = true;
    options.assetFolder = SHAMBLE_TEST_ASSETS;
    return options;
}

// A library whose every block holds one empty pattern: a road with nothing on it, so a test
// places by hand what it needs.
inline constexpr const char* kEmptyLibrary =
    "shamble-patterns 1\nblock EASY\npattern a\n row .......\nend\npattern b\n row .......\nend\n"
    "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
    "block COINS\npattern c\n row .......\nend\nblock TUTORIAL\npattern t\n row .......\nend\n";

// Reads a library in the text form; every problem fails the test unless `allowProblems`.
inline clPatternDefs::stAllPatterns library(const std::string& text, bool allowProblems = false) {
    clPatternDefs::stAllPatterns out;
    std::vector<clPatternReader::stProblem> problems;
    clPatternReader::mRead(text, out, problems);
    if (!allowProblems) {
        for (const auto& p : problems) ADD_FAILURE() << p.pText;
    }
    return out;
}

class RunFixture : public ::testing::Test {
protected:
    RunFixture() : runtime(quietOptions()) {
        resetGameStatics();
        // The trip the map's short button sets: long enough that a run does not end on its own.
        clTripState::targetDistance = 50;
        registerGameTemplates(runtime.templates());
    }
    void buildRoad() { road = engine::templates().instantiate("Run/RoadManager"); }
    // The engine as the game flow creates it.
    clEngine* buildEngine() {
        // The run's panels face the menu camera, as in the game's first scene.
        if (!clGameRefs::pMenuCamera.pObject) {
            engine::Node* eye = runtime.scene().createNode("MenuCamera");
            eye->transform().setLocalPosition({0.0f, 500.0f, 0.0f});
            auto* camera = eye->addComponent<engine::Camera>();
            camera->projection = engine::Camera::Projection::Orthographic;
            camera->cullingMask = 1u << clMenuTouchComponent::cMENU_LAYER;
            eye->addComponent<clMenuCamera>();
        }
        engine::Node* node = engine::templates().instantiate("Engine");
        clGameRefs::pEngine.mAssign(node);
        return clGameRefs::pEngine.pScript.get();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.step(1.0 / 60.0);
    }
    clEngine* run() const { return clGameRefs::pEngine.pScript.get(); }
    clJumper* runner() const { return run()->jumper.get(); }
    clEnemyDispenser* dispenser() const { return run()->enemyDispenser.get(); }
    clEnemyFactory* factory() const { return run()->enemyFactory.get(); }
    clMaestro* ladder() const { return run()->maestro.get(); }
    engine::Log& log() { return runtime.log(); }

    engine::Runtime runtime;
    engine::Node* road = nullptr;
};

}  // namespace testing_run
