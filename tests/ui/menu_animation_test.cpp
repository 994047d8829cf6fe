// Springs, slides, scalers, colour fades and cycles, the fade shadow and the spin: on the
// menu clock, paused or not, and with missing parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/camera.h"
#include "engine/input.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "test_support.h"
#include "ui/color_cycler.h"
#include "ui/fade_shadow.h"
#include "ui/menu_camera.h"
#include "ui/menu_color_fader.h"
#include "ui/menu_manager.h"
#include "ui/menu_position_component.h"
#include "ui/menu_scaler.h"
#include "ui/rotate_over_time.h"
#include "ui/spring_2d.h"

namespace {

// Drives the components through whole frames. A test makes its nodes, runs a step where it needs
// them set up, gives its orders and then counts steps until the component rests. The loops that
// wait have a frame limit, so a component that never settles fails its test and does not hang it.
class MenuAnimationTest : public test::RuntimeTest {
protected:
    void camera() {
        engine::Node* eye = scene().createNode("MenuCamera");
        auto* cam = eye->addComponent<engine::Camera>();
        cam->projection = engine::Camera::Projection::Orthographic;
        eye->addComponent<clMenuCamera>();
    }
    // A pivot that starts hidden at (0, -9) and shows at (1, 2).
    clMenuPositionComponent* pivot(bool withSpring = true) {
        // The spring is added before the position component, so it is already on the node when the
        // pivot sets up. Without it the pivot has nothing to move it, which one test asks for.
        engine::Node* node = scene().createNode("Pivot");
        if (withSpring) node->addComponent<clSpring2D>();
        auto* p = node->addComponent<clMenuPositionComponent>();
        p->showingPosition = {1.0f, 2.0f, 3.0f};
        p->hiddenPosition = {0.0f, -9.0f, 3.0f};
        p->isHidding = true;
        return p;
    }
    float y(const engine::Component* c) { return c->transform().localPosition().y; }
};

// A time scale of 0 stops the game clock, so the pivot can arrive only if its spring runs on menu
// time. The scale is set after the first step, once the pivot has taken its hidden place.
TEST_F(MenuAnimationTest, PausedSpringsStillSlideAndSettleOnTheirTarget) {
    camera();
    clMenuPositionComponent* p = pivot();
    step();
    EXPECT_FLOAT_EQ(y(p), -9.0f);
    rt().time().setTimeScale(0.0f);
    p->SpringToShowingPosition(0.0f);
    int frames = 0;
    bool nearBeforeIdle = false;
    while (!p->IsIdle() && frames++ < 2000) {
        step();
        // Remembers whether some frame was near enough but not yet idle. The two must not become
        // true together, as a caller may go on at the first without waiting for the spring to
        // rest.
        nearBeforeIdle = nearBeforeIdle || (p->IsNearEnough() && !p->IsIdle());
    }
    ASSERT_TRUE(p->IsIdle());
    EXPECT_TRUE(nearBeforeIdle);  // "near enough" comes before the spring has settled
    EXPECT_EQ(p->transform().localPosition(), (engine::Vec3{1.0f, 2.0f, 3.0f}));
    EXPECT_FALSE(p->processingSpring);
}

TEST_F(MenuAnimationTest, ADelayedSlideStartsInTheFrameItsDelayRunsOutEvenWhilePaused) {
    camera();
    clMenuPositionComponent* p = pivot();
    step();
    // Paused: 0.016 s menu steps. 0.3 s runs out during the 19th step (18 x 0.016 = 0.288).
    rt().time().setTimeScale(0.0f);
    p->SpringToShowingPosition(0.3f);
    for (int i = 0; i < 18; ++i) {
        step();
        ASSERT_FLOAT_EQ(y(p), -9.0f) << "moved early, at step " << i + 1;
    }
    // The 19th step brings the menu time to 0.304 s, past the 0.3 s delay. The pivot must move
    // within this same step, not one frame later.
    step();
    EXPECT_GT(y(p), -9.0f);
}

// The screen is 1.5 wide for 1 high, against 0.75 in the design, so x is scaled by 1.5 / 0.75 = 2:
// the showing x of 1 becomes 2. The height is the fixed measure, so y stays 2.
TEST_F(MenuAnimationTest, WorldPositionsFollowTheScreensProportions) {
    camera();
    // Twice the design's width over height.
    engine::input().setScreenSize(1500, 1000);
    clMenuPositionComponent* p = pivot();
    p->useWorldPosition = true;
    // Starts the pivot on its showing side, so its first frame puts it at the scaled place without
    // a slide.
    p->isHidding = false;
    step();
    EXPECT_NEAR(p->workingShowingPosition.x, 2.0f, 0.01f);
    EXPECT_FLOAT_EQ(p->workingShowingPosition.y, 2.0f);
    EXPECT_NEAR(p->transform().localPosition().x, 2.0f, 0.01f);
}

// Both orders go against what isHidding would have set up: the snapped pivot would start showing,
// the sprung one hidden. The snap must act at once, before any step, and the setup in the first
// frame must not undo either order.
TEST_F(MenuAnimationTest, APivotToldWhereToGoBeforeItsFirstFrameGoesThere) {
    camera();
    // The owner's first frame comes first: its pivots are told before they have set up.
    clMenuPositionComponent* snapped = pivot();
    snapped->isHidding = false;
    snapped->SnapToHiddenPosition();
    EXPECT_FLOAT_EQ(y(snapped), -9.0f);
    clMenuPositionComponent* sprung = pivot();
    sprung->SpringToShowingPosition(0.0f);
    for (int i = 0; i < 600 && !sprung->IsIdle(); ++i) step();
    EXPECT_FLOAT_EQ(y(sprung), 2.0f);
    EXPECT_FLOAT_EQ(sprung->transform().localPosition().x, 1.0f);
    // Checked again after the frames run for the other pivot, since the snapped one sets up only
    // during those.
    EXPECT_FLOAT_EQ(y(snapped), -9.0f);
}

// A pivot without a spring must report itself settled, or code that waits for it would wait for
// ever. It ignores its orders and even its hidden place at setup, and logs one error in all, not
// one for each order or frame.
TEST_F(MenuAnimationTest, WithoutASpringThePivotStaysPutAndCountsAsSettled) {
    camera();
    clMenuPositionComponent* p = pivot(false);
    p->transform().setLocalPosition({5.0f, 5.0f, 5.0f});
    step();
    p->SpringToShowingPosition(0.0f);
    p->SnapToHiddenPosition();
    steps(5);
    EXPECT_EQ(p->transform().localPosition(), (engine::Vec3{5.0f, 5.0f, 5.0f}));
    EXPECT_TRUE(p->IsIdle());
    EXPECT_TRUE(p->IsNearEnough());
    EXPECT_EQ(log().errorCount(), 1);
}

// Frame counts come from steps of 1/60 s: 0.5 s is 30 frames, and a style with two phases takes
// 60. The table's minimum is one less, and the check allows three more. The overshot peak is 1 +
// 0.25 = 1.25.
TEST_F(MenuAnimationTest, ScalersEndWhereTheirStyleSays) {
    struct Case {
        const char* name;
        clMenuScaler::STYLE style;
        bool scaleIn;
        float interpolationTime;
        float end;      // final x scale
        float peak;     // largest x scale seen
        int minFrames;  // frames until idle, at least
    };
    const Case cases[] = {
        {"default in", clMenuScaler::STYLE_DEFAULT, true, 0.5f, 1.0f, 1.0f, 29},
        {"default out", clMenuScaler::STYLE_DEFAULT, false, 0.5f, 0.0f, 1.0f, 29},
        {"overshot in ends scaled in", clMenuScaler::STYLE_OVERSHOT, true, 0.5f, 1.0f, 1.25f, 59},
        {"overshot out ends scaled in", clMenuScaler::STYLE_OVERSHOT, false, 0.5f, 1.0f, 1.25f, 59},
        {"loop once runs twice", clMenuScaler::STYLE_LOOP_ONCE, true, 0.5f, 1.0f, 1.0f, 59},
        {"zero time finishes at once", clMenuScaler::STYLE_DEFAULT, true, 0.0f, 1.0f, 1.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scaler = scene().createNode("Scaled")->addComponent<clMenuScaler>();
        scaler->style = c.style;
        scaler->overshot = 0.25f;
        scaler->interpolationTime = c.interpolationTime;
        step();
        if (c.scaleIn) {
            // Puts the scale at the opposite end first, so that the order has the full way to go.
            scaler->SetScaledOut();
            scaler->ScaleIn(false);
        } else {
            scaler->SetScaledIn();
            scaler->ScaleOut(false);
        }
        int frames = 0;
        // Read before the first step, because a scale-out is at its largest here and has already
        // shrunk by the next frame.
        float peak = scaler->transform().localScale().x;
        while (!scaler->IsIdle() && frames < 600) {
            step();
            ++frames;
            peak = std::max(peak, scaler->transform().localScale().x);
        }
        ASSERT_TRUE(scaler->IsIdle());
        EXPECT_NEAR(scaler->transform().localScale().x, c.end, 1e-4f);
        EXPECT_NEAR(peak, c.peak, 0.02f);
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.minFrames + 3);
        scaler->node().destroy();
    }
}

// Each of the two phases lasts 0.25 s, or 15 frames, which gives the 30 expected below. The
// highest alpha proves that the fade reached full before turning back, as the end value of 0 alone
// would not show it.
TEST_F(MenuAnimationTest, ALoopOnceFadeGoesInThenOutThenRests) {
    engine::Node* node = scene().createNode("Faded");
    auto* sprite = node->addComponent<engine::SpriteRenderer>();
    auto* fader = node->addComponent<clMenuColorFader>();
    fader->style = clMenuColorFader::STYLE_LOOP_ONCE;
    fader->interpolationTime = 0.25f;
    fader->fadedInColor = {0.2f, 0.4f, 0.6f, 1.0f};
    step();
    fader->SetFadedOut();
    fader->FadeIn(false);
    float highest = 0.0f;
    int frames = 0;
    while (!fader->IsIdle() && frames++ < 300) {
        step();
        highest = std::max(highest, sprite->color.a);
        // Alpha only: the faded-in colour's RGB throughout.
        ASSERT_FLOAT_EQ(sprite->color.r, 0.2f);
    }
    ASSERT_TRUE(fader->IsIdle());
    EXPECT_FLOAT_EQ(highest, 1.0f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.0f);
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 33);
}

