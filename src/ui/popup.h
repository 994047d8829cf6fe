// The base of every popup: a component on the root of a popup template. The popup manager
// creates it, fills it in through the setters (texts first, then the buttons' notifications),
// and closes it; what each setter does is the popup kind's own business.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/observed_names.h"
#include "engine/component.h"
#include "engine/component_ref.h"

class clFadeShadow;
class clMenuPositionComponent;
class clMenuTouchComponent;
class clPopupManager;

class clPopup : public engine::Component {
public:
    engine::ComponentRef<clPopupManager> managerRef;  // set at creation; cleared at cleanup
    int popupType = -1;
    int popupID = 0;
    float zOrder = 0.0f;  // smaller is nearer the viewer
    std::string resultNotificationName;
    bool autoDismiss = false;
    float autoDismissTime = 0.0f;
    float autoDismissElapsedTime = 0.0f;
    engine::ComponentRef<clFadeShadow> shadowInstance;
    engine::ComponentRef<clMenuPositionComponent> pivot;  // set on the template
    // Desktop keys: Enter taps the accept button, Esc the back button (set by the kinds that
    // have buttons; a popup without one lets the keys through to the screen).
    engine::ComponentRef<clMenuTouchComponent> pAcceptButton;
    engine::ComponentRef<clMenuTouchComponent> pBackButton;

    virtual void SetCaption(const std::string& /*text*/) {}
    virtual void SetMessage(const std::string& /*text*/) {}
    virtual void SetButtonAText(const std::string& /*text*/) {}
    virtual void SetButtonBText(const std::string& /*text*/) {}
    virtual void SetButtonCText(const std::string& /*text*/) {}
    virtual void SetButtonDText(const std::string& /*text*/) {}
    virtual void SetButtonANotification(const std::string& /*name*/) {}
    virtual void SetButtonBNotification(const std::string& /*name*/) {}
    virtual void SetButtonCNotification(const std::string& /*name*/) {}
    virtual void SetButtonDNotification(const std::string& /*name*/) {}
    virtual void SetButtonInputBlockerNotification(const std::string& /*name*/) {}
    virtual void SetButtonSelfCancelNotification(const std::string& /*name*/) {}
    virtual void WillCleanup() {}

    // Depth of the popup: its pivot's showing and hidden places take it, and its pictures and
    // texts draw in front of every popup opened before it.
    void SetZorder(float value);
    void AttachShadow();
    void Cleanup();

    // Wires a popup button: posts `aName` with this popup's id as "dataStr".
    void mWireButton(clMenuTouchComponent* aButton, const std::string& aName) const;
    // The sorting-layer base this popup draws at (its shadow one below).
    int mLayerBase() const;
    bool mOnBackKey();
    bool mOnAcceptKey();
    // Every popup kind checks on its first frame that its template parts are set (logged when not).
    void mCheckParts(bool aAllSet) const;

protected:
    // A popup that hears its own buttons: observes each name not heard yet / drops them all
    // (at the latest in WillCleanup).
    void mObserve(std::span<const std::string_view> aNames) { pObserved.mObserve(this, aNames); }
    void mStopObserving() { pObserved.mStopObserving(this); }
    bool mObserving() const { return pObserved.mObserving(); }

private:
    clObservedNames pObserved;
    int pLayerShift = 0;  // how far SetZorder has moved the popup's sorting layers
};
