/*
 * Answers questions about the phone and starts a few of its actions through the native plug-in,
 * and saves and shares pictures of the screen. The phone calls share one path: pOnAndroid is
 * tested first, plugin() fetches the plug-in, an empty optional or a false return goes to
 * missing(), and the caller gets a default. The calls need no order among themselves, since
 * pOnAndroid is the one piece of state kept here. ShareScreenshot works on both sides of that
 * flag: it picks a folder, names the picture through mScreenshotName, captures it and only then
 * passes the path on.
 */
#include "services/android_tools.h"

#include <cstdio>
#include <optional>

#include "core/aux_functions.h"
#include "engine/backends/android_native.h"
#include "engine/backends/clock.h"
#include "engine/backends/platform.h"
#include "engine/backends/renderer.h"
#include "engine/log.h"
#include "engine/storage.h"

#if defined(__ANDROID__)
// The operations test this flag at run time, not the macro, so both sides are compiled on every
// platform and an assignment switches between them.
bool clAndroidTools::pOnAndroid = true;
#else
bool clAndroidTools::pOnAndroid = false;
#endif

namespace {
// The plug-in, or null with one ERROR line naming the call that needed it.
engine::backends::AndroidNative* plugin(std::string_view aCall) {
    // Looked up at every call and not kept, so a change of plug-in is seen by the next call.
    engine::backends::AndroidNative* native = engine::backends::androidNative();
    if (!native) engine::log().error("clAndroidTools: no native plug-in for " + std::string(aCall));
    return native;
}

// For a plug-in that is there but lacks the call. plugin() has already logged an absent one, so
// callers skip this on null and a failure stays at one line.
void missing(std::string_view aCall) {
    engine::log().error("clAndroidTools: the native plug-in has no " + std::string(aCall));
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian).
void civilFromDays(std::int64_t z, int& y, int& m, int& d) {
    // Moves day 0 from 1970-01-01 to 0000-03-01, which puts the leap day at the end of a year. For
    // z = 0 the sum 719468 gives era 4, doe 135080, yoe 369 and year 1969, then doy 306 and mp 10,
    // so d and m are 1 and y ends as 1970.
    z += 719468;
    // An era is 400 years, or 146097 days. Integer division rounds toward zero, so a negative z is
    // moved down first; doe then stays within 0 to 146096.
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t year = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp counts months from March as 0. Five months in a row from March, such as March to July,
    // have 153 days, which gives the month without a table.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next civil one.
    y = static_cast<int>(year + (m <= 2));
}
}  // namespace

void clAndroidTools::mResetStatics() {
#if defined(__ANDROID__)
    pOnAndroid = true;
#else
    pOnAndroid = false;
#endif
}

bool clAndroidTools::mIsConnected() {
    if (!pOnAndroid) return false;
    engine::backends::AndroidNative* native = plugin("mIsConnected");
    if (!native) return false;
    // An empty optional means the call could not be made, unlike a plain false: only the first is
    // logged, though the caller gets false for both.
    const std::optional<bool> connected = native->callBool("mIsConnected", true);
    if (!connected) missing("mIsConnected");
    return connected.value_or(false);
}

std::string clAndroidTools::mGetAndroidLocaleLanguageCode() {
    if (!pOnAndroid) return std::string(cNOT_ON_ANDROID_LOCALE);
    engine::backends::AndroidNative* native = plugin("mGetLocaleLanguageCode");
    if (!native) return {};
    const std::optional<std::string> code = native->callString("mGetLocaleLanguageCode");
    if (!code) missing("mGetLocaleLanguageCode");
    return code.value_or("");
}

std::string clAndroidTools::mGetAndroidLocaleCountryCode() {
    if (!pOnAndroid) return std::string(cNOT_ON_ANDROID_LOCALE);
    engine::backends::AndroidNative* native = plugin("mGetLocaleCountryCode");
    if (!native) return {};
    const std::optional<std::string> code = native->callString("mGetLocaleCountryCode");
    if (!code) missing("mGetLocaleCountryCode");
    return code.value_or("");
}

void clAndroidTools::mCallFacebook() {
    if (!pOnAndroid) return;
    engine::backends::AndroidNative* native = plugin("mCallFacebookQuillfern");
    if (native && !native->callVoid("mCallFacebookQuillfern", true)) missing("mCallFacebookQuillfern");
}

