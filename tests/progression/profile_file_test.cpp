// "profiles.dat": its exact bytes, what a short or damaged file leaves in the profile, and
// that a failed save keeps the old file.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <limits>

#include "core/game_refs.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "progression/profile_fixture.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"

namespace {

using test::int32At;

// The tests address the file by byte offset: tutorial flag at 4, language at 5, tokens at 25, a
// reserved byte at 29, the rating count at 32, nine int32 statistics from 37, four int32 weapon
// levels from 73, unlock flags from 89, the 8-byte reward time at 92, then from 100 the stock
// table of 768 pairs, level before stock. 100 + 768 * 8 gives the 6244 bytes of a whole file, so
// adding or moving a field shifts these numbers and the fixtures with them.
class ProfileFile : public test::ProfileFixture {};

TEST_F(ProfileFile, FirstLaunchWritesTheDefaults) {
    // The folder must start without a save, otherwise makeProfile() would load it instead of
    // writing the defaults.
    ASSERT_FALSE(std::filesystem::exists(profilePath()));
    clProfileManager& profile = makeProfile();
    EXPECT_FALSE(profile.pDataExists);
    EXPECT_EQ(profile.pFilePath, profilePath());
    EXPECT_EQ(readFile(profilePath()), fixture("profiles_defaults.dat"));
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(ProfileFile, FileWrittenByTheGameMatchesTheFixtureByteForByte) {
    clProfileManager& profile = makeProfile();
    // Fills the shop's slots as well as the profile's fields, since the stock table in the file
    // comes from the shop and not from pData.
    applyDistinctValues(profile, *clGameRefs::pShop);
    ASSERT_TRUE(profile.mSaveData());
    EXPECT_EQ(readFile(profilePath()), fixture("profiles_distinct.dat"));
}

// Checks both directions against one image. Comparing bytes alone would miss two fields swapped
// the same way in load and save, so the loaded values are compared field by field first.
TEST_F(ProfileFile, FixtureLoadsIntoEveryFieldAndSavesBackUnchanged) {
    writeFile(profilePath(), fixture("profiles_distinct.dat"));
    clProfileManager& profile = makeProfile();
    EXPECT_TRUE(profile.pDataExists);
    expectDistinctValues(profile, *clGameRefs::pShop);
    // Values the file does not carry start afresh.
    EXPECT_FALSE(profile.pData.pScore.pNewBest);
    EXPECT_TRUE(profile.pData.pRate.pActive);
    ASSERT_TRUE(profile.mSaveData());
    EXPECT_EQ(readFile(profilePath()), fixture("profiles_distinct.dat"));
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(ProfileFile, RoundTripThroughARelaunch) {
    clProfileManager& first = makeProfile();
    applyDistinctValues(first, *clGameRefs::pShop);
    // Both flags get the opposite of what a load leaves in them, so a file that did carry either
    // one would show after the relaunch.
    first.pData.pScore.pNewBest = true;  // not stored
    first.pData.pRate.pActive = false;   // not stored
    ASSERT_TRUE(first.mSaveData());
    clProfileManager& second = relaunch();
    EXPECT_TRUE(second.pDataExists);
    expectDistinctValues(second, *clGameRefs::pShop);
    EXPECT_FALSE(second.pData.pScore.pNewBest);
    EXPECT_TRUE(second.pData.pRate.pActive);
}

TEST_F(ProfileFile, ReservedByteAndNonZeroBooleans) {
    // The fixture already holds true at offsets 4 and 90, so other non-zero bytes there must still
    // load as the distinct values.
    std::vector<std::uint8_t> bytes = fixture("profiles_distinct.dat");
    bytes[29] = 1;     // reserved: ignored
    bytes[4] = 0x7f;   // pTutorial: any non-zero byte is true
    bytes[90] = 0xff;  // longDistLocked
    writeFile(profilePath(), bytes);
    clProfileManager& profile = makeProfile();
    expectDistinctValues(profile, *clGameRefs::pShop);
    ASSERT_TRUE(profile.mSaveData());
    EXPECT_EQ(readFile(profilePath()), fixture("profiles_distinct.dat"));  // written back as 0 and 1
}

// What a file cut short leaves in the profile: everything before the cut, defaults after it.
TEST_F(ProfileFile, ShortFilesKeepWhatWasReadAndFail) {
    struct Case {
        std::size_t length;
        int statsRead;     // of the nine statistics
        bool headRead;     // weapon levels and unlock flags
        bool ticksRead;    // the video reward time
        int pairsRead;     // complete (level, stock) pairs of the stock table
        bool halfPairRead; // the level of the next pair
    };
    // Where the cuts fall: 50 is one byte into the fourth statistic (37 + 3 * 4 = 49), 99 lacks
    // the last byte of the reward time, 100 ends right before the stock table, and 6243 lacks the
    // final byte, so pair 767 has its level but not its stock. A value with a byte missing keeps
    // its default.
    const Case cases[] = {
        {0, 0, false, false, 0, false},    {50, 3, false, false, 0, false}, {99, 9, true, false, 0, false},
        {100, 9, true, true, 0, false},    {6243, 9, true, true, 767, true},
    };
    const std::vector<std::uint8_t> full = fixture("profiles_distinct.dat");
    for (const Case& c : cases) {
        SCOPED_TRACE("file of " + std::to_string(c.length) + " bytes");
        std::vector<std::uint8_t> cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.length));
        // A copy left by the previous case would push this one to a numbered name, while the
        // checks below look at the plain ".bad".
        std::filesystem::remove(profilePath() + ".bad");
        writeFile(profilePath(), cut);
        log().clear();
        clProfileManager& profile = relaunch();
        // Even an empty file counts as existing data: its load fails, but it is not treated as a
        // first launch.
        EXPECT_TRUE(profile.pDataExists);
        EXPECT_EQ(log().countContaining("clProfileManager::mLoadData -> Exception: "), 1);
        const auto& d = profile.pData;
        // The fields up to the quality flag end at byte 37. No case cuts inside them, so one flag
        // covers the group.
        bool firstFieldsRead = c.length >= 37;
        EXPECT_EQ(d.pVersion, firstFieldsRead ? 3 : 1);
        EXPECT_EQ(d.pShop.pTokens, firstFieldsRead ? 0x01020304 : 0);
        // High quality is on by default and off in the fixture, so the expected value is the
        // reverse of having read it. tradeLocked below works the same way.
        EXPECT_EQ(d.pHiQuality, !firstFieldsRead);
        const int stats[] = {d.pStats.distanceTraveled, d.pStats.timesKilled, d.pStats.zombiesKilled,
                             d.pStats.looted, d.pStats.shotsFired, d.pStats.timesPlayed,
                             d.pStats.robbed, d.pStats.dealsMade, d.pStats.helped};
        for (int i = 0; i < 9; ++i) EXPECT_EQ(stats[i], i < c.statsRead ? 2001 + i : 0) << "stat " << i;
        EXPECT_EQ(d.pWeaponLevel.grenadeLevel, c.headRead ? 4 : 0);
        EXPECT_EQ(d.pUnlocks.tradeLocked, !c.headRead);
        EXPECT_EQ(d.pDates.pVideoRewardTime,
                  c.ticksRead ? 638'765'432'109'876'543 : engine::Runtime::kFixedStartTicks);
        // The stock table: pairs read so far, the initial stock after them.
        const clShop fresh;
        const clShop& shop = *clGameRefs::pShop;
        int wrong = 0;
        for (int i = 0; i < 768; ++i) {
            int cat = i / 64, slot = i % 64;
            bool levelRead = i < c.pairsRead || (i == c.pairsRead && c.halfPairRead);
            int wantLevel = levelRead ? i + 1 : 0;
            // Same formula as the fixture's stock values. Pair 767 would hold (767 * 7 + 3) % 1000
            // = 372, but the cut at 6243 leaves it the initial stock of an untouched shop.
            int wantStock = i < c.pairsRead ? (i * 7 + 3) % 1000 : fresh.mGetProductStock(cat, slot);
            if (shop.mGetProductLevel(cat, slot) != wantLevel || shop.mGetProductStock(cat, slot) != wantStock) ++wrong;
        }
        EXPECT_EQ(wrong, 0);
        // The damaged file is kept aside before anything can overwrite it.
        EXPECT_EQ(readFile(profilePath() + ".bad"), cut);
        // Fails again because nothing has replaced the damaged file yet. The save that follows
        // writes a whole one and must leave the copy alone.
        EXPECT_FALSE(profile.mLoadData());
        ASSERT_TRUE(profile.mSaveData());
        EXPECT_EQ(readFile(profilePath()).size(), 6244u);
        EXPECT_EQ(readFile(profilePath() + ".bad"), cut);
    }
}

TEST_F(ProfileFile, TickCountOutsideTheCalendarFailsTheLoad) {
    for (std::int64_t ticks : {std::int64_t{-1}, std::numeric_limits<std::int64_t>::min(),
                               std::int64_t{3'155'378'976'000'000'000}}) {
        SCOPED_TRACE(ticks);
        std::vector<std::uint8_t> bytes = fixture("profiles_distinct.dat");
        test::putInt64(bytes, 92, ticks);
        writeFile(profilePath(), bytes);
        log().clear();
        clProfileManager& profile = relaunch();
        EXPECT_EQ(log().countContaining("clProfileManager::mLoadData -> Exception: video reward time out of range"), 1);
        EXPECT_FALSE(profile.pData.pUnlocks.tradeLocked);  // read before the date
        EXPECT_EQ(profile.pData.pDates.pVideoRewardTime, engine::Runtime::kFixedStartTicks);
        EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, 6), 10);  // initial stock
        EXPECT_EQ(clGameRefs::pShop->mGetProductLevel(0, 0), 0);
    }
    // The first and last valid ticks load.
    for (std::int64_t ticks : {std::int64_t{0}, std::int64_t{3'155'378'975'999'999'999}}) {
        std::vector<std::uint8_t> bytes = fixture("profiles_distinct.dat");
        test::putInt64(bytes, 92, ticks);
        writeFile(profilePath(), bytes);
        log().clear();
        clProfileManager& profile = relaunch();
        EXPECT_EQ(profile.pData.pDates.pVideoRewardTime, ticks);
        EXPECT_EQ(log().errorCount(), 0);
    }
}

