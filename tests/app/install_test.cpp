// The game as a player gets it: installed under a temporary root (DESTDIR) at a prefix other
// than the one it was built for, and as the Debian package unpacked with dpkg -x. Each copy is
// started headless from an empty folder with a fresh HOME: it must find its assets, reach the
// main menu without an error, save under that HOME and leave its working folder alone.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct Result {
    int exitCode = -1;
    std::string out;
    std::string err;
    // What a failure shows: the command's own words, both streams.
    std::string said() const { return "stdout:\n" + out + "\nstderr:\n" + err; }
};

std::string shellQuoted(const fs::path& path) { return "'" + path.string() + "'"; }
std::string readFile(const fs::path& path);

// Runs a shell command; its stdout and stderr are kept apart, so that a failing outside command
// (CPack, dpkg-deb) shows why in the test's failure.
Result run(const std::string& command) {
    test::TempFolder capture;
    const fs::path errors = fs::path(capture.path()) / "stderr.txt";
    const std::string full = command + " 2>" + shellQuoted(errors);
    Result result;
    FILE* pipe = popen(full.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe)) result.out += buffer.data();
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = readFile(errors);
    return result;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A PNG's width and height from its header, or 0, 0.
std::pair<int, int> pngSize(const fs::path& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
    auto word = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return {word(16), word(20)};
}

std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

class InstalledGame : public ::testing::Test {
protected:
    void SetUp() override { resetGameStatics(); }

    // Starts `program` headless from an empty folder with a fresh HOME (and XDG_DATA_HOME as
    // given, empty for unset) and checks the boot and that it saved in `expectedSaves`.
    void bootsCleanly(const fs::path& program, const std::string& xdgDataHome, const fs::path& expectedSaves) {
        test::TempFolder work;
        const std::string env = "env -u XDG_DATA_HOME HOME=" + shellQuoted(home_.path()) +
                                (xdgDataHome.empty() ? "" : " XDG_DATA_HOME=" + shellQuoted(xdgDataHome));
        const Result r = run("cd " + shellQuoted(work.path()) + " && " + env + " " + shellQuoted(program) +
                             " --headless --seed 1 --frames 600");
        const std::string& log = r.err;
        ASSERT_EQ(r.exitCode, 0) << r.out << log;
        for (const char* expected : {"\"flow\": \"MainMenu\"", "\"loader\": false", "\"errors\": 0", "\"warnings\": 0"}) {
            EXPECT_NE(r.out.find(expected), std::string::npos) << expected << " in " << r.out << log;
        }
        EXPECT_EQ(log.find("ERROR"), std::string::npos) << log;
        EXPECT_TRUE(entries(work.path()).empty()) << "wrote into its working folder: " << entries(work.path()).front();
        // Saves follow the desktop's rules: XDG_DATA_HOME when set, else ~/.local/share.
        EXPECT_TRUE(fs::is_regular_file(expectedSaves / "profiles.dat")) << expectedSaves;
        EXPECT_TRUE(fs::is_regular_file(expectedSaves / "shamble.log")) << expectedSaves;
    }

    void bootsWithAnyDataHome(const fs::path& program) {
        SCOPED_TRACE(program.string());
        {
            SCOPED_TRACE("XDG_DATA_HOME unset");
            bootsCleanly(program, "", fs::path(home_.path()) / ".local/share/shamble-road");
        }
        {
            SCOPED_TRACE("XDG_DATA_HOME set");
            test::TempFolder data;
            bootsCleanly(program, data.path(), fs::path(data.path()) / "shamble-road");
        }
    }

    test::TempFolder home_;
};

