// A save file that is there but cannot be read (no permission, a failing disk) is not damage:
// the game plays on with defaults but never writes over it, says so in one ERROR, and the
// summary says the profile was not saved. Tests run as root, so permission bits stop nothing:
// a folder stands in the file's place, or the read itself fails with EIO.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "engine/storage.h"
#include "flow/game_statics.h"
#include "progression/mission_switch.h"
#include "progression/mission_system.h"
#include "progression/profile_manager.h"
#include "services/news_manager.h"
#include "services/sound_manager.h"
#include "test_support.h"

namespace {

std::vector<std::uint8_t> readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Boots the camp on the folder and asks every owner of a save file to save, twice.
app::Summary bootAndSave(const std::string& folder) {
    resetGameStatics();
    app::GameSession session(test::sessionOptions(folder));
    for (int f = 0; f < 300; ++f) session.step();
    for (int round = 0; round < 2; ++round) {
        if (clProfileManager* profile = clGameRefs::pProfileManager.get()) profile->mSaveData();
        if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mSaveData();
        if (clNewsManager* news = clGameRefs::pNewsManager.get()) news->mSaveData();
        if (clMissionSystem* missions = clMissionSystem::GetInstance()) missions->mSaveData();
        clMissionSwitch::mSave();
    }
    const app::Summary summary = session.summary();
    const engine::Log& log = session.runtime().log();
    EXPECT_EQ(log.countContaining("it is not saved again until the game ends"), 1) << "one ERROR for the file";
    EXPECT_EQ(log.countContaining("mSaveData -> Exception"), 0) << "no save was tried over it";
    resetGameStatics();
    return summary;
}

TEST(UnreadableSaves, AFolderInAFilesPlaceIsNeverWrittenOverAndTheProfileIsNotSaid) {
    struct Case {
        const char* file;
        bool profileSaved;  // what the summary says
    };
    for (const Case& c : {Case{"profiles.dat", false}, Case{"ms.dat", true}, Case{"sound.dat", true},
                          Case{"newsfeed.dat", true}, Case{"mission_switch.dat", true}}) {
        SCOPED_TRACE(c.file);
        test::TempFolder folder;
        const std::string path = folder.file(c.file);
        std::filesystem::create_directory(path);
        std::ofstream(path + "/what the player had") << "475 m, 150 coins";
        const app::Summary summary = bootAndSave(folder.path());
        EXPECT_TRUE(std::filesystem::is_directory(path));
        EXPECT_TRUE(std::filesystem::exists(path + "/what the player had"));
        EXPECT_FALSE(std::filesystem::exists(path + ".bad"));
        EXPECT_NE(summary.profileJson.find(c.profileSaved ? "\"saved\": true" : "\"saved\": false"), std::string::npos)
            << summary.profileJson;
    }
}

// The disk fails under the profile: every read of it gives EIO.
long eioOnProfile(int fd, void* data, unsigned long size) {
    std::error_code ec;
    const std::string link = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), ec).string();
    if (!ec && link.ends_with("/profiles.dat")) {
        errno = EIO;
        return -1;
    }
    return static_cast<long>(::read(fd, data, size));
}

TEST(UnreadableSaves, AProfileTheDiskCannotReadKeepsItsBytesAndIsNotSaid) {
    test::TempFolder folder;
    // A player's own profile, unlike any default one.
    const std::vector<std::uint8_t> before = readAll(std::string(SHAMBLE_TEST_FIXTURES) + "/profiles_distinct.dat");
    ASSERT_EQ(before.size(), 6244u);
    std::filesystem::copy_file(std::string(SHAMBLE_TEST_FIXTURES) + "/profiles_distinct.dat", folder.file("profiles.dat"));
    engine::setReadForTesting(&eioOnProfile);
    const app::Summary summary = bootAndSave(folder.path());
    engine::setReadForTesting(nullptr);
    EXPECT_EQ(readAll(folder.file("profiles.dat")), before);
    EXPECT_FALSE(std::filesystem::exists(folder.file("profiles.dat.bad")));
    EXPECT_NE(summary.profileJson.find("\"saved\": false"), std::string::npos) << summary.profileJson;
}

}  // namespace
