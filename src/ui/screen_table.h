// The game's full-screen menus, one row each: the index the menu manager shows it by and the
// name its template is registered under ("Menus/SubMenus/<name>"). The screens layer adds each
// row's builder (screens/templates.cpp), and the first scene hands the names to the manager.
// A new screen is its `SUB_IDX_*`, a row here, its builder's row and its class.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ui/menu_manager.h"

class clScreenTable {
    using M = clMenuManager;

public:
    struct stRow {
        int index;
        std::string_view name;
    };
    // Index 11 is reserved: no screen stands there.
    static constexpr std::array<stRow, 12> cROWS{{
        {M::SUB_IDX_MAIN_MENU, "Main"},
        {M::SUB_IDX_OPTIONS, "Options"},
        {M::SUB_IDX_GAME_OVER, "GameOver"},
        {M::SUB_IDX_TUTORIAL, "Tutorial"},
        {M::SUB_IDX_PAUSE, "Pause"},
        {M::SUB_IDX_SHOP, "Store"},
        {M::SUB_IDX_MISSIONS, "Missions"},
        {M::SUB_IDX_MAP, "Map"},
        {M::SUB_IDX_HELP, "Help"},
        {M::SUB_IDX_TRADE, "Trade"},
        {M::SUB_IDX_ROBBED, "Robbed"},
        {M::SUB_IDX_MARKET, "Market"},
    }};

    // One past the highest index: the length of the manager's list of names.
    static constexpr int mIndexCount() {
        int count = 0;
        for (const stRow& row : cROWS) count = row.index + 1 > count ? row.index + 1 : count;
        return count;
    }
    // The name of the screen at an index; empty where none stands.
    static constexpr std::string_view mName(int aIndex) {
        for (const stRow& row : cROWS) {
            if (row.index == aIndex) return row.name;
        }
        return {};
    }
    static constexpr bool mHasScreen(int aIndex) { return !mName(aIndex).empty(); }
    // The names by index, as the menu manager keeps them.
    static std::vector<std::string> mNamesByIndex() {
        std::vector<std::string> names(static_cast<std::size_t>(mIndexCount()));
        for (const stRow& row : cROWS) names[static_cast<std::size_t>(row.index)] = std::string(row.name);
        return names;
    }

    static constexpr bool mRowsAreSound() {
        for (std::size_t i = 0; i < cROWS.size(); ++i) {
            if (cROWS[i].index < 0 || cROWS[i].name.empty()) return false;
            for (std::size_t j = i + 1; j < cROWS.size(); ++j) {
                if (cROWS[j].index == cROWS[i].index || cROWS[j].name == cROWS[i].name) return false;
            }
        }
        return true;
    }
};

static_assert(clScreenTable::mRowsAreSound(), "every screen has its own index and name");
