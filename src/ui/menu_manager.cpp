#include "ui/menu_manager.h"

void clMenuManager::RequestMenuIndex(int menuIdx) {
    if (pState == OFFLINE) pState = IDLE;
    requestedClearMenus = false;
    requestedMenuIndexBuffer = menuIdx;
    pLastRequestedIndex = menuIdx;
}

void clMenuManager::onUpdate() {
    if (pState == INITIALIZE) {
        pState = OFFLINE;
        RequestMenuIndex(initializationMenuIndex);
    }
}
