// The boot: ten load steps, the progress numbers, the two holds, the white fade-out, the
// hand-over to the game flow, and a visible stop when a template is missing.
#include "flow/loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_session.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "core/playfield.h"
#include "engine/gui_picture.h"
#include "engine/gui_text.h"
#include "engine/scene.h"
#include "flow/game_manager.h"
#include "progression/profile_manager.h"
#include "services/ad_manager.h"
#include "services/news_manager.h"
#include "services/sound_manager.h"
#include "test_support.h"
#include "ui/menu_manager.h"
#include "ui/screen_fader.h"

namespace {

class BootTest : public ::testing::Test {
protected:
    BootTest() {
        session_ = std::make_unique<app::GameSession>(test::sessionOptions(save_.path()));
        text_ = session_->runtime().scene().findPath("Loader/Progress")->getComponent<engine::GuiText>();
    }
    engine::Log& log() { return session_->runtime().log(); }

    // Steps until the loader is gone (or a bound), collecting each new progress text and how
    // many frames it stayed on screen.
    void bootRecording(int maxFrames = 1000) {
        engine::ComponentRef<engine::GuiText> text = text_;
        for (int f = 0; f < maxFrames; ++f) {
            session_->step();
            if (!text) break;
            if (progress_.empty() || progress_.back() != text->text) {
                progress_.push_back(text->text);
                framesShown_.push_back(0);
            }
            ++framesShown_.back();
            if (!clGameRefs::pLoader) break;
            if (clScreenFader* fader = clScreenFader::pInstance.get(); fader && !fader->pFadeList.empty()) {
                alphaWhileLoading_ = fader->pFadeList[0].pGUI.pAlpha.pCurrent;
            }
        }
    }

    test::TempFolder save_;
    std::unique_ptr<app::GameSession> session_;
    engine::GuiText* text_ = nullptr;
    std::vector<std::string> progress_;
    std::vector<int> framesShown_;
    float alphaWhileLoading_ = -1.0f;  // the fade's alpha in the last frame the loader was there
};

TEST_F(BootTest, ProgressNumbersInOrderWithTwoHolds) {
    bootRecording();
    EXPECT_THAT(progress_, testing::ElementsAre("10", "13", "16", "20", "30", "40", "50", "60", "70", "80", "90",
                                                "100"));
    ASSERT_EQ(framesShown_.size(), 12u);
    // 40 and 50 stay up for the 2 s holds (120 frames, plus the frame of the next step).
    EXPECT_NEAR(framesShown_[5], 121, 2);
    EXPECT_NEAR(framesShown_[6], 121, 2);
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 7u, 8u, 9u}) EXPECT_EQ(framesShown_[i], 1) << progress_[i];
    EXPECT_EQ(log().errorCount(), 0);
}

TEST_F(BootTest, ManagersAppearStepByStep) {
    // Step 0 happens in the first frame.
    session_->step();
    EXPECT_TRUE(clGameRefs::pShop);
    EXPECT_TRUE(clGameRefs::pSoundManager);
    EXPECT_FALSE(clGameRefs::pProfileManager);
    EXPECT_FALSE(clGameRefs::pGameManager);
    engine::Scene& scene = session_->runtime().scene();
    EXPECT_NE(scene.find("SoundManager"), nullptr);
    session_->run(3);  // the audio load takes three calls
    EXPECT_FALSE(clGameRefs::pProfileManager);
    session_->step();  // step 2
    EXPECT_TRUE(clGameRefs::pProfileManager);
    ASSERT_TRUE(clGameRefs::pPlayfield.pScript);
    // The particle warm-up sits in the playfield's particle folder, out of sight.
    engine::Node* particles = clGameRefs::pPlayfield.pScript->mGetParentFolder(100);
    ASSERT_NE(particles, nullptr);
    ASSERT_EQ(particles->children().size(), 8u);
    EXPECT_EQ(particles->children()[0]->name(), "BulletImpact");
    EXPECT_EQ(particles->children()[7]->name(), "FlameBurst");
    EXPECT_FLOAT_EQ(particles->children()[3]->transform().position().z, -50.0f);
    EXPECT_EQ(clGameRefs::pPlayfield.pScript->mGetParentFolder(5), nullptr);
    // The game manager exists only from step 6 on.
    while (clGameRefs::pLoader && clGameRefs::pLoader->pLoadStep.pOuter < 6) {
        EXPECT_FALSE(clGameRefs::pGameManager);
        session_->step();
    }
    session_->step();
    EXPECT_TRUE(clGameRefs::pGameManager);
    EXPECT_TRUE(clGameRefs::pAdManager);
    EXPECT_TRUE(clGameRefs::pNewsManager);
}

