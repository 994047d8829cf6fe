/*
 * Decides what stands on the road ahead. EvaluateNextPatternReadyToLoad places the pattern already
 * loaded and then loads the one after it, so Init and then one of the Start methods must run
 * first. The mode picks the source: shuffled difficulty lists with coin patterns in between, the
 * tutorial list, or a fixed sequence. Process handles what happens between requests: boss fights,
 * their power-ups and a halted wave. SpawnEnemy and NotifyEnemyHasBeenKilled keep enemyCount, on
 * which the end of a fight or wave depends.
 */
#include "run/enemies/enemy_dispenser.h"

#include "progression/trip_state.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "core/generic_holder.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/time.h"
#include "run/enemies/enemy_base.h"
#include "run/enemies/enemy_factory.h"
#include "run/engine.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"
#include "run/tutorial.h"
#include "services/sound_manager.h"

int clEnemyDispenser::coinPatternTarget = 0;
int clEnemyDispenser::bossCount = clEnemyDispenser::cBOSS_COUNT_START;
int clEnemyDispenser::bossType = -1;
// Init leaves the three solo values alone, so a choice made before it survives; mResetStatics
// clears them. With soloPatternType at 0 or above, pattern mode places one pattern and halts.
int clEnemyDispenser::soloPatternType = -1;
bool clEnemyDispenser::soloBoss = false;
int clEnemyDispenser::soloPatternIndex = -1;

namespace {
std::string typeName(int aType) { return std::string(clPatternDefs::mTypeName(aType)); }
}  // namespace

// Callers test the flag themselves first, so the strings are not built when nothing will be
// logged.
void clEnemyDispenser::mDebug(const std::string& aLine) const {
    if (dumpPatternDebugData) engine::log().info(aLine);
}

void clEnemyDispenser::Init() {
    currentState = STATE_IDLE;
    if (clEngine* run = clGameRefs::pEngine.pScript.get()) {
        enemyFactory = run->enemyFactory;
        maestro = run->maestro;
    }
    enemyCount = 0;
    waveIsCleared = false;
    pPatternsPlaced = pObjectsPlaced = 0;
    pTutorialFirstPattern = 0;
    patternPointer = nullptr;
    patternListPointer = nullptr;
    patternCursor = -1;
    // Run-wide values start fresh: a boss count or crate rhythm from the last run must not carry over.
    bossCount = cBOSS_COUNT_START;
    coinPatternTarget = 0;
    bossType = -1;
    clPatternDefs::mPatternMixer(clPatternDefs::lstEasyIndexShuffle);
    clPatternDefs::mPatternMixer(clPatternDefs::lstMediumIndexShuffle);
    clPatternDefs::mPatternMixer(clPatternDefs::lstHardIndexShuffle);
}

void clEnemyDispenser::StartPatternMode() {
    if (dumpPatternDebugData) mDebug("P - Start Pattern Mode");
    // State and mode come before the loading: LoadPattern reads the mode, and ActivateBoss below
    // refuses unless the state is STATE_ACTIVE.
    currentState = STATE_ACTIVE;
    mode = MODE_PATTERN;
    lastStretchBossDue = clTripState::targetDistance >= cLONG_TRIP_METERS;
    if (soloPatternType >= 0) {
        LoadPattern(static_cast<ePatternType>(soloPatternType), soloPatternIndex);
    } else {
        LoadPattern(testPatternIndex != -1 ? patternType : clPatternDefs::EASY, DEBUG_START_AT_PATTERN);
    }
    // The first pattern is loaded already, and ParseFullPattern raises this index before reading
    // the list. The first entry it takes is therefore number 1; entry 0 is read after a round ends
    // and the index returns to 0.
    shufflePatternIndex = 0;
    shuffleDifficultyIndex = 0;
    shufflePatternIndexCount = static_cast<int>(clPatternDefs::lstEasyIndexShuffle.size());
    shuffleElapsedPatternsCount = 0;
    shuffleElapsedPatternsTargetCount = cDIFFICULTY_ELAPSED_PATTERNS_TARGET[0];
    loadedCoinsPattern = false;
    coinPatternCounter = 0;
    coinPatternTarget = cCOIN_PATTERN_TARGET;
    // Zero here turns the coin patterns off in ParseFullPattern.
    availableCoinPatternsCount = clPatternDefs::mCount(clPatternDefs::COINS);
    if (soloBoss) ActivateBoss(0);
}

