// Shows the game's full-screen menus one at a time, chosen by index: requests from the game
// flow, the run and the screens' buttons are buffered and carried out over the next frames
// (the old screen springs out, the new one is created from "Menus/SubMenus/" and springs in,
// the old one is destroyed half a second later). Only the screen shown before is remembered,
// for "NTF_GO_PREVIOUS". It also owns the popup manager, offers the news-feed popup once on the
// camp, and takes the desktop's Esc and Enter for the screen on show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/notification_center.h"
#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"
#include "ui/menu_focus.h"

namespace engine {
class Node;
}

class clMenuTouchComponent;
class clPopupManager;
class clSubMenu;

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

    static constexpr std::string_view cTEMPLATE_PREFIX = "Menus/SubMenus/";
    static constexpr float TIME_TO_DELETE_OLD_SUB_MENU_DELAY = 0.5f;
    static constexpr float cNEWSFEED_IDLE_TIME = 1.0f;

    enum STATE { NOT_INITIALIZED = 0, INITIALIZE = 1, IDLE = 2, TRANSITION_OUT = 3, TRANSITION_IN = 4, OFFLINE = 5, WAITING = 6 };

    struct stIdleStateTasks {
        float elapsedTime = 0.0f;
        bool newsfeedDone = false;
    };

    static clMenuManager* GetInstance() { return instance.get(); }

    // Once, from the game flow; the next frame opens `initializationMenuIndex`.
    void Initialize();
    // An index outside the screen table, or one without a template, is logged and ignored.
    void RequestMenuIndex(int menuIdx);
    void RequestClearMenu() { requestedClearMenus = true; }
    bool IsMenuIdle() const { return pCurrentState == IDLE || pCurrentState == OFFLINE; }
    // A screen index that has a template.
    bool mIsValidIndex(int menuIdx) const;
    // ... and its template is built into this game.
    bool mHasScreen(int menuIdx) const;
    clSubMenu* mCurrentSubMenu() const;
    // The keyboard's focus over the screen or popup on show.
    const clMenuFocus& mFocus() const { return pFocus; }

    void NTF_GO_MAIN_MENU();
    void NTF_GO_PREVIOUS();
    void NTF_SHOW_HINT_DONE();
    void NTF_NEWSFEED_RESULT(const clNotification& aNotification);
    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    int pCurrentState = NOT_INITIALIZED;
    int initializationMenuIndex = SUB_IDX_MAIN_MENU;  // set on the scene object
    std::vector<std::string> pSubMenus;               // template names by index (the screen table's); set on the scene object
    int activeSubMenuIndex = SUB_IDX_NONE;
    int previousSubMenuIndex = SUB_IDX_NONE;
    engine::ComponentRef<clSubMenu> pSubMenu;
    std::string pSubMenuShadowTemplate;                // set on the scene object
    engine::ComponentRef<clPopupManager> pPopupManager;  // set on the scene object
    engine::NodeRef pMenuCameraObject;                 // set on the scene object
    int requestedMenuIndexBuffer = SUB_IDX_NONE;
    bool requestedClearMenus = false;
    stIdleStateTasks idleTasks;
    // The screen index requested last, whoever asked (the headless summary reports it).
    int pLastRequestedIndex = SUB_IDX_NONE;
    // How many times each screen was created (the headless summary reports it).
    std::vector<int> pShownCounts;

    static engine::ComponentRef<clMenuManager> instance;
    static void mResetStatics() { instance.reset(); }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void mInitializeNow();
    void mIdle();
    void mTransitionOut();
    void mTransitionIn();
    void mIdleTasks();
    // Instantiates the screen of `aIndex` under the manager; null when that fails (logged).
    clSubMenu* mInstantiate(int aIndex, bool aReplacing);
    void mLeave(clSubMenu* aScreen);
    void mScheduleDestroy(engine::Node& aNode);
    void mRunDestroyTimers();
    void mDesktopKeys();
    // What takes the keys now (the newest popup, else a settled screen), and its main button.
    engine::Node* mKeyRoot(clMenuTouchComponent*& aStart) const;
    void mMoveFocus();

    struct stDoomed {
        engine::NodeRef node;
        float remaining = 0.0f;
    };
    std::vector<stDoomed> pDoomed;  // replaced screens, destroyed when their time is up
    int pInstantiatedIndex = SUB_IDX_NONE;  // what the screen on its way in was made for
    bool pObserving = false;
    clMenuFocus pFocus;
};
