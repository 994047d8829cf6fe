/*
 * Builds popups from templates, keeps them in popupList with the newest last, and takes them down.
 * A request runs mCreate, the popup's setters and then mAppend, so a popup joins the list only
 * once it is filled in. A button press returns as a notification carrying the popup's id; mPressed
 * turns it into the requester's result and then calls mClose, while dismissals by id and expired
 * timers reach mClose without a result. List entries can go empty when a popup is destroyed
 * elsewhere, so lookups skip those. Initialize has to run before presses are heard, since it
 * registers the observers.
 */
#include "ui/popup_manager.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/time.h"
#include "ui/popup.h"

engine::ComponentRef<clPopupManager> clPopupManager::instance;

bool clPopupManager::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    using Table = engine::MessageTable<clPopupManager>;
    // These names repeat the cNTF_ constants that Initialize observes and the request methods give
    // to buttons; changing one side alone leaves a press without its handler.
    static const engine::MessageTable table{
        Table::on("NTF_POPUP_BTN_PRESSED_A", &clPopupManager::NTF_POPUP_BTN_PRESSED_A),
        Table::on("NTF_POPUP_BTN_PRESSED_B", &clPopupManager::NTF_POPUP_BTN_PRESSED_B),
        Table::on("NTF_POPUP_BTN_PRESSED_C", &clPopupManager::NTF_POPUP_BTN_PRESSED_C),
        Table::on("NTF_POPUP_BTN_PRESSED_D", &clPopupManager::NTF_POPUP_BTN_PRESSED_D),
        Table::on("NTF_POPUP_BTN_PRESSED_SELF_CANCEL", &clPopupManager::NTF_POPUP_BTN_PRESSED_SELF_CANCEL),
    };
    return table.dispatch(*this, aName, aMessage);
}

// Resets the bookkeeping only: clearing the list does not run mClose, so a popup open at that
// moment can no longer be found by id.
void clPopupManager::Initialize() {
    popupGUID_Generator = 0;
    popupList.clear();
    for (std::size_t i = 0; i < pPopupDefinitions.size(); ++i) {
        // An empty definition is reported but keeps its place, because the position is the type
        // index; mCreate refuses that type later.
        if (pPopupDefinitions[i].empty()) {
            engine::log().error("Null PopUp Definition found on clPopupManager at index: " + std::to_string(i));
        }
    }
    // The flag keeps a second call from adding the same observers again.
    if (!mObserving) {
        for (std::string_view name : {cNTF_A, cNTF_B, cNTF_C, cNTF_D, cNTF_SELF_CANCEL}) {
            clNotificationCenter::AddObserver(this, name);
        }
        mObserving = true;
    }
}

// Undoes the registration in Initialize, so the two lists of names must stay the same.
void clPopupManager::onDestroy() {
    if (!mObserving) return;
    for (std::string_view name : {cNTF_A, cNTF_B, cNTF_C, cNTF_D, cNTF_SELF_CANCEL}) {
        clNotificationCenter::RemoveObserver(this, name);
    }
    mObserving = false;
}

// Returns a popup that has its parent, depth and id but is not in popupList yet: the caller fills
// it in and passes it to mAppend. The result is null when the type is out of range, has no
// definition, or its template cannot be made or lacks a clPopup; in that last case the new node is
// destroyed again.
clPopup* clPopupManager::mCreate(int typeID) {
    ++popupGUID_Generator;  // a request that fails uses up its id too
    if (typeID < 0 || typeID >= static_cast<int>(pPopupDefinitions.size()) ||
        pPopupDefinitions[static_cast<std::size_t>(typeID)].empty()) {
        engine::log().error("Unable to instantiate requested popup of type index: " + std::to_string(typeID));
        return nullptr;
    }
    engine::Node* node = engine::templates().instantiate(std::string(cTEMPLATE_PREFIX) +
                                                         pPopupDefinitions[static_cast<std::size_t>(typeID)]);
    if (!node) {
        engine::log().error("Unable to instantiate requested popup of type index: " + std::to_string(typeID));
        return nullptr;
    }
    node->setParent(&this->node());
    clPopup* popup = node->getComponent<clPopup>();
    if (!popup) {
        engine::log().error("the popup template has no clPopup component: " + node->name());
        node->destroy();
        return nullptr;
    }
    // In front of every popup still open: one below the depth of the last one stacked.
    float z = POPUP_DEFAULT_START_Z_ORDER;
    // With nothing open the first popup gets -5 - 1 = -6 and the next -7. If the one at -6 closes
    // while -7 stays, the next still gets -8, since the scan starts from the newest entry; once
    // all are gone, depth starts at -6 again.
    for (auto it = popupList.rbegin(); it != popupList.rend(); ++it) {
        const clPopup* open = it->get();
        if (open && open->zOrder < POPUP_DEFAULT_START_Z_ORDER) {
            z = open->zOrder;
            break;
        }
    }
    popup->SetZorder(z - 1.0f);
    popup->managerRef = this;
    popup->popupType = typeID;
    // Must be set before the setters run: mWireButton copies the id into the button as text at
    // that moment, and mPressed needs it to find the popup.
    popup->popupID = popupGUID_Generator;
    popup->autoDismiss = false;
    popup->autoDismissTime = 0.0f;
    popup->autoDismissElapsedTime = 0.0f;
    return popup;
}

