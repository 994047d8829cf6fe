// The atomic write every save goes through: a write that fails at any step leaves the old file.
#include "engine/storage.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "test_support.h"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
// function that returns a string. A failed read is still reported against the running test.
std::string readBack(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(engine::readWholeFile(path, bytes));
    return {bytes.begin(), bytes.end()};
}

// Fault injection: which step fails, and after how many bytes a write stops.
enum class Failure { None, OpenFails, WriteStopsHalfway, DiskFull, SyncFails, CloseFails, RenameFails };
// The file operations are plain function pointers and cannot carry state of their own, so the
// chosen failure lives in this global. It stays in force until something sets it back.
Failure gFailure = Failure::None;

int failingOpen(const char* path, int flags, int mode) {
    if (gFailure == Failure::OpenFails) {
        // errno is set just as the system call would set it, because the error text is built from
        // it.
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
        // A short count is a valid result of write, not an error, so the writer has to come back
        // with the rest. Offered 37 bytes, this call takes 18; the next call then meets DiskFull
        // and fails with ENOSPC.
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
    // The real close runs first even when a failure is to be reported. Otherwise each injected
    // failure would leak a descriptor.
    int result = engine::posixFileOps().close(fd);
    if (gFailure == Failure::CloseFails) {
        errno = EIO;
        return -1;
    }
    return result;
}
int failingRename(const char* from, const char* to) {
    // The real rename is not reached, so the target keeps its old bytes and the finished temp file
    // is still there for the caller to remove.
    if (gFailure == Failure::RenameFails) {
        errno = EXDEV;
        return -1;
    }
    return engine::posixFileOps().rename(from, to);
}
// The order of the entries must match the members of FileOps: open, write, fsync, close, rename.
const engine::FileOps kFailingOps{failingOpen, failingWrite, failingSync, failingClose, failingRename};

// Runs each test with the failing operations installed. While gFailure is None they pass straight
// through to the real ones, so ordinary writes work too.
class AtomicWriteTest : public ::testing::Test {
protected:
    void SetUp() override { engine::setFileOpsForTesting(&kFailingOps); }
    // Both the installed table and gFailure outlive the fixture object. Left in place, they would
    // reach the tests that follow in the same process, even after a test that stopped at a failed
    // ASSERT.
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
    // The folder belongs to this test alone, so one entry means that the temp files of both writes
    // are gone.
    EXPECT_EQ(files, 1);
}

TEST_F(AtomicWriteTest, EveryFailureKeepsTheOldFileAndSaysWhy) {
    struct Case {
        Failure failure;
        // A fragment of the message, either the step that failed or the system's reason for it.
        // DiskFull looks for the reason, the other cases for the step.
        const char* expectInError;
    };
    for (const Case& c : std::vector<Case>{{Failure::OpenFails, "cannot create"},
                                           {Failure::WriteStopsHalfway, "cannot write"},
                                           {Failure::DiskFull, "No space left"},
                                           {Failure::SyncFails, "cannot sync"},
                                           {Failure::CloseFails, "cannot close"},
                                           {Failure::RenameFails, "cannot replace"}}) {
        std::string path = folder_.file("save.dat");
        // The file is first written without faults, so every round starts from a known old save.
        // The reset matters after WriteStopsHalfway, which leaves gFailure at DiskFull.
        gFailure = Failure::None;
        ASSERT_TRUE(engine::atomicWrite(path, bytesOf("the player's progress")));
        gFailure = c.failure;
        std::string error;
        EXPECT_FALSE(engine::atomicWrite(path, bytesOf("half of a newer save that never lands"), &error));
        gFailure = Failure::None;
        // The new text must not show even in part, though in most rounds some or all of it had
        // already gone to the temp file.
        EXPECT_EQ(readBack(path), "the player's progress");
        EXPECT_NE(error.find(c.expectInError), std::string::npos) << error;
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_.path())) ++files;
        EXPECT_EQ(files, 1) << "temp file left behind for " << c.expectInError;
    }
}

