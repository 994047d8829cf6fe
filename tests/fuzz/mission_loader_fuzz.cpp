// libFuzzer target for the missions' loader: any bytes in "ms.dat" must load without a crash
// or an out-of-bounds access, keep the values the bytes hold held to their meaning (the rest
// 0), set the missions up from them and take every kind of event, save back whole, touch no
// file but "ms.dat" and its damaged copies, and, when the file was whole, save back as the
// same record held to that meaning.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "fuzz/save_folder_harness.h"
#include "engine/storage.h"
#include "flow/game_statics.h"
#include "progression/mission_system.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "mission loader fuzz: %s\n", what);
    std::abort();
}

std::int32_t int32At(const std::uint8_t* data, std::size_t at) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(data[at]) | static_cast<std::uint32_t>(data[at + 1]) << 8 |
                                     static_cast<std::uint32_t>(data[at + 2]) << 16 |
                                     static_cast<std::uint32_t>(data[at + 3]) << 24);
}

// The value the bytes hold at `at`, or 0 when the file ends before it (or is far too long to
// be read at all).
std::int32_t expected(const std::uint8_t* data, std::size_t size, std::size_t at, std::int32_t fallback = 0) {
    const bool read = size <= static_cast<std::size_t>(clMissionSystem::cDATA_FILE_SIZE) + engine::kSaveFileMargin;
    return read && at + 4 <= size ? int32At(data, at) : fallback;
}

// What mission `i` keeps of a stored pair: only 1 is done, no count below 0, nothing past the table.
std::int32_t heldExecuted(std::size_t i, std::int32_t v) {
    return i >= static_cast<std::size_t>(clMissionDefs::MISSION_COUNT) || v < 0 ? 0 : v;
}
std::int32_t heldCompleted(std::size_t i, std::int32_t v) {
    return i >= static_cast<std::size_t>(clMissionDefs::MISSION_COUNT) || v != 1 ? 0 : 1;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SaveFolderHarness harness("shamble-fuzz-ms");
    const std::string path = harness.folder + "/ms.dat";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    resetGameStatics();
    engine::Scene& scene = harness.runtime->scene();
    engine::Node* node = scene.createNode("MissionSystem");
    clMissionSystem* system = node->addComponent<clMissionSystem>();
    const auto& stored = clMissionSystem::pProfilesMissionData;

    const bool whole = size == static_cast<std::size_t>(clMissionSystem::cDATA_FILE_SIZE);
    if (stored.pVersion != expected(data, size, 0, 1)) fail("the version is not the file's");
    for (std::size_t i = 0; i < stored.pStatus.size(); ++i) {
        if (stored.pStatus[i].pExecutedAmount != heldExecuted(i, expected(data, size, 4 + 8 * i))) {
            fail("an executed amount is not the file's");
        }
        if (stored.pStatus[i].pCompleted != heldCompleted(i, expected(data, size, 8 + 8 * i))) {
            fail("a completed flag is not the file's");
        }
    }
    // On, the missions set up from whatever was stored and every kind of event is taken.
    clMissionSystem::SetMissionSystemActive(true);
    for (int e = -1; e <= clMissionDefs::KNOWN_MISSION_EVENT_TYPES_COUNT; ++e) {
        for (int value : {0, 1, 3, 150, -2147483647 - 1, 2147483647}) {
            const int r = clMissionSystem::NotifyMissionEvent(e, value, nullptr);
            if (r < -1 || r > 1) fail("an event answered outside -1..1");
        }
    }
    clMissionSystem::ResetMissionSlotsForNewRun();
    for (const auto& slot : clMissionSystem::missionSlots) {
        if (slot.missionID < 0 || slot.missionID >= clMissionDefs::MISSION_COUNT) fail("a slot without its mission");
    }
    if (clMissionSystem::mCompletedCount() > clMissionDefs::MISSION_COUNT) fail("more missions done than there are");

    // Saved back whole; a whole file that nothing changed saves as the same bytes.
    clMissionSystem::SetMissionSystemActive(false);
    if (!system->mSaveData()) fail("the save failed");
    std::vector<std::uint8_t> saved;
    if (!engine::readWholeFile(path, saved) || saved.size() != static_cast<std::size_t>(clMissionSystem::cDATA_FILE_SIZE)) {
        fail("the saved file is not whole");
    }
    if (whole) {
        std::vector<std::uint8_t> original(data, data + clMissionSystem::cDATA_FILE_SIZE);
        for (std::size_t i = 0; i < 100; ++i) {
            for (std::size_t k = 0; k < 4; ++k) {
                const std::int32_t executed = heldExecuted(i, int32At(data, 4 + 8 * i));
                const std::int32_t completed = heldCompleted(i, int32At(data, 8 + 8 * i));
                original[4 + 8 * i + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(executed) >> (8 * k));
                original[8 + 8 * i + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(completed) >> (8 * k));
            }
        }
        // The events above changed what the slots hold, not what the file holds until a save
        // of the slots: this save wrote the stored status, which is the file's.
        if (saved != original) fail("a whole file does not save back as the same record");
    }
    for (const auto& entry : std::filesystem::directory_iterator(harness.folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "ms.dat" && !name.starts_with("ms.dat.bad")) fail("wrote a file other than ms.dat");
        if (name != "ms.dat") std::filesystem::remove(entry.path());
    }
    node->destroy();
    scene.flushDestroyed();
    return 0;
}