void clEnemyDispenser::StartTutorialMode() {
    currentState = STATE_ACTIVE;
    mode = MODE_TUTORIAL;
    const int count = clPatternDefs::mCount(clPatternDefs::TUTORIAL);
    const int first = clTutorial::instance ? clTutorial::instance->mFirstPattern() : 0;
    // A first pattern outside the list falls back to 0: with 10 patterns, both 12 and -1 start at
    // the beginning.
    pTutorialFirstPattern = first > 0 && first < count ? first : 0;
    LoadPattern(clPatternDefs::TUTORIAL, pTutorialFirstPattern);
}

void clEnemyDispenser::StartSequenceMode(std::span<const stPatternSequence> thePatternSequence) {
    if (dumpPatternDebugData) mDebug("Requested to start SEQUENCE MODE");
    currentState = STATE_ACTIVE;
    mode = MODE_SEQUENCE;
    sequencePatternIndex = 0;
    sequencePatterns = thePatternSequence;
    sequencePatternPointer = nullptr;
    sequencePatternCursor = -1;
    // An empty sequence loads nothing; the next request then places nothing and switches to
    // pattern mode.
    if (!sequencePatterns.empty()) {
        LoadSequencePattern(sequencePatterns[0].patternType, sequencePatterns[0].index);
    }
}

void clEnemyDispenser::LoadPattern(ePatternType thePatternType, int thePatternIndex) {
    // The test index replaces the one asked for in every mode but the tutorial, while the
    // requested type stands.
    if (testPatternIndex != -1 && mode != MODE_TUTORIAL) {
        engine::log().warning("Testing pattern index: " + std::to_string(testPatternIndex));
        thePatternIndex = testPatternIndex;
    }
    const int type = static_cast<int>(thePatternType);
    if (type < 0 || type >= clPatternDefs::cPATTERN_TYPE_COUNT ||
        type >= static_cast<int>(clPatternDefs::pPatternData.pAllPatterns.size())) {
        // The previous block and type stay selected.
        engine::log().error("Unknown pattern type");
        return;
    }
    const stPatternBlock& block = clPatternDefs::pPatternData.pAllPatterns[static_cast<std::size_t>(type)];
    const int count = static_cast<int>(block.pPattern.size());
    // When ParseFullPattern's load is refused, the old pattern's cursor has already run out, so
    // the next request places nothing from it.
    if (thePatternIndex >= 0 && thePatternIndex < count) {
        // Block, type and pattern change together: a refused load leaves the last good one whole.
        patternListPointer = &block;
        patternType = thePatternType;
        patternPointer = &block.pPattern[static_cast<std::size_t>(thePatternIndex)];
        if (patternPointer->empty()) {
            engine::log().error("Loaded pattern length is < 1; pattern index is: " + std::to_string(thePatternIndex) +
                                  " on list: " + typeName(type));
        }
        patternIndex = thePatternIndex;
        // One past the last row, because the placing loop lowers the cursor before each use: 8
        // rows start at 8 and run from 7 to 0.
        patternCursor = static_cast<int>(patternPointer->size());
        if (dumpPatternDebugData) mDebug("P - Load Pattern type : " + typeName(type) + "  Index " + std::to_string(thePatternIndex));
    } else {
        engine::log().error("Attempt to get a pattern index out of range. List: " + typeName(type) +
                              " index: " + std::to_string(thePatternIndex));
    }
}

// Fills its own pointer and cursor, so the pattern that pattern mode had loaded is still waiting
// when the sequence ends. The test index has no say here.
void clEnemyDispenser::LoadSequencePattern(ePatternType thePatternType, int thePatternIndex) {
    const int type = static_cast<int>(thePatternType);
    if (type < 0 || type >= static_cast<int>(clPatternDefs::pPatternData.pAllPatterns.size())) {
        engine::log().error("Unknown pattern type");
        return;
    }
    sequencePatternListPointer = &clPatternDefs::pPatternData.pAllPatterns[static_cast<std::size_t>(type)];
    const int count = static_cast<int>(sequencePatternListPointer->pPattern.size());
    if (thePatternIndex >= 0 && thePatternIndex < count) {
        sequencePatternPointer = &sequencePatternListPointer->pPattern[static_cast<std::size_t>(thePatternIndex)];
        if (sequencePatternPointer->empty()) {
            engine::log().error("SEQUENCE Loaded pattern length is < 1; pattern index is: " +
                                  std::to_string(thePatternIndex) + " on list: " + typeName(type));
        }
        sequencePatternCursor = static_cast<int>(sequencePatternPointer->size());
        if (dumpPatternDebugData) mDebug("P - SEQUENCE Load Pattern type : " + typeName(type) + "  Index " + std::to_string(thePatternIndex));
    } else {
        engine::log().error("SEQUENCE - Attempt to get a pattern index out of range. List: " + typeName(type) +
                              " index: " + std::to_string(thePatternIndex));
    }
}

