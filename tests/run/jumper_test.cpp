/*
 * Runs a real runner along a bare road frame by frame and checks how its states give way to one
 * another, how far it moves and what it sets off. The fixture builds the road and the engine,
 * waits until the runner is in RUN and feeds a scripted finger to the input. The tests then call
 * the runner's notifications or move the finger, step some frames and read its public fields.
 * Sixty frames are one second, so durations turn into frame counts. Where one runner goes through
 * a table of cases, its flags, place or finger are reset between them.
 */
#include "progression/trip_state.h"
#include "run/jumper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/generic_holder.h"
#include "engine/backends/headless/touch_script.h"
#include "engine/node.h"
#include "run/enemies/enemy_base.h"
#include "run/input_manager.h"
#include "run/left_arm.h"
#include "run/run_fixture.h"
#include "run/weapon.h"

namespace {

using State = clJumper::ePlayerState;

// Seven-cell rows with nothing in them, apart from the single $ of the COINS block, so that what a
// test meets is what it placed itself.
const char* kEmptyLibrary =
    "shamble-patterns 1\nblock EASY\npattern a\n row .......\nend\npattern b\n row .......\nend\n"
    "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
    "block COINS\npattern c\n row ...$...\nend\nblock TUTORIAL\npattern t\n row .......\nend\n";

class Runner : public testing_run::RunFixture {
protected:
    // The patterns and the trip's distance are static data, set before the road and the engine are
    // built.
    void SetUp() override {
        clPatternDefs::mSetPatternData(testing_run::library(kEmptyLibrary, true));
        clTripState::targetDistance = 50;
        buildRoad();
        buildEngine();
        // Asked for input as the frames run, so a test only changes the finger between frames and
        // the next frame sees it.
        runtime.setInputSource([this](engine::Input& input) { finger.write(input); });
        frames(40);  // past the engine's half-second start
        ASSERT_EQ(runner()->currentState, State::RUN);
    }
    float x() { return runner()->transform().localPosition().x; }
    // Puts the runner into a state the way play gets there.
    void enter(State s) {
        // States with a method of their own are entered through it, so their flags and timers are
        // set too; the rest are requested directly. Crouch() and WaitDecision() refuse when
        // already in their state, so callers go back to RUN first.
        switch (s) {
            case State::CROUCH: runner()->Crouch(); break;
            case State::TRIP: runner()->NotifyStaticCollision(runner()->transform().position() + engine::Vec3{1, 0, 0}); break;
            case State::OPEN_OBJECT: runner()->OpenObject(crate()); break;
            case State::WAIT_DECISION: runner()->WaitDecision(); break;
            case State::DYING: runner()->NotifyEnemyOfContact(1, 3); break;
            default: runner()->RequestState(s); break;
        }
        // A failed ASSERT leaves only this helper: the calling test carries on in the wrong state.
        ASSERT_EQ(runner()->currentState, s);
    }
    // A pooled coin stands in for the crate. At x 12 it lies well to the right of a runner who
    // starts at x 5, which makes the sideways drift measurable.
    int crate() {
        const int id = dispenser()->SpawnEnemy(clEnemyFactory::cCOIN);
        factory()->GetEnemy(id)->StartEnemy(engine::Vec3{12, 0, 8}, 0);
        return id;
    }
    // Keeps its last position until told otherwise: a press is held over any number of frames, up
    // to release().
    engine::backends::headless::FingerFeed finger;
};

TEST_F(Runner, TripsOnlyWhileRunningOrAlreadyTripping) {
    struct Case {
        State from;
        bool trips;
    };
    const Case cases[] = {{State::INIT, false},          {State::RUN, true},          {State::CROUCH, false},
                          {State::TRIP, true},           {State::OPEN_OBJECT, false}, {State::WAIT_DECISION, false},
                          {State::DYING, false},         {State::DEAD, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(clJumper::mStateName(c.from)));
        // One runner serves all the rows. A doomed runner ignores later hits, so what the DYING
        // row leaves behind would spoil the row after it.
        runner()->willDie = false;
        runner()->isCrouching = runner()->isOpeningObject = runner()->isTripping = false;
        runner()->RequestState(State::RUN);
        enter(c.from);
        // The obstacle is on the left here, while enter() trips over one on the right.
        runner()->NotifyStaticCollision(runner()->transform().position() + engine::Vec3{-1, 0, 0});
        EXPECT_EQ(runner()->currentState == State::TRIP, c.trips);
        EXPECT_EQ(runner()->isTripping, c.trips || c.from == State::TRIP);
    }
}

TEST_F(Runner, TripPushesAwayFromTheObstacleAndEndsBackInRun) {
    const float start = x();
    // One unit to the right, so the push goes left: direction -1 and a falling x.
    runner()->NotifyStaticCollision(runner()->transform().position() + engine::Vec3{1, 0, 0});
    EXPECT_EQ(runner()->tripDogeDirection, -1.0f);
    frames(40);  // 0.5 s / 1.2 is 25 frames
    EXPECT_EQ(runner()->currentState, State::RUN);
    EXPECT_FALSE(runner()->isTripping);
    EXPECT_NEAR(start - x(), 3.2f, 0.05f);
}

TEST_F(Runner, CrateDuringATripEndsTheTrip) {
    enter(State::TRIP);
    const int id = crate();
    // Reached as in play: the runner's body takes the crate, which is then used up.
    factory()->GetEnemy(id)->NotifyTakeDamage(0.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER, 0);
    EXPECT_EQ(runner()->currentState, State::OPEN_OBJECT);
    EXPECT_FALSE(runner()->isTripping);
    EXPECT_TRUE(runner()->isLookingAtTransform);
    // Longer than the 25 frames of a trip, so a trip still running underneath would have put the
    // runner back into RUN by now.
    frames(60);
    EXPECT_EQ(runner()->currentState, State::OPEN_OBJECT);  // the trip did not take over again
    EXPECT_GT(x(), 5.0f);  // drifting towards the crate at x 12
    EXPECT_LE(x(), 12.0f);
    // Only accepts the request; the state changes with the next frame.
    EXPECT_TRUE(runner()->StopOpenObject());
    frames(1);
    EXPECT_EQ(runner()->currentState, State::RUN);
    EXPECT_FALSE(runner()->isLookingAtTransform);
    frames(60);
    EXPECT_EQ(runner()->currentState, State::RUN);
}

TEST_F(Runner, ATripThenACrateStandsTheRoadStill) {
    enter(State::TRIP);
    EXPECT_NE(clRoadManager::scrollSpeed, 0.0f);  // a stumble keeps the road going
    const int id = crate();
    factory()->GetEnemy(id)->NotifyTakeDamage(0.0f, clEnemyFactory::cDAMAGE_SOURCE_PLAYER, 0);
    ASSERT_EQ(runner()->currentState, State::OPEN_OBJECT);
    const int meters = clJumper::metersCount;
    // Looked at after each frame, since a single frame of scrolling would be missed by one check
    // at the end.
    for (int i = 0; i < 60; ++i) {
        frames(1);
        ASSERT_EQ(clRoadManager::scrollSpeed, 0.0f) << "frame " << i;
    }
    EXPECT_EQ(clJumper::metersCount, meters);
    // Each way off the road stands it still, whatever came before.
    for (State s : {State::CROUCH, State::WAIT_DECISION}) {
        // Clears what the crate, or the crouch of the round before, left set; the trip that
        // follows can only start from RUN.
        runner()->isOpeningObject = runner()->isCrouching = false;
        runner()->RequestState(State::RUN);
        enter(State::TRIP);
        enter(s);
        EXPECT_EQ(clRoadManager::scrollSpeed, 0.0f) << clJumper::mStateName(s);
    }
}

TEST_F(Runner, ALentWeaponLeavesThePrimaryOne) {
    clJumper::primaryWeaponID = clJumper::cWEAPON_ID_PISTOL;
    // The second argument marks the weapon as lent; loading with false below clears
    // temporaryWeaponLoaded again.
    runner()->LoadWeapon(clWeapon::cWEAPON_ID_ASSAULT_RIFLE_1, true);
    EXPECT_EQ(clJumper::primaryWeaponID, clJumper::cWEAPON_ID_PISTOL);
    runner()->LoadWeapon(clWeapon::cWEAPON_ID_SHOTGUN, false);
    EXPECT_EQ(clJumper::primaryWeaponID, clJumper::cWEAPON_ID_PISTOL);  // kept by the HUD's choice only
    EXPECT_FALSE(runner()->temporaryWeaponLoaded);
}

TEST_F(Runner, TheDecisionIsAwaitedOnceAtZeroMetres) {
    // A second of running covers 2.4 metres, so the last two are used up within the 60 frames
    // below.
    clJumper::metersCount = 2;
    frames(60);
    EXPECT_EQ(clJumper::metersCount, 0);
    EXPECT_EQ(runner()->currentState, State::WAIT_DECISION);
    // Already waiting, so the call is refused and pDecisionWaits stays at 1.
    EXPECT_FALSE(runner()->WaitDecision());
    frames(120);
    EXPECT_EQ(runner()->pDecisionWaits, 1);
    EXPECT_EQ(clJumper::metersCount, 0);
    EXPECT_FALSE(ladder()->metersShown);
    EXPECT_EQ(clRoadManager::scrollSpeed, 0.0f);
}

TEST_F(Runner, DistanceCountsOnlyWhileRunning) {
    // The counter holds the metres still to go, so running makes it smaller.
    const int start = clJumper::metersCount;
    frames(60);  // 1 s at run speed 1.2: 2.4 metres, counted whole
    EXPECT_EQ(start - clJumper::metersCount, 2);
    for (State s : {State::CROUCH, State::OPEN_OBJECT}) {
        runner()->isCrouching = runner()->isOpeningObject = false;
        runner()->RequestState(State::RUN);
        enter(s);
        const int before = clJumper::metersCount;
        // Two seconds, in which a running runner would have covered more than four metres.
        frames(120);
        EXPECT_EQ(clJumper::metersCount, before) << clJumper::mStateName(s);
    }
}

TEST_F(Runner, SidewaysStepsFollowTheFingerAndStayInsideTheRoad) {
    struct Case {
        float offset;  // finger's distance from where it touched down, pixels
        int frames;
        float expectedX;
    };
    // Worked through from x 5: 60 pixels give 0.1 a frame and end at 8. 900 pixels would give 1.5
    // a frame, but the cap of 0.15 ends at 9.5. Over 600 frames the cap still allows 90 units, so
    // there the road's edge decides.
    const Case cases[] = {
        {60.0f, 30, 5.0f + 30 * 60.0f / 60.0f * 0.1f},  // 0.1 units a frame
        {900.0f, 30, 5.0f + 30 * 0.15f},               // capped at 0.15 a frame
        {900.0f, 600, clJumper::cPLAYER_MAX_X},
        {-900.0f, 600, clJumper::cPLAYER_MIN_X},
    };
    for (const Case& c : cases) {
        runner()->transform().setLocalPosition({5, 0, 0});
        finger.press({300, 300});
        // The touch-down needs a frame of its own: the offset is measured from where the finger
        // was first seen.
        frames(1);
        finger.press({300 + c.offset, 300});
        frames(c.frames);
        EXPECT_NEAR(x(), c.expectedX, 0.05f) << c.offset << " for " << c.frames;
        // Lifted and noticed, so that the next case's press starts a new touch with a new origin.
        finger.release();
        frames(2);
    }
    // Trips near the kerb and drifting to a crate beyond it keep inside too.
    runner()->transform().setLocalPosition({clJumper::cPLAYER_MAX_X - 0.5f, 0, 0});
    // An obstacle on the left pushes right. The full push of 3.2 from half a unit inside the limit
    // would end 2.7 units past it.
    runner()->NotifyStaticCollision(runner()->transform().position() - engine::Vec3{1, 0, 0});
    frames(40);
    EXPECT_LE(x(), clJumper::cPLAYER_MAX_X);
}

TEST_F(Runner, ASecondCrouchToggleIsSwallowed) {
    // Only raises a request, which the next frame turns into the crouch.
    runner()->NTF_HUD_TOGGLE();
    frames(1);
    EXPECT_EQ(runner()->currentState, State::CROUCH);
    runner()->NTF_HUD_TOGGLE();  // only heard while running
    EXPECT_FALSE(runner()->crouchButtonRequested);
    EXPECT_FALSE(runner()->Crouch());
    // The 0.2 s are a delay of 12 frames: still crouched after 6, running again after 16.
    EXPECT_TRUE(runner()->StopCrouching(0.2f));
    frames(6);
    EXPECT_EQ(runner()->currentState, State::CROUCH);
    frames(10);
    EXPECT_EQ(runner()->currentState, State::RUN);
}

TEST_F(Runner, ContactDuringATripKillsOnceAndExplosionsStayFinite) {
    enter(State::TRIP);
    runner()->NotifyEnemyOfContact(1, 3);
    EXPECT_EQ(runner()->currentState, State::DYING);
    EXPECT_TRUE(runner()->willDie);
    // willDie is already set, so the blast must not replace the death under way.
    runner()->NotifyExplosion({0, 0, 0}, 1, 4);
    EXPECT_EQ(runner()->currentState, State::DYING);  // already doomed
    frames(130);
    EXPECT_EQ(runner()->currentState, State::DEAD);
}

TEST_F(Runner, ABlastRightOnTheRunnerStillHasADirection) {
    // With the blast on the player's own position the difference between the two is zero.
    // Normalising that would give NaN, which would spread into the flight's positions, so a unit
    // vector has to come from elsewhere.
    const engine::Vec3 at = runner()->thePlayer->transform().position();
    runner()->NotifyExplosion(at, 1, 4);
    EXPECT_EQ(runner()->currentState, State::EXPLOSION);
    const engine::Vec3 v = runner()->explosionVector;
    EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z));
    EXPECT_NEAR(v.length(), 1.0f, 1e-4f);
    frames(30);  // halfway up the flight
    EXPECT_NEAR(runner()->thePlayer->transform().position().y, 2.0f, 0.1f);
    EXPECT_TRUE(std::isfinite(runner()->thePlayer->transform().position().z));
}

