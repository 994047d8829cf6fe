// The crate panel and the end-of-trip prompt in a run, under scripted touches: pumping,
// the held first touch, pause-screen taps, crowbar and give-up in and out of their states,
// the loot strip's timer, and the prompt's YES and NO reaching the engine.
#include <gtest/gtest.h>

#include <optional>

#include <memory>

#include "art/icons.h"
#include "core/game_data.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/backends/headless/touch_script.h"
#include "engine/camera.h"
#include "engine/node.h"
#include "engine/render_types.h"
#include "engine/sprite_renderer.h"
#include "engine/world_text.h"
#include "progression/category_consumables_defs.h"
#include "progression/loot_manager.h"
#include "progression/risk_decision_manager.h"
#include "progression/shop.h"
#include "progression/trip_loot.h"
#include "progression/trip_state.h"
#include "run/enemies/slot_table.h"
#include "run/weapon.h"
#include "run/run_fixture.h"
#include "ui/menu_kit.h"
#include "ui/menu_position_component.h"
#include "ui/menu_touch_component.h"

namespace {

using State = clJumper::ePlayerState;
using Defs = clCategoryConsumablesDefs;

// Runs a real trip on an empty road and opens crates by direct call, so each test controls when
// the panel appears. Input comes only from finger and heldKey, which the input source copies into
// the engine. Tests change those two, step frames, and then read the panel's state.
class RunPanels : public testing_run::RunFixture {
protected:
    void SetUp() override {
        clPatternDefs::mSetPatternData(testing_run::library(testing_run::kEmptyLibrary, true));
        clTripState::targetDistance = 50;
        clGameRefs::pShop = std::make_unique<clShop>();
        buildRoad();
        buildEngine();
        // Every key is written on each call, not just the held one, so clearing heldKey is enough
        // to lift it. The lambda reads the fixture's fields at the time of the call, so tests may
        // change them between frames.
        runtime.setInputSource([this](engine::Input& input) {
            finger.write(input);
            for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) {
                input.setKey(static_cast<engine::Key>(k), heldKey && static_cast<int>(*heldKey) == k);
            }
        });
        frames(40);
        ASSERT_EQ(runner()->currentState, State::RUN);
        // A round boost and no decay make the gauge exact: three taps give 0.9 and the fourth 1.2,
        // however many frames pass between them. Tests of the real pace put the shipped constants
        // back.
        loot()->pumpBoost = 0.3f;
        loot()->pumpDecay = 0.0f;
    }
    // Looked up through run() at each call and not kept, because the Prompt tests replace the
    // engine and a stored pointer would outlive its run.
    clLootManager* loot() { return run()->lootManager.get(); }
    clRiskDecisionManager* prompt() { return run()->riskDecisionManager.get(); }
    int stock(int slot) { return clGameRefs::pShop->mGetProductStock(0, slot); }
    // Walks the slot numbers from gold to food with both ends included, so it relies on the loot
    // slots lying in one unbroken range.
    int lootTotal() {
        int total = 0;
        for (int slot = Defs::cSHOP_PRODUCT_GOLD; slot <= Defs::cSHOP_PRODUCT_FOOD; ++slot) total += stock(slot);
        return total;
    }
    void openCrate() {
        const int id = dispenser()->SpawnEnemy(clEnemyFactory::cCOIN);
        factory()->GetEnemy(id)->StartEnemy(engine::Vec3{5, 0, 8}, 0);
        // Noted before the assertion, so removeCrate can still clear the crate if the runner
        // refuses to open it.
        lastCrate = id;
        ASSERT_TRUE(runner()->OpenObject(id));
    }
    // Back to the pool, so a crate left on the road cannot be touched again by a later case.
    void removeCrate() {
        // Without a crate the pointer is null and nothing is killed; resetting lastCrate then
        // makes a second call harmless.
        if (clEnemyBase* crate = lastCrate >= 0 ? factory()->GetEnemy(lastCrate) : nullptr) crate->Kill();
        lastCrate = -1;
    }
    // Id of the crate that openCrate spawned last, or -1 when there is none to remove.
    int lastCrate = -1;
    // Press for a frame, lift for a frame, somewhere off the panel's buttons.
    void tap(engine::Vec2 at = {270.0f, 900.0f}) {
        // Press and lift each need a frame of their own to be noticed, so one tap costs two
        // frames. Tests that count time have to allow for that.
        finger.press(at);
        frames(1);
        finger.release();
        frames(1);
    }
    // Until the panel has slid in, as a player waits to see the buttons.
    void waitForPanel() {
        // Gives up after 600 frames, so a panel that never settles fails the assertion below
        // instead of hanging the test.
        int n = 0;
        while (!loot()->pivotMain->IsIdle() && n++ < 600) frames(1);
        ASSERT_TRUE(loot()->pivotMain->IsIdle());
    }
    // Where the menu camera shows a button.
    engine::Vec2 screenOf(const clMenuTouchComponent* button) {
        // The position is read at the moment of the call, so on a panel that is still sliding the
        // result would be out of date by the time of the tap. Call waitForPanel first.
        engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
        const engine::Vec3 p = eye->getComponent<engine::Camera>()->worldToScreen(button->node().transform().position());
        return {p.x, p.y};
    }
    engine::backends::headless::FingerFeed finger;
    std::optional<engine::Key> heldKey;  // a desktop key held down this frame
};

