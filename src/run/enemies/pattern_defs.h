// The pattern library: authored grids of what stands where on the 9 x 7 ladder, read once at
// boot from "Data/PatternDefs", the three play-order lists of the easy, medium and hard
// patterns and the mixer that refills them, and the fixed sequence played after a boss.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

class clPatternDefs {
public:
    enum ePatternType : int { EASY = 0, MEDIUM = 1, HARD = 2, COINS = 3, TUTORIAL = 4 };
    static constexpr int cPATTERN_TYPE_COUNT = 5;

    static constexpr int PI_NOP = -1;
    static constexpr int PI_RND = 1;
    static constexpr int NI_VOID = -1;
    static constexpr int NI_ENMY = 0;
    static constexpr int NI_DISA = 1;
    // Slots of the slot table (`enemies::kSlots`), checked against it in pattern_defs.cpp.
    static constexpr int NP_COIN = 1;
    static constexpr int NP_POWR = 2;
    static constexpr int NP_EN_A = 3;
    static constexpr int NP_EN_B = 4;
    static constexpr int NP_EN_C = 5;
    static constexpr int NP_EN_D = 6;
    static constexpr int NP_EN_E = 7;
    static constexpr int NP_EN_F = 8;
    static constexpr int NP_EN_K = 13;
    static constexpr int NP_EN_L = 14;
    static constexpr int NP_EN_H = 17;  // the zombie boss

    // Ladder limits the run relies on.
    static constexpr int cMAX_ROWS = 9;
    static constexpr int cLANES = 7;

    struct stStepperPattern {
        stStepperPattern() = default;
        stStepperPattern(int aPatternInstruction, int aPatternParam1, int aPatternParam2,
                         std::array<int, cLANES> aNodeInstruction, std::array<int, cLANES> aNodeParamA,
                         std::array<int, cLANES> aNodeParamB)
            : patternInstruction(aPatternInstruction),
              patternParam1(aPatternParam1),
              patternParam2(aPatternParam2),
              nodeInstruction(aNodeInstruction),
              nodeParamA(aNodeParamA),
              nodeParamB(aNodeParamB) {}
        int patternInstruction = PI_NOP;
        int patternParam1 = 0;
        int patternParam2 = 0;
        std::array<int, cLANES> nodeInstruction{NI_VOID, NI_VOID, NI_VOID, NI_VOID, NI_VOID, NI_VOID, NI_VOID};
        std::array<int, cLANES> nodeParamA{};
        std::array<int, cLANES> nodeParamB{};
        friend bool operator==(const stStepperPattern&, const stStepperPattern&) = default;
    };
    // One pattern: its rows, farthest first.
    using stPattern = std::vector<stStepperPattern>;

    struct stPatternBlock {
        std::vector<stPattern> pPattern;
        std::vector<std::string> pNames;  // one per pattern, for the checker and the log
    };
    struct stAllPatterns {
        std::vector<stPatternBlock> pAllPatterns;
    };
    struct stPatternSequence {
        stPatternSequence(ePatternType aPatternType, int aIndex) : patternType(aPatternType), index(aIndex) {}
        ePatternType patternType = EASY;
        int index = 0;
    };

    static constexpr std::string_view cPATH_FILE_LOAD = "Data/PatternDefs";
    static stAllPatterns pPatternData;
    static std::vector<int> lstEasyIndexShuffle;
    static std::vector<int> lstMediumIndexShuffle;
    static std::vector<int> lstHardIndexShuffle;
    static const std::array<stPatternSequence, 3> cPAT_SEQ_COINS_AFTER_BOSS;

    // Reads the asset, validates it (problems logged one line each) and sizes the lists.
    static void mLoadPatternDefs();
    // Installs an already parsed library (tests, the checker).
    static void mSetPatternData(stAllPatterns aData);
    static void mPatternMixer(std::vector<int>& aPattern);
    static std::string_view mTypeName(int aType);
    // Patterns in a block, 0 for a missing block.
    static int mCount(int aType);
    static int pLoadCalls;  // how often the boot asked for the library

    static void mResetStatics();
};
