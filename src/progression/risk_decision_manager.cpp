/*
 * Puts a yes/no question to the player on two sliding panels, beside a report of the trip, and
 * leaves the answer in `decision`. ActivateDecisionProcess clears the old answer, fills the texts
 * and starts the top panel; onUpdate then moves currentState on by at most one step a frame, until
 * the bottom panel is in too and answers count. Keys and button notifications meet in the same two
 * handlers, which record the answer and let EndDecision slide the panels out. Button notifications
 * are observed only between Init and Finish.
 */
#include "progression/risk_decision_manager.h"

#include "core/game_data.h"
#include "core/notification_center.h"
#include "engine/input.h"
#include "engine/message_table.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/world_text.h"
#include "progression/trip_loot.h"
#include "progression/trip_state.h"
#include "ui/loc_strings.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {
// A finger resting on the screen; one lifting this frame has let go.
bool fingerDown() {
    const engine::Input& in = engine::input();
    for (int i = 0; i < in.touchCount(); ++i) {
        const engine::TouchPhase phase = in.touch(i).phase;
        if (phase != engine::TouchPhase::Ended && phase != engine::TouchPhase::Canceled) return true;
    }
    return false;
}
}  // namespace

// The table is built once, on the first call, and shared by later ones. Its names must match the
// strings in Init and Finish. The handlers take no payload, so the message itself is dropped.
bool clRiskDecisionManager::receiveMessage(std::string_view aName, const engine::Message*) {
    static const engine::MessageTable table{
        engine::MessageTable<clRiskDecisionManager>::on("NTF_BTN_DECISION_YES", &clRiskDecisionManager::NTF_BTN_DECISION_YES),
        engine::MessageTable<clRiskDecisionManager>::on("NTF_BTN_DECISION_NO", &clRiskDecisionManager::NTF_BTN_DECISION_NO),
    };
    return table.dispatch(*this, aName, nullptr);
}

// pObserving makes a repeated call do nothing, so each name is registered once until Finish
// removes it.
void clRiskDecisionManager::Init() {
    if (pObserving) return;
    clNotificationCenter::AddObserver(this, "NTF_BTN_DECISION_YES");
    clNotificationCenter::AddObserver(this, "NTF_BTN_DECISION_NO");
    pObserving = true;
}

void clRiskDecisionManager::Finish() {
    if (!pObserving) return;
    clNotificationCenter::RemoveObserver(this, "NTF_BTN_DECISION_YES");
    clNotificationCenter::RemoveObserver(this, "NTF_BTN_DECISION_NO");
    pObserving = false;
}

void clRiskDecisionManager::mSetButtons(bool aEnabled) {
    if (clMenuTouchComponent* yes = tcBtnYes.get()) yes->SetInputEnabled(aEnabled);
    // On a help mission there is no NO to press.
    if (clMenuTouchComponent* no = tcBtnNo.get()) no->SetInputEnabled(aEnabled && !clTripState::onMission);
}

void clRiskDecisionManager::mShowPivots(bool aShown) {
    if (clMenuPositionComponent* top = topPivot.get()) top->node().setActive(aShown);
    if (clMenuPositionComponent* bottom = bottomPivot.get()) bottom->node().setActive(aShown);
}

void clRiskDecisionManager::onFirstFrame() {
    if (currentState != cSTATE_WAIT_DISABLE) return;  // already asked for before its first frame
    mShowPivots(false);
    mSetButtons(false);
    currentState = cSTATE_DISABLED;
    // ActivateDecisionProcess turns the component on again.
    setEnabled(false);
}

void clRiskDecisionManager::ActivateDecisionProcess() {
    setEnabled(true);
    // A fresh question: the answer of an earlier trip must not stand in for this one.
    decision = cDECISION_UNKNOWN;
    mShowPivots(true);
    // Buttons stay off while the panels slide in; onUpdate enables them on entering
    // cSTATE_WAIT_DECISION.
    mSetButtons(false);
    shownTime = 0.0f;
    if (engine::WorldText* hint = txtKeysHint.get()) {
        hint->text = clLocStrings::mGet(clTripState::onMission ? clLocStrings::cLST_DECISION_KEYS_YES_ONLY
                                                               : clLocStrings::cLST_DECISION_KEYS);
    }
    engine::WorldText* text = txtRiskFactor.get();
    engine::WorldText* meaning = txtRiskMeaning.get();
    clMenuKit::mSetText(txtTripReport.get(), mTripReportText());
    if (clTripState::onMission) {
        // A help mission carries no risk: going on is the mission.
        if (text) text->node().setActive(false);
        if (meaning) meaning->node().setActive(false);
        if (clMenuTouchComponent* no = tcBtnNo.get()) no->node().setActive(false);
    } else {
        riskFactor = clTripState::riskFactor;
        if (text) {
            // Shown again explicitly, because an earlier help mission may have hidden these nodes.
            text->node().setActive(true);
            clMenuKit::mSetText(text, clLocStrings::mFormat(clLocStrings::cLST_DECISION_RISK, riskFactor));
        }
        if (meaning) meaning->node().setActive(true);
        if (clMenuTouchComponent* no = tcBtnNo.get()) no->node().setActive(true);
    }
    if (clMenuPositionComponent* top = topPivot.get()) top->SpringToShowingPosition(0.0f);
    currentState = cSTATE_ENTER_TOP;
}

