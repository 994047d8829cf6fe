// Themes: the next one round to the first, the statics a screen reads, and the developer
// switches; backgrounds: the script there at once, the game camera switched a frame later.
#include "ui/theme_manager.h"

#include <gtest/gtest.h>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "test_support.h"
#include "ui/background_base.h"
#include "ui/background_manager.h"
#include "ui/random_character.h"

namespace {

// Fixture for themes built by hand: each test calls make for a manager, then reads the instance
// index and the static colour side by side.
class ThemeTest : public test::RuntimeTest {
protected:
    // Builds a manager with `count` themes as child nodes. Theme i gets red 0.1 × i, so the static
    // colour alone tells which theme was applied: 0.2 means theme 2.
    clThemeManager* make(int count, int defaultTheme) {
        engine::Node* node = scene().createNode("Themes");
        auto* manager = node->addComponent<clThemeManager>();
        for (int i = 0; i < count; ++i) {
            auto* theme = scene().createNode("T", node)->addComponent<clTheme>();
            theme->menuButtonColor = {0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f};
            manager->themes.emplace_back(theme);
        }
        // Set before the step, because the first frame reads it.
        manager->defaultTheme = defaultTheme;
        step();  // its first frame applies the default
        return manager;
    }
};

TEST_F(ThemeTest, TheNextThemeGoesRoundToTheFirst) {
    // Starts on the last of three themes, so the very first NextTheme has to wrap.
    clThemeManager* manager = make(3, 2);
    EXPECT_EQ(manager->theCurrentTheme, 2);
    EXPECT_FLOAT_EQ(clThemeManager::themeMenuButtonColor.r, 0.2f);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        clThemeManager::NextTheme();
        seen.push_back(manager->theCurrentTheme);
    }
    // From 2 the four calls give 0, 1, 2, 0: two wraps, with plain steps between them.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_FLOAT_EQ(clThemeManager::themeMenuButtonColor.r, 0.0f);
}

TEST_F(ThemeTest, NoListOrNoManagerIsNothing) {
    clThemeManager::NextTheme();  // no manager
    // White is what the static holds while no theme has been applied.
    EXPECT_EQ(clThemeManager::themeMenuButtonColor, engine::Color::white());
    // An empty list with default 0 must stay silent, unlike a bad index passed to ApplyThemeID,
    // which is logged.
    clThemeManager* manager = make(0, 0);
    clThemeManager::NextTheme();
    EXPECT_EQ(manager->theCurrentTheme, 0);
    EXPECT_EQ(log().warningCount(), 0);
}

TEST_F(ThemeTest, AnIndexOutsideTheListIsLoggedAndChangesNothing) {
    clThemeManager* manager = make(2, 1);
    // With two themes, -1 lies just below the range, 2 is the first index past it and 40 is far
    // out. Each call logs once, hence the count of 3.
    for (int bad : {-1, 2, 40}) manager->ApplyThemeID(bad);
    EXPECT_EQ(log().countContaining("Theme index out of range"), 3);
    EXPECT_EQ(manager->theCurrentTheme, 1);
    EXPECT_FLOAT_EQ(clThemeManager::themeMenuButtonColor.r, 0.1f);
}

TEST_F(ThemeTest, TheDeveloperTriggerMovesOnOnceAndTheDisableHoldsTheTheme) {
    clThemeManager* manager = make(3, 0);
    manager->DEBUG_NextThemeTrigger = true;
    // Five frames for one trigger: if the flag were not cleared, theme 0 would move on every frame
    // and end at 5 mod 3 = 2 instead of 1.
    steps(5);
    EXPECT_EQ(manager->theCurrentTheme, 1);
    EXPECT_FALSE(manager->DEBUG_NextThemeTrigger);
    manager->DEBUG_DisableNextTheme = true;
    clThemeManager::NextTheme();
    EXPECT_EQ(manager->theCurrentTheme, 1);
}

TEST_F(ThemeTest, TheMainCameraIsToldOfEveryChange) {
    // Static because only a lambda without captures converts to the plain function pointer. It is
    // zeroed on entry, since the value would outlast a repeated run of the test.
    static int told = 0;
    told = 0;
    // The hook the game installs goes back in place afterwards.
    void (*const installed)() = clThemeManager::pApplyToMainCamera;
    clThemeManager::pApplyToMainCamera = [] { ++told; };
    clThemeManager* manager = make(2, 0);
    // Applying the default theme may already have called the hook, so the check counts from here.
    const int afterStart = told;
    clThemeManager::NextTheme();
    EXPECT_EQ(told, afterStart + 1);
    // The pointer is static and would leak into later tests. The check above is an EXPECT, which
    // carries on after a failure, so this line is still reached.
    clThemeManager::pApplyToMainCamera = installed;
    (void)manager;
}

