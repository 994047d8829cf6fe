// The native bridge: its defaults off Android (the plug-in is never asked), the phone's side
// against a stand-in plug-in that may be missing or lack a method (an ERROR, never a crash),
// the screenshot names, sharing on a desktop, the iOS stubs and the store pictures' tool.
#include "services/android_tools.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "capturing_renderer.h"
#include "engine/backends/android_native.h"
#include "engine/backends/links.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "core/game_data.h"
#include "flow/game_statics.h"
#include "screens/popups/popup_social_share.h"
#include "services/ios_tools.h"
#include "services/take_store_screenshots.h"
#include "services/tools_wrapper.h"
#include "test_support.h"

namespace {

// The phone's plug-in as a table of answers; a method it does not know is missing.
class StandInPlugin final : public engine::backends::AndroidNative {
public:
    // The call is recorded before the lookup, so asking for an unknown method still leaves a
    // trace. An empty optional means the method is missing, which differs from an answer of false.
    // The suffix records whether the activity was passed along.
    std::optional<bool> callBool(std::string_view method, bool withActivity) override {
        calls.push_back(std::string(method) + (withActivity ? "(activity)" : "()"));
        if (auto it = bools.find(std::string(method)); it != bools.end()) return it->second;
        return std::nullopt;
    }
    // As with callBool, an empty string in the table is an answer, while an empty optional is a
    // missing method.
    std::optional<std::string> callString(std::string_view method) override {
        calls.push_back(std::string(method) + "()");
        if (auto it = strings.find(std::string(method)); it != strings.end()) return it->second;
        return std::nullopt;
    }
    // There is no value to hand back, so the result only says whether the method exists.
    bool callVoid(std::string_view method, bool withActivity) override {
        calls.push_back(std::string(method) + (withActivity ? "(activity)" : "()"));
        return voids.count(std::string(method)) > 0;
    }
    std::optional<int> staticIntField(std::string_view className, std::string_view field) override {
        calls.push_back(std::string(className) + "." + std::string(field));
        // Left unset, this stands for a field that cannot be read.
        return sdk;
    }
    // Joins all four arguments into one entry, so a test can compare the whole request at once. It
    // reports success every time.
    bool startShare(const std::string& fileUri, const std::string& text, const std::string& subject,
                    const std::string& mimeType) override {
        calls.push_back("share " + fileUri + " | " + text + " | " + subject + " | " + mimeType);
        return true;
    }

    std::map<std::string, bool> bools;
    std::map<std::string, std::string> strings;
    std::set<std::string> voids;
    std::optional<int> sdk;
    std::vector<std::string> calls;
};

class BridgeTest : public ::testing::Test {
protected:
    BridgeTest() {
        resetGameStatics();
        auto renderer = std::make_unique<test::CapturingRenderer>();
        // Kept before the renderer is moved into the runtime, so tests can make captures fail and
        // read the recorded paths and scales.
        renderer_ = renderer.get();
        engine::RuntimeOptions options;
        options.saveFolder = save_.path();
        // The log is captured in memory, where tests count its lines, and is neither echoed nor
        // written to a file.
        options.echoLog = false;
        options.captureLog = true;
        options.logToFile = false;
        options.renderer = std::move(renderer);
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
    }
    ~BridgeTest() override {
        engine::backends::setAndroidNative(nullptr);
        runtime_.reset();
        resetGameStatics();
    }
    engine::Log& log() { return runtime_->log(); }
    // The bytes are copied unchanged, so accented UTF-8 text and line ends are compared exactly.
    std::string text(const std::string& path) {
        std::vector<std::uint8_t> bytes;
        engine::readWholeFile(path, bytes);
        return std::string(bytes.begin(), bytes.end());
    }