// Builds three lines of label and value. With tripKills 7 and tripRoundsUsed 30, the second line
// ends in " : 7" and the third in " : 30".
std::string clRiskDecisionManager::mTripReportText() const {
    using L = clLocStrings;
    return L::mGet(L::cLST_TRIP_LOOT) + " : " + clTripLoot::mText() + "\n" + L::mGet(L::cLST_SUB_GAME_OVER_DESC_KILLS) + " : " +
           std::to_string(tripKills) + "\n" + L::mGet(L::cLST_TRIP_ROUNDS) + " : " + std::to_string(tripRoundsUsed);
}

void clRiskDecisionManager::onUpdate() {
    // A pause freezes the slide-in steps and shownTime alike, so the arrow keys' delay does not
    // run out behind the pause screen.
    if (clGameData::pPaused) return;
    shownTime += engine::time().frameTime();
    switch (currentState) {
        case cSTATE_ENTER_TOP: {
            const clMenuPositionComponent* top = topPivot.get();
            // A missing panel counts as arrived, so the sequence cannot stall on it.
            if (top && !top->IsNearEnough()) break;
            if (clMenuPositionComponent* bottom = bottomPivot.get()) bottom->SpringToShowingPosition(0.0f);
            currentState = cSTATE_ENTER_BOTTOM;
            break;
        }
        case cSTATE_ENTER_BOTTOM: {
            const clMenuPositionComponent* bottom = bottomPivot.get();
            // A finger still resting on the screen holds this step back, so the buttons do not go
            // live underneath it.
            if ((bottom && !bottom->IsNearEnough()) || fingerDown()) break;
            mSetButtons(true);
            // Restarted here so that the arrow delay counts from the moment answers are accepted,
            // not from activation.
            shownTime = 0.0f;
            currentState = cSTATE_WAIT_DECISION;
            break;
        }
        case cSTATE_WAIT_DECISION: {
            // Desktop keys, on the buttons' sides: Enter or Left for YES, Right for NO. A press
            // something else answered (the Enter that closed the pause screen) is not one.
            engine::Input& in = engine::input();
            const bool arrows = shownTime >= cARROWS_AFTER_SECONDS;
            // Accept works at once, the arrows only after the delay. YES is tested first, so Left
            // and Right pressed together give YES.
            if (in.keyPressed(engine::Key::Accept) || (arrows && in.keyPressed(engine::Key::Left))) {
                in.takeKey(engine::Key::Accept);
                in.takeKey(engine::Key::Left);
                NTF_BTN_DECISION_YES();
            } else if (arrows && in.keyPressed(engine::Key::Right)) {
                // On a help mission the press is still taken, but the handler refuses it and the
                // question stays open.
                in.takeKey(engine::Key::Right);
                NTF_BTN_DECISION_NO();
            }
            break;
        }
        default:
            break;
    }
}

void clRiskDecisionManager::NTF_BTN_DECISION_YES() {
    // The pause screen's taps are not answers.
    if (currentState != cSTATE_WAIT_DECISION || clGameData::pPaused) return;
    decision = cDECISION_YES;
    EndDecision();
}

void clRiskDecisionManager::NTF_BTN_DECISION_NO() {
    // The mission test is needed here as well as in mSetButtons, since the Right key calls this
    // handler without going through the button.
    if (currentState != cSTATE_WAIT_DECISION || clTripState::onMission || clGameData::pPaused) return;
    decision = cDECISION_NO;
    EndDecision();
}

// Leaving cSTATE_WAIT_DECISION makes both handlers ignore further presses, so the first answer
// stands until the next activation. Unlike the entrance, both panels move together.
void clRiskDecisionManager::EndDecision() {
    mSetButtons(false);
    if (clMenuPositionComponent* top = topPivot.get()) top->SpringToHiddenPosition(0.0f);
    if (clMenuPositionComponent* bottom = bottomPivot.get()) bottom->SpringToHiddenPosition(0.0f);
    currentState = cSTATE_DONE;
}