// Returns true when the request was spent on a pattern step, false when the dispenser is not
// active or a boss has started instead. A boss leaves the loaded pattern unplaced, to come once
// pattern mode resumes.
bool clEnemyDispenser::EvaluateNextPatternReadyToLoad() {
    if (currentState != STATE_ACTIVE) return false;
    if (mode == MODE_SEQUENCE) {
        ParseSequencePattern();
        return true;
    }
    // With bossCount at 2, two requests place patterns and count down to 0, and the third brings
    // the boss. The count is renewed first, so if no boss can be had, this request goes on to a
    // normal pattern and the wait begins again.
    if (mode == MODE_PATTERN && !clEngine::tutorialModeActive && bossCount <= 0) {
        bossCount = cBOSS_COUNT_AFTER;
        if (ActivateBoss(0)) return false;
    }
    ParseFullPattern();
    if (mode == MODE_PATTERN && bossPhaseEnabled) {
        --bossCount;
        // A long trip's last stretch is the boss fight: the countdown runs out there at once.
        if (lastStretchBossDue && clJumper::metersCount <= cBOSS_METERS_LEFT) {
            // Process watches the same flag; whichever gets there first clears it, so the last
            // stretch calls for one boss.
            lastStretchBossDue = false;
            bossCount = 0;
        }
    }
    return true;
}

bool clEnemyDispenser::mPlaceNextPatternAround(int aLane) {
    // Centres the pattern on aLane. If a step had 5 nodes, lane 4 would give 4 - 2 = 2: columns 0
    // to 2 land on lanes 2 to 4, and columns 3 and 4 fall off the ladder and are skipped.
    pLaneShift = aLane - clMaestro::NODES_PER_STEP / 2;
    const bool placed = EvaluateNextPatternReadyToLoad();
    // Back to 0, or the patterns of later requests would be shifted too.
    pLaneShift = 0;
    return placed;
}

void clEnemyDispenser::ParseStepInstructions(const stPattern& aPattern, int aCursor) {
    const int rows = static_cast<int>(aPattern.size());
    if (aCursor < 0 || aCursor >= rows) return;
    // The pattern's last row goes on ladder row 0: with 8 rows, cursor 7 gives row 0 and cursor 0
    // gives row 7.
    const int row = rows - 1 - aCursor;
    if (row >= clMaestro::STEPS_COUNT) return;  // the reader drops such patterns; never place off the ladder
    if (dumpPatternDebugData) mDebug(mode == MODE_SEQUENCE ? "Parsing SEQUENCE MODE" : "Parsing PATTERN MODE");
    const clPatternDefs::stStepperPattern& step = aPattern[static_cast<std::size_t>(aCursor)];
    clMaestro* ladder = maestro.get();
    for (int column = 0; column < clMaestro::NODES_PER_STEP; ++column) {
        const auto l = static_cast<std::size_t>(column);
        if (step.nodeInstruction[l] != clPatternDefs::NI_ENMY) continue;
        const int lane = column + pLaneShift;
        if (lane < 0 || lane >= clMaestro::NODES_PER_STEP) continue;
        const int slot = step.nodeParamA[l];
        const int id = SpawnEnemy(slot);
        if (id == -1) {
            engine::log().warning("Requested enemy with type id: " + std::to_string(slot) +
                                    " could not be spwaned at the pattern request! Maybe there is not enough cache?");
            continue;
        }
        const int node = clMaestro::GetNodeIndex(row, lane);
        if (dumpPatternDebugData) mDebug("P - Instruction Index: " + std::to_string(lane) + " NI_ENMY " + std::to_string(slot) + " param " +
               std::to_string(step.nodeParamB[l]) + " at node " + std::to_string(node));
        // A missing ladder takes the other branch too, so the spawned object is handed back in
        // that case as well.
        if (ladder && ladder->PlaceEnemyAtNode(id, node, step.nodeParamB[l])) {
            ++pObjectsPlaced;
        } else if (clEnemyFactory* factory = enemyFactory.get()) {
            // Could not be started: hand it straight back so the pool and the count stay right.
            if (clEnemyBase* enemy = factory->GetEnemy(id)) enemy->Kill();
        }
    }
}

