// A save killed at any moment (the phone's battery dies, the system kills the game) leaves
// "profiles.dat" as the old file or the new one, never a mix or a stub.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "core/game_refs.h"
#include "progression/profile_fixture.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"

namespace {

class ProfileKill : public test::ProfileFixture {
protected:
    // Generation k of the record: three fields spread over the file carry k.
    static void setGeneration(clProfileManager& aProfile, int k) {
        aProfile.pData.pShop.pTokens = k;
        aProfile.pData.pStats.looted = k;
        clGameRefs::pShop->mSetProductStock(11, 63, k);  // the last int32 of the file
    }
    // The exact bytes of generation k, saved beside the real file.
    std::vector<std::uint8_t> imageOf(clProfileManager& aProfile, int k) {
        std::string real = aProfile.pFilePath;
        aProfile.pFilePath = saveFolder_.file("image.dat");
        setGeneration(aProfile, k);
        EXPECT_TRUE(aProfile.mSaveData());
        aProfile.pFilePath = real;
        return readFile(saveFolder_.file("image.dat"));
    }
};

TEST_F(ProfileKill, KilledMidSaveLeavesTheOldOrTheNewFile) {
    clProfileManager& profile = makeProfile();
    // Time a save, so the kills land across many saves and inside them.
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(profile.mSaveData());
    auto perSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start) / 10;
    const int maxDelayUs = static_cast<int>(std::max<long long>(200, perSave.count() * 30));

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed) + ", kills within " + std::to_string(maxDelayUs) + " us");
    std::mt19937 rng(seed);
    std::set<int> generationsSeen;
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves generation after generation until it is killed.
            ::close(ready[0]);
            for (int k = 1;; ++k) {
                setGeneration(profile, k);
                profile.mSaveData();
                if (k == 1 && ::write(ready[1], "r", 1) != 1) ::_exit(3);
            }
        }
        ::close(ready[1]);
        char signal = 0;
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, maxDelayUs)(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own";

        std::vector<std::uint8_t> bytes = readFile(profilePath());
        ASSERT_EQ(bytes.size(), 6244u) << "round " << round;
        int k = test::int32At(bytes, 25);
        ASSERT_GE(k, 0) << "round " << round;
        ASSERT_EQ(bytes, imageOf(profile, k)) << "round " << round << ": not a whole file of generation " << k;
        generationsSeen.insert(k);
    }
    EXPECT_GE(generationsSeen.size(), 3u) << "the kills did not spread over the saves";
    // And the game starts from it normally.
    log().clear();
    relaunch();
    EXPECT_EQ(log().errorCount(), 0);
}

}  // namespace
