// Entry point: reads the command line, picks the backends and runs the frame loop.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "app/asset_folder.h"
#include "app/command_line.h"
#include "app/game_session.h"
#include "app/headless_loop.h"
#include "app/run_driver.h"
#include "app/save_folder.h"
#include "app/startup_checks.h"
#include "core/game_data.h"
#include "app/window_loop.h"
#include "engine/backends/sdl/pref_path.h"

namespace {

// Reads the running program's own link under /proc. When that cannot be read, the current
// directory stands in, so a path comes back either way.
std::filesystem::path programFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

std::filesystem::path assetFolder(const app::CommandLine& cli) {
    return cli.assetFolder.empty() ? app::defaultAssetFolder(programFolder(), app::installedAssetsRelative())
                                   : std::filesystem::path(cli.assetFolder);
}

app::SessionOptions sessionOptions(const app::CommandLine& cli, bool window) {
    app::SessionOptions options;
    options.seed = cli.seed;
    options.assetFolder = assetFolder(cli);
    const app::SaveFolderChoice save = app::chooseSaveFolder(cli.saveFolder, window, app::processEnvironment(),
                                                             engine::backends::sdl::preferencePath);
    options.saveFolder = save.folder;
    options.saveFolderProblem = save.problem;
    // Both lists of warnings join the same vector, the screenshot lines first. The news lines are
    // moved, since the list they come from is a temporary.
    options.startWarnings = app::droppedScreenshots(cli, window);
    for (std::string& line : app::droppedNewsUrl(cli, window)) options.startWarnings.push_back(std::move(line));
    options.scene = cli.scene;
    options.adsOn = cli.ads != "off";
    // An empty string means the option was not given, and the session's own default stays. The
    // language and quality below follow the same rule.
    if (!cli.missions.empty()) options.missions = cli.missions == "on";
    options.newsUrl = cli.newsUrl;
    options.storeScreenshots = cli.storeScreenshots;
    if (!cli.language.empty()) options.languageOverride = clGameData::mLanguageIndexOf(cli.language);
    if (!cli.quality.empty()) options.quality = cli.quality == "high" ? 1 : 0;
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    app::CommandLine cli;
    // A returned exit code ends the program here, before any folder or session is touched.
    if (auto exitCode = app::parseCommandLine(argc, argv, cli)) return *exitCode;
    // A wrong path stops here, named, rather than playing an empty road.
    if (const std::string problem = app::assetFolderProblem(assetFolder(cli)); !problem.empty()) {
        std::fprintf(stderr, "ERROR: %s\n", problem.c_str());
        return 2;
    }
    // The script loaded here is dropped at the end of the block. Loading it now only makes a bad
    // one stop with exit code 2 before a session exists; the later run gets the path.
    if (!cli.touchScript.empty()) {
        engine::backends::headless::TouchScript script;
        std::string error;
        if (!app::loadTouchScript(cli.touchScript, script, &error)) {
            std::fprintf(stderr, "ERROR: --touches %s\n", error.c_str());
            return 2;
        }
    }

    std::string windowProblem;
    if (!cli.headless) {
        // No exit code means the window did not come up. The program then goes on headless, with
        // the reason in windowProblem.
        if (auto exitCode = app::runWindowed(cli, sessionOptions(cli, true), windowProblem)) return *exitCode;
        std::fprintf(stderr, "shamble: no window could be opened; running headless\n");
    }
    // The options are built again because the save folder and the warnings depend on the window
    // flag.
    app::SessionOptions headless = sessionOptions(cli, false);
    if (!windowProblem.empty()) headless.startWarnings.insert(headless.startWarnings.begin(), windowProblem);
    app::GameSession session(std::move(headless));
    // A tutorial with no trip named gets 50 metres, while a tutorial with 75 keeps 75. Without
    // either, the trip stays empty.
    const app::Summary summary = app::runSession(session, {cli.tutorial && !cli.trip ? std::optional<int>(50) : cli.trip, cli.bot, cli.touchScript, cli.tutorial,
                                   app::RunDriver::weaponOfName(cli.weapon)},
                         cli.frames);
    std::printf("%s\n", app::toJson(summary).c_str());
    return 0;
}
