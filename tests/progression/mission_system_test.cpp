// The missions: "ms.dat" on disk, the rules, the event report with its scan ranges, the
// completion event a frame later, per-run and lasting progress across a restart, the switch,
// and the banner queue.
#include "progression/mission_system.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <iterator>

#include "core/game_data.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/sprite_renderer.h"
#include "engine/storage.h"
#include "engine/world_text.h"
#include "progression/mission_callbacks.h"
#include "progression/mission_switch.h"
#include "test_support.h"
#include "ui/menu_color_fader.h"
#include "ui/menu_kit.h"
#include "ui/mission_feedback.h"

namespace {

using Defs = clMissionDefs;
using MS = clMissionSystem;
using Banner = clMissionSystem::clIngameAchievementDisplayData;

// Reads the whole file in binary, so no byte is translated. A file that cannot be opened gives an
// empty vector, which is why the tests that go on to index the bytes assert the size of 804 first.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever stood at the path. An empty vector leaves a file of length zero, which is how
// the tests make an empty save.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Reads four bytes with the lowest first, starting from the highest so that each shift makes room
// for the next: 64 00 00 00 in hex gives 100. The sum is built unsigned, so a top byte of FF does
// not shift into a sign bit. The offset is not checked; offset + 3 must lie inside the vector.
std::int32_t int32At(const std::vector<std::uint8_t>& bytes, std::size_t offset) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

// The inverse of int32At: the lowest byte goes first, and -1 becomes four bytes of FF. It
// overwrites in place and does not grow the vector, so the vector must already reach offset + 3.
void putInt32(std::vector<std::uint8_t>& bytes, std::size_t offset, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[offset + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Runs the mission system in a test runtime with its own save folder. Slots, scan ranges and
// stored status are static members, so they outlive a system's node; a second make() in the same
// test therefore plays a restart, with "ms.dat" carrying the progress across.
class Missions : public test::RuntimeTest {
protected:
    Missions() {
        // Statics live as long as the test program, so progress and switches from an earlier test
        // would otherwise be visible here.
        resetGameStatics();
        // The banner is built from a template looked up by name. It has to be registered under the
        // name that make() puts in pFeedbackTemplate, or a completion could not show its banner.
        rt().templates().add(std::string(clMissionFeedback::cTEMPLATE),
                             [](engine::Scene& s) { return clMissionFeedback::mBuildTemplate(s); });
    }
    // A mission system as the first scene has it: created switched off.
    MS& make() {
        // The old system must be gone before the next is created, and the step gives the
        // destruction its frame. The tests write "ms.dat" before calling make(), so taking down
        // the old system must also leave that file as it is.
        if (MS* old = MS::GetInstance()) {
            old->node().destroy();
            step();
        }
        engine::Node* node = scene().createNode("MissionSystem");
        // Adding the component is what loads "ms.dat", or creates it: tests look at the file and
        // the stored status right after make(), with no step between when there was no earlier
        // system. Anything the load should find must therefore be on disk before this.
        MS* system = node->addComponent<MS>();
        system->pFeedbackTemplate = std::string(clMissionFeedback::cTEMPLATE);
        return *system;
    }
    // Switching on comes after the load, because the slots are set up from the stored status at
    // that moment. Called twice in a test, it restarts the game with the missions on.
    MS& makeOn() {
        MS& system = make();
        MS::SetMissionSystemActive(true);
        return system;
    }
    std::string file() const { return saveFolder_.file("ms.dat"); }
    const Defs::stMissionData& slot(int i) { return MS::missionSlots[static_cast<std::size_t>(i)]; }
    // Lets a test put a slot into a state that would take many reports to reach, such as 9 of 10
    // completions. Once the system is on, the slot index equals the mission's row.
    Defs::stMissionData& slotRef(int i) { return MS::missionSlots[static_cast<std::size_t>(i)]; }
};

TEST_F(Missions, AFreshFolderGetsAFileOfZerosAndTheSwitchedOffSystemAnswersNothing) {
    make();
    const std::vector<std::uint8_t> bytes = readFile(file());
    // 804 bytes are a version of 4 bytes and 100 entries of 8: 4 + 100 * 8. The file has room for
    // 100 entries although there are fewer missions.
    ASSERT_EQ(bytes.size(), 804u);
    EXPECT_EQ(int32At(bytes, 0), 1);
    for (std::size_t i = 4; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], 0) << "byte " << i;
    // -1 means that no mission was concerned by the report. The amount of 1000 is large enough to
    // show up in a slot if it were counted after all.
    for (int e = 0; e < Defs::KNOWN_MISSION_EVENT_TYPES_COUNT; ++e) {
        EXPECT_EQ(MS::NotifyMissionEvent(e, 1000, nullptr), -1) << "event " << e;
    }
    // Off, the slots hold no mission (not mission 0) and nothing was counted.
    for (const Defs::stMissionData& s : MS::missionSlots) {
        EXPECT_EQ(s.missionID, -1);
        EXPECT_EQ(s.slotActive, 0);
        EXPECT_EQ(s.executedAmount, 0);
    }
    EXPECT_FALSE(MS::GetInstance()->MissionsAcomplished());
}

TEST_F(Missions, EventIdsOutsideTheKnownOnesAreNotRelevant) {
    makeOn();
    // The list takes both sides of the known range and the smallest int, written as a subtraction
    // because 2147483648 does not fit an int literal. Such an id must be turned away before it is
    // used as an index into the scan tables.
    for (int e : {-1, 15, 16, 1000, -2147483647 - 1}) EXPECT_EQ(MS::NotifyMissionEvent(e, 1, nullptr), -1) << e;
}

TEST_F(Missions, SwitchingOnLaterSetsUpTheSlots) {
    make();
    // This report comes while the system is off and must leave no trace: after the counted one
    // below, row 38 stands at 1, not 2.
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_PLAY_GAME, 1, nullptr), -1);
    MS::SetMissionSystemActive(true);
    // Every mission has its slot; those out of this game's reach never listen.
    for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
        EXPECT_EQ(slot(i).missionID, i);
        EXPECT_EQ(slot(i).slotActive, Defs::mIsPlayable(i) ? 1 : 0) << i;
    }
    // 0 means that at least one mission was touched but none completed; a completion would answer
    // 1.
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_PLAY_GAME, 1, nullptr), 0);
    EXPECT_EQ(slot(38).executedAmount, 1);
    // Off again: nothing counts, and on once more the progress is still there.
    MS::SetMissionSystemActive(false);
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_PLAY_GAME, 1, nullptr), -1);
    MS::SetMissionSystemActive(true);
    // Still 1: the report made while off was not added, and switching on again did not start the
    // slot from zero.
    EXPECT_EQ(slot(38).executedAmount, 1);
}

