/*
 * Parses the library text line by line into one block of patterns per type, and maps lane symbols
 * to and from the instruction, slot and parameter a row stores. The open block and pattern are
 * local state carried across lines, and `closePattern` is the one place a pattern is checked and
 * stored, so a line that ends a pattern must go through it. Problems are appended to the caller's
 * list and reading goes on; only a missing or wrong header makes `mRead` return false.
 */
#include "run/enemies/pattern_reader.h"

#include <sstream>

#include "run/enemies/slot_table.h"

namespace {
using Defs = clPatternDefs;

// A slot's own letter places it (the ammunition box's leaves the kind to chance); these letters
// place an ammunition box of one kind (clPowerUp's machine gun, shotgun and pistol kinds).
struct AmmoLetter {
    char letter;
    int kind;
};
// `clPowerUp::StartEnemy` draws a kind when it gets this value, so it must stay apart from the
// fixed kinds 0 to 2.
constexpr int cRANDOM_AMMO = -1;
constexpr AmmoLetter cAMMO_LETTERS[] = {{'m', 0}, {'s', 1}, {'p', 2}};

// `mLaneFor` tries '.', '-' and the slot letters before the ammunition letters, so a letter used
// by both would place the slot and its ammunition kind could never be reached.
constexpr bool ammoLettersAreFree() {
    for (const AmmoLetter& a : cAMMO_LETTERS) {
        if (enemies::slotOfLetter(a.letter) != -1 || a.letter == '.' || a.letter == '-') return false;
    }
    return true;
}
static_assert(ammoLettersAreFree(), "an ammunition letter may not be a slot's");

int typeOf(std::string_view name) {
    for (int t = 0; t < Defs::cPATTERN_TYPE_COUNT; ++t) {
        if (Defs::mTypeName(t) == name) return t;
    }
    return -1;
}
}  // namespace

// '$' gives {NI_ENMY, 1, 0} and 's' gives {NI_ENMY, 2, 1}. On an unknown symbol `aLane` is left
// untouched, so the caller must check the result before using it.
bool clPatternReader::mLaneFor(char aSymbol, stLane& aLane) {
    if (aSymbol == '.') {
        aLane = {Defs::NI_VOID, 0, 0};
        return true;
    }
    if (aSymbol == '-') {
        aLane = {Defs::NI_DISA, 0, 0};
        return true;
    }
    if (const int slot = enemies::slotOfLetter(aSymbol); slot >= 0) {
        aLane = {Defs::NI_ENMY, slot, slot == Defs::NP_POWR ? cRANDOM_AMMO : 0};
        return true;
    }
    for (const AmmoLetter& a : cAMMO_LETTERS) {
        if (a.letter == aSymbol) {
            aLane = {Defs::NI_ENMY, Defs::NP_POWR, a.kind};
            return true;
        }
    }
    return false;
}

// The inverse of `mLaneFor`: slot 2 with parameter -1 gives '+', with 1 gives 's', and with 7
// gives '?'. An instruction other than NI_DISA and NI_ENMY reads as an empty lane.
char clPatternReader::mSymbolFor(int aInstruction, int aSlot, int aParam) {
    if (aInstruction == Defs::NI_DISA) return '-';
    if (aInstruction != Defs::NI_ENMY) return '.';
    if (!enemies::isSlot(aSlot)) return '?';
    if (aSlot == Defs::NP_POWR && aParam != cRANDOM_AMMO) {
        for (const AmmoLetter& a : cAMMO_LETTERS) {
            if (a.kind == aParam) return a.letter;
        }
        return '?';
    }
    // `isSlot` above keeps this index in range. Slots that no pattern places, such as the
    // bullet's, have no letter and come out as '?'.
    const char letter = enemies::kSlots[static_cast<std::size_t>(aSlot)].letter;
    return letter == enemies::kNoLetter ? '?' : letter;
}

