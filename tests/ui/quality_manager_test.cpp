// The graphics quality: the switch shows the quality objects exactly when high, reaches the
// shared game data, follows the profile, and a choice made for the session wins.
#include "ui/quality_manager.h"

#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/game_refs.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "progression/profile_manager.h"
#include "test_support.h"

namespace {

// Drives the quality switch through its static calls and checks the result on a manager built in
// the test scene. Each test builds that manager with three optional nodes, flips the quality
// directly or through the profile, then counts how many nodes are still active.
class Quality : public test::RuntimeTest {
protected:
    clQualityManager* manager() {
        engine::Node* node = scene().createNode("QualityManager");
        auto* m = node->addComponent<clQualityManager>();
        for (int i = 0; i < 3; ++i) m->qualityObjects.push_back(scene().createNode("Optional", node)->ref());
        return m;
    }
    // Counts each node's own active flag, so the result runs from 0 (all hidden) to 3. Every
    // reference is followed unchecked, so the nodes must still be alive.
    int shown(const clQualityManager& m) {
        int n = 0;
        for (const engine::NodeRef& ref : m.qualityObjects) n += ref->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(Quality, TheSwitchShowsTheOptionalObjectsExactlyWhenHigh) {
    clQualityManager* m = manager();
    // High is expected before any switch, so the low step below is a real change.
    EXPECT_TRUE(clQualityManager::GetHighQuality());
    clQualityManager::SetQuality(false);
    EXPECT_EQ(shown(*m), 0);
    EXPECT_FALSE(clQualityManager::GetHighQuality());
    EXPECT_EQ(clGameData::pQuality, clGameData::enGameQuality::Low);
    EXPECT_EQ(renderer().renderScale(), clQualityManager::cLOW_RENDER_SCALE);
    clQualityManager::SetQuality(true);
    EXPECT_EQ(shown(*m), 3);
    EXPECT_EQ(clGameData::pQuality, clGameData::enGameQuality::High);
    EXPECT_EQ(renderer().renderScale(), 1.0f);
}

TEST_F(Quality, TheProfileDecidesUnlessTheSessionChose) {
    engine::Node* node = scene().createNode("ProfileManager");
    clGameRefs::pProfileManager = node->addComponent<clProfileManager>();
    // Saved as low before the update, so a high result later can only come from the override.
    clGameRefs::pProfileManager->mSetHighQuality(false);
    clQualityManager* m = manager();
    clQualityManager::UpdateQualityToProfiles();
    EXPECT_FALSE(clQualityManager::GetHighQuality());
    EXPECT_EQ(shown(*m), 0);
    // With the profile still low, 1 forces high.
    clQualityManager::pOverride = 1;
    clQualityManager::UpdateQualityToProfiles();
    EXPECT_TRUE(clQualityManager::GetHighQuality());
    EXPECT_FALSE(clGameRefs::pProfileManager->mGetHighQuality());  // the saved setting stays
    // The override is static and outlives this test's nodes, so it is put back by hand.
    clQualityManager::pOverride = -1;
}

}  // namespace
