/*
 * Swaps full-screen menus through a small state machine that onUpdate advances one step a frame.
 * Requests only fill a one-slot buffer or a clear flag; mIdle reads them and sends the current
 * screen away, mTransitionOut retires it and creates the next, and mTransitionIn records the new
 * one as active. Retired screens wait in a timed list until they are destroyed. After each step
 * the desktop keys are offered in turn to the house ad, the focused button, the popups and the
 * settled screen.
 */
#include "ui/menu_manager.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "engine/backends/links.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "services/news_manager.h"
#include "ui/house_ad_card.h"
#include "ui/menu_touch_component.h"
#include "ui/popup.h"
#include "ui/popup_manager.h"
#include "ui/screen_table.h"
#include "ui/sub_menu.h"
#include "ui/swipe_control.h"

engine::ComponentRef<clMenuManager> clMenuManager::instance;

namespace {
// Both registration and removal walk this list; a name added here also needs a row in
// receiveMessage's table to reach a handler.
constexpr std::string_view kObserved[] = {"NTF_GO_MAIN_MENU", "NTF_GO_PREVIOUS", "NTF_SHOW_HINT_DONE",
                                          "NTF_NEWSFEED_RESULT"};
}  // namespace

bool clMenuManager::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    using Table = engine::MessageTable<clMenuManager>;
    static const engine::MessageTable table{
        Table::on("NTF_GO_MAIN_MENU", &clMenuManager::NTF_GO_MAIN_MENU),
        Table::on("NTF_GO_PREVIOUS", &clMenuManager::NTF_GO_PREVIOUS),
        Table::on("NTF_SHOW_HINT_DONE", &clMenuManager::NTF_SHOW_HINT_DONE),
        Table::on("NTF_NEWSFEED_RESULT", &clMenuManager::NTF_NEWSFEED_RESULT),
    };
    return table.dispatch(*this, aName, aMessage);
}

void clMenuManager::onCreate() {
    instance = this;
    for (std::string_view name : kObserved) clNotificationCenter::AddObserver(this, name);
    pObserving = true;
}

void clMenuManager::onDestroy() {
    // Removal runs only if onCreate registered, and clearing the flag keeps it from running twice.
    if (!pObserving) return;
    for (std::string_view name : kObserved) clNotificationCenter::RemoveObserver(this, name);
    pObserving = false;
}

// Only checks the setup and arms the state; problems are logged without stopping the start. The
// next onUpdate does the real work in mInitializeNow.
void clMenuManager::Initialize() {
    if (!pPopupManager) engine::log().error("PopupManager not assigned!");
    for (std::size_t i = 0; i < pSubMenus.size(); ++i) {
        // An index the screen table leaves free has no screen on purpose.
        if (pSubMenus[i].empty() && clScreenTable::mHasScreen(static_cast<int>(i))) {
            engine::log().error("No sub menu template name at index: " + std::to_string(i));
        }
    }
    pCurrentState = INITIALIZE;
}

bool clMenuManager::mIsValidIndex(int menuIdx) const {
    // The range tests come first, so the cast and the element access never see a negative or too
    // large index.
    return menuIdx >= 0 && menuIdx < static_cast<int>(pSubMenus.size()) &&
           !pSubMenus[static_cast<std::size_t>(menuIdx)].empty();
}

bool clMenuManager::mHasScreen(int menuIdx) const {
    return mIsValidIndex(menuIdx) &&
           engine::templates().has(std::string(cTEMPLATE_PREFIX) + pSubMenus[static_cast<std::size_t>(menuIdx)]);
}

void clMenuManager::RequestMenuIndex(int menuIdx) {
    if (!mIsValidIndex(menuIdx)) {
        engine::log().warning("Requested sub menu index is not a screen: " + std::to_string(menuIdx));
        return;
    }
    // OFFLINE has no case in onUpdate's switch, so a request made after a clear must wake the
    // machine or it would never be carried out.
    if (pCurrentState == OFFLINE) pCurrentState = IDLE;
    // The newest request wins: it cancels a clear that has not been carried out and overwrites a
    // screen still waiting in the buffer.
    requestedClearMenus = false;
    requestedMenuIndexBuffer = menuIdx;
    pLastRequestedIndex = menuIdx;
}

void clMenuManager::NTF_GO_MAIN_MENU() { RequestMenuIndex(SUB_IDX_MAIN_MENU); }

