// Graphics quality applied to the profiles; the switch and its visuals arrive with the themes work.
#pragma once

class clQualityManager {
public:
    static void UpdateQualityToProfiles() { ++pUpdates; }
    static int pUpdates;  // how often the boot applied it
    static void mResetStatics() { pUpdates = 0; }
};
