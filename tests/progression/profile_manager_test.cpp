// The profile's rules: score record, wallet, rating prompt, statistics and what saves itself.
#include "progression/profile_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>

#include "core/game_refs.h"
#include "progression/profile_fixture.h"

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Each test gets its own fixture and starts from the defaults. Fields are set directly through
// pData where a rule needs a starting point that the methods would take many calls to reach.
class ProfileRules : public test::ProfileFixture {};

// A score above the best moves the old best into previous and becomes the new best. From a best of
// 100, scoring 120 gives previous 100 and best 120. Then 90 changes only the current score, a
// second 120 is a tie and not a new best, and 121 moves 120 into previous.
TEST_F(ProfileRules, ScoreRecordMovesPreviousOnlyOnANewBest) {
    clProfileManager& profile = makeProfile();
    profile.pData.pScore.pBest = 100;
    struct Step {
        int score, previous, current, best;
        bool newBest;
    };
    for (Step s : {Step{120, 100, 120, 120, true}, Step{90, 100, 90, 120, false}, Step{120, 100, 120, 120, false},
                   Step{121, 120, 121, 121, true}}) {
        profile.mSetScore(s.score);
        int previous = 0, current = 0, best = 0;
        bool newBest = false;
        profile.mGetScore(previous, current, best, newBest);
        EXPECT_EQ(previous, s.previous) << s.score;
        EXPECT_EQ(current, s.current) << s.score;
        // The overload without arguments returns the current score, not the best.
        EXPECT_EQ(profile.mGetScore(), s.current);
        EXPECT_EQ(best, s.best) << s.score;
        EXPECT_EQ(newBest, s.newBest) << s.score;
    }
}

TEST_F(ProfileRules, WalletNeverGoesNegativeNorWrapsAround) {
    clProfileManager& profile = makeProfile();
    struct Case {
        int start;
        std::function<void(clProfileManager&)> change;
        int expected;
    };
    // Taking 50 from 20 stops at 0, and adding 10 to kMax - 1 stops at kMax. Taking away kMin
    // means adding 2^31, which no int can hold as a positive number, so that result must stop at
    // kMax as well. Adding kMin to 5 fits in an int and is kept as it is.
    const Case cases[] = {
        {20, [](clProfileManager& p) { p.mDecShopTokens(50); }, 0},
        {20, [](clProfileManager& p) { p.mDecShopTokens(5); }, 15},
        {20, [](clProfileManager& p) { p.mAddShopTokens(30); }, 50},
        {kMax - 1, [](clProfileManager& p) { p.mAddShopTokens(10); }, kMax},
        {5, [](clProfileManager& p) { p.mDecShopTokens(kMin); }, kMax},
        {5, [](clProfileManager& p) { p.mAddShopTokens(kMin); }, kMin + 5},
    };
    for (const Case& c : cases) {
        profile.mSetShopTokens(c.start);
        c.change(profile);
        EXPECT_EQ(profile.mGetShopTokens(), c.expected) << "from " << c.start;
    }
    profile.mSetShopData({77});
    EXPECT_EQ(profile.mGetShopData().pTokens, 77);
}

TEST_F(ProfileRules, StatisticsCountAndStopAtTheTopInsteadOfWrapping) {
    clProfileManager& profile = makeProfile();
    using Stats = clProfileManagerDefs::stStats;
    // Pairs a counter with the method that raises it through member pointers, so one loop serves
    // them all and a method wired to the wrong field fails under its own name.
    struct Case {
        const char* name;
        std::int32_t Stats::*field;
        void (clProfileManager::*inc)();
    };
    const Case cases[] = {
        {"timesKilled", &Stats::timesKilled, &clProfileManager::mIncStatTimesKilled},
        {"zombiesKilled", &Stats::zombiesKilled, &clProfileManager::mIncStatZombiesKilled},
        {"looted", &Stats::looted, &clProfileManager::mIncStatLooted},
        {"shotsFired", &Stats::shotsFired, &clProfileManager::mIncStatShotsFired},
        {"timesPlayed", &Stats::timesPlayed, &clProfileManager::mIncStatTimesPlayed},
        {"robbed", &Stats::robbed, &clProfileManager::mIncStatRobbed},
        {"dealsMade", &Stats::dealsMade, &clProfileManager::mIncStatDealsMade},
        {"helped", &Stats::helped, &clProfileManager::mIncStatHelped},
    };
    for (const Case& c : cases) {
        (profile.*c.inc)();
        (profile.*c.inc)();
        EXPECT_EQ(profile.mGetStats().*c.field, 2) << c.name;
        // Jumps to the limit, since counting there is out of the question. One more step must
        // leave the value alone, as signed overflow would be undefined behaviour.
        profile.pData.pStats.*c.field = kMax;
        (profile.*c.inc)();
        EXPECT_EQ(profile.mGetStats().*c.field, kMax) << c.name;
    }
    // The loop left this counter at its limit, so the single getter must return the same value.
    EXPECT_EQ(profile.mGetStatHelped(), kMax);
    profile.mIncStatDist(75);
    profile.mIncStatDist(50);
    EXPECT_EQ(profile.mGetStats().distanceTraveled, 125);
    // The distance is added as an amount, not by one, so the sum itself has to stop at the limit:
    // 125 + kMax would overflow.
    profile.mIncStatDist(kMax);
    EXPECT_EQ(profile.mGetStats().distanceTraveled, kMax);
}

