// The whole game played by the bot from the boot: camp, map, trips, their ends and back, and
// the summary's screens and trips.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "app/run_driver.h"
#include "test_support.h"

namespace {

int number(const std::string& json, const std::string& after) {
    const auto at = json.find(after);
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + after.size()));
}

TEST(BotGame, PlaysSeveralTripsFromTheCampAndUnlocksTheMediumTrip) {
    test::TempFolder save;
    app::SessionOptions options = test::sessionOptions(save.path());
    options.seed = 9;
    app::GameSession session(std::move(options));
    const app::Summary summary = app::runSession(session, {std::nullopt, true, ""}, 30000);
    const std::string json = app::toJson(summary);
    EXPECT_EQ(summary.errors, 0) << json;
    EXPECT_TRUE(summary.runJson.empty());  // no --trip: no run object
    const int campVisits = number(json, "\"screens\": {\"0\": ");
    EXPECT_GT(campVisits, 3) << json;
    EXPECT_NE(json.find("\"7\": "), std::string::npos) << json;  // the map
    const int short_ = number(json, "\"started\": {\"50\": ");
    const int medium = number(json, "\"75\": ");
    const int finished = number(json, "\"finished\": ");
    EXPECT_GT(short_, 0) << json;
    EXPECT_GT(medium, 0) << json;  // the 75 m trip was opened and taken
    EXPECT_GT(finished, 0) << json;
    EXPECT_GT(short_ + medium + number(json, "\"100\": "), finished);
}

TEST(BotGame, TheSameSeedPlaysTheSameGame) {
    std::string json[2];
    for (int i = 0; i < 2; ++i) {
        test::TempFolder save;
        app::SessionOptions options = test::sessionOptions(save.path());
        options.seed = 4;
        app::GameSession session(std::move(options));
        json[i] = app::toJson(app::runSession(session, {std::nullopt, true, ""}, 9000));
    }
    EXPECT_EQ(json[0], json[1]);
}

}  // namespace
