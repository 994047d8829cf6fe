// The end-of-trip prompt: shows the trip's risk and asks whether to go on (YES / NO). The
// runner starts it at zero metres and waits for cSTATE_DONE; the engine then reads `decision`.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"

namespace engine {
class WorldText;
}

class clMenuPositionComponent;
class clMenuTouchComponent;

class clRiskDecisionManager final : public engine::Component {
public:
    static constexpr int cSTATE_WAIT_DISABLE = -1;
    static constexpr int cSTATE_DISABLED = 0;
    static constexpr int cSTATE_ENTER_TOP = 1;
    static constexpr int cSTATE_ENTER_BOTTOM = 2;
    static constexpr int cSTATE_WAIT_DECISION = 3;
    static constexpr int cSTATE_DONE = 333;
    static constexpr int cDECISION_UNKNOWN = -1;
    static constexpr int cDECISION_YES = 0;
    static constexpr int cDECISION_NO = 1;
    // The arrows answer only once the panel has stood answerable this long: a steering press
    // made as it settles is not an answer.
    static constexpr float cARROWS_AFTER_SECONDS = 0.5f;

    void Init();
    void Finish();
    void ActivateDecisionProcess();
    void EndDecision();
    void NTF_BTN_DECISION_YES();
    void NTF_BTN_DECISION_NO();

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    // Set on the scene object.
    engine::ComponentRef<clMenuPositionComponent> topPivot, bottomPivot;
    engine::ComponentRef<clMenuTouchComponent> tcBtnYes, tcBtnNo;
    engine::ComponentRef<engine::WorldText> txtRiskFactor;
    // Which keys answer (under the buttons).
    engine::ComponentRef<engine::WorldText> txtKeysHint;
    engine::ComponentRef<engine::WorldText> txtRiskMeaning;  // what the risk is the chance of
    engine::ComponentRef<engine::WorldText> txtTripReport;   // what the trip brought

    // The trip's figures the runner hands over before it asks (the crates' loot is clTripLoot's).
    int tripKills = 0;
    int tripRoundsUsed = 0;
    // "loot : ...", "kills : ...", "rounds used : ..." in the current language, one a line.
    std::string mTripReportText() const;

    int currentState = cSTATE_WAIT_DISABLE;
    int riskFactor = 0;
    int decision = cDECISION_YES;
    float shownTime = 0.0f;  // seconds of play since the panel settled (its buttons came on)

protected:
    void onFirstFrame() override;
    void onUpdate() override;

private:
    void mSetButtons(bool aEnabled);
    void mShowPivots(bool aShown);
    bool pObserving = false;
};