// A report looks at the rows between its event's start and end index, so all rows of one event
// must stand next to each other in the definitions. A new mission placed away from its event's run
// would either be missed or pull foreign rows into the range.
TEST_F(Missions, TheScanRangesCoverEachEventsRun) {
    makeOn();
    for (int e = 0; e < Defs::KNOWN_MISSION_EVENT_TYPES_COUNT; ++e) {
        const int from = MS::missionClassScanStartIndex[static_cast<std::size_t>(e)];
        const int to = MS::missionClassScanEndIndex[static_cast<std::size_t>(e)];
        for (int i = 0; i < Defs::MISSION_COUNT; ++i) {
            // Both ends belong to the range. An event without missions needs a range that holds no
            // row, such as a start greater than its end.
            const bool inside = i >= from && i <= to;
            // Comparing the two truth values checks both directions at once: no row of the event
            // lies outside its range, and no row of another event lies inside.
            EXPECT_EQ(Defs::missionDefinitions[static_cast<std::size_t>(i)].missionEvent == e, inside)
                << "event " << e << " mission " << i;
        }
    }
}

TEST_F(Missions, StatusRoundTripsAtItsOffsets) {
    MS& system = make();
    MS::pProfilesMissionData.pVersion = 7;
    // In memory the completed flag comes first and the amount second, the reverse of their order
    // in the file. Mixing up the two would swap 1 and 100 here.
    MS::pProfilesMissionData.pStatus[0] = {1, 100};
    MS::pProfilesMissionData.pStatus[30] = {0, 999};
    MS::pProfilesMissionData.pStatus[99] = {1, -5};
    ASSERT_TRUE(system.mSaveData());
    const std::vector<std::uint8_t> bytes = readFile(file());
    ASSERT_EQ(bytes.size(), 804u);
    EXPECT_EQ(int32At(bytes, 0), 7);
    EXPECT_EQ(int32At(bytes, 4), 100);           // executed, then completed
    EXPECT_EQ(int32At(bytes, 8), 1);
    // Entry i has its amount at 4 + 8 * i and its flag at 8 + 8 * i. For entry 30 that is 244 and
    // 248; for entry 99 it is 796 and 800, so the last flag ends exactly at 804.
    EXPECT_EQ(int32At(bytes, 4 + 8 * 30), 999);
    EXPECT_EQ(int32At(bytes, 8 + 8 * 30), 0);
    // Saving writes the -5 as it stands. Holding values to their range is the work of the load, as
    // the reads after the restart show.
    EXPECT_EQ(int32At(bytes, 4 + 8 * 99), -5);
    EXPECT_EQ(int32At(bytes, 8 + 8 * 99), 1);

    make();  // a restart reads it back
    EXPECT_EQ(MS::pProfilesMissionData.pVersion, 7);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[0].pExecutedAmount, 100);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[0].pCompleted, 1);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[30].pExecutedAmount, 999);
    // Entry 99 lies past the missions: nothing there is a mission's, so it reads as 0.
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[99].pExecutedAmount, 0);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[99].pCompleted, 0);
    // Mission 0 is the one that counts. The flag stored for entry 99 was dropped by the load and
    // adds nothing.
    EXPECT_EQ(MS::GetMissionsAcomplishedCount(), 1);
}

