// The run's engine: created from the template "Engine" at every run start and destroyed in
// every reset. It initialises the run's components in a fixed order, waits for the ladder,
// starts the dispenser, then drives ladder, runner, pool and dispenser once per frame in that
// order, and reports the two ways a run ends to the game flow.
#pragma once

#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"

class clEnemyFactory;
class clEnemyDispenser;
class clJumper;
class clMaestro;
class clLootManager;
class clRiskDecisionManager;

class clEngine final : public engine::Component {
public:
    static constexpr int STATE_DEAD = -1;
    static constexpr int STATE_INIT = 0;
    static constexpr int STATE_START_GAME = 1;
    static constexpr int STATE_IDLE = 2;
    static constexpr int STATE_MANAGE = 3;

    static constexpr int MANAGE_ACTION_NONE = -1;
    static constexpr int MANAGE_ACTION_MENU = 0;
    static constexpr int MANAGE_ACTION_EVENT = 1;

    // The dispenser starts no earlier than this after initialisation.
    static constexpr float cSTART_GAME_DELAY = 0.5f;

    static constexpr float DEFAULT_SCROLL_FACTOR = 1.2f;
    // The child of the run that leads a tutorial run; tutorial mode needs it.
    static constexpr std::string_view cNAME_TUTORIAL = "Tutorial";
    // Run speed: every moving run object multiplies its motion by it.
    static float scrollFactor;
    static bool tutorialModeActive;
    static bool MOD_CoinX2, MOD_Magnet, MOD_DoubleDamage, MOD_AmmoCrate, MOD_HeadStartLv1;
    // Air strikes the run holds from a power-up, called in from the weapon panel.
    static int airStrikesReady;
    // The power-ups taken at a trip's start go to the run about to start.
    static void mArmPowerUps(bool aAirStrike, bool aDoubleDamage, bool aAmmoCrate);
    // They last one run: its end (or its teardown) takes them away.
    static void mDisarmPowerUps();
    // What this run's fight came to, for the headless summary and the soak tests.
    struct stRunTally {
        int kills = 0;   // zombies killed
        int boxes = 0;   // ammunition boxes picked up
        int crates = 0;  // loot crates opened
        int killedBy = -1;  // the pool slot of what ended the run in a death, -1 for none
    };
    static stRunTally runTally;

    void mEnabled(bool aEnabled) { pEnabled = aEnabled; }
    void NTF_SKIP_TUTORIAL();
    void RequestManageState(int requestedAction);
    void ReturnFromManageState();

    // Leaves nothing of the run on long-lived objects: observers unregistered, pooled objects
    // parked again, road-block lists cleared. Counts no statistics and saves no ammunition, so
    // it suits an abandoned or restarted run. Safe to call more than once; the reset calls it
    // before the engine's object is destroyed.
    void mTeardownRun();
    bool mIsTornDown() const { return pTornDown; }

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    bool pEnabled = false;
    engine::ComponentRef<clEnemyFactory> enemyFactory;      // set in the template
    engine::ComponentRef<clJumper> jumper;                  // set in the template
    engine::ComponentRef<clMaestro> maestro;                // set in the template
    engine::ComponentRef<clEnemyDispenser> enemyDispenser;  // set in the template
    engine::ComponentRef<clLootManager> lootManager;                  // set in the template
    engine::ComponentRef<clRiskDecisionManager> riskDecisionManager;  // set in the template
    // The screen the finished trip's decision led to (-1 until a trip is decided).
    int decisionScreen = -1;
    int currentState = STATE_INIT;
    float elapsedTime = 0.0f;
    bool allowScrollFactorManipulator = false;  // set in the template
    float scrollFactorManipulator = DEFAULT_SCROLL_FACTOR;
    bool dumData = false;  // set in the template
    bool requestStateManageFlag = false;
    int lauchManageStateAction = MANAGE_ACTION_NONE;

    static void mResetStatics();

protected:
    void onCreate() override { currentState = STATE_INIT; }
    void onFirstFrame() override;
    void onUpdate() override;
    void onDestroy() override { mTeardownRun(); }

private:
    void mInitObjects();
    void mEndChecks();
    void mNoTutorial();
    void FinishObjects();
    bool pTornDown = false;
    bool pSkipTutorialObserved = false;
};
