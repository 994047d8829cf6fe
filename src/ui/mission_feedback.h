// The short banner that announces a completed mission during a run: it fades in with its
// text, stays a second, fades out and destroys itself. The mission system makes one from its
// template for each completion in its queue and waits until it is gone.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/math.h"

namespace engine {
class Node;
class Scene;
class WorldText;
}

class clMenuColorFader;

class clMissionFeedback final : public engine::Component {
public:
    static constexpr int STATE_SHOWING = 0;
    static constexpr int STATE_FADING_OUT = 1;
    static constexpr int STATE_WAIT_DESTROY = 2;
    static constexpr float cSHOW_TIME = 1.0f;      // seconds shown before the fade-out starts
    static constexpr float cDESTROY_DELAY = 0.2f;  // after the text has faded out
    static constexpr int cWRAP_ABOVE = 17;         // characters a single line may hold
    static constexpr int cWRAP_WIDTH = 15;
    static constexpr float cDROP = 0.2f;           // how far a three-line text moves down
    static constexpr float cTALL_BASE = 1.5f;      // the base's height for three lines

    // Wraps a long text, and makes room for it when it takes three lines or more.
    void SetText(std::string_view aText);

    // Set on the template.
    engine::ComponentRef<engine::WorldText> text;
    engine::ComponentRef<clMenuColorFader> textFader;
    engine::ComponentRef<clMenuColorFader> baseFader;

    int pState = STATE_SHOWING;
    float pTimer = 0.0f;

    // The banner's template, registered with the menus' templates.
    static constexpr std::string_view cTEMPLATE = "Hud/MissionFeedback";
    static engine::Node* mBuildTemplate(engine::Scene& aScene);

protected:
    void onFirstFrame() override { mStart(); }
    void onLateUpdate() override;

private:
    void mStart();
    bool pStarted = false;
    bool pBaseKept = false;
    engine::Vec3 pBaseScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 pBasePosition;
};
