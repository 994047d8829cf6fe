// The sound and music switches the camp and the options screen share.
#pragma once

class clSoundSwitches {
public:
    // Effects on or off (saved); when on, a click confirms it, when off every effect stops.
    static void mSetEffects(bool aOn);
    // Music on or off (saved); when on the menu music starts.
    static void mSetMusic(bool aOn);
    static bool mEffectsOn();
    static bool mMusicOn();
};
