// The player's lasting record and its constants. Plain value records: the profile manager owns
// the one instance and hands out copies.
#pragma once

#include <cstdint>
#include <string_view>

class clProfileManagerDefs {
public:
    static constexpr std::int32_t cDATA_VERSION = 1;
    static constexpr std::string_view cDATA_FILENAME = "profiles.dat";
    // The file is exactly this long: a 100-byte head, then 12 x 64 (level, stock) pairs.
    static constexpr std::size_t cDATA_HEAD_SIZE = 100;
    static constexpr std::size_t cDATA_FILE_SIZE = 6244;
    // Weapon levels index five-entry upgrade tables.
    static constexpr std::int32_t cWEAPON_LEVEL_MAX = 4;
    // Date-times are local 100 ns ticks since 0001-01-01; the last valid one is 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t cTICKS_MIN = 0;
    static constexpr std::int64_t cTICKS_MAX = 3'155'378'975'999'999'999;

    struct stPrefs {
        std::int32_t pLanguage = 0;
    };
    struct stLevel {
        std::int32_t pNumber = 0;  // kept in the file; nothing in the game reads it
    };
    struct stScore {
        std::int32_t pPrevious = 0;
        std::int32_t pCurrent = 0;
        std::int32_t pBest = 0;
        bool pNewBest = false;  // not stored
    };
    struct stShop {
        std::int32_t pTokens = 0;  // coin wallet
    };
    struct stRate {
        bool pEnabled = true;
        bool pActive = true;  // not stored: off for the rest of a launch once the prompt fired
        bool pReview = false;
        std::int32_t pCount = 0;
    };
    struct stStats {
        std::int32_t distanceTraveled = 0;
        std::int32_t timesKilled = 0;
        std::int32_t zombiesKilled = 0;
        std::int32_t looted = 0;
        std::int32_t shotsFired = 0;
        std::int32_t timesPlayed = 0;
        std::int32_t robbed = 0;
        std::int32_t dealsMade = 0;
        std::int32_t helped = 0;
    };
    struct stWeaponLevel {
        std::int32_t machineGunLevel = 0;
        std::int32_t shotGunLevel = 0;
        std::int32_t pistolLevel = 0;
        std::int32_t grenadeLevel = 0;
    };
    struct stUnlocks {
        bool mediumDistLocked = true;
        bool longDistLocked = true;
        bool tradeLocked = true;
    };
    struct stDates {
        std::int64_t pVideoRewardTime = 0;  // ticks; the manager sets it to the creation time
    };

    class clData {
    public:
        std::int32_t pVersion = cDATA_VERSION;  // written and read back, never compared
        bool pTutorial = false;
        stPrefs pPrefs;
        stLevel pLevel;
        stScore pScore;
        stShop pShop;
        stRate pRate;
        bool pHiQuality = true;
        stStats pStats;
        stWeaponLevel pWeaponLevel;
        stUnlocks pUnlocks;
        stDates pDates;
    };
};
