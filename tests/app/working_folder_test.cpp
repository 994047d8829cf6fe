// Nothing the program or a benchmark runs writes into the folder it was started in: saves go
// to --save-dir or the desktop's data folder, and with neither the game plays without saving.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Starts the game, and the benchmark program where it is built, from a fresh temporary folder,
// then lists that folder to show that nothing was left in it. The tests steer where saves go
// through --save-dir, HOME and XDG_DATA_HOME, and judge a run by its exit code, the JSON it
// prints, its error messages and the files on disk. The braces after the arguments hold the
// working folder, the variables to remove and the variables to set, in that order.
int jsonNumber(const std::string& json, const std::string& key) {
    // The 4 added to the key's length covers two quotes, the colon and the space: for "errors" the
    // number starts 10 characters after the match. A missing key gives -1, which no test here
    // expects, so it cannot pass for a count of zero.
    const std::size_t at = json.find("\"" + key + "\": ");
    return at == std::string::npos ? -1 : std::stoi(json.substr(at + key.size() + 4));
}

TEST(WorkingFolder, AHeadlessTripLeavesItsWorkingFolderEmpty) {
    test::TempFolder work, save;
    const test::ProgramRun run = test::runGame(
        {"--headless", "--seed", "4", "--trip", "50", "--bot", "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS},
        {work.path(), {}, {}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::listFolder(work.path()), std::vector<std::string>{});
    // The whole list is compared, so a file the game newly starts to save must be added here. The
    // log belongs to it as well: it is written beside the saves.
    EXPECT_EQ(test::listFolder(save.path()),
              (std::vector<std::string>{"ms.dat", "newsfeed.dat", "profiles.dat", "shamble.log", "sound.dat"}));
}

TEST(WorkingFolder, RunSimLeavesItsWorkingFolderEmpty) {
#ifndef SHAMBLE_RUN_SIM
    GTEST_SKIP() << "benchmarks are not built here";
#else
    test::TempFolder work;
    const test::ProgramRun run = test::runProgram(SHAMBLE_RUN_SIM, {}, {work.path(), {}, {}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(test::listFolder(work.path()), std::vector<std::string>{});
#endif
}

TEST(WorkingFolder, WithoutSaveDirTheDataFolderFollowsTheXdgRules) {
    test::TempFolder work, home, data;
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> set;
        std::vector<std::string> unset;
        std::string expectedFolder;
    };
    // The XDG rules ignore a data folder that is unset, empty or relative and use .local/share
    // under HOME instead, so the first three cases expect this path and only the absolute one
    // moves the save.
    const std::string usual = home.path() + "/.local/share/shamble-road";
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME unset", {{"HOME", home.path()}}, {"XDG_DATA_HOME"}, usual},
        {"XDG_DATA_HOME empty", {{"HOME", home.path()}, {"XDG_DATA_HOME", ""}}, {}, usual},
        {"XDG_DATA_HOME relative", {{"HOME", home.path()}, {"XDG_DATA_HOME", "data"}}, {}, usual},
        {"XDG_DATA_HOME absolute", {{"HOME", home.path()}, {"XDG_DATA_HOME", data.path()}}, {}, data.path() + "/shamble-road"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Three cases share this folder. Without clearing both places, a profiles.dat from the
        // case before would satisfy the check even if this run saved nothing.
        std::filesystem::remove_all(usual);
        std::filesystem::remove_all(data.path() + "/shamble-road");
        const test::ProgramRun run =
            test::runGame({"--headless", "--frames", "60", "--assets", SHAMBLE_TEST_ASSETS}, {work.path(), c.unset, c.set});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(jsonNumber(run.out, "errors"), 0) << run.err;
        EXPECT_TRUE(std::filesystem::exists(c.expectedFolder + "/profiles.dat"));
        EXPECT_EQ(test::listFolder(work.path()), std::vector<std::string>{});
    }
}

TEST(WorkingFolder, AnEmptyXdgDataHomeStillFindsTheSaveInTheUsualPlace) {
    test::TempFolder work, home;
    const std::string usual = home.path() + "/.local/share/shamble-road";
    const std::vector<std::pair<std::string, std::string>> env = {{"HOME", home.path()}};
    test::runGame({"--headless", "--seed", "4", "--trip", "50", "--bot", "--assets", SHAMBLE_TEST_ASSETS},
                  {work.path(), {"XDG_DATA_HOME"}, env});
    // This run plays no trip, so a distance of 50 can only come from the save the first run made
    // with the variable unset. An empty value must lead to the same folder.
    const test::ProgramRun again = test::runGame({"--headless", "--frames", "60", "--assets", SHAMBLE_TEST_ASSETS},
                                                 {work.path(), {}, {{"HOME", home.path()}, {"XDG_DATA_HOME", ""}}});
    EXPECT_EQ(jsonNumber(again.out, "distance"), 50) << again.out;
    EXPECT_EQ(test::listFolder(work.path()), std::vector<std::string>{});
}

TEST(WorkingFolder, NoSaveFolderAtAllIsOneErrorAndPlayWithoutSaving) {
    test::TempFolder work, blocker;
    // A plain file stands where a folder is needed, so creating one at or below it fails whatever
    // the user's permissions. The unnamed stream closes at the end of the statement, before a run
    // starts.
    std::ofstream(blocker.file("a-file")) << "x";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> set;
        std::vector<std::string> unset;
        std::vector<std::string> arguments;
        const char* reason;
    };
    // "No save folder" means no usable path could be worked out; "Save folder unavailable" means
    // there was a path but it could not be used. Only the first case gives its full reason, the
    // others just the start of the message.
    const std::vector<Case> cases = {
        {"neither HOME nor XDG_DATA_HOME", {}, {"HOME", "XDG_DATA_HOME"}, {}, "ERROR: No save folder: XDG_DATA_HOME is not set and HOME is not set; playing without saving"},
        {"HOME relative", {{"HOME", "home"}}, {"XDG_DATA_HOME"}, {}, "ERROR: No save folder: "},
        {"XDG_DATA_HOME cannot hold a folder", {{"XDG_DATA_HOME", blocker.file("a-file")}}, {}, {}, "ERROR: Save folder unavailable: "},
        {"--save-dir cannot be made", {}, {}, {"--save-dir", blocker.file("a-file/save")}, "ERROR: Save folder unavailable: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"--headless", "--seed", "4", "--trip", "50", "--bot", "--assets", SHAMBLE_TEST_ASSETS};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramRun run = test::runGame(arguments, {work.path(), c.unset, c.set});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("playing without saving"), std::string::npos) << run.err;
        // Exactly one error: the lost save folder is reported once, and later attempts to save
        // during the trip add no more.
        EXPECT_EQ(jsonNumber(run.out, "errors"), 1) << run.out;
        EXPECT_NE(run.out.find("\"saved\": false"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\"outcome\": \"decision\""), std::string::npos) << run.out;  // the trip is played
        EXPECT_EQ(test::listFolder(work.path()), std::vector<std::string>{});
        EXPECT_EQ(test::listFolder(blocker.path()), std::vector<std::string>{"a-file"});
    }
}

}  // namespace
