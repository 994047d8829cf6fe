/*
 * Judges a pattern library and writes the verdict as text. mCheck goes through the blocks, counts
 * the slots each pattern uses, asks mPassable whether a runner gets through at the speed from
 * mPhaseSpeed, and gathers broken rules as messages instead of stopping at the first. mFormat then
 * turns the finished report into text. The search treats the road as a row of narrow cells and
 * follows which of them the runner can be in.
 */
#include "run/enemies/pattern_check.h"

#include <algorithm>
#include <bitset>
#include <cmath>

#include "run/enemies/enemy_factory.h"
#include "run/enemies/pattern_reader.h"
#include "run/enemies/templates.h"
#include "run/jumper.h"
#include "run/road/maestro.h"
#include "run/road/road_manager.h"

namespace {
using Defs = clPatternDefs;

constexpr float kCell = 0.1f;  // sideways resolution of the search
// Sample points run from cPLAYER_MIN_X upward, kCell apart; the extra one counts the starting
// edge.
constexpr int kCells = static_cast<int>((clJumper::cPLAYER_MAX_X - clJumper::cPLAYER_MIN_X) / kCell) + 1;
constexpr float kRunnerWidth = 1.4f;
constexpr float kRunnerDepth = 1.0f;
constexpr float kRowSpacing = 2.0f;
constexpr float kDepthStep = 0.25f;
// A pattern places what has a letter (the zombie boss among them; the truck comes with the
// boss phase).
bool placedByPatterns(int slot) {
    // isSlot has to come first, since it keeps a bad slot number from indexing kSlots.
    return enemies::isSlot(slot) && enemies::kSlots[static_cast<std::size_t>(slot)].letter != enemies::kNoLetter;
}

// The hazards a pattern stands on the road; the flying ones are not placed.
bool blocksTheRunner(int slot) { return placedByPatterns(slot) && enemies::slotIs(slot, enemies::SlotKind::Hazard); }

float laneX(int lane) { return clMaestro::GetLaneX(lane); }

// Box centre and half sizes on the road, already widened by the runner's own size so the runner
// can be treated as a point.
struct Obstacle {
    float x, z, halfWidth, halfDepth;
};
}  // namespace

float clPatternCheck::mPhaseSpeed(int aType) {
    switch (aType) {
        case Defs::MEDIUM: return 1.3f;
        case Defs::HARD:
        case Defs::COINS: return 1.4f;
        default: return 1.2f;
    }
}

// Sweeps a set of reachable cells up the pattern: at each depth the set first spreads by the
// runner's sideways reach, then loses the cells an obstacle covers. An empty set means no path. A
// pattern without standing hazards passes.
bool clPatternCheck::mPassable(const Defs::stPattern& aPattern, float aRunSpeed) {
    const int rows = static_cast<int>(aPattern.size());
    std::vector<Obstacle> obstacles;
    for (int i = 0; i < rows; ++i) {
        // The last row of the list is met first: of three rows, index 2 lies at depth 0 and index
        // 0 at depth 4.
        const int ladderRow = rows - 1 - i;
        const auto& row = aPattern[static_cast<std::size_t>(i)];
        for (int lane = 0; lane < Defs::cLANES; ++lane) {
            const auto l = static_cast<std::size_t>(lane);
            if (row.nodeInstruction[l] != Defs::NI_ENMY || !blocksTheRunner(row.nodeParamA[l])) continue;
            const engine::Vec3 size = enemies::slotSize(row.nodeParamA[l]);
            // A hazard 2.0 wide gets a half width of (2.0 + 1.4) / 2 = 1.7. The added runner depth
            // makes each half depth at least 0.5, so steps of 0.25 cannot skip a thin obstacle.
            obstacles.push_back({laneX(lane), kRowSpacing * static_cast<float>(ladderRow),
                                 (size.x + kRunnerWidth) * 0.5f, (size.z + kRunnerDepth) * 0.5f});
        }
    }
    // The runner sweeps up through the pattern; between samples it can move this many cells.
    const float roadSpeed = -clRoadManager::cDEFAULT_ROAD_SCROLL_SPEED * aRunSpeed;
    // cMAX_DELTA_X is taken as a move per frame at 60 frames a second. If the road speed were 10
    // and the delta 0.25, one step would last 0.025 s and allow 0.375 sideways, which rounds down
    // to 3 cells.
    const float stepTime = kDepthStep / roadSpeed;
    const float sideways = clJumper::cMAX_DELTA_X * 60.0f * stepTime;
    const int reach = std::max(0, static_cast<int>(std::floor(sideways / kCell)));
    std::bitset<kCells> reachable;
    reachable.set();
    const float lastZ = kRowSpacing * static_cast<float>(rows) + 4.0f;
    // Starts 4 before the first row met and ends 6 past the centre of the last, so obstacles
    // reaching beyond their row are met too.
    for (float z = -4.0f; z <= lastZ; z += kDepthStep) {
        std::bitset<kCells> spread = reachable;
        // The shifts start from reachable, not from spread, so the runner moves at most reach
        // cells per step. Bits shifted past either end fall off, which keeps it between its
        // limits.
        for (int k = 1; k <= reach; ++k) spread |= (reachable << static_cast<std::size_t>(k)) | (reachable >> static_cast<std::size_t>(k));
        for (const Obstacle& o : obstacles) {
            if (std::fabs(z - o.z) >= o.halfDepth) continue;
            for (int c = 0; c < kCells; ++c) {
                const float x = clJumper::cPLAYER_MIN_X + kCell * static_cast<float>(c);
                if (std::fabs(x - o.x) < o.halfWidth) spread.reset(static_cast<std::size_t>(c));
            }
        }
        reachable = spread;
        if (reachable.none()) return false;
    }
    return true;
}

