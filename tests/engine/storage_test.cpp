// The atomic write every save goes through: a write that fails at any step leaves the old file.
#include "engine/storage.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

std::string readBack(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(engine::readWholeFile(path, bytes));
    return {bytes.begin(), bytes.end()};
}

// Fault injection: which step fails, and after how many bytes a write stops.
enum class Failure { None, OpenFails, WriteStopsHalfway, DiskFull, SyncFails, CloseFails, RenameFails };
Failure gFailure = Failure::None;

int failingOpen(const char* path, int flags, int mode) {
    if (gFailure == Failure::OpenFails) {
        errno = EACCES;
        return -1;
    }
    return engine::posixFileOps().open(path, flags, mode);
}
long failingWrite(int fd, const void* data, unsigned long size) {
    if (gFailure == Failure::DiskFull) {
        errno = ENOSPC;
        return -1;
    }
    if (gFailure == Failure::WriteStopsHalfway) {
        // Half goes out, then the disk is full.
        gFailure = Failure::DiskFull;
        return engine::posixFileOps().write(fd, data, size / 2);
    }
    return engine::posixFileOps().write(fd, data, size);
}
int failingSync(int fd) {
    if (gFailure == Failure::SyncFails) {
        errno = EIO;
        return -1;
    }
    return engine::posixFileOps().fsync(fd);
}
int failingClose(int fd) {
    int result = engine::posixFileOps().close(fd);
    if (gFailure == Failure::CloseFails) {
        errno = EIO;
        return -1;
    }
    return result;
}
int failingRename(const char* from, const char* to) {
    if (gFailure == Failure::RenameFails) {
        errno = EXDEV;
        return -1;
    }
    return engine::posixFileOps().rename(from, to);
}
const engine::FileOps kFailingOps{failingOpen, failingWrite, failingSync, failingClose, failingRename};

class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setFileOpsForTesting(&kFailingOps); }
    void TearDown() override {
        engine::setFileOpsForTesting(nullptr);
        gFailure = Failure::None;
    }
    test::TempFolder folder_;
};

TEST_F(AtomicWriteTest, WritesWholeFileAndReplacesTheOld) {
    std::string path = folder_.file("profiles.dat");
    ASSERT_TRUE(engine::atomicWrite(path, bytesOf("old contents")));
    ASSERT_TRUE(engine::atomicWrite(path, bytesOf("new")));
    EXPECT_EQ(readBack(path), "new");
    // No temp file is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(AtomicWriteTest, EveryFailureKeepsTheOldFileAndSaysWhy) {
    struct Case {
        Failure failure;
        const char* expectInError;
    };
    for (const Case& c : std::vector<Case>{{Failure::OpenFails, "cannot create"},
                                           {Failure::WriteStopsHalfway, "cannot write"},
                                           {Failure::DiskFull, "No space left"},
                                           {Failure::SyncFails, "cannot sync"},
                                           {Failure::CloseFails, "cannot close"},
                                           {Failure::RenameFails, "cannot replace"}}) {
        std::string path = folder_.file("save.dat");
        gFailure = Failure::None;
        ASSERT_TRUE(engine::atomicWrite(path, bytesOf("the player's progress")));
        gFailure = c.failure;
        std::string error;
        EXPECT_FALSE(engine::atomicWrite(path, bytesOf("half of a newer save that never lands"), &error));
        gFailure = Failure::None;
        EXPECT_EQ(readBack(path), "the player's progress");
        EXPECT_NE(error.find(c.expectInError), std::string::npos) << error;
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path())) ++files;
        EXPECT_EQ(files, 1) << "temp file left behind for " << c.expectInError;
    }
}

TEST_F(AtomicWriteTest, MissingFolderFailsCleanly) {
    std::string error;
    EXPECT_FALSE(engine::atomicWrite(folder_.file("no/such/folder/file.dat"), bytesOf("x"), &error));
    EXPECT_FALSE(error.empty());
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(engine::readWholeFile(folder_.file("absent.dat"), out, &error));
}

TEST(Storage, SaveFolderAlwaysEndsWithSlash) {
    engine::Storage storage("/tmp/somewhere");
    EXPECT_EQ(storage.saveFolder(), "/tmp/somewhere/");
    EXPECT_EQ(storage.pathOf("profiles.dat"), "/tmp/somewhere/profiles.dat");
    storage.setSaveFolder("/already/");
    EXPECT_EQ(storage.saveFolder(), "/already/");
}

}  // namespace
