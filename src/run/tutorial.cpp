#include "run/tutorial.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/game_flow.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/anim.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/node.h"
#include "engine/sprite_renderer.h"
#include "engine/time.h"
#include "engine/world_text.h"
#include "run/enemies/enemy_dispenser.h"
#include "run/engine.h"
#include "run/input_manager.h"
#include "run/jumper.h"
#include "run/player_hud.h"
#include "run/road/maestro.h"
#include "run/weapon.h"
#include "ui/loc_strings.h"

clTutorial* clTutorial::instance = nullptr;
bool clTutorial::roadIsReadyForNewEnemyBatch = false;
int clTutorial::tutorialRepeatCount = 0;
int clTutorial::resumeLesson = 0;
// Outlives the tutorial object: a new one adds to the same tally until mResetStatics clears it.
clTutorial::stTally clTutorial::tally{};

namespace {
using A = clInputManager::eAction;
using L = clLocStrings;
// No line on screen.
constexpr int kNoLine = -1;
}  // namespace

void clTutorial::onCreate() { instance = this; }

void clTutorial::onDestroy() {
    // A newer tutorial may already have taken the pointer; the old one must not clear it.
    if (instance == this) instance = nullptr;
}

void clTutorial::onFirstFrame() {
    // A normal run keeps its tutorial asleep: no lesson runs.
    if (!clEngine::tutorialModeActive) node().setActive(false);
    // A replay after a death starts at the lesson that was lost; any other start at the first.
    pStartLesson = clEngine::tutorialModeActive && resumeLesson > cPROCESS_STATE_SWIPE_RIGHT &&
                           resumeLesson < cPROCESS_STATE_TUTORIAL_END
                       ? resumeLesson
                       : cPROCESS_STATE_SWIPE_RIGHT;
    resumeLesson = 0;
    nextState = -1;
    currentState = pStartLesson;
    subState = 0;
    elapsedTime = 0.0f;
    roadIsReadyForNewEnemyBatch = false;
    pEnded = false;
    clEngine* run = node().parent() ? node().parent()->getComponent<clEngine>() : nullptr;
    if (!run) run = clGameRefs::pEngine.pScript.get();
    if (run) {
        jumper = run->jumper;
        enemyDispenser = run->enemyDispenser;
    }
    ++tutorialRepeatCount;
    // The first run of the process is a tutorial that cannot be skipped; any later one can be.
    if (engine::Node* skip = skipPivot.get()) skip->setActive(tutorialRepeatCount != 1);
    HideHand();
    mClearText();
    mSetWeaponsAvailableSet(cWEAPONS_SET_PISTOL);
}

void clTutorial::onUpdate() {
    if (clGameData::pPaused) return;
    // The skip key stands in for the skip button on a desktop.
    if (mSkipShown() && engine::input().keyPressed(engine::Key::Skip)) SkipTutorial();
    // A death replays the tutorial from the lesson it came in.
    if (const clJumper* runner = jumper.get(); runner && runner->willDie && !pEnded) resumeLesson = mLessonNow();
    // A lesson's line comes once the runner is in the player's hands: a gesture made while the
    // run still fades in would answer nothing.
    if (subState == 0 && currentState <= cPROCESS_STATE_AIR_STRIKE && !mRunnerInHand()) {
        roadIsReadyForNewEnemyBatch = false;
        return;
    }
    switch (currentState) {
        case cPROCESS_STATE_SWIPE_RIGHT: PROCESS_STATE_SWIPE_RIGHT(); break;
        case cPROCESS_STATE_SWIPE_LEFT: PROCESS_STATE_SWIPE_LEFT(); break;
        case cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT: PROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT(); break;
        case cPROCESS_STATE_DASH: PROCESS_STATE_DASH(); break;
        case cPROCESS_STATE_DASH_MINES: PROCESS_STATE_DASH_MINES(); break;
        case cPROCESS_STATE_DASH_BARRELS: PROCESS_STATE_DASH_BARRELS(); break;
        case cPROCESS_STATE_DASH_ZOMBIE_CROWD: PROCESS_STATE_DASH_ZOMBIE_CROWD(); break;
        case cPROCESS_STATE_WEAPON_SELECT: PROCESS_STATE_WEAPON_SELECT(); break;
        case cPROCESS_STATE_AIR_STRIKE: PROCESS_STATE_AIR_STRIKE(); break;
        case cPROCESS_STATE_TUTORIAL_END: PROCESS_STATE_TUTORIAL_END(); break;
        case cPROCESS_DELAY:
            elapsedTime -= engine::time().frameTime();
            if (elapsedTime <= 0.0f) mEnter(nextState);
            break;
        default: break;  // skipped: nothing runs
    }
    roadIsReadyForNewEnemyBatch = false;
}

