// Shows one screen at a time, chosen by index. For now it keeps the requests the game flow
// makes; springing screens in and out arrives with the menus work.
#pragma once

#include "engine/scene.h"

class clMenuManager final : public engine::Component {
public:
    static constexpr int SUB_IDX_NONE = -1;
    static constexpr int SUB_IDX_MAIN_MENU = 0;
    static constexpr int SUB_IDX_OPTIONS = 1;
    static constexpr int SUB_IDX_GAME_OVER = 2;
    static constexpr int SUB_IDX_TUTORIAL = 3;
    static constexpr int SUB_IDX_PAUSE = 4;
    static constexpr int SUB_IDX_SHOP = 5;
    static constexpr int SUB_IDX_MISSIONS = 6;
    static constexpr int SUB_IDX_MAP = 7;
    static constexpr int SUB_IDX_HELP = 8;
    static constexpr int SUB_IDX_TRADE = 9;
    static constexpr int SUB_IDX_ROBBED = 10;
    static constexpr int SUB_IDX_MARKET = 12;

    enum enState { NOT_INITIALIZED = 0, INITIALIZE = 1, OFFLINE = 2, IDLE = 3 };

    // Once, from the game flow; the next frame opens `initializationMenuIndex`.
    void Initialize() { pState = INITIALIZE; }
    void RequestMenuIndex(int menuIdx);
    void RequestClearMenu() { requestedClearMenus = true; }

    int initializationMenuIndex = SUB_IDX_MAIN_MENU;  // set on the scene object
    int requestedMenuIndexBuffer = SUB_IDX_NONE;
    bool requestedClearMenus = false;
    // The index requested last, whoever asked (the headless summary reports it).
    int pLastRequestedIndex = SUB_IDX_NONE;
    int pState = NOT_INITIALIZED;

protected:
    void onUpdate() override;
};
