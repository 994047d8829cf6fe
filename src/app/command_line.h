// The game's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
    bool headless = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::optional<std::uint64_t> frames;
    std::string saveFolder;
    std::string assetFolder;
    // Run options: a trip straight after the boot, played by the bot or by scripted touches.
    std::optional<int> trip;
    bool bot = false;
    std::string touchScript;
};

// Parses argv; on --help, --version or an error it prints and returns the exit code to use.
std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out);

}  // namespace app