// The browser copies its save folder out after each save: it hears of every file put in place,
// after the rename (the new bytes are there to copy), and of none that failed at any step.
TEST_F(AtomicWriteTest, TheSaveListenerHearsEachFilePutInPlaceAndNoFailedOne) {
    std::vector<std::string> heard;
    std::vector<std::string> foundThen;
    // The listener holds references to the two local vectors, so it has to be removed before the
    // test returns.
    engine::setSaveListener([&](const std::string& path) {
        heard.push_back(path);
        // Reading inside the callback proves the order: had the listener been called before the
        // rename, the second call would find "first" and not "second".
        foundThen.push_back(readBack(path));
    });
    const std::string path = folder_.file("profiles.dat");
    ASSERT_TRUE(engine::atomicWrite(path, bytesOf("first")));
    for (Failure failure : {Failure::OpenFails, Failure::WriteStopsHalfway, Failure::SyncFails, Failure::CloseFails,
                            Failure::RenameFails}) {
        gFailure = failure;
        EXPECT_FALSE(engine::atomicWrite(path, bytesOf("lost")));
    }
    gFailure = Failure::None;
    ASSERT_TRUE(engine::atomicWrite(path, bytesOf("second")));
    engine::setSaveListener(nullptr);
    ASSERT_TRUE(engine::atomicWrite(path, bytesOf("unheard")));
    // Three writes succeed, but the last comes after the listener was removed. The five failed
    // ones add nothing, so the path is heard twice.
    EXPECT_EQ(heard, (std::vector<std::string>{path, path}));
    EXPECT_EQ(foundThen, (std::vector<std::string>{"first", "second"}));
}

TEST_F(AtomicWriteTest, MissingFolderFailsCleanly) {
    std::string error;
    // atomicWrite does not create missing parent folders; it fails and gives a reason.
    EXPECT_FALSE(engine::atomicWrite(folder_.file("no/such/folder/file.dat"), bytesOf("x"), &error));
    EXPECT_FALSE(error.empty());
    std::vector<std::uint8_t> out;
    EXPECT_FALSE(engine::readWholeFile(folder_.file("absent.dat"), out, &error));
}

TEST(Storage, SaveFolderAlwaysEndsWithSlash) {
    engine::Storage storage("/tmp/somewhere");
    EXPECT_EQ(storage.saveFolder(), "/tmp/somewhere/");
    EXPECT_EQ(storage.pathOf("profiles.dat"), "/tmp/somewhere/profiles.dat");
    // A slash is added where it is missing and not doubled where it is present. pathOf can
    // therefore join folder and name directly.
    storage.setSaveFolder("/already/");
    EXPECT_EQ(storage.saveFolder(), "/already/");
}

TEST(Storage, NoFolderMeansNoPathAndNoSaving) {
    engine::Storage none;
    // Without a folder the path is empty rather than the bare name, which would point into the
    // working directory.
    EXPECT_EQ(none.pathOf("profiles.dat"), "");
    EXPECT_FALSE(none.canWrite());
    engine::Storage some("/tmp/somewhere");
    EXPECT_TRUE(some.canWrite());
    some.setWritable(false);
    EXPECT_FALSE(some.canWrite());
    EXPECT_EQ(some.pathOf("profiles.dat"), "/tmp/somewhere/profiles.dat");  // still read
}