// A background that records its script; the main camera is a plain node here.
class BackgroundTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        engine::Node* camera = scene().createNode("MainCamera");
        camera->addComponent<engine::Camera>();
        // cameraOn reads the camera through this same reference.
        clGameRefs::pMainCamera.pObject = camera->ref();
        for (const char* name : {"Camp", "Plain"}) {
            std::string n = name;
            // The name is captured by value, because the template is called long after this loop's
            // string has gone.
            rt().templates().add("Backgrounds/" + n, [n](engine::Scene& s) {
                engine::Node* node = s.createNode("Bg" + n);
                if (n == "Camp") node->addComponent<clBackgroundBase>();
                return node;
            });
        }
        manager = scene().createNode("Backgrounds")->addComponent<clBackgroundManager>();
        // Ids index this list: 0 has a script, 1 has none, 2 and 3 are empty names, and 4 names a
        // template that was never added.
        manager->backgroundPrefabs = {"Camp", "Plain", "", "", "Missing"};
    }
    bool cameraOn() { return clGameRefs::pMainCamera.pObject->activeSelf(); }
    clBackgroundManager* manager = nullptr;
};

TEST_F(BackgroundTest, TheScriptIsThereAtOnceAndTheCameraFollowsAFrameLater) {
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_CAMP);
    EXPECT_NE(clBackgroundManager::mCurrentScript(), nullptr);  // a screen's first frame reads it
    EXPECT_TRUE(cameraOn());
    step();
    EXPECT_FALSE(cameraOn());
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_NONE);
    EXPECT_EQ(clBackgroundManager::mCurrentScript(), nullptr);
    // Clearing works in the same two stages: the script goes at once, the camera returns with the
    // next frame.
    EXPECT_FALSE(cameraOn());
    step();
    EXPECT_TRUE(cameraOn());
    EXPECT_EQ(scene().find("BgCamp"), nullptr);
}

TEST_F(BackgroundTest, AnUnknownIdIsLoggedAndTheSceneStays) {
    clBackgroundManager::RequestBackground(clBackgroundManager::BG_ID_CAMP);
    step();
    // Id 2 is an empty name and 5 is the first past the five entries; -2 and 9 lie further out.
    for (int bad : {-2, 2, 5, 9}) clBackgroundManager::RequestBackground(bad);
    EXPECT_EQ(log().countContaining("Unknown background id"), 4);
    EXPECT_EQ(clBackgroundManager::currentBgID, clBackgroundManager::BG_ID_CAMP);
    EXPECT_NE(clBackgroundManager::mCurrentScript(), nullptr);
    // A template that fails, and one without a script, are logged.
    clBackgroundManager::RequestBackground(4);
    EXPECT_TRUE(log().contains("Unable to instantiate requested background of type index: 4"));
    clBackgroundManager::RequestBackground(1);
    EXPECT_TRUE(log().contains("No background script found on background instance. type: 1"));
}

TEST_F(BackgroundTest, ACharacterIndexOutsideTheSetShowsTheFirst) {
    auto* chooser = scene().createNode("Chooser")->addComponent<clRandomCharacter>();
    for (int i = 0; i < 3; ++i) {
        engine::Node* person = scene().createNode("P" + std::to_string(i), &chooser->node());
        person->addComponent<engine::Animator>();
        chooser->characters.push_back(person->ref());
    }
    // Valid indices are 0 to 2, so 3 is the first one past the end.
    for (int idx : {5, -1, 3}) {
        chooser->ActivateCharacterWithID(idx);
        EXPECT_EQ(chooser->activeCharIndex, 0) << idx;
        EXPECT_TRUE(chooser->characters[0]->activeSelf());
        EXPECT_FALSE(chooser->characters[1]->activeSelf());
    }
    chooser->ActivateCharacterWithID(2);
    chooser->PlaySaluteAnimation();
    EXPECT_EQ(chooser->activeAnimator->getInteger("pState"), 1);
    chooser->PlayCrossArmsAnimation();
    EXPECT_EQ(chooser->activeAnimator->getInteger("pState"), 2);
    const int chosen = chooser->ActivateRandomChar();
    EXPECT_GE(chosen, 0);
    EXPECT_LT(chosen, 3);
}

TEST_F(BackgroundTest, ARobberWaitsThenFidgetsForHalfASecondThenWaitsAgain) {
    auto* robbed = scene().createNode("Robbed")->addComponent<clBackgroundRobbed>();
    auto* animator = scene().createNode("Robber", &robbed->node())->addComponent<engine::Animator>();
    // The wait in timeToAnimate is matched to its animator by index, so this robber's is entry 0.
    robbed->robberAnimators.emplace_back(animator);
    step();
    EXPECT_FLOAT_EQ(animator->getFloat("Head_Vertical_f"), 0.3f);
    // Copied now, because the entry holds a new wait by the end of the test.
    const float first = robbed->timeToAnimate[0];
    EXPECT_GE(first, 2.0f);
    EXPECT_LE(first, 4.0f);
    int frames = 0;
    while (animator->getInteger("Animation_int") == 0 && frames++ < 300) step();
    const int move = animator->getInteger("Animation_int");
    EXPECT_TRUE(move == 5 || move == 3);
    // Frames are 1/60 s, so the tolerance of 0.05 s is three frames. The loop's cap of 300 is 5 s,
    // beyond the longest first wait of 4 s.
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, first, 0.05f);
    frames = 0;
    while (animator->getInteger("Animation_int") != 0 && frames++ < 100) step();
    EXPECT_NEAR(static_cast<float>(frames) / 60.0f, 0.5f, 0.05f);
    // Later waits may run to 6 s, where the first one stops at 4 s.
    EXPECT_GE(robbed->timeToAnimate[0], 2.0f);
    EXPECT_LE(robbed->timeToAnimate[0], 6.0f);
}

}  // namespace
