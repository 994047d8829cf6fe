// Whole headless trips with the bot: the seed picks the trip (the same seed plays it again
// frame for frame), and a careful player finishes most of them fighting.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/bot/bot.h"
#include "app/game_session.h"
#include "app/headless_loop.h"
#include "app/run_driver.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/pattern_reader.h"
#include "test_support.h"

namespace {

struct Trip {
    std::string run;                 // the run's JSON object
    std::vector<std::string> trace;  // state changes and placed patterns, frame by frame
};

// With a medium pattern's name, the dispenser plays that pattern alone (from the built library).
Trip playTrip(std::uint64_t seed, int meters = 50, const std::string& soloMedium = "") {
    test::TempFolder save;
    app::SessionOptions options = test::sessionOptions(save.path());
    options.seed = seed;
    int solo = -1;
    if (!soloMedium.empty()) {
        std::ifstream in(options.assetFolder / "Data" / "PatternDefs.txt");
        std::stringstream text;
        text << in.rdbuf();
        clPatternDefs::stAllPatterns library;
        std::vector<clPatternReader::stProblem> problems;
        EXPECT_TRUE(clPatternReader::mRead(text.str(), library, problems));
        const auto& names = library.pAllPatterns.at(clPatternDefs::MEDIUM).pNames;
        const auto at = std::find(names.begin(), names.end(), soloMedium);
        EXPECT_NE(at, names.end()) << soloMedium;
        solo = static_cast<int>(at - names.begin());
    }
    app::GameSession session(std::move(options));
    if (solo >= 0) {
        clEnemyDispenser::soloPatternType = clPatternDefs::MEDIUM;
        clEnemyDispenser::soloPatternIndex = solo;
    }
    Trip trip;
    trip.run = app::runSession(session, {meters, true, ""}, 6000, &trip.trace).runJson;
    return trip;
}

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

int field(const std::string& json, const std::string& name) {
    const auto at = json.find("\"" + name + "\": ");
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + name.size() + 4));
}

TEST(BotTrips, TheSeedPicksTheTripAndTheSameSeedRepeatsIt) {
    const Trip first = playTrip(1), again = playTrip(1), other = playTrip(2);
    EXPECT_EQ(first.trace, again.trace);
    EXPECT_EQ(first.run, again.run);
    EXPECT_NE(first.trace, other.trace);
}

TEST(BotTrips, MostTripsEndWithTheBotFightingItsWayThrough) {
    int finished = 0, killed = 0, shot = 0, pickedUp = 0;
    constexpr int kSeeds = 10;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        const Trip trip = playTrip(seed);
        finished += contains(trip.run, "\"outcome\": \"decision\"") || contains(trip.run, "\"outcome\": \"trip_end\"");
        killed += field(trip.run, "kills") > 0;
        shot += field(trip.run, "shots") > 0;
        pickedUp += field(trip.run, "boxes") + field(trip.run, "crates") > 0;
    }
    EXPECT_GE(finished, kSeeds * 8 / 10);
    EXPECT_GE(killed, kSeeds * 8 / 10);
    EXPECT_GE(shot, kSeeds * 8 / 10);
    EXPECT_GE(pickedUp, kSeeds / 2);
}

TEST(BotTrips, TheRunNamesTheBossItMet) {
    const Trip shortTrip = playTrip(1);
    EXPECT_TRUE(contains(shortTrip.run, "\"boss\": null")) << shortTrip.run;
    // A long trip's last stretch is the truck's; the bot sees it off.
    const Trip longTrip = playTrip(1, 100);
    EXPECT_TRUE(contains(longTrip.run, "\"boss\": {\"kind\": \"Enemy_M\", \"beaten\": true}")) << longTrip.run;
    // The zombie boss comes with its pattern, and falls to the gun.
    const Trip zombieBoss = playTrip(1, 50, "zombie-boss");
    EXPECT_TRUE(contains(zombieBoss.run, "\"kind\": \"Enemy_H\"")) << zombieBoss.run;
    EXPECT_TRUE(contains(zombieBoss.run, "\"beaten\": true")) << zombieBoss.run;
}

}  // namespace
