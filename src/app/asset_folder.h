// Where the game's assets are when no --assets is given.
#pragma once

#include <filesystem>

namespace app {

// The assets beside the program (the build folder's layout, `make play`) when that folder is
// there, else those of an installed program: `installedRelative` from the program's folder
// (bin/ to share/shamble-road/), so a prefix moved elsewhere still finds them. When neither is
// there, the folder beside the program, which the boot then names as missing.
std::filesystem::path defaultAssetFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installedRelative);

// The installed assets relative to the installed program, as the build's install rules lay
// them out.
std::filesystem::path installedAssetsRelative();

}  // namespace app
