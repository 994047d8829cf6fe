// Where the saves go when the command line names no folder: the XDG rules, SDL's preference
// path with a window, and never the working folder.
#include "app/save_folder.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

namespace {

app::EnvLookup environment(std::map<std::string, std::optional<std::string>> values) {
    return [values = std::move(values)](const char* name) -> const char* {
        auto it = values.find(name);
        return it == values.end() || !it->second ? nullptr : it->second->c_str();
    };
}

TEST(SaveFolder, XdgRules) {
    using Env = std::map<std::string, std::optional<std::string>>;
    struct Case {
        const char* name;
        Env env;
        const char* folder;   // "" when there is none
        const char* problem;  // part of the reason when there is none
    };
    const Case cases[] = {
        {"data home set", {{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/shamble-road/", ""},
        {"data home with a slash", {{"XDG_DATA_HOME", "/data/"}}, "/data/shamble-road/", ""},
        {"data home empty", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/shamble-road/", ""},
        {"data home relative", {{"XDG_DATA_HOME", "data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/shamble-road/", ""},
        {"only home", {{"HOME", "/home/p"}}, "/home/p/.local/share/shamble-road/", ""},
        {"nothing set", {}, "", "XDG_DATA_HOME is not set and HOME is not set"},
        {"home empty", {{"HOME", ""}}, "", "HOME is not set"},
        {"home relative", {{"XDG_DATA_HOME", "x"}, {"HOME", "p"}}, "",
         "XDG_DATA_HOME is not an absolute path and HOME is not an absolute path"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const app::SaveFolderChoice choice = app::xdgSaveFolder(environment(c.env));
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_NE(choice.problem.find(c.problem), std::string::npos) << choice.problem;
        EXPECT_EQ(choice.folder.empty(), !choice.problem.empty());
    }
}

TEST(SaveFolder, TheCommandLineFirstThenThePreferencePathWithAWindow) {
    using Env = std::map<std::string, std::optional<std::string>>;
    int asked = 0;
    auto sdl = [&asked] {
        ++asked;
        return std::string("/sdl/pref/shamble-road/");
    };
    const Env usual{{"HOME", "/home/p"}};
    EXPECT_EQ(app::chooseSaveFolder("/given", true, environment(usual), sdl).folder, "/given/");
    EXPECT_EQ(app::chooseSaveFolder("/given/../other/", false, environment(usual), sdl).folder, "/other/");
    EXPECT_EQ(asked, 0);
    // A relative --save-dir is made absolute once, at start.
    const std::string relative = app::chooseSaveFolder("saves", false, environment(usual), sdl).folder;
    EXPECT_EQ(relative.front(), '/');
    EXPECT_EQ(relative.substr(relative.size() - 7), "/saves/");

    EXPECT_EQ(app::chooseSaveFolder("", true, environment(usual), sdl).folder, "/sdl/pref/shamble-road/");
    EXPECT_EQ(app::chooseSaveFolder("", false, environment(usual), sdl).folder, "/home/p/.local/share/shamble-road/");
    EXPECT_EQ(asked, 1);
    // SDL takes XDG_DATA_HOME as it stands ("" would give "/shamble-road/"): not asked then.
    EXPECT_EQ(app::chooseSaveFolder("", true, environment({{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}), sdl).folder,
              "/home/p/.local/share/shamble-road/");
    EXPECT_EQ(app::chooseSaveFolder("", true, environment({{"XDG_DATA_HOME", "rel"}, {"HOME", "/home/p"}}), sdl).folder,
              "/home/p/.local/share/shamble-road/");
    EXPECT_EQ(asked, 1);
    // SDL with no answer, or a relative one: the XDG rules.
    auto none = [] { return std::string(); };
    EXPECT_EQ(app::chooseSaveFolder("", true, environment(usual), none).folder, "/home/p/.local/share/shamble-road/");
    auto relativeSdl = [] { return std::string("pref/"); };
    EXPECT_EQ(app::chooseSaveFolder("", true, environment(usual), relativeSdl).folder,
              "/home/p/.local/share/shamble-road/");
    // No place at all, window or not.
    for (bool window : {false, true}) {
        const app::SaveFolderChoice choice = app::chooseSaveFolder("", window, environment({}), sdl);
        EXPECT_TRUE(choice.folder.empty());
        EXPECT_FALSE(choice.problem.empty());
    }
}

}  // namespace
