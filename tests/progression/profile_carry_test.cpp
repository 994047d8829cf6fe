// What a trip earns is there on the next start: the program run twice on one save folder,
// and a crate opened mid-trip whose loot the next session starts with.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/node.h"
#include "progression/loot_manager.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "test_support.h"

namespace {

std::string runProgram(const std::string& arguments) {
    const std::string command = std::string(SHAMBLE_BINARY) + " " + arguments + " 2>/dev/null";
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
    pclose(pipe);
    return out;
}

// The number after `"key": ` in the summary's "profile" object; -1 when missing.
int profileNumber(const std::string& json, const std::string& key) {
    const std::size_t profile = json.find("\"profile\": {");
    if (profile == std::string::npos) return -1;
    const std::size_t at = json.find("\"" + key + "\": ", profile);
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size() + 4));
}

std::vector<int> profileStock(const std::string& json) {
    std::vector<int> stock;
    const std::size_t profile = json.find("\"profile\": {");
    if (profile == std::string::npos) return stock;
    std::size_t at = json.find("\"stock\": [", profile);
    if (at == std::string::npos) return stock;
    at += 10;
    while (at < json.size() && json[at] != ']') {
        std::size_t used = 0;
        stock.push_back(std::stoi(json.substr(at), &used));
        at += used;
        while (at < json.size() && (json[at] == ',' || json[at] == ' ')) ++at;
    }
    return stock;
}

TEST(ProfileCarry, TheSecondTripStartsFromWhatTheFirstSaved) {
    test::TempFolder save;
    const std::string args = "--headless --seed 5 --trip 50 --bot --save-dir " + save.path() + " --assets " + SHAMBLE_TEST_ASSETS;
    const std::string first = runProgram(args);
    // The program again on the same folder, stopped in the menus before its trip starts: the
    // profile it loaded is what the first one saved (the bot's next trip may spend and loot).
    const std::string booted = runProgram("--headless --frames 200 --save-dir " + save.path() + " --assets " + SHAMBLE_TEST_ASSETS);
    const std::string second = runProgram(args);
    SCOPED_TRACE(first + booted + second);
    EXPECT_NE(first.find("\"outcome\": \"decision\""), std::string::npos);
    EXPECT_NE(first.find("\"saved\": true"), std::string::npos);
    EXPECT_EQ(profileNumber(first, "distance"), 50);
    EXPECT_EQ(profileNumber(booted, "distance"), 50);
    // The second trip adds its 50 m on top of the first's when it reaches its end (a death
    // counts no distance).
    const bool secondFinished = second.find("\"outcome\": \"decision\"") != std::string::npos;
    EXPECT_EQ(profileNumber(second, "distance"), secondFinished ? 100 : 50);
    const std::vector<int> stockFirst = profileStock(first);
    ASSERT_EQ(stockFirst.size(), 16u);
    EXPECT_EQ(profileStock(booted), stockFirst);
}

// No live zombie on the road ahead that could walk up while the runner stands at a crate.
bool quietAhead(clEngine& run) {
    const clEnemyFactory* factory = run.enemyFactory.get();
    for (int i = 0; factory && i < factory->mEnemyCount(); ++i) {
        const auto* zombie = dynamic_cast<const clEnemy_A*>(factory->GetEnemy(i));
        if (!zombie || zombie->isAvailable || zombie->willDie || zombie->currentLife <= 0.0f) continue;
        if (zombie->currentState == clEnemy_A::STATE_IDLE && zombie->node().transform().position().z > -2.0f) return false;
    }
    return true;
}

TEST(ProfileCarry, LootFromACrateIsInTheNextSessionsInventory) {
    test::TempFolder save;
    app::SessionOptions options;
    options.seed = 5;
    options.assetFolder = SHAMBLE_TEST_ASSETS;
    options.saveFolder = save.path();
    options.echoLog = false;
    options.captureLog = true;
    std::string firstJson;
    int looted = 0;
    {
        app::GameSession session(std::move(options));
        auto bot = std::make_shared<app::Bot>();
        session.runtime().setInputSource([bot](engine::Input& input) { (*bot)(input); });
        app::RunDriver driver(50);
        bool crateOpened = false;
        for (int i = 0; i < 60 * 120 && !driver.decided(); ++i) {
            driver.beforeFrame();
            session.step();
            driver.afterFrame(static_cast<std::uint64_t>(i));
            clEngine* run = clGameRefs::pEngine.pScript.get();
            clJumper* runner = run ? run->jumper.get() : nullptr;
            // Halfway down the road, in a quiet stretch, a crate is reached; the crate asks the
            // runner to open it.
            if (!crateOpened && runner && runner->currentState == clJumper::ePlayerState::RUN && clJumper::metersCount <= 25 &&
                quietAhead(*run)) {
                const int id = run->enemyDispenser->SpawnEnemy(clEnemyFactory::cCOIN);
                clEnemyBase* crate = run->enemyFactory->GetEnemy(id);
                ASSERT_NE(crate, nullptr);
                crate->StartEnemy(runner->transform().position() + engine::Vec3{0, 0, 2}, 0);
                ASSERT_TRUE(runner->OpenObject(id));
                crateOpened = true;
            }
        }
        for (int i = 0; i < 30; ++i) session.step();
        ASSERT_TRUE(crateOpened);
        ASSERT_EQ(driver.summary().outcome, "decision");
        app::Summary summary = session.summary();
        firstJson = app::toJson(summary);
        looted = profileNumber(firstJson, "looted");
        EXPECT_EQ(summary.errors, 0);
    }
    // This crate, and any the road brought on its own.
    EXPECT_GE(looted, 1) << firstJson;
    const std::vector<int> stock = profileStock(firstJson);
    ASSERT_EQ(stock.size(), 16u);
    int loot = 0;
    for (int slot = 10; slot <= 15; ++slot) loot += stock[static_cast<std::size_t>(slot)];
    EXPECT_GT(loot, 0) << firstJson;

    // The next start, on the same folder: the loot and the statistics are there before any trip.
    app::SessionOptions again;
    again.assetFolder = SHAMBLE_TEST_ASSETS;
    again.saveFolder = save.path();
    again.echoLog = false;
    again.captureLog = true;
    app::GameSession next(std::move(again));
    next.run(200);
    const std::string nextJson = app::toJson(next.summary());
    EXPECT_EQ(profileStock(nextJson), stock) << nextJson;
    EXPECT_EQ(profileNumber(nextJson, "looted"), looted);
    EXPECT_EQ(profileNumber(nextJson, "distance"), 50);
}

}  // namespace