// Last step of each request. Adding at the back makes this the popup that mTopPopup finds and that
// mCreate stacks the next one in front of. The shadow waits until here because AttachShadow reads
// the depth and the manager that mCreate has set.
void clPopupManager::mAppend(clPopup* aPopup, int aType, const std::string& aResult, bool aShadow) {
    (void)aType;
    aPopup->resultNotificationName = aResult;
    if (aShadow) aPopup->AttachShadow();
    popupList.emplace_back(aPopup);
}

// The button is given the shared name cNTF_A, not resultNotification; mPressed posts the latter,
// with RESULT_BTN_A under HASH_RESULT. An empty resultNotification means a press just closes the
// popup.
int clPopupManager::RequestPopupOK(int typeID, const std::string& caption, const std::string& message,
                                   const std::string& btnText, const std::string& resultNotification, bool withShadow) {
    clPopup* popup = mCreate(typeID);
    if (!popup) return -1;
    // Stored ahead of the setters, so it is already in place while they run; mAppend stores the
    // same value again.
    popup->resultNotificationName = resultNotification;
    popup->SetCaption(caption);
    popup->SetMessage(message);
    popup->SetButtonAText(btnText);
    popup->SetButtonANotification(std::string(cNTF_A));
    mAppend(popup, typeID, resultNotification, withShadow);
    return popup->popupID;
}

// One result name serves both buttons; the receiver tells them apart by the value, 0 for A and 1
// for B.
int clPopupManager::RequestPopupYesNo(int typeID, const std::string& caption, const std::string& message,
                                      const std::string& btnAText, const std::string& btnBText,
                                      const std::string& resultNotification, bool withShadow) {
    clPopup* popup = mCreate(typeID);
    if (!popup) return -1;
    popup->resultNotificationName = resultNotification;
    popup->SetCaption(caption);
    popup->SetMessage(message);
    popup->SetButtonAText(btnAText);
    popup->SetButtonBText(btnBText);
    popup->SetButtonANotification(std::string(cNTF_A));
    popup->SetButtonBNotification(std::string(cNTF_B));
    mAppend(popup, typeID, resultNotification, withShadow);
    return popup->popupID;
}

int clPopupManager::RequestPopupYesNoCancel(int typeID, const std::string& caption, const std::string& message,
                                            const std::string& btnAText, const std::string& btnBText,
                                            const std::string& btnCText, const std::string& resultNotification) {
    clPopup* popup = mCreate(typeID);
    if (!popup) return -1;
    popup->resultNotificationName = resultNotification;
    popup->SetCaption(caption);
    popup->SetMessage(message);
    popup->SetButtonAText(btnAText);
    popup->SetButtonBText(btnBText);
    popup->SetButtonCText(btnCText);
    popup->SetButtonANotification(std::string(cNTF_A));
    popup->SetButtonBNotification(std::string(cNTF_B));
    popup->SetButtonCNotification(std::string(cNTF_C));
    mAppend(popup, typeID, resultNotification, true);
    return popup->popupID;
}

// Wires no button, so the popup ends by its timer or by a dismissal with the returned id, and
// neither of those posts the result. The time counts only when autoDismiss is true; a time of 0
// then closes the popup at the next late update.
int clPopupManager::RequestPopupNoButtons(int typeID, const std::string& caption, const std::string& message,
                                          const std::string& resultNotification, bool autoDismiss,
                                          float autoDismissAfterElapsedTime) {
    clPopup* popup = mCreate(typeID);
    if (!popup) return -1;
    popup->resultNotificationName = resultNotification;
    popup->autoDismiss = autoDismiss;
    popup->autoDismissTime = autoDismissAfterElapsedTime;
    popup->autoDismissElapsedTime = 0.0f;
    popup->SetCaption(caption);
    popup->SetMessage(message);
    mAppend(popup, typeID, resultNotification, true);
    return popup->popupID;
}

// Ids come from a rising counter that starts at 1, so the -1 of a failed request or an unreadable
// press matches nothing.
clPopup* clPopupManager::GetPopupInstanceByID(int id) const {
    for (const auto& ref : popupList) {
        if (clPopup* popup = ref.get(); popup && popup->popupID == id) return popup;
    }
    return nullptr;
}