int clAndroidTools::mGetSDKLevel() {
    // Off Android there is no such class to read.
    if (!pOnAndroid) return 0;
    engine::backends::AndroidNative* native = plugin("SDK_INT");
    if (!native) return 0;
    // Read from a field of Android's own class, not from a plug-in method; the dollar sign is
    // Java's binary name for a nested class.
    const std::optional<int> level = native->staticIntField(cSDK_CLASS, cSDK_FIELD);
    if (!level) missing("access to " + std::string(cSDK_CLASS) + "." + std::string(cSDK_FIELD));
    return level.value_or(0);
}

std::string clAndroidTools::mGetGoogleLeaderboardID() {
    if (!pOnAndroid) return {};
    engine::backends::AndroidNative* native = plugin("mGetGoogleLeaderboardID");
    if (!native) return {};
    const std::optional<std::string> id = native->callString("mGetGoogleLeaderboardID");
    if (!id) missing("mGetGoogleLeaderboardID");
    return id.value_or("");
}

void clAndroidTools::mCallVelmoraInterstitiel() {
    if (!pOnAndroid) return;
    engine::backends::AndroidNative* native = plugin("mCreateVelmoraInterstitiel");
    if (native && !native->callVoid("mCreateVelmoraInterstitiel", true)) missing("mCreateVelmoraInterstitiel");
}

std::string clAndroidTools::mScreenshotName(std::int64_t aLocalTicks) {
    using Clock = engine::backends::Clock;
    // A negative count would leave negative remainders below and break the fixed-width fields.
    if (aLocalTicks < 0) aLocalTicks = 0;
    const std::int64_t ticksPerDay = Clock::kTicksPerSecond * 86400;
    const std::int64_t days = aLocalTicks / ticksPerDay;
    const std::int64_t inDay = aLocalTicks % ticksPerDay;
    int year = 0, month = 0, day = 0;
    civilFromDays(days - Clock::kUnixEpochTicks / ticksPerDay, year, month, day);
    const auto seconds = static_cast<int>(inDay / Clock::kTicksPerSecond);
    // A tick is taken as a ten-thousandth of a millisecond. For the time fields, 3725 seconds into
    // the day gives 1, 62 % 60 = 2 and 5, printed as 010205.
    const auto millis = static_cast<int>(inDay % Clock::kTicksPerSecond / 10000);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d-%03d", year, month, day, seconds / 3600,
                  seconds / 60 % 60, seconds % 60, millis);
    return text;
}

std::string clAndroidTools::ShareScreenshot(const std::string& aMessageTxt, const std::string& aSubjectTxt) {
    // A phone keeps the picture in its data folder; a desktop in the folder it shares from.
    const std::string folder =
        pOnAndroid ? clAuxFunctions::mGetApplicationSavePath() : engine::backends::platform().shareFolder();
    std::string error;
    // The tests stop at the first failure, so error has text only when making the folder failed.
    if (folder.empty() || !engine::storage().canWrite() || !engine::makeFolders(folder, &error)) {
        engine::log().warning("ShareScreenshot: nowhere to keep the picture" + (error.empty() ? "" : ": " + error));
        return {};
    }
    // The name is joined on directly, so folder has to end with its separator.
    const std::string stem = folder + mScreenshotName(engine::backends::clock().localTicks());
    std::string path = stem + ".png";
    // Two shares in one millisecond (or one frame of a fixed clock) each keep their own.
    for (int n = 2; engine::fileExists(path); ++n) path = stem + "-" + std::to_string(n) + ".png";
    if (!engine::backends::renderer().capture(path)) {
        engine::log().warning("ShareScreenshot: the picture could not be written");
        return {};
    }
    if (pOnAndroid) {
        engine::backends::AndroidNative* native = plugin("the share intent");
        // From here on the picture exists, so a failed share is logged and the path is still
        // returned.
        if (native && !native->startShare("file://" + path, aMessageTxt, aSubjectTxt, "image/png")) {
            missing("a way to start the share intent");
        }
        return path;
    }
    if (!engine::backends::platform().share(path, aMessageTxt, aSubjectTxt, &error)) {
        engine::log().warning("ShareScreenshot: the message could not be kept: " + error);
    }
    return path;
}