void clTutorial::mEnter(int aState) {
    elapsedTime = 0.0f;
    nextState = -1;
    currentState = aState;
    subState = 0;
    // Keeps the farthest lesson reached. This relies on the state numbers rising in the order the
    // lessons are played, with the end state as the highest of the range.
    if (aState >= cPROCESS_STATE_SWIPE_RIGHT && aState <= cPROCESS_STATE_TUTORIAL_END) {
        tally.steps = std::max(tally.steps, aState);
    }
}

// The line on screen stays up during the delay, which is what gives the player time to read it.
// elapsedTime is shared with the lessons' own countdowns, so a lesson must be done with its timer
// before it calls this.
void clTutorial::DelayAndMoveToNextState(int theNextState, float theDelay) {
    elapsedTime = theDelay;
    nextState = theNextState;
    currentState = cPROCESS_DELAY;
    subState = 0;
}

void clTutorial::PlayHandAnimation(std::string_view theAnim) {
    if (engine::Node* h = hand.get()) h->setActive(true);
    if (engine::Animator* animator = handAnimator.get()) animator->play(theAnim);
}

void clTutorial::HideHand() {
    if (engine::Node* h = hand.get()) h->setActive(false);
}

bool clTutorial::mHandShown() const {
    const engine::Node* h = hand.get();
    return h && h->activeInHierarchy();
}

// Also the gate for the skip key: hiding the button turns the key off, both in the first tutorial
// and after the end.
bool clTutorial::mSkipShown() const {
    const engine::Node* skip = skipPivot.get();
    return skip && skip->activeInHierarchy();
}

void clTutorial::DisableSkipButton() {
    if (engine::Node* skip = skipPivot.get()) skip->setActive(false);
}

void clTutorial::mEnded() {
    // One end per tutorial: a skip after the end (or a second skip) must not restart play twice.
    if (pEnded) return;
    pEnded = true;
    resumeLesson = 0;
    if (clGameFlow* game = clGameRefs::pGameManager.get()) game->mEventTutorialEnd();
}

void clTutorial::SkipTutorial() {
    const clJumper* runner = jumper.get();
    // A dead or missing runner cannot skip: the tutorial is then left as it is.
    if (!runner || runner->willDie) return;
    if (pEnded || currentState == cPROCESS_STATE_TUTORIAL_SKIPPED || currentState == cPROCESS_STATE_TUTORIAL_END) return;
    // This state has no handler, so the lessons stop here for good.
    currentState = cPROCESS_STATE_TUTORIAL_SKIPPED;
    DisableSkipButton();
    HideHand();
    mClearText();
    // Written before mEnded, so the tally is complete when the game flow hears of the end.
    tally.skipped = true;
    mEnded();
}

bool clTutorial::mRunnerInHand() const {
    const clJumper* runner = jumper.get();
    return runner && runner->currentState == clJumper::ePlayerState::RUN;
}

clInputManager* clTutorial::mInput() const {
    clJumper* runner = jumper.get();
    return runner ? runner->inputManager.get() : nullptr;
}

// Without a runner or its input this reads as no action, so the swipe lessons just keep waiting.
int clTutorial::mAction() const {
    const clInputManager* input = mInput();
    return static_cast<int>(input ? input->action : A::NONE);
}

void clTutorial::mConsume() {
    if (clInputManager* input = mInput()) input->ConsumeAction();
}

void clTutorial::mSetText(int aLine) {
    // A line number outside the table gives an empty text, and an empty text hides the plate
    // below.
    pText = aLine >= 0 && aLine < L::cTUT_LINE_COUNT ? L::mGet(L::cLST_TUTORIAL_LINES[static_cast<std::size_t>(aLine)]) : "";
    if (engine::WorldText* text = txtTutorial.get()) text->text = pText;
    engine::Node* line = textPlate.get();
    if (!line) return;
    line->setActive(!pText.empty());
    // The plate grows downwards with the number of lines while its top edge stays at textTop. With
    // a line height of 1 and a margin of 0.5, a text with one line break has 2 lines, a height of
    // 2.5 and its centre 1.25 below the top.
    const int lines = 1 + static_cast<int>(std::count(pText.begin(), pText.end(), '\n'));
    const float height = textLineHeight * static_cast<float>(lines) + textMargin;
    engine::Vec3 at = line->transform().localPosition();
    at.y = textTop - height * 0.5f;
    line->transform().setLocalPosition(at);
    if (engine::SpriteRenderer* back = textBack.get()) back->size.y = height;
}

