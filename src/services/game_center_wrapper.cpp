/*
 * Signs the player in and posts the best score to one leaderboard. GooglePlaySignIn must have been
 * answered with success before mReportScore does anything, because the static
 * isGooglePlaySignedIn, set by that answer, is what it tests. googlePlayActionRequestType shows a
 * score post in progress and returns to GOOGLE_ACTION_NONE with the answer.
 */
#include "services/game_center_wrapper.h"

#include "engine/backends/game_services.h"
#include "engine/log.h"

std::string clGameCenterWrapper::cANDROID_LEADERBOARD_ID = "CgkI8J3k2ZcVEAIQAQ";
bool clGameCenterWrapper::isGooglePlaySignedIn = false;

namespace {
std::unique_ptr<clGameCenterWrapper>& slot() {
    static std::unique_ptr<clGameCenterWrapper> instance;
    return instance;
}
}  // namespace

clGameCenterWrapper& clGameCenterWrapper::instance() {
    if (!slot()) slot().reset(new clGameCenterWrapper());
    return *slot();
}

void clGameCenterWrapper::mResetStatics() {
    // Set before the instance is deleted, so a late answer holding the flag leaves its members
    // alone.
    if (slot()) *slot()->pAlive = false;
    slot().reset();
    isGooglePlaySignedIn = false;
}

void clGameCenterWrapper::GooglePlaySignIn() {
    if (!cENABLED) return;
    engine::backends::gameServices().signIn([this, alive = pAlive](bool ok, const std::string& error) {
        isGooglePlaySignedIn = ok;
        if (ok) {
            engine::log().info("Game services: signed in as " + engine::backends::gameServices().playerName());
        } else {
            engine::log().info("Game services: not signed in (" + error + ")");
        }
        // The request type belongs to the instance and needs this check; the sign-in flag is
        // static and does not.
        if (*alive) googlePlayActionRequestType = GOOGLE_ACTION_NONE;
    });
}

void clGameCenterWrapper::mReportScore(long aScore, const std::string& /*aLeaderBoardName*/) {
    if (!mIsUserAuthenticated()) return;
    // Set before the call: the service may answer at once, and setting it afterwards would
    // overwrite GOOGLE_ACTION_NONE.
    googlePlayActionRequestType = GOOGLE_ACTION_LEADERBOARD_POST_SCORE;
    engine::backends::gameServices().reportScore(
        cANDROID_LEADERBOARD_ID, aScore, [this, alive = pAlive, aScore](bool ok, const std::string& error) {
            if (ok) {
                engine::log().info("Game services: best score " + std::to_string(aScore) + " posted");
            } else {
                engine::log().warning("Game services: best score " + std::to_string(aScore) + " not posted: " + error);
            }
            if (*alive) googlePlayActionRequestType = GOOGLE_ACTION_NONE;
        });
}