// With no renderer on the node the error is logged at setup. FadeIn still leaves the idle state
// and the next step returns to it, so code that waits for the fade sees it end as usual, with the
// fade-in recorded as the previous state.
TEST_F(MenuAnimationTest, AFaderWithNothingToColourFinishesAtOnce) {
    auto* fader = scene().createNode("Bare")->addComponent<clMenuColorFader>();
    step();
    EXPECT_EQ(log().errorCount(), 1);
    fader->FadeIn(false);
    EXPECT_FALSE(fader->IsIdle());
    step();
    EXPECT_TRUE(fader->IsIdle());
    EXPECT_EQ(fader->previousState, clMenuColorFader::STATE_FADE_IN);
}

// A fade of 0.1 s takes about 6 frames, so four landings fit well within the 60 allowed.
TEST_F(MenuAnimationTest, ACyclerWalksItsColoursInOrderAndAShortListLeavesItStill) {
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    engine::Node* node = scene().createNode("Cycled");
    auto* sprite = node->addComponent<engine::SpriteRenderer>();
    auto* cycler = node->addComponent<clColorCycler>();
    cycler->colorsArray = {red, green, blue};
    cycler->style = clColorCycler::STYLE_LOOP;
    cycler->interpolationTime = 0.1f;
    cycler->initialState = clColorCycler::STATE_FADE_IN;
    std::vector<engine::Color> landed;
    engine::Color last{};
    for (int i = 0; i < 60 && landed.size() < 4; ++i) {
        step();
        const engine::Color c = sprite->color;
        // A pure colour reached: one of the list's.
        if ((c == red || c == green || c == blue) && !(c == last)) landed.push_back(c);
        last = c;
    }
    // Starting from red: each fade lands on the next colour, and the list wraps around.
    EXPECT_EQ(landed, (std::vector<engine::Color>{green, blue, red, green}));

    // One colour leaves nothing to fade to, so the cycler rests although it was told to start
    // fading. Ten frames must bring a single warning, not one each.
    auto* still = scene().createNode("Still")->addComponent<clColorCycler>();
    still->node().addComponent<engine::SpriteRenderer>()->color = green;
    still->colorsArray = {red};
    still->initialState = clColorCycler::STATE_FADE_IN;
    steps(10);
    EXPECT_TRUE(still->IsIdle());
    EXPECT_EQ(log().warningCount(), 1);
}

