// The pattern checker: `patterns check FILE` reads a pattern library as the game does,
// prints each block's figures and every problem, and proves each pattern passable.
// Exit status 0 when the library is good, 1 when it has problems, 2 on bad usage.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "enemies/pattern_check.h"
#include "enemies/pattern_reader.h"

int main(int argc, char** argv) {
    if (argc != 3 || std::string(argv[1]) != "check") {
        std::fprintf(stderr, "usage: patterns check FILE\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "patterns: cannot open %s\n", argv[2]);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    clPatternDefs::stAllPatterns library;
    std::vector<clPatternReader::stProblem> problems;
    const bool read = clPatternReader::mRead(text.str(), library, problems);
    for (const auto& p : problems) std::printf("%s: %s\n", p.pError ? "ERROR" : "WARNING", p.pText.c_str());
    if (!read) return 1;
    clPatternCheck::stReport report = clPatternCheck::mCheck(library);
    std::printf("%s", clPatternCheck::mFormat(report).c_str());
    return report.failures.empty() && problems.empty() ? 0 : 1;
}
