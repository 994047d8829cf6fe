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

std::vector<std::uint8_t> silentWav(float seconds) {
    std::uint32_t data = static_cast<std::uint32_t>(seconds * 8000) * 2;
    std::vector<std::uint8_t> b;
    auto put = [&](const char* text) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(text[i]));
    };
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    put("RIFF");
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
    runtime_.reset();
    resetGameStatics();
}

std::string withoutFrameTimes(const std::string& aSummary) {
    const std::string key = ", \"frame_ms\": {";
    const auto at = aSummary.find(key);
    if (at == std::string::npos) return aSummary;
    const auto end = aSummary.find('}', at + key.size());
    return end == std::string::npos ? aSummary : aSummary.substr(0, at) + aSummary.substr(end + 1);
}

}  // namespace test