TEST_F(Runner, ThrowIsReleasedByTheArmsAnimationEvent) {
    runner()->LaunchThrowable(0);
    frames(12);  // the load moment
    // The prop appears in the hand at the load event and is hidden again at the release.
    EXPECT_TRUE(runner()->leftArm->handProps[0]->activeSelf());
    frames(30);  // the release moment
    EXPECT_FALSE(runner()->leftArm->handProps[0]->activeSelf());
    EXPECT_FALSE(runner()->leftArm->processThrow);
    // First slot of the throwables' range in the factory. No longer being available shows that the
    // release took an object from the pool.
    const int start = factory()->enemyTypeStartingIndexes[clEnemyFactory::cTHROWABLE];
    EXPECT_FALSE(factory()->GetEnemy(start)->isAvailable);
}

TEST_F(Runner, BodyContactReportsToTheObjectTouched) {
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cENEMY_A);
    clEnemyBase* zombie = factory()->GetEnemy(id);
    // Sits on the zombie's node beside its own component and counts the contacts that node is told
    // about.
    struct Probe final : engine::Component {
        void onContact(engine::Component&) override { ++contacts; }
        int contacts = 0;
    };
    auto* probe = zombie->node().addComponent<Probe>();
    // Three units ahead, near enough to reach the runner within the half second below; the meeting
    // must be reported once, not again for each frame of overlap.
    zombie->StartEnemy(runner()->transform().position() + engine::Vec3{0, 0, 3}, 0);
    frames(30);
    EXPECT_EQ(probe->contacts, 1);
}