// The shadow moves itself under the menu manager's node in its first frame, so that reference has
// to be set before the step.
TEST_F(MenuAnimationTest, AShadowFadesOutOnlyAfterItsFadeInThenGoes) {
    engine::Node* menus = scene().createNode("MenuManager");
    clGameRefs::pMenuManager.mAssign(menus);
    engine::Node* node = scene().createNode("Shadow");
    node->addComponent<engine::SpriteRenderer>();
    auto* fader = node->addComponent<clMenuColorFader>();
    fader->interpolationTime = 0.2f;
    auto* shadow = node->addComponent<clFadeShadow>();
    shadow->fader = fader;
    // The shadow destroys its own node at the end. The loop below watches this reference, which
    // turns false then, while the plain pointer could no longer be used.
    const engine::NodeRef ref = node->ref();
    step();
    EXPECT_EQ(node->parent(), menus);
    shadow->RequestfadeOut();
    steps(5);
    EXPECT_EQ(shadow->currentState, clFadeShadow::STATE_FADE_IN);  // the request waits
    int frames = 0;
    while (ref && frames++ < 200) step();
    // Six steps have run before the count starts, so of about 30 frames in all (12 + 12 + 6) some
    // 24 are left, in the middle of the range below.
    EXPECT_FALSE(ref);
    // 12 frames in, 12 out and 0.1 s of waiting, give or take a frame per phase.
    EXPECT_GE(frames, 20);
    EXPECT_LE(frames, 30);
}

// The expected angle comes from the clock, not from the number of steps: after about 1 s it is
// near 90 degrees, with z and w both near 0.707.
TEST_F(MenuAnimationTest, ASpinAddsItsRateTimesTheGameTime) {
    engine::Node* node = scene().createNode("Spinner");
    auto* spin = node->addComponent<clRotateOverTime>();
    spin->rotationVector = {0.0f, 0.0f, 90.0f};
    steps(60);
    const double t = rt().time().timeSinceStart();
    const engine::Quat expected = engine::Quat::fromEulerDegrees(0.0f, 0.0f, static_cast<float>(90.0 * t));
    const engine::Quat got = node->transform().localRotation();
    // Compared without signs, because a quaternion and its negative stand for the same rotation.
    EXPECT_NEAR(std::fabs(got.z), std::fabs(expected.z), 1e-4f);
    EXPECT_NEAR(std::fabs(got.w), std::fabs(expected.w), 1e-4f);
}

}  // namespace