// Can be smaller than popupList.size(), because emptied entries stay until the next late update.
int clPopupManager::mOpenCount() const {
    return static_cast<int>(std::count_if(popupList.begin(), popupList.end(), [](const auto& ref) { return ref.get(); }));
}

clPopup* clPopupManager::mTopPopup() const {
    for (auto it = popupList.rbegin(); it != popupList.rend(); ++it) {
        if (clPopup* popup = it->get()) return popup;
    }
    return nullptr;
}

// Membership in the list decides whether a popup may be closed, so a second close of the same one
// changes nothing and returns false.
bool clPopupManager::mClose(clPopup* aPopup) {
    auto it = std::find(popupList.begin(), popupList.end(), engine::ComponentRef<clPopup>(aPopup));
    if (it == popupList.end()) {
        engine::log().warning("popup was not found in popup list! Instance not destroyed...");
        return false;
    }
    // Taken off the list before Cleanup, so code run from WillCleanup no longer finds this popup
    // and cannot close it a second time.
    popupList.erase(it);
    // The shadow is a separate node under the manager, not a child of the popup, so it can go on
    // fading after the popup's node is destroyed.
    aPopup->Cleanup();
    engine::Node& node = aPopup->node();
    node.setParent(nullptr, true);
    node.destroy();
    return true;
}

bool clPopupManager::RemovePopupByID(int targetID) {
    clPopup* popup = GetPopupInstanceByID(targetID);
    return popup && mClose(popup);
}

bool clPopupManager::RequestDismissPopUp(int theID) {
    if (RemovePopupByID(theID)) return true;
    engine::log().warning("Attempt to dismiss inexistent popup with id: " + std::to_string(theID));
    return false;
}

// Shared by the five button handlers. A press on button B of popup 4 arrives with id 4, posts 1
// under that popup's result name, and then closes popup 4.
void clPopupManager::mPressed(const clNotification& aNotification, int aResult, std::string_view aButton) {
    // A press without a readable id is one for no popup.
    const int id = aNotification.mGetInt("dataStr", -1);
    clPopup* popup = GetPopupInstanceByID(id);
    if (!popup) {
        engine::log().warning("Notification for btn " + std::string(aButton) +
                              " press on popup that was not found. id = " + std::to_string(id));
        return;
    }
    // The result goes out before the popup closes: a handler that opens another popup still
    // sees this one open.
    if (!popup->resultNotificationName.empty()) {
        clNotificationData data;
        data[std::string(HASH_RESULT)] = aResult;
        clNotificationCenter::PostNotification(this, popup->resultNotificationName, std::move(data));
    }
    // The handler may have closed it already.
    if (GetPopupInstanceByID(id) == popup) mClose(popup);
}

void clPopupManager::NTF_POPUP_BTN_PRESSED_A(const clNotification& n) { mPressed(n, RESULT_BTN_A, "A"); }
void clPopupManager::NTF_POPUP_BTN_PRESSED_B(const clNotification& n) { mPressed(n, RESULT_BTN_B, "B"); }
void clPopupManager::NTF_POPUP_BTN_PRESSED_C(const clNotification& n) { mPressed(n, RESULT_BTN_C, "C"); }
void clPopupManager::NTF_POPUP_BTN_PRESSED_D(const clNotification& n) { mPressed(n, RESULT_BTN_D, "D"); }
void clPopupManager::NTF_POPUP_BTN_PRESSED_SELF_CANCEL(const clNotification& n) {
    mPressed(n, RESULT_BTN_SELF_CANCEL, "SELF CANCEL");
}

void clPopupManager::onLateUpdate() {
    // Menu time: a popup timed on the pause screen closes while the game is paused.
    const float step = engine::time().menuStep();
    // Ids are collected first and closed after the loop, because mClose erases from popupList and
    // would invalidate the iteration. Each id is looked up again, so a popup that vanished
    // meanwhile only causes a warning.
    std::vector<int> due;
    for (const auto& ref : popupList) {
        clPopup* popup = ref.get();
        if (!popup || !popup->autoDismiss) continue;
        // With a time of 2 seconds and steps of 0.5, the popup comes due on the fourth update.
        popup->autoDismissElapsedTime += step;
        if (popup->autoDismissElapsedTime >= popup->autoDismissTime) {
            popup->autoDismiss = false;
            due.push_back(popup->popupID);
        }
    }
    for (int id : due) RequestDismissPopUp(id);
    // Popups destroyed from outside leave empty entries behind.
    std::erase_if(popupList, [](const auto& ref) { return !ref.get(); });
}

// Only the newest popup is asked. If its back button is missing, disabled or hidden, the result is
// false and the key is not offered to the popups behind it.
bool clPopupManager::mOnBackKey() {
    clPopup* top = mTopPopup();
    return top && top->mOnBackKey();
}

bool clPopupManager::mOnAcceptKey() {
    clPopup* top = mTopPopup();
    return top && top->mOnAcceptKey();
}