TEST_F(InstalledGame, InstallsUnderAMovedPrefixAndStartsFromThere) {
    test::TempFolder root;
    const fs::path prefix = fs::path(root.path()) / "opt/games";
    // The build was configured for another prefix: a moved install must still find its assets.
    const Result install = run("DESTDIR=" + shellQuoted(root.path()) + " " + shellQuoted(SHAMBLE_CMAKE) + " --install " +
                               shellQuoted(SHAMBLE_BUILD_DIR) + " --prefix /opt/games");
    ASSERT_EQ(install.exitCode, 0) << install.said();

    const fs::path share = prefix / "share";
    for (const char* file : {"shamble-road/Data/PatternDefs.txt", "shamble-road/Fonts/Display.otf",
                             "shamble-road/Fonts/Body.ttf", "shamble-road/Fonts/Chinese.ttc",
                             "shamble-road/Sounds/manifest.txt", "shamble-road/Musics/manifest.txt",
                             "shamble-road/SplashScreens/Splash_iPhone6.png", "man/man6/shamble.6.gz",
                             "doc/shamble-road/copyright", "doc/shamble-road/changelog.gz"}) {
        EXPECT_TRUE(fs::is_regular_file(share / file)) << file;
    }
    const std::string id = SHAMBLE_APP_ID;
    EXPECT_TRUE(fs::is_regular_file(share / "applications" / (id + ".desktop")));
    EXPECT_TRUE(fs::is_regular_file(share / "metainfo" / (id + ".metainfo.xml")));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string side = std::to_string(size);
        const fs::path icon = share / "icons/hicolor" / (side + "x" + side) / "apps" / (id + ".png");
        EXPECT_EQ(pngSize(icon), std::make_pair(size, size)) << icon;
    }
    EXPECT_FALSE(fs::exists(share / "shamble-road/README.md")) << "the asset folder's notes are for developers";

    ASSERT_TRUE(fs::is_regular_file(prefix / "bin/shamble"));
    bootsWithAnyDataHome(prefix / "bin/shamble");
}

TEST_F(InstalledGame, DebianPackageUnpacksToAGameThatFindsItsAssets) {
    test::TempFolder out, root;
    const Result pack = run(shellQuoted(SHAMBLE_CPACK) + " --config " + shellQuoted(fs::path(SHAMBLE_BUILD_DIR) / "CPackConfig.cmake") +
                            " -B " + shellQuoted(out.path()));
    ASSERT_EQ(pack.exitCode, 0) << pack.said();
    fs::path deb;
    for (const auto& entry : fs::directory_iterator(out.path())) {
        if (entry.path().extension() == ".deb") deb = entry.path();
    }
    ASSERT_FALSE(deb.empty()) << pack.said();
    EXPECT_EQ(deb.filename().string().rfind("shamble-road_" SHAMBLE_PROJECT_VERSION "_", 0), 0u) << deb;

    // Dependencies come from the libraries the program links, each with its minimum version.
    const Result depends = run("dpkg-deb -f " + shellQuoted(deb) + " Depends");
    ASSERT_EQ(depends.exitCode, 0) << depends.said();
    for (const char* library : {"libsdl2-2.0-0 (>=", "libopenal1 (>=", "libcurl4 (>=", "libc6 (>="}) {
        EXPECT_NE(depends.out.find(library), std::string::npos) << library << " in " << depends.out;
    }
    // Text is drawn with stb_truetype, built in: no font library is asked for.
    EXPECT_EQ(depends.out.find("libsdl2-ttf"), std::string::npos) << depends.out;
    // What SDL opens at run time is named too: the GL dispatchers for X11 and Wayland, and
    // Mesa's drivers as a recommendation.
    for (const char* library : {"libgl1", "libegl1"}) {
        EXPECT_TRUE(std::regex_search(depends.out, std::regex(std::string("(^|, )") + library + "($|[ ,\n])")))
            << library << " in " << depends.out;
    }
    EXPECT_EQ(run("dpkg-deb -f " + shellQuoted(deb) + " Recommends").out, "libgl1-mesa-dri\n");
    EXPECT_EQ(run("dpkg-deb -f " + shellQuoted(deb) + " Section").out, "games\n");

    const Result unpack = run("dpkg-deb -x " + shellQuoted(deb) + " " + shellQuoted(root.path()));
    ASSERT_EQ(unpack.exitCode, 0) << unpack.said();
    // Debian keeps games in /usr/games; the program finds /usr/share/shamble-road from there.
    const fs::path program = fs::path(root.path()) / "usr/games/shamble";
    ASSERT_TRUE(fs::is_regular_file(program));
    EXPECT_FALSE(fs::exists(fs::path(root.path()) / "usr/bin"));
    EXPECT_TRUE(fs::is_regular_file(fs::path(root.path()) / "usr/share/shamble-road/Fonts/Body.ttf"));
    // Built with Debian's hardening flags: the stack protector and _FORTIFY_SOURCE's checked
    // calls are imported, and the relocations are read-only and bound at load. (The Debug and
    // sanitizer builds go without the first two: their packages are not for players.)
    const Result symbols = run("readelf --dyn-syms -W " + shellQuoted(program));
    ASSERT_EQ(symbols.exitCode, 0) << symbols.said();
    if (SHAMBLE_HARDENED_BUILD) {
        EXPECT_NE(symbols.out.find(" __stack_chk_fail"), std::string::npos) << "no stack protector";
        EXPECT_TRUE(std::regex_search(symbols.out, std::regex(" __[a-z]+_chk(@|\\s)"))) << "no _FORTIFY_SOURCE checks";
    }
    const Result dynamic = run("readelf -d " + shellQuoted(program));
    EXPECT_NE(dynamic.out.find("BIND_NOW"), std::string::npos) << dynamic.out;
    const Result segments = run("readelf -lW " + shellQuoted(program));
    EXPECT_NE(segments.out.find("GNU_RELRO"), std::string::npos) << segments.out;
    bootsWithAnyDataHome(program);
}