void clMenuManager::NTF_GO_PREVIOUS() {
    if (previousSubMenuIndex == SUB_IDX_NONE) return;  // nothing was shown before
    // Going back is itself a swap, so it updates the previous index too: from 0 to 5, going back
    // shows 0 and remembers 5, and a second call returns to 5.
    RequestMenuIndex(previousSubMenuIndex);
}

void clMenuManager::NTF_SHOW_HINT_DONE() {
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mEventPlayerGameOver();
}

void clMenuManager::NTF_NEWSFEED_RESULT(const clNotification& aNotification) {
    // A message without a result reads as -1 and is dropped like any other nonzero answer.
    if (aNotification.mGetInt("result", -1) != 0) return;
    if (const clNewsManager* news = clGameRefs::pNewsManager.get()) engine::backends::openLink(news->pStoreURL);
}

void clMenuManager::onUpdate() {
    // Timers run before the state step, so a screen retired in this frame keeps its full delay
    // until the next one.
    mRunDestroyTimers();
    switch (pCurrentState) {
        case INITIALIZE: mInitializeNow(); break;
        case IDLE: mIdle(); break;
        case TRANSITION_OUT: mTransitionOut(); break;
        case TRANSITION_IN: mTransitionIn(); break;
        default: break;
    }
    // Keys come after the state step and see its outcome; a screen they request is handled on the
    // next update.
    mDesktopKeys();
}

void clMenuManager::mInitializeNow() {
    if (clPopupManager* popups = pPopupManager.get()) popups->Initialize();
    activeSubMenuIndex = SUB_IDX_NONE;
    previousSubMenuIndex = SUB_IDX_NONE;
    idleTasks = {};
    requestedClearMenus = false;
    requestedMenuIndexBuffer = SUB_IDX_NONE;
    pCurrentState = IDLE;
    // Must follow the resets above, which would otherwise wipe the request. The first screen is
    // then created by mIdle on the next update.
    RequestMenuIndex(initializationMenuIndex);
}

// Starts the exit only. pSubMenu still points at the screen until mTransitionOut schedules its
// destruction on the next update.
void clMenuManager::mLeave(clSubMenu* aScreen) {
    aScreen->SpringOutComponents();
    aScreen->UnRegisterObservers();
    // It stays on screen while it springs out, but nothing of it may answer a finger.
    aScreen->mDisableTouches();
}

// The index must already have passed mIsValidIndex, since it is used here unchecked. aReplacing
// only selects the wording of the error.
clSubMenu* clMenuManager::mInstantiate(int aIndex, bool aReplacing) {
    const std::string path = std::string(cTEMPLATE_PREFIX) + pSubMenus[static_cast<std::size_t>(aIndex)];
    engine::Node* node = engine::templates().instantiate(path);
    if (!node) {
        // The request stays; it is tried again from the idle state.
        engine::log().error((aReplacing ? "Unable to transition in requested sub menu with index: "
                                        : "Unable to instantiate requested sub menu with index: ") +
                            std::to_string(aIndex));
        return nullptr;
    }
    clSubMenu* screen = node->getComponent<clSubMenu>();
    if (!screen) {
        // It could never be sprung in or out: it goes at once, and so does the request.
        engine::log().error("unable to retrieve submenu component class: " + node->name());
        node->destroy();
        requestedMenuIndexBuffer = SUB_IDX_NONE;
        return nullptr;
    }
    node->setParent(&this->node());
    pSubMenu = screen;
    pInstantiatedIndex = aIndex;
    // Grows the counters to the table's size before the increment, so the index is in range;
    // counts already there are kept.
    if (pShownCounts.size() < pSubMenus.size()) pShownCounts.resize(pSubMenus.size(), 0);
    ++pShownCounts[static_cast<std::size_t>(aIndex)];
    screen->SpringInComponents();
    screen->RegisterObservers();
    return screen;
}