TEST_F(Missions, ImpossibleStoredValuesAreHeldToTheirMeaningWithOneWarning) {
    // An offset of the form 4 + 8 * i is an amount and 8 + 8 * i a completed flag. The first seven
    // cases are changed by the load and the last two are kept, which is where the 7 in the log
    // checks comes from; a new case must keep the two in step.
    struct Case {
        std::size_t offset;
        std::int32_t stored, loaded;
    };
    const Case cases[] = {
        {8 + 8 * 2, 7, 0},                                                  // completed is 0 or 1
        {8 + 8 * 3, std::numeric_limits<std::int32_t>::max(), 0},
        {8 + 8 * 4, -1, 0},
        {4 + 8 * 5, -1, 0},                                                 // a count is never negative
        {4 + 8 * 6, std::numeric_limits<std::int32_t>::min(), 0},
        {4 + 8 * 60, 12, 0},                                                // past the 53 missions
        {8 + 8 * 70, 1, 0},
        // What play gives stays: a lasting count past its target, a done mission.
        {4 + 8 * 30, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {8 + 8 * 31, 1, 1},
    };
    std::vector<std::uint8_t> bytes(804, 0);
    putInt32(bytes, 0, 1);
    for (const Case& c : cases) putInt32(bytes, c.offset, c.stored);
    writeFile(file(), bytes);
    MS& system = make();
    // The seven values share one warning with their number in it, while the detail goes to one
    // debug line per value. The file has its full length, so no error is logged.
    EXPECT_EQ(log().warningCount(), 1);
    EXPECT_EQ(log().countContaining("WARNING: clMissionSystem::mLoadData -> 7 values out of range held to their meaning"), 1);
    EXPECT_EQ(log().countContaining("DEBUG: clMissionSystem::mLoadData -> value out of range: "), 7);
    EXPECT_EQ(log().errorCount(), 0);
    // Saving after the load shows that the held values, not the stored ones, go back to disk.
    ASSERT_TRUE(system.mSaveData());
    const std::vector<std::uint8_t> saved = readFile(file());
    for (const Case& c : cases) EXPECT_EQ(int32At(saved, c.offset), c.loaded) << c.offset;
    log().clear();
    // Loading the saved file again must be quiet. This shows that the held values are themselves
    // in range, so the warning does not come back at the next launch.
    make();
    EXPECT_EQ(log().warningCount(), 0);
}

TEST_F(Missions, ADamagedFileIsKeptAsTheProfileKeepsOne) {
    std::vector<std::uint8_t> whole(804, 0);
    putInt32(whole, 0, 1);
    putInt32(whole, 4 + 8 * 30, 640);  // 640 of 1000 zombies
    struct Case {
        const char* name;
        std::size_t size;  // of the damaged file
        std::string kept;  // the copy's name
    };
    // The order of the cases matters: copies from earlier rounds stay in the folder, so each round
    // has to take the next free name, from .bad to .bad.4.
    const Case cases[] = {{"short", 18, "ms.dat.bad"}, {"empty", 0, "ms.dat.bad.2"}, {"appended", 804 + 100, "ms.dat.bad.3"},
                          {"far too large", 804 + 8 * 1024 * 1024, "ms.dat.bad.4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> bytes = whole;
        // Cuts the whole file down for the first two cases and fills the added bytes with 0x41 for
        // the last two. The first 804 bytes of the longer files are a valid save, so it is their
        // length alone that makes them damaged.
        bytes.resize(c.size, 0x41);
        writeFile(file(), bytes);
        log().clear();
        make();
        EXPECT_EQ(log().countContaining("ERROR: clMissionSystem::mLoadData -> Exception: "), 1);
        EXPECT_EQ(log().countContaining("WARNING: clMissionSystem::mLoadData -> damaged file kept as \"" +
                                        saveFolder_.file(c.kept) + "\""),
                  1)
            << testing::PrintToString(log().lines());
        // The copy has to match in full, including the 8 MiB tail of the largest case, so it
        // cannot be made from just the part that the load understands.
        EXPECT_EQ(readFile(saveFolder_.file(c.kept)), bytes);
        EXPECT_EQ(log().warningCount(), 1);
    }
}

TEST_F(Missions, ADamagedFileWithImpossibleValuesIsOneWarning) {
    // 100 bytes hold the version and 12 whole entries, since 4 + 12 * 8 = 100. Both bad values lie
    // in that part, so the load reads them before it runs out of data.
    std::vector<std::uint8_t> bytes(100, 0);
    putInt32(bytes, 0, 1);
    putInt32(bytes, 8, 7);   // mission 0 "completed" 7
    putInt32(bytes, 12, -1);  // mission 1 executed -1
    writeFile(file(), bytes);
    make();
    EXPECT_EQ(log().errorCount(), 1);
    // Keeping the copy and holding the two values are told in the same line; the message below
    // carries both.
    EXPECT_EQ(log().warningCount(), 1);
    EXPECT_EQ(log().countContaining("WARNING: clMissionSystem::mLoadData -> damaged file kept as \"" + file() +
                                    ".bad\"; 2 values out of range held to their meaning"),
              1)
        << testing::PrintToString(log().lines());
}

TEST_F(Missions, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A directory at the save's path can be seen but not read as a file, which separates this case
    // from a missing file, where a new one is written.
    std::filesystem::create_directory(file());
    MS& system = make();
    EXPECT_EQ(log().countContaining("ERROR: Save file \"" + file() + "\" cannot be read"), 1);
    MS::pProfilesMissionData.pStatus[3].pExecutedAmount = 12;
    // After a load that could not read the file, saving is refused and answers false. Writing here
    // would replace progress that may still be intact.
    EXPECT_FALSE(system.mSaveData());
    // The one error is from the load; the refused save adds none. No .bad copy is made either,
    // since there were no bytes to keep.
    EXPECT_EQ(log().errorCount(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_FALSE(std::filesystem::exists(file() + ".bad"));
}

TEST_F(Missions, ATruncatedFileKeepsWhatWasReadAndZerosTheRest) {
    std::vector<std::uint8_t> bytes(804, 0);
    putInt32(bytes, 0, 1);
    putInt32(bytes, 4, 40);      // mission 0 executed
    putInt32(bytes, 8, 1);       // mission 0 completed
    putInt32(bytes, 12, 33);     // mission 1 executed; its completed flag is cut off
    putInt32(bytes, 20, 77);     // mission 2, lost
    // 18 bytes hold the version, all of entry 0 (bytes 4 to 11), the amount of entry 1 (12 to 15)
    // and two of the four bytes of its flag. A half-read flag must count as 0, and entry 2 at
    // offset 20 is gone.
    bytes.resize(18);
    writeFile(file(), bytes);
    make();
    EXPECT_TRUE(log().contains("clMissionSystem::mLoadData -> Exception: "));
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[0].pExecutedAmount, 40);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[0].pCompleted, 1);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[1].pExecutedAmount, 33);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[1].pCompleted, 0);
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[2].pExecutedAmount, 0);
    // The damaged file is left as it was until the next save writes it whole.
    EXPECT_EQ(readFile(file()).size(), 18u);
}

