#include "progression/profile_manager.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/damaged_save.h"
#include "core/aux_functions.h"
#include "core/binary_reader.h"
#include "core/binary_writer.h"
#include "core/game_data.h"
#include "core/game_refs.h"
#include "engine/backends/clock.h"
#include "engine/log.h"
#include "engine/storage.h"
#include "progression/mission_system.h"
#include "progression/saturating.h"
#include "progression/shop.h"
#include "ui/quality_manager.h"

namespace {

// Stops at 2147483647 instead of wrapping to a negative number.
void increment(std::int32_t& aCounter) { aCounter = saturating::add(aCounter, 1); }


// The quality manager sits below the profile: it reads the graphics switch through this.
bool profileHighQuality() {
    const clProfileManager* profile = clGameRefs::pProfileManager.get();
    // Before the profile exists, or once it is gone, the quality manager's own value answers.
    return profile ? profile->mGetHighQuality() : clQualityManager::hiQuality;
}
// The comma expression stores the function pointer while this constant is being initialised and
// then yields true. The flag itself is never read, hence maybe_unused; removing it would also
// remove the hookup.
[[maybe_unused]] const bool kQualityReaderInstalled = (clQualityManager::pProfileHighQuality = &profileHighQuality, true);

}  // namespace

void clProfileManager::onCreate() {
    pData = clData{};
    // Set before the file is read, so a first launch, or a file that ends before its date, holds
    // the creation time and not tick 0.
    pData.pDates.pVideoRewardTime = engine::backends::clock().localTicks();
    // No save folder: the game plays without saving, and never in the working folder.
    const std::string folder = clAuxFunctions::mGetApplicationSavePath();
    pFilePath = folder.empty() ? std::string() : folder + std::string(clProfileManagerDefs::cDATA_FILENAME);
    mInitiate();
}

void clProfileManager::mInitiate() {
    // Taken before the first save, so the flag stays false for the whole first launch even though
    // a file of defaults has been written by then.
    pDataExists = !pFilePath.empty() && engine::fileExists(pFilePath);
    if (pDataExists) {
        mLoadData();
    } else {
        mSaveData();  // a first launch writes a complete file of defaults
    }
}

// The format has no tags or lengths: a value is known only by its position. The order here must
// match mWriteProfile field for field, because one extra or missing read shifts everything after
// it, including the shop's block.
void clProfileManager::mReadProfile(clBinaryReader& aReader) {
    // Each value lands in the record as soon as it is read, so a short file keeps what it had.
    pData.pVersion = aReader.ReadInt32();
    pData.pTutorial = aReader.ReadBoolean();
    pData.pPrefs.pLanguage = aReader.ReadInt32();
    pData.pScore.pPrevious = aReader.ReadInt32();
    pData.pScore.pCurrent = aReader.ReadInt32();
    pData.pScore.pBest = aReader.ReadInt32();
    pData.pLevel.pNumber = aReader.ReadInt32();
    pData.pShop.pTokens = aReader.ReadInt32();
    // Read and dropped to keep the position right; without it the two rate flags and all later
    // fields would be read one byte early.
    aReader.ReadByte();  // reserved
    pData.pRate.pEnabled = aReader.ReadBoolean();
    pData.pRate.pReview = aReader.ReadBoolean();
    pData.pRate.pCount = aReader.ReadInt32();
    pData.pHiQuality = aReader.ReadBoolean();
    clProfileManagerDefs::stStats& stats = pData.pStats;
    // The order of this list is the file layout, so a new order here needs the same one in
    // mWriteProfile.
    for (std::int32_t* stat : {&stats.distanceTraveled, &stats.timesKilled, &stats.zombiesKilled, &stats.looted,
                               &stats.shotsFired, &stats.timesPlayed, &stats.robbed, &stats.dealsMade, &stats.helped}) {
        *stat = aReader.ReadInt32();
    }
    clProfileManagerDefs::stWeaponLevel& levels = pData.pWeaponLevel;
    for (std::int32_t* level :
         {&levels.machineGunLevel, &levels.shotGunLevel, &levels.pistolLevel, &levels.grenadeLevel}) {
        *level = aReader.ReadInt32();
    }
    pData.pUnlocks.mediumDistLocked = aReader.ReadBoolean();
    pData.pUnlocks.longDistLocked = aReader.ReadBoolean();
    pData.pUnlocks.tradeLocked = aReader.ReadBoolean();
    // Held in a local until checked, so a bad date never enters the record. The throw also ends
    // the load before the shop reads its stock, while the fields read above stay.
    std::int64_t ticks = aReader.ReadInt64();
    if (ticks < clProfileManagerDefs::cTICKS_MIN || ticks > clProfileManagerDefs::cTICKS_MAX) {
        throw std::runtime_error("video reward time out of range: " + std::to_string(ticks) + " ticks");
    }
    pData.pDates.pVideoRewardTime = ticks;
}

