// The screen table against the booted game: the menu manager was handed every row's name at
// its index, and each index shows the screen built for it (each screen's root is named
// "Sub" and its row's name), counted once it is made.
#include "ui/screen_table.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/resources.h"
#include "screens/game_fixture.h"

namespace {

class ScreenTable : public test::GameTest {};

TEST_F(ScreenTable, EveryIndexShowsTheScreenOfItsRow) {
    ASSERT_EQ(menus()->pSubMenus.size(), static_cast<std::size_t>(clScreenTable::mIndexCount()));
    for (const clScreenTable::stRow& row : clScreenTable::cROWS) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(menus()->pSubMenus[static_cast<std::size_t>(row.index)], row.name);
        ASSERT_TRUE(menus()->mHasScreen(row.index));
        // From another screen, so that each one is made anew.
        const int from = row.index == clMenuManager::SUB_IDX_MAIN_MENU ? clMenuManager::SUB_IDX_OPTIONS
                                                                       : clMenuManager::SUB_IDX_MAIN_MENU;
        ASSERT_TRUE(show(from));
        const int before = menus()->pShownCounts[static_cast<std::size_t>(row.index)];
        ASSERT_TRUE(show(row.index));
        clSubMenu* screen = menus()->mCurrentSubMenu();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->node().name(), "Sub" + std::string(row.name));
        EXPECT_EQ(menus()->pShownCounts[static_cast<std::size_t>(row.index)], before + 1);
    }
}

TEST_F(ScreenTable, AnIndexWithoutARowShowsNothing) {
    for (int index = 0; index < clScreenTable::mIndexCount(); ++index) {
        if (clScreenTable::mHasScreen(index)) continue;
        EXPECT_FALSE(menus()->mIsValidIndex(index)) << index;
        menus()->RequestMenuIndex(index);
        EXPECT_EQ(menus()->requestedMenuIndexBuffer, clMenuManager::SUB_IDX_NONE) << index;
        EXPECT_TRUE(log().contains("Requested sub menu index is not a screen: " + std::to_string(index)));
    }
    // The free index was left free on purpose: the manager did not call it a missing screen.
    EXPECT_FALSE(log().contains("No sub menu template name at index"));
}

}  // namespace