TEST_F(ProfileRules, RobberyUndoneNeverTakesTheCountBelowZero) {
    clProfileManager& profile = makeProfile();
    profile.mDecStatRobbed();
    EXPECT_EQ(profile.mGetStats().robbed, 0);
    profile.mIncStatRobbed();
    profile.mDecStatRobbed();
    // The second undo has no robbery left to take back and must stay at 0.
    profile.mDecStatRobbed();
    EXPECT_EQ(profile.mGetStats().robbed, 0);
}

// Each call to mGetRate() counts until the prompt fires, and then neither counts nor fires again
// in that launch. A relaunch makes it active again, so the second launch goes from 11 to 20. The
// first call of the third brings 21, past the last prompt, and switches the prompt off in the
// saved file.
TEST_F(ProfileRules, RatingPromptFiresAtTenAndTwentyThenStopsForGood) {
    // A pointer, because every relaunch destroys the old profile and a reference could not be
    // moved to the new one.
    clProfileManager* profile = &makeProfile();
    std::vector<int> firedAt;
    // First launch: counts up to 10, fires, then stays quiet for the launch.
    for (int call = 0; call < 15; ++call) {
        if (profile->mGetRate()) firedAt.push_back(profile->pData.pRate.pCount);
    }
    EXPECT_EQ(firedAt, std::vector<int>{10});
    EXPECT_EQ(profile->pData.pRate.pCount, 10);
    // The count was saved: the next launch goes on to 20.
    profile = &relaunch();
    for (int call = 0; call < 15; ++call) {
        if (profile->mGetRate()) firedAt.push_back(profile->pData.pRate.pCount);
    }
    EXPECT_EQ(firedAt, (std::vector<int>{10, 20}));
    profile = &relaunch();
    EXPECT_FALSE(profile->mGetRate());  // 21: off for good, and saved
    EXPECT_FALSE(profile->mGetRateEnabled());
    profile = &relaunch();
    EXPECT_FALSE(profile->mGetRateEnabled());
    EXPECT_FALSE(profile->mGetRate());
    // Still 21: once the prompt is disabled, calls no longer move the count.
    EXPECT_EQ(profile->pData.pRate.pCount, 21);
}

TEST_F(ProfileRules, SettingsThatSaveThemselves) {
    struct Case {
        const char* name;
        std::function<void(clProfileManager&)> change;
        std::function<bool(const clProfileManager&)> holds;
    };
    // For mSetRate(), 1 disables the prompt and records a review, 2 disables it without one, and
    // 7, which is neither, leaves it enabled with no review.
    const Case cases[] = {
        {"rate 1", [](clProfileManager& p) { p.mSetRate(1); },
         [](const clProfileManager& p) { return !p.mGetRateEnabled() && p.mGetRateReview(); }},
        {"rate 2", [](clProfileManager& p) { p.mSetRate(2); },
         [](const clProfileManager& p) { return !p.mGetRateEnabled() && !p.mGetRateReview(); }},
        {"rate 7", [](clProfileManager& p) { p.mSetRate(7); },
         [](const clProfileManager& p) { return p.mGetRateEnabled() && !p.mGetRateReview(); }},
        {"quality", [](clProfileManager& p) { p.mSetHighQuality(false); },
         [](const clProfileManager& p) { return !p.mGetHighQuality(); }},
        {"language", [](clProfileManager& p) { p.mSetPrefsLanguage(3); },
         [](const clProfileManager& p) { return p.mGetPrefsLanguage() == 3; }},
    };
    for (const Case& c : cases) {
        // Without a file the relaunch starts from the defaults, so a setting saved by the previous
        // case cannot make this one pass.
        std::filesystem::remove(profilePath());
        clProfileManager& profile = relaunch();
        c.change(profile);
        EXPECT_TRUE(c.holds(profile)) << c.name;
        // No save is called here, so the value can only come back if the setter wrote the file
        // itself. The relaunch also ends the life of the profile above.
        EXPECT_TRUE(c.holds(relaunch())) << c.name << " after a relaunch";
    }
}

