// Build-time generator of the game's sound effects and music.
//   sfx --out <asset folder> [--report]   writes Sounds/ and Musics/ there
//   sfx --report                          prints duration, peak, RMS and attack per clip
#include <iostream>
#include <string>

#include "catalogue.h"

int main(int argc, char** argv) {
    std::string out;
    bool report = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else if (arg == "--report") {
            report = true;
        } else {
            std::cerr << "usage: sfx --out <asset folder> [--report] | sfx --report\n";
            return 2;
        }
    }
    if (out.empty() && !report) {
        std::cerr << "usage: sfx --out <asset folder> [--report] | sfx --report\n";
        return 2;
    }
    if (out.empty()) {
        sfx::printReport(std::cout);
        return 0;
    }
    return sfx::writeAll(out, report ? &std::cout : nullptr, std::cerr) ? 0 : 1;
}
