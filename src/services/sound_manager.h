// The one place the game plays music and sound through. For now: the boot's three-call audio
// load and the pause switch; clips, sources and "sound.dat" arrive with the sound work.
#pragma once

#include "platform/scene.h"

class clSoundManager final : public engine::Component {
public:
    // One group per call (music, sounds, switches); true from the third call on.
    bool mLoadAudio();
    void mPause(bool aPaused) { pPaused = aPaused; }
    bool mIsPaused() const { return pPaused; }
    // Asks for one sound by its index. Until the clips land the request is only counted, so
    // callers can already be checked for asking at the right moment.
    void mPlaySound(int aSoundId) {
        pLastSoundId = aSoundId;
        ++pSoundRequests;
    }
    int pLastSoundId = -1;
    int pSoundRequests = 0;

private:
    int pLoadStep = 0;
    bool pPaused = false;
};