TEST_F(ProfileFile, StoredWeaponLevelsAreHeldToTheUpgradeTables) {
    std::vector<std::uint8_t> bytes = fixture("profiles_distinct.dat");
    test::putInt32(bytes, 73, -3);
    test::putInt32(bytes, 77, 5);
    test::putInt32(bytes, 81, std::numeric_limits<std::int32_t>::max());
    test::putInt32(bytes, 85, 4);
    writeFile(profilePath(), bytes);
    clProfileManager& profile = makeProfile();
    auto levels = profile.mGetWeaponLevels();
    EXPECT_EQ(levels.machineGunLevel, 0);
    EXPECT_EQ(levels.shotGunLevel, 4);
    EXPECT_EQ(levels.pistolLevel, 4);
    EXPECT_EQ(levels.grenadeLevel, 4);
    // One line for the file; each value at debug level.
    EXPECT_EQ(log().warningCount(), 1);
    EXPECT_EQ(log().countContaining("WARNING: clProfileManager::mLoadData -> 3 values out of range held to their meaning"), 1);
    EXPECT_EQ(log().countContaining("DEBUG: clProfileManager::mLoadData -> value out of range: "), 3);
    EXPECT_TRUE(log().contains("out of range: machineGunLevel -3, using 0"));
    EXPECT_TRUE(log().contains("out of range: shotGunLevel 5, using 4"));
    EXPECT_EQ(log().errorCount(), 0);  // the file itself loaded
}

