// The soak's table counts what goes wrong: a stand-in program that fails in each way the
// soak looks for (a crash by a signal, a sanitizer report, an ERROR line, an end not saved, a
// profile on disk that is not the summary's) is counted once in each column.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// Behaves by seed: 1 a clean running trip, 2 killed by a signal, 3 a sanitizer report,
// 4 an ERROR line and a death said unsaved with no file behind it.
const char* kStandIn = R"(#!/bin/sh
seed=0
while [ $# -gt 0 ]; do [ "$1" = "--seed" ] && seed=$2; shift; done
summary() { echo "{\"errors\": $1, \"run\": {\"outcome\": \"$2\", \"kills\": 0}, \"profile\": {\"saved\": $3, \"distance\": 0, \"kills\": 0, \"looted\": 0, \"gold\": 0, \"stock\": []}}"; }
case $seed in
  1) summary 0 running false ;;
  2) kill -SEGV $$ ;;
  3) echo "==1==ERROR: AddressSanitizer: heap-use-after-free on address 0x1" >&2; exit 1 ;;
  4) echo "ERROR: clProfileManager::mSaveData -> Exception: disk full" >&2; summary 1 death false ;;
esac
)";

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(Soak, EachFaultIsCountedInItsColumn) {
    test::TempFolder folder;
    const std::string program = folder.file("stand-in");
    std::ofstream(program) << kStandIn;
    ::chmod(program.c_str(), 0755);
    const test::ProgramRun run = test::runProgram(std::string(SHAMBLE_SOURCE_DIR) + "/tools/soak",
                                                  {"--binary", program, "--assets", folder.path(), "--trips", "4", "--jobs", "2"});
    EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
    std::istringstream lines(run.out);
    std::vector<std::string> head, all;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("trips  crashes") != std::string::npos) head = words(line);
        if (line.rfind("all ", 0) == 0) all = words(line);
    }
    // trips, crashes (the signal and the sanitizer's exit), hangs, sanitizer, ERROR lines, then
    // the outcomes death, decision, trip_end, running, then unsaved and disk differs.
    ASSERT_EQ(head.size(), 13u) << run.out;  // two headings are two words each
    const std::vector<std::string> expected = {"all", "4", "2", "0", "1", "1", "1", "0", "0", "1", "1", "1"};
    EXPECT_EQ(all, expected) << run.out;
}

}  // namespace
