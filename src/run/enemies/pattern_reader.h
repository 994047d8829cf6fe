// The text form of the pattern library, "shamble-patterns 1": a block line per pattern type,
// a pattern line per pattern, its rows as 7-character lane strings farthest row first (as
// drawn on paper, far rows at the top), "end" after each pattern. '#' starts a comment.
//
//   shamble-patterns 1
//   block EASY
//   pattern opening
//     row ...z...
//     row .......        # optional row instruction after the lanes: row .z..... 1 0 0
//   end
//
// Lane symbols: '.' empty, '-' disabled, '$' loot crate, '+' ammunition box of a random
// kind, 'm' 's' 'p' machine-gun, shotgun and pistol ammunition boxes, 'z' zombie, 'e' 'k' 'l'
// the zombie variants, 'b' barrel, 'x' second explosive, 'o' land mine, 'r' rolling spool,
// 't' tank. A slot's letter is its row's in the slot table (run/enemies/slot_table.h).
//
// The reader validates as it goes: a bad lane is left empty, a pattern with no rows or more
// rows than the ladder has is dropped, and the library's own limits are checked at the end.
// Each problem is returned as one line; nothing stops the boot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "run/enemies/pattern_defs.h"

class clPatternReader {
public:
    static constexpr int cFORMAT_VERSION = 1;
    static constexpr std::string_view cHEADER = "shamble-patterns";

    struct stProblem {
        bool pError = false;  // ERROR rather than WARNING
        std::string pText;
    };
    struct stLane {
        int instruction = clPatternDefs::NI_VOID;
        int slot = 0;
        int param = 0;
    };

    // Fills `aOut` with what could be read; false when the text is not a pattern library.
    static bool mRead(std::string_view aText, clPatternDefs::stAllPatterns& aOut, std::vector<stProblem>& aProblems);
    // The lane a symbol stands for; false for an unknown symbol.
    static bool mLaneFor(char aSymbol, stLane& aLane);
    // The symbol of a lane ('?' when no symbol stands for it).
    static char mSymbolFor(int aInstruction, int aSlot, int aParam);
};
