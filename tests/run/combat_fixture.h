// A run with the sound manager loaded and nothing placed by patterns: tests put zombies,
// barrels and shots on the road themselves.
#pragma once

#include "engine/node.h"
#include "engine/scene.h"
#include "progression/trip_state.h"
#include "engine/backends/headless/recording_audio.h"
#include "run/enemies/enemy_a.h"
#include "run/run_fixture.h"
#include "services/sound_manager.h"

namespace testing_run {

class CombatFixture : public RunFixture {
protected:
    void SetUp() override {
        clPatternDefs::mSetPatternData(library(kEmptyLibrary, true));
        clTripState::targetDistance = 100;
        engine::Node* soundNode = runtime.scene().createNode("SoundManager");
        sound = soundNode->addComponent<clSoundManager>();
        clGameRefs::pSoundManager = sound;
        while (!sound->mLoadAudio()) {
        }
        buildRoad();
        buildEngine();
        frames(80);  // past the engine's start and the gun's first change pose
        ASSERT_EQ(runner()->currentState, clJumper::ePlayerState::RUN);
    }
    // A pooled object of a slot started on the road block that is spawning, then put at a
    // world position.
    clEnemyBase* place(int slot, const engine::Vec3& at) {
        const int id = dispenser()->SpawnEnemy(slot);
        clEnemyBase* e = factory()->GetEnemy(id);
        if (!e) return nullptr;
        // Ride the block under that spot, as a pattern's object rides the block it came on.
        clRoadManager* roads = clRoadManager::GetInstance();
        for (int b = 0; roads && b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
            const float z0 = roads->GetBlock(b)->node().transform().position().z;
            if (at.z >= z0 - 15.0f && at.z < z0 + 15.0f) clRoadManager::spawningRoadBlockIndex = b;
        }
        e->StartEnemy(clMaestro::GetNodeIndex(0, 3), 0);
        e->node().transform().setPosition(at);
        if (tough) e->currentLife = 1000.0f;
        if (calm) {
            if (auto* zombie = dynamic_cast<clEnemy_A*>(e)) zombie->playerSenseRange = 0.0f;
        }
        return e;
    }
    engine::Vec3 ahead(float z, float dx = 0.0f) {
        engine::Vec3 p = runner()->transform().position();
        return {p.x + dx, 0.0f, p.z + z};
    }
    engine::backends::headless::RecordingAudio& audio() {
        return static_cast<engine::backends::headless::RecordingAudio&>(runtime.audio());
    }
    int plays(std::string_view clipPrefix) {
        int n = 0;
        for (const auto& c : audio().calls()) n += c.what == "play" && c.clip.rfind(clipPrefix, 0) == 0;
        return n;
    }
    clSoundManager* sound = nullptr;
    bool tough = false;
    bool calm = false;  // placed zombies never notice the runner: they ride the road like targets  // placed objects shrug off the gun, so a test counts shots, not kills
};

}  // namespace testing_run
