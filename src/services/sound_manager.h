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

private:
    int pLoadStep = 0;
    bool pPaused = false;
};
