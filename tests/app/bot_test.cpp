#include "app/bot.h"

#include <gtest/gtest.h>

#include "enemies/enemy_base.h"
#include "run/run_fixture.h"

namespace {

// Each row has seven columns, matching the seven lanes that wall() fills. Every block kind gets at
// least one pattern.
const char* kEmptyLibrary =
    "shamble-patterns 1\nblock EASY\npattern a\n row .......\nend\npattern b\n row .......\nend\n"
    "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
    "block COINS\npattern c\n row .......\nend\nblock TUTORIAL\npattern t\n row .......\nend\n";

// Counts the runner's touches on a hazard.
struct Hits final : engine::Component {
    // Contacts with anything that lacks a clJumper are ignored, so hazards touching each other or
    // a bullet don't raise the count.
    void onContact(engine::Component& other) override {
        if (other.node().getComponent<clJumper>()) ++count;
    }
    int count = 0;
};

class BotPlays : public testing_run::RunFixture {
protected:
    void SetUp() override {
        clPatternDefs::mSetPatternData(testing_run::library(kEmptyLibrary, true));
        clEngine::targetDistance = 100;
        buildRoad();
        buildEngine();
        runtime.setInputSource([this](platform::Input& input) { bot(input); });
        frames(40);
    }
    // A row of hazards of one slot across the road at depth z, leaving the lanes in `gaps` free.
    void wall(int slot, float z, std::initializer_list<int> gaps) {
        // Ride the block farthest ahead, as objects placed on a just-recycled block do.
        clRoadManager* road = clRoadManager::GetInstance();
        for (int b = 0; b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
            if (road->GetBlock(b)->node().transform().position().z >
                road->GetBlock(clRoadManager::spawningRoadBlockIndex)->node().transform().position().z) {
                clRoadManager::spawningRoadBlockIndex = b;
            }
        }
        for (int lane = 0; lane < 7; ++lane) {
            if (std::find(gaps.begin(), gaps.end(), lane) != gaps.end()) continue;
            const int id = dispenser()->SpawnEnemy(slot);
            clEnemyBase* e = factory()->GetEnemy(id);
            e->StartEnemy(platform::Vec3{clMaestro::GetLaneX(lane), 0, z}, 0);
            if (!e->node().getComponent<Hits>()) hits.push_back(e->node().addComponent<Hits>());
        }
    }
    int totalHits() const {
        int n = 0;
        for (const Hits* h : hits) n += h->count;
        return n;
    }
    app::Bot bot;
    std::vector<Hits*> hits;
};

TEST_F(BotPlays, SteersThroughTheGapsOfSuccessiveWalls) {
    struct Wall {
        int slot;
        float z;
        std::initializer_list<int> gaps;
    };
    // Each wall's gap is somewhere else; the road brings them one after another.
    const Wall walls[] = {{clEnemyFactory::cENEMY_B, 40, {5}}, {clEnemyFactory::cENEMY_D, 70, {1}},
                          {clEnemyFactory::cENEMY_C, 100, {3}}};
    // The free lanes are 5, then 1, then 3, so the bot has to cross four lanes between the first
    // two walls and two more before the third. Staying in one lane can't pass all three.
    for (const Wall& w : walls) wall(w.slot, w.z, w.gaps);
    frames(60 * 8);  // all three walls pass the runner
    EXPECT_EQ(totalHits(), 0);
    EXPECT_EQ(runner()->currentState, clJumper::ePlayerState::RUN);
}

TEST_F(BotPlays, StaysPutWhenTheRoadIsClear) {
    const float x = runner()->transform().localPosition().x;
    frames(120);
    EXPECT_FLOAT_EQ(runner()->transform().localPosition().x, x);
    // A clear road must produce no touch at all, not merely touches that cancel out.
    EXPECT_EQ(runtime.input().touchCount(), 0);
}

}  // namespace