TEST_F(ProfileFile, StoredValuesOutsideTheirMeaningAreHeldToItOnceEach) {
    struct Case {
        const char* name;      // as the warning names it
        std::size_t offset;    // of the int32 in the file
        std::int32_t stored;
        std::int32_t loaded;
    };
    const Case cases[] = {
        {"pLanguage", 5, 9, 0},
        {"pTokens", 25, -50, 0},
        {"pCount", 32, -1, 0},
        {"distanceTraveled", 37, -100, 0},
        {"zombiesKilled", 45, std::numeric_limits<std::int32_t>::min(), 0},
        {"helped", 69, -3, 0},
        {"stock of category 0 slot 10", 104 + 8 * 10, -7, 0},      // gold
        {"stock of category 1 slot 0", 616, -1, 0},
        {"stock of category 11 slot 63", 100 + (11 * 64 + 63) * 8 + 4, std::numeric_limits<std::int32_t>::min(), 0},
    };
    std::vector<std::uint8_t> bytes = fixture("profiles_distinct.dat");
    for (const Case& c : cases) test::putInt32(bytes, c.offset, c.stored);
    writeFile(profilePath(), bytes);
    clProfileManager& profile = makeProfile();
    EXPECT_EQ(log().errorCount(), 0);  // the file itself is whole
    EXPECT_EQ(log().warningCount(), 1);  // one line for the file, the values at debug level
    EXPECT_EQ(log().countContaining("WARNING: clProfileManager::mLoadData -> " + std::to_string(std::size(cases)) +
                                    " values out of range held to their meaning"),
              1);
    EXPECT_FALSE(profile.mIsStored());  // the mended values are not on disk yet
    ASSERT_TRUE(profile.mSaveData());
    const std::vector<std::uint8_t> saved = readFile(profilePath());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(log().countContaining(std::string("value out of range: ") + c.name + " " + std::to_string(c.stored) +
                                        ", using " + std::to_string(c.loaded)),
                  1);
        EXPECT_EQ(int32At(saved, c.offset), c.loaded);
    }
    // Everything else kept its value and its place.
    std::vector<std::uint8_t> expected = bytes;
    for (const Case& c : cases) test::putInt32(expected, c.offset, c.loaded);
    EXPECT_EQ(saved, expected);
    log().clear();
    relaunch();
    EXPECT_EQ(log().warningCount(), 0);
}

