// The tutorial against a person who does what each line says, once, and a little late: 0.4 s
// after a line (and its hand) shows, one swipe the way the hand goes, and for a weapon lesson
// one tap on the weapon the panel offers 0.4 s after it shows. Nothing else: no steering, no
// second try. Every lesson must be passed that way, through the whole game's touch path. A death
// replays the lesson it came in with the skip button shown, and no lesson costs the stash a round.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/game_data.h"
#include "progression/category_consumables_defs.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/enemies/enemy_factory.h"
#include "run/enemies/power_up.h"
#include "run/engine.h"
#include "run/input_manager.h"
#include "run/jumper.h"
#include "run/player_hud.h"
#include "run/road/maestro.h"
#include "run/tutorial.h"
#include "screens/game_fixture.h"

namespace {

using T = clTutorial;

// The late player: reads the tutorial's line and answers it with one finger.
class LatePlayer {
public:
    static constexpr int kLateFrames = 24;  // 0.4 s at 60 frames a second
    explicit LatePlayer(int aLateFrames = kLateFrames) : late_(aLateFrames) {}
    static constexpr int kStrokeFrames = 6;
    static constexpr float kStrokeStep = 30.0f;  // pixels a frame: a 150-pixel flick

    enum class Move { None, Right, Left, Up, Down, Tap };

    // The gesture a line's hand shows; None for a line that asks for nothing.
    static Move gestureOf(const std::string& line) {
        static const std::map<std::string, Move> lines = {
            {"move right", Move::Right},
            {"move left", Move::Left},
            {"to dodge that zombie\nmove right!", Move::Right},
            {"dash", Move::Up},
            {"let's try it", Move::Up},
            {"one more", Move::Up},
            {"dash through\nthose zombies!", Move::Up},
            {"time to fight back,\nlet's pick a weapon!", Move::Down},
            {"pick another weapon", Move::Down},
            {"sometimes we can\ncall in some help", Move::Down},
            {"do it again!", Move::Down},
        };
        const auto it = lines.find(line);
        return it == lines.end() ? Move::None : it->second;
    }

    // Once a frame, before the game steps: where the finger is, or none.
    std::optional<engine::Vec2> frame() {
        const T* lesson = T::instance;
        clEngine* run = clGameRefs::pEngine.pScript.get();
        clJumper* runner = run ? run->jumper.get() : nullptr;
        if (!lesson || !runner || !clEngine::tutorialModeActive) return none();
        if (lesson != seen_) {
            // A new tutorial run (a replay after a death): every line is new again.
            seen_ = lesson;
            answered_.clear();
            lastPrompt_.clear();
            pending_ = Move::None;
        }
        if (move_ != Move::None) return stroke();
        // A prompt is its line with its hand: the dash lessons show the hand after the line.
        const std::string prompt = lesson->mText() + (lesson->mHandShown() ? "|hand" : "");
        if (prompt != lastPrompt_) {
            lastPrompt_ = prompt;
            const Move wanted = gestureOf(lesson->mText());
            if (wanted != Move::None && lesson->mHandShown() && answered_.insert(lesson->mText()).second) {
                pending_ = wanted;
                wait_ = late_;
                pickDue_ = wanted == Move::Down;
            }
        }
        // After the swipe down, the panel's one offer: tapped once, late.
        if (pending_ == Move::None && pickDue_ && offered(runner) && !offerSeen_) {
            offerSeen_ = true;
            pending_ = Move::Tap;
            wait_ = late_;
        }
        if (pending_ != Move::None && --wait_ <= 0) {
            move_ = pending_;
            pending_ = Move::None;
            strokeFrame_ = 0;
            if (move_ == Move::Tap) {
                pickDue_ = offerSeen_ = false;
                ++taps;
            } else {
                ++swipes;
            }
            return stroke();
        }
        return none();
    }

