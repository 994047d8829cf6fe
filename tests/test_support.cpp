#include "test_support.h"

#include <unistd.h>

#include <atomic>

namespace test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    auto base = std::filesystem::temp_directory_path() /
                ("shamble-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(base);
    path_ = base.string();
}

TempFolder::~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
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
    runtime_.reset();
    resetGameStatics();
}

}  // namespace test