void clTutorial::mClearText() { mSetText(kNoLine); }

// Counts as a clear road when there is no dispenser, so lessons waiting for the enemies to be gone
// do not hang.
int clTutorial::mLiveCount() const {
    const clEnemyDispenser* dispenser = enemyDispenser.get();
    return dispenser ? dispenser->enemyCount : 0;
}

bool clTutorial::mPlaceNextPattern(int aAroundLane) {
    clEnemyDispenser* dispenser = enemyDispenser.get();
    if (!dispenser) return true;  // nothing to place on: the lesson goes on
    // The dispenser places the opening pattern on the run's first fresh block: the lessons'
    // patterns come on later blocks, never on top of it.
    if (!roadIsReadyForNewEnemyBatch) return false;
    if (dispenser->mTutorialOpeningDue()) {
        // A block the dispenser has not seen yet: it is the opening's.
        dispenser->EvaluateNextPatternReadyToLoad();
        return false;
    }
    return aAroundLane >= 0 ? dispenser->mPlaceNextPatternAround(aAroundLane) : dispenser->EvaluateNextPatternReadyToLoad();
}

// The HUD keeps its own static copy, and both must change together. A HUD already on screen is
// refreshed separately by mUpdateHudWeaponSet, which has to come after this.
void clTutorial::mSetWeaponsAvailableSet(int aSet) {
    weaponsAvailableSet = aSet;
    clPlayerHud::tutorialWeaponsAvailableSet = aSet;
}

void clTutorial::mUpdateHudWeaponSet() {
    clJumper* runner = jumper.get();
    if (clPlayerHud* hud = runner ? runner->playerHud.get() : nullptr) hud->TutorialUpdateWeaponSet();
}

void clTutorial::mStopAndHideWeapon() {
    clJumper* runner = jumper.get();
    if (clWeapon* gun = runner ? runner->weapon.get() : nullptr) {
        gun->StopFiring();
        gun->HideWeapon();
    }
}

// The weapon lessons' pick: once the runner crouches for the panel, the line and hand go.
void clTutorial::mWaitForWeaponPick() {
    // Until the runner is down, the line and the hand stay up and the step is tried again next
    // frame.
    if (!mCrouchedForWeapon()) return;
    mClearText();
    HideHand();
    mConsume();
    // Shared by steps 1 and 5 of both weapon lessons, which go on to 2 and 6: the step after the
    // pick must keep the next number.
    ++subState;
}

bool clTutorial::mCrouchedForWeapon() {
    clJumper* runner = jumper.get();
    if (!runner || runner->willDie) return false;
    // The order of the tests matters: Crouch acts on the runner, so it is tried only for a swipe
    // down while running. If it refuses, the swipe is left unconsumed and can be tried again.
    if (mAction() == static_cast<int>(A::SWIPE_DOWN) && runner->currentState == clJumper::ePlayerState::RUN && runner->Crouch()) {
        return true;
    }
    // The HUD's toggle (a tap, or its key) crouches the runner too: the lesson takes it.
    return runner->isCrouching && runner->currentState == clJumper::ePlayerState::CROUCH;
}

// --- the lessons -----------------------------------------------------------------------------

void clTutorial::PROCESS_STATE_SWIPE_RIGHT() {
    mSwipeLesson(L::cTUT_MOVE_RIGHT, cHAND_ANIM_SWIPE_RIGHT, static_cast<int>(A::SWIPE_RIGHT), cPROCESS_STATE_SWIPE_LEFT);
}

void clTutorial::PROCESS_STATE_SWIPE_LEFT() {
    mSwipeLesson(L::cTUT_MOVE_LEFT, cHAND_ANIM_SWIPE_LEFT, static_cast<int>(A::SWIPE_LEFT),
                 cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT);
}