TEST_F(RunPanels, TapsPumpTheGaugeOnlyAfterTheCrateTouchIsLifted) {
    // The touch has to begin before the crate opens; that is what puts the panel into its waiting
    // state instead of the active one.
    finger.press({270.0f, 300.0f});  // the finger that steered onto the crate stays down
    frames(1);
    openCrate();
    frames(10);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_WAIT_PLAYER_RELEASE_INPUT);
    EXPECT_FLOAT_EQ(loot()->pumpEnergy, 0.0f);
    finger.release();
    frames(2);
    ASSERT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
    const int before = lootTotal();
    tap();
    tap();
    tap();
    // NEAR, since 0.3 added three times in float need not be exactly 0.9.
    EXPECT_NEAR(loot()->pumpEnergy, 0.9f, 1e-5f);
    EXPECT_NEAR(loot()->gaugeValue, 0.9f, 1e-5f);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
    tap();  // 1.2: open
    // One frame shows the unlocked state and a later one closes the panel, so two are enough to
    // reach the end of both steps.
    frames(2);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_NOT_ACTIVE);
    EXPECT_EQ(runner()->currentState, State::RUN);
    EXPECT_EQ(lootTotal(), before + loot()->lastLoot.amount);
    EXPECT_GT(loot()->lastLoot.amount, 0);
    EXPECT_EQ(loot()->lootDisplayState, clLootManager::cLOOT_DISPLAY_SHOWING);
}

TEST_F(RunPanels, EnergyOfExactlyTheThresholdKeepsPumping) {
    openCrate();
    frames(2);
    ASSERT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
    // Writes the energy directly, because taps of 0.3 could not land on the threshold. With no
    // decay it stays there for all three frames, which proves the comparison is strict.
    loot()->pumpEnergy = clLootManager::cUNLOCK_ENERGY;
    frames(3);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
    loot()->pumpEnergy = clLootManager::cUNLOCK_ENERGY + 0.001f;
    // A single frame, as the unlocked state is short and a further frame could already have closed
    // the panel.
    frames(1);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_UNLOCKED);
}

TEST_F(RunPanels, PauseScreenTapsDoNotPumpTheCrate) {
    openCrate();
    frames(2);
    clGameData::pPaused = true;
    // Six taps would add 1.8, more than enough to open the crate if the pause let them through.
    for (int i = 0; i < 6; ++i) tap();
    EXPECT_FLOAT_EQ(loot()->pumpEnergy, 0.0f);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
    // Nor do its buttons reach the panel's through it.
    clNotificationCenter::PostNotification(nullptr, "NTF_LOOT_GIVEUP");
    frames(1);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
    clGameData::pPaused = false;
    // One tap gives exactly one boost, so neither the paused taps nor the paused give-up were
    // stored and carried out later.
    tap();
    EXPECT_NEAR(loot()->pumpEnergy, 0.3f, 1e-5f);
}