TEST_F(Missions, AFailedSaveIsLoggedAndTheNextSaveWritesIt) {
    MS& system = make();
    engine::FileOps failing = engine::posixFileOps();
    // The other operations stay real, so the save fails at the step that puts the new file in
    // place of the old one.
    failing.rename = [](const char*, const char*) { return -1; };
    engine::setFileOpsForTesting(&failing);
    MS::pProfilesMissionData.pStatus[3].pExecutedAmount = 12;
    EXPECT_FALSE(system.mSaveData());
    // The hook holds a pointer to a local variable, so it must be cleared before the test ends,
    // and here also before the second save, which has to work.
    engine::setFileOpsForTesting(nullptr);
    EXPECT_TRUE(log().contains("clMissionSystem::mSaveData -> Exception: "));
    // The file on disk still has the old amount of 0: a failed save leaves the previous file
    // readable. The 12 stays in memory, which is why the next save can write it.
    EXPECT_EQ(int32At(readFile(file()), 4 + 8 * 3), 0);
    EXPECT_TRUE(system.mSaveData());
    EXPECT_EQ(int32At(readFile(file()), 4 + 8 * 3), 12);
}

// Each rule on a slot of its own: which events concern it, what they add, when it completes.
TEST_F(Missions, RuleTable) {
    makeOn();
    // The results read as follows: -1 means the event does not concern the mission, 0 that it was
    // touched but is not complete, and 1 that it is now complete. A score of 149 against a minimum
    // of 150 answers 0 and leaves the progress at 2, while a different event answers -1.
    struct Case {
        const char* name;
        Defs::EvaluateFunction rule;
        int mission;   // whose definition the slot takes
        int event;
        int value;
        int start;     // progress before
        int result;
        int after;     // progress after
    };
    const Case cases[] = {
        // count: the value counts; complete at the target (row 8: ten collectables).
        {"count", &clMissionCallbacks::MCB_Execute_X_Times, 8, 1, 1, 0, 0, 1},
        {"count at target", &clMissionCallbacks::MCB_Execute_X_Times, 8, 1, 3, 7, 1, 10},
        {"count other event", &clMissionCallbacks::MCB_Execute_X_Times, 8, 2, 1, 7, -1, 7},
        // minimum (row 14: 150 m five times): one per value at or over the minimum.
        {"min over", &clMissionCallbacks::MCB_Execute_X_Times_ValueOverMinimum, 14, 2, 150, 0, 0, 1},
        {"min under still touched", &clMissionCallbacks::MCB_Execute_X_Times_ValueOverMinimum, 14, 2, 149, 2, 0, 2},
        {"min completes", &clMissionCallbacks::MCB_Execute_X_Times_ValueOverMinimum, 14, 2, 1000, 4, 1, 5},
        {"min other event", &clMissionCallbacks::MCB_Execute_X_Times_ValueOverMinimum, 14, 3, 1000, 0, -1, 0},
        // sub-type (row 27: zombies, type 3).
        {"sub match", &clMissionCallbacks::MCB_Execute_X_Times_Subtype, 27, 8, 3, 0, 0, 1},
        {"sub other type", &clMissionCallbacks::MCB_Execute_X_Times_Subtype, 27, 8, 7, 0, -1, 0},
        {"sub completes", &clMissionCallbacks::MCB_Execute_X_Times_Subtype, 27, 8, 3, 99, 1, 100},
        // not sub-type (on row 27's definition): anything but type 3.
        {"not-sub other", &clMissionCallbacks::MCB_Execute_X_Times_NotSubtype, 27, 8, 7, 0, 0, 1},
        {"not-sub same", &clMissionCallbacks::MCB_Execute_X_Times_NotSubtype, 27, 8, 3, 0, -1, 0},
        // collectables (row 34 asks for item 28).
        {"collectable match", &clMissionCallbacks::MCB_Get_X_Collectables, 34, 5, 28, 0, 0, 1},
        {"collectable other", &clMissionCallbacks::MCB_Get_X_Collectables, 34, 5, 2, 0, -1, 0},
        // weapon (row 35: shotgun, id 6): five bullets per report.
        {"weapon match", &clMissionCallbacks::MCB_Execute_X_Times_With_Weapon, 35, 5, 6, 0, 0, 5},
        {"weapon completes", &clMissionCallbacks::MCB_Execute_X_Times_With_Weapon, 35, 5, 6, 595, 1, 600},
        {"weapon other id", &clMissionCallbacks::MCB_Execute_X_Times_With_Weapon, 35, 5, 3, 0, -1, 0},
        {"weapon other event", &clMissionCallbacks::MCB_Execute_X_Times_With_Weapon, 35, 8, 6, 0, -1, 0},
        // Progress never wraps round.
        {"count stops at the largest", &clMissionCallbacks::MCB_Execute_X_Times, 8, 1, 2147483647, 5, 1, 2147483647},
    };
    // Each case reuses slot 0 and sets both its mission and its progress, so no case depends on
    // the one before. For the shotgun, 595 plus five bullets makes 600 and completes it.
    for (const Case& c : cases) {
        Defs::stMissionData& s = slotRef(0);
        s.missionID = c.mission;
        s.executedAmount = c.start;
        // The rule is called directly, without NotifyMissionEvent and its scan ranges, so the rule
        // itself must turn away a foreign event. The last argument is the slot index, and the
        // slot's missionID picks the definition.
        EXPECT_EQ(c.rule(c.event, c.value, nullptr, 0), c.result) << c.name;
        EXPECT_EQ(s.executedAmount, c.after) << c.name;
    }
    // A slot or mission outside the table concerns nothing.
    EXPECT_EQ(clMissionCallbacks::MCB_Execute_X_Times(1, 1, nullptr, Defs::MISSION_COUNT), -1);
    // A slot without a mission holds -1, which must be caught before it is used as an index into
    // the definitions.
    slotRef(0).missionID = -1;
    EXPECT_EQ(clMissionCallbacks::MCB_Execute_X_Times(0, 1, nullptr, 0), -1);
}

