// The missions screen (index 6) arrives with the missions work; the mission-reward popup
// already tells it which mission to open at.
#pragma once

class clSubMissions {
public:
    static int jumpToLastUnlockedMission;  // -1: open at the top
};
