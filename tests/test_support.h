// Shared test fixture: a fresh runtime (headless backends, captured log, a temp save folder)
// and fresh game statics for every test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/game_session.h"
#include "engine/backends/headless/null_renderer.h"
#include "engine/runtime.h"
#include "flow/game_statics.h"

namespace test {

// A new folder under the system temp folder, named PREFIX-XXXXXX; throws when none can be made.
std::string makeNewTempFolder(const std::string& prefix);

// A temp folder of its own (never one left by another run), removed at the end of the test.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A program run to its end: exit code (-1 when a signal ended it), stdout and stderr.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};
struct ProgramSetup {
    std::string workingFolder;                                  // "" keeps the test's own
    std::vector<std::string> unsetEnv;                          // variables removed
    std::vector<std::pair<std::string, std::string>> setEnv;    // variables set (may be "")
};
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const ProgramSetup& setup = {});
// The game itself (build/shamble).
ProgramRun runGame(const std::vector<std::string>& arguments, const ProgramSetup& setup = {});
// Every entry of a folder, recursively, as paths relative to it.
std::vector<std::string> listFolder(const std::string& folder);

// A PCM WAV file of `seconds` of silent 16-bit mono at 8 kHz, header and data.
std::vector<std::uint8_t> silentWav(float seconds);

// Options of a headless game for tests: the built assets, this save folder, a captured log.
app::SessionOptions sessionOptions(const std::string& saveFolder);

class RuntimeTest : public ::testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    engine::Runtime& rt() { return *runtime_; }
    engine::Scene& scene() { return runtime_->scene(); }
    engine::Log& log() { return runtime_->log(); }
    engine::backends::headless::NullRenderer& renderer() {
        return static_cast<engine::backends::headless::NullRenderer&>(runtime_->renderer());
    }
    // One frame of 1/60 s.
    void step(double seconds = 1.0 / 60.0) { runtime_->step(seconds); }
    void steps(int frames, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < frames; ++i) step(seconds);
    }

    TempFolder saveFolder_;
    std::unique_ptr<engine::Runtime> runtime_;
};

// A summary line without its "frame_ms" object: frame times are the machine's, not the game's,
// so two runs of the same game differ only there.
std::string withoutFrameTimes(const std::string& aSummary);

}  // namespace test