TEST_F(Missions, AHundredMetreRunCompletesRunAHundredAndTheNextFrameCountsIt) {
    makeOn();
    // Touched but not complete: a 60 m run answers 0.
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_SCORE, 60, nullptr), 0);
    EXPECT_EQ(slot(10).missionDone, 0);
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_SCORE, 100, nullptr), 1);
    EXPECT_EQ(slot(10).missionDone, 1);
    EXPECT_EQ(slot(10).displayEndGameAchievement, 1);
    // The longer runs' rows are out of a 100 m trip's reach: they do not listen.
    for (int row : {11, 12, 13, 14, 15}) {
        EXPECT_EQ(slot(row).missionDone, 0) << row;
        EXPECT_EQ(slot(row).executedAmount, 0) << row;
    }
    // A completion is first counted here and reported as an event of its own in the next frame, so
    // rows 16 and 17 still stand at 0 until the step.
    EXPECT_EQ(MS::missionCompletedOnexecutionFrameCount, 1);
    EXPECT_EQ(slot(16).executedAmount, 0);
    step();  // the completion event: 1 mission
    EXPECT_EQ(slot(16).executedAmount, 1);
    EXPECT_EQ(slot(17).executedAmount, 1);
    // The count is cleared once it has been reported; otherwise the same completion would be
    // counted again in the following frame.
    EXPECT_EQ(MS::missionCompletedOnexecutionFrameCount, 0);
    EXPECT_TRUE(MS::GetInstance()->MissionsAcomplished());
    // Rows 16 and 17 save at once: the file has the counts after that frame.
    step();
    // The amount of row 16 lies at 4 + 8 * 16 = 132, and the completed flag of row 10 at 8 + 8 *
    // 10 = 88.
    EXPECT_EQ(int32At(readFile(file()), 4 + 8 * 16), 1);
    EXPECT_EQ(int32At(readFile(file()), 8 + 8 * 10), 1);
}