// Produces the 100-byte head: 29 bytes up to the tokens, 1 reserved, 7 for the rate and quality
// fields, 36 of statistics, 16 of weapon levels, 3 unlock flags and 8 of ticks. It changes nothing
// in the profile, so mIsStored can use it for a comparison.
void clProfileManager::mWriteProfile(clBinaryWriter& aWriter) const {
    aWriter.Write(pData.pVersion);
    aWriter.Write(pData.pTutorial);
    aWriter.Write(pData.pPrefs.pLanguage);
    aWriter.Write(pData.pScore.pPrevious);
    aWriter.Write(pData.pScore.pCurrent);
    aWriter.Write(pData.pScore.pBest);
    aWriter.Write(pData.pLevel.pNumber);
    aWriter.Write(pData.pShop.pTokens);
    aWriter.WriteByte(0);  // reserved
    aWriter.Write(pData.pRate.pEnabled);
    aWriter.Write(pData.pRate.pReview);
    aWriter.Write(pData.pRate.pCount);
    aWriter.Write(pData.pHiQuality);
    const clProfileManagerDefs::stStats& s = pData.pStats;
    for (std::int32_t stat : {s.distanceTraveled, s.timesKilled, s.zombiesKilled, s.looted, s.shotsFired,
                              s.timesPlayed, s.robbed, s.dealsMade, s.helped}) {
        aWriter.Write(stat);
    }
    const clProfileManagerDefs::stWeaponLevel& w = pData.pWeaponLevel;
    for (std::int32_t level : {w.machineGunLevel, w.shotGunLevel, w.pistolLevel, w.grenadeLevel}) aWriter.Write(level);
    aWriter.Write(pData.pUnlocks.mediumDistLocked);
    aWriter.Write(pData.pUnlocks.longDistLocked);
    aWriter.Write(pData.pUnlocks.tradeLocked);
    aWriter.Write(pData.pDates.pVideoRewardTime);
}

bool clProfileManager::mLoadData() {
    if (pFilePath.empty()) return false;  // playing without saving: nothing to read
    clShop* shop = clGameRefs::pShop.get();
    if (!shop) {
        // Reading without the stock table would lose the stock at the next save.
        engine::log().error("clProfileManager::mLoadData -> Exception: the shop does not exist yet");
        return false;
    }
    engine::SaveFile file =
        engine::readSaveFile(pFilePath, clProfileManagerDefs::cDATA_FILE_SIZE + engine::kSaveFileMargin);
    switch (file.state) {
        case engine::SaveFileState::Missing: return false;
        case engine::SaveFileState::Unreadable:
            // Not damage: what the player earned may still be on the disk. Never written over.
            engine::holdUnreadable(pFilePath, file.error);
            return false;
        case engine::SaveFileState::TooLarge:
            // No profile is that long: nothing of it is read, and it is kept whole aside.
            engine::log().error("clProfileManager::mLoadData -> Exception: " + file.error);
            mKeepDamagedFile(true, 0);
            return false;
        case engine::SaveFileState::Read: break;
    }
    const std::vector<std::uint8_t>& bytes = file.bytes;
    std::string failure;
    try {
        clBinaryReader reader(bytes);
        mReadProfile(reader);
        shop->mLoadData(&reader);
        if (reader.mRemaining() > 0) {
            failure = std::to_string(reader.mRemaining()) + " bytes after the end of the profile";
        }
    } catch (const std::exception& e) {
        failure = e.what();
    }
    const int held = mClampLoadedValues();
    if (failure.empty()) {
        if (held > 0) engine::log().warning("clProfileManager::mLoadData -> " + damaged_save::heldText(held));
        pStoredRecord = bytes;
        return true;
    }
    engine::log().error("clProfileManager::mLoadData -> Exception: " + failure);
    mKeepDamagedFile(false, held);
    return false;
}

