#include "app/command_line.h"

#include <CLI/CLI.hpp>

namespace app {

std::optional<int> parseCommandLine(int argc, char** argv, CommandLine& out) {
    CLI::App cli{"Shamble Road: a first-person run down a zombie-infested road."};
    cli.set_version_flag("--version", std::string("shamble ") + SHAMBLE_VERSION);
    cli.add_flag("--headless", out.headless, "Run without a window or sound device (fixed 1/60 s steps)");
    cli.add_option("--seed", out.seed, "Seed of the shared random generator")->each([&](const std::string&) {
        out.seedGiven = true;
    });
    cli.add_option("--frames", out.frames, "Stop after this many frames");
    cli.add_option("--save-dir", out.saveFolder, "Folder for save files (default: the desktop's preference folder)");
    cli.add_option("--assets", out.assetFolder, "Asset folder (default: assets next to the program)");
    cli.add_option("--trip", out.trip, "Start a trip of this many metres straight after the boot")
        ->check(CLI::IsMember({50, 75, 100}));
    cli.add_flag("--bot", out.bot, "Let the built-in bot play the trip");
    cli.add_option("--touches", out.touchScript, "Feed scripted touches from this file (FRAME down|move X Y, FRAME up)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return cli.exit(error);
    }
    return std::nullopt;
}

}  // namespace app