TEST_F(RunPanels, CrowbarAndGiveUpActOnlyInTheirStates) {
    // One row posts one notification in one panel state. The rows pair each notification with the
    // state where it acts and with those where it must change nothing, including the stock.
    struct Case {
        const char* name;
        int crowbars;
        const char* notification;
        int stateBefore;  // the panel's state when the notification arrives
        int stateAfter;   // one frame later
        int crowbarsAfter;
    };
    const Case cases[] = {
        {"crowbar while pumping", 1, "NTF_LOOT_CROWBAR", clLootManager::cSTATE_ACTIVE, clLootManager::cSTATE_UNLOCKED, 0},
        {"crowbar without stock", 0, "NTF_LOOT_CROWBAR", clLootManager::cSTATE_ACTIVE, clLootManager::cSTATE_ACTIVE, 0},
        {"crowbar before pumping", 1, "NTF_LOOT_CROWBAR", clLootManager::cSTATE_WAIT_PLAYER_RELEASE_INPUT,
         clLootManager::cSTATE_WAIT_PLAYER_RELEASE_INPUT, 1},
        {"crowbar between crates", 1, "NTF_LOOT_CROWBAR", clLootManager::cSTATE_NOT_ACTIVE, clLootManager::cSTATE_NOT_ACTIVE, 1},
        {"give up while pumping", 0, "NTF_LOOT_GIVEUP", clLootManager::cSTATE_ACTIVE, clLootManager::cSTATE_NOT_ACTIVE, 0},
        {"give up while waiting", 0, "NTF_LOOT_GIVEUP", clLootManager::cSTATE_WAIT_PLAYER_RELEASE_INPUT,
         clLootManager::cSTATE_NOT_ACTIVE, 0},
        {"give up between crates", 0, "NTF_LOOT_GIVEUP", clLootManager::cSTATE_NOT_ACTIVE, clLootManager::cSTATE_NOT_ACTIVE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clGameRefs::pShop->mSetProductStock(0, Defs::cSHOP_PRODUCT_CROWBAR, c.crowbars);
        if (c.stateBefore != clLootManager::cSTATE_NOT_ACTIVE) {
            // A finger already down when the crate opens keeps the panel waiting for its release;
            // without it two frames bring the panel to the active state.
            if (c.stateBefore == clLootManager::cSTATE_WAIT_PLAYER_RELEASE_INPUT) finger.press({270.0f, 900.0f});
            openCrate();
            frames(2);
        }
        ASSERT_EQ(loot()->currentState, c.stateBefore);
        if (c.stateBefore != clLootManager::cSTATE_NOT_ACTIVE) {
            EXPECT_EQ(loot()->btnCrowbar->activeSelf(), c.crowbars > 0);  // shown only with a crowbar to spend
        }
        clNotificationCenter::PostNotification(nullptr, c.notification);
        // A crowbar changes the state only on the next frame, so right after the post the old
        // state must still hold. Rows where a give-up closes an open panel are left out, since
        // that may happen at once.
        if (c.stateAfter != clLootManager::cSTATE_NOT_ACTIVE || c.stateBefore == clLootManager::cSTATE_NOT_ACTIVE) {
            EXPECT_EQ(loot()->currentState, c.stateBefore);
        }
        frames(1);
        EXPECT_EQ(loot()->currentState, c.stateAfter);
        // The opened crate may itself hold crowbars, which would hide the one that was spent. With
        // 1 in stock, 1 spent and 2 found, the stock is 2, and taking off the 2 found leaves the
        // expected 0.
        EXPECT_EQ(stock(Defs::cSHOP_PRODUCT_CROWBAR) - (loot()->lastLoot.shopSlot == Defs::cSHOP_PRODUCT_CROWBAR &&
                                                           c.stateAfter == clLootManager::cSTATE_UNLOCKED
                                                       ? loot()->lastLoot.amount
                                                       : 0),
                  c.crowbarsAfter);
        // Whatever happened, leave the crate and start the next case from the road.
        finger.release();
        loot()->Hide();
        runner()->StopOpenObject();
        removeCrate();
        frames(3);
        // Forced after the three frames, so the next row starts from a running runner whatever
        // state the last one ended in.
        runner()->isOpeningObject = false;
        runner()->RequestState(State::RUN);
        // Cleared because the stock check above subtracts lastLoot, and loot from an earlier row
        // would spoil the sum.
        loot()->lastLoot = {};
    }
}

TEST_F(RunPanels, GiveUpButtonTappedLeavesTheCrateWithNothing) {
    openCrate();
    waitForPanel();
    // Crowbars are added in because a crate can also give those, so this sum would catch that kind
    // of loot too.
    const int before = lootTotal() + stock(Defs::cSHOP_PRODUCT_CROWBAR);
    const engine::Vec2 at = screenOf(loot()->tcBtnGiveUp.get());
    tap(at);  // also one pump: the tap lands on the screen too
    frames(2);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_NOT_ACTIVE);
    EXPECT_EQ(runner()->currentState, State::RUN);
    EXPECT_EQ(lootTotal() + stock(Defs::cSHOP_PRODUCT_CROWBAR), before);
    EXPECT_EQ(loot()->lootDisplayState, clLootManager::cLOOT_DISPLAY_HIDDEN);
}