TEST_F(Missions, CompletionsChainThroughTheCompletionEvent) {
    makeOn();
    slotRef(16).executedAmount = 9;  // one more completion completes "complete 10 missions"
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr), 1);  // row 7
    // The first step reports row 7: row 16 goes from 9 to 10 and completes, and row 17 goes to 1.
    // Row 16's own completion waits for the second step, which brings row 17 to 2.
    step();
    EXPECT_EQ(slot(16).missionDone, 1);
    EXPECT_EQ(MS::missionCompletedOnexecutionFrameCount, 1);  // row 16 itself, reported next frame
    step();
    EXPECT_EQ(slot(17).executedAmount, 2);
}

TEST_F(Missions, TheMinigunMissionNeeds400ReportsOfItsOwnWeapon) {
    makeOn();
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_FIRE_WEAPON, 0, nullptr), -1);  // the machine gun's id
    // Each report stands for five bullets, so 399 reports make 1995 and the 400th reaches 2000.
    // The assertion ends the test at the first wrong answer instead of printing hundreds of
    // failures.
    for (int i = 0; i < 399; ++i) ASSERT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_FIRE_WEAPON, 2, nullptr), 0);
    EXPECT_EQ(slot(34).executedAmount, 1995);
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_FIRE_WEAPON, 2, nullptr), 1);
    EXPECT_EQ(slot(34).missionDone, 1);
    // Done: not evaluated again.
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_FIRE_WEAPON, 2, nullptr), -1);
    // Not 2005: the report after the completion added nothing.
    EXPECT_EQ(slot(34).executedAmount, 2000);
}

TEST_F(Missions, PerRunProgressStartsOverAtEveryRunWhileLastingProgressResumesAfterARestart) {
    makeOn();
    // Row 4 (coins in one run) is out of this game's reach; listening here, it shows the rule
    // every per-run row follows.
    slotRef(4).slotActive = 1;
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_CURRENCY, 5, nullptr);
    EXPECT_EQ(slot(0).executedAmount, 5);  // lasting
    EXPECT_EQ(slot(4).executedAmount, 5);  // one run
    // Clears the progress of rows that count within one run and leaves lasting rows alone: row 4
    // drops to 0 while row 0 keeps its 5 and later reaches 8.
    MS::ResetMissionSlotsForNewRun();
    EXPECT_EQ(slot(0).executedAmount, 5);
    EXPECT_EQ(slot(4).executedAmount, 0);
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_CURRENCY, 3, nullptr);
    EXPECT_EQ(slot(4).executedAmount, 3);
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);  // completes row 7
    // The restart below expects row 0 at 8 and a stored 3 for row 4, so the slots' progress has to
    // be in the saved status by this point.
    MS::EvaluateMissionSlotsCompletion();

    makeOn();  // a restart
    EXPECT_EQ(slot(0).executedAmount, 8);
    EXPECT_EQ(slot(4).executedAmount, 0);  // stored as 3, but it counts within a run
    EXPECT_EQ(slot(4).slotActive, 0);      // and out of reach, it listens no more
    EXPECT_EQ(MS::pProfilesMissionData.pStatus[4].pExecutedAmount, 3);
    // A completed mission listens no more, after the restart too.
    EXPECT_EQ(slot(7).slotActive, 0);
    EXPECT_EQ(slot(7).missionID, 7);
    // Row 8 listens to the same event as row 7 and has already counted the first collectable. Its
    // growing by one proves that the report got through, so row 7 staying at 0 is due to its being
    // completed.
    const int before = slot(8).executedAmount;
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);
    EXPECT_EQ(slot(7).executedAmount, 0);
    EXPECT_EQ(slot(8).executedAmount, before + 1);
    EXPECT_EQ(MS::GetMissionsAcomplishedCount(), 1);
}

