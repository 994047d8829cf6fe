/*
 * Holds the on or off choice for the missions and passes it to clMissionSystem. The methods share
 * two values: pStored, which mirrors the one-byte file, and pOverride, which wins over it while
 * set and is not written to disk. Boot loads first and activates second, so an override has to be
 * in place before mApplyAtBoot to count in that decision. When the save folder path comes back
 * empty, load and save return false and the choice lives in memory.
 */
#include "progression/mission_switch.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/aux_functions.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "progression/mission_system.h"

bool clMissionSwitch::pStored = false;
std::optional<bool> clMissionSwitch::pOverride;

namespace {
std::string filePath() {
    const std::string folder = clAuxFunctions::mGetApplicationSavePath();
    return folder.empty() ? std::string() : folder + std::string(clMissionSwitch::cDATA_FILENAME);
}
}  // namespace

void clMissionSwitch::mResetStatics() {
    pStored = false;
    pOverride.reset();
}

bool clMissionSwitch::mIsOn() { return pOverride.value_or(pStored); }

void clMissionSwitch::mApplyAtBoot() {
    mLoad();
    clMissionSystem::SetMissionSystemActive(mIsOn());
}

void clMissionSwitch::mSet(bool aOn) {
    pStored = aOn;
    // Without this reset mIsOn would go on answering with the override: a stored true under an
    // override of false would still read as off.
    pOverride.reset();
    mSave();
    clMissionSystem::SetMissionSystemActive(aOn);
}

bool clMissionSwitch::mLoad() {
    const std::string path = filePath();
    if (path.empty() || !engine::fileExists(path)) return false;  // never chosen: off
    engine::SaveFile file = engine::readSaveFile(path, 1 + engine::kSaveFileMargin);
    if (file.state == engine::SaveFileState::Missing) return false;
    if (file.state == engine::SaveFileState::Unreadable) {
        // The player's choice may still be there: never written over.
        engine::holdUnreadable(path, file.error);
        return false;
    }
    if (file.state == engine::SaveFileState::Read && file.bytes.size() == 1) {
        // A nonzero byte counts as on: a 7 loads as true, and the next save writes it as 1.
        pStored = file.bytes[0] != 0;
        return true;
    }
    std::string error = file.error;
    if (error.empty()) error = "file of " + std::to_string(file.bytes.size()) + " bytes instead of 1";
    // Said once: the choice in use is written back, so the next launch finds a whole file.
    engine::log().error("clMissionSwitch::mLoadData -> Exception: " + error);
    mSave();
    return false;
}

bool clMissionSwitch::mSave() {
    const std::string path = filePath();
    // Playing without saving, or the file was found unreadable (said once then).
    if (path.empty() || !engine::storage().canWrite(path)) return false;
    const std::array<std::uint8_t, 1> bytes{static_cast<std::uint8_t>(pStored ? 1 : 0)};
    std::string error;
    if (!engine::atomicWrite(path, bytes, &error)) {
        engine::log().error("clMissionSwitch::mSaveData -> Exception: " + error);
        return false;
    }
    return true;
}
