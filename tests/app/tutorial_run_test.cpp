// The tutorial from the command line: --tutorial plays it straight after the boot (as the
// options' reset and a trip would), the bot does every lesson, and normal trips follow; the
// summary tells what came of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage.h"
#include "test_support.h"

namespace {

std::string tutorialOf(const std::string& json) {
    const auto at = json.find("\"tutorial\": {");
    if (at == std::string::npos) return "";
    return json.substr(at, json.find('}', at) - at + 1);
}

TEST(TutorialFromTheCommandLine, TheBotDoesEveryLessonAndPlaysTripsAfter) {
    test::TempFolder save;
    const test::ProgramRun run =
        test::runGame({"--headless", "--bot", "--tutorial", "--seed", "5", "--frames", "30000", "--save-dir", save.path(), "--assets",
                       SHAMBLE_TEST_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(tutorialOf(run.out), "\"tutorial\": {\"completed\": true, \"skipped\": false, \"steps\": 9}") << run.out;
    // Trips after it, played to their end.
    EXPECT_EQ(run.out.find("\"finished\": 0"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("ERROR"), std::string::npos) << run.err;
    // The tutorial is used up in the saved profile.
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(engine::readWholeFile(save.file("profiles.dat"), bytes));
    EXPECT_EQ(bytes[4], 0);
}

TEST(TutorialFromTheCommandLine, TheTripAfterTheTutorialIsTheOneReported) {
    test::TempFolder save;
    const test::ProgramRun run = test::runGame(
        {"--headless", "--bot", "--tutorial", "--trip", "75", "--seed", "3", "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(tutorialOf(run.out).find("\"completed\": true"), std::string::npos) << run.out;
    // The run object is the 75-metre trip's, not a lesson's: the trip started, and it ran.
    EXPECT_EQ(run.out.find("\"75\": 0"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("\"meters_left\": 75,"), std::string::npos) << run.out;
    EXPECT_TRUE(run.out.find("\"outcome\": \"decision\"") != std::string::npos ||
                run.out.find("\"outcome\": \"death\"") != std::string::npos)
        << run.out;
}

TEST(TutorialFromTheCommandLine, ATripAloneHasNoTutorial) {
    test::TempFolder save;
    const test::ProgramRun run =
        test::runGame({"--headless", "--bot", "--trip", "50", "--seed", "2", "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(tutorialOf(run.out), "\"tutorial\": {\"completed\": false, \"skipped\": false, \"steps\": 0}") << run.out;
}

}  // namespace