TEST_F(Missions, AReportWhileIgnoringCountsNothing) {
    makeOn();
    // The system is on here, so the -1 comes from this flag and not from the switch.
    MS::ignoreMissionNotifications = true;
    EXPECT_EQ(MS::NotifyMissionEvent(Defs::MISSION_EVENT_PLAY_GAME, 1, nullptr), -1);
    EXPECT_EQ(slot(38).executedAmount, 0);
}

TEST_F(Missions, ACompletionShowsItsBannerWhichGoesAwayByItself) {
    makeOn();
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);  // row 7
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_SCORE, 120, nullptr);          // row 10
    Banner& banner = MS::GetInstance()->inGameAchievementDisplayData;
    // Both completions fall in the same frame and are queued in the order they happened, so row 7
    // is shown first and row 10 waits.
    EXPECT_EQ(banner.slotQueue.size(), 2u);
    step();
    clMissionFeedback* shown = banner.feedbackScript.get();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(banner.currentSlotID, 7);
    EXPECT_EQ(banner.currentState, Banner::STATE_DISPLAY_WAIT);
    EXPECT_EQ(shown->text->text, "collect one road \nweapon");  // wrapped past 17 characters
    EXPECT_EQ(shown->node().parent(), &MS::GetInstance()->node());
    // Fades in, stays a second, fades out, goes; then the next one.
    int frames = 0;
    // The limit of 600 frames makes a banner that stays for good fail the checks below instead of
    // hanging the test.
    while (banner.currentSlotID == 7 && frames < 600) {
        step();
        ++frames;
    }
    EXPECT_GT(frames, 60);
    EXPECT_LT(frames, 200);
    // The next banner is not there in the frame that drops the old one; it takes one more step to
    // be created.
    step();
    ASSERT_NE(banner.feedbackScript.get(), nullptr);
    EXPECT_EQ(banner.currentSlotID, 10);
    EXPECT_EQ(banner.feedbackScript->text->text, "run 100m");
}

TEST_F(Missions, TheBannerSpeaksThePlayersLanguageAndAnEmptySlotReadsEnglish) {
    makeOn();
    // Set before the completion and the step that creates the banner, so that the text is already
    // chosen in French.
    clGameData::pLocalization.pLanguageIdx = clGameData::cLANGUAGE_IDX_FR;
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_SCORE, 120, nullptr);
    step();
    ASSERT_NE(MS::GetInstance()->inGameAchievementDisplayData.feedbackScript.get(), nullptr);
    EXPECT_EQ(MS::GetInstance()->inGameAchievementDisplayData.feedbackScript->text->text, "parcours 100 m");
    EXPECT_EQ(clMissionLocStrings::mAt(clMissionLocStrings::cMSTR_UPPERCASE_MISSIONS, 1), "MISSÕES");
    // The spare slot, and an index outside the slots, read the English line.
    EXPECT_EQ(clMissionLocStrings::mAt(clMissionLocStrings::cMSTR_UPPERCASE_MISSIONS, 5), "MISSIONS");
    EXPECT_EQ(clMissionLocStrings::mAt(clMissionLocStrings::cMSTR_UPPERCASE_MISSIONS, 9), "MISSIONS");
}

TEST_F(Missions, ABannerOfThreeLinesGetsATallerBase) {
    makeOn();
    // Built straight from the template, past the queue, so no frame passes and no fade or state
    // change can move the parts being measured.
    engine::Node* node = rt().templates().instantiate(clMissionFeedback::cTEMPLATE);
    auto* banner = node->getComponent<clMissionFeedback>();
    const engine::Vec3 scale = banner->baseFader->transform().localScale();
    banner->SetText("turn into a zombie 1000 times");  // two lines: nothing moves
    EXPECT_EQ(banner->text->text, "turn into a zombie \n1000 times");
    EXPECT_FLOAT_EQ(banner->baseFader->transform().localScale().y, scale.y);
    const std::string three = "dash through thirty \nzombies on a long \nroad";
    // Sets the wrapped text without SetText's adjustment for a third line, which gives the
    // undisturbed positions that the shift of 0.2 is measured from.
    clMenuKit::mSetText(banner->text.get(), three);
    const float y = banner->text->transform().localPosition().y;  // where the text would stand
    const float baseY = banner->baseFader->transform().localPosition().y;
    // The second pass sets the same text again. The adjustment must start from the original layout
    // and not add up: the scale stays at 1.5 times, not 2.25, and the shift at 0.2, not 0.4.
    for (int twice = 0; twice < 2; ++twice) {
        banner->SetText("dash through thirty zombies on a long road");
        EXPECT_EQ(banner->text->text, three);
        EXPECT_FLOAT_EQ(banner->baseFader->transform().localScale().y, scale.y * 1.5f);
        EXPECT_FLOAT_EQ(banner->baseFader->transform().localPosition().y, baseY - 0.2f);
        EXPECT_FLOAT_EQ(banner->text->transform().localPosition().y, y - 0.2f);
    }
}