    test::TempFolder save_;
    std::unique_ptr<engine::Runtime> runtime_;
    test::CapturingRenderer* renderer_ = nullptr;
};

TEST_F(BridgeTest, OffAndroidEveryCallReturnsItsDefaultAndAsksNoPlugin) {
    StandInPlugin plugin;
    // The plug-in has real answers ready, so getting a default back shows it was not consulted:
    // sdk is 33, yet the level below is 0.
    plugin.bools["mIsConnected"] = true;
    plugin.strings["mGetLocaleLanguageCode"] = "pt";
    plugin.sdk = 33;
    engine::backends::setAndroidNative(&plugin);
    ASSERT_FALSE(clAndroidTools::pOnAndroid);
    EXPECT_FALSE(clAndroidTools::mIsConnected());
    // Off Android both locale calls return this sentence, whereas a failed call on Android returns
    // an empty string. A caller cannot detect a missing locale by emptiness alone.
    EXPECT_EQ(clAndroidTools::mGetAndroidLocaleLanguageCode(), "Not on Android Platform when requesting locale");
    EXPECT_EQ(clAndroidTools::mGetAndroidLocaleCountryCode(), "Not on Android Platform when requesting locale");
    EXPECT_EQ(clAndroidTools::mGetSDKLevel(), 0) << "no native call off Android";
    EXPECT_EQ(clAndroidTools::mGetGoogleLeaderboardID(), "");
    clAndroidTools::mCallFacebook();
    clAndroidTools::mCallVelmoraInterstitiel();
    EXPECT_TRUE(plugin.calls.empty());
    // Being off Android is a normal state, so nothing is logged for it, unlike a missing plug-in
    // on a phone.
    EXPECT_TRUE(log().lines().empty());
}

TEST_F(BridgeTest, OnAndroidThePluginAnswers) {
    StandInPlugin plugin;
    plugin.bools["mIsConnected"] = true;
    plugin.strings = {{"mGetLocaleLanguageCode", "pt"}, {"mGetLocaleCountryCode", "BR"},
                      {"mGetGoogleLeaderboardID", "CgkI8J3k2ZcVEAIQAQ"}};
    // These are the names the bridge asks the plug-in for, which differ from the C++ method names.
    // A name left out here would count as a missing method and log an ERROR.
    plugin.voids = {"mCallFacebookQuillfern", "mCreateVelmoraInterstitiel"};
    plugin.sdk = 33;
    engine::backends::setAndroidNative(&plugin);
    clAndroidTools::pOnAndroid = true;
    EXPECT_TRUE(clAndroidTools::mIsConnected());
    EXPECT_EQ(clAndroidTools::mGetAndroidLocaleLanguageCode(), "pt");
    EXPECT_EQ(clAndroidTools::mGetAndroidLocaleCountryCode(), "BR");
    EXPECT_EQ(clAndroidTools::mGetSDKLevel(), 33);
    EXPECT_EQ(clAndroidTools::mGetGoogleLeaderboardID(), "CgkI8J3k2ZcVEAIQAQ");
    clAndroidTools::mCallFacebook();
    clAndroidTools::mCallVelmoraInterstitiel();
    // Pins the order, one plug-in call for each bridge call, and which calls pass the activity:
    // the connection check and the two void calls do, the string getters do not. The SDK level is
    // read from a static field instead of a method.
    EXPECT_THAT(plugin.calls,
                testing::ElementsAre("mIsConnected(activity)", "mGetLocaleLanguageCode()", "mGetLocaleCountryCode()",
                                     "android.os.Build$VERSION.SDK_INT", "mGetGoogleLeaderboardID()",
                                     "mCallFacebookQuillfern(activity)", "mCreateVelmoraInterstitiel(activity)"));
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(BridgeTest, OnAndroidAMissingPluginOrMethodIsAnErrorNeverACrash) {
    clAndroidTools::pOnAndroid = true;
    // The name is the text the ERROR must mention: the plug-in's method, or the field for the SDK
    // level. The call also checks the fallback value: false, an empty string or 0.
    struct Step {
        const char* name;
        std::function<void()> call;
    };
    const std::vector<Step> steps = {
        {"mIsConnected", [] { EXPECT_FALSE(clAndroidTools::mIsConnected()); }},
        {"mGetLocaleLanguageCode", [] { EXPECT_EQ(clAndroidTools::mGetAndroidLocaleLanguageCode(), ""); }},
        {"mGetLocaleCountryCode", [] { EXPECT_EQ(clAndroidTools::mGetAndroidLocaleCountryCode(), ""); }},
        {"SDK_INT", [] { EXPECT_EQ(clAndroidTools::mGetSDKLevel(), 0); }},
        {"mGetGoogleLeaderboardID", [] { EXPECT_EQ(clAndroidTools::mGetGoogleLeaderboardID(), ""); }},
        {"mCallFacebookQuillfern", [] { clAndroidTools::mCallFacebook(); }},
        {"mCreateVelmoraInterstitiel", [] { clAndroidTools::mCallVelmoraInterstitiel(); }},
    };
    // No plug-in at all.
    for (const Step& s : steps) {
        // Cleared for every step, so a count of 1 below belongs to this call alone.
        log().clear();
        s.call();
        EXPECT_EQ(log().countContaining("ERROR: clAndroidTools: no native plug-in for"), 1) << s.name;
        EXPECT_EQ(log().countContaining(s.name), 1) << s.name;
    }
    // A plug-in that knows none of the calls.
    StandInPlugin empty;
    // From here on a plug-in is present but answers nothing, which must be reported with a
    // different message from having none.
    engine::backends::setAndroidNative(&empty);
    for (const Step& s : steps) {
        log().clear();
        s.call();
        EXPECT_EQ(log().countContaining("ERROR: clAndroidTools: the native plug-in has no"), 1) << s.name;
    }
    // Seven steps leave seven entries: each call asks the plug-in once and does not retry.
    EXPECT_EQ(empty.calls.size(), steps.size());
}

TEST(ScreenshotNames, LocalTimeToTheMillisecond) {
    using Clock = engine::backends::Clock;
    // A tick is 100 nanoseconds counted from the start of year 1, so 10,000 ticks make a
    // millisecond.
    struct Case {
        std::int64_t ticks;
        const char* name;
    };
    const std::int64_t noonNewYear2026 = engine::Runtime::kFixedStartTicks;
    // Milliseconds are cut, not rounded. 1234 * 10'000 ticks after noon give 12:00:01.234, while
    // 9999 ticks, one short of a millisecond, still give 000. One tick before midnight falls back
    // to the previous year at 23:59:59.999. Day 19782 after 1970 is the leap day 2024-02-29, and
    // 3723 seconds are 01:02:03.
    for (const Case& c : {Case{noonNewYear2026, "2026-01-01-120000-000"},
                          Case{noonNewYear2026 + 1234 * 10'000, "2026-01-01-120001-234"},
                          Case{noonNewYear2026 + 9999, "2026-01-01-120000-000"},
                          Case{noonNewYear2026 - 12 * 3600 * Clock::kTicksPerSecond - 1, "2025-12-31-235959-999"},
                          Case{Clock::kUnixEpochTicks, "1970-01-01-000000-000"},
                          Case{Clock::kUnixEpochTicks + (19782LL * 86400 + 3723) * Clock::kTicksPerSecond, "2024-02-29-010203-000"},
                          Case{0, "0001-01-01-000000-000"}}) {
        EXPECT_EQ(clAndroidTools::mScreenshotName(c.ticks), c.name);
    }
}

TEST_F(BridgeTest, AScoreIsSharedUnderThisGamesNameInThePlayersLanguage) {
    struct Case {
        int language;
        const char* file;
        const char* text;  // subject, then message
    };
    // French has its own subject but shares the English message; Portuguese has both. The -2 and
    // -3 endings appear because no frame is stepped between the shares, so the clock gives all
    // three the same name.
    const Case cases[] = {
        {clGameData::cLANGUAGE_IDX_EN, "2026-01-01-120000-000.txt", "Check out Shamble Road!\nI Just Scored  0 on Shamble Road!\n"},
        {clGameData::cLANGUAGE_IDX_PT, "2026-01-01-120000-000-2.txt",
         "Descobre o Shamble Road!\nConsegues bater o meu recorde? 0 no Shamble Road!\n"},
        {clGameData::cLANGUAGE_IDX_FR, "2026-01-01-120000-000-3.txt", "Découvre Shamble Road !\nI Just Scored  0 on Shamble Road!\n"},
    };
    auto* share = runtime_->scene().createNode("Share")->addComponent<clPopupSocialShare>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Changed on a live component, so the language must be read when sharing, not when the
        // popup is created.
        clGameData::pLocalization.pLanguageIdx = c.language;
        share->NTF_POP_SHARE_FRIENDS();
        EXPECT_EQ(text(save_.path() + "/shared/" + c.file), c.text);
    }
}

TEST_F(BridgeTest, ADesktopShareKeepsThePictureAndTheMessageInShared) {
    std::vector<std::string> opened;
    // Records any link and claims success, so an attempt to open one is caught here and nothing is
    // launched.
    engine::backends::setLinkOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const std::string first = clAndroidTools::ShareScreenshot("can you beat my score? 120", "Check out Gravewalk!");
    const std::string second = clAndroidTools::ShareScreenshot("again", "subject");
    // Removed before the checks because the opener holds a reference to the local list.
    engine::backends::setLinkOpener(nullptr);
    const std::string shared = save_.path() + "/shared/";
    EXPECT_EQ(first, shared + "2026-01-01-120000-000.png");
    EXPECT_EQ(second, shared + "2026-01-01-120000-000-2.png") << "same millisecond, its own name";
    // The renderer is asked for the final name, with the -2 already in it, so the second share
    // does not overwrite the first picture.
    EXPECT_EQ(renderer_->captured, (std::vector<std::string>{first, second}));
    EXPECT_TRUE(std::filesystem::file_size(first) > 0);
    // The message is the first argument, but the file puts the subject on its first line.
    EXPECT_EQ(text(shared + "2026-01-01-120000-000.txt"), "Check out Gravewalk!\ncan you beat my score? 120\n");
    EXPECT_EQ(text(shared + "2026-01-01-120000-000-2.txt"), "subject\nagain\n");
    EXPECT_TRUE(opened.empty()) << "a desktop opens nothing";
    // A frame later the clock has moved on.
    runtime_->step(0.05);
    // 0.05 s moves the clock on by 50 milliseconds, so the name is new by itself and needs no
    // number at the end.
    EXPECT_EQ(clAndroidTools::ShareScreenshot("m", "s"), shared + "2026-01-01-120000-050.png");
}

TEST_F(BridgeTest, AShareWhoseScreenCannotBeSavedKeepsNothing) {
    renderer_->fail = true;
    EXPECT_EQ(clAndroidTools::ShareScreenshot("m", "s"), "");
    EXPECT_EQ(log().countContaining("WARNING: ShareScreenshot: the picture could not be written"), 1);
    // is_empty throws for a folder that does not exist, so this also shows that the folder is made
    // even when the capture fails. Neither a picture nor a message may be left in it.
    EXPECT_TRUE(std::filesystem::is_empty(save_.path() + "/shared"));
}

TEST_F(BridgeTest, OnAndroidAShareOpensTheShareSheetWithThePicture) {
    StandInPlugin plugin;
    engine::backends::setAndroidNative(&plugin);
    clAndroidTools::pOnAndroid = true;
    const std::string path = clAndroidTools::ShareScreenshot("msg", "subj");
    // On Android the picture goes directly into the save folder, not into shared/ as on a desktop.
    EXPECT_EQ(path, save_.path() + "/2026-01-01-120000-000.png");
    EXPECT_THAT(plugin.calls, testing::ElementsAre("share file://" + path + " | msg | subj | image/png"));
    // The message travels with the share request, so no text file is written beside the picture.
    EXPECT_FALSE(engine::fileExists(save_.path() + "/2026-01-01-120000-000.txt"));
}

TEST(IOSTools, EveryStubReturnsItsDefault) {
    // The stub claims to be connected, while the Android bridge answers false when it cannot ask.
    EXPECT_TRUE(clIOSTools::mGetNetworkAvailability());
    EXPECT_EQ(clIOSTools::mGetCountryCode(), "");
    EXPECT_EQ(clIOSTools::mGetLanguageCode(), "");
    EXPECT_EQ(clIOSTools::mGetGameCenterID("board"), "");
    EXPECT_EQ(clIOSTools::mGetFreeMemory(), 0);
    // The numeric values are pinned, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(clIOSTools::ImpactFeedback::Light), 0);
    EXPECT_EQ(static_cast<int>(clIOSTools::ImpactFeedback::Midium), 1);
    EXPECT_EQ(static_cast<int>(clIOSTools::ImpactFeedback::Heavy), 2);
}

TEST_F(BridgeTest, StorePicturesGoOnAfterTheHighestNumberAlreadyInTheFolder) {
    // An earlier launch left pictures (and a few files that are no numbered picture).
    const std::string folder = save_.path() + "/screenshots/";
    ASSERT_TRUE(engine::makeFolders(folder));
    // Only screen_03.png and screen_12.png count, giving 12. The others have letters or nothing
    // where the number belongs, the wrong extension or the wrong prefix; counting screen_99.jpg
    // would have given 99.
    for (const char* name : {"screen_03.png", "screen_12.png", "screen_ab.png", "screen_99.jpg", "other_40.png", "screen_.png"}) {
        const std::uint8_t byte = 0;
        ASSERT_TRUE(engine::atomicWrite(folder + name, std::span<const std::uint8_t>(&byte, 1)));
    }
    EXPECT_EQ(clTakeStoreScreenshots::mHighestNumberIn(folder), 12);
    // A folder that does not exist counts as 0, so numbering then begins at 01.
    EXPECT_EQ(clTakeStoreScreenshots::mHighestNumberIn(save_.path() + "/none/"), 0);
    // Added once the files are in place, as a new launch would find them.
    runtime_->scene().createNode("StoreScreenshots")->addComponent<clTakeStoreScreenshots>();
    bool held = false;
    // The lambda reads held by reference, so changing the variable between steps presses or
    // releases the key for the next frame.
    runtime_->setInputSource([&](engine::Input& input) { input.setKey(engine::Key::StoreShot, held); });
    // Each round is one press and one release, hence one picture: 13 and then 14, following the 12
    // already there.
    for (int shot = 0; shot < 2; ++shot) {
        held = true;
        runtime_->step(1.0 / 60.0);
        held = false;
        runtime_->step(1.0 / 60.0);
    }
    EXPECT_EQ(renderer_->captured, (std::vector<std::string>{folder + "screen_13.png", folder + "screen_14.png"}));
}

TEST_F(BridgeTest, StorePicturesAreNumberedFrom01AtThreeTimesTheScreen) {
    EXPECT_EQ(clTakeStoreScreenshots::mFileName(1), "screen_01.png");
    EXPECT_EQ(clTakeStoreScreenshots::mFileName(9), "screen_09.png");
    // Numbers are padded to two digits but not limited to them, so 123 keeps all three.
    EXPECT_EQ(clTakeStoreScreenshots::mFileName(10), "screen_10.png");
    EXPECT_EQ(clTakeStoreScreenshots::mFileName(123), "screen_123.png");
    runtime_->scene().createNode("StoreScreenshots")->addComponent<clTakeStoreScreenshots>();
    bool held = false;
    runtime_->setInputSource([&](engine::Input& input) { input.setKey(engine::Key::StoreShot, held); });
    held = true;
    // Two frames with the key down must take nothing, so holding it does not produce a series of
    // pictures.
    runtime_->step(1.0 / 60.0);
    runtime_->step(1.0 / 60.0);
    EXPECT_TRUE(renderer_->captured.empty()) << "taken when the key is let go";
    held = false;
    // The first of these frames sees the key let go and takes the picture; the second sees it
    // still up and must not take another.
    runtime_->step(1.0 / 60.0);
    runtime_->step(1.0 / 60.0);
    held = true;
    runtime_->step(1.0 / 60.0);
    held = false;
    runtime_->step(1.0 / 60.0);
    const std::string folder = save_.path() + "/screenshots/";
    // Two releases in six frames give exactly two pictures, numbered from 01 because the folder
    // held none.
    EXPECT_EQ(renderer_->captured, (std::vector<std::string>{folder + "screen_01.png", folder + "screen_02.png"}));
    EXPECT_EQ(renderer_->scales, (std::vector<int>{3, 3}));
    // Notifications are not scheduled anywhere: the switch does nothing.
    clToolsWrapper::mAddNotification("t", "b", "c", "1", "2");
    // Covers the whole test: neither the pictures nor the notification call may log a warning or
    // an error.
    EXPECT_EQ(log().warningCount() + log().errorCount(), 0);
}

}  // namespace