    int swipes = 0, taps = 0;

private:
    std::optional<engine::Vec2> none() { return std::nullopt; }
    const clMenuTouchComponent* offer(clJumper* runner) const {
        clPlayerHud* hud = runner->playerHud.get();
        const int id = clPlayerHud::mTutorialOffer(clPlayerHud::tutorialWeaponsAvailableSet);
        if (!hud || !hud->weaponSelectActive || id < 0) return nullptr;
        const clMenuTouchComponent* button = hud->weaponSelectButtons[static_cast<std::size_t>(id)].get();
        return button && button->isInputEnabled ? button : nullptr;
    }
    bool offered(clJumper* runner) const { return offer(runner) != nullptr; }
    std::optional<engine::Vec2> stroke() {
        if (move_ == Move::Tap) {
            clEngine* run = clGameRefs::pEngine.pScript.get();
            const clMenuTouchComponent* button = run && run->jumper ? offer(run->jumper.get()) : nullptr;
            if (strokeFrame_++ == 0 && button) {
                engine::Node* eye = clGameRefs::pMenuCamera.pObject.get();
                const engine::Vec3 at = eye->getComponent<engine::Camera>()->worldToScreen(button->node().transform().position());
                tapAt_ = engine::Vec2{at.x, at.y};
                return tapAt_;
            }
            move_ = Move::None;
            return none();
        }
        if (strokeFrame_ >= kStrokeFrames) {
            move_ = Move::None;
            return none();
        }
        engine::Vec2 way{};
        switch (move_) {
            case Move::Right: way = {1.0f, 0.0f}; break;
            case Move::Left: way = {-1.0f, 0.0f}; break;
            case Move::Up: way = {0.0f, 1.0f}; break;
            case Move::Down: way = {0.0f, -1.0f}; break;
            default: break;
        }
        // A swipe down starts higher: it must not end on the HUD's toggle.
        const engine::Vec2 start{270.0f, move_ == Move::Down ? 480.0f : 300.0f};
        const float along = kStrokeStep * static_cast<float>(strokeFrame_++);
        return engine::Vec2{start.x + way.x * along, start.y + way.y * along};
    }

    int late_;
    const T* seen_ = nullptr;
    std::set<std::string> answered_;
    std::string lastPrompt_;
    Move pending_ = Move::None, move_ = Move::None;
    int wait_ = 0, strokeFrame_ = 0;
    bool pickDue_ = false, offerSeen_ = false;
    engine::Vec2 tapAt_;
};

class LateTutorial : public test::GameTest {
protected:
    // The tutorial as a new profile's first trip starts it; or as a replay of a lost lesson does.
    void startTutorial(int aLostLesson = 0) {
        profile()->mSetTutorial(true);
        game()->mMenuPlay();
        T::resumeLesson = aLostLesson;
        ASSERT_TRUE(until([&] { return T::instance && clEngine::tutorialModeActive; }, 1200));
    }
    int pistolRounds() { return shop()->mGetProductStock(0, clCategoryConsumablesDefs::cSHOP_PRODUCT_PISTOL_AMMO); }
    // One frame with the late player's finger.
    void playerFrame() {
        if (const std::optional<engine::Vec2> at = player.frame(); at && answering) {
            pressAt(*at);
        } else {
            lift();
        }
        step();
        clEngine* run = clGameRefs::pEngine.pScript.get();
        const clJumper* runner = run ? run->jumper.get() : nullptr;
        const bool dying = runner && runner->willDie && clEngine::tutorialModeActive;
        if (dying && !wasDying && T::instance) deaths.push_back(std::string(T::mStateName(lessonOf(*T::instance))));
        wasDying = dying;
    }
    // The lesson a step belongs to: a pause between lessons is the next one's.
    static int lessonOf(const T& lesson) { return lesson.currentState == T::cPROCESS_DELAY ? lesson.nextState : lesson.currentState; }