TEST_F(RunPanels, CrowbarButtonTappedOpensTheCrateOnTheNextFrame) {
    clGameRefs::pShop->mSetProductStock(0, Defs::cSHOP_PRODUCT_CROWBAR, 2);
    // Strong enough to drain ordinary pumping at once, so only the crowbar's own energy can open
    // this crate.
    loot()->pumpDecay = 50.0f;  // whatever the decay
    openCrate();
    waitForPanel();
    finger.press(screenOf(loot()->tcBtnCrowbar.get()));
    frames(1);
    finger.release();
    frames(1);  // the lift posts the crowbar's notification
    EXPECT_FLOAT_EQ(loot()->pumpEnergy, 2.0f);
    // From here each frame is one step: the energy of 2.0 unlocks the panel, and the next frame
    // closes it.
    frames(1);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_UNLOCKED);
    frames(1);
    EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_NOT_ACTIVE);
    const int gained = loot()->lastLoot.shopSlot == Defs::cSHOP_PRODUCT_CROWBAR ? loot()->lastLoot.amount : 0;
    // Two crowbars less the one spent leave 1, plus any that came out of the crate.
    EXPECT_EQ(stock(Defs::cSHOP_PRODUCT_CROWBAR), 1 + gained);
}

// The shipped gauge against a person's taps: four a second (a finger's easy rate) open a crate
// in a few seconds, six sooner, one a second never; and the taps keep an idle give-up away.
TEST_F(RunPanels, TheGaugeOpensAtAPersonsPace) {
    struct Case {
        int tapsPerSecond;
        float opensWithin;  // seconds; 0: still shut after 5 s of tapping
    };
    for (const Case c : {Case{4, 3.5f}, Case{6, 2.0f}, Case{1, 0.0f}}) {
        SCOPED_TRACE(c.tapsPerSecond);
        // The shipped values replace the easy ones from SetUp, as the pace itself is under test
        // here.
        loot()->pumpBoost = clLootManager::cPUMP_BOOST;
        loot()->pumpDecay = clLootManager::cPUMP_DECAY;
        openCrate();
        waitForPanel();
        ASSERT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
        // Frames from one tap to the next at 60 a second: 15 for four taps, 10 for six, 60 for
        // one. The tap uses two of them and the loop waits out the rest.
        const int period = 60 / c.tapsPerSecond;
        int frame = 0;
        // The state is looked at once per period, so the time counts in whole periods. The limit
        // of 3.5 s allows 14 taps at four a second, and 2.0 s allows 12 at six a second.
        for (; frame < 60 * 5 && loot()->currentState == clLootManager::cSTATE_ACTIVE; frame += period) {
            tap();
            frames(period - 2);
        }
        if (c.opensWithin > 0.0f) {
            // Only "no longer active" is asked, since the panel may have passed the unlocked state
            // and closed within the same period.
            EXPECT_NE(loot()->currentState, clLootManager::cSTATE_ACTIVE);
            EXPECT_LE(static_cast<float>(frame) / 60.0f, c.opensWithin);
            EXPECT_GT(loot()->lastLoot.amount, 0);
        } else {
            EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
        }
        frames(3);
        // The slow case leaves the crate shut, so it is given up by a direct call to let the
        // runner go before the next case.
        if (loot()->currentState != clLootManager::cSTATE_NOT_ACTIVE) loot()->NTF_LOOT_GIVEUP();
        frames(2);
        EXPECT_EQ(runner()->currentState, State::RUN);
        removeCrate();
        // Without this the loot check of the next case could pass on what this crate gave.
        loot()->lastLoot = {};
    }
}