int clProfileManager::mClampLoadedValues() {
    // A file edited by hand or damaged on disk may hold values no play could give. Each one is
    // brought back into its meaning (each said at debug level, the count once); the next save
    // writes the mended value.
    int held = 0;
    auto clampValue = [&held](const std::string& aName, std::int32_t& aValue, std::int32_t aLow, std::int32_t aHigh) {
        const std::int32_t clamped = std::clamp(aValue, aLow, aHigh);
        if (clamped == aValue) return;
        engine::log().debug("clProfileManager::mLoadData -> value out of range: " + aName + " " +
                            std::to_string(aValue) + ", using " + std::to_string(clamped));
        aValue = clamped;
        ++held;
    };
    constexpr std::int32_t cNO_LIMIT = std::numeric_limits<std::int32_t>::max();
    // Levels index the weapons' five-entry upgrade tables: a stored level outside them would
    // read past the tables.
    clProfileManagerDefs::stWeaponLevel& w = pData.pWeaponLevel;
    clampValue("machineGunLevel", w.machineGunLevel, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX);
    clampValue("shotGunLevel", w.shotGunLevel, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX);
    clampValue("pistolLevel", w.pistolLevel, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX);
    clampValue("grenadeLevel", w.grenadeLevel, 0, clProfileManagerDefs::cWEAPON_LEVEL_MAX);
    if (pData.pPrefs.pLanguage < 0 || pData.pPrefs.pLanguage > clGameData::cLANGUAGE_LAST_IDX) {
        // No language has that number: back to the default one.
        engine::log().debug("clProfileManager::mLoadData -> value out of range: pLanguage " +
                            std::to_string(pData.pPrefs.pLanguage) + ", using 0");
        pData.pPrefs.pLanguage = 0;
        ++held;
    }
    // The wallet, the prompt's count and the statistics only ever count up from 0.
    clampValue("pTokens", pData.pShop.pTokens, 0, cNO_LIMIT);
    clampValue("pCount", pData.pRate.pCount, 0, cNO_LIMIT);
    clProfileManagerDefs::stStats& st = pData.pStats;
    clampValue("distanceTraveled", st.distanceTraveled, 0, cNO_LIMIT);
    clampValue("timesKilled", st.timesKilled, 0, cNO_LIMIT);
    clampValue("zombiesKilled", st.zombiesKilled, 0, cNO_LIMIT);
    clampValue("looted", st.looted, 0, cNO_LIMIT);
    clampValue("shotsFired", st.shotsFired, 0, cNO_LIMIT);
    clampValue("timesPlayed", st.timesPlayed, 0, cNO_LIMIT);
    clampValue("robbed", st.robbed, 0, cNO_LIMIT);
    clampValue("dealsMade", st.dealsMade, 0, cNO_LIMIT);
    clampValue("helped", st.helped, 0, cNO_LIMIT);
    // Stock is never negative. It has no upper bound here: market sales, trade deals, the
    // video gift and crate loot all add past 999, and what the player earned loads as saved.
    if (clShop* shop = clGameRefs::pShop.get()) {
        for (int c = 0; c < clShop::cSHOP_CATEGORY_COUNT; ++c) {
            for (int p = 0; p < clShop::cSHOP_PRODUCT_COUNT; ++p) {
                std::int32_t stock = shop->mGetProductStock(c, p);
                const std::int32_t before = stock;
                clampValue("stock of category " + std::to_string(c) + " slot " + std::to_string(p), stock, 0,
                           cNO_LIMIT);
                if (stock != before) shop->mSetProductStock(c, p, stock);
            }
        }
    }
    return held;
}

