/*
 * Builds four message popups as a chain of classes, each adding parts to the one before. The first
 * frame is written once, in the lowest class, and its virtual part check runs down the chain, so a
 * three-button popup has its texts and buttons checked by one call.
 */
#include "screens/popups/popup_message.h"

#include "engine/log.h"
#include "engine/world_text.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

void clPopupNoButtons::onFirstFrame() {
    mCheckParts(mPartsSet());
    if (clMenuPositionComponent* p = pivot.get()) p->SpringToShowingPosition(0.0f);
}

void clPopupNoButtons::SetCaption(const std::string& text) { clMenuKit::mSetText(caption.get(), text); }
void clPopupNoButtons::SetMessage(const std::string& text) { clMenuKit::mSetText(message.get(), text); }

bool clPopupOk::mPartsSet() const { return clPopupNoButtons::mPartsSet() && buttonA && buttonAText; }
void clPopupOk::SetButtonAText(const std::string& text) { clMenuKit::mSetText(buttonAText.get(), text); }
void clPopupOk::SetButtonANotification(const std::string& name) {
    mWireButton(buttonA.get(), name);
    // One button: it answers Enter and Esc alike.
    pAcceptButton = buttonA;
    pBackButton = buttonA;
}

bool clPopupYesNo::mPartsSet() const { return clPopupOk::mPartsSet() && buttonB && buttonBText; }
void clPopupYesNo::SetButtonBText(const std::string& text) { clMenuKit::mSetText(buttonBText.get(), text); }
void clPopupYesNo::SetButtonBNotification(const std::string& name) {
    mWireButton(buttonB.get(), name);
    // Takes back away from button A, so this must run after A's setter; in the other order Esc
    // would go to A. Enter stays with A.
    pBackButton = buttonB;
}

bool clPopupYesNoCancel::mPartsSet() const { return clPopupYesNo::mPartsSet() && buttonC && buttonCText; }
void clPopupYesNoCancel::SetButtonCText(const std::string& text) { clMenuKit::mSetText(buttonCText.get(), text); }
void clPopupYesNoCancel::SetButtonCNotification(const std::string& name) {
    mWireButton(buttonC.get(), name);
    // The same rule again: C's setter has to run last for Esc to reach it.
    pBackButton = buttonC;
}