TEST_F(Runner, DesktopKeysSteerAndCrouch) {
    struct KeySource {
        bool left = false, right = false, crouch = false;
    } keys;
    // Replaces the fixture's finger source. It holds a reference to this test's local keys, so no
    // frame may run after they are gone.
    runtime.setInputSource([&](engine::Input& input) {
        input.setKey(engine::Key::Left, keys.left);
        input.setKey(engine::Key::Right, keys.right);
        input.setKey(engine::Key::Crouch, keys.crouch);
    });
    keys.right = true;
    frames(10);
    EXPECT_NEAR(x(), 5.0f + 10 * clJumper::cMAX_DELTA_X, 1e-3f);
    keys.right = false;
    keys.left = true;
    // The first 10 steps undo the way to the right, the other 10 go as far to the left of the
    // start.
    frames(20);
    EXPECT_NEAR(x(), 5.0f - 10 * clJumper::cMAX_DELTA_X, 1e-3f);
    keys.left = false;
    keys.crouch = true;
    frames(2);
    EXPECT_EQ(runner()->currentState, State::CROUCH);
}

// Gestures: finger positions frame by frame (x, y; a negative x lifts the finger).
struct Gesture {
    const char* name;
    std::vector<engine::Vec2> path;
    // The action standing after the frame of the path's last position.
    clInputManager::eAction expected;
};

