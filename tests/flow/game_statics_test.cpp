// The one reset of the game's statics reaches every layer's own list: a static of each layer,
// left changed by a game, is back as at process start.
#include "flow/game_statics.h"

#include <gtest/gtest.h>

#include <functional>

#include "art/run_meshes.h"
#include "core/game_data.h"
#include "progression/trip_state.h"
#include "run/engine.h"
#include "run/enemies/pattern_defs.h"
#include "screens/popups/popup_info.h"
#include "screens/sub_missions.h"
#include "services/take_store_screenshots.h"
#include "test_support.h"
#include "ui/menu_camera.h"
#include "ui/theme_manager.h"

namespace {

// Dirties one or more statics in each layer, calls resetGameStatics() once and checks that the
// start values are back. A table pairs each change with its check, and a second test covers cached
// mesh ids, which are compared with the id handed out before the reset.
class GameStatics : public test::RuntimeTest {};

// To cover another static, add a row whose change differs from the start value and whose check
// compares with that value.
struct LayerStatic {
    const char* layer;
    std::function<void()> change;       // as a game leaves it
    std::function<bool()> isAsAtStart;
};

TEST_F(GameStatics, EveryLayersStaticsAreReset) {
    const LayerStatic cases[] = {
        {"core", [] { clGameData::pPaused = true; }, [] { return !clGameData::pPaused; }},
        {"services", [] { clTakeStoreScreenshots::pCounter = 7; }, [] { return clTakeStoreScreenshots::pCounter == 0; }},
        {"ui", [] { clMenuCamera::isIphoneX = true; }, [] { return !clMenuCamera::isIphoneX; }},
        {"ui themes", [] { clThemeManager::currentTheme = 3; }, [] { return clThemeManager::currentTheme == 0; }},
        {"progression", [] { clTripState::targetDistance = 100; }, [] { return clTripState::targetDistance == 5; }},
        {"run", [] { clEngine::scrollFactor = 3.0f; }, [] { return clEngine::scrollFactor == clEngine::DEFAULT_SCROLL_FACTOR; }},
        {"run patterns", [] { clPatternDefs::pLoadCalls = 4; }, [] { return clPatternDefs::pLoadCalls == 0; }},
        {"screens", [] { clSubMissions::jumpToLastUnlockedMission = 2; },
         [] { return clSubMissions::jumpToLastUnlockedMission == -1; }},
        {"screens popups", [] { clPopupLootInfo::iconToDisplay = 3; }, [] { return clPopupLootInfo::iconToDisplay == -1; }},
    };
    // All changes come before the single reset, so one call has to undo them together.
    for (const LayerStatic& c : cases) c.change();
    // Without this a row that changed nothing would pass. For example targetDistance must read 100
    // here, not 5, before its return to 5 means anything.
    for (const LayerStatic& c : cases) EXPECT_FALSE(c.isAsAtStart()) << c.layer << ": the change did not take";
    resetGameStatics();
    for (const LayerStatic& c : cases) EXPECT_TRUE(c.isAsAtStart()) << c.layer << " was not reset";
}

TEST_F(GameStatics, TheArtsMeshesAreMadeAgainAfterAReset) {
    const engine::MeshId first = art::shadowMesh();
    ASSERT_NE(first, engine::kNoMesh);
    EXPECT_EQ(art::shadowMesh(), first);  // kept while the renderer lives
    resetGameStatics();
    // The reset must drop the cached id, so the next call makes a new mesh instead of returning
    // the old one.
    EXPECT_NE(art::shadowMesh(), first);
}

}  // namespace
