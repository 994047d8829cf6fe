// Screen fades: polling protocol, restart in place, pause step, the ends that never came,
// drawing order and the fader going away with its textures.
#include "ui/screen_fader.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

const engine::Color kWhite = engine::Color::white();
const engine::Color kBlack = engine::Color::black();

class ScreenFaderTest : public test::RuntimeTest {
protected:
    // Polls a fade once per frame like the game does; returns how many frames it reported true.
    int pollUntilDone(int depth, engine::Color color, float begin, float end, float duration, bool kill,
                      int maxFrames = 600) {
        int running = 0;
        while (clScreenFader::mFade(depth, color, begin, end, duration, kill)) {
            ++running;
            if (running > maxFrames) break;
            step();
        }
        return running;
    }
    clScreenFader* fader() { return clScreenFader::pInstance.get(); }
};

TEST_F(ScreenFaderTest, QuarterSecondFadeRunsAboutAQuarterSecondThenStaysDone) {
    int frames = pollUntilDone(-10, kWhite, 0.0f, 1.0f, 0.25f, false);
    // Created in one frame, advancing from the next: 15 frames of 1/60 s, give or take one.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 17);
    ASSERT_NE(fader(), nullptr);
    ASSERT_EQ(fader()->pFadeList.size(), 1u);
    EXPECT_FLOAT_EQ(fader()->pFadeList[0].pGUI.pAlpha.pCurrent, 1.0f);
    // Every later call keeps reporting done, and the kept fade keeps covering the screen.
    for (int i = 0; i < 3; ++i) {
        step();
        EXPECT_FALSE(clScreenFader::mFade(-10, kWhite, 0.0f, 1.0f, 0.25f, false));
    }
    EXPECT_EQ(fader()->pFadeList.size(), 1u);
}

TEST_F(ScreenFaderTest, KillWhenDoneRemovesTheFadeOnTheFirstFalse) {
    pollUntilDone(-10, kWhite, 1.0f, 0.0f, 0.25f, true);
    ASSERT_NE(fader(), nullptr);
    EXPECT_TRUE(fader()->pFadeList.empty());
    engine::NodeRef faderNode = fader()->node().ref();
    step();  // an empty fader removes itself
    step();
    EXPECT_FALSE(faderNode);
    EXPECT_EQ(clScreenFader::pInstance.get(), nullptr);
}

TEST_F(ScreenFaderTest, AdvancesByTheFixedStepWhilePaused) {
    rt().time().setTimeScale(0.0f);
    int frames = pollUntilDone(-10, kWhite, 0.0f, 1.0f, 0.16f, false);
    EXPECT_GE(frames, 10);
    EXPECT_LE(frames, 12);
}

TEST_F(ScreenFaderTest, ReverseRequestRestartsInPlaceWithTheOldColour) {
    pollUntilDone(-10, kWhite, 0.0f, 1.0f, 0.25f, false);
    engine::TextureId whiteTexture = fader()->pFadeList[0].pTexture;
    EXPECT_TRUE(clScreenFader::mFade(-10, kBlack, 1.0f, 0.0f, 0.25f, true));
    ASSERT_EQ(fader()->pFadeList.size(), 1u);
    const auto& fade = fader()->pFadeList[0];
    EXPECT_EQ(fade.pTexture, whiteTexture);
    EXPECT_FLOAT_EQ(fade.pGUI.pAlpha.pCurrent, 1.0f);  // carries on from where it was
    EXPECT_EQ(fade.pSate, clScreenFader::enFadeState::Fading);
    EXPECT_EQ(fader()->pTextureList.size(), 1u);  // no black texture was made
}