TEST_F(Missions, ABannerTemplateWithoutItsComponentIsDestroyedAndTheQueueGoesOn) {
    MS& system = makeOn();
    rt().templates().add("Test/Plain", [](engine::Scene& s) { return s.createNode("Plain"); });
    system.pFeedbackTemplate = "Test/Plain";
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);
    step();
    EXPECT_TRUE(log().contains("no clMissionFeedback"));
    // The banner is given up in the same frame, so the queue is free at once. Its node is expected
    // to be gone after the next step.
    EXPECT_EQ(system.inGameAchievementDisplayData.currentState, Banner::STATE_IDLE);
    step();
    EXPECT_EQ(scene().find("Plain"), nullptr);
}

TEST_F(Missions, AMissingBannerTemplateWaitsOneFrame) {
    MS& system = makeOn();
    system.pFeedbackTemplate = "Test/Nothing";
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_SCORE, 120, nullptr);
    // Three steps follow: the first fails to create the banner for row 7 and waits, the second
    // returns to idle, and the third takes row 10 from the queue. Row 7 gets no second try, so a
    // missing template cannot block the queue.
    step();
    EXPECT_TRUE(log().contains("Unable to instantiate mission feedback object"));
    EXPECT_EQ(system.inGameAchievementDisplayData.currentState, Banner::STATE_DISPLAY_WAIT);
    step();
    EXPECT_EQ(system.inGameAchievementDisplayData.currentState, Banner::STATE_IDLE);
    step();
    EXPECT_EQ(system.inGameAchievementDisplayData.currentSlotID, 10);
}

TEST_F(Missions, SwitchingOffTakesDownTheBanner) {
    MS& system = makeOn();
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_GOT_COLLECTABLE, 1, nullptr);
    MS::NotifyMissionEvent(Defs::MISSION_EVENT_SCORE, 120, nullptr);
    // Now one banner is on screen and the other completion still waits, so switching off has both
    // to clear away.
    step();
    ASSERT_NE(system.inGameAchievementDisplayData.feedbackScript.get(), nullptr);
    MS::SetMissionSystemActive(false);
    step();
    EXPECT_EQ(scene().find("MissionFeedback"), nullptr);
    EXPECT_TRUE(system.inGameAchievementDisplayData.slotQueue.empty());
}

}  // namespace

namespace {

// The switch has a save file of its own, apart from "ms.dat". These tests call its static
// functions directly and need no mission system in the scene.
class MissionSwitchFile : public test::RuntimeTest {
protected:
    std::string path() const { return saveFolder_.file(std::string(clMissionSwitch::cDATA_FILENAME)); }
};

TEST_F(MissionSwitchFile, ADamagedFileIsSaidOnceAndWrittenBack) {
    // A whole file is exactly one byte, so none, two and 5000 bytes are all damaged. The longer
    // ones are filled with 1, so taking their first byte as the choice would wrongly switch the
    // missions on.
    for (const std::vector<std::uint8_t>& damaged :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{1, 1}, std::vector<std::uint8_t>(5000, 1)}) {
        SCOPED_TRACE(damaged.size());
        writeFile(path(), damaged);
        // Returns the switch to its state at launch, so that each round loads afresh and a round
        // before it has no influence.
        clMissionSwitch::mResetStatics();
        log().clear();
        EXPECT_FALSE(clMissionSwitch::mLoad());
        EXPECT_EQ(log().countContaining("ERROR: clMissionSwitch::mLoadData -> Exception: "), 1);
        EXPECT_EQ(readFile(path()), (std::vector<std::uint8_t>{0}));  // the choice in use: off
        log().clear();
        // The answer tells whether a whole file was read, not what the choice is: it is true here
        // although the file says off.
        EXPECT_TRUE(clMissionSwitch::mLoad());  // the next launch finds a whole file
        EXPECT_EQ(log().errorCount(), 0);
    }
}

TEST_F(MissionSwitchFile, AFileThatCannotBeReadIsNeverWrittenOver) {
    std::filesystem::create_directory(path());
    EXPECT_FALSE(clMissionSwitch::mLoad());
    // Setting the choice would normally save it. After the failed read it must leave the path
    // alone and log nothing more, so the single error below is the one from the load.
    clMissionSwitch::mSet(true);
    EXPECT_TRUE(std::filesystem::is_directory(path()));
    EXPECT_EQ(log().countContaining("ERROR: Save file \"" + path() + "\" cannot be read"), 1);
    EXPECT_EQ(log().errorCount(), 1);
}

}  // namespace
