// The general front end to the platform's game service: the local player's sign-in, scores
// and achievement progress, with the achievements as last loaded from the service. Created on
// first use (which starts the sign-in). Every answer is handled on the main thread, whenever
// the service gives it; every failure is a log line and nothing is retried.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/game_services.h"

class clGameCenter {
public:
    // The one instance, made and initialized on first use.
    static clGameCenter& instance();
    static void mResetStatics();

    void mInitialize();
    // Signed in; otherwise logs "User not Authenticated".
    bool mIsUserAuthenticated() const;
    void mShowAchievementUI();
    void mShowLeaderboardUI();
    void mReportScore(long aScore, const std::string& aLeaderBoardID);
    // Reports an achievement's progress in percent (100 completes it). True only when the
    // service confirmed the report before this call returned, which a service that answers at
    // once does. A false return is no failure: a service answering later (a phone's) confirms
    // or refuses afterwards, and that answer is logged ("Successfully reported progress" or
    // "Failed to report progress") when it comes. Not signed in: false. Already complete:
    // true, and nothing is reported.
    bool mReportAchievementProgress(const std::string& aAchievementID, float aProgressCompleted);
    // The loaded progress of that achievement (0 when it is not among them) plus aPercentageToAdd,
    // held to 100, reported as above.
    bool mAddAchievementProgress(const std::string& aAchievementID, float aPercentageToAdd);
    void mLoadAchievements();
    bool mIsAchievementComplete(const std::string& aAchievementID) const;
    const engine::backends::Achievement* mGetAchievement(const std::string& aAchievementID) const;
    // The service keeps progress; this game never takes it back.
    void mResetAchievements() {}

    // The achievements last loaded from the service; none before the first answer.
    std::optional<std::vector<engine::backends::Achievement>> pAchievements;

private:
    clGameCenter() = default;
    void mProcessAuthentication(bool aOk, const std::string& aError);

    // Answers arriving after the instance has gone (tests, the end of the process) are dropped.
    std::shared_ptr<bool> pAlive = std::make_shared<bool>(true);
};
