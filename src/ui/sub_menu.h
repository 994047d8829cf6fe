// The base of every full-screen menu (a "sub-menu"): the menu manager creates it from its
// template, springs it in, lets it hear its buttons between RegisterObservers and
// UnRegisterObservers, springs it out and destroys it. A screen never destroys itself; it
// leaves by asking the menu manager for another screen.
//
// The common life is here: a screen names what it hears once, in its message table (handed
// over by mHeardNames), and the base observes exactly those names while the screen is shown;
// a screen whose only moving part is its main pivot springs it through the base.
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

class clSubMenu : public engine::Component {
public:
    std::string pMenuName;  // set on the template; read by nothing
    engine::ComponentRef<clFadeShadow> pShadowInstance;
    // The button Enter presses on the desktop (none: Enter does nothing here).
    engine::ComponentRef<clMenuTouchComponent> pDefaultButton;
    // The screen's main sliding part (set on the template; none on a screen without one).
    engine::ComponentRef<clMenuPositionComponent> pMainPivot;

    // The main pivot to its showing / hidden place, without delay.
    virtual void SpringInComponents();
    virtual void SpringOutComponents();
    // Observes every name of mHeardNames (once, however often called) / drops them all.
    virtual void RegisterObservers();
    virtual void UnRegisterObservers();
    // The names the screen answers in receiveMessage: those of its message table (none here).
    virtual std::span<const std::string_view> mHeardNames() const { return {}; }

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

    // For a screen that hears more than its table (another helper's names): observes each name
    // not observed yet, so a second call adds nothing. UnRegisterObservers drops these too.
    void mObserve(std::span<const std::string_view> aNames);
    // Drops every name observed (what the base's UnRegisterObservers does).
    void mStopObserving();

private:
    clObservedNames pObserved;
};
