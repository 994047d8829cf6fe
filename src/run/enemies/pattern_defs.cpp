/*
 * Holds the loaded pattern library and the shuffle lists that go with it. mLoadPatternDefs reads
 * the text file, has it parsed and hands the result to mSetPatternData, which replaces the library
 * and sizes a list each for the easy, medium and hard blocks. mPatternMixer fills such a list with
 * a random order; until then its entries are zero.
 */
#include "run/enemies/pattern_defs.h"

#include "engine/backends/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "run/enemies/pattern_reader.h"
#include "run/enemies/slot_table.h"

namespace {
using Defs = clPatternDefs;
using enemies::slotOfTemplate;
// The slots patterns name are rows of the slot table.
static_assert(Defs::NP_COIN == slotOfTemplate("Enemies/Coin"));
// A moved row in the slot table breaks the build here, where it would otherwise make patterns
// place the wrong object.
static_assert(Defs::NP_POWR == slotOfTemplate("Enemies/PowerUp"));
static_assert(Defs::NP_EN_A == slotOfTemplate("Enemies/Enemy_A"));
static_assert(Defs::NP_EN_B == slotOfTemplate("Enemies/Enemy_B"));
static_assert(Defs::NP_EN_C == slotOfTemplate("Enemies/Enemy_C"));
static_assert(Defs::NP_EN_D == slotOfTemplate("Enemies/Enemy_D"));
static_assert(Defs::NP_EN_E == slotOfTemplate("Enemies/Enemy_E"));
static_assert(Defs::NP_EN_F == slotOfTemplate("Enemies/Enemy_F"));
static_assert(Defs::NP_EN_K == slotOfTemplate("Enemies/Enemy_K"));
static_assert(Defs::NP_EN_L == slotOfTemplate("Enemies/Enemy_L"));
static_assert(Defs::NP_EN_H == slotOfTemplate("Enemies/Enemy_H"));
}  // namespace

clPatternDefs::stAllPatterns clPatternDefs::pPatternData;
std::vector<int> clPatternDefs::lstEasyIndexShuffle;
std::vector<int> clPatternDefs::lstMediumIndexShuffle;
std::vector<int> clPatternDefs::lstHardIndexShuffle;
const std::array<clPatternDefs::stPatternSequence, 3> clPatternDefs::cPAT_SEQ_COINS_AFTER_BOSS{
    stPatternSequence(COINS, 0), stPatternSequence(COINS, 3), stPatternSequence(COINS, 0)};
int clPatternDefs::pLoadCalls = 0;

void clPatternDefs::mLoadPatternDefs() {
    ++pLoadCalls;
    std::string text;
    stAllPatterns data;
    // After a failed read the empty data is still passed on below, so the run gets empty blocks
    // and not the old library.
    if (!engine::resources().readText(std::string(cPATH_FILE_LOAD) + ".txt", text)) {
        engine::log().error("Pattern library not found: " + std::string(cPATH_FILE_LOAD) +
                              ".txt; the road stays empty");
    } else {
        std::vector<clPatternReader::stProblem> problems;
        clPatternReader::mRead(text, data, problems);
        for (const auto& problem : problems) {
            if (problem.pError) {
                engine::log().error("PatternDefs " + problem.pText);
            } else {
                engine::log().warning("PatternDefs " + problem.pText);
            }
        }
    }
    mSetPatternData(std::move(data));
}

void clPatternDefs::mSetPatternData(stAllPatterns aData) {
    // The run relies on five blocks; missing ones stay empty and place nothing.
    if (aData.pAllPatterns.size() < cPATTERN_TYPE_COUNT) aData.pAllPatterns.resize(cPATTERN_TYPE_COUNT);
    pPatternData = std::move(aData);
    // mCount reads pPatternData, so the lists can be sized only after it is replaced.
    lstEasyIndexShuffle.assign(static_cast<std::size_t>(mCount(EASY)), 0);
    lstMediumIndexShuffle.assign(static_cast<std::size_t>(mCount(MEDIUM)), 0);
    lstHardIndexShuffle.assign(static_cast<std::size_t>(mCount(HARD)), 0);
}

int clPatternDefs::mCount(int aType) {
    // Out-of-range types count as empty, which also covers the time before a load.
    if (aType < 0 || aType >= static_cast<int>(pPatternData.pAllPatterns.size())) return 0;
    return static_cast<int>(pPatternData.pAllPatterns[static_cast<std::size_t>(aType)].pPattern.size());
}

// Draws indexes without putting them back, so each one appears once and the old content does not
// matter. With four entries, draws of 2, 0, 1, 0 give 2, 0, 3, 1. A list of one is left alone: the
// zero from mSetPatternData is already its right index.
void clPatternDefs::mPatternMixer(std::vector<int>& aPattern) {
    const int count = static_cast<int>(aPattern.size());
    if (count < 2) return;
    // Work list on the stack: the hard list is remixed during a run, which must not allocate.
    constexpr int cMAX_INLINE = 256;
    std::array<int, cMAX_INLINE> work{};
    const int n = count < cMAX_INLINE ? count : cMAX_INLINE;
    for (int i = 0; i < n; ++i) work[static_cast<std::size_t>(i)] = i;
    engine::Random& rng = engine::random();
    // Reseeds the generator that engine::random() hands out, so later draws from it follow from
    // this seed too. Two lists of equal length mixed within one tick get the same order.
    rng.setSeed(static_cast<std::uint32_t>(engine::backends::clock().localTicks() & 0xffffffff));
    int left = n;
    for (int i = 0; i < n; ++i) {
        int r = rng.range(0, left);
        aPattern[static_cast<std::size_t>(i)] = work[static_cast<std::size_t>(r)];
        // Closes the gap so the indexes not yet drawn stay together at the front, in the part the
        // next draw covers.
        for (int k = r; k + 1 < left; ++k) work[static_cast<std::size_t>(k)] = work[static_cast<std::size_t>(k + 1)];
        --left;
    }
    for (int i = n; i < count; ++i) aPattern[static_cast<std::size_t>(i)] = i;  // beyond the work list: in order
}

std::string_view clPatternDefs::mTypeName(int aType) {
    switch (aType) {
        case EASY: return "EASY";
        case MEDIUM: return "MEDIUM";
        case HARD: return "HARD";
        case COINS: return "COINS";
        case TUTORIAL: return "TUTORIAL";
        default: return "UNKNOWN";
    }
}

// Afterwards mCount gives 0 for every type until a library is set again.
void clPatternDefs::mResetStatics() {
    pPatternData = {};
    lstEasyIndexShuffle.clear();
    lstMediumIndexShuffle.clear();
    lstHardIndexShuffle.clear();
    pLoadCalls = 0;
}