TEST_F(Runner, TapsAndSwipesComeOutOfTheInputManager) {
    using A = clInputManager::eAction;
    const engine::Vec2 up{-1, -1};
    // The y axis points up. A sideways or upward swipe counts while the finger is still down, but
    // a downward one waits for 100 pixels or the release: 50 pixels give nothing yet, 101 (300 to
    // 199) do, and so do 50 followed by lifting.
    const Gesture gestures[] = {
        {"tap", {{300, 300}, {305, 302}, up}, A::TAP},
        {"swipe right early", {{300, 300}, {330, 300}}, A::SWIPE_RIGHT},
        {"swipe left", {{300, 300}, {285, 300}, {275, 300}}, A::SWIPE_LEFT},
        {"swipe up", {{300, 300}, {300, 330}}, A::SWIPE_UP},
        {"tie goes vertical", {{300, 300}, {318, 318}, up}, A::SWIPE_UP},
        {"down drag waits for 100 px", {{300, 300}, {300, 250}}, A::NONE},
        {"down drag at 100 px", {{300, 300}, {300, 250}, {300, 199}}, A::SWIPE_DOWN},
        {"down drag released early", {{300, 300}, {300, 250}, up}, A::SWIPE_DOWN},
    };
    clInputManager* input = runner()->inputManager.get();
    for (const Gesture& g : gestures) {
        finger.release();
        frames(30);  // old gestures expire
        // Clears whatever is still pending, so that a row expecting NONE cannot read the gesture
        // before it.
        input->ConsumeAction();
        for (const engine::Vec2& p : g.path) {
            if (p.x < 0) {
                finger.release();
            } else {
                finger.press(p);
            }
            // One frame per position, so the input manager sees each step of the path.
            frames(1);
        }
        EXPECT_EQ(input->action, g.expected) << g.name;
    }
    // A quarter second is 15 frames; the last row's swipe, which nobody consumed, has run out by
    // then.
    frames(20);
    EXPECT_EQ(input->action, A::NONE);  // gone after a quarter second
}

}  // namespace