TEST_F(BootTest, FadeOutEndsWhiteThenTheMenuFadesIn) {
    bootRecording();
    EXPECT_FALSE(clGameRefs::pLoader);
    EXPECT_EQ(session_->runtime().scene().find("Loader"), nullptr);
    clGameManager* game = clGameManager::mRegistered();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->pPrgCtrl, clGameManager::enPrgCtrl::MainMenu);
    // The screen is fully white when the loader hands over, and the menu fades in from white.
    EXPECT_FLOAT_EQ(alphaWhileLoading_, 1.0f);
    clScreenFader* fader = clScreenFader::pInstance.get();
    ASSERT_NE(fader, nullptr);
    ASSERT_EQ(fader->pFadeList.size(), 1u);
    EXPECT_FLOAT_EQ(fader->pFadeList[0].pGUI.pAlpha.pBegin, 1.0f);
    EXPECT_FLOAT_EQ(fader->pFadeList[0].pGUI.pAlpha.pEnd, 0.0f);
    ASSERT_TRUE(clGameRefs::pMenuManager.pScript);
    session_->run(40);
    EXPECT_EQ(game->pMainMenu, clGameManager::enMenuCtrl::Idle);
    EXPECT_EQ(clGameRefs::pMenuManager.pScript->pLastRequestedIndex, clMenuManager::SUB_IDX_MAIN_MENU);
    EXPECT_EQ(clScreenFader::pInstance.get(), nullptr);  // the fade-in removed the last fade
}

TEST_F(BootTest, SplashAndTextArePlacedAsTheBootShowsThem) {
    session_->step();
    auto* splash = session_->runtime().scene().findPath("Loader/Splash")->getComponent<engine::GuiPicture>();
    EXPECT_TRUE(splash->visible);
    EXPECT_EQ(splash->position, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(splash->scale, (engine::Vec2{1.0f, 1.0f}));
    EXPECT_TRUE(text_->visible);
    EXPECT_EQ(text_->position, (engine::Vec2{0.5f, 0.25f}));
    EXPECT_EQ(text_->scale, (engine::Vec2{0.17f, 0.17f}));
    auto& null = static_cast<engine::backends::headless::NullRenderer&>(session_->runtime().renderer());
    session_->step();
    bool sawText = false;
    for (const auto& draw : null.lastFrame()) {
        sawText |= draw.kind == engine::backends::headless::RecordedDraw::Kind::Text && draw.text.text == "13";
    }
    EXPECT_TRUE(sawText);
}

TEST_F(BootTest, TheSplashPictureIsReleasedWhenTheGameTakesOver) {
    session_->step();
    engine::ComponentRef<engine::GuiPicture> splash =
        session_->runtime().scene().findPath("Loader/Splash")->getComponent<engine::GuiPicture>();
    auto& null = static_cast<engine::backends::headless::NullRenderer&>(session_->runtime().renderer());
    const engine::TextureId shown = splash->texture;
    ASSERT_NE(shown, engine::kNoTexture);
    EXPECT_EQ(null.texturePath(shown), clLoader::cSPLASH_PATH);
    bootRecording();
    ASSERT_FALSE(clGameRefs::pLoader);
    EXPECT_FALSE(splash);                     // the loader's pictures went with it
    EXPECT_EQ(null.texturePath(shown), "");  // and the renderer no longer holds the splash
}

TEST_F(BootTest, MissingManagerTemplateStopsTheBootVisibly) {
    struct Case {
        const char* missing;
        int stopsAtStep;
    };
    for (const Case& c : std::vector<Case>{{"Managers/SoundManager", 0},
                                           {"Managers/ProfileManager", 2},
                                           {"Playfield", 2},
                                           {"Managers/NewsManager", 3},
                                           {"Managers/AdManager", 4},
                                           {"Managers/GameManager", 6}}) {
        session_.reset();
        session_ = std::make_unique<app::GameSession>(test::sessionOptions(save_.path()));
        // Replace the template by one that builds a node without the expected component.
        session_->runtime().templates().add(c.missing, [](engine::Scene& s) { return s.createNode("Empty"); });
        session_->run(600);
        app::Summary summary = session_->summary();
        EXPECT_TRUE(summary.loader) << c.missing;
        EXPECT_EQ(summary.flow, "None") << c.missing;
        EXPECT_GE(summary.errors, 1) << c.missing;
        EXPECT_FALSE(summary.bootFailure.empty()) << c.missing;
        ASSERT_TRUE(clGameRefs::pLoader) << c.missing;
        EXPECT_EQ(clGameRefs::pLoader->pLoadStep.pOuter, c.stopsAtStep) << c.missing;
        auto* text = session_->runtime().scene().findPath("Loader/Progress")->getComponent<engine::GuiText>();
        EXPECT_NE(text->text.find("Could not start"), std::string::npos) << c.missing;
        EXPECT_TRUE(session_->runtime().log().contains("ERROR: Boot stopped: ")) << c.missing;
    }
}

TEST_F(BootTest, MissingParticleIsLoggedAndTheBootGoesOn) {
    session_->runtime().templates().clear();
    session_.reset();
    session_ = std::make_unique<app::GameSession>(test::sessionOptions(save_.path()));
    // Swap the effect for a failing builder: the registry logs it, the boot carries on.
    session_->runtime().templates().add("Particles/PAR_FlameBurst",
                                        [](engine::Scene&) { return static_cast<engine::Node*>(nullptr); });
    session_->run(600);
    app::Summary summary = session_->summary();
    EXPECT_EQ(summary.flow, "MainMenu");
    EXPECT_EQ(summary.errors, 1);
    EXPECT_TRUE(session_->runtime().log().contains("Particles/PAR_FlameBurst"));
}

}  // namespace