    LatePlayer player;
    std::vector<std::string> deaths;
    bool wasDying = false;
    bool answering = true;  // false: the finger never touches the screen
};

TEST_F(LateTutorial, EveryLessonIsPassedByOneLateGestureEach) {
    // A little late, and for the quick and the slow reader too.
    for (const int late : {LatePlayer::kLateFrames, 12, 60}) {
        SCOPED_TRACE(late);
        boot();
        player = LatePlayer{late};
        deaths.clear();
        T::tally = {};
        startTutorial();
        const int rounds = pistolRounds();
        for (int i = 0; i < 60 * 240 && !T::tally.completed && deaths.size() < 3; ++i) playerFrame();
        std::string died;
        for (const std::string& d : deaths) died += d + " ";
        EXPECT_TRUE(deaths.empty()) << "caught in: " << died;
        EXPECT_TRUE(T::tally.completed) << "stuck at " << (T::instance ? T::mStateName(T::instance->currentState) : "?") << " "
                                        << (T::instance ? T::instance->subState : -1) << " \""
                                        << (T::instance ? T::instance->mText() : "") << "\"";
        // One swipe for each of the eleven prompts, one tap for each of the four weapon offers.
        EXPECT_EQ(player.swipes, 11);
        EXPECT_EQ(player.taps, 4);
        EXPECT_EQ(pistolRounds(), rounds);
    }
}

// The dodge from every lane the runner may hold as its line shows (a replay of an earlier lesson
// or a player's own steering leaves it anywhere): one late swipe right passes it. The zombie comes
// in the runner's way, or as far right as leaves the dodge its room, so where it is in the way a
// player who does nothing is caught.
TEST_F(LateTutorial, TheDodgeIsPassedFromEveryStartingLane) {
    struct Case {
        int lane;
        bool swipes;
    };
    const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, true}, {5, true}, {6, true},
                          {0, false}, {1, false}, {2, false}, {3, false}, {4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("lane " + std::to_string(c.lane) + (c.swipes ? " with the swipe" : " without"));
        boot();
        player = LatePlayer{};
        deaths.clear();
        answering = c.swipes;
        startTutorial(T::cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT);
        step();
        ASSERT_EQ(T::instance->currentState, T::cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT);
        for (int i = 0; i < 60 * 30 && deaths.empty() && T::instance && T::instance->mLessonNow() == T::cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT;
             ++i) {
            // Until the line shows, the runner stands in the case's lane.
            if (T::instance->subState == 0) {
                clJumper* runner = clGameRefs::pEngine.pScript->jumper.get();
                engine::Vec3 at = runner->transform().localPosition();
                at.x = clMaestro::GetLaneX(c.lane);
                runner->transform().setLocalPosition(at);
            }
            playerFrame();
        }
        if (c.swipes) {
            EXPECT_TRUE(deaths.empty()) << "caught in " << deaths.front();
            ASSERT_NE(T::instance, nullptr);
            EXPECT_EQ(T::instance->mLessonNow(), T::cPROCESS_STATE_DASH);
            EXPECT_EQ(player.swipes, 1);
        } else {
            ASSERT_EQ(deaths.size(), 1u);
            EXPECT_EQ(deaths.front(), "DODGE_ZOMBIE_TO_RIGHT");
        }
    }
}

// Caught in a lesson, the runner comes back at that lesson, with the skip button, and the late
// player goes on from there to the end; no death costs the stash a round, not even one after a
// box of rounds the gun has no room for.
TEST_F(LateTutorial, ADeathReplaysItsOwnLessonWithTheSkipButton) {
    for (const int lost : {T::cPROCESS_STATE_SWIPE_LEFT, T::cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT, T::cPROCESS_STATE_DASH_BARRELS,
                           T::cPROCESS_STATE_WEAPON_SELECT, T::cPROCESS_STATE_AIR_STRIKE}) {
        SCOPED_TRACE(std::string(T::mStateName(lost)));
        boot();
        player = LatePlayer{};
        deaths.clear();
        T::tally = {};
        startTutorial();
        ASSERT_FALSE(T::instance->mSkipShown());  // the process's first tutorial
        const int rounds = pistolRounds();
        // Into the lesson, a little way: its line is up.
        ASSERT_TRUE(until([&] {
            playerFrame();
            return T::instance && T::instance->currentState == lost && T::instance->subState > 0;
        }, 60 * 120));
        const T* before = T::instance;
        steps(30);
        // On the way, a box of pistol rounds the runner runs into: more than the gun holds.
        clEngine* run = clGameRefs::pEngine.pScript.get();
        auto* box = dynamic_cast<clPowerUp*>(run->enemyFactory->GetEnemy(run->enemyDispenser->SpawnEnemy(clEnemyFactory::cPOWERUP)));
        ASSERT_NE(box, nullptr);
        box->StartEnemy(run->jumper->transform().position() + engine::Vec3{0.0f, 0.0f, 30.0f}, clPowerUp::cPOWERUP_TYPE_PISTOL_AMMO);
        box->NotifyTakeDamage(0, clEnemyFactory::cDAMAGE_SOURCE_PLAYER, 0);
        run->jumper->NotifyEnemyOfContact(1.0f, clEnemyFactory::cENEMY_A);
        ASSERT_TRUE(until([&] { return T::instance && T::instance != before && clEngine::tutorialModeActive; }, 60 * 20));
        steps(2);
        EXPECT_EQ(T::instance->currentState, lost);
        EXPECT_TRUE(T::instance->mSkipShown());
        EXPECT_EQ(pistolRounds(), rounds);
        deaths.clear();
        for (int i = 0; i < 60 * 200 && !T::tally.completed && deaths.empty(); ++i) playerFrame();
        EXPECT_TRUE(deaths.empty()) << deaths.front();
        EXPECT_TRUE(T::tally.completed) << "stuck at " << T::mStateName(T::instance->currentState) << " " << T::instance->subState;
        EXPECT_EQ(pistolRounds(), rounds);
    }
}

}  // namespace