// Places the loaded pattern row by row, then chooses the next one. The choice has a fixed order:
// solo halt, tutorial list, a coin pattern that is due, then the difficulty lists; the first three
// return early.
void clEnemyDispenser::ParseFullPattern() {
    if (patternPointer) {
        while (--patternCursor >= 0) {
            if (dumpPatternDebugData) mDebug("P - Pattern Step; Pattern Index : " + std::to_string(patternIndex) +
                   " Cursor: " + std::to_string(patternCursor));
            ParseStepInstructions(*patternPointer, patternCursor);
        }
        if (dumpPatternDebugData) mDebug("P - End of Pattern");
        ++pPatternsPlaced;
    }
    if (mode == MODE_PATTERN && soloPatternType >= 0) {
        // From here Process waits for the objects already placed to go and then sets
        // waveIsCleared.
        currentState = STATE_WAVE_HALT;
        return;
    }
    if (mode == MODE_TUTORIAL) {
        ++patternIndex;
        if (patternIndex < clPatternDefs::mCount(clPatternDefs::TUTORIAL)) {
            LoadPattern(clPatternDefs::TUTORIAL, patternIndex);
        } else {
            patternPointer = nullptr;
            currentState = STATE_WAVE_HALT;
        }
        return;
    }
    ++coinPatternCounter;
    // With a target of 4, the fourth pattern placed makes the fifth a coin pattern. That one
    // counts as well, so the next coin pattern is the ninth. The early return skips the shuffle
    // step, which is made when the coin pattern itself has been placed.
    if (coinPatternCounter >= coinPatternTarget && availableCoinPatternsCount > 0) {
        previousPatternType = patternType;
        loadedCoinsPattern = true;
        coinPatternCounter = 0;
        LoadPattern(clPatternDefs::COINS, engine::random().range(0, availableCoinPatternsCount));
        return;
    }
    // Loading the coins set patternType to COINS; the difficulty tests and the load at the end
    // need the type from before.
    if (loadedCoinsPattern) {
        loadedCoinsPattern = false;
        patternType = previousPatternType;
    }
    ++shufflePatternIndex;
    ++shuffleElapsedPatternsCount;
    // A round ends when the list runs out or the count passes the target: a target of 3 ends it on
    // the fourth count. Each step also speeds up the scroll, by 0.1 into medium, 0.1 into hard and
    // 0.2 per finished hard round, so 0.4 in all after the first hard round.
    if (shufflePatternIndex >= shufflePatternIndexCount ||
        shuffleElapsedPatternsCount > shuffleElapsedPatternsTargetCount) {
        if (dumpPatternDebugData) mDebug("P - Pattern index looped!");
        if (patternType == clPatternDefs::HARD) {
            if (dumpPatternDebugData) mDebug("P - Pattern Type already at HARD! Speed up");
            clEngine::scrollFactor += 0.2f;
            clPatternDefs::mPatternMixer(clPatternDefs::lstHardIndexShuffle);
            if (clMaestro* ladder = maestro.get()) ladder->DecrementEmptyRoad();
        } else if (patternType == clPatternDefs::MEDIUM) {
            if (dumpPatternDebugData) mDebug("P - Pattern Type changed to HARD!");
            ++shuffleDifficultyIndex;
            shufflePatternIndexCount = static_cast<int>(clPatternDefs::lstHardIndexShuffle.size());
            if (clMaestro* ladder = maestro.get()) ladder->DecrementEmptyRoad();
            clEngine::scrollFactor += 0.1f;
            patternType = clPatternDefs::HARD;
        } else if (patternType == clPatternDefs::EASY) {
            if (dumpPatternDebugData) mDebug("P - Pattern Type changed to MEDIUM!");
            ++shuffleDifficultyIndex;
            shufflePatternIndexCount = static_cast<int>(clPatternDefs::lstMediumIndexShuffle.size());
            clEngine::scrollFactor += 0.1f;
            patternType = clPatternDefs::MEDIUM;
        }
        shuffleElapsedPatternsCount = 0;
        shufflePatternIndex = 0;
        shuffleElapsedPatternsTargetCount =
            cDIFFICULTY_ELAPSED_PATTERNS_TARGET[static_cast<std::size_t>(std::min(shuffleDifficultyIndex, 2))];
    }
    int next = GetShufflePatternIndexForCurrentDifficulty();
    // In the easy phase a 0 is redrawn at random, outside the shuffle, so another pattern may come
    // twice in a round. With a single pattern there is nothing else to draw and 0 stands.
    if (shuffleDifficultyIndex == 0 && next == 0 && shufflePatternIndexCount > 1) {
        for (int tries = 0; tries < cMAX_EASY_REDRAWS && next == 0; ++tries) {
            next = engine::random().range(0, shufflePatternIndexCount);
        }
        if (next == 0) next = 1;  // the opening pattern never comes back in the easy phase
    }
    if (testPatternIndex != -1) {
        next = DEBUG_START_AT_PATTERN;
        shuffleElapsedPatternsCount = 0;
        shuffleElapsedPatternsTargetCount = 99999;
        shufflePatternIndex = 0;
    }
    LoadPattern(patternType, next);
}

