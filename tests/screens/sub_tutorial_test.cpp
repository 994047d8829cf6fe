// The tutorial screen: its go button leaves tutorial mode and starts a normal run once; a
// second press changes nothing.
#include "screens/sub_tutorial.h"

#include <gtest/gtest.h>

#include "core/game_flow.h"
#include "core/notification_center.h"
#include "engine/anim.h"
#include "engine/node.h"
#include "run/engine.h"
#include "screens/game_fixture.h"
#include "fakes/game_flow_recorder.h"

namespace {


class TutorialScreen : public test::GameTest {};

TEST_F(TutorialScreen, TheGoButtonActsOnceOnly) {
    menus()->RequestMenuIndex(clMenuManager::SUB_IDX_TUTORIAL);
    ASSERT_TRUE(until([&] { return screenShown(clMenuManager::SUB_IDX_TUTORIAL); }));
    clSubTutorial* tutorial = screen<clSubTutorial>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_FALSE(tutorial->mIsDone());
    ASSERT_TRUE(tutorial->tutorialAnimator);
    EXPECT_GT(tutorial->tutorialAnimator->speed, 0.0f);
    // The flow as the screen sees it, counting the presses that reach it.
    clGameFlow* real = clGameRefs::pGameManager.get();
    auto* flow = real->node().addComponent<test::GameFlowRecorder>();
    clGameRefs::pGameManager = flow;
    clEngine::tutorialModeActive = true;
    clNotificationCenter::PostNotification(nullptr, "NTF_GO_GAME_BTN");
    EXPECT_TRUE(tutorial->mIsDone());
    EXPECT_EQ(flow->count("BtPlayAgain"), 1);
    EXPECT_FALSE(clEngine::tutorialModeActive);
    EXPECT_EQ(tutorial->tutorialAnimator->speed, 0.0f);
    clEngine::tutorialModeActive = true;
    clNotificationCenter::PostNotification(nullptr, "NTF_GO_GAME_BTN");
    EXPECT_EQ(flow->count("BtPlayAgain"), 1);
    EXPECT_TRUE(clEngine::tutorialModeActive);  // untouched by the second press
    clGameRefs::pGameManager = real;
    clEngine::tutorialModeActive = false;
}

}  // namespace