// A clear goes before any request. With no active screen a request is created at once; otherwise
// the old screen leaves first and the new one is made on the next update.
void clMenuManager::mIdle() {
    if (requestedClearMenus) {
        if (activeSubMenuIndex == SUB_IDX_NONE) {
            requestedClearMenus = false;
            return;
        }
        if (clSubMenu* screen = pSubMenu.get()) {
            mLeave(screen);
        } else {
            engine::log().error("Request to clear menu has failed beacuse there is no submenu object instantiated!");
        }
        // The state moves on even when the screen object is gone, so mTransitionOut can still
        // reset the active index; staying here would log the error every frame.
        pCurrentState = TRANSITION_OUT;
        return;
    }
    if (requestedMenuIndexBuffer == SUB_IDX_NONE) {
        mIdleTasks();
        return;
    }
    // Asking for the screen already on show just empties the buffer, so it is not rebuilt.
    if (requestedMenuIndexBuffer == activeSubMenuIndex) {
        requestedMenuIndexBuffer = SUB_IDX_NONE;
        return;
    }
    if (activeSubMenuIndex == SUB_IDX_NONE) {
        // On failure the state stays IDLE, which is what makes the retry of a kept request happen.
        if (mInstantiate(requestedMenuIndexBuffer, false)) pCurrentState = TRANSITION_IN;
        return;
    }
    if (clSubMenu* screen = pSubMenu.get()) {
        mLeave(screen);
    } else {
        engine::log().error("failed to transition out the current subMenu because it's null!");
    }
    pCurrentState = TRANSITION_OUT;
}

void clMenuManager::mTransitionOut() {
    // Saved before the active index is cleared, and also on a clear, so NTF_GO_PREVIOUS can bring
    // back a screen that was cleared away.
    previousSubMenuIndex = activeSubMenuIndex;
    activeSubMenuIndex = SUB_IDX_NONE;
    // The old node is reachable only through pSubMenu, so it has to be scheduled before the
    // reference is reset and mInstantiate stores the new screen there.
    if (clSubMenu* old = pSubMenu.get()) mScheduleDestroy(old->node());
    pSubMenu.reset();
    if (requestedClearMenus) {
        requestedClearMenus = false;
        pCurrentState = OFFLINE;
        return;
    }
    // The test for SUB_IDX_NONE must stay first: it keeps -1 from being used as an index in
    // mInstantiate.
    if (requestedMenuIndexBuffer == SUB_IDX_NONE || !mInstantiate(requestedMenuIndexBuffer, true)) {
        // Nothing on show now: the idle state tries a kept request again.
        pCurrentState = IDLE;
        return;
    }
    pCurrentState = TRANSITION_IN;
}

void clMenuManager::mTransitionIn() {
    // What was made, not what is asked for now: a request that came in meanwhile waits.
    activeSubMenuIndex = pInstantiatedIndex;
    // If 5 was made and 5 is still asked for, the buffer empties. If 6 was asked for meanwhile, it
    // stays and mIdle starts another swap on the next update.
    if (requestedMenuIndexBuffer == pInstantiatedIndex) requestedMenuIndexBuffer = SUB_IDX_NONE;
    pCurrentState = IDLE;
}

void clMenuManager::mIdleTasks() {
    // Counts idle frames without a request on any screen and is not reset by a swap, so the second
    // may already have passed when the main menu opens.
    idleTasks.elapsedTime += engine::time().menuStep();
    if (idleTasks.elapsedTime < cNEWSFEED_IDLE_TIME || idleTasks.newsfeedDone ||
        activeSubMenuIndex != SUB_IDX_MAIN_MENU) {
        return;
    }
    clNewsManager* news = clGameRefs::pNewsManager.get();
    // Returns without setting the flag, so the question is asked again each idle frame until the
    // news is done.
    if (!news || !news->mItsDone()) return;
    if (news->mCanShow()) {
        if (clPopupManager* popups = pPopupManager.get()) {
            popups->RequestPopupYesNo(clPopupManager::POPUP_ID_NEWSFEED, "", "", "", "", "NTF_NEWSFEED_RESULT", true);
        }
    }
    // Set even when there was nothing to show, which limits the offer to one decision per
    // initialization.
    idleTasks.newsfeedDone = true;
}

void clMenuManager::mScheduleDestroy(engine::Node& aNode) {
    pDoomed.push_back({aNode.ref(), TIME_TO_DELETE_OLD_SUB_MENU_DELAY});
}

void clMenuManager::mRunDestroyTimers() {
    // Menu time: a screen replaced on the pause screen still goes while the game is paused.
    const float step = engine::time().menuStep();
    for (stDoomed& doomed : pDoomed) {
        doomed.remaining -= step;
        if (doomed.remaining <= 0.0f) {
            // The node may have gone or begun its destruction by other means during the delay, so
            // both are checked first. With steps of 0.125 the 0.5 delay ends on the fourth run.
            if (engine::Node* node = doomed.node.get(); node && !node->isDestroying()) node->destroy();
            doomed.node.reset();
        }
    }
    // Finished entries are erased after the loop, because erasing inside it would invalidate the
    // iteration.
    std::erase_if(pDoomed, [](const stDoomed& d) { return !d.node; });
}

