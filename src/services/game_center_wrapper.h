// The front end the game flow posts the best score through. Where the platform has a game
// service (a phone's; on the desktop, the local one in the save folder) the player is signed
// in once at boot and the best score goes to the game's leaderboard; elsewhere, and before
// sign-in, a score is dropped without a word.
#pragma once

#include <memory>
#include <string>
#include <string_view>

class clGameCenterWrapper {
public:
    static constexpr bool cENABLED = true;
    static constexpr int GOOGLE_ACTION_NONE = -1;
    static constexpr int GOOGLE_ACTION_LEADERBOARD_SHOW = 0;
    static constexpr int GOOGLE_ACTION_LEADERBOARD_POST_SCORE = 1;
    static constexpr std::string_view cIOS_LEADERBOARD_ID = "ZX_Torvane_Leaderboard_ID";
    // The leaderboard the game service issued for this game (a setting).
    static std::string cANDROID_LEADERBOARD_ID;
    static bool isGooglePlaySignedIn;

    // The one instance, made on first use.
    static clGameCenterWrapper& instance();
    static void mResetStatics();

    void mInitialize() {}
    // No screen opens a leaderboard in this game.
    void mShowLeaderboard() {}
    bool mIsUserAuthenticated() const { return cENABLED && isGooglePlaySignedIn; }
    // Starts the sign-in; its answer sets isGooglePlaySignedIn, and the request type goes back
    // to GOOGLE_ACTION_NONE.
    void GooglePlaySignIn();
    // Signed in: reports aScore to cANDROID_LEADERBOARD_ID (the name is not used); the
    // service's answer is logged. Not signed in: nothing.
    void mReportScore(long aScore, const std::string& aLeaderBoardName);

    int googlePlayActionRequestType = GOOGLE_ACTION_NONE;

private:
    clGameCenterWrapper() = default;
    std::shared_ptr<bool> pAlive = std::make_shared<bool>(true);
};