clPatternCheck::stReport clPatternCheck::mCheck(const Defs::stAllPatterns& aLibrary) {
    stReport report;
    auto fail = [&](const std::string& text) { report.failures.push_back(text); };
    if (static_cast<int>(aLibrary.pAllPatterns.size()) < Defs::cPATTERN_TYPE_COUNT) fail("fewer than 5 blocks");
    // Per slot, the most any single pattern uses, to check three at once against the pool.
    std::array<std::vector<int>, clEnemyFactory::cSLOT_COUNT> perPattern;
    for (int t = 0; t < static_cast<int>(aLibrary.pAllPatterns.size()) && t < Defs::cPATTERN_TYPE_COUNT; ++t) {
        const auto& block = aLibrary.pAllPatterns[static_cast<std::size_t>(t)];
        stBlockResult result;
        result.type = t;
        result.speed = mPhaseSpeed(t);
        for (std::size_t p = 0; p < block.pPattern.size(); ++p) {
            const auto& pattern = block.pPattern[p];
            stPatternResult pr;
            pr.name = p < block.pNames.size() ? block.pNames[p] : std::to_string(p);
            pr.rows = static_cast<int>(pattern.size());
            std::array<int, clEnemyFactory::cSLOT_COUNT> use{};
            for (const auto& row : pattern) {
                for (int lane = 0; lane < Defs::cLANES; ++lane) {
                    const auto l = static_cast<std::size_t>(lane);
                    if (row.nodeInstruction[l] != Defs::NI_ENMY) continue;
                    const int slot = row.nodeParamA[l];
                    // A slot turned down here must not go on to the counts, because its number may
                    // lie outside the use array.
                    if (!placedByPatterns(slot)) {
                        fail(std::string(Defs::mTypeName(t)) + " " + pr.name + ": slot " + std::to_string(slot) +
                             " may not be placed by a pattern");
                        continue;
                    }
                    if (slot == Defs::NP_POWR && (row.nodeParamB[l] < -1 || row.nodeParamB[l] > 2)) {
                        fail(std::string(Defs::mTypeName(t)) + " " + pr.name + ": box parameter out of -1..2");
                    }
                    ++use[static_cast<std::size_t>(slot)];
                    ++pr.objects;
                }
            }
            if (use[clEnemyFactory::cENEMY_J] > 1) fail(std::string(Defs::mTypeName(t)) + " " + pr.name + ": more than one tank");
            for (std::size_t s = 0; s < use.size(); ++s) {
                result.slotUse[s] += use[s];
                // Pool counts leave the tutorial out; each other pattern adds one entry per slot,
                // zeros included.
                if (t != Defs::TUTORIAL) perPattern[s].push_back(use[s]);
            }
            pr.passable = mPassable(pattern, result.speed);
            if (!pr.passable) {
                fail(std::string(Defs::mTypeName(t)) + " " + pr.name + ": no way through at run speed " +
                     std::to_string(result.speed).substr(0, 3));
            }
            result.patterns.push_back(pr);
        }
        report.blocks.push_back(result);
    }
    // Smallest number of patterns per block, indexed by block type, so the order must follow the
    // type numbers.
    const int minimum[Defs::cPATTERN_TYPE_COUNT] = {8, 13, 8, 4, 8};
    for (int t = 0; t < Defs::cPATTERN_TYPE_COUNT; ++t) {
        const int count = Defs::cPATTERN_TYPE_COUNT <= static_cast<int>(aLibrary.pAllPatterns.size())
                              ? static_cast<int>(aLibrary.pAllPatterns[static_cast<std::size_t>(t)].pPattern.size())
                              : 0;
        if (count < minimum[t]) {
            fail("block " + std::string(Defs::mTypeName(t)) + " has " + std::to_string(count) + " patterns, fewer than " +
                 std::to_string(minimum[t]));
        }
        if (t == Defs::TUTORIAL && count > 8) fail("block TUTORIAL has more than the tutorial's 8 lessons");
    }
    for (std::size_t s = 0; s < perPattern.size(); ++s) {
        auto& uses = perPattern[s];
        // Sorting through reverse iterators puts the largest counts first. Counts of 5, 2, 4 and 1
        // give 5 + 4 + 2 = 11, which fails against a pool of 10.
        std::sort(uses.rbegin(), uses.rend());
        int worst = 0;
        for (std::size_t i = 0; i < uses.size() && i < 3; ++i) worst += uses[i];
        report.poolNeed[s] = worst;
        if (worst > enemies::kSlots[s].poolSize) {
            fail("slot " + std::to_string(s) + ": three patterns can need " + std::to_string(worst) + " objects, the pool keeps " +
                 std::to_string(enemies::kSlots[s].poolSize));
        }
    }
    return report;
}

