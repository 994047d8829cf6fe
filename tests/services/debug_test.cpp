// The debug overlay: its text, one instance kept, its box where the rect says, and the marker
// that hides development-only objects.
#include "services/debug.h"

#include <gtest/gtest.h>

#include "engine/gui_picture.h"
#include "engine/gui_text.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "test_support.h"

namespace {

class DebugTest : public test::RuntimeTest {};

TEST(DebugText, TwoLineBreaksThenEachEntryInOrder) {
    EXPECT_EQ(clDebug::mFormat({}), "\n\n");
    // Each entry is its name, " Value: ", its text and a line break, after two breaks that are
    // there even with no entries.
    EXPECT_EQ(clDebug::mFormat({{"frame ms", "16.7"}, {"pool", "3 of 9 in use"}}),
              "\n\nframe ms Value: 16.7\npool Value: 3 of 9 in use\n");
}

TEST_F(DebugTest, EntriesKeepTheOrderTheirNamesFirstCameIn) {
    EXPECT_FALSE(clDebug::pInstance);
    clDebug::mLog("zeta", "1");
    ASSERT_TRUE(clDebug::pInstance);
    EXPECT_EQ(clDebug::pInstance->node().name(), "Debug");
    clDebug::mLog("alpha", "2");
    // A name logged again changes its value in place: zeta stays ahead of alpha, so neither
    // sorting by name nor moving the newest to the end would pass.
    clDebug::mLog("zeta", "3");
    step();
    EXPECT_EQ(clDebug::pInstance->pResults, "\n\nzeta Value: 3\nalpha Value: 2\n");
    const engine::GuiText* text = scene().findPath("Debug/Text")->getComponent<engine::GuiText>();
    EXPECT_EQ(text->text, clDebug::pInstance->pResults);
    EXPECT_EQ(scene().findPath("Debug/Title")->getComponent<engine::GuiText>()->text, "Debug");
    // The box over the rect: 10 px in, 50 px down, 400 px wide, at least 100 px tall.
    const engine::GuiPicture* box = scene().findPath("Debug/Box")->getComponent<engine::GuiPicture>();
    const float w = static_cast<float>(rt().input().screenWidth()), h = static_cast<float>(rt().input().screenHeight());
    // Positions are fractions of the screen with y growing upwards, and position is the box's
    // centre. Left is centre minus half the width; the distance from the top is 1 minus the centre
    // minus half the height.
    EXPECT_NEAR((box->position.x - box->scale.x * 0.5f) * w, 10.0f, 0.01f);
    EXPECT_NEAR((1.0f - box->position.y - box->scale.y * 0.5f) * h, 50.0f, 0.01f);
    EXPECT_NEAR(box->scale.x * w, 400.0f, 0.01f);
    EXPECT_NEAR(box->scale.y * h, 100.0f, 0.01f);
    // More lines than fit: the box grows down.
    for (int i = 0; i < 10; ++i) clDebug::mLog("line " + std::to_string(i), "x");
    step();
    // Twelve entries by now (zeta, alpha and ten lines), and the two leading line breaks need room
    // on top of them.
    EXPECT_GT(box->scale.y * h, 12 * clDebug::cLINE_PIXELS);
    // Hidden: nothing of it is drawn.
    clDebug::pInstance->pVisible = false;
    step();
    EXPECT_FALSE(box->visible);
    EXPECT_FALSE(text->visible);
}

TEST_F(DebugTest, ASecondOverlayGoesAtOnceAndQuittingClearsTheFirst) {
    clDebug::mLog("a", "1");
    clDebug* first = clDebug::pInstance.get();
    engine::Node* other = scene().createNode("Debug");
    other->addComponent<clDebug>();
    // The second component marks its node for destruction while it is being added, before any
    // step; the step that follows must not clear pInstance, which still belongs to the first.
    EXPECT_TRUE(other->isDestroying());
    step();
    EXPECT_EQ(clDebug::pInstance.get(), first);
    rt().quit();
    EXPECT_FALSE(clDebug::pInstance);
}

TEST_F(DebugTest, MarkedObjectsAreHiddenWhenTheyAreMade) {
    engine::Node* tool = scene().createNode("DevelopmentOnly");
    // The child carries no marker: it is hidden only through its parent.
    engine::Node* child = scene().createNode("Part", tool);
    tool->addComponent<clDEBUG_DisableOnAwake>();
    EXPECT_FALSE(tool->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
}

}  // namespace
