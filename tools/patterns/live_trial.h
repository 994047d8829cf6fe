// Live trials of patterns: each pattern is played alone in a whole headless game, booted
// from scratch with a fresh profile (the default profile's ammunition), the bot at the
// finger and the runner as vulnerable as a player's. The dispenser places the pattern on the
// road as it would in a run, at its phase's run speed; the trial ends when the road is clear
// again (survived) or the runner is caught or blown up (not survived, with what did it).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "run/enemies/pattern_defs.h"

namespace patterns {

// The trial type of the boss fight (the truck boss alone, on an empty road but for the
// opening pattern's wait).
inline constexpr int kBossTrial = -1;
// The trial type of the tutorial (its whole block, lesson by lesson).
inline constexpr int kTutorialTrial = -2;

struct TrialOptions {
    std::filesystem::path assetFolder;  // the game's built assets
    std::vector<unsigned> seeds{1, 2, 3};  // each seed is its own run: zombies sense and walk differently
    int grenades = -1;  // grenades the runner sets out with; -1: the fresh profile's own
};

struct TrialResult {
    int type = 0;
    int index = 0;
    std::string name;
    int runs = 0;
    int survived = 0;
    std::string cause;  // what ended the first lost run: the killer, where and when; "" when all were survived
    bool ok() const { return runs > 0 && survived == runs; }
};

// Plays one pattern of `library` alone, once per seed.
TrialResult tryPattern(const clPatternDefs::stAllPatterns& library, int type, int index, const TrialOptions& options);
// Plays every pattern of the blocks a run deals from (easy, medium, hard and crates), then
// the boss fight, then the tutorial's lessons.
std::vector<TrialResult> tryLibrary(const clPatternDefs::stAllPatterns& library, const TrialOptions& options);
// Plays the whole tutorial with the bot doing what each lesson asks, once per seed: the lessons
// place the TUTORIAL block's patterns in turn, and a lesson the bot cannot survive is a fault
// of its pattern. The result's name is the tutorial's; its cause names the lesson.
TrialResult tryTutorial(const clPatternDefs::stAllPatterns& library, const TrialOptions& options);
// The results as the tool prints them, one line per pattern and a total.
std::string formatTrials(const std::vector<TrialResult>& results);

}  // namespace patterns