// The panel's keys: Space and Enter tap, C spends a crowbar, G gives up.
TEST_F(RunPanels, ThePanelsKeysTapSpendTheCrowbarAndGiveUp) {
    // The number of presses follows the fixture's boost: four at 0.3 make 1.2 and open the crate,
    // while the crowbar and give-up keys need just one.
    struct Case {
        engine::Key key;
        int presses;
        bool opens;
        int crowbarsLeft;
    };
    for (const Case c : {Case{engine::Key::Crouch, 4, true, 2}, Case{engine::Key::Accept, 4, true, 2},
                         Case{engine::Key::Crowbar, 1, true, 1}, Case{engine::Key::GiveUp, 1, false, 2}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // Starting with two shows both sides: the crowbar key must leave 1, and the other keys
        // must leave both.
        clGameRefs::pShop->mSetProductStock(0, Defs::cSHOP_PRODUCT_CROWBAR, 2);
        loot()->lastLoot = {};
        openCrate();
        waitForPanel();
        ASSERT_EQ(loot()->currentState, clLootManager::cSTATE_ACTIVE);
        for (int i = 0; i < c.presses; ++i) {
            heldKey = c.key;
            frames(1);
            heldKey.reset();
            // The frame with no key is needed so that the next press counts as a new one and not
            // as the same key still held.
            frames(1);
        }
        frames(3);
        EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_NOT_ACTIVE);
        EXPECT_EQ(runner()->currentState, State::RUN);
        EXPECT_EQ(loot()->lastLoot.amount > 0, c.opens);
        const int gained = loot()->lastLoot.shopSlot == Defs::cSHOP_PRODUCT_CROWBAR ? loot()->lastLoot.amount : 0;
        EXPECT_EQ(stock(Defs::cSHOP_PRODUCT_CROWBAR), c.crowbarsLeft + gained);
        removeCrate();
    }
}

// A crate nobody taps (or under a finger left resting) lets the runner go after a few seconds,
// empty-handed; a tap starts the wait again.
TEST_F(RunPanels, AnIdleCrateIsGivenUp) {
    struct Case {
        bool fingerResting;
        bool tapMidway;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(std::to_string(c.fingerResting) + std::to_string(c.tapMidway));
        loot()->pumpBoost = clLootManager::cPUMP_BOOST;
        loot()->pumpDecay = clLootManager::cPUMP_DECAY;
        // Pressed before the crate opens, so the panel stays in its waiting state; the idle time
        // has to run out there as well.
        if (c.fingerResting) finger.press({270.0f, 300.0f});
        const int before = lootTotal();
        openCrate();
        const int giveUp = static_cast<int>(clLootManager::cIDLE_GIVE_UP_TIME * 60.0f);
        if (c.tapMidway) {
            // The tap comes halfway through the wait. If the limit were 300 frames, the check
            // below would fall at 150 + 2 + 290 = 442, long past it, so the runner can only still
            // be there if the tap restarted the count.
            frames(giveUp / 2);
            tap();
        }
        // Checks ten frames before the limit and again ten frames after it, which pins the time
        // down without depending on the exact frame.
        frames(giveUp - 10);
        EXPECT_EQ(runner()->currentState, State::OPEN_OBJECT);
        frames(20);
        EXPECT_EQ(loot()->currentState, clLootManager::cSTATE_NOT_ACTIVE);
        EXPECT_EQ(runner()->currentState, State::RUN);
        EXPECT_EQ(lootTotal(), before);
        finger.release();
        frames(2);
        removeCrate();
    }
}

