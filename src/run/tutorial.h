// The tutorial run's lessons: a component on the run's child "Tutorial", alive only while the
// run plays in tutorial mode. Each lesson shows a line of text, may play the hand that shows the
// gesture, waits for the gesture or for the road to clear, asks the dispenser for the next
// lesson's pattern on a frame a fresh road block is ready, and moves on. At the end, or when the
// player skips, the game flow leaves tutorial mode and starts a normal run.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "engine/node_ref.h"

namespace engine {
class Animator;
class SpriteRenderer;
class WorldText;
}  // namespace engine

class clJumper;
class clEnemyDispenser;
class clInputManager;

class clTutorial final : public engine::Component {
public:
    static constexpr int cPROCESS_STATE_SWIPE_RIGHT = 0;
    static constexpr int cPROCESS_STATE_SWIPE_LEFT = 1;
    static constexpr int cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT = 2;
    static constexpr int cPROCESS_STATE_DASH = 3;
    static constexpr int cPROCESS_STATE_DASH_MINES = 4;
    static constexpr int cPROCESS_STATE_DASH_BARRELS = 5;
    static constexpr int cPROCESS_STATE_DASH_ZOMBIE_CROWD = 6;
    static constexpr int cPROCESS_STATE_WEAPON_SELECT = 7;
    static constexpr int cPROCESS_STATE_AIR_STRIKE = 8;
    static constexpr int cPROCESS_STATE_TUTORIAL_END = 9;
    static constexpr int cPROCESS_STATE_TUTORIAL_SKIPPED = 222;
    static constexpr int cPROCESS_DELAY = 333;

    static constexpr int cWEAPONS_SET_PISTOL = 0;
    static constexpr int cWEAPONS_SET_MINI_GUN = 1;
    static constexpr int cWEAPONS_SET_AIR_STRIKE = 2;

    static constexpr std::string_view cHAND_ANIM_SWIPE_UP = "TutHand_SwipeUp";
    static constexpr std::string_view cHAND_ANIM_SWIPE_DOWN = "TutHand_SwipeDown";
    static constexpr std::string_view cHAND_ANIM_SWIPE_LEFT = "TutHand_SwipeLeft";
    static constexpr std::string_view cHAND_ANIM_SWIPE_RIGHT = "TutHand_SwipeRight";

    // Pause after a first gesture is answered with "good!", before the next lesson.
    static constexpr float cGOOD_DELAY = 1.0f;
    // Lanes the runner is carried by the swipe a sideways lesson takes (a flick alone moves it
    // a fraction of one), and the dodge's: to the lane this many right of the zombie's, clear of
    // the reach of a zombie that walks at the runner (one lane over is inside it).
    static constexpr int cSIDEWAYS_LANES = 1;
    static constexpr int cDODGE_LANES = 2;

    // What the tutorials of this process came to, for the headless summary.
    struct stTally {
        bool completed = false;  // a tutorial reached its end
        bool skipped = false;    // a tutorial was skipped
        int steps = 0;           // the most lessons one tutorial finished
    };
    static stTally tally;

    static clTutorial* instance;
    static bool roadIsReadyForNewEnemyBatch;
    static int tutorialRepeatCount;
    // The lesson a tutorial's death came in: the replay starts there (0: from the first).
    static int resumeLesson;

    engine::ComponentRef<engine::WorldText> txtTutorial;  // template
    engine::ComponentRef<engine::Animator> handAnimator;  // template
    engine::NodeRef hand;                                 // template
    engine::NodeRef skipPivot;                            // template
    // Template: the line's node with its plate, shown with a line and sized to it, its top
    // edge kept at `textTop` (the line's own units) as the line grows downwards.
    engine::NodeRef textPlate;
    engine::ComponentRef<engine::SpriteRenderer> textBack;
    float textTop = 0.0f, textLineHeight = 0.4f, textMargin = 0.3f;
    int nextState = -1;
    int currentState = cPROCESS_STATE_SWIPE_RIGHT;
    int subState = 0;
    float elapsedTime = 0.0f;
    int weaponsAvailableSet = cWEAPONS_SET_PISTOL;

    void SkipTutorial();
    void DisableSkipButton();
    void DelayAndMoveToNextState(int theNextState, float theDelay);
    void PlayHandAnimation(std::string_view theAnim);
    void HideHand();

    void PROCESS_STATE_SWIPE_RIGHT();
    void PROCESS_STATE_SWIPE_LEFT();
    void PROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT();
    void PROCESS_STATE_DASH();
    void PROCESS_STATE_DASH_MINES();
    void PROCESS_STATE_DASH_BARRELS();
    void PROCESS_STATE_DASH_ZOMBIE_CROWD();
    void PROCESS_STATE_WEAPON_SELECT();
    void PROCESS_STATE_AIR_STRIKE();
    void PROCESS_STATE_TUTORIAL_END();

    // The line on screen now ("" when none), and whether the hand and the skip button show.
    const std::string& mText() const { return pText; }
    bool mHandShown() const;
    bool mSkipShown() const;
    // The step's name, for logs and the bot.
    static std::string_view mStateName(int aState);
    // The lesson a step belongs to: the pause after a lesson is the next one's.
    int mLessonNow() const;
    // The first tutorial pattern this tutorial's lessons need: the lesson it started at's.
    int mFirstPattern() const;
    static void mResetStatics();

protected:
    void onCreate() override;
    void onFirstFrame() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    clInputManager* mInput() const;
    bool mRunnerInHand() const;
    int mAction() const;
    void mConsume();
    // The step's text by its table (the current language), or "" to clear it.
    void mSetText(int aLine);
    void mClearText();
    int mLiveCount() const;
    // Places the next lesson's pattern on a frame a fresh road block is ready; true once done.
    // aAroundLane >= 0 draws it around that lane (its middle column there).
    bool mPlaceNextPattern(int aAroundLane = -1);
    void mSetWeaponsAvailableSet(int aSet);
    void mUpdateHudWeaponSet();
    void mStopAndHideWeapon();
    // A swipe down that crouches the runner, or a crouch already begun by the toggle or its key.
    bool mCrouchedForWeapon();
    void mWaitForWeaponPick();
    // The two sideways lessons: shared shape, own line, clip, swipe and next step.
    void mSwipeLesson(int aLine, std::string_view aClip, int aAction, int aNext);
    // The three dash lessons: shared shape, own texts and next step.
    void mDashLesson(int aStartLine, int aEndLine, int aNext, bool aHideHandAtEnd);
    void mEnter(int aState);
    void mGlide(int aLanes);
    void mTakeDodge();
    int mDodgeLaneNow() const;
    void mEnded();

    engine::ComponentRef<clJumper> jumper;
    engine::ComponentRef<clEnemyDispenser> enemyDispenser;
    std::string pText;
    bool pEnded = false;  // mEventTutorialEnd has been called by this tutorial
    bool pDodged = false;  // the dodge lesson's swipe was made
    int pDodgeLane = 3;    // the lane the dodge lesson's zombie stands in
    int pStartLesson = cPROCESS_STATE_SWIPE_RIGHT;
};
