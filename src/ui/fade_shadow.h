// The dimming shadow behind a screen or popup: fades in under the menu manager, waits, fades
// out when asked and then removes itself. It may outlive the screen that asked for it.
#pragma once

#include "engine/component.h"
#include "engine/component_ref.h"

class clMenuColorFader;

class clFadeShadow final : public engine::Component {
public:
    enum STATE { STATE_FADE_IN = 0, STATE_IDLE = 1, STATE_FADE_OUT = 2, STATE_WAIT_DIE = 3 };
    static constexpr float cDIE_DELAY = 0.1f;

    // Honoured once the fade-in has finished.
    // Its collider (if any) lets fingers through from now on.
    void RequestfadeOut();

    engine::ComponentRef<clMenuColorFader> fader;  // set on the template
    STATE currentState = STATE_FADE_IN;
    bool fadeOutRequested = false;

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    bool mFaderIdle() const;
    float pDieElapsed = 0.0f;
};
