// The pattern checker: `patterns check [--static] [--seeds N] [--assets DIR] FILE` reads a
// pattern library as the game does, prints each block's figures and every problem, proves each
// pattern passable through its obstacles, and then plays each one live with the bot in a
// headless game, once per seed 1..N (3 by default; skipped with --static). Exit status 0 when the library is good, 1 when it has
// problems or a pattern cannot be survived, 2 on bad usage.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "patterns/live_trial.h"
#include "run/enemies/pattern_check.h"
#include "run/enemies/pattern_reader.h"

int main(int argc, char** argv) {
    bool live = true;
    std::string assets = SHAMBLE_BUILD_ASSETS;
    std::string file;
    int seeds = 3;
    bool usage = argc < 3 || std::string(argv[1]) != "check";
    for (int i = 2; i < argc && !usage; ++i) {
        const std::string arg = argv[i];
        if (arg == "--static") {
            live = false;
        } else if (arg == "--seeds" && i + 1 < argc) {
            seeds = std::atoi(argv[++i]);
            usage = seeds < 1;
        } else if (arg == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (file.empty() && !arg.empty() && arg[0] != '-') {
            file = arg;
        } else {
            usage = true;
        }
    }
    if (usage || file.empty()) {
        std::fprintf(stderr, "usage: patterns check [--static] [--seeds N] [--assets DIR] FILE\n");
        return 2;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "patterns: cannot open %s\n", file.c_str());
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
    bool survived = true;
    if (live) {
        patterns::TrialOptions options;
        options.assetFolder = assets;
        options.seeds.clear();
        for (int seed = 1; seed <= seeds; ++seed) options.seeds.push_back(static_cast<unsigned>(seed));
        const std::vector<patterns::TrialResult> results = patterns::tryLibrary(library, options);
        std::printf("%s", patterns::formatTrials(results).c_str());
        for (const auto& r : results) survived = survived && r.ok();
    }
    std::fflush(stdout);
    return report.failures.empty() && problems.empty() && survived ? 0 : 1;
}
