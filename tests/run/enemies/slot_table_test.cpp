// The slot table against what reads it: the pool the factory builds, the classes the templates
// make for each kind, and the pattern letters the reader and the checker use.
#include "run/enemies/slot_table.h"

#include <gtest/gtest.h>

#include <string>

#include "core/generic_holder.h"
#include "run/bullet.h"
#include "run/enemies/coin.h"
#include "run/enemies/enemy_a.h"
#include "run/enemies/enemy_b.h"
#include "run/enemies/enemy_d.h"
#include "run/enemies/enemy_f.h"
#include "run/enemies/enemy_g.h"
#include "run/enemies/enemy_h.h"
#include "run/enemies/enemy_i.h"
#include "run/enemies/enemy_j.h"
#include "run/enemies/enemy_m.h"
#include "run/enemies/pattern_check.h"
#include "run/enemies/power_up.h"
#include "run/run_fixture.h"
#include "run/throwable.h"

namespace {

using enemies::SlotKind;
using Defs = clPatternDefs;

// Needed where real objects are inspected; the letter tests below use the table, the reader and
// the checker without a pool.
class SlotTable : public testing_run::RunFixture {
protected:
    void SetUp() override {
        buildRoad();
        buildEngine();
        frames(1);  // the engine builds the pool on its first frame
    }
};

// Whether the object a slot's template made is of the class its kind stands for.
bool classFitsKind(const clEnemyBase* e, SlotKind kind) {
    // dynamic_cast also accepts classes derived from the one named, and gives null for a null
    // pointer, so a missing object fits no kind. Kinds that cover several classes accept any one
    // of them.
    switch (kind) {
        case SlotKind::Shot: return dynamic_cast<const clBullet*>(e) || dynamic_cast<const clThrowable*>(e);
        case SlotKind::Crate: return dynamic_cast<const clCoin*>(e);
        case SlotKind::AmmoBox: return dynamic_cast<const clPowerUp*>(e);
        case SlotKind::Zombie: return dynamic_cast<const clEnemy_A*>(e);
        case SlotKind::Hazard:
            return dynamic_cast<const clEnemy_B*>(e) || dynamic_cast<const clEnemy_D*>(e) ||
                   dynamic_cast<const clEnemy_F*>(e) || dynamic_cast<const clEnemy_I*>(e) || dynamic_cast<const clEnemy_J*>(e);
        case SlotKind::AirStrike: return dynamic_cast<const clEnemy_G*>(e);
        case SlotKind::Boss: return dynamic_cast<const clEnemy_H*>(e) || dynamic_cast<const clEnemy_M*>(e);
    }
    return false;
}

TEST_F(SlotTable, ThePoolHoldsEveryRowsCountOfItsClass) {
    ASSERT_EQ(factory()->mSlotCount(), enemies::kSlotCount);
    int total = 0;
    for (int slot = 0; slot < enemies::kSlotCount; ++slot) {
        const enemies::SlotRow& row = enemies::kSlots[static_cast<std::size_t>(slot)];
        // Stops the test on a wrong size, because the loop below walks poolSize objects from the
        // slot's start and would otherwise run into the next slot's objects.
        ASSERT_EQ(factory()->mSlotSize(slot), row.poolSize) << row.templatePath;
        const int start = factory()->enemyTypeStartingIndexes[static_cast<std::size_t>(slot)];
        for (int i = start; i < start + row.poolSize; ++i) {
            const clEnemyBase* e = factory()->GetEnemy(i);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->factoryType, slot) << row.templatePath;
            EXPECT_TRUE(classFitsKind(e, row.kind)) << row.templatePath << " is not of its row's kind";
        }
        total += row.poolSize;
    }
    // The slots together must account for the whole pool, with no object left outside a row.
    EXPECT_EQ(factory()->mEnemyCount(), total);
}

// Takes each letter in both directions: from letter to lane and back, then through a whole library
// text. A letter added to the table but not understood by the reader fails here.
TEST(SlotLetters, EveryLetterPlacesItsSlotAndIsWrittenBack) {
    int lettered = 0;
    for (int slot = 0; slot < enemies::kSlotCount; ++slot) {
        const char letter = enemies::kSlots[static_cast<std::size_t>(slot)].letter;
        clPatternReader::stLane lane;
        if (letter == enemies::kNoLetter) {
            // Nothing can write a slot no pattern places.
            EXPECT_EQ(clPatternReader::mSymbolFor(Defs::NI_ENMY, slot, 0), '?') << slot;
            continue;
        }
        ++lettered;
        ASSERT_TRUE(clPatternReader::mLaneFor(letter, lane)) << letter;
        EXPECT_EQ(lane.instruction, Defs::NI_ENMY);
        EXPECT_EQ(lane.slot, slot) << letter;
        EXPECT_EQ(clPatternReader::mSymbolFor(lane.instruction, lane.slot, lane.param), letter);
        // Read from a library's text as a designer writes it, the lane is that slot.
        const std::string text = "shamble-patterns 1\nblock EASY\npattern one\n row ..." + std::string(1, letter) + "...\nend\n";
        const Defs::stAllPatterns read = testing_run::library(text, true);
        ASSERT_EQ(read.pAllPatterns[Defs::EASY].pPattern.size(), 1u) << letter;
        // Three dots come before the letter in the text, which puts it in lane 3.
        EXPECT_EQ(read.pAllPatterns[Defs::EASY].pPattern[0][0].nodeParamA[3], slot) << letter;
    }
    // If no row had a letter, the loop would skip every slot and pass without having tested one.
    EXPECT_GT(lettered, 0);
    // The box's kinds have letters of their own, and come back as themselves.
    for (char letter : {'m', 's', 'p'}) {
        clPatternReader::stLane lane;
        ASSERT_TRUE(clPatternReader::mLaneFor(letter, lane));
        EXPECT_EQ(lane.slot, Defs::NP_POWR);
        EXPECT_EQ(clPatternReader::mSymbolFor(lane.instruction, lane.slot, lane.param), letter);
    }
}

// Builds a library by hand for each slot, holding one EASY pattern of one row with that slot in
// lane 3. Going round the reader matters, since slots without a letter cannot be written as text.
TEST(SlotLetters, ThePatternCheckerAcceptsExactlyTheLetteredSlots) {
    for (int slot = 0; slot < enemies::kSlotCount; ++slot) {
        Defs::stAllPatterns library;
        // Creates all the blocks up front, as the lines below index straight into EASY.
        library.pAllPatterns.resize(Defs::cPATTERN_TYPE_COUNT);
        Defs::stStepperPattern row;
        row.nodeInstruction[3] = Defs::NI_ENMY;
        row.nodeParamA[3] = slot;
        library.pAllPatterns[Defs::EASY].pPattern.push_back({row});
        library.pAllPatterns[Defs::EASY].pNames.push_back("one");
        const clPatternCheck::stReport report = clPatternCheck::mCheck(library);
        bool refused = false;
        // Looks for this one message instead of any failure at all, because so small a library
        // breaks other rules too: a single EASY pattern is fewer than the 8 the checker wants.
        for (const std::string& f : report.failures) refused = refused || f.find("may not be placed by a pattern") != std::string::npos;
        EXPECT_EQ(refused, enemies::kSlots[static_cast<std::size_t>(slot)].letter == enemies::kNoLetter) << slot;
    }
}

}  // namespace