// The version is the project's, in one place: the program, the metadata's release and the
// manual page all say the same.
TEST_F(InstalledGame, VersionIsTheSameEverywhere) {
    const Result version = run(shellQuoted(SHAMBLE_BINARY) + " --version");
    ASSERT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "shamble " SHAMBLE_PROJECT_VERSION "\n");

    const fs::path release = SHAMBLE_RELEASE_FILES;
    const std::string metainfo = readFile(release / (std::string(SHAMBLE_APP_ID) + ".metainfo.xml"));
    std::smatch match;
    ASSERT_TRUE(std::regex_search(metainfo, match, std::regex("<release version=\"([^\"]+)\" date=\"([0-9-]+)\"")))
        << metainfo;
    EXPECT_EQ(match[1].str(), SHAMBLE_PROJECT_VERSION);

    const Result page = run("gzip -dc " + shellQuoted(release / "shamble.6.gz"));
    ASSERT_EQ(page.exitCode, 0);
    EXPECT_EQ(page.out.rfind(".TH SHAMBLE 6 \"" + match[2].str() + "\" \"shamble " SHAMBLE_PROJECT_VERSION "\"", 0), 0u)
        << page.out.substr(0, 200);
    // The page is the program's own --help: every option it lists is there.
    const Result help = run(shellQuoted(SHAMBLE_BINARY) + " --help");
    std::regex option("--[a-z-]+");
    for (auto it = std::sregex_iterator(help.out.begin(), help.out.end(), option); it != std::sregex_iterator(); ++it) {
        std::string inRoff = std::regex_replace(it->str(), std::regex("-"), "\\-");
        EXPECT_NE(page.out.find("\\fB" + inRoff + "\\fR"), std::string::npos) << it->str();
    }
    const Result changelog = run("gzip -dc " + shellQuoted(release / "changelog.gz"));
    EXPECT_EQ(changelog.out.rfind("shamble-road (" SHAMBLE_PROJECT_VERSION ") ", 0), 0u) << changelog.out;
}

// The store's screenshots are the README's own pictures, published from docs/: each one the
// metadata names is there, at the portrait size the game is played in.
TEST_F(InstalledGame, MetadataScreenshotsAreThePicturesInDocs) {
    const std::string metainfo =
        readFile(fs::path(SHAMBLE_RELEASE_FILES) / (std::string(SHAMBLE_APP_ID) + ".metainfo.xml"));
    const std::regex image("<image>([^<]*/)?([^/<]+)</image>");
    int count = 0;
    for (auto it = std::sregex_iterator(metainfo.begin(), metainfo.end(), image); it != std::sregex_iterator(); ++it) {
        ++count;
        const fs::path picture = fs::path(SHAMBLE_SOURCE_DIR) / "docs" / (*it)[2].str();
        const std::pair<int, int> size = pngSize(picture);
        EXPECT_GT(size.first, 0) << picture << " is not a picture in docs/";
        EXPECT_LT(size.first, size.second) << picture << " is not portrait";
    }
    EXPECT_GE(count, 3) << metainfo;
}

}  // namespace
