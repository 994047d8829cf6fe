// What the command line points at, checked before the game starts, so a wrong path or a bad
// file is named in one line instead of playing on without it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/backends/headless/touch_script.h"

namespace engine {
class Log;
}

namespace app {

// Why the asset folder cannot hold the game ("... does not exist", "... is empty"); "" when fine.
std::string assetFolderProblem(const std::filesystem::path& folder);

// Reads and parses a touch script; false with "FILE: why" or "FILE: line N: why" in `error`.
bool loadTouchScript(const std::string& path, engine::backends::headless::TouchScript& script, std::string* error);
// The same as the session starts: null (and an ERROR in its log) when it cannot be read or parsed.
std::shared_ptr<engine::backends::headless::TouchScript> loadTouchScript(const std::string& path, engine::Log& log);

// One line for each --screenshot that will never be taken: none are in headless runs, and
// none past the last frame of --frames.
std::vector<std::string> droppedScreenshots(const CommandLine& cli, bool window);

// One line when --news-url is given to a headless run: it has no web, so no news is fetched.
std::vector<std::string> droppedNewsUrl(const CommandLine& cli, bool window);

}  // namespace app
