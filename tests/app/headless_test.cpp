// The program itself, headless: the one-line summary, the boot's log, determinism, options.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/game_session.h"
#include "test_support.h"

namespace {

// An exitCode of -1 means the program could not be started or did not exit normally.
struct Result {
    int exitCode = -1;
    std::string out;
};

// Runs the program through the shell, which splits the arguments at spaces. Its stderr is dropped,
// so out holds stdout alone and the summary's lines can be counted.
Result runProgram(const std::string& arguments) {
    std::string command = std::string(SHAMBLE_BINARY) + " " + arguments + " 2>/dev/null";
    Result result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
    int status = pclose(pipe);
    // pclose returns a wait status, not the exit code, which has to be taken out of it and exists
    // only after a normal exit.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// Counts newline characters, so a last line without one is not counted.
int countLines(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

// Without a display the program runs headless and says so, the failed window counted among the
// summary's warnings, even where SDL could draw into its invisible "offscreen" window; a driver
// asked for by name is used (the "dummy" one then fails for want of GL, and is reported the same).
TEST(Headless, WithoutADisplayTheProgramRunsHeadlessAndCountsTheWarning) {
    struct Case {
        const char* videoDriver;  // SDL_VIDEODRIVER, "" for unset
        bool headless;
    };
    for (const Case& c : {Case{"", true}, Case{"dummy", true}, Case{"offscreen", false}}) {
        SCOPED_TRACE(std::string("SDL_VIDEODRIVER=") + c.videoDriver);
        test::TempFolder save;
        test::ProgramSetup setup;
        // Clears the display settings of the machine running the test, which would otherwise
        // decide the result.
        setup.unsetEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        // A named driver is set only for the cases that have one; the null sound driver spares
        // those runs a real audio device.
        if (*c.videoDriver) setup.setEnv = {{"SDL_VIDEODRIVER", c.videoDriver}, {"ALSOFT_DRIVERS", "null"}};
        // --headless is left out on purpose: the program has to fall back to it by itself.
        const test::ProgramRun r = test::runGame({"--fixed-step", "--frames", "60", "--save-dir", save.path(), "--assets",
                                                  SHAMBLE_TEST_ASSETS}, setup);
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const bool saidHeadless = r.err.find("running headless") != std::string::npos;
        EXPECT_EQ(saidHeadless, c.headless) << r.err;
        if (c.headless) {
            EXPECT_NE(r.err.find("WARNING: No "), std::string::npos) << r.err;
            // The comma is part of the match, so 10 or 12 warnings don't pass as 1.
            EXPECT_NE(r.out.find("\"warnings\": 1,"), std::string::npos) << r.out << r.err;
        }
    }
}

// 600 frames must read as 10.000 seconds, that is 60 frames to a second. The number of warnings is
// left open; only its key is looked for.
TEST(Headless, BootReachesTheMainMenuWithOneSummaryLine) {
    test::TempFolder save;
    Result r = runProgram("--headless --seed 1 --frames 600 --save-dir " + save.path() + " --assets " +
                          SHAMBLE_TEST_ASSETS);
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_EQ(countLines(r.out), 1) << r.out;
    for (const char* expected : {"\"frames\": 600", "\"seconds\": 10.000", "\"flow\": \"MainMenu\"", "\"screen\": 0",
                                 "\"loader\": false", "\"errors\": 0", "\"warnings\": "}) {
        EXPECT_NE(r.out.find(expected), std::string::npos) << expected << " in " << r.out;
    }
    // The log file shows the boot's progress numbers in order, the locale line after 40.
    std::ifstream logFile(save.file("shamble.log"));
    std::vector<std::string> progress;
    std::string line;
    int localeAfter = -1;
    while (std::getline(logFile, line)) {
        // rfind at position 0 tests for a prefix, and 15 is that prefix's length, so only the
        // number is kept.
        if (line.rfind("Boot progress: ", 0) == 0) progress.push_back(line.substr(15));
        // Records how many progress lines came before the locale line: 10, 13, 16, 20, 30 and 40
        // make 6. The whole line must match, its trailing space included.
        if (line == "Country:  Europe: False Language: ") localeAfter = static_cast<int>(progress.size());
    }
    EXPECT_EQ(progress, (std::vector<std::string>{"10", "13", "16", "20", "30", "40", "50", "60", "70", "80", "90",
                                                  "100"}));
    EXPECT_EQ(localeAfter, 6);
}

TEST(Headless, SameSeedSameSummary) {
    // Each run has its own folder, so the second can't start from what the first one saved.
    test::TempFolder a, b;
    std::string common = std::string(" --headless --frames 420 --assets ") + SHAMBLE_TEST_ASSETS;
    Result first = runProgram("--seed 9 --save-dir " + a.path() + common);
    Result second = runProgram("--seed 9 --save-dir " + b.path() + common);
    // Frame times are measured and differ between equal runs, so they are taken out before
    // comparing.
    EXPECT_EQ(test::withoutFrameTimes(first.out), test::withoutFrameTimes(second.out));
    EXPECT_NE(first.out.find("\"frame_ms\""), std::string::npos);
    // Two runs that both printed nothing would also compare equal; this rules that out.
    EXPECT_FALSE(first.out.empty());
}

TEST(Headless, CommandLineAnswersHelpVersionAndErrors) {
    Result help = runProgram("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--headless", "--seed", "--frames", "--save-dir", "--assets", "--version"}) {
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    }
    Result version = runProgram("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_NE(version.out.find("1.2"), std::string::npos);
    EXPECT_NE(runProgram("--frames notanumber").exitCode, 0);
    EXPECT_NE(runProgram("--no-such-option").exitCode, 0);
}

// Checks the numbers as drawn on screen, where the boot test above reads them from the log.
TEST(Headless, ProgressNumbersAreShownInBootOrder) {
    test::TempFolder save;
    app::SessionOptions options;
    options.assetFolder = SHAMBLE_TEST_ASSETS;
    options.saveFolder = save.path();
    options.echoLog = false;
    app::GameSession session(std::move(options));
    // The cast relies on the session having been built with the headless renderer, whose recorded
    // draws are read below.
    auto& renderer = static_cast<engine::backends::headless::NullRenderer&>(session.runtime().renderer());
    std::vector<std::string> shown;
    for (int f = 0; f < 600; ++f) {
        session.step();
        for (const auto& draw : renderer.lastFrame()) {
            if (draw.kind != engine::backends::headless::RecordedDraw::Kind::Text) continue;
            // A number stays up for many frames, so a text is kept only when it differs from the
            // last one. Other text drawn in these 600 frames would also land in the list and fail
            // the comparison.
            if (shown.empty() || shown.back() != draw.text.text) shown.push_back(draw.text.text);
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "13", "16", "20", "30", "40", "50", "60", "70", "80", "90", "100"}));
    app::Summary summary = session.summary();
    EXPECT_EQ(summary.flow, "MainMenu");
    EXPECT_FALSE(summary.loader);
}

// The quotes and the newline in the failure text must come out as backslash escapes, since a raw
// newline would split the summary. The fields left unset show their defaults, "None" and -1.
TEST(Summary, JsonEscapesAndStaysOneLine) {
    app::Summary s;
    s.bootFailure = "no template \"X\"\nsecond line";
    std::string json = app::toJson(s);
    EXPECT_EQ(json.find('\n'), std::string::npos);
    EXPECT_NE(json.find("\\\"X\\\"\\nsecond"), std::string::npos) << json;
    EXPECT_NE(json.find("\"flow\": \"None\""), std::string::npos);
    EXPECT_NE(json.find("\"screen\": -1"), std::string::npos);
}

}  // namespace
