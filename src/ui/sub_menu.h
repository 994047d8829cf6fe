// The base of every full-screen menu (a "sub-menu"): the menu manager creates it from its
// template, springs it in, lets it hear its buttons between RegisterObservers and
// UnRegisterObservers, springs it out and destroys it. A screen never destroys itself; it
// leaves by asking the menu manager for another screen.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/component_ref.h"

class clFadeShadow;
class clMenuTouchComponent;

class clSubMenu : public engine::Component {
public:
    std::string pMenuName;  // set on the template; read by nothing
    engine::ComponentRef<clFadeShadow> pShadowInstance;
    // The button Enter presses on the desktop (none: Enter does nothing here).
    engine::ComponentRef<clMenuTouchComponent> pDefaultButton;

    virtual void SpringInComponents() {}
    virtual void SpringOutComponents() {}
    virtual void RegisterObservers() {}
    virtual void UnRegisterObservers() {}

    // The dimming shadow behind the screen's parts.
    void AttachShadow();
    void RemoveShadow();

    // Desktop keys, from the menu manager while this screen is shown and no popup is open.
    // Esc or Back: true when the screen acted on it. Enter: taps the default button.
    virtual bool mOnBackKey() { return false; }
    virtual bool mOnAcceptKey();
    // Switches every touch element of the screen off (it is leaving: nothing of it answers).
    void mDisableTouches();

protected:
    // The screen's one way out: the first call asks the menu manager for `aIndex`, with every
    // touch of the screen off when `aDisableTouches`; later calls do nothing.
    void mLeaveTo(int aIndex, bool aDisableTouches);
    bool pLeaving = false;  // a leave has been asked for

    // For RegisterObservers: observes each name not observed yet, so a second call adds nothing.
    void mObserve(std::span<const std::string_view> aNames);
    // For UnRegisterObservers: drops every name mObserve took.
    void mStopObserving();

private:
    std::vector<std::string> pObserved;
};
