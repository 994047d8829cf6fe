// The layer check run on small trees: a clean one passes, and each tree with one fault (an
// include that goes up, one written relative to its file, a third-party header in game code or
// SDL in the drawing backend, game code including a backend folder added later, a header that
// does not open with its purpose, a single-letter alias with two meanings) fails with a line
// naming that fault.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

#include <sys/wait.h>

namespace {

struct CheckResult {
    int status = -1;
    std::string output;
};

CheckResult runCheck(const std::string& tree) {
    const std::string command = std::string(SHAMBLE_SOURCE_DIR) + "/tools/check_layers " + SHAMBLE_TEST_FIXTURES +
                                "/layers/" + tree + " 2>&1";
    CheckResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.output += buffer.data();
    const int raw = pclose(pipe);
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return result;
}

struct FaultCase {
    const char* tree;
    const char* expected;
};

class LayerCheckFault : public testing::TestWithParam<FaultCase> {};

TEST_P(LayerCheckFault, FailsAndNamesTheFault) {
    const CheckResult result = runCheck(GetParam().tree);
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find(GetParam().expected), std::string::npos) << result.output;
    EXPECT_EQ(result.output.find("layers: ok"), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(
    Trees, LayerCheckFault,
    testing::Values(FaultCase{"upward", "core/data.h:3: #include \"run/runner.h\": core/ includes run/, a layer above it"},
                    FaultCase{"relative", "ui/button.cpp:1: #include \"../core/data.h\": relative include"},
                    FaultCase{"stb", "progression/shop.cpp:1: #include <stb_image.h>: stb header outside its backend"},
                    // The drawing and sound backends are shared with the browser build: no SDL there.
                    FaultCase{"sdlingl", "engine/backends/gl/text.cpp:1: #include <SDL_ttf.h>: SDL header outside its "
                                         "backend (engine/backends/sdl)"},
                    // The browser's API is its backends' and the app's, never a screen's.
                    FaultCase{"emscripten", "screens/sub_main.cpp:1: #include <emscripten/html5.h>: emscripten header "
                                            "outside its backend"},
                    // A backend folder the check has never heard of is a backend all the same.
                    FaultCase{"newbackend", "run/runner.cpp:2: #include \"engine/backends/browser/canvas.h\": game code "
                                            "includes a backend (engine/backends/browser/)"},
                    FaultCase{"noopening", "header rule: core/data.h:1: the header does not open with a comment"},
                    FaultCase{"aliases", "naming rule: alias L has 2 meanings: clLevels at core/levels.cpp:2, clTexts at "
                                         "ui/menu.cpp:3"}),
    [](const testing::TestParamInfo<FaultCase>& test) { return std::string(test.param.tree); });

TEST(LayerCheck, ACleanTreePasses) {
    const CheckResult result = runCheck("clean");
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find("layers: ok"), std::string::npos) << result.output;
}

}  // namespace
