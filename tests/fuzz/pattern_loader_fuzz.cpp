// libFuzzer target for the pattern library loader: any bytes in "Data/PatternDefs.txt" must
// read without a crash or an out-of-bounds access into a library the run can use (five
// blocks, 1..9 rows per pattern, seven lanes of known objects, a name per pattern), the
// designer's check must take whatever was read, and what was read must write back as text that
// reads again as the same library.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "run/enemies/pattern_check.h"
#include "run/enemies/pattern_defs.h"
#include "run/enemies/pattern_reader.h"

namespace {

using Defs = clPatternDefs;

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "pattern loader fuzz: %s\n", what);
    std::abort();
}

void checkLibrary(const Defs::stAllPatterns& library) {
    if (library.pAllPatterns.size() != Defs::cPATTERN_TYPE_COUNT) fail("not five blocks");
    for (const Defs::stPatternBlock& block : library.pAllPatterns) {
        if (block.pNames.size() != block.pPattern.size()) fail("a pattern without its name");
        for (const Defs::stPattern& pattern : block.pPattern) {
            if (pattern.empty() || static_cast<int>(pattern.size()) > Defs::cMAX_ROWS) fail("rows outside the ladder");
            for (const Defs::stStepperPattern& row : pattern) {
                for (int lane = 0; lane < Defs::cLANES; ++lane) {
                    const auto i = static_cast<std::size_t>(lane);
                    const int instruction = row.nodeInstruction[i];
                    if (instruction != Defs::NI_VOID && instruction != Defs::NI_DISA && instruction != Defs::NI_ENMY) {
                        fail("unknown lane instruction");
                    }
                    if (instruction == Defs::NI_ENMY &&
                        clPatternReader::mSymbolFor(instruction, row.nodeParamA[i], row.nodeParamB[i]) == '?') {
                        fail("a lane no symbol stands for");
                    }
                }
            }
        }
    }
}

// The library in the text form, as a designer would write it.
std::string write(const Defs::stAllPatterns& library) {
    std::string text = std::string(clPatternReader::cHEADER) + " " + std::to_string(clPatternReader::cFORMAT_VERSION) + "\n";
    for (int t = 0; t < Defs::cPATTERN_TYPE_COUNT; ++t) {
        const Defs::stPatternBlock& block = library.pAllPatterns[static_cast<std::size_t>(t)];
        text += "block " + std::string(Defs::mTypeName(t)) + "\n";
        for (std::size_t p = 0; p < block.pPattern.size(); ++p) {
            text += "pattern " + block.pNames[p] + "\n";
            for (const Defs::stStepperPattern& row : block.pPattern[p]) {
                text += " row ";
                for (int lane = 0; lane < Defs::cLANES; ++lane) {
                    const auto i = static_cast<std::size_t>(lane);
                    text += clPatternReader::mSymbolFor(row.nodeInstruction[i], row.nodeParamA[i], row.nodeParamB[i]);
                }
                text += " " + std::to_string(row.patternInstruction) + " " + std::to_string(row.patternParam1) + " " +
                        std::to_string(row.patternParam2) + "\n";
            }
            text += "end\n";
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Defs::stAllPatterns library;
    std::vector<clPatternReader::stProblem> problems;
    const bool read = clPatternReader::mRead(text, library, problems);
    for (const clPatternReader::stProblem& problem : problems) {
        if (problem.pText.empty()) fail("a problem without a text");
    }
    if (!read) {
        bool named = false;
        for (const clPatternReader::stProblem& problem : problems) named = named || problem.pError;
        if (!named) fail("a refused file with no ERROR line");
    }
    checkLibrary(library);

    // The designer's check reads whatever the loader kept.
    const clPatternCheck::stReport report = clPatternCheck::mCheck(library);
    (void)clPatternCheck::mFormat(report);

    if (read) {
        Defs::stAllPatterns again;
        std::vector<clPatternReader::stProblem> againProblems;
        if (!clPatternReader::mRead(write(library), again, againProblems)) fail("the written library does not read");
        for (std::size_t t = 0; t < library.pAllPatterns.size(); ++t) {
            if (again.pAllPatterns[t].pPattern != library.pAllPatterns[t].pPattern ||
                again.pAllPatterns[t].pNames != library.pAllPatterns[t].pNames) {
                fail("the written library reads as another one");
            }
        }
    }
    return 0;
}