const std::vector<int>& clEnemyDispenser::mShuffleList(int aDifficulty) const {
    if (aDifficulty == 0) return clPatternDefs::lstEasyIndexShuffle;
    if (aDifficulty == 1) return clPatternDefs::lstMediumIndexShuffle;
    return clPatternDefs::lstHardIndexShuffle;
}

int clEnemyDispenser::GetShufflePatternIndexForCurrentDifficulty() const {
    const std::vector<int>& list = mShuffleList(shuffleDifficultyIndex);
    // An index outside the list, or an empty list, gives pattern 0.
    if (shufflePatternIndex < 0 || shufflePatternIndex >= static_cast<int>(list.size())) return 0;
    return list[static_cast<std::size_t>(shufflePatternIndex)];
}

void clEnemyDispenser::ParseSequencePattern() {
    if (sequencePatternPointer) {
        if (dumpPatternDebugData) mDebug("P - SEQUENCE Pattern Step");
        while (--sequencePatternCursor >= 0) ParseStepInstructions(*sequencePatternPointer, sequencePatternCursor);
        if (dumpPatternDebugData) mDebug("P - SEQUENCE - End of Pattern");
        ++pPatternsPlaced;
    }
    ++sequencePatternIndex;
    if (sequencePatternIndex < static_cast<int>(sequencePatterns.size())) {
        const stPatternSequence& entry = sequencePatterns[static_cast<std::size_t>(sequencePatternIndex)];
        // Cleared first, so an entry that LoadSequencePattern refuses leaves nothing to place.
        sequencePatternPointer = nullptr;
        LoadSequencePattern(entry.patternType, entry.index);
    } else {
        if (dumpPatternDebugData) mDebug("P - SEQUENCE - Pattern List ended! REVERTING TO PATTERN MODE");
        // Pattern mode picks up with the pattern and counters it had before the sequence; nothing
        // is reloaded.
        mode = MODE_PATTERN;
    }
}

void clEnemyDispenser::Process() {
    // A long trip's last stretch is the boss fight: the countdown runs out there, and the boss
    // comes at once rather than at the next road block (which the trip's end may never bring).
    if (currentState == STATE_ACTIVE && mode == MODE_PATTERN && bossPhaseEnabled && lastStretchBossDue &&
        !clEngine::tutorialModeActive && clJumper::metersCount <= cBOSS_METERS_LEFT) {
        lastStretchBossDue = false;
        // Renewed so that the first pattern request after the fight does not start another boss.
        bossCount = cBOSS_COUNT_AFTER;
        ActivateBoss(0);
        return;
    }
    if (currentState == STATE_ACTIVE_BOSS) {
        // Waits for every counted object, not just the boss: those placed earlier keep the fight
        // going until they are killed. No patterns come meanwhile, since requests need
        // STATE_ACTIVE.
        if (enemyCount == 0) {
            clRoadManager::noPropsMode = false;
            clRoadManager::noFencesMode = false;
            currentState = STATE_ACTIVE;
            if (soloBoss) {
                currentState = STATE_WAVE_HALT;  // the trial's fight is over: nothing follows
            } else {
                StartSequenceMode(clPatternDefs::cPAT_SEQ_COINS_AFTER_BOSS);
            }
            if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPlayMusic(clGameDefs::cMUSIC_GAME, true, 0);
            return;
        }
        bossPowerupElapsedTime += engine::time().frameTime();
        // The timer restarts once the pool has given a power-up; after a failed spawn it stays
        // over the limit and the next call tries again.
        if (bossPowerupElapsedTime > cBOSS_POWERUP_INTERVAL) {
            const int id = SpawnEnemy(clEnemyFactory::cPOWERUP);
            if (id != -1) {
                bossPowerupElapsedTime = 0.0f;
                clMaestro* ladder = maestro.get();
                if (!ladder || !ladder->PlaceEnemyAtNode(id, 3, 2)) {
                    // Not started: back to the pool at once, or the live count never reaches 0.
                    if (clEnemyBase* box = enemyFactory.get() ? enemyFactory.get()->GetEnemy(id) : nullptr) box->Kill();
                }
            }
        }
    } else if (currentState == STATE_WAVE_HALT) {
        if (enemyCount == 0) waveIsCleared = true;
    } else if (currentState == STATE_ACTIVE && mTutorialOpeningDue() &&
               clTutorial::roadIsReadyForNewEnemyBatch) {
        // The tutorial's opening pattern comes on the run's first fresh block by itself; the
        // block is taken, so the lessons' own requests wait for the next one.
        clTutorial::roadIsReadyForNewEnemyBatch = false;
        EvaluateNextPatternReadyToLoad();
    }
}

