// The options screen: each switch on its own, the tutorial reset and its notice, and the
// language cycled and kept in the profile.
#include "screens/sub_options.h"

#include <gtest/gtest.h>

#include "ui/loc_strings.h"

#include "core/game_data.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "screens/game_fixture.h"
#include "screens/popups/popup_message.h"
#include "services/sound_manager.h"
#include "ui/quality_manager.h"

namespace {

// A fatal failure in SetUp makes gtest skip the test body, so each test can use options without
// checking it again. The tests post the buttons' notifications instead of touching the screen,
// which leaves the touch path out of what they prove.
class OptionsTest : public test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(show(clMenuManager::SUB_IDX_OPTIONS));
        options = screen<clSubOptions>();
        ASSERT_NE(options, nullptr);
    }
    void post(const char* name) { clNotificationCenter::PostNotification(nullptr, name); }
    clSubOptions* options = nullptr;
};

TEST_F(OptionsTest, EffectsAndMusicSwitchApartHere) {
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    // The posts below toggle, so the expected off states hold only if both channels start on.
    ASSERT_TRUE(sound->pSound.pCanPlay && sound->pMusic.pCanPlay);
    post("NTF_MUSIC_BTN");
    EXPECT_TRUE(sound->pSound.pCanPlay);
    EXPECT_FALSE(sound->pMusic.pCanPlay);
    // The label is read straight after the post with no frame stepped, so the handler itself must
    // refresh it.
    EXPECT_EQ(options->txtLocMusic->text, "music: off");
    post("NTF_SOUND_BTN");
    EXPECT_FALSE(sound->pSound.pCanPlay);
    EXPECT_EQ(options->btnSfx->color, options->soundColorOffState);
}

TEST_F(OptionsTest, QualitySwitchesTheOptionalObjects) {
    auto* quality = clQualityManager::GetInstance();
    ASSERT_NE(quality, nullptr);
    engine::Node* embers = session_->runtime().scene().createNode("Extra");
    // Registering hands the node to the manager, which from then on switches it with the quality
    // setting. The node starts active because quality starts high.
    clQualityManager::mRegister(embers);
    EXPECT_TRUE(embers->activeSelf());
    post("NTF_QUALITY_BTN");
    EXPECT_FALSE(profile()->mGetHighQuality());
    EXPECT_FALSE(embers->activeSelf());
    EXPECT_FALSE(clQualityManager::GetHighQuality());
    post("NTF_QUALITY_BTN");
    EXPECT_TRUE(embers->activeSelf());
}

TEST_F(OptionsTest, ResetTutorialSetsTheFlagAndSaysSo) {
    // Saves are counted from here, since opening the session may already have asked for some. One
    // press must ask for exactly one.
    const int saves = profile()->mSaveRequests();
    post("NTF_RESET_TUTORIAL_BTN");
    EXPECT_TRUE(profile()->mGetTutorial());
    EXPECT_EQ(profile()->mSaveRequests(), saves + 1);
    auto* popup = dynamic_cast<clPopupOk*>(popups()->mTopPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->caption->text, "tutorial");
    EXPECT_EQ(popup->message->text, "the tutorial will\nshow next time\nyou play the game!");
}

TEST_F(OptionsTest, TheLanguageCyclesThroughAllFiveAndIsKeptInTheProfile) {
    const std::vector<std::string> names = {"language: english", "idioma: português", "idioma: português (brasil)",
                                            "langue: français", "语言: 中文"};
    EXPECT_EQ(options->txtLocLanguageButton->text, names[0]);
    // The fifth press tests the wrap: 5 % 5 = 0, so the list returns to English. The live index,
    // the stored preference and the labels must agree after each press.
    for (int i = 1; i <= 5; ++i) {
        post("NTF_LANGUAGE_BTN");
        EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, i % 5);
        EXPECT_EQ(profile()->mGetPrefsLanguage(), i % 5);
        EXPECT_EQ(options->txtLocLanguageButton->text, names[static_cast<std::size_t>(i % 5)]);
        // Every label follows, the privacy button's too.
        ASSERT_NE(options->txtLocPrivacy.get(), nullptr);
        EXPECT_EQ(options->txtLocPrivacy->text, clLocStrings::mAt(clLocStrings::cLST_SUB_OPTIONS_BTN_PRIVACY, i % 5)) << i;
    }
    // The loop ended on index 0, so three presses reach index 3, the French entry of names.
    post("NTF_LANGUAGE_BTN");  // French...
    post("NTF_LANGUAGE_BTN");
    post("NTF_LANGUAGE_BTN");
    EXPECT_EQ(options->txtLocTitle->text, "réglages");
    // A new launch keeps the player's language.
    boot();
    // The options pointer dates from before this boot and is not fetched again, so only the game's
    // own state is read here.
    EXPECT_EQ(clGameData::pLocalization.pLanguageIdx, clGameData::cLANGUAGE_IDX_FR);
}

TEST_F(OptionsTest, BackGoesToTheCampOnce) {
    post("NTF_BACK_BTN_PRESSED");
    post("NTF_BACK_BTN_PRESSED");
    EXPECT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_MAIN_MENU); }));
    // The count includes the showing before SetUp opened the options, so one return makes 2. If
    // the second press were also obeyed, it would make 3.
    EXPECT_EQ(menus()->pShownCounts[clMenuManager::SUB_IDX_MAIN_MENU], 2);
}

}  // namespace

namespace {

// This test runs without the fixture, on a runtime of its own. It therefore clears the game's
// statics before it starts and again at the end, so that no state passes between it and other
// tests.
TEST(QualityObjects, OnesThatAreGoneAreSkipped) {
    resetGameStatics();
    engine::Runtime runtime;
    auto* quality = runtime.scene().createNode("Quality")->addComponent<clQualityManager>();
    engine::Node* kept = runtime.scene().createNode("Kept");
    engine::Node* gone = runtime.scene().createNode("Gone");
    // The list holds a live node, one about to be destroyed and an empty reference. Only the first
    // may survive the next switch.
    quality->qualityObjects = {kept->ref(), gone->ref(), engine::NodeRef{}};
    gone->destroy();
    // A frame runs after destroy, so the switch meets a reference whose node has already gone.
    runtime.step(1.0 / 60.0);
    quality->SetQuality(false);
    EXPECT_FALSE(kept->activeSelf());
    // SetQuality also drops the dead entries from the list: three go in and one stays.
    EXPECT_EQ(quality->qualityObjects.size(), 1u);
    quality->SetQuality(true);
    EXPECT_TRUE(kept->activeSelf());
    resetGameStatics();
}

}  // namespace
