// The help screen's lasting state: whether it asks for help or rewards a finished help
// mission. Set by the trip outcome before the screen is requested; survives between screens.
#pragma once

class clSubHelp {
public:
    static constexpr int cMODE_IDLE = -1;
    static constexpr int cMODE_ASK_HELP = 0;
    static constexpr int cMODE_MISSION_COMPLETED = 1;

    static int mode;
    static int lastCharacterIdx;  // the stranger shown when help was asked

    static void mResetStatics() {
        mode = cMODE_IDLE;
        lastCharacterIdx = 0;
    }
};
