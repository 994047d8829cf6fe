// Where the game keeps its saves: the folder named on the command line, else the desktop's
// own place for application data. Never the working folder: when no place can be had the
// game plays without saving and says why.
#pragma once

#include <functional>
#include <string>

namespace app {

// Reads one environment variable; null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;
EnvLookup processEnvironment();

struct SaveFolderChoice {
    std::string folder;   // absolute, ending in "/"; empty when there is none
    std::string problem;  // why there is none
};

// The data folder by the XDG rules: $XDG_DATA_HOME/shamble-road/ when that is an absolute
// path, else $HOME/.local/share/shamble-road/ when HOME is absolute; an empty or relative
// value is ignored.
SaveFolderChoice xdgSaveFolder(const EnvLookup& env);

// `given` (--save-dir, made absolute) when not empty; else with a window SDL's preference
// path (`preferencePath`, which takes XDG_DATA_HOME as it stands: used only when that is
// unset or absolute), else the XDG rules.
SaveFolderChoice chooseSaveFolder(const std::string& given, bool window, const EnvLookup& env,
                                  const std::function<std::string()>& preferencePath);

}  // namespace app
