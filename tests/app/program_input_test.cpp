// Bad input to the program is refused in one line that names it, with a non-zero exit;
// options that would do nothing are said, not dropped.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup_checks.h"
#include "test_support.h"

namespace {

// Each case starts the program with one bad option and otherwise good ones, then looks for the
// message in stderr. The checks are EXPECTs, so one failing case doesn't hide the rest.
TEST(ProgramInput, BadNumbersFilesAndFoldersAreRefusedByName) {
    test::TempFolder save, work;
    std::filesystem::create_directories(work.file("empty-assets"));
    std::filesystem::create_directories(work.file("a-folder"));
    // These streams are temporaries, closed at the end of their statement, so the text is on disk
    // before the program opens the file.
    std::ofstream(work.file("a-file")) << "x";
    std::ofstream(work.file("bad.touches")) << "# a script\n0 down 100 200\n5 jump\n";
    std::ofstream(work.file("negative.touches")) << "-3 down 1 1\n";
    // The upper end is 2^64 - 1. A seed may be 0, but a frame count starts at 1, so the --frames
    // cases spell out their own range.
    const std::string range = "from 0 to 18446744073709551615";
    struct Case {
        std::vector<std::string> arguments;
        std::string expected;  // in stderr
    };
    // 18446744073709551616 is one past the largest value and must not wrap to 0. "+5" is refused
    // although it would be in range: a sign is not accepted. Expected texts may stop early, since
    // they are searched for within stderr.
    const std::vector<Case> cases = {
        {{"--frames", "-1"}, "--frames: expected a whole number from 1 to 18446744073709551615, not \"-1\""},
        {{"--frames", "0"}, "--frames: expected a whole number from 1 to"},
        {{"--frames", "18446744073709551616"}, "--frames: expected a whole number from 1 to"},
        {{"--seed", "-1"}, "--seed: expected a whole number " + range + ", not \"-1\""},
        {{"--seed", "12345678901234567890123"}, "--seed: expected a whole number " + range},
        {{"--seed", "+5"}, "--seed: expected a whole number " + range},
        {{"--assets", work.file("missing")}, "ERROR: asset folder \"" + work.file("missing") + "\" does not exist"},
        {{"--assets", work.file("empty-assets")}, "ERROR: asset folder \"" + work.file("empty-assets") + "\" is empty"},
        {{"--assets", work.file("a-file")}, "ERROR: asset folder \"" + work.file("a-file") + "\" is not a folder"},
        {{"--touches", work.file("a-folder")}, "ERROR: --touches " + work.file("a-folder") + ": is a folder"},
        {{"--touches", work.file("nothing-here")}, "ERROR: --touches " + work.file("nothing-here") + ": cannot open"},
        {{"--touches", work.file("bad.touches")},
         "ERROR: --touches " + work.file("bad.touches") + ": line 3: unknown action \"jump\""},
        {{"--touches", work.file("negative.touches")},
         "ERROR: --touches " + work.file("negative.touches") + ": line 1: expected a frame number, not \"-3\""},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = {"--headless", "--save-dir", save.path()};
        // The other cases get a good asset folder, so that their failure comes from the option
        // under test. The --assets cases bring their own, and the option is never given twice.
        if (c.arguments[0] != "--assets") arguments.insert(arguments.end(), {"--assets", SHAMBLE_TEST_ASSETS});
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // The trace reads two arguments, so each case needs an option and its value.
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        const test::ProgramRun run = test::runGame(arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_NE(run.err.find(c.expected), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");  // no game was played, so no summary
    }
}

// The accepted side of the limit refused above: 2^64 - 1 is a valid seed. A single frame keeps the
// run short.
TEST(ProgramInput, TheLargestNumbersAreTaken) {
    test::TempFolder save;
    const test::ProgramRun run = test::runGame({"--headless", "--seed", "18446744073709551615", "--frames", "1",
                                                "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The comma belongs to the search: without it "frames": 1 would also match 10 or 100.
    EXPECT_NE(run.out.find("\"frames\": 1,"), std::string::npos) << run.out;
}

TEST(ProgramInput, AHeadlessScreenshotIsSaidToBeDropped) {
    test::TempFolder save, work;
    const test::ProgramRun run =
        test::runGame({"--headless", "--frames", "30", "--screenshot", "10:shot.png", "--save-dir", save.path(), "--assets",
                       SHAMBLE_TEST_ASSETS},
                      {work.path(), {}, {}});
    // The option is dropped with a warning, not refused: the run still ends with exit code 0, and
    // the summary counts that one warning.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("WARNING: --screenshot 10:shot.png is not taken: a headless run draws no pictures"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\"warnings\": 1"), std::string::npos) << run.out;
    // shot.png is a relative path, so a picture taken after all would show up in this working
    // folder.
    EXPECT_TRUE(std::filesystem::is_empty(work.path()));
}

TEST(ProgramInput, AHeadlessNewsAddressIsSaidToFetchNothing) {
    test::TempFolder save, work;
    const test::ProgramRun run = test::runGame({"--headless", "--frames", "30", "--news-url", "http://127.0.0.1:9/news/",
                                                "--save-dir", save.path(), "--assets", SHAMBLE_TEST_ASSETS},
                                               {work.path(), {}, {}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.err.find("WARNING: --news-url http://127.0.0.1:9/news/ is not used: a headless run has no web, so no news "
                           "is fetched"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\"warnings\": 1"), std::string::npos) << run.out;
    // The rule is also called directly, without starting the program. The second argument says
    // whether there is a window: with one the address is used, and without one an empty address
    // leaves nothing to report.
    app::CommandLine cli;
    cli.newsUrl = "https://example.org/";
    EXPECT_TRUE(app::droppedNewsUrl(cli, true).empty()) << "a window fetches";
    cli.newsUrl.clear();
    EXPECT_TRUE(app::droppedNewsUrl(cli, false).empty());
}

TEST(ProgramInput, ScreenshotsThatCannotBeTakenAreListed) {
    app::CommandLine cli;
    cli.screenshots = {"10:a.png", "600:b.png", "601:c.png"};
    EXPECT_EQ(app::droppedScreenshots(cli, true), std::vector<std::string>{});  // no --frames: any frame may come
    // The limit itself is still taken: with 600 frames the picture at 600 stays off the list, and
    // only the one at 601 is reported.
    cli.frames = 600;
    EXPECT_EQ(app::droppedScreenshots(cli, true),
              std::vector<std::string>{"--screenshot 601:c.png is not taken: the run stops at --frames 600"});
    // Without a window all three are dropped, whatever their frame.
    EXPECT_EQ(app::droppedScreenshots(cli, false).size(), 3u);
}

}  // namespace
