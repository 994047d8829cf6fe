// The player's switch for the missions (the options screen; --missions on|off for one session).
// Off unless the player turns it on. Kept in "mission_switch.dat" in the save folder: one byte,
// 1 on, 0 off. Applied to the mission system once the boot has everything else in place.
#pragma once

#include <optional>
#include <string_view>

class clMissionSwitch {
public:
    static constexpr std::string_view cDATA_FILENAME = "mission_switch.dat";

    // Reads the stored choice (a missing file is off) and switches the system to it, or to what
    // the command line asked for this session.
    static void mApplyAtBoot();
    // What the session uses: the command line's choice while there is one, else the stored one.
    static bool mIsOn();
    // The player's choice: kept in the file and applied at once; it replaces the command line's.
    static void mSet(bool aOn);
    // The command line's choice, for this session only (none: the stored one).
    static void mSetSessionOverride(std::optional<bool> aOn) { pOverride = aOn; }

    static bool mLoad();
    static bool mSave();
    static void mResetStatics();

    static bool pStored;
    static std::optional<bool> pOverride;
};
