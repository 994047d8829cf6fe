/*
 * Gives tests folders of their own, child processes with their output captured, and a fresh
 * runtime for each fixture. A child writes to files in a temp folder, not to pipes, so it cannot
 * block on a full pipe while the parent waits for it. Linking this code in also registers a
 * listener that fails a test whose engine calls found no runtime.
 */
#include "test_support.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace test {

namespace {
// Fails the test in which any engine accessor was reached with no runtime: the fixture, the
// code under test and the fixture's teardown all count.
class MissingRuntimeCheck : public ::testing::EmptyTestEventListener {
    // The count is dropped here, so calls made before this test are not charged to it.
    void OnTestStart(const ::testing::TestInfo&) override { engine::Runtime::takeMissingCalls(); }
    // Googletest calls end events in reverse order of registration, so this failure is added
    // before the default printer reports the result.
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (int calls = engine::Runtime::takeMissingCalls()) {
            ADD_FAILURE() << calls << " engine accessor call(s) found no runtime (see the ERROR lines above)";
        }
    }
};
// The initialiser runs before main, which registers the listener without a call from the tests.
// Googletest owns the listener and deletes it.
const bool kMissingRuntimeChecked = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new MissingRuntimeCheck);
    return true;
}();
}  // namespace

std::string makeNewTempFolder(const std::string& prefix) {
    // mkdtemp makes a folder that was not there: a run killed before its clean-up leaves its
    // folders behind, and a later test must never start in one of them (a process id comes
    // round again, a random number can too).
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    // mkdtemp writes the chosen letters over the X's in place, so afterwards `pattern` is the real
    // path.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::filesystem::filesystem_error("cannot make a temp folder", pattern,
                                                std::error_code(errno, std::generic_category()));
    }
    return pattern;
}

TempFolder::TempFolder() : path_(makeNewTempFolder("shamble-test")) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of a destructor, which would
    // end the whole test program.
    std::filesystem::remove_all(path_, ec);
}

namespace {
// A file that cannot be opened reads as "", as when the child stopped before creating it.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

// Waits without a time limit. A failed fork gives -1 and no output; 126 means the child's folder
// or output files failed, 127 that exec did, though the program may return these codes itself.
ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments, const ProgramSetup& setup) {
    TempFolder capture;
    const std::string outPath = capture.file("out"), errPath = capture.file("err");
    // Everything the child needs is made here: between fork and exec it only makes system calls.
    std::vector<std::string> env;
    // Names about to be set are dropped first, so the child sees one value: with {"PATH", bin},
    // the inherited PATH entry goes and PATH=bin is appended. A name both unset and set ends up
    // set.
    for (char** e = environ; *e; ++e) {
        std::string entry(*e);
        std::string name = entry.substr(0, entry.find('='));
        bool dropped = std::find(setup.unsetEnv.begin(), setup.unsetEnv.end(), name) != setup.unsetEnv.end();
        for (const auto& set : setup.setEnv) dropped = dropped || set.first == name;
        if (!dropped) env.push_back(entry);
    }
    for (const auto& [name, value] : setup.setEnv) env.push_back(name + "=" + value);
    // These hold pointers into `env`, `programCopy` and `args`, which must not change before the
    // exec. Both lists end in a null pointer, as execve requires.
    std::vector<char*> envp, argv;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string programCopy = program;
    std::vector<std::string> args = arguments;
    argv.push_back(programCopy.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const char* folder = setup.workingFolder.empty() ? nullptr : setup.workingFolder.c_str();

    ProgramRun run;
    pid_t child = ::fork();
    if (child < 0) return run;
    if (child == 0) {
        // _exit skips the parent's exit handlers and its copied, unflushed stdio buffers. As the
        // folder changes first, a relative program path is looked up from there; execve does not
        // search PATH.
        if (folder && ::chdir(folder) != 0) ::_exit(126);
        int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0) ::_exit(126);
        ::dup2(out, 1);
        ::dup2(err, 2);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readAll(outPath);
    run.err = readAll(errPath);
    return run;
}

ProgramRun runGame(const std::vector<std::string>& arguments, const ProgramSetup& setup) {
    return runProgram(SHAMBLE_BINARY, arguments, setup);
}

std::vector<std::string> listFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // A folder that cannot be opened gives an empty list, and an error on the way ends the walk
    // with the names found so far.
    for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        names.push_back(std::filesystem::relative(it->path(), folder).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::uint8_t> silentWav(float seconds) {
    // The cast comes before the doubling, so the size is whole samples: 0.5 s is 4000 samples,
    // 8000 bytes. `seconds` must not be negative.
    std::uint32_t data = static_cast<std::uint32_t>(seconds * 8000) * 2;
    std::vector<std::uint8_t> b;
    auto put = [&](const char* text) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(text[i]));
    };
    // WAV numbers go low byte first: 8000 is written 40 1F 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put("RIFF");
    // Bytes after this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data chunk's header,
    // then the samples.
    u32(36 + data);
    put("WAVE");
    put("fmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(8000);
    u32(16000);
    u16(2);
    u16(16);
    put("data");
    u32(data);
    b.resize(b.size() + data, 0);
    return b;
}

app::SessionOptions sessionOptions(const std::string& saveFolder) {
    app::SessionOptions options;
    options.assetFolder = SHAMBLE_TEST_ASSETS;
    options.saveFolder = saveFolder;
    options.echoLog = false;
    options.captureLog = true;
    return options;
}

RuntimeTest::RuntimeTest() {
    resetGameStatics();
    engine::RuntimeOptions options;
    options.assetFolder = SHAMBLE_TEST_ASSETS;
    options.saveFolder = saveFolder_.path();
    options.echoLog = false;
    options.captureLog = true;
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
}

RuntimeTest::~RuntimeTest() {
    // Reset by hand, since the member would otherwise outlive this body and its teardown could
    // touch statics already reset. The save folder still exists at this point.
    runtime_.reset();
    resetGameStatics();
}

// Cuts from the comma before the key to the first closing brace, so the object must hold no nested
// one: {"a": 1, "frame_ms": {"b": 2}, "c": 3} becomes {"a": 1, "c": 3}. Without the key or the
// brace the line comes back whole.
std::string withoutFrameTimes(const std::string& aSummary) {
    const std::string key = ", \"frame_ms\": {";
    const auto at = aSummary.find(key);
    if (at == std::string::npos) return aSummary;
    const auto end = aSummary.find('}', at + key.size());
    return end == std::string::npos ? aSummary : aSummary.substr(0, at) + aSummary.substr(end + 1);
}

}  // namespace test