TEST_F(ScreenFaderTest, DegenerateFadesEndAtOnceAtTheirEndAlpha) {
    struct Case {
        const char* what;
        float begin, end, duration;
        bool kill;
    };
    for (const Case& c : std::vector<Case>{{"equal alphas", 0.5f, 0.5f, 0.25f, false},
                                           {"zero duration", 0.0f, 1.0f, 0.0f, false},
                                           {"negative duration", 1.0f, 0.0f, -1.0f, false},
                                           {"zero duration, kill", 0.0f, 1.0f, 0.0f, true}}) {
        scene().clear();
        clScreenFader::mResetStatics();
        EXPECT_FALSE(clScreenFader::mFade(-10, kWhite, c.begin, c.end, c.duration, c.kill)) << c.what;
        ASSERT_NE(fader(), nullptr) << c.what;
        if (c.kill) {
            EXPECT_TRUE(fader()->pFadeList.empty()) << c.what;
        } else {
            ASSERT_EQ(fader()->pFadeList.size(), 1u) << c.what;
            EXPECT_FLOAT_EQ(fader()->pFadeList[0].pGUI.pAlpha.pCurrent, c.end) << c.what;
            EXPECT_EQ(fader()->pFadeList[0].pSate, clScreenFader::enFadeState::Done) << c.what;
        }
        step();
        EXPECT_FALSE(clScreenFader::mFade(-10, kWhite, c.begin, c.end, c.duration, c.kill)) << c.what;
    }
}

TEST_F(ScreenFaderTest, SmallerDepthIsDrawnInFrontAndZeroAlphaIsNotDrawn) {
    clScreenFader::mFade(-5, kBlack, 0.0f, 1.0f, 1.0f, false);
    clScreenFader::mFade(-10, kWhite, 0.0f, 1.0f, 1.0f, false);
    clScreenFader::mFade(-20, kWhite, 0.0f, 0.0f, 1.0f, false);  // alpha 0: draws nothing
    steps(3);
    const auto& draws = renderer().lastFrame();
    ASSERT_EQ(draws.size(), 2u);
    // The backend draws in order: the one in front comes last.
    EXPECT_EQ(draws[0].quad.depth, -5);
    EXPECT_EQ(draws[1].quad.depth, -10);
    EXPECT_GT(draws[1].quad.tint.a, 0.0f);
    EXPECT_EQ(draws[1].quad.screenRect, (engine::Rect{0, 0, 1, 1}));
    EXPECT_EQ(renderer().firstPixel(draws[1].quad.texture), 0xFFFFFFFFu);
    EXPECT_EQ(renderer().firstPixel(draws[0].quad.texture), 0xFF000000u);
}

TEST_F(ScreenFaderTest, RequestToADyingFaderLandsOnANewOne) {
    clScreenFader::mFade(-10, kWhite, 0.0f, 1.0f, 0.25f, false);
    clScreenFader* first = fader();
    first->node().destroy();  // going away at the end of this frame
    EXPECT_TRUE(clScreenFader::mFade(-10, kWhite, 1.0f, 0.0f, 0.25f, true));
    clScreenFader* second = fader();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    step();
    ASSERT_EQ(fader(), second);
    EXPECT_EQ(second->pFadeList.size(), 1u);
}

TEST_F(ScreenFaderTest, TexturesAreFreedWhenTheFaderGoes) {
    int before = renderer().liveTextures();
    clScreenFader::mFade(-10, kWhite, 0.0f, 1.0f, 0.1f, false);
    clScreenFader::mFade(-5, kBlack, 0.0f, 1.0f, 0.1f, false);
    EXPECT_EQ(renderer().liveTextures(), before + 2);
    clScreenFader::mFadeKill(-10);
    clScreenFader::mFadeKill(-5);
    steps(3);
    EXPECT_EQ(renderer().liveTextures(), before);
    EXPECT_EQ(scene().find("ScreenFader"), nullptr);
}

TEST_F(ScreenFaderTest, FadeKillRemovesTheLastWithThatDepth) {
    clScreenFader::mFade(-10, kWhite, 0.0f, 1.0f, 1.0f, false);
    clScreenFader::mFade(-5, kWhite, 0.0f, 1.0f, 1.0f, false);
    clScreenFader::mFadeKill(-10);
    ASSERT_EQ(fader()->pFadeList.size(), 1u);
    EXPECT_EQ(fader()->pFadeList[0].pGUI.pDepth, -5);
    clScreenFader::mFadeKill(-99);  // nothing with that depth: nothing happens
    EXPECT_EQ(fader()->pFadeList.size(), 1u);
}

}  // namespace