void clProfileManager::mKeepDamagedFile(bool aMoveAside, int aHeld) {
    damaged_save::keep(pFilePath, cDAMAGED_SUFFIX, aMoveAside, aHeld, "clProfileManager::mLoadData");
}

bool clProfileManager::mSaveData() {
    ++pSaveRequests;
    // Playing without saving (said once at start): nothing to write, and nowhere else to write it.
    // A file found unreadable is not written over either (said once when it was found).
    if (pFilePath.empty() || !engine::storage().canWrite(pFilePath)) return false;
    const clShop* shop = clGameRefs::pShop.get();
    if (!shop) {
        // A file without the stock block would not load again.
        engine::log().error("clProfileManager::mSaveData -> Exception: the shop does not exist yet");
        return false;
    }
    clBinaryWriter writer;
    mWriteProfile(writer);
    shop->mSaveData(&writer);
    if (writer.mBytes().size() != clProfileManagerDefs::cDATA_FILE_SIZE) {
        engine::log().error("clProfileManager::mSaveData -> Exception: record of " +
                              std::to_string(writer.mBytes().size()) + " bytes instead of " +
                              std::to_string(clProfileManagerDefs::cDATA_FILE_SIZE));
        return false;
    }
    std::string error;
    if (!engine::atomicWrite(pFilePath, writer.mBytes(), &error)) {
        engine::log().error("clProfileManager::mSaveData -> Exception: " + error);
        return false;
    }
    ++pSavesWritten;
    pStoredRecord = writer.mBytes();
    return true;
}

// Serialises the record and the stock again and compares the bytes, so no setter has to maintain a
// dirty flag. An empty stored record means nothing has been read whole or written yet, and counts
// as unsaved.
bool clProfileManager::mIsStored() const {
    if (pStoredRecord.empty() || !clGameRefs::pShop) return false;
    clBinaryWriter writer;
    mWriteProfile(writer);
    clGameRefs::pShop->mSaveData(&writer);
    return writer.mBytes() == pStoredRecord;
}

void clProfileManager::mSetPrefsLanguage(int aLanguage) {
    pData.pPrefs.pLanguage = aLanguage;
    mSaveData();
}

void clProfileManager::mGetScore(int& aPrevious, int& aCurrent, int& aBest, bool& aNewBest) const {
    aPrevious = pData.pScore.pPrevious;
    aCurrent = pData.pScore.pCurrent;
    aBest = pData.pScore.pBest;
    aNewBest = pData.pScore.pNewBest;
}

// pPrevious holds the best score that was beaten, not the score of the last run. With a best of
// 500, a 300 changes only pCurrent; a 620 then gives previous 500, best 620 and a new best.
// Equalling the best does not count as a new one.
void clProfileManager::mSetScore(int aValue) {
    clProfileManagerDefs::stScore& score = pData.pScore;
    score.pNewBest = false;
    score.pCurrent = aValue;
    if (aValue > score.pBest) {
        score.pPrevious = score.pBest;
        score.pBest = aValue;
        score.pNewBest = true;
    }
}

// The number rises only when no jumps are left: 2 leaves it alone, 0 adds one.
void clProfileManager::mIncLevelNumber(int aJumps) {
    if (aJumps <= 0) increment(pData.pLevel.pNumber);
}

// Level 0 or below gives 1 jump, level 3 gives 6, and very high levels stop at the int32 maximum.
int clProfileManager::mGetLevelJumps() const {
    return pData.pLevel.pNumber <= 0 ? 1 : saturating::mul(2, pData.pLevel.pNumber);
}

void clProfileManager::mAddShopTokens(int aValue) {
    pData.pShop.pTokens = saturating::add(pData.pShop.pTokens, aValue);
    // Every coin that enters the wallet counts for the "collect coins" missions.
    if (aValue > 0) clMissionSystem::NotifyMissionEvent(clMissionDefs::MISSION_EVENT_GOT_CURRENCY, aValue, nullptr);
}