TEST_F(ProfileFile, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
    const std::vector<std::uint8_t> full = fixture("profiles_distinct.dat");
    const std::vector<std::vector<std::uint8_t>> damaged = {
        {full.begin(), full.begin() + 50}, {full.begin(), full.begin() + 3000}, {full.begin(), full.begin() + 7}};
    for (const auto& bytes : damaged) {
        writeFile(profilePath(), bytes);
        relaunch();
        // The same damage found again by a later boot (nothing saved in between) is not kept twice.
        relaunch();
    }
    EXPECT_EQ(readFile(profilePath() + ".bad"), damaged[0]);
    EXPECT_EQ(readFile(profilePath() + ".bad.2"), damaged[1]);
    EXPECT_EQ(readFile(profilePath() + ".bad.3"), damaged[2]);
    EXPECT_FALSE(std::filesystem::exists(profilePath() + ".bad.4"));
    // The log is not cleared between boots, so both relaunches on the second file report this
    // name, the repeat without making another copy.
    EXPECT_EQ(log().countContaining("damaged file kept as \"" + profilePath() + ".bad.2\""), 2);
}

TEST_F(ProfileFile, StoredMeansTheFileHoldsTheRecordInMemory) {
    clProfileManager& profile = makeProfile();  // a first launch writes the defaults
    EXPECT_TRUE(profile.mIsStored());
    profile.mIncStatZombiesKilled();
    EXPECT_FALSE(profile.mIsStored());
    ASSERT_TRUE(profile.mSaveData());
    EXPECT_TRUE(profile.mIsStored());
    // Stock lives in the shop, not in pData, yet it counts as part of the record that mIsStored()
    // compares with the file.
    clGameRefs::pShop->mDecProductStock(0, 6);  // a shot of the pistol's ammunition
    EXPECT_FALSE(profile.mIsStored());
    clProfileManager& again = relaunch();
    EXPECT_TRUE(again.mIsStored());
}

// Fault injection for the save: which system call fails.
enum class SaveFault { Open, Write, Sync, Close, Rename };
// The replaced file operations are plain function pointers with no context argument, so the fault
// to raise reaches them through this global.
SaveFault gFault = SaveFault::Open;
int faultOpen(const char* path, int flags, int mode) {
    // The comma expression sets errno and then returns -1, the way a failing system call reports
    // itself.
    if (gFault == SaveFault::Open) return errno = EACCES, -1;
    return engine::posixFileOps().open(path, flags, mode);
}
long faultWrite(int fd, const void* data, unsigned long size) {
    if (gFault == SaveFault::Write) return errno = ENOSPC, -1;
    return engine::posixFileOps().write(fd, data, size);
}
int faultSync(int fd) {
    if (gFault == SaveFault::Sync) return errno = EIO, -1;
    return engine::posixFileOps().fsync(fd);
}
int faultClose(int fd) {
    // The descriptor is really closed even when a failure is reported, so the test does not leak
    // one.
    int result = engine::posixFileOps().close(fd);
    if (gFault == SaveFault::Close) return errno = EIO, -1;
    return result;
}
int faultRename(const char* from, const char* to) {
    if (gFault == SaveFault::Rename) return errno = EXDEV, -1;
    return engine::posixFileOps().rename(from, to);
}
const engine::FileOps kFaultOps{faultOpen, faultWrite, faultSync, faultClose, faultRename};