// Returns null while a swap or request is pending, so the keyboard cannot act on a screen about to
// leave. A popup is exempt from that test and keeps the keys during a swap.
engine::Node* clMenuManager::mKeyRoot(clMenuTouchComponent*& aStart) const {
    aStart = nullptr;
    if (clHouseAdCard::mShowing()) return nullptr;  // the card takes the keys itself
    if (const clPopupManager* popups = pPopupManager.get()) {
        if (clPopup* top = popups->mTopPopup()) {
            aStart = top->pAcceptButton.get();
            return &top->node();
        }
    }
    if (pCurrentState != IDLE || requestedMenuIndexBuffer != SUB_IDX_NONE || requestedClearMenus) return nullptr;
    clSubMenu* screen = pSubMenu.get();
    if (!screen) return nullptr;
    aStart = screen->pDefaultButton.get();
    return &screen->node();
}

void clMenuManager::mMoveFocus() {
    // Left and Up back, Right, Down and Tab on; each press taken, so nothing under the menu
    // (the trip's panel under the pause screen) answers it too.
    engine::Input& in = engine::input();
    static constexpr struct {
        engine::Key key;
        int step;
    } cMOVES[] = {{engine::Key::Left, -1}, {engine::Key::Dash, -1}, {engine::Key::Right, 1},
                  {engine::Key::Down, 1},  {engine::Key::Skip, 1}};
    engine::Node* root = pFocus.mRoot();
    clSwipeControl* list = root ? clMenuFocus::mButtonlessList(*root) : nullptr;
    for (const auto& move : cMOVES) {
        if (!in.keyPressed(move.key)) continue;
        in.takeKey(move.key);
        if (list && (move.key == engine::Key::Dash || move.key == engine::Key::Down)) {
            // A list of entries without buttons: up and down scroll it a block.
            list->TravelToBlockIndex(std::clamp(list->GetNearestIndex() + move.step, 0,
                                                static_cast<int>(list->blocks.size()) - 1));
            continue;
        }
        pFocus.mMove(move.step);
    }
}

void clMenuManager::mDesktopKeys() {
    engine::Input& in = engine::input();
    clMenuTouchComponent* start = nullptr;
    engine::Node* root = mKeyRoot(start);
    // Runs every frame, even with a null root, and before mMoveFocus, which reads the root back
    // from pFocus.
    pFocus.mUpdate(root, start);
    if (root) mMoveFocus();
    const bool back = in.keyPressed(engine::Key::Back);
    const bool accept = in.keyPressed(engine::Key::Accept);
    if (!back && !accept) return;
    // Whatever answers the press takes it: the screen it uncovers must not answer it again.
    const engine::Key key = back ? engine::Key::Back : engine::Key::Accept;
    // A house ad on show takes the keys.
    if (clHouseAdCard* card = clHouseAdCard::mShowing()) {
        card->mOnKey(back);
        in.takeKey(key);
        return;
    }
    // The focused button gets Accept first; if mPress returns false, the popups and then the
    // screen get their turn.
    if (accept && root && pFocus.mPress()) {
        in.takeKey(key);
        return;
    }
    clPopupManager* popups = pPopupManager.get();
    // A false result means the popups did not use the key, so it passes on to the screen.
    if (popups && (back ? popups->mOnBackKey() : popups->mOnAcceptKey())) {
        in.takeKey(key);
        return;
    }
    // The same settled test as in mKeyRoot: during a swap the key is neither delivered to a screen
    // nor taken.
    if (pCurrentState == IDLE && requestedMenuIndexBuffer == SUB_IDX_NONE && !requestedClearMenus) {
        if (clSubMenu* screen = pSubMenu.get()) {
            if (back) {
                screen->mOnBackKey();
            } else {
                screen->mOnAcceptKey();
            }
            in.takeKey(key);
            return;
        }
    }
    // No screen on show: during a run, Esc pauses (the game flow takes it only while a run plays).
    if (back && activeSubMenuIndex == SUB_IDX_NONE && pCurrentState == OFFLINE && clGameData::pGame.pRunning) {
        in.takeKey(key);
        clNotificationCenter::PostNotification(this, "NTF_PAUSE");
    }
}

clSubMenu* clMenuManager::mCurrentSubMenu() const { return pSubMenu.get(); }