TEST_F(RunPanels, TheLootStripGivesEachCrateItsFullTime) {
    loot()->ShowLootDisaplay(Defs::cSHOP_PRODUCT_GOLD, 12);
    EXPECT_EQ(loot()->txtLootDesc->text, "got gold x 12");
    // The item's own picture, in its own colours.
    EXPECT_EQ(loot()->srLootDispalyIco->texture, art::iconTexture(art::Icon::Gold));
    // Rules out the case where both textures compared above are the same "no texture" value.
    EXPECT_NE(loot()->srLootDispalyIco->texture, engine::kNoTexture);
    EXPECT_EQ(loot()->srLootDispalyIco->color.g, 1.0f);
    frames(90);  // 1.5 s
    // Shown while the first strip is still up, so it has to replace the text and icon and also
    // start the time again.
    loot()->ShowLootDisaplay(Defs::cSHOP_PRODUCT_PARTS, 1);
    EXPECT_EQ(loot()->txtLootDesc->text, "found parts x 1");
    EXPECT_EQ(loot()->srLootDispalyIco->texture, art::iconTexture(art::Icon::Parts));
    frames(90);  // 3 s after the first, 1.5 s after the second
    EXPECT_EQ(loot()->lootDisplayState, clLootManager::cLOOT_DISPLAY_SHOWING);
    // 125 frames after the second item, about 2.1 s. The strip therefore lasts longer than 1.5 s
    // and no longer than that, counted from the latest item.
    frames(35);
    EXPECT_EQ(loot()->lootDisplayState, clLootManager::cLOOT_DISPLAY_HIDDEN);
    // A slot that is no loot changes neither icon nor text.
    const engine::TextureId icon = loot()->srLootDispalyIco->texture;
    loot()->ShowLootDisaplay(Defs::cSHOP_PRODUCT_PISTOL_AMMO, 3);
    EXPECT_EQ(loot()->srLootDispalyIco->texture, icon);
    EXPECT_EQ(loot()->txtLootDesc->text, "");
}

TEST_F(RunPanels, TheRunKeepsWhatKilledTheRunnerForTheGameOverScreen) {
    EXPECT_EQ(clEngine::runTally.killedBy, -1);
    // Slots are looked up by template name, so the test holds if the table is reordered.
    const int mine = enemies::slotOfTemplate("Enemies/Enemy_D");
    runner()->NotifyEnemyOfContact(1.0f, mine);
    EXPECT_EQ(clEngine::runTally.killedBy, mine);
    // A different enemy on purpose: with the same slot an overwrite would go unnoticed.
    runner()->NotifyEnemyOfContact(1.0f, enemies::slotOfTemplate("Enemies/Enemy_A"));  // already dying
    EXPECT_EQ(clEngine::runTally.killedBy, mine);
}

// Adds the steps that bring a run to the end-of-trip prompt. SetUpFresh does not replace SetUp:
// the base run already exists when a test starts, and the first call tears it down and builds
// another with the wanted mission setting.
class Prompt : public RunPanels {
protected:
    // A new run for each case, as the game flow makes one for every trip.
    void SetUpFresh(bool onMission) {
        if (engine::Node* old = clGameRefs::pEngine.pObject.get()) {
            // The run is torn down while its node still exists, and the reference is cleared only
            // after the node is told to go. The frame that follows comes before the new engine is
            // built.
            run()->mTeardownRun();
            old->destroy();
            clGameRefs::pEngine.mClear();
            frames(1);
        }
        // Set before buildEngine, so the new run starts with these values in place.
        clTripState::onMission = onMission;
        clTripState::missionType = clTripState::cMISSION_TYPE_HELP;
        buildEngine();
        frames(40);
        ASSERT_EQ(runner()->currentState, State::RUN);
    }
    // Runs the trip down to the prompt and waits until it takes answers.
    void reachPrompt() {
        // Puts the runner one metre from the end instead of running the whole trip; the loop then
        // waits at most 600 frames for the prompt to settle.
        clJumper::metersCount = 1;
        int n = 0;
        while (prompt()->currentState != clRiskDecisionManager::cSTATE_WAIT_DECISION && n++ < 600) frames(1);
        ASSERT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_WAIT_DECISION);
        // The runner has to be waiting too, or an answer given now would not be picked up as the
        // tests expect.
        ASSERT_EQ(runner()->currentState, State::WAIT_DECISION);
    }
};

