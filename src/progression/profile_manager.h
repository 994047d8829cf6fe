// The player's lasting record. For now only the tutorial flag and the save entry point the
// game flow calls; the record, "profiles.dat" and its rules arrive with the progression work.
#pragma once

#include "platform/scene.h"

class clProfileManager final : public engine::Component {
public:
    bool mGetTutorial() const { return pTutorial; }
    void mSetTutorial(bool aTutorial) { pTutorial = aTutorial; }
    // Nothing is written yet, so this reports false; counts the requests for the flow's tests.
    bool mSaveData() {
        ++pSaveRequests;
        return false;
    }
    int mSaveRequests() const { return pSaveRequests; }

private:
    bool pTutorial = false;
    int pSaveRequests = 0;
};
