// The bridge to the phone's own side on Android: the game's native plug-in and a few public
// Android calls. Everywhere else each operation returns its default at once. On Android a
// plug-in that is missing, or lacks a method, is one ERROR line and the default, never a
// crash. Sharing saves the screen's picture on every platform; a phone then opens its share
// sheet, a desktop keeps the message beside the picture in the save folder's "shared/".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class clAndroidTools {
public:
    static constexpr std::string_view cNOT_ON_ANDROID_LOCALE = "Not on Android Platform when requesting locale";
    static constexpr std::string_view cSDK_CLASS = "android.os.Build$VERSION";
    static constexpr std::string_view cSDK_FIELD = "SDK_INT";

    // True in an Android build. Tests set it to try the phone's side against a stand-in plug-in.
    static bool pOnAndroid;
    static void mResetStatics();

    // A network to reach; false off Android.
    static bool mIsConnected();
    // The device's language and country; off Android cNOT_ON_ANDROID_LOCALE.
    static std::string mGetAndroidLocaleLanguageCode();
    static std::string mGetAndroidLocaleCountryCode();
    // Opens the maker's page in the social network's own app; nothing off Android.
    static void mCallFacebook();
    // Saves the screen as it was last drawn as a PNG named by the local time, to the
    // millisecond ("yyyy-MM-dd-HHmmss-mmm.png", then "-2", "-3", ... if that is taken), and
    // hands it with the texts to the platform's sharing. The picture's path, or "" when it
    // could not be saved.
    static std::string ShareScreenshot(const std::string& aMessageTxt, const std::string& aSubjectTxt);
    // The Android version's SDK level; 0 off Android.
    static int mGetSDKLevel();
    // "" off Android.
    static std::string mGetGoogleLeaderboardID();
    static void mCallVelmoraInterstitiel();

    // "yyyy-MM-dd-HHmmss-mmm" of a local time in the clock's ticks.
    static std::string mScreenshotName(std::int64_t aLocalTicks);
};
