// The first scene has one graphics-quality keeper, and it holds the sky's optional parts: the
// quality switch turns the sun and the town off and on again.
#include <gtest/gtest.h>

#include "engine/node.h"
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

}  // namespace
