/*
 * Switches effects and music in the sound manager, saves the choice and reads it back from there,
 * so no state is kept here. Without a manager, setting does nothing and both queries answer false.
 */
#include "screens/sound_switches.h"

#include "core/game_data.h"
#include "core/game_refs.h"
#include "screens/sub_game_over.h"
#include "services/sound_manager.h"

void clSoundSwitches::mSetEffects(bool aOn) {
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    if (!sound) return;
    sound->pSound.pCanPlay = aOn;
    sound->mSaveData();
    if (aOn) {
        // Played after pCanPlay is set, since the click itself is an effect.
        sound->mPlaySound(clGameDefs::cSOUND_CLICK_TAP, false, 0.0f, sound->pSound.pVolume, 1.0f,
                          clSoundManager::enFade::None, 0.0f, 0.0f);
    } else {
        sound->mStopSound();
    }
}

void clSoundSwitches::mSetMusic(bool aOn) {
    clSoundManager* sound = clGameRefs::pSoundManager.get();
    if (!sound) return;
    sound->pMusic.pCanPlay = aOn;
    sound->mSaveData();
    if (aOn) {
        // PlayMusic leaves the menu track alone if it is already playing.
        clSubGameOver::PlayMusic();
    } else {
        sound->mStopMusic();
    }
}

bool clSoundSwitches::mEffectsOn() {
    const clSoundManager* sound = clGameRefs::pSoundManager.get();
    return sound && sound->pSound.pCanPlay;
}

bool clSoundSwitches::mMusicOn() {
    const clSoundManager* sound = clGameRefs::pSoundManager.get();
    return sound && sound->pMusic.pCanPlay;
}