TEST_F(ProfileFile, FailedSaveKeepsTheOldFileAndSaysWhy) {
    clProfileManager& profile = makeProfile();
    const std::vector<std::uint8_t> before = readFile(profilePath());
    for (SaveFault fault : {SaveFault::Open, SaveFault::Write, SaveFault::Sync, SaveFault::Close, SaveFault::Rename}) {
        SCOPED_TRACE(static_cast<int>(fault));
        gFault = fault;
        log().clear();
        // Makes the record differ from the file, so a save that replaced the file in spite of the
        // error would change its bytes. Five rounds of 5 give the 25 tokens checked after the
        // loop.
        profile.mAddShopTokens(5);
        engine::setFileOpsForTesting(&kFaultOps);
        bool saved = profile.mSaveData();
        // The real operations go back before any check runs, so a failed check cannot leave the
        // faults in place.
        engine::setFileOpsForTesting(nullptr);
        EXPECT_FALSE(saved);
        EXPECT_EQ(log().countContaining("ERROR: clProfileManager::mSaveData -> Exception: "), 1);
        EXPECT_EQ(readFile(profilePath()), before);
    }
    EXPECT_EQ(profile.mGetShopTokens(), 25);  // the record is unchanged by the failures
    ASSERT_TRUE(profile.mSaveData());
    // The first 25 is the offset of the tokens, the second the expected amount.
    EXPECT_EQ(int32At(readFile(profilePath()), 25), 25);
}

TEST_F(ProfileFile, NoShopMeansNoFileIsTouched) {
    clGameRefs::pShop.reset();
    // The component is added by hand because makeProfile() would create the missing shop.
    engine::Node* node = scene().createNode("ProfileManager");
    clProfileManager* profile = node->addComponent<clProfileManager>();
    EXPECT_FALSE(std::filesystem::exists(profilePath()));
    EXPECT_EQ(log().countContaining("clProfileManager::mSaveData -> Exception: "), 1);
    EXPECT_FALSE(profile->mLoadData());
}

// Gold and goods past 999 come from market sales, trade deals, the video gift and crate loot:
// they load as saved, and only what no play gives is held.
TEST_F(ProfileFile, StockPastTheShopsCapLoadsAsSaved) {
    struct Case {
        std::size_t offset;
        std::int32_t stored;
    };
    const Case cases[] = {
        {104 + 8 * 10, 1290},                                          // gold: 990 + 10 tools sold
        {104 + 8 * 6, 5000},                                           // pistol ammunition from trades
        {104 + 8 * 12, 1000},                                          // food from crates
        {100 + (11 * 64 + 63) * 8 + 4, std::numeric_limits<std::int32_t>::max()},
    };
    std::vector<std::uint8_t> bytes = fixture("profiles_distinct.dat");
    for (const Case& c : cases) test::putInt32(bytes, c.offset, c.stored);
    writeFile(profilePath(), bytes);
    makeProfile();
    EXPECT_EQ(log().warningCount(), 0);
    EXPECT_EQ(log().errorCount(), 0);
    EXPECT_EQ(clGameRefs::pShop->mGetProductStock(0, 10), 1290);
    clProfileManager& again = relaunch();
    ASSERT_TRUE(again.mSaveData());
    EXPECT_EQ(readFile(profilePath()), bytes);  // every value where it was, after a save
}

