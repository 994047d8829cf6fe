// The tutorial's lessons on a bare run: the whole walk to the end by the desktop's keys, with
// every lesson's pattern placed on a frame a fresh road block came and the game flow told once;
// the skip button by the process's tutorial count; a skip while dying or after the end changes
// nothing; a swipe up in the mines lesson only answers the hand; the instance goes with the run.
#include "run/tutorial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "core/game_flow.h"
#include "core/generic_holder.h"
#include "core/notification_center.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/world_text.h"
#include "run/input_manager.h"
#include "run/player_hud.h"
#include "run/run_fixture.h"
#include "fakes/game_flow_recorder.h"

namespace {

using T = clTutorial;
using State = clJumper::ePlayerState;

// Eight lessons' patterns with nothing in them: each lesson's road is clear at once.
const char* kLibrary =
    "shamble-patterns 1\nblock EASY\npattern a\n row .......\nend\npattern b\n row .......\nend\n"
    "block MEDIUM\npattern m\n row .......\nend\nblock HARD\npattern h\n row .......\nend\n"
    "block COINS\npattern c\n row .......\nend\nblock TUTORIAL\n"
    "pattern t0\n row .......\nend\npattern t1\n row .......\nend\npattern t2\n row .......\nend\n"
    "pattern t3\n row .......\nend\npattern t4\n row .......\nend\npattern t5\n row .......\nend\n"
    "pattern t6\n row .......\nend\npattern t7\n row .......\nend\n";


enum class Do { Nothing, Right, Left, Dash, CrouchAndPick };

class Lessons : public testing_run::RunFixture {
protected:
    void SetUp() override {
        flow = runtime.scene().createNode("GameFlow")->addComponent<test::GameFlowRecorder>();
        clGameRefs::pGameManager = flow;
        clPatternDefs::mSetPatternData(testing_run::library(kLibrary, true));
        runtime.setInputSource([this](engine::Input& input) {
            for (int k = 0; k < static_cast<int>(engine::Key::Count); ++k) input.setKey(static_cast<engine::Key>(k), false);
            if (pressed != engine::Key::Count) input.setKey(pressed, true);
            pressed = engine::Key::Count;
        });
        buildRoad();
    }
    // A tutorial run, as the game flow makes one.
    void startTutorial() {
        clEngine::tutorialModeActive = true;
        buildEngine();
    }
    void dropRun() {
        if (engine::Node* node = clGameRefs::pEngine.pObject.get()) node->destroy();
        clGameRefs::pEngine.mClear();
        frames(1);
    }
    clTutorial* lesson() { return T::instance; }
    // The depth of every road block: a recycled one jumps back to the far end.
    std::array<float, clRoadManager::ROAD_BLOCK_COUNT> blockDepths() const {
        std::array<float, clRoadManager::ROAD_BLOCK_COUNT> z{};
        const clRoadManager* roads = clRoadManager::GetInstance();
        for (int b = 0; b < clRoadManager::ROAD_BLOCK_COUNT; ++b) {
            const clRoadBlock* block = roads ? roads->GetBlock(b) : nullptr;
            z[static_cast<std::size_t>(b)] = block ? block->node().transform().localPosition().z : 0.0f;
        }
        return z;
    }
    // One frame, watching the lessons' requests: a pattern is placed only in a frame in which a
    // road block was recycled.
    void frame() {
        const int placedBefore = dispenser()->pPatternsPlaced;
        const auto before = blockDepths();
        runtime.step(1.0 / 60.0);
        if (dispenser()->pPatternsPlaced != placedBefore) {
            ++placements;
            const auto after = blockDepths();
            bool recycled = false;
            for (std::size_t b = 0; b < after.size(); ++b) recycled = recycled || after[b] > before[b] + 1.0f;
            if (!recycled) ++placementsOffABlock;
        }
    }
    bool until(const std::function<bool()>& done, int limit = 60 * 30) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    void press(engine::Key key) {
        pressed = key;
        frame();
    }
    test::GameFlowRecorder* flow = nullptr;
    engine::Key pressed = engine::Key::Count;
    int placements = 0, placementsOffABlock = 0;
};

TEST_F(Lessons, TheWholeWalkReachesTheEndByTheKeysAndTellsTheFlowOnce) {
    startTutorial();
    ASSERT_NE(lesson(), nullptr);
    // The keys are heard once the run is under way.
    ASSERT_TRUE(until([&] { return runner()->currentState == State::RUN; }));
    struct Step {
        int state, sub;
        const char* text;
        bool hand;
        Do act;
        int offer = -1;  // the HUD button the panel must offer for CrouchAndPick
    };
    const Step walk[] = {
        {T::cPROCESS_STATE_SWIPE_RIGHT, 1, "move right", true, Do::Right},
        {T::cPROCESS_STATE_SWIPE_LEFT, 1, "move left", true, Do::Left},
        {T::cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT, 2, "to dodge that zombie\nmove right!", true, Do::Right},
        {T::cPROCESS_STATE_DASH, 1, "dash", true, Do::Dash},
        {T::cPROCESS_STATE_DASH_MINES, 2, "let's try it", true, Do::Nothing},
        {T::cPROCESS_STATE_DASH_BARRELS, 2, "one more", true, Do::Nothing},
        {T::cPROCESS_STATE_DASH_ZOMBIE_CROWD, 2, "dash through\nthose zombies!", true, Do::Nothing},
        {T::cPROCESS_STATE_WEAPON_SELECT, 1, "time to fight back,\nlet's pick a weapon!", true, Do::CrouchAndPick,
         clPlayerHud::cHUD_WEAPON_ID_PISTOL},
        {T::cPROCESS_STATE_WEAPON_SELECT, 5, "pick another weapon", true, Do::CrouchAndPick, clPlayerHud::cHUD_WEAPON_ID_MACHINE_GUN},
        {T::cPROCESS_STATE_AIR_STRIKE, 1, "sometimes we can\ncall in some help", true, Do::CrouchAndPick,
         clPlayerHud::cHUD_WEAPON_ID_GRENADE},
        {T::cPROCESS_STATE_AIR_STRIKE, 5, "do it again!", true, Do::CrouchAndPick, clPlayerHud::cHUD_WEAPON_ID_GRENADE},
        {T::cPROCESS_STATE_AIR_STRIKE, 8, "but remember:\nyou don't have to\nkill everything\nall the time", false, Do::Nothing},
        {T::cPROCESS_STATE_AIR_STRIKE, 9, "sometimes it's best to\ndodge and push through", false, Do::Nothing},
        {T::cPROCESS_DELAY, 0, "there is only one goal :\nto SURVIVE!", false, Do::Nothing},
    };
    for (const Step& s : walk) {
        SCOPED_TRACE(std::string(T::mStateName(s.state)) + " " + std::to_string(s.sub));
        ASSERT_TRUE(until([&] { return lesson()->currentState == s.state && lesson()->subState == s.sub && lesson()->mText() == s.text; }))
            << "at " << T::mStateName(lesson()->currentState) << " " << lesson()->subState << " \"" << lesson()->mText() << "\"";
        EXPECT_EQ(lesson()->mHandShown(), s.hand);
        EXPECT_EQ(lesson()->txtTutorial->text, s.text);
        const float x = runner()->transform().localPosition().x;
        switch (s.act) {
            case Do::Right:
                press(engine::Key::Right);
                EXPECT_GT(runner()->transform().localPosition().x, x);  // the lesson's runner moves
                break;
            case Do::Left: press(engine::Key::Left); break;
            case Do::Dash: press(engine::Key::Dash); break;
            case Do::CrouchAndPick: {
                press(engine::Key::Crouch);
                ASSERT_TRUE(until([&] { return runner()->currentState == State::CROUCH; }, 10));
                clPlayerHud* hud = runner()->playerHud.get();
                ASSERT_TRUE(until([&] { return hud->weaponSelectButtons[static_cast<std::size_t>(s.offer)]->isInputEnabled; }, 120));
                for (int id = 0; id < clPlayerHud::cHUD_WEAPON_COUNT; ++id) {
                    EXPECT_EQ(hud->weaponSelectButtons[static_cast<std::size_t>(id)]->isInputEnabled, id == s.offer) << id;
                }
                static constexpr engine::Key kPicks[] = {engine::Key::Weapon1, engine::Key::Weapon2, engine::Key::Weapon3,
                                                         engine::Key::Weapon4};
                press(kPicks[s.offer]);
                ASSERT_TRUE(until([&] { return runner()->currentState == State::RUN; }, 120));
                break;
            }
            case Do::Nothing: break;
        }
        // An answered gesture is used up: nothing is left for the next lesson.
        if (s.act != Do::Nothing) {
            EXPECT_EQ(runner()->inputManager->action, clInputManager::eAction::NONE);
        }
    }
    ASSERT_TRUE(until([&] { return flow->count("TutorialEnd") > 0; }, 60 * 3));
    EXPECT_EQ(lesson()->currentState, T::cPROCESS_STATE_TUTORIAL_END);
    EXPECT_EQ(lesson()->mText(), "");
    EXPECT_TRUE(T::tally.completed);
    EXPECT_FALSE(T::tally.skipped);
    EXPECT_EQ(T::tally.steps, T::cPROCESS_STATE_TUTORIAL_END);
    // The opening and the seven the lessons asked for, each on a fresh block.
    EXPECT_EQ(placements, 8);
    EXPECT_EQ(placementsOffABlock, 0);
    EXPECT_EQ(dispenser()->currentState, clEnemyDispenser::STATE_WAVE_HALT);
    // A skip after the end is no second end.
    clEngine::tutorialModeActive = true;
    lesson()->SkipTutorial();
    frames(30);
    EXPECT_EQ(flow->count("TutorialEnd"), 1);
}

TEST_F(Lessons, TheSkipButtonComesFromTheProcesssSecondTutorialOn) {
    struct Case {
        bool normalRunFirst;
        bool shownFirst;  // on the first tutorial after it
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        SCOPED_TRACE(c.normalRunFirst);
        T::tutorialRepeatCount = 0;
        if (c.normalRunFirst) {
            clEngine::tutorialModeActive = false;
            buildEngine();
            frames(2);
            EXPECT_FALSE(lesson()->node().activeInHierarchy());  // asleep in a normal run
            dropRun();
        }
        startTutorial();
        frames(2);
        EXPECT_EQ(lesson()->mSkipShown(), c.shownFirst);
        dropRun();
        // A death replays the tutorial: the next one can be skipped.
        startTutorial();
        frames(2);
        EXPECT_TRUE(lesson()->mSkipShown());
        // The button posts the skip the run hears: the flow is told once, the button goes.
        clNotificationCenter::PostNotification(nullptr, "NTF_SKIP_TUTORIAL");
        EXPECT_EQ(flow->count("TutorialEnd"), 1);
        EXPECT_EQ(lesson()->currentState, T::cPROCESS_STATE_TUTORIAL_SKIPPED);
        EXPECT_FALSE(lesson()->mSkipShown());
        EXPECT_FALSE(lesson()->mHandShown());
        EXPECT_EQ(lesson()->mText(), "");
        EXPECT_TRUE(T::tally.skipped);
        clEngine::tutorialModeActive = true;
        clNotificationCenter::PostNotification(nullptr, "NTF_SKIP_TUTORIAL");
        EXPECT_EQ(flow->count("TutorialEnd"), 1);  // skipped already: nothing more
        flow->forget();
        dropRun();
    }
}

TEST_F(Lessons, TheSkipButtonLiesWholeOnAPhoneAndATablet) {
    struct Size {
        int width, height;
    };
    for (const Size size : {Size{540, 960}, Size{1080, 2400}, Size{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        runtime.setInputSource([size](engine::Input& input) { input.setScreenSize(size.width, size.height); });
        frames(1);
        T::tutorialRepeatCount = 1;  // a second tutorial: the button shows
        startTutorial();
        frames(2);
        ASSERT_TRUE(lesson()->mSkipShown());
        const engine::Node* skip = lesson()->skipPivot.get();
        const engine::Camera* eye = clGameRefs::pMenuCamera.pObject->getComponent<engine::Camera>();
        const engine::Vec3 centre = skip->transform().position();
        const float half = 0.65f;  // half the button's width
        const float left = eye->worldToScreen(centre - engine::Vec3{half, 0.0f, 0.0f}).x;
        const float right = eye->worldToScreen(centre + engine::Vec3{half, 0.0f, 0.0f}).x;
        EXPECT_GE(std::min(left, right), 0.0f);
        EXPECT_LE(std::max(left, right), static_cast<float>(size.width));
        dropRun();
    }
}

TEST_F(Lessons, ASkipWhileDyingIsIgnoredAndTheButtonGoes) {
    T::tutorialRepeatCount = 1;  // a second tutorial: the button is offered
    startTutorial();
    frames(40);
    ASSERT_TRUE(lesson()->mSkipShown());
    const int step = lesson()->currentState;
    runner()->NotifyEnemyOfContact(1.0f, clEnemyFactory::cENEMY_A);
    ASSERT_TRUE(runner()->willDie);
    EXPECT_FALSE(lesson()->mSkipShown());  // the runner took it away as it started dying
    lesson()->SkipTutorial();
    clNotificationCenter::PostNotification(nullptr, "NTF_SKIP_TUTORIAL");
    EXPECT_EQ(flow->count("TutorialEnd"), 0);
    EXPECT_EQ(lesson()->currentState, step);
    EXPECT_FALSE(T::tally.skipped);
}

TEST_F(Lessons, ASwipeUpInTheMinesLessonOnlyAnswersTheHand) {
    startTutorial();
    frames(40);
    // Straight to the mines lesson, with the opening already on the road.
    ASSERT_TRUE(until([&] { return dispenser()->pPatternsPlaced > 0; }));
    lesson()->currentState = T::cPROCESS_STATE_DASH_MINES;
    lesson()->subState = 0;
    // Something of the lesson still on the road.
    const int id = dispenser()->SpawnEnemy(clEnemyFactory::cCOIN);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(until([&] { return lesson()->subState == 2; }));
    EXPECT_TRUE(lesson()->mHandShown());
    press(engine::Key::Dash);
    EXPECT_FALSE(lesson()->mHandShown());
    EXPECT_EQ(runner()->inputManager->action, clInputManager::eAction::NONE);
    frames(60);
    EXPECT_EQ(lesson()->currentState, T::cPROCESS_STATE_DASH_MINES);
    EXPECT_EQ(lesson()->subState, 2);
    EXPECT_EQ(lesson()->mText(), "let's try it");
    // The road clears: the lesson is over.
    factory()->GetEnemy(id)->Kill();
    frame();
    EXPECT_EQ(lesson()->mText(), "alright!");
    EXPECT_EQ(lesson()->currentState, T::cPROCESS_DELAY);
    EXPECT_EQ(lesson()->nextState, T::cPROCESS_STATE_DASH_BARRELS);
}

TEST_F(Lessons, TheFightingLessonsWaitForAClearRoadBeforeTheirNextLine) {
    struct Case {
        int state, subState;
        const char* cleared;  // the line once the road is clear
    };
    const Case cases[] = {
        {T::cPROCESS_STATE_WEAPON_SELECT, 4, "pick another weapon"},
        {T::cPROCESS_STATE_WEAPON_SELECT, 8, "one more thing..."},
        {T::cPROCESS_STATE_AIR_STRIKE, 7, "but remember:\nyou don't have to\nkill everything\nall the time"},
    };
    startTutorial();
    frames(40);
    ASSERT_TRUE(until([&] { return dispenser()->pPatternsPlaced > 0; }));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cleared);
        lesson()->currentState = c.state;
        lesson()->subState = c.subState;
        // Something of the lesson still on the road: the lesson holds its line.
        const int id = dispenser()->SpawnEnemy(clEnemyFactory::cCOIN);
        ASSERT_GE(id, 0);
        const std::string waiting = lesson()->mText();
        frames(120);
        EXPECT_EQ(lesson()->currentState, c.state);
        EXPECT_EQ(lesson()->subState, c.subState);
        EXPECT_EQ(lesson()->mText(), waiting);
        factory()->GetEnemy(id)->Kill();
        frame();
        EXPECT_EQ(lesson()->mText(), c.cleared);
    }
}

TEST_F(Lessons, TheFirstTwoLessonsWaitForTheirOwnSwipeOnly) {
    startTutorial();
    ASSERT_TRUE(until([&] { return lesson()->subState == 1 && runner()->currentState == State::RUN; }));
    // The wrong way, or a dash, is no answer.
    press(engine::Key::Left);
    press(engine::Key::Dash);
    frames(30);
    EXPECT_EQ(lesson()->currentState, T::cPROCESS_STATE_SWIPE_RIGHT);
    EXPECT_TRUE(lesson()->mHandShown());
    press(engine::Key::Right);
    EXPECT_EQ(lesson()->mText(), "good!");
    EXPECT_FALSE(lesson()->mHandShown());
    EXPECT_EQ(lesson()->nextState, T::cPROCESS_STATE_SWIPE_LEFT);
    frames(61);
    EXPECT_EQ(lesson()->currentState, T::cPROCESS_STATE_SWIPE_LEFT);
}

TEST_F(Lessons, TheInstanceGoesWithItsRun) {
    startTutorial();
    frames(2);
    ASSERT_NE(T::instance, nullptr);
    dropRun();
    EXPECT_EQ(T::instance, nullptr);
}

}  // namespace
