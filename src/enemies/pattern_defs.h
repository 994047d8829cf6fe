// The pattern library read at boot; the records and the loader arrive with the run core.
#pragma once

class clPatternDefs {
public:
    static void mLoadPatternDefs() { ++pLoadCalls; }
    static int pLoadCalls;  // how often the boot asked for the library
    static void mResetStatics() { pLoadCalls = 0; }
};
