// A test's temp folder is its own. A run killed before its clean-up (a time-out, a crash, a
// session stopped) leaves its folders in the temp folder, and process ids come round again on a
// busy machine: a test that started in such a folder would find another test's saves in it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Points the system temp folder at `folder` for as long as it lives.
class TempRoot {
public:
    explicit TempRoot(const std::string& folder) {
        if (const char* old = std::getenv("TMPDIR")) old_ = old;
        ::setenv("TMPDIR", folder.c_str(), 1);
    }
    ~TempRoot() {
        if (old_) {
            ::setenv("TMPDIR", old_->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }

private:
    std::optional<std::string> old_;
};

TEST(TempFolder, NeverStartsInAFolderAnEarlierRunLeft) {
    test::TempFolder root;
    // What a killed run with this very process id leaves: its folders, with saves in them.
    const std::string pid = std::to_string(::getpid());
    for (int n = 0; n < 50; ++n) {
        const fs::path left = fs::path(root.path()) / ("shamble-test-" + pid + "-" + std::to_string(n));
        fs::create_directories(left);
        std::ofstream(left / "profiles.dat") << "another test's profile";
    }
    const TempRoot inRoot(root.path());
    for (int n = 0; n < 50; ++n) {
        test::TempFolder folder;
        ASSERT_TRUE(fs::is_directory(folder.path())) << folder.path();
        EXPECT_EQ(fs::path(folder.path()).parent_path(), fs::path(root.path()));
        EXPECT_TRUE(fs::is_empty(folder.path())) << folder.path() << " was left by another run";
    }
    // Two at once are two folders.
    test::TempFolder first, second;
    EXPECT_NE(first.path(), second.path());
    std::ofstream(first.file("profiles.dat")) << "mine";
    EXPECT_FALSE(fs::exists(second.file("profiles.dat")));
}

TEST(TempFolder, GoesWithItsFilesWhenTheTestEnds) {
    std::string path;
    {
        test::TempFolder folder;
        path = folder.path();
        fs::create_directory(folder.file("profiles.dat"));
        std::ofstream(folder.file("profiles.dat/inside")) << "x";
    }
    EXPECT_FALSE(fs::exists(path));
}

}  // namespace