bool clPatternReader::mRead(std::string_view aText, Defs::stAllPatterns& aOut, std::vector<stProblem>& aProblems) {
    aOut = {};
    // Sized up front so that a block index from `typeOf` is valid here even for blocks the text
    // never names.
    aOut.pAllPatterns.resize(Defs::cPATTERN_TYPE_COUNT);
    std::vector<bool> seen(Defs::cPATTERN_TYPE_COUNT, false);
    std::istringstream in{std::string(aText)};
    std::string line;
    int lineNo = 0;
    bool headerRead = false;
    int block = -1;         // -1: no block yet, or an unknown one being skipped
    bool skipping = false;  // inside an unknown block
    bool inPattern = false;
    Defs::stPattern pattern;
    std::string patternName;
    int patternLine = 0;
    auto at = [&](int n) { return "line " + std::to_string(n) + ": "; };
    auto warn = [&](const std::string& text) { aProblems.push_back({false, at(lineNo) + text}); };

    // Does nothing when no pattern is open, so "block", "pattern" and "end" lines can all call it.
    // A pattern of 9 rows is kept; one of 10 is dropped whole, not cut short.
    auto closePattern = [&]() {
        if (!inPattern) return;
        inPattern = false;
        if (block < 0) return;
        if (pattern.empty()) {
            aProblems.push_back({false, at(patternLine) + "pattern \"" + patternName + "\" has no rows; dropped"});
        } else if (static_cast<int>(pattern.size()) > Defs::cMAX_ROWS) {
            aProblems.push_back({false, at(patternLine) + "pattern \"" + patternName + "\" has " +
                                            std::to_string(pattern.size()) + " rows, more than the ladder's " +
                                            std::to_string(Defs::cMAX_ROWS) + "; dropped"});
        } else {
            auto& target = aOut.pAllPatterns[static_cast<std::size_t>(block)];
            // Pattern and name are pushed together, so the same index finds both.
            target.pPattern.push_back(pattern);
            target.pNames.push_back(patternName);
        }
        pattern.clear();
    };

    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so reported numbers match the text
        // as an editor shows it.
        ++lineNo;
        if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        std::string word;
        if (!(words >> word)) continue;
        if (!headerRead) {
            int version = 0;
            // The first line with content must be the header; nothing before it is read as a block
            // or pattern.
            if (word != cHEADER || !(words >> version)) {
                aProblems.push_back({true, at(lineNo) + "not a pattern library (expected \"" + std::string(cHEADER) +
                                               " " + std::to_string(cFORMAT_VERSION) + "\")"});
                return false;
            }
            if (version != cFORMAT_VERSION) {
                aProblems.push_back({true, at(lineNo) + "unsupported pattern library version " + std::to_string(version)});
                return false;
            }
            headerRead = true;
            continue;
        }
        if (word == "block") {
            // Must come before `block` changes: the open pattern is stored under the current
            // `block`, and would otherwise land in the new one.
            closePattern();
            std::string name;
            words >> name;
            block = typeOf(name);
            skipping = block < 0;
            if (skipping) {
                warn("unknown block \"" + name + "\"; its patterns are ignored");
            } else if (seen[static_cast<std::size_t>(block)]) {
                warn("block " + name + " appears again; its patterns are added to the first");
            }
            if (block >= 0) seen[static_cast<std::size_t>(block)] = true;
        } else if (word == "pattern") {
            closePattern();
            // Inside an unknown block the warning was already given at its "block" line, so it
            // isn't repeated for each pattern.
            if (block < 0 && !skipping) warn("pattern outside a block; ignored");
            inPattern = true;
            patternLine = lineNo;
            patternName.clear();
            words >> patternName;
        } else if (word == "end") {
            if (!inPattern) warn("\"end\" without a pattern");
            closePattern();
        } else if (word == "row") {
            if (!inPattern) {
                warn("row outside a pattern; ignored");
                continue;
            }
            std::string lanes;
            words >> lanes;
            Defs::stStepperPattern row;
            int instruction = Defs::PI_NOP, p1 = 0, p2 = 0;
            // With nothing after the lanes the row keeps PI_NOP. "row .z..... 1 4" gives
            // instruction 1 with parameters 4 and 0, and a warning.
            if (words >> instruction) {
                if (!(words >> p1 >> p2)) warn("row instruction needs two parameters; missing ones are 0");
            }
            row.patternInstruction = instruction;
            row.patternParam1 = p1;
            row.patternParam2 = p2;
            if (static_cast<int>(lanes.size()) < Defs::cLANES) {
                warn("row \"" + lanes + "\" has " + std::to_string(lanes.size()) + " lanes, fewer than " +
                     std::to_string(Defs::cLANES) + "; the missing lanes stay empty");
            } else if (static_cast<int>(lanes.size()) > Defs::cLANES) {
                warn("row \"" + lanes + "\" has more than " + std::to_string(Defs::cLANES) + " lanes; the extra ones are ignored");
            }
            // Bounded by both lengths: a row of 5 symbols fills lanes 0 to 4 and leaves 5 and 6 at
            // their NI_VOID default.
            for (int lane = 0; lane < Defs::cLANES && lane < static_cast<int>(lanes.size()); ++lane) {
                stLane value;
                if (!mLaneFor(lanes[static_cast<std::size_t>(lane)], value)) {
                    warn(std::string("unknown lane symbol '") + lanes[static_cast<std::size_t>(lane)] + "' in lane " +
                         std::to_string(lane) + "; the lane stays empty");
                    continue;
                }
                row.nodeInstruction[static_cast<std::size_t>(lane)] = value.instruction;
                row.nodeParamA[static_cast<std::size_t>(lane)] = value.slot;
                row.nodeParamB[static_cast<std::size_t>(lane)] = value.param;
            }
            // The row is added even when lanes were bad or missing, so the other rows of the
            // pattern keep their place on the ladder.
            pattern.push_back(row);
        } else {
            warn("unknown word \"" + word + "\"; line ignored");
        }
    }
    // The last pattern has no later line to close it, so it is closed here and still has to pass
    // the row checks.
    if (inPattern) {
        aProblems.push_back({false, at(patternLine) + "pattern \"" + patternName + "\" has no \"end\"; closed at the end of the file"});
        closePattern();
    }
    if (!headerRead) {
        aProblems.push_back({true, "empty file: not a pattern library"});
        return false;
    }
    int blocks = 0;
    // Counts blocks that were named, not filled: a block line with no patterns passes here and is
    // caught by the counts below.
    for (bool b : seen) blocks += b ? 1 : 0;
    if (blocks < Defs::cPATTERN_TYPE_COUNT) {
        aProblems.push_back({true, "library has " + std::to_string(blocks) + " of its " +
                                       std::to_string(Defs::cPATTERN_TYPE_COUNT) + " blocks; the missing ones stay empty"});
    }
    auto count = [&](int t) { return static_cast<int>(aOut.pAllPatterns[static_cast<std::size_t>(t)].pPattern.size()); };
    if (count(Defs::EASY) == 0) aProblems.push_back({true, "block EASY is empty: runs place nothing"});
    if (count(Defs::COINS) == 0) aProblems.push_back({true, "block COINS is empty: no crate patterns"});
    if (count(Defs::EASY) == 1) aProblems.push_back({false, "block EASY has one pattern; the opening one then repeats"});
    // The sequence's index 3 is the fourth pattern. Zero is left out because the error above
    // already covers it.
    if (count(Defs::COINS) > 0 && count(Defs::COINS) < 4) {
        aProblems.push_back({false, "block COINS has fewer than 4 patterns; the after-boss sequence needs pattern 3"});
    }
    for (int t : {Defs::MEDIUM, Defs::HARD, Defs::TUTORIAL}) {
        if (count(t) == 0) aProblems.push_back({false, "block " + std::string(Defs::mTypeName(t)) + " is empty"});
    }
    // True even when errors were added above, so a caller must expect blocks that are empty.
    return true;
}