// A sideways lesson: its line and hand, then its own swipe answers it ("good!", and on).
void clTutorial::mSwipeLesson(int aLine, std::string_view aClip, int aAction, int aNext) {
    if (subState == 0) {
        mConsume();
        mSetText(aLine);
        PlayHandAnimation(aClip);
        subState = 1;
    } else if (mAction() == aAction) {
        mConsume();
        HideHand();
        mGlide(aAction == static_cast<int>(A::SWIPE_RIGHT) ? cSIDEWAYS_LANES : -cSIDEWAYS_LANES);
        mSetText(L::cTUT_GOOD);
        DelayAndMoveToNextState(aNext, cGOOD_DELAY);
    }
}

void clTutorial::mGlide(int aLanes) {
    if (clJumper* runner = jumper.get()) runner->mGlide(clMaestro::cLANE_SPACING * static_cast<float>(aLanes));
}

// The dodge's swipe, taken from the moment the line shows: a player who answers before the
// zombie is on the road has dodged all the same. It carries the runner to its lane clear of the
// zombie from wherever it is, and never back to the left.
void clTutorial::mTakeDodge() {
    if (pDodged || mAction() != static_cast<int>(A::SWIPE_RIGHT)) return;
    mConsume();
    HideHand();
    if (clJumper* runner = jumper.get()) {
        const float clear = clMaestro::GetLaneX(pDodgeLane + cDODGE_LANES);
        runner->mGlide(std::max(0.0f, clear - runner->transform().localPosition().x));
    }
    pDodged = true;
}

// The lane the dodge's zombie is to stand in: the runner's (where a glide still under way ends),
// or as far right as leaves the dodge its lanes on the road.
int clTutorial::mDodgeLaneNow() const {
    const clJumper* runner = jumper.get();
    const float x = runner ? runner->transform().localPosition().x + runner->glideLeft : clMaestro::GetLaneX(clMaestro::NODES_PER_STEP / 2);
    return std::min(clMaestro::GetLaneOfX(x), clMaestro::NODES_PER_STEP - 1 - cDODGE_LANES);
}

void clTutorial::PROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT() {
    switch (subState) {
        case 0:
            mConsume();
            mSetText(L::cTUT_DODGE_RIGHT);
            PlayHandAnimation(cHAND_ANIM_SWIPE_RIGHT);
            pDodged = false;
            // The zombie comes in the lane the runner holds as the line shows, not where it may
            // have dodged to by the time the zombie is placed.
            pDodgeLane = mDodgeLaneNow();
            subState = 1;
            break;
        case 1:
            mTakeDodge();
            if (mPlaceNextPattern(pDodgeLane)) subState = pDodged ? 3 : 2;
            break;
        case 2:
            // The swipe that dodges; a zombie that is gone some other way ends the wait too.
            mTakeDodge();
            if (pDodged) {
                subState = 3;
            } else if (mLiveCount() == 0) {
                HideHand();
                subState = 3;
            }
            break;
        case 3:
            if (mLiveCount() == 0) {
                mSetText(L::cTUT_GOOD);
                DelayAndMoveToNextState(cPROCESS_STATE_DASH, 1.0f);
            }
            break;
        default: break;
    }
}

// Teaches the move on its own, with no pattern placed; the three lessons after it put things on
// the road to dash at.
void clTutorial::PROCESS_STATE_DASH() {
    if (subState == 0) {
        mConsume();
        mSetText(L::cTUT_DASH);
        PlayHandAnimation(cHAND_ANIM_SWIPE_UP);
        subState = 1;
    } else if (mAction() == static_cast<int>(A::SWIPE_UP)) {
        HideHand();
        mSetText(L::cTUT_JUMP_OVER);
        mConsume();
        // The longer wait leaves time to read the explanation before the mines are announced.
        DelayAndMoveToNextState(cPROCESS_STATE_DASH_MINES, 3.0f);
    }
}

// The common course of the three dash lessons: announce, place a pattern, wait until it is gone.
// No swipe is required to pass.
void clTutorial::mDashLesson(int aStartLine, int aEndLine, int aNext, bool aHideHandAtEnd) {
    switch (subState) {
        case 0:
            mConsume();
            mSetText(aStartLine);
            subState = 1;
            break;
        case 1:
            if (mPlaceNextPattern()) {
                // The hand appears together with the pattern, not with the line, so it prompts
                // when there is something to dash at.
                PlayHandAnimation(cHAND_ANIM_SWIPE_UP);
                subState = 2;
            }
            break;
        case 2:
            // A swipe up only answers the hand: the lesson lasts until the road is clear.
            if (mAction() == static_cast<int>(A::SWIPE_UP)) {
                HideHand();
                mConsume();
            }
            if (mLiveCount() == 0) {
                // When this is false and no swipe came, the hand stays up through the delay; the
                // next lesson plays its clip afresh.
                if (aHideHandAtEnd) HideHand();
                mSetText(aEndLine);
                DelayAndMoveToNextState(aNext, 1.0f);
            }
            break;
        default: break;
    }
}