// Writes a line per block, the pool figures, the failures and last the verdict, which depends on
// the failures list alone.
std::string clPatternCheck::mFormat(const stReport& aReport) {
    std::string out;
    for (const stBlockResult& block : aReport.blocks) {
        int objects = 0, passable = 0, minRows = 99, maxRows = 0;
        for (const auto& p : block.patterns) {
            objects += p.objects;
            passable += p.passable ? 1 : 0;
            minRows = std::min(minRows, p.rows);
            maxRows = std::max(maxRows, p.rows);
        }
        out += std::string(Defs::mTypeName(block.type)) + ": " + std::to_string(block.patterns.size()) + " patterns";
        // An empty block prints no row range, so the starting values 99 and 0 stay out of the
        // text.
        if (!block.patterns.empty()) out += ", rows " + std::to_string(minRows) + "-" + std::to_string(maxRows);
        out += ", objects " + std::to_string(objects) + " (";
        bool first = true;
        for (std::size_t s = 0; s < block.slotUse.size(); ++s) {
            if (!block.slotUse[s]) continue;
            const char symbol = clPatternReader::mSymbolFor(Defs::NI_ENMY, static_cast<int>(s), static_cast<int>(s) == Defs::NP_POWR ? -1 : 0);
            out += std::string(first ? "" : " ") + symbol + " " + std::to_string(block.slotUse[s]);
            first = false;
        }
        char speed[16];
        std::snprintf(speed, sizeof speed, "%.1f", block.speed);
        out += "), passable " + std::to_string(passable) + "/" + std::to_string(block.patterns.size()) + " at run speed " + speed + "\n";
    }
    out += "pool: need/keep per slot over three patterns:";
    for (std::size_t s = 0; s < aReport.poolNeed.size(); ++s) {
        if (aReport.poolNeed[s] == 0) continue;
        // An entry such as 7:11/10 says slot 7 may need 11 objects while the pool keeps 10.
        // Tutorial use is not in these numbers.
        out += " " + std::to_string(s) + ":" + std::to_string(aReport.poolNeed[s]) + "/" + std::to_string(enemies::kSlots[s].poolSize);
    }
    out += "\n";
    for (const std::string& f : aReport.failures) out += "FAIL: " + f + "\n";
    out += aReport.failures.empty() ? "patterns: ok\n" : "patterns: " + std::to_string(aReport.failures.size()) + " problem(s)\n";
    return out;
}