TEST_F(ProfileFile, AFileLargerThanAnyProfileIsNotReadAndIsKeptAside) {
    // A gigabyte (sparse: no disk is spent) is refused unread and moved aside whole.
    writeFile(profilePath(), fixture("profiles_distinct.dat"));
    std::filesystem::resize_file(profilePath(), std::uintmax_t{1} << 30);
    clProfileManager& profile = makeProfile();
    EXPECT_EQ(profile.mGetShopTokens(), 0);  // nothing of it was taken
    EXPECT_EQ(log().countContaining("ERROR: clProfileManager::mLoadData -> Exception: \"" + profilePath() + "\" is 1073741824 bytes"), 1)
        << testing::PrintToString(log().lines());
    EXPECT_EQ(log().countContaining("WARNING: clProfileManager::mLoadData -> damaged file kept as \"" + profilePath() + ".bad\""), 1);
    EXPECT_EQ(std::filesystem::file_size(profilePath() + ".bad"), std::uintmax_t{1} << 30);
    ASSERT_TRUE(profile.mSaveData());
    EXPECT_EQ(std::filesystem::file_size(profilePath()), clProfileManagerDefs::cDATA_FILE_SIZE);
}

TEST_F(ProfileFile, BytesAfterTheProfileAreDamageThatIsSaidAndKept) {
    for (std::size_t extra : {std::size_t{1}, std::size_t{4000}, std::size_t{8} << 20}) {
        SCOPED_TRACE(extra);
        std::filesystem::remove(profilePath() + ".bad");
        std::vector<std::uint8_t> bytes = fixture("profiles_distinct.dat");
        bytes.resize(bytes.size() + extra, 0x41);
        writeFile(profilePath(), bytes);
        log().clear();
        clProfileManager& profile = relaunch();
        EXPECT_EQ(log().countContaining("ERROR: clProfileManager::mLoadData -> Exception: "), 1);
        EXPECT_EQ(log().countContaining("damaged file kept as"), 1);
        EXPECT_EQ(std::filesystem::file_size(profilePath() + ".bad"), bytes.size());
        // Within the margin the record itself is read; far past it nothing is.
        EXPECT_EQ(profile.mGetShopTokens() != 0, extra <= engine::kSaveFileMargin);
    }
}

TEST_F(ProfileFile, ARandomFileIsOneWarningForItsValues) {
    for (bool validDate : {true, false}) {
        SCOPED_TRACE(validDate);
        std::vector<std::uint8_t> bytes(clProfileManagerDefs::cDATA_FILE_SIZE);
        std::uint32_t state = 12345;
        for (std::uint8_t& b : bytes) {
            state = state * 1103515245u + 12345u;
            b = static_cast<std::uint8_t>(state >> 16);
        }
        // A valid date: the whole file is read. A bad one: the load stops there, and the file
        // is kept as damaged in the same line.
        test::putInt64(bytes, 92, validDate ? 0 : -1);
        writeFile(profilePath(), bytes);
        log().clear();
        relaunch();
        EXPECT_EQ(log().warningCount(), 1) << testing::PrintToString(log().lines());
        EXPECT_EQ(log().countContaining("values out of range held to their meaning"), 1);
        EXPECT_EQ(log().countContaining("damaged file kept as"), validDate ? 0 : 1);
        EXPECT_EQ(log().errorCount(), validDate ? 0 : 1);
        EXPECT_GT(log().countContaining("DEBUG: clProfileManager::mLoadData -> value out of range"), validDate ? 300 : 5);
    }
}

// A profile that is there but cannot be read may still hold all the player earned: it is
// never taken for damage, never written over, and said once.
TEST_F(ProfileFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    std::filesystem::create_directory(profilePath());  // a folder where the file should be
    clProfileManager& profile = makeProfile();
    EXPECT_TRUE(profile.pDataExists);
    EXPECT_EQ(log().countContaining("ERROR: Save file \"" + profilePath() + "\" cannot be read"), 1);
    EXPECT_EQ(log().errorCount(), 1);
    profile.mSetShopTokens(150);
    EXPECT_FALSE(profile.mSaveData());
    EXPECT_FALSE(profile.mSaveData());
    EXPECT_FALSE(profile.mIsStored());
    EXPECT_EQ(log().errorCount(), 1);  // the one line, not one per save
    EXPECT_TRUE(std::filesystem::is_directory(profilePath()));
    EXPECT_FALSE(std::filesystem::exists(profilePath() + ".bad"));
    EXPECT_EQ(profile.pData.pVersion, 1);
}

}  // namespace