void clProfileManager::mDecShopTokens(int aValue) {
    // Widened to 64 bits before the sign change, because negating the lowest int would overflow.
    std::int32_t left = saturating::add(pData.pShop.pTokens, -static_cast<std::int64_t>(aValue));
    // Taking 50 from a wallet of 30 leaves 0, and the shortfall is not reported. A caller that
    // must refuse a purchase has to compare the balance first.
    pData.pShop.pTokens = left < 0 ? 0 : left;
}

// Action 2 ends the prompt for good, and action 1 does so while also noting a review. Any other
// value leaves it enabled, so a later run can ask again. The save happens in all cases.
void clProfileManager::mSetRate(int aAction) {
    if (aAction == 2) {
        pData.pRate.pEnabled = false;
    } else if (aAction == 1) {
        pData.pRate.pEnabled = false;
        pData.pRate.pReview = true;
    }
    mSaveData();
}

// Not a plain getter: each call while the prompt is enabled and active counts one run and saves.
// The 10th returns true and sets pActive to false, so later calls in that launch neither count nor
// ask. The next launch starts active again and goes on from 11 to the second prompt at 20.
bool clProfileManager::mGetRate() {
    clProfileManagerDefs::stRate& rate = pData.pRate;
    if (!rate.pEnabled || !rate.pActive) return false;
    increment(rate.pCount);
    mSaveData();
    if (rate.pCount == cRATE_AT_RUN_A || rate.pCount == cRATE_AT_RUN_B) {
        rate.pActive = false;  // for the rest of this launch
        return true;
    }
    if (rate.pCount > cRATE_AT_RUN_B) {
        rate.pEnabled = false;
        // The save above went out with the prompt still enabled, so switching it off at run 21
        // needs a second one.
        mSaveData();
    }
    return false;
}

void clProfileManager::mSetHighQuality(bool aHigh) {
    pData.pHiQuality = aHigh;
    mSaveData();
}

void clProfileManager::mIncStatDist(int aMeters) {
    pData.pStats.distanceTraveled = saturating::add(pData.pStats.distanceTraveled, aMeters);
}
void clProfileManager::mIncStatTimesKilled() { increment(pData.pStats.timesKilled); }
void clProfileManager::mIncStatZombiesKilled() { increment(pData.pStats.zombiesKilled); }
void clProfileManager::mIncStatLooted() { increment(pData.pStats.looted); }
void clProfileManager::mIncStatShotsFired() { increment(pData.pStats.shotsFired); }
void clProfileManager::mIncStatTimesPlayed() { increment(pData.pStats.timesPlayed); }
void clProfileManager::mIncStatRobbed() { increment(pData.pStats.robbed); }
// Stops at 0, which keeps the counter inside the range the loader accepts without a warning.
void clProfileManager::mDecStatRobbed() {
    if (pData.pStats.robbed > 0) --pData.pStats.robbed;
}
void clProfileManager::mIncStatDealsMade() { increment(pData.pStats.dealsMade); }
void clProfileManager::mIncStatHelped() { increment(pData.pStats.helped); }

std::int64_t clProfileManager::mVideoRewardLockEnd() {
    const std::int64_t latest =
        engine::backends::clock().localTicks() + cVIDEO_REWARD_LOCK_MAX_SECONDS * engine::backends::Clock::kTicksPerSecond;
    if (pData.pDates.pVideoRewardTime > latest) mSetVideoRewardTargetTime(latest);
    return pData.pDates.pVideoRewardTime;
}

void clProfileManager::mSetVideoRewardTargetTime(std::int64_t aTicks) {
    // Uses the same bounds that mReadProfile checks, where a tick outside them aborts the load: -5
    // is stored as 0.
    pData.pDates.pVideoRewardTime = std::clamp(aTicks, clProfileManagerDefs::cTICKS_MIN, clProfileManagerDefs::cTICKS_MAX);
}

void clProfileManager::onQuit() {
    if (!pFilePath.empty() && !mIsStored()) mSaveData();
}