// The counterpart of the test above: these setters change memory only, and the caller has to save.
// The relaunch therefore reads the defaults that makeProfile() wrote at the start.
TEST_F(ProfileRules, ChangesWithoutASaveStayInMemory) {
    clProfileManager& profile = makeProfile();
    profile.mSetTutorial(true);
    profile.mSetLockedTrade(false);
    profile.mSetWeaponLevels({1, 2, 3, 4});
    EXPECT_TRUE(profile.mGetTutorial());
    EXPECT_FALSE(profile.mGetIsLockedTrade());
    // The levels are given in the order machine gun, shotgun, pistol, grenade, so the pistol has
    // the third value.
    EXPECT_EQ(profile.mGetWeaponLevels().pistolLevel, 3);
    clProfileManager& again = relaunch();
    EXPECT_FALSE(again.mGetTutorial());
    EXPECT_TRUE(again.mGetIsLockedTrade());
    EXPECT_TRUE(again.mGetIsLockedMediumDistance());
    EXPECT_TRUE(again.mGetIsLockedLongDistance());
    EXPECT_EQ(again.mGetWeaponLevels().pistolLevel, 0);
}

TEST_F(ProfileRules, LevelNumberAndJumps) {
    clProfileManager& profile = makeProfile();
    EXPECT_EQ(profile.mGetLevelJumps(), 1);
    // The argument is a condition and not an amount to add: 1 leaves the number at 0, while the
    // calls with 0 and -2 bring it to 2.
    profile.mIncLevelNumber(1);  // only a jump count of 0 or less counts
    EXPECT_EQ(profile.mGetLevelNumber(), 0);
    profile.mIncLevelNumber(0);
    profile.mIncLevelNumber(-2);
    EXPECT_EQ(profile.mGetLevelNumber(), 2);
    EXPECT_EQ(profile.mGetLevelJumps(), 4);
    profile.mSetLevelNumber(-7);
    // A negative level number is accepted and gives the same single jump as level 0.
    EXPECT_EQ(profile.mGetLevelJumps(), 1);
}

// The setter moves a time outside the valid range to its nearer end, so -5 becomes 0 and the
// largest int64 becomes cTICKS_MAX. This matters for the file, because a load fails on a time
// outside that range.
TEST_F(ProfileRules, VideoRewardTimeStaysAValidDate) {
    clProfileManager& profile = makeProfile();
    EXPECT_EQ(profile.mGetVideoRewardTargetTime(), engine::Runtime::kFixedStartTicks);
    profile.mSetVideoRewardTargetTime(engine::Runtime::kFixedStartTicks + 42);
    EXPECT_EQ(profile.mGetVideoRewardTargetTime(), engine::Runtime::kFixedStartTicks + 42);
    profile.mSetVideoRewardTargetTime(-5);
    EXPECT_EQ(profile.mGetVideoRewardTargetTime(), 0);
    profile.mSetVideoRewardTargetTime(std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(profile.mGetVideoRewardTargetTime(), clProfileManagerDefs::cTICKS_MAX);
    ASSERT_TRUE(profile.mSaveData());
    // The upper limit itself has to survive saving and loading. A loader that excluded it would
    // reject a file the game had written.
    EXPECT_EQ(relaunch().mGetVideoRewardTargetTime(), clProfileManagerDefs::cTICKS_MAX);
    EXPECT_EQ(log().errorCount(), 0);
}

}  // namespace
