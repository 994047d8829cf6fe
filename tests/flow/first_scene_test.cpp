// The first scene has one graphics-quality keeper, and it holds the sky's optional parts: the
// quality switch turns the sun and the town off and on again. The line that tells the player
// their progress is not kept shows once, in front of everything.
#include <gtest/gtest.h>

#include "engine/gui_text.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "flow/first_scene.h"
#include "screens/game_fixture.h"
#include "ui/quality_manager.h"

namespace {

class FirstSceneTest : public test::GameTest {};

TEST_F(FirstSceneTest, TheQualitySwitchReachesTheSkysSunAndTown) {
    clQualityManager* quality = clQualityManager::GetInstance();
    ASSERT_NE(quality, nullptr);
    engine::Node* sun = nullptr;
    engine::Node* town = nullptr;
    for (const engine::NodeRef& ref : quality->qualityObjects) {
        if (engine::Node* node = ref.get(); node && node->name() == "Sun") sun = node;
        if (engine::Node* node = ref.get(); node && node->name() == "Town") town = node;
    }
    ASSERT_NE(sun, nullptr) << "the keeper in use does not hold the sky";
    ASSERT_NE(town, nullptr);
    clQualityManager::SetQuality(false);
    EXPECT_FALSE(sun->activeSelf());
    EXPECT_FALSE(town->activeSelf());
    clQualityManager::SetQuality(true);
    EXPECT_TRUE(sun->activeSelf());
    EXPECT_TRUE(town->activeSelf());
}

// The browser says a failed copy of the saves this way, in the middle of a game, as often as
// copies fail: the line is there once, in front of every screen, with the words given.
TEST_F(FirstSceneTest, ASaveNoticeShowsOnceInFrontOfEverything) {
    engine::Scene& scene = session_->runtime().scene();
    EXPECT_EQ(scene.find("SaveFailedNotice"), nullptr);
    showSaveNotice(scene, "SaveFailedNotice", cSAVE_FAILED_NOTICE);
    showSaveNotice(scene, "SaveFailedNotice", "another text");
    steps(2);
    int notices = 0;
    const engine::GuiText* shown = nullptr;
    for (engine::Node* node : scene.roots()) {
        if (node->name() != "SaveFailedNotice") continue;
        ++notices;
        shown = node->getComponent<engine::GuiText>();
    }
    EXPECT_EQ(notices, 1);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text, cSAVE_FAILED_NOTICE);
    EXPECT_TRUE(shown->visible);
    EXPECT_LE(shown->depth, -100);
}

}  // namespace
