// Whole headless trips with the bot: the seed picks the trip (the same seed plays it again
// frame for frame), and a careful player finishes most of them fighting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "test_support.h"

namespace {

struct Trip {
    std::string run;                 // the run's JSON object
    std::vector<std::string> trace;  // state changes and placed patterns, frame by frame
};

Trip playTrip(std::uint64_t seed) {
    test::TempFolder save;
    app::SessionOptions options = test::sessionOptions(save.path());
    options.seed = seed;
    app::GameSession session(std::move(options));
    Trip trip;
    trip.run = app::runSession(session, {50, true, ""}, 6000, &trip.trace).runJson;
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

}  // namespace
