// Checks a pattern library the way a designer needs it checked: the content rules (the slots
// patterns may use, one tank at most, pool counts over any three patterns on the road at
// once, the blocks' sizes) and that every pattern can be passed: at the runner's sideways
// speed and the phase's run speed a path through the static obstacles exists.
#pragma once

#include <string>
#include <vector>

#include "run/enemies/enemy_factory.h"
#include "run/enemies/pattern_defs.h"

class clPatternCheck {
public:
    struct stPatternResult {
        std::string name;
        int rows = 0;
        int objects = 0;
        bool passable = true;
    };
    struct stBlockResult {
        int type = 0;
        float speed = 1.2f;
        std::vector<stPatternResult> patterns;
        std::array<int, clEnemyFactory::cSLOT_COUNT> slotUse{};  // objects per slot over the block
    };
    struct stReport {
        std::vector<stBlockResult> blocks;
        std::vector<std::string> failures;  // empty: the library is good
        std::array<int, clEnemyFactory::cSLOT_COUNT> poolNeed{};     // per slot, the most three patterns place at once
    };

    // The run speed each block is played at first (hard and crate patterns at the hard speed).
    static float mPhaseSpeed(int aType);
    // True when a runner entering the pattern anywhere across the road can get through it.
    static bool mPassable(const clPatternDefs::stPattern& aPattern, float aRunSpeed);
    static stReport mCheck(const clPatternDefs::stAllPatterns& aLibrary);
    // The report as the tool prints it.
    static std::string mFormat(const stReport& aReport);
};
