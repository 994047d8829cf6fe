// The whole game played by the bot from the boot: camp, map, trips, their ends and back, and
// the summary's screens and trips.
#include <gtest/gtest.h>

#include <string>

#include "app/game_session.h"
#include "app/headless_loop.h"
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

// A long campaign with the missions on: missions complete, the camp rewards them, and the bot
// looks down their list, spends the coins in the store and takes the packs on its trips.
TEST(BotGame, WithTheMissionsOnALongCampaignCompletesThem) {
    test::TempFolder save;
    app::SessionOptions options = test::sessionOptions(save.path());
    options.seed = 9;
    options.missions = true;
    app::GameSession session(std::move(options));
    const app::Summary summary = app::runSession(session, {std::nullopt, true, ""}, 150000);
    const std::string json = app::toJson(summary);
    EXPECT_EQ(summary.errors, 0) << json;
    EXPECT_GE(number(json, "\"missions\": {\"completed\": "), 3) << json;
    EXPECT_GT(number(json, "\"6\": "), 0) << json;  // the missions screen
    EXPECT_GT(number(json, "\"5\": "), 0) << json;  // the store
    // Packs bought with the coins go on the trips: air strikes and damage x2 taken and used.
    EXPECT_GT(number(json, "\"air_strike\": "), 0) << json;
    EXPECT_GT(number(json, "\"double_damage\": "), 0) << json;
}

// Off, as by default: the summary counts none and neither screen is ever shown.
TEST(BotGame, WithTheMissionsOffNoneCompleteAndTheirScreensStayShut) {
    test::TempFolder save;
    app::SessionOptions options = test::sessionOptions(save.path());
    options.seed = 9;
    app::GameSession session(std::move(options));
    const std::string json = app::toJson(app::runSession(session, {std::nullopt, true, ""}, 30000));
    EXPECT_EQ(number(json, "\"missions\": {\"completed\": "), 0) << json;
    EXPECT_EQ(json.find("\"5\": "), std::string::npos) << json;
    EXPECT_EQ(json.find("\"6\": "), std::string::npos) << json;
}

TEST(BotGame, TheSameSeedPlaysTheSameGame) {
    std::string json[2];
    for (int i = 0; i < 2; ++i) {
        test::TempFolder save;
        app::SessionOptions options = test::sessionOptions(save.path());
        options.seed = 4;
        app::GameSession session(std::move(options));
        json[i] = test::withoutFrameTimes(app::toJson(app::runSession(session, {std::nullopt, true, ""}, 9000)));
    }
    EXPECT_EQ(json[0], json[1]);
}

}  // namespace
