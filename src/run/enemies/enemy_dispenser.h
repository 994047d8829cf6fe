// Decides what appears on the road and when: places one whole pattern on the ladder each time
// a fresh road block is due, walks the easy, medium and hard play orders, raises the run speed
// as difficulty rises, slips in a crate pattern at a fixed rhythm, plays the tutorial's
// patterns in order and fixed sequences, and keeps the live count of placed objects.
// Every placed pattern of pattern mode counts `bossCount` down; at 0 the boss comes instead.
#pragma once

#include <array>
#include <span>
#include <string>

#include "engine/component.h"
#include "engine/component_ref.h"
#include "run/enemies/pattern_defs.h"

class clEnemyFactory;
class clMaestro;

class clEnemyDispenser final : public engine::Component {
public:
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_ACTIVE = 1;
    static constexpr int STATE_ACTIVE_BOSS = 2;
    static constexpr int STATE_GAME_OVER = 3;
    static constexpr int STATE_WAVE_HALT = 4;
    static constexpr int MODE_PATTERN = 0;
    static constexpr int MODE_TUTORIAL = 2;
    static constexpr int MODE_SEQUENCE = 3;
    static constexpr int cBOSS_COUNT_START = 30;
    static constexpr int cBOSS_COUNT_AFTER = 40;
    static constexpr int cCOIN_PATTERN_TARGET = 3;
    static constexpr float cBOSS_POWERUP_INTERVAL = 15.0f;
    // The easy phase redraws an index of 0 at most this often (a short list may have no other).
    static constexpr int cMAX_EASY_REDRAWS = 32;

    using ePatternType = clPatternDefs::ePatternType;
    using stPattern = clPatternDefs::stPattern;
    using stPatternBlock = clPatternDefs::stPatternBlock;
    using stPatternSequence = clPatternDefs::stPatternSequence;

    void Init();
    void StartPatternMode();
    // The tutorial's patterns in order from the one of the lesson it starts at (a replay after
    // a death starts at the lesson that was lost).
    void StartTutorialMode();
    // The tutorial's opening pattern, placed on the run's first fresh block, is still to come:
    // only a tutorial from its first lessons has one.
    bool mTutorialOpeningDue() const { return mode == MODE_TUTORIAL && pPatternsPlaced == 0 && pTutorialFirstPattern == 0; }
    void StartSequenceMode(std::span<const stPatternSequence> thePatternSequence);
    bool EvaluateNextPatternReadyToLoad();
    // As EvaluateNextPatternReadyToLoad, with the pattern drawn around a lane: its middle
    // column lands on aLane and the others keep their places beside it (a column pushed off
    // the road is left out). A lesson whose pattern stands for "the runner's lane" places it so.
    bool mPlaceNextPatternAround(int aLane);
    void Process();
    void Halt() { currentState = STATE_WAVE_HALT; }
    void Finish() { currentState = STATE_GAME_OVER; }
    void SendEnemiesUnder();
    int SpawnEnemy(int requestedType);
    void NotifyEnemyHasBeenKilled(int enemyIndex);
    bool ActivateBoss(int bossID);
    void LoadPattern(ePatternType thePatternType, int thePatternIndex);
    void LoadSequencePattern(ePatternType thePatternType, int thePatternIndex);

    int enemyCount = 0;
    int shufflePatternIndex = 0;
    int shuffleDifficultyIndex = 0;
    int shufflePatternIndexCount = 0;
    int shuffleElapsedPatternsCount = 0;
    int shuffleElapsedPatternsTargetCount = 0;
    ePatternType patternType = clPatternDefs::EASY;
    const stPatternBlock* patternListPointer = nullptr;
    const stPattern* patternPointer = nullptr;
    int patternIndex = 0;
    int patternCursor = -1;
    bool dumpPatternDebugData = false;  // scene setting
    int testPatternIndex = -1;          // scene setting, -1 = off
    int coinPatternCounter = 0;
    static int coinPatternTarget;
    ePatternType previousPatternType = clPatternDefs::EASY;
    bool loadedCoinsPattern = false;
    int sequencePatternIndex = 0;
    int sequencePatternCursor = -1;
    std::span<const stPatternSequence> sequencePatterns;
    const stPatternBlock* sequencePatternListPointer = nullptr;
    const stPattern* sequencePatternPointer = nullptr;
    static int bossCount;
    float bossPowerupElapsedTime = 0.0f;
    static int bossType;
    int currentState = STATE_IDLE;
    int mode = -1;
    bool waveIsCleared = false;
    int DEBUG_START_AT_PATTERN = 0;  // scene setting
    // When on, every placed pattern of pattern mode counts `bossCount` down by one. On a long
    // trip the count runs out once `cBOSS_METERS_LEFT` metres are left, so its last stretch is
    // the boss fight (the metres hold while the boss is on the road); shorter trips place too
    // few patterns to meet a boss.
    bool bossPhaseEnabled = true;
    bool lastStretchBossDue = false;
    static constexpr int cLONG_TRIP_METERS = 100;
    static constexpr int cBOSS_METERS_LEFT = 12;
    bool mIsBossPhase() const { return currentState == STATE_ACTIVE_BOSS; }
    // One pattern played alone (the pattern checker's live trials): pattern mode opens with
    // it and halts once it is on the road, so the wave is cleared when the road is. -1: off.
    static int soloPatternType;
    static int soloPatternIndex;
    // The boss fight played alone (the pattern checker's boss trial): pattern mode opens with
    // the boss and halts once it is gone.
    static bool soloBoss;
    // Patterns placed and objects placed this run (the headless summary reports them).
    int pPatternsPlaced = 0;
    int pTutorialFirstPattern = 0;  // the tutorial pattern this run's lessons start from
    int pObjectsPlaced = 0;

    static void mResetStatics();

private:
    static constexpr std::array<int, 3> cDIFFICULTY_ELAPSED_PATTERNS_TARGET{6, 12, 99999};
    void ParseFullPattern();
    void ParseSequencePattern();
    void ParseStepInstructions(const stPattern& aPattern, int aCursor);
    int GetShufflePatternIndexForCurrentDifficulty() const;
    const std::vector<int>& mShuffleList(int aDifficulty) const;
    void mDebug(const std::string& aLine) const;

    int availableCoinPatternsCount = 0;
    int pLaneShift = 0;  // lanes the pattern being placed stands over from its own columns
    engine::ComponentRef<clEnemyFactory> enemyFactory;
    engine::ComponentRef<clMaestro> maestro;
};
