// Everything about the player that survives a restart, held in one record and written whole
// to "profiles.dat" (with the shop's stock table) in the save folder. Created once at boot,
// after the shop; callers change it and then ask it to save.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/component.h"
#include "progression/profile_manager_defs.h"

class clBinaryReader;
class clBinaryWriter;

class clProfileManager final : public engine::Component {
public:
    static constexpr std::int32_t cRATE_AT_RUN_A = 10;
    static constexpr std::int32_t cRATE_AT_RUN_B = 20;
    // Where a damaged file is kept before a save replaces it.
    static constexpr std::string_view cDAMAGED_SUFFIX = ".bad";

    using clData = clProfileManagerDefs::clData;

    // Loads the file when it exists, otherwise writes a complete file of defaults.
    void mInitiate();
    // False when the file is missing, short, unreadable or holds a bad date; what was read
    // before the failure stays, the rest keeps its default.
    bool mLoadData();
    // False when the save could not be completed; the old file is then untouched.
    bool mSaveData();

    bool mGetTutorial() const { return pData.pTutorial; }
    void mSetTutorial(bool aTutorial) { pData.pTutorial = aTutorial; }

    int mGetPrefsLanguage() const { return pData.pPrefs.pLanguage; }
    void mSetPrefsLanguage(int aLanguage);  // saves

    int mGetScore() const { return pData.pScore.pCurrent; }
    void mGetScore(int& aPrevious, int& aCurrent, int& aBest, bool& aNewBest) const;
    void mSetScore(int aValue);

    int mGetLevelNumber() const { return pData.pLevel.pNumber; }
    void mSetLevelNumber(int aNumber) { pData.pLevel.pNumber = aNumber; }
    void mIncLevelNumber(int aJumps);
    int mGetLevelJumps() const;

    int mGetShopTokens() const { return pData.pShop.pTokens; }
    void mSetShopTokens(int aTokens) { pData.pShop.pTokens = aTokens; }
    void mAddShopTokens(int aValue);
    void mDecShopTokens(int aValue);
    clProfileManagerDefs::stShop mGetShopData() const { return pData.pShop; }
    void mSetShopData(const clProfileManagerDefs::stShop& aShop) { pData.pShop = aShop; }

    void mSetRate(int aAction);  // saves
    bool mGetRateEnabled() const { return pData.pRate.pEnabled; }
    bool mGetRate();  // may save
    bool mGetRateReview() const { return pData.pRate.pReview; }

    bool mGetHighQuality() const { return pData.pHiQuality; }
    void mSetHighQuality(bool aHigh);  // saves

    clProfileManagerDefs::stStats mGetStats() const { return pData.pStats; }
    void mIncStatDist(int aMeters);
    void mIncStatTimesKilled();
    void mIncStatZombiesKilled();
    void mIncStatLooted();
    void mIncStatShotsFired();
    void mIncStatTimesPlayed();
    void mIncStatRobbed();
    void mDecStatRobbed();
    void mIncStatDealsMade();
    void mIncStatHelped();
    int mGetStatHelped() const { return pData.pStats.helped; }

    clProfileManagerDefs::stWeaponLevel mGetWeaponLevels() const { return pData.pWeaponLevel; }
    void mSetWeaponLevels(const clProfileManagerDefs::stWeaponLevel& aLevels) { pData.pWeaponLevel = aLevels; }

    bool mGetIsLockedMediumDistance() const { return pData.pUnlocks.mediumDistLocked; }
    bool mGetIsLockedLongDistance() const { return pData.pUnlocks.longDistLocked; }
    bool mGetIsLockedTrade() const { return pData.pUnlocks.tradeLocked; }
    void mSetLockedMediumDistance(bool aLocked) { pData.pUnlocks.mediumDistLocked = aLocked; }
    void mSetLockedLongDistance(bool aLocked) { pData.pUnlocks.longDistLocked = aLocked; }
    void mSetLockedTrade(bool aLocked) { pData.pUnlocks.tradeLocked = aLocked; }

    // Local ticks (100 ns since 0001-01-01).
    std::int64_t mGetVideoRewardTargetTime() const { return pData.pDates.pVideoRewardTime; }
    // Held inside the valid date range, so a save never writes a file that cannot load.
    void mSetVideoRewardTargetTime(std::int64_t aTicks);
    // When the free loot unlocks, as the camp's button counts down to it. A lock never waits
    // more than cVIDEO_REWARD_LOCK_MAX_SECONDS: one further ahead (a clock set back, a damaged
    // date) is brought to that from now, and the next save keeps it.
    static constexpr std::int64_t cVIDEO_REWARD_LOCK_MAX_SECONDS = 60;
    std::int64_t mVideoRewardLockEnd();

    // How often a save was asked for since creation (the game flow's tests count them).
    int mSaveRequests() const { return pSaveRequests; }
    // How many saves reached the disk since creation.
    int mSavesWritten() const { return pSavesWritten; }
    // The file holds exactly the record in memory (and the shop's stock): nothing is left to save.
    bool mIsStored() const;

    std::string pFilePath;  // save folder + "profiles.dat"; empty when playing without saving
    clData pData;
    bool pDataExists = false;  // the file was there at start
    int pSavesWritten = 0;

protected:
    void onCreate() override;
    // The game closes (the window's close button, the camp's quit): what is not on disk yet goes.
    void onQuit() override;

private:
    void mReadProfile(clBinaryReader& aReader);
    void mWriteProfile(clBinaryWriter& aWriter) const;
    // How many values it brought back into their meaning (each said at debug level).
    int mClampLoadedValues();
    // `aHeld`: the values held, said in the same WARNING.
    void mKeepDamagedFile(bool aMoveAside, int aHeld);

    int pSaveRequests = 0;
    std::vector<std::uint8_t> pStoredRecord;  // the file's bytes as last read whole or written
};
