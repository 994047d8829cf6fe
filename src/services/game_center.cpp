/*
 * Signs the player in to the platform's game service and passes scores and achievement progress to
 * it. The first instance() call starts the sign-in; a successful answer leads through
 * mProcessAuthentication to mLoadAchievements, which fills pAchievements. The completion test and
 * the progress sum read that loaded list, and a confirmed report loads it again. Answers may come
 * during the call or long after it, so those that use the instance check pAlive first.
 */
#include "services/game_center.h"

#include <algorithm>

#include "engine/log.h"

namespace {
std::unique_ptr<clGameCenter>& slot() {
    static std::unique_ptr<clGameCenter> instance;
    return instance;
}
}  // namespace

clGameCenter& clGameCenter::instance() {
    if (!slot()) {
        // The constructor is private, so std::make_unique could not call it. The slot is filled
        // before the sign-in starts, so an answer given at once already finds the instance in
        // place.
        slot().reset(new clGameCenter());
        slot()->mInitialize();
    }
    return *slot();
}

void clGameCenter::mResetStatics() {
    // Pending answers hold their own share of this flag. It must turn false before the instance is
    // deleted, or they would use a dangling this.
    if (slot()) *slot()->pAlive = false;
    slot().reset();
}

void clGameCenter::mInitialize() {
    engine::backends::GameServices& service = engine::backends::gameServices();
    if (service.signedIn()) return;
    service.signIn([this, alive = pAlive](bool ok, const std::string& error) {
        if (*alive) mProcessAuthentication(ok, error);
    });
}

void clGameCenter::mProcessAuthentication(bool aOk, const std::string& aError) {
    if (!aOk) {
        engine::log().info("Failed to authenticate");
        if (!aError.empty()) engine::log().info("Game services: " + aError);
        return;
    }
    engine::log().info("Authenticated, checking achievements");
    mLoadAchievements();
}

bool clGameCenter::mIsUserAuthenticated() const {
    if (engine::backends::gameServices().signedIn()) return true;
    engine::log().info("User not Authenticated");
    return false;
}

void clGameCenter::mShowAchievementUI() {
    if (!mIsUserAuthenticated()) {
        // This only starts the sign-in; the view does not open when it succeeds, so the player has
        // to ask again.
        mInitialize();
        return;
    }
    if (!engine::backends::gameServices().showAchievements()) engine::log().info("Game services: no achievements view here");
}

void clGameCenter::mShowLeaderboardUI() {
    if (!mIsUserAuthenticated()) {
        mInitialize();
        return;
    }
    if (!engine::backends::gameServices().showLeaderboard({})) engine::log().info("Game services: no leaderboard view here");
}

void clGameCenter::mReportScore(long aScore, const std::string& aLeaderBoardID) {
    if (!mIsUserAuthenticated()) return;
    engine::log().info("Reporting score " + std::to_string(aScore) + " on leaderboard " + aLeaderBoardID);
    // The answer captures nothing of the instance, so it needs no pAlive check.
    engine::backends::gameServices().reportScore(aLeaderBoardID, aScore, [](bool ok, const std::string& error) {
        if (ok) {
            engine::log().info("Reported score successfully");
        } else {
            engine::log().warning("Failed to report score: " + error);
        }
    });
}

bool clGameCenter::mReportAchievementProgress(const std::string& aAchievementID, float aProgressCompleted) {
    if (!engine::backends::gameServices().signedIn()) {
        engine::log().error("GameCenter user not authenticated");
        return false;
    }
    if (mIsAchievementComplete(aAchievementID)) return true;
    // Set by the answer: still unset when this returns means the service answers later.
    auto confirmed = std::make_shared<bool>(false);
    engine::backends::gameServices().reportAchievement(
        aAchievementID, aProgressCompleted, [this, alive = pAlive, confirmed](bool ok, const std::string& error) {
            *confirmed = ok;
            if (!ok) {
                engine::log().warning("Failed to report progress: " + error);
                return;
            }
            engine::log().info("Successfully reported progress");
            // Brings pAchievements up to date, so the next added progress starts from the new
            // percentage.
            if (*alive) mLoadAchievements();
        });
    return *confirmed;
}

bool clGameCenter::mAddAchievementProgress(const std::string& aAchievementID, float aPercentageToAdd) {
    const engine::backends::Achievement* loaded = mGetAchievement(aAchievementID);
    // The sum is taken before reporting, because a confirmed report may replace the list that
    // loaded points into. A loaded 80 plus 30 gives 110 and is sent as 100; a negative sum is sent
    // as 0.
    const double sum = (loaded ? loaded->percent : 0.0) + static_cast<double>(aPercentageToAdd);
    return mReportAchievementProgress(aAchievementID, static_cast<float>(std::clamp(sum, 0.0, 100.0)));
}

void clGameCenter::mLoadAchievements() {
    engine::backends::gameServices().loadAchievements(
        [this, alive = pAlive](bool, const std::vector<engine::backends::Achievement>& list) {
            if (!*alive) return;
            if (list.empty()) {
                engine::log().info("Error: no achievements found");
                // From now on the optional holds an empty list, which differs from no answer yet,
                // though lookups return null for both.
                pAchievements = list;
                return;
            }
            engine::log().info("Got " + std::to_string(list.size()) + " achievements");
            pAchievements = list;
        });
}

bool clGameCenter::mIsAchievementComplete(const std::string& aAchievementID) const {
    const engine::backends::Achievement* a = mGetAchievement(aAchievementID);
    // Goes by the service's completed flag, not by the percentage; an achievement that is not
    // loaded counts as incomplete.
    return a && a->completed;
}

const engine::backends::Achievement* clGameCenter::mGetAchievement(const std::string& aAchievementID) const {
    if (!pAchievements) return nullptr;
    for (const engine::backends::Achievement& a : *pAchievements) {
        // Points into pAchievements, so it is valid only until the next load or reset; don't keep
        // it.
        if (a.id == aAchievementID) return &a;
    }
    return nullptr;
}