TEST_F(Prompt, AnswersReachTheEngineAsTheNextScreen) {
    // One row is one trip: the mission flag, the button tapped, and what must come out of it in
    // the prompt, in the engine and on the road.
    struct Case {
        const char* name;
        bool onMission;
        bool tapYes;
        int decision;
        int screen;
        bool roadMoves;
    };
    const Case cases[] = {
        {"yes on a help mission", true, true, clRiskDecisionManager::cDECISION_YES, 8, true},
        {"no", false, false, clRiskDecisionManager::cDECISION_NO, 0, false},
        {"yes, trade still locked", false, true, clRiskDecisionManager::cDECISION_YES, 8, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUpFresh(c.onMission);
        // Set after the rebuild and still shown in the text, so the prompt fills in the risk later
        // than its own creation.
        clTripState::riskFactor = 17;
        // A leftover YES is planted here; the prompt has to wipe it when it opens, or the trip
        // would be answered before anyone tapped.
        prompt()->decision = clRiskDecisionManager::cDECISION_YES;  // an earlier trip's answer
        reachPrompt();
        EXPECT_EQ(prompt()->decision, clRiskDecisionManager::cDECISION_UNKNOWN);
        EXPECT_EQ(prompt()->txtRiskFactor->node().activeSelf(), !c.onMission);
        if (!c.onMission) {
            EXPECT_EQ(prompt()->txtRiskFactor->text, "risk : 17 %");
        }
        // On a mission the NO button takes no input and the risk text is hidden, so YES is the one
        // answer that a tap can give.
        EXPECT_EQ(prompt()->tcBtnNo->isInputEnabled, !c.onMission);
        tap(screenOf(c.tapYes ? prompt()->tcBtnYes.get() : prompt()->tcBtnNo.get()));
        EXPECT_EQ(prompt()->decision, c.decision);
        EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_DONE);
        frames(1);  // the runner sees the answer on its next frame, the engine in the same one
        EXPECT_EQ(runner()->currentState, State::DECISION_DONE);
        EXPECT_EQ(run()->currentState, clEngine::STATE_DEAD);
        EXPECT_EQ(run()->decisionScreen, c.screen);
        // Only whether the road moves is compared, not how fast, so tuning the speed does not
        // break the test.
        EXPECT_EQ(clRoadManager::scrollSpeed != 0.0f, c.roadMoves);
    }
}

TEST_F(Prompt, ThePanelSaysWhatTheRiskMeansAndWhatTheTripBrought) {
    for (bool onMission : {false, true}) {
        SCOPED_TRACE(onMission ? "help mission" : "trip");
        SetUpFresh(onMission);
        // All the figures are different, so a value printed on the wrong line of the report would
        // show.
        clTripState::riskFactor = 7;
        clEngine::runTally.kills = 3;
        runner()->weapon->shotsFired = 9;
        clTripLoot::mAdd(Defs::cSHOP_PRODUCT_GOLD, 12);
        clTripLoot::mAdd(Defs::cSHOP_PRODUCT_FOOD, 2);
        reachPrompt();
        EXPECT_EQ(prompt()->txtRiskMeaning->node().activeSelf(), !onMission);
        // The wording is checked on the mission as well, where the node is switched off but its
        // text is still set.
        EXPECT_EQ(prompt()->txtRiskMeaning->text, "the chance of meeting robbers\nif you keep going");
        EXPECT_EQ(prompt()->txtTripReport->text, "loot : 12 gold, 2 food\nkills : 3\nrounds used : 9");
        // The buttons are the menus' own: a rounded face with its label.
        for (const clMenuTouchComponent* button : {prompt()->tcBtnYes.get(), prompt()->tcBtnNo.get()}) {
            // Asserted before the pointers are followed below; a button without a label or face
            // ends the test here.
            ASSERT_NE(clMenuKit::mLabelOf(button), nullptr);
            ASSERT_NE(clMenuKit::mFaceOf(button), nullptr);
            EXPECT_NE(clMenuKit::mFaceOf(button)->texture, engine::kNoTexture);
        }
        EXPECT_EQ(clMenuKit::mLabelOf(prompt()->tcBtnYes.get())->text, "yes");
    }
    // A new trip starts with no loot.
    SetUpFresh(false);
    // The cases above added gold and food, so this holds only if building a new run empties the
    // trip's loot.
    EXPECT_EQ(clTripLoot::mText(), "nothing");
}