void clTutorial::PROCESS_STATE_DASH_MINES() {
    mDashLesson(L::cTUT_TRY_IT, L::cTUT_ALRIGHT, cPROCESS_STATE_DASH_BARRELS, false);
}

void clTutorial::PROCESS_STATE_DASH_BARRELS() {
    mDashLesson(L::cTUT_ONE_MORE, L::cTUT_OK, cPROCESS_STATE_DASH_ZOMBIE_CROWD, true);
}

void clTutorial::PROCESS_STATE_DASH_ZOMBIE_CROWD() {
    mDashLesson(L::cTUT_DASH_THROUGH, L::cTUT_OUTSTANDING, cPROCESS_STATE_WEAPON_SELECT, true);
}

// Two rounds of the same four waits, the pistol in steps 1 to 4 and the mini gun in 5 to 8: crouch
// for the panel, stand up again, place a pattern, clear the road.
void clTutorial::PROCESS_STATE_WEAPON_SELECT() {
    clJumper* runner = jumper.get();
    switch (subState) {
        case 0:
            mConsume();
            PlayHandAnimation(cHAND_ANIM_SWIPE_DOWN);
            mSetText(L::cTUT_FIGHT_BACK);
            mSetWeaponsAvailableSet(cWEAPONS_SET_PISTOL);
            subState = 1;
            break;
        case 1:
        case 5:
            mWaitForWeaponPick();
            break;
        case 2:
            // Standing up again marks the end of the pick, so the zombies are not asked for while
            // the panel still holds the runner.
            if (runner && !runner->isCrouching) {
                mSetText(L::cTUT_TAKE_OUT);
                subState = 3;
            }
            break;
        case 3:
            if (mPlaceNextPattern()) subState = 4;
            break;
        case 4:
            if (mLiveCount() == 0) {
                // The new set has to be stored before the HUD is told to refresh from it.
                mSetWeaponsAvailableSet(cWEAPONS_SET_MINI_GUN);
                PlayHandAnimation(cHAND_ANIM_SWIPE_DOWN);
                mUpdateHudWeaponSet();
                mSetText(L::cTUT_PICK_ANOTHER);
                subState = 5;
            }
            break;
        case 6:
            if (runner && !runner->isCrouching) {
                mSetText(L::cTUT_MORE_ZOMBIES);
                subState = 7;
            }
            break;
        case 7:
            if (mPlaceNextPattern()) subState = 8;
            break;
        case 8:
            if (mLiveCount() == 0) {
                // The gun goes away here, so the air strike lesson opens without it firing.
                mStopAndHideWeapon();
                mSetText(L::cTUT_ONE_MORE_THING);
                DelayAndMoveToNextState(cPROCESS_STATE_AIR_STRIKE, 1.5f);
            }
            break;
        default: break;
    }
}

