// Where the program looks for its assets without --assets: its build folder's layout, else the
// installed one relative to the program, wherever the prefix was moved.
#include "app/asset_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

struct Layout {
    const char* name;
    bool besideProgram;  // bin/assets/ exists
    bool installed;      // share/shamble-road/ exists
    const char* expected;  // relative to the prefix
};

void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

class AssetFolder : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override { resetGameStatics(); }
    test::TempFolder prefix_;
};

TEST_P(AssetFolder, PicksTheLayoutThatIsThere) {
    const Layout& layout = GetParam();
    const fs::path prefix = prefix_.path();
    fs::create_directories(prefix / "bin");
    if (layout.besideProgram) fs::create_directories(prefix / "bin" / "assets");
    if (layout.installed) fs::create_directories(prefix / "share" / "shamble-road");
    EXPECT_EQ(app::defaultAssetFolder(prefix / "bin", "../share/shamble-road"), prefix / layout.expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, AssetFolder,
                         ::testing::Values(Layout{"BuildFolder", true, false, "bin/assets"},
                                           Layout{"Installed", false, true, "share/shamble-road"},
                                           Layout{"BuildFolderWins", true, true, "bin/assets"},
                                           Layout{"NeitherNamesTheBuildLayout", false, false, "bin/assets"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(InstalledAssets, AreFoundRelativeToTheProgram) {
    resetGameStatics();
    // An absolute path would tie the game to the prefix it was built for.
    const fs::path relative = app::installedAssetsRelative();
    EXPECT_TRUE(relative.is_relative()) << relative;
    EXPECT_EQ(relative.filename(), "shamble-road") << relative;
}

}  // namespace