// Goes through the whole pool and picks the handed-out objects by isAvailable. Kinds that keep the
// base's empty GoUnder take no notice.
void clEnemyDispenser::SendEnemiesUnder() {
    clEnemyFactory* factory = enemyFactory.get();
    if (!factory) return;
    for (int i = 0; i < factory->mEnemyCount(); ++i) {
        clEnemyBase* enemy = factory->GetEnemy(i);
        if (enemy && !enemy->isAvailable) enemy->GoUnder();
    }
}

// Returns the pool id of an object that is initialised but not yet placed, or -1. The caller must
// start it or call Kill, or the slot stays taken and a counted object holds enemyCount above 0.
int clEnemyDispenser::SpawnEnemy(int requestedType) {
    clEnemyFactory* factory = enemyFactory.get();
    if (!factory) return -1;
    // Pattern data names the slot: an unknown one is refused before the pool is touched.
    if (requestedType < 0 || requestedType >= factory->mSlotCount()) {
        engine::log().warning("Requested enemy type out of the pool's slots: " + std::to_string(requestedType));
        return -1;
    }
    const int id = factory->GetEnemyOfTypeIndex(requestedType);
    clEnemyBase* enemy = factory->GetEnemy(id);
    if (!enemy) return -1;
    enemy->Init();
    // NotifyEnemyHasBeenKilled tests the same flag on the way down, so bypassEnemyCount must not
    // change while the object is live.
    if (!enemy->bypassEnemyCount) ++enemyCount;
    return id;
}

// Called from Kill before the slot is released. Process tests for exactly 0, so each counted spawn
// needs exactly one kill.
void clEnemyDispenser::NotifyEnemyHasBeenKilled(int enemyIndex) {
    clEnemyFactory* factory = enemyFactory.get();
    clEnemyBase* enemy = factory ? factory->GetEnemy(enemyIndex) : nullptr;
    const bool counted = enemy && !enemy->bypassEnemyCount;
    if (counted) --enemyCount;
    if (enemyCount < 0) {
        engine::log().info("Enemy count went bellow zero with enemy index " + std::to_string(enemyIndex));
    }
}

// Returns false with the state unchanged when the tutorial runs, the state is not STATE_ACTIVE or
// the pool has no boss to give, so a caller can go on with patterns.
bool clEnemyDispenser::ActivateBoss(int /*bossID*/) {
    if (clEngine::tutorialModeActive || currentState != STATE_ACTIVE) return false;
    if (bossType == -1) bossType = clEnemyFactory::cENEMY_M;
    const int id = SpawnEnemy(bossType);
    clEnemyFactory* factory = enemyFactory.get();
    clEnemyBase* boss = factory ? factory->GetEnemy(id) : nullptr;
    if (!boss) {
        engine::log().info("No Boss enemy_h cache?");
        return false;
    }
    bossPowerupElapsedTime = 0.0f;
    if (bossType == clEnemyFactory::cENEMY_M) {
        clRoadManager::noPropsMode = true;
        clRoadManager::noFencesMode = true;
    }
    boss->StartEnemy(0, 0);
    currentState = STATE_ACTIVE_BOSS;
    if (clSoundManager* sound = clGameRefs::pSoundManager.get()) sound->mPlayMusic(clGameDefs::cMUSIC_BOSS, true, 0);
    return true;
}

// Covers the solo choices too, which Init does not touch.
void clEnemyDispenser::mResetStatics() {
    soloPatternType = soloPatternIndex = -1;
    soloBoss = false;
    coinPatternTarget = 0;
    bossCount = cBOSS_COUNT_START;
    bossType = -1;
}