// The strike is picked twice: once before the pattern is placed, and again a second after it,
// while steps 2 and 6 wait for the runner to stand. The closing lines follow once the road is
// clear.
void clTutorial::PROCESS_STATE_AIR_STRIKE() {
    clJumper* runner = jumper.get();
    switch (subState) {
        case 0:
            mConsume();
            PlayHandAnimation(cHAND_ANIM_SWIPE_DOWN);
            mSetText(L::cTUT_CALL_HELP);
            mSetWeaponsAvailableSet(cWEAPONS_SET_AIR_STRIKE);
            mUpdateHudWeaponSet();
            subState = 1;
            break;
        case 1:
        case 5:
            mWaitForWeaponPick();
            break;
        case 2:
            if (runner && !runner->isCrouching) {
                // Repeated after each pick, so the runner does not leave the panel with a gun in
                // hand.
                mStopAndHideWeapon();
                mSetText(L::cTUT_OH_YEAH);
                subState = 3;
            }
            break;
        case 3:
            if (mPlaceNextPattern()) {
                // The delay state is not in use here, so elapsedTime is free to serve as this
                // step's own countdown.
                elapsedTime = 1.0f;
                subState = 4;
            }
            break;
        case 4:
            elapsedTime -= engine::time().frameTime();
            if (elapsedTime <= 0.0f) {
                mSetText(L::cTUT_DO_IT_AGAIN);
                PlayHandAnimation(cHAND_ANIM_SWIPE_DOWN);
                subState = 5;
            }
            break;
        case 6:
            if (runner && !runner->isCrouching) {
                mStopAndHideWeapon();
                subState = 7;
            }
            break;
        case 7:
            // The second strike's lesson ends on an empty road, not on the pick itself.
            if (mLiveCount() == 0) {
                mStopAndHideWeapon();
                mSetText(L::cTUT_REMEMBER);
                elapsedTime = 3.0f;
                subState = 8;
            }
            break;
        // Two closing lines share one countdown: 3 seconds for the first, 3 for the second, then
        // the last line stays for the 2 seconds of the delay, 8 in all.
        case 8:
        case 9:
            elapsedTime -= engine::time().frameTime();
            if (elapsedTime > 0.0f) break;
            if (subState == 8) {
                mSetText(L::cTUT_DODGE_AND_PUSH);
                elapsedTime = 3.0f;
                subState = 9;
            } else {
                mSetText(L::cTUT_SURVIVE);
                DelayAndMoveToNextState(cPROCESS_STATE_TUTORIAL_END, 2.0f);
            }
            break;
        default: break;
    }
}

void clTutorial::PROCESS_STATE_TUTORIAL_END() {
    // The state stays current after the end, so this handler is called every frame; the step keeps
    // its work to the first.
    if (subState != 0) return;
    subState = 1;
    mClearText();
    HideHand();
    DisableSkipButton();
    tally.completed = true;
    mEnded();
}

int clTutorial::mLessonNow() const {
    const int lesson = currentState == cPROCESS_DELAY ? nextState : currentState;
    return lesson >= cPROCESS_STATE_SWIPE_RIGHT && lesson < cPROCESS_STATE_TUTORIAL_END ? lesson : cPROCESS_STATE_SWIPE_RIGHT;
}

int clTutorial::mFirstPattern() const {
    // The patterns placed before each lesson begins: the opening (placed by the dispenser itself
    // during the first three lessons), then one per road lesson, two for the weapon lesson.
    static constexpr int cFIRST_PATTERN_OF[cPROCESS_STATE_TUTORIAL_END] = {0, 0, 0, 2, 2, 3, 4, 5, 7};
    const bool lesson = pStartLesson >= cPROCESS_STATE_SWIPE_RIGHT && pStartLesson < cPROCESS_STATE_TUTORIAL_END;
    return lesson ? cFIRST_PATTERN_OF[pStartLesson] : 0;
}

// The names are string literals, so the returned view stays valid after the call. A number without
// a state gives a question mark.
std::string_view clTutorial::mStateName(int aState) {
    switch (aState) {
        case cPROCESS_STATE_SWIPE_RIGHT: return "SWIPE_RIGHT";
        case cPROCESS_STATE_SWIPE_LEFT: return "SWIPE_LEFT";
        case cPROCESS_STATE_DODGE_ZOMBIE_TO_RIGHT: return "DODGE_ZOMBIE_TO_RIGHT";
        case cPROCESS_STATE_DASH: return "DASH";
        case cPROCESS_STATE_DASH_MINES: return "DASH_MINES";
        case cPROCESS_STATE_DASH_BARRELS: return "DASH_BARRELS";
        case cPROCESS_STATE_DASH_ZOMBIE_CROWD: return "DASH_ZOMBIE_CROWD";
        case cPROCESS_STATE_WEAPON_SELECT: return "WEAPON_SELECT";
        case cPROCESS_STATE_AIR_STRIKE: return "AIR_STRIKE";
        case cPROCESS_STATE_TUTORIAL_END: return "TUTORIAL_END";
        case cPROCESS_STATE_TUTORIAL_SKIPPED: return "TUTORIAL_SKIPPED";
        case cPROCESS_DELAY: return "DELAY";
        default: return "?";
    }
}

void clTutorial::mResetStatics() {
    instance = nullptr;
    roadIsReadyForNewEnemyBatch = false;
    tutorialRepeatCount = 0;
    resumeLesson = 0;
    tally = {};
}
