/*
 * Settles the save folder by trying sources in order and returns either a folder or the reason
 * there is none. Environment and preference path come in as functions, so the choice depends only
 * on what the caller passes.
 */
#include "app/save_folder.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {

constexpr const char* kFolderName = "shamble-road";

bool absolute(const char* value) { return value && value[0] == '/'; }

// An empty string stays empty: a slash added to it would name the root folder.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

EnvLookup processEnvironment() {
    return [](const char* name) -> const char* { return std::getenv(name); };
}

SaveFolderChoice xdgSaveFolder(const EnvLookup& env) {
    SaveFolderChoice choice;
    const char* dataHome = env("XDG_DATA_HOME");
    if (absolute(dataHome)) {
        choice.folder = withSlash(withSlash(dataHome) + kFolderName);
        return choice;
    }
    const char* home = env("HOME");
    if (absolute(home)) {
        choice.folder = withSlash(withSlash(home) + ".local/share/" + kFolderName);
        return choice;
    }
    // An empty variable is reported as not set, a relative one as not absolute.
    choice.problem = std::string(dataHome && *dataHome ? "XDG_DATA_HOME is not an absolute path" : "XDG_DATA_HOME is not set") +
                     " and " + (home && *home ? "HOME is not an absolute path" : "HOME is not set");
    return choice;
}

SaveFolderChoice chooseSaveFolder(const std::string& given, bool window, const EnvLookup& env,
                                  const std::function<std::string()>& preferencePath) {
    if (!given.empty()) {
        std::error_code ec;
        std::filesystem::path folder = std::filesystem::absolute(given, ec);
        SaveFolderChoice choice;
        if (ec) {
            choice.problem = "--save-dir \"" + given + "\": " + ec.message();
        } else {
            // Dots are resolved in the text alone, without looking at the disk: "/a/b/../c"
            // becomes "/a/c/".
            choice.folder = withSlash(folder.lexically_normal().string());
        }
        return choice;
    }
    SaveFolderChoice xdg = xdgSaveFolder(env);
    const char* dataHome = env("XDG_DATA_HOME");
    // An empty XDG_DATA_HOME is set but not absolute, so it skips the preference path and leaves
    // the XDG result.
    if (window && preferencePath && (!dataHome || absolute(dataHome)) && !xdg.folder.empty()) {
        std::string pref = preferencePath();
        if (absolute(pref.c_str())) return {withSlash(pref), {}};
    }
    return xdg;
}

}  // namespace app
