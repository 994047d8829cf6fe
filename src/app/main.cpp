// Entry point: reads the command line, picks the backends and runs the frame loop.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/run_driver.h"
#include "app/window_loop.h"
#include "engine/backends/sdl/pref_path.h"

namespace {

std::filesystem::path programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

app::SessionOptions sessionOptions(const app::CommandLine& cli) {
    app::SessionOptions options;
    options.seed = cli.seed;
    options.assetFolder = cli.assetFolder.empty() ? programFolder() / "assets" : std::filesystem::path(cli.assetFolder);
    options.saveFolder = cli.saveFolder.empty() ? engine::backends::sdl::preferencePath() : cli.saveFolder;
    if (options.saveFolder.empty()) options.saveFolder = (std::filesystem::current_path() / "save").string();
    options.scene = cli.scene;
    if (!cli.missions.empty()) options.missions = cli.missions == "on";
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine cli;
    if (auto exitCode = app::parseCommandLine(argc, argv, cli)) return *exitCode;

    if (!cli.headless) {
        if (auto exitCode = app::runWindowed(cli, sessionOptions(cli))) return *exitCode;
        std::fprintf(stderr, "shamble: no window could be opened; running headless\n");
    }
    app::GameSession session(sessionOptions(cli));
    const app::Summary summary = app::runSession(session, {cli.trip, cli.bot, cli.touchScript}, cli.frames);
    std::printf("%s\n", app::toJson(summary).c_str());
    return 0;
}
