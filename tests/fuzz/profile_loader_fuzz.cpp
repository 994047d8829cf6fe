// libFuzzer target for the profile loader: any bytes in "profiles.dat" must load without a
// crash or an out-of-bounds access, leave the record inside its rules (weapon levels 0..4, a
// valid date, no negative count or stock), touch no file but the profile and its damaged
// copy, and, when they load, save back as the same record held to those rules.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/game_refs.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "fuzz/save_folder_harness.h"
#include "engine/storage.h"
#include "flow/game_statics.h"
#include "progression/profile_manager.h"
#include "progression/shop.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "profile loader fuzz: %s\n", what);
    std::abort();
}

// What a loaded file saves back as: bools as 0/1, the reserved byte 0, and every value held to
// its meaning: weapon levels 0..4, a known language or 0, wallet, prompt count and statistics
// at least 0, every stock at least 0 (the game itself adds stock past 999).
std::vector<std::uint8_t> canonical(const std::uint8_t* data) {
    std::vector<std::uint8_t> out(data, data + clProfileManagerDefs::cDATA_FILE_SIZE);
    out[29] = 0;
    for (std::size_t at : {4, 30, 31, 36, 89, 90, 91}) out[at] = out[at] != 0;
    auto get = [&](std::size_t at) {
        return static_cast<std::int32_t>(out[at] | out[at + 1] << 8 | out[at + 2] << 16 |
                                         static_cast<std::uint32_t>(out[at + 3]) << 24);
    };
    auto put = [&](std::size_t at, std::int32_t v) {
        for (std::size_t i = 0; i < 4; ++i) out[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
    };
    auto clampAt = [&](std::size_t at, std::int32_t low, std::int32_t high) {
        std::int32_t v = get(at);
        put(at, v < low ? low : v > high ? high : v);
    };
    constexpr std::int32_t kNoLimit = 0x7fffffff;
    if (get(5) < 0 || get(5) > 4) put(5, 0);
    clampAt(25, 0, kNoLimit);
    clampAt(32, 0, kNoLimit);
    for (std::size_t at = 37; at < 73; at += 4) clampAt(at, 0, kNoLimit);
    for (std::size_t at = 73; at < 89; at += 4) clampAt(at, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX);
    for (std::size_t at = 104; at < clProfileManagerDefs::cDATA_FILE_SIZE; at += 8) clampAt(at, 0, kNoLimit);
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::SaveFolderHarness harness("shamble-fuzz");
    const std::string path = harness.folder + "/profiles.dat";
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    clGameRefs::pShop = std::make_unique<clShop>();
    engine::Scene& scene = harness.runtime->scene();
    engine::Node* node = scene.createNode("ProfileManager");
    clProfileManager* profile = node->addComponent<clProfileManager>();
    bool loaded = profile->mLoadData();

    const auto levels = profile->mGetWeaponLevels();
    for (int level : {levels.machineGunLevel, levels.shotGunLevel, levels.pistolLevel, levels.grenadeLevel}) {
        if (level < 0 || level > clProfileManagerDefs::cWEAPON_LEVEL_MAX) fail("weapon level outside its table");
    }
    std::int64_t ticks = profile->mGetVideoRewardTargetTime();
    if (ticks < clProfileManagerDefs::cTICKS_MIN || ticks > clProfileManagerDefs::cTICKS_MAX) fail("invalid date kept");
    // A file of exactly the profile's size with a valid date loads; anything else does not.
    bool validDate = false;
    if (size >= clProfileManagerDefs::cDATA_HEAD_SIZE) {
        std::uint64_t stored = 0;
        for (int i = 7; i >= 0; --i) stored = stored << 8 | data[92 + i];
        auto signedTicks = static_cast<std::int64_t>(stored);
        validDate = signedTicks >= clProfileManagerDefs::cTICKS_MIN && signedTicks <= clProfileManagerDefs::cTICKS_MAX;
    }
    if (loaded != (size == clProfileManagerDefs::cDATA_FILE_SIZE && validDate)) fail("load result does not match the file");
    if (!profile->mSaveData()) fail("save after a load failed");
    std::vector<std::uint8_t> saved;
    if (!engine::readWholeFile(path, saved) || saved.size() != clProfileManagerDefs::cDATA_FILE_SIZE) fail("saved file is not whole");
    if (loaded && saved != canonical(data)) fail("a loaded file does not save back as the same record");

    // Nothing but the profile and its damaged copy was written.
    for (const auto& entry : std::filesystem::directory_iterator(harness.folder)) {
        std::string name = entry.path().filename().string();
        if (name != "profiles.dat" && name != "profiles.dat.bad") fail("wrote a file outside its record");
    }
    // A stored record is what the summary calls saved.
    if (!profile->mIsStored()) fail("the file does not hold the record just saved");
    std::filesystem::remove(path + ".bad");
    node->destroy();
    scene.flushDestroyed();
    clGameRefs::pShop.reset();
    clGameRefs::pProfileManager.reset();
    return 0;
}
