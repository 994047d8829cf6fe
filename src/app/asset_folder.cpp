/*
 * Picks the asset folder by probing the disk, with the installed location fixed at build time by a
 * macro.
 */
#include "app/asset_folder.h"

namespace app {

std::filesystem::path defaultAssetFolder(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& installedRelative) {
    // With an error code, a folder that cannot be checked counts as absent instead of throwing.
    std::error_code ec;
    const std::filesystem::path beside = programFolder / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside;
    const std::filesystem::path installed = (programFolder / installedRelative).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
    return beside;
}

std::filesystem::path installedAssetsRelative() { return SHAMBLE_INSTALLED_ASSETS; }

}  // namespace app