TEST_F(Prompt, AnswersBeforeTheButtonsAreUpAreIgnoredAndAHeldFingerKeepsThemDown) {
    clJumper::metersCount = 1;
    while (prompt()->currentState != clRiskDecisionManager::cSTATE_ENTER_TOP) frames(1);
    // Posted while the panel is still entering. The answer has to be dropped, not kept for later,
    // so the decision stays unknown and the entry goes on.
    clNotificationCenter::PostNotification(nullptr, "NTF_BTN_DECISION_YES");
    EXPECT_EQ(prompt()->decision, clRiskDecisionManager::cDECISION_UNKNOWN);
    frames(1);
    EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_ENTER_TOP);
    finger.press({270.0f, 900.0f});
    // Four seconds, with the finger down the whole time. The prompt stops at its last entry step
    // and keeps the buttons off, so a touch left over from steering cannot become an answer.
    frames(240);
    EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_ENTER_BOTTOM);
    EXPECT_FALSE(prompt()->tcBtnYes->isInputEnabled);
    finger.release();
    frames(1);
    EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_WAIT_DECISION);
    EXPECT_TRUE(prompt()->tcBtnYes->isInputEnabled);
    EXPECT_EQ(runner()->currentState, State::WAIT_DECISION);
    // Paused, the pause screen's taps are no answer either.
    clGameData::pPaused = true;
    clNotificationCenter::PostNotification(nullptr, "NTF_BTN_DECISION_NO");
    EXPECT_EQ(prompt()->decision, clRiskDecisionManager::cDECISION_UNKNOWN);
    clGameData::pPaused = false;
    // The same notification that was ignored a moment ago now counts, so the pause alone held it
    // back. The decision is set by the post itself, with no frame in between.
    clNotificationCenter::PostNotification(nullptr, "NTF_BTN_DECISION_NO");
    EXPECT_EQ(prompt()->decision, clRiskDecisionManager::cDECISION_NO);
    EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_DONE);
}

TEST_F(Prompt, DesktopKeysAnswerOnTheButtonsSides) {
    // Pairs a key with the answer it must give: accept and the left arrow mean YES, the right
    // arrow means NO.
    struct Case {
        engine::Key key;
        int decision;
    };
    for (const Case c : {Case{engine::Key::Accept, clRiskDecisionManager::cDECISION_YES},
                         Case{engine::Key::Left, clRiskDecisionManager::cDECISION_YES},
                         Case{engine::Key::Right, clRiskDecisionManager::cDECISION_NO}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        // An answer finishes the prompt for good, so each key needs a run of its own.
        SetUpFresh(false);
        reachPrompt();
        // The arrows answer once the panel has stood settled for half a second.
        frames(static_cast<int>(clRiskDecisionManager::cARROWS_AFTER_SECONDS * 60.0f) + 1);
        heldKey = c.key;
        // The answer is taken on the frame the key goes down; the checks follow with no frame for
        // the release.
        frames(1);
        heldKey.reset();
        EXPECT_EQ(prompt()->decision, c.decision);
        EXPECT_EQ(prompt()->currentState, clRiskDecisionManager::cSTATE_DONE);
    }
}

}  // namespace
