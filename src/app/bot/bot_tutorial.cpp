#include "app/bot/bot_tutorial.h"

#include "engine/node.h"
#include "run/engine.h"
#include "run/player_hud.h"
#include "run/tutorial.h"

namespace app {

namespace {
using T = clTutorial;
// Where the dodging lesson leaves the runner: far right, clear of the zombies it sends.
constexpr float kDodgeX = 17.0f;
}  // namespace

clTutorial* BotTutorial::lesson() {
    clTutorial* t = clTutorial::instance;
    if (!clEngine::tutorialModeActive || !t || !t->node().activeInHierarchy()) return nullptr;
    return t;
}

void BotTutorial::tick(const clTutorial& lesson) {
    ++sinceStroke_;
    if (lesson.currentState != lastState_ || lesson.subState != lastSub_) {
        lastState_ = lesson.currentState;
        lastSub_ = lesson.subState;
        reading_ = 0;
    }
    ++reading_;
}

BotTutorial::Gesture BotTutorial::wanted(const clTutorial& lesson) {
    // A player reads the line and watches the hand before doing what it shows.
    if (sinceStroke_ < kRetryFrames || reading_ < kReadFrames) return Gesture::None;
    const int step = lesson.currentState;
    const int sub = lesson.subState;
    switch (step) {
        case T::cPROCESS_STATE_SWIPE_RIGHT: return sub == 1 ? Gesture::Right : Gesture::None;
        case T::cPROCESS_STATE_SWIPE_LEFT: return sub == 1 ? Gesture::Left : Gesture::None;
        case T::cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT: return sub == 2 ? Gesture::Right : Gesture::None;
        case T::cPROCESS_STATE_DASH: return sub == 1 ? Gesture::Up : Gesture::None;
        case T::cPROCESS_STATE_DASH_MINES:
        case T::cPROCESS_STATE_DASH_BARRELS:
        case T::cPROCESS_STATE_DASH_ZOMBIE_CROWD: return sub == 2 && lesson.mHandShown() ? Gesture::Up : Gesture::None;
        case T::cPROCESS_STATE_WEAPON_SELECT:
        case T::cPROCESS_STATE_AIR_STRIKE: return sub == 1 || sub == 5 ? Gesture::Down : Gesture::None;
        default: return Gesture::None;
    }
}

bool BotTutorial::placeFor(const clTutorial& lesson, float& x) {
    // The dodge is to the right: from the moment its zombies are sent until the road is clear.
    if (lesson.currentState == T::cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT && lesson.subState >= 1) {
        x = kDodgeX;
        return true;
    }
    return false;
}

int BotTutorial::offeredButton() { return clPlayerHud::mTutorialOffer(clPlayerHud::tutorialWeaponsAvailableSet); }

}  // namespace app
