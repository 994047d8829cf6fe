// A fuzz target's game runtime over a save folder of its own, made once per process and removed
// when the process ends: tmpfs when there is one, since the loaders' copies and saves sync their
// files.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/runtime.h"
#include "flow/game_statics.h"

namespace fuzz {

struct SaveFolderHarness {
    std::string folder;
    std::unique_ptr<engine::Runtime> runtime;

    // The folder is "<aPrefix>-<process id>".
    explicit SaveFolderHarness(const std::string& aPrefix) {
        std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        folder = (base / (aPrefix + "-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder);
        resetGameStatics();
        engine::RuntimeOptions options;
        options.saveFolder = folder;
        options.echoLog = false;
        options.logToFile = false;
        runtime = std::make_unique<engine::Runtime>(std::move(options));
    }
    ~SaveFolderHarness() {
        runtime.reset();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
};

}  // namespace fuzz
