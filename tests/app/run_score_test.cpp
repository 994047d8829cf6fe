// A run's score is the metres it covered: the trip's end hands it to the missions, the
// profile's score record keeps the best across launches, and the desktop's leaderboard file
// holds the best.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "app/headless_loop.h"
#include "engine/backends/desktop/local_game_services.h"
#include "engine/storage.h"
#include "progression/mission_paths.h"
#include "progression/mission_system.h"
#include "services/game_center_wrapper.h"
#include "test_support.h"

namespace {

// Runs whole headless sessions on a temporary save folder and checks that one trip's score agrees
// wherever it ends up. These options start each session, app::runSession plays the trip, and the
// returned summary is searched as text. The score is then compared with the missions' static
// status and with integers read straight from the bytes of profiles.dat. The second test runs two
// sessions on one folder, so the second meets the record the first one left.
app::SessionOptions options(std::uint64_t seed, const test::TempFolder& saves) {
    app::SessionOptions o;
    o.seed = seed;
    o.saveFolder = saves.path();
    o.assetFolder = SHAMBLE_TEST_ASSETS;
    o.echoLog = false;
    o.captureLog = true;
    o.missions = true;
    return o;
}

std::int32_t int32At(const std::vector<std::uint8_t>& b, std::size_t at) {
    // Lowest byte first, so 64 00 00 00 in hex reads as 100. The top byte is widened to unsigned
    // before its shift, because a value of 128 or more would not fit a signed int there.
    return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24);
}

struct ScoreRecord {
    int previous = -1, current = -1, best = -1;
};

ScoreRecord scoreOnDisk(const test::TempFolder& saves) {
    std::vector<std::uint8_t> bytes;
    ScoreRecord r;
    // 21 is the end of the last field read, 17 + 4. A missing or shorter file leaves every field
    // at -1, which no check here expects.
    if (!engine::readWholeFile(saves.file("profiles.dat"), bytes) || bytes.size() < 21) return r;
    r.previous = int32At(bytes, 9);
    r.current = int32At(bytes, 13);
    r.best = int32At(bytes, 17);
    return r;
}

int number(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"" + key + "\": ");
    // The 4 covers the two quotes, the colon and the space: for "score" the number starts 9
    // characters after the match. Only the first match counts, and stoi stops at the comma after
    // the digits.
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size() + 4));
}

constexpr int kRun100m = 10;  // "run 100m"

TEST(RunScore, ATripScoresItsMetresAndTheMissionsHearTheScore) {
    struct Case {
        int meters;
        bool run100Done;
    };
    for (const Case c : {Case{50, false}, Case{100, true}}) {
        test::TempFolder saves;
        app::GameSession session(options(3, saves));
        const app::Summary summary = app::runSession(session, {c.meters, true, ""}, std::nullopt);
        // A death would leave metres uncovered and the score below c.meters, so the checks below
        // need this outcome.
        ASSERT_NE(summary.runJson.find("\"outcome\": \"decision\""), std::string::npos) << summary.runJson;
        // The comma ends the number, so 50 cannot match 500.
        EXPECT_NE(summary.runJson.find("\"score\": " + std::to_string(c.meters) + ","), std::string::npos)
            << summary.runJson;
        EXPECT_EQ(clMissionSystem::pProfilesMissionData.pStatus[kRun100m].pCompleted, c.run100Done ? 1 : 0) << c.meters;
        if (c.run100Done) {
            for (int row : testing_missions::rowsOfThisTest()) {
                EXPECT_EQ(clMissionSystem::pProfilesMissionData.pStatus[static_cast<std::size_t>(row)].pCompleted, 1) << row;
            }
        }
        // The session is still alive here, so the record must have been written by the trip's end
        // and not by the session's destruction.
        const ScoreRecord disk = scoreOnDisk(saves);
        EXPECT_EQ(disk.current, c.meters);
        EXPECT_EQ(disk.best, c.meters);
    }
}

TEST(RunScore, TheBestIsKeptAcrossLaunchesAndTheLeaderboardFileHoldsIt) {
    test::TempFolder saves;
    // The session is destroyed when the call returns, before the next launch builds its own on the
    // same folder.
    auto launch = [&](int meters) {
        app::SessionOptions o = options(3, saves);
        o.gameServices = std::make_unique<engine::backends::desktop::LocalGameServices>("tester");
        app::GameSession session(std::move(o));
        return app::runSession(session, {meters, true, ""}, std::nullopt);
    };
    const app::Summary first = launch(100);
    ASSERT_NE(first.runJson.find("\"score\": 100,"), std::string::npos) << first.runJson;
    // The first trip spent the pistol's rounds: the second ends early in a death, a shorter run.
    const app::Summary second = launch(50);
    const int score = number(second.runJson, "score");
    // The metres covered are the length less what was left: a death with 20 m to go scores 30.
    EXPECT_EQ(score, 50 - number(second.runJson, "meters_left")) << second.runJson;
    EXPECT_LT(score, 100);
    const ScoreRecord disk = scoreOnDisk(saves);
    EXPECT_EQ(disk.current, score);
    EXPECT_EQ(disk.best, 100);
    // A shorter run sets no new best, so it leaves this field alone instead of moving the 100 into
    // it.
    EXPECT_EQ(disk.previous, 0);  // the best before the first launch's run
    std::ifstream in(saves.file(std::string(engine::backends::desktop::LocalGameServices::kFileName)));
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("score " + clGameCenterWrapper::cANDROID_LEADERBOARD_ID + " 100\n"), std::string::npos)
        << text.str();
}

}  // namespace