// A process number says nothing after a reboot: a leftover goes by its name and its age.
void ageFile(const std::string& path, int seconds) {
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

TEST(Storage, LeftoversGoByNameAndAgeWhateverProcessHasTheirNumber) {
    test::TempFolder folder;
    // The parent's number belongs to a running process. A cleanup that asked whether the process
    // is alive would keep these files, so the old ones among them show that age decides.
    const std::string live = std::to_string(::getppid());  // the parent runs
    const std::string mine = std::to_string(::getpid());
    struct Case {
        std::string name;
        int ageSeconds;
        bool removed;
    };
    // A file carrying another process's number goes at 120 seconds and stays at 5, while one
    // carrying this process's own number goes at any age. The name must end in ".tmp" or ".probe"
    // followed by digits alone.
    const Case cases[] = {
        {"profiles.dat.tmp" + live, 3600, true},  // a number alive again after a reboot
        {"profiles.dat.tmp1", 120, true},
        {".probe" + live, 3600, true},             // the folder check's probe
        {".probe" + mine, 0, true},                // this process's own: not in use at start
        {"ms.dat.tmp" + mine, 0, true},
        {"sound.dat.tmp" + live, 5, false},        // a game saving beside this one right now
        {"newsfeed.jpg.tmp" + live, 5, false},
        {"notes.tmpx", 3600, false},               // not a leftover's name
        {".probe", 3600, false},
        {".probe12a", 3600, false},
        {"profiles.dat", 3600, false},
        {"profiles.dat.bad", 3600, false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        const std::string path = folder.file(c.name);
        // If the parent is process 1, the first two rows share a name. Both expect removal, so
        // skipping the second keeps the expected list free of a duplicate without changing the
        // outcome.
        if (std::filesystem::exists(path)) continue;  // the same name twice in the table
        std::ofstream(path) << "x";
        // The stream above is a temporary and closes at the end of its statement. The age has to
        // be set after that, since writing would renew the file's time.
        ageFile(path, c.ageSeconds);
        if (c.removed) expected.push_back(c.name);
    }
    std::vector<std::string> removed = engine::removeStaleTempFiles(folder.path());
    // Directory order is not defined, so both lists are sorted before they are compared.
    std::sort(removed.begin(), removed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(removed, expected);
    for (const Case& c : cases) {
        EXPECT_EQ(std::filesystem::exists(folder.file(c.name)), !c.removed) << c.name;
    }
}

// failingRead is a plain function pointer like the fault injectors above, so the error it reports
// is passed through this global.
int gReadErrno = 0;
long failingRead(int, void*, unsigned long) {
    errno = gReadErrno;
    return -1;
}

TEST(Storage, ASaveFileIsReadOnlyUpToWhatItsLayoutHolds) {
    test::TempFolder folder;
    std::ofstream(folder.file("ten")) << "0123456789";
    std::ofstream(folder.file("eleven")) << "0123456789A";
    std::filesystem::create_directory(folder.file("folder"));
    std::ofstream(folder.file("huge")) << "x";
    // Giving the file a length of 2^30 bytes costs almost no disk space. It lets the test use a
    // size that should be refused without loading the contents.
    std::filesystem::resize_file(folder.file("huge"), std::uintmax_t{1} << 30);  // sparse
    struct Case {
        const char* name;
        engine::SaveFileState state;
        std::size_t bytes;
        const char* error;
    };
    using S = engine::SaveFileState;
    // The limit is inclusive: with 10 allowed, ten bytes are read and eleven are refused whole,
    // not cut to fit. A missing file and one that cannot be read are separate states, so a caller
    // can tell a first start from a damaged save.
    for (const Case& c : {Case{"ten", S::Read, 10, ""}, Case{"eleven", S::TooLarge, 0, "is 11 bytes, more than the 10"},
                          Case{"huge", S::TooLarge, 0, "is 1073741824 bytes"}, Case{"missing", S::Missing, 0, "cannot open"},
                          Case{"folder", S::Unreadable, 0, "is not a file"}}) {
        SCOPED_TRACE(c.name);
        const engine::SaveFile file = engine::readSaveFile(folder.file(c.name), 10);
        EXPECT_EQ(file.state, c.state);
        EXPECT_EQ(file.bytes.size(), c.bytes);
        EXPECT_NE(file.error.find(c.error), std::string::npos) << file.error;
    }
    // A disk that fails under the read: there, but unreadable, and never "empty".
    gReadErrno = EIO;
    engine::setReadForTesting(&failingRead);
    const engine::SaveFile failing = engine::readSaveFile(folder.file("ten"), 10);
    // The real read has to be back before anything else in the process reads through this hook.
    engine::setReadForTesting(nullptr);
    EXPECT_EQ(failing.state, S::Unreadable);
    EXPECT_NE(failing.error.find(std::strerror(EIO)), std::string::npos) << failing.error;
}

TEST(Storage, AnUnreadableFileIsHeldFromSavesWithOneError) {
    test::TempFolder folder;
    engine::RuntimeOptions options;
    options.saveFolder = folder.path();
    options.echoLog = false;
    options.captureLog = true;
    engine::Runtime runtime(std::move(options));
    const std::string held = folder.file("profiles.dat");
    EXPECT_TRUE(runtime.storage().canWrite(held));
    engine::holdUnreadable(held, "EIO");
    // The second hold on the same path is deliberate: the file stays held, but the error count
    // below must remain 1.
    engine::holdUnreadable(held, "EIO");
    // holdUnreadable is given no runtime, yet the hold shows in this runtime's storage and its
    // error in this runtime's log.
    EXPECT_FALSE(runtime.storage().canWrite(held));
    EXPECT_TRUE(runtime.storage().canWrite(folder.file("ms.dat")));  // only that file
    EXPECT_EQ(runtime.log().errorCount(), 1);
    EXPECT_EQ(runtime.log().countContaining("it is not saved again until the game ends"), 1);
}

TEST(Storage, AFileMovedAsideTakesTheFirstFreeName) {
    test::TempFolder folder;
    const std::string from = folder.file("ms.dat");
    std::string kept;
    // Takes the preferred name beforehand, so the move has to look for another.
    ASSERT_TRUE(engine::atomicWrite(folder.file("ms.dat.bad"), bytesOf("earlier")));
    ASSERT_TRUE(engine::atomicWrite(from, bytesOf("far too long")));
    ASSERT_TRUE(engine::moveAside(from, folder.file("ms.dat.bad"), &kept));
    // Numbering starts at 2, the unnumbered name being the first. The name actually used comes
    // back through the last argument.
    EXPECT_EQ(kept, folder.file("ms.dat.bad.2"));
    EXPECT_EQ(readBack(kept), "far too long");
    EXPECT_EQ(readBack(folder.file("ms.dat.bad")), "earlier");
    EXPECT_FALSE(std::filesystem::exists(from));
}

TEST(Storage, KeptCopiesNeverReplaceOneAnother) {
    test::TempFolder folder;
    const std::string from = folder.file("profiles.dat");
    const std::string base = folder.file("profiles.dat.bad");
    std::string kept;
    // The third text repeats the first. Its contents are already kept, so no new file is made:
    // "first damage" is the base, "second damage" is ".2" and "third damage" is ".3". A damaged
    // file met at every start therefore does not pile up copies.
    for (const char* text : {"first damage", "second damage", "first damage", "third damage"}) {
        // The source is written anew each round, so every keepCopy has a file with exactly this
        // text to work from.
        ASSERT_TRUE(engine::atomicWrite(from, bytesOf(text)));
        ASSERT_TRUE(engine::keepCopy(from, base, &kept)) << text;
    }
    EXPECT_EQ(kept, base + ".3");
    EXPECT_EQ(readBack(base), "first damage");
    EXPECT_EQ(readBack(base + ".2"), "second damage");
    EXPECT_EQ(readBack(base + ".3"), "third damage");
    EXPECT_FALSE(std::filesystem::exists(base + ".4"));
}

TEST(Storage, AFolderThatCannotBeWrittenIsNamed) {
    test::TempFolder folder;
    std::ofstream(folder.file("plain-file")) << "x";
    std::string error;
    EXPECT_TRUE(engine::folderWritable(folder.path(), &error)) << error;
    // A plain file in the folder's place cannot hold a probe file, and this fails whatever
    // permissions the test runs with.
    EXPECT_FALSE(engine::folderWritable(folder.file("plain-file"), &error));
    EXPECT_NE(error.find("plain-file"), std::string::npos) << error;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
    EXPECT_EQ(files, 1);  // the probe went again
}

TEST(Storage, ARuntimeWhoseSaveFolderCannotBeMadePlaysWithoutSavingAndSaysSoOnce) {
    test::TempFolder folder;
    std::ofstream(folder.file("plain-file")) << "x";
    engine::RuntimeOptions options;
    // A folder cannot be made beneath a plain file, so creating the save folder is bound to fail.
    options.saveFolder = folder.file("plain-file/save");
    options.echoLog = false;
    options.captureLog = true;
    engine::Runtime runtime(std::move(options));
    // Construction still succeeds. Saving is switched off for the whole runtime, with one error in
    // the log.
    EXPECT_FALSE(runtime.storage().canWrite());
    EXPECT_EQ(runtime.log().errorCount(), 1);
    EXPECT_TRUE(runtime.log().contains("playing without saving"));
}

TEST(Storage, ARuntimeCleansItsFolderOfStaleTempFilesAtStart) {
    test::TempFolder folder;
    pid_t ended = ::fork();
    // The child leaves through _exit, which skips exit handlers and buffered output, so it cannot
    // run gtest's cleanup or print pending text a second time.
    if (ended == 0) ::_exit(0);
    // fork returns -1 when it fails, and that must not go on to become part of a file name.
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const std::string name = "profiles.dat.tmp" + std::to_string(ended);
    std::ofstream(folder.file(name)) << "half a save";
    // A fresh file with another process's number would be kept as a save in progress, so it is
    // made an hour old.
    ageFile(folder.file(name), 3600);
    engine::RuntimeOptions options;
    options.saveFolder = folder.path();
    options.echoLog = false;
    options.captureLog = true;
    // The cleanup runs inside the constructor, so the leftover has to be in the folder before this
    // line.
    engine::Runtime runtime(std::move(options));
    EXPECT_FALSE(std::filesystem::exists(folder.file(name)));
    EXPECT_EQ(runtime.log().countContaining("WARNING: Removed \"" + name + "\""), 1);
}

}  // namespace
