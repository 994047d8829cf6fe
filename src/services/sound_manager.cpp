#include "services/sound_manager.h"

bool clSoundManager::mLoadAudio() {
    if (pLoadStep < 3) ++pLoadStep;
    return pLoadStep >= 3;
}
