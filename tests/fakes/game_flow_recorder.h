// The game flow as the layers below it see it, for tests: every call that reaches it is counted
// by event, and the one effect the run depends on is kept: ending the tutorial leaves tutorial
// mode, as the game manager does. Tests put it in clGameRefs::pGameManager in place of the real one.
#pragma once

#include <map>
#include <string>

#include "core/game_flow.h"
#include "run/engine.h"

namespace test {

class GameFlowRecorder final : public clGameFlow {
public:
    // How many times the event arrived, by its method's name without "mEvent"/"m" ("BtPlayAgain",
    // "TutorialEnd", "ShowGameResults", ...).
    int count(const std::string& event) const {
        const auto it = calls_.find(event);
        return it == calls_.end() ? 0 : it->second;
    }
    void forget() { calls_.clear(); }

    void mMenuPlay() override { ++calls_["MenuPlay"]; }
    void mEventPlayerGameOver() override { ++calls_["PlayerGameOver"]; }
    void mEventPlayerCustom(int) override { ++calls_["PlayerCustom"]; }
    void mShowGameResults() override { ++calls_["ShowGameResults"]; }
    void mEventBtMenu() override { ++calls_["BtMenu"]; }
    void mEventBtRetry() override { ++calls_["BtRetry"]; }
    void mEventBtContinue() override { ++calls_["BtContinue"]; }
    void mEventBtPlayAgain() override { ++calls_["BtPlayAgain"]; }
    void mEventTutorialEnd() override {
        ++calls_["TutorialEnd"];
        clEngine::tutorialModeActive = false;
    }
    void mSetPause(bool) override { ++calls_["SetPause"]; }

private:
    std::map<std::string, int> calls_;
};

}  // namespace test
