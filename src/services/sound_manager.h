// The one place the game plays music and sound through. Effects are addressed by their
// cSOUND_ position, music by its cMUSIC_ position; "sound.dat" keeps the two switches.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/audio.h"
#include "engine/component.h"

class clSoundManagerDefs {
public:
    static constexpr std::string_view cSOUND_DATA_FILENAME = "sound.dat";

    struct stDataInfo {
        bool pCanPlay = true;
        float pVolume = 1.0f;
    };
    struct stCapabilities {
        stDataInfo pMusic;
        stDataInfo pSound;
        stCapabilities(bool aCanPlay = true, float aVolume = 1.0f)
            : pMusic{aCanPlay, aVolume}, pSound{aCanPlay, aVolume} {}
    };
};

class clSoundManager final : public engine::Component {
public:
    enum class enFade { None, In, Out };

    // Entry 0 is the music; the rest are the effect sources, the most effects heard at once.
    static constexpr int cEFFECT_SOURCE_COUNT = 24;
    // Id a caller passes to stop the first effect playing a clip, whatever its id.
    static constexpr int cSOUND_ID_BY_NAME = -2;
    // "sound.dat" is the two switches, one byte each.
    static constexpr std::size_t cDATA_FILE_SIZE = 2;

    struct stAudioEntry {
        int pID = -1;                                  // effect id handed out, -1 none
        engine::backends::SourceId pSource = engine::backends::kNoSource;  // backend source while it sounds
        int pClip = -1;                                // position in pSoundList, -1 none
        bool pPaused = false;                          // paused by this manager
        bool pLoop = false;
        float pVolume = 1.0f;
        // A fade belongs to the effect id it was started for: a reused source ends it.
        enFade pFade = enFade::None;
        int pFadeID = -1;
        float pFadeFrequency = 0.0f;
        float pFadeAmount = 0.0f;
        float pFadeWait = 0.0f;
    };

    // One group per call (music, sounds, switches); true from the third call on.
    bool mLoadAudio();
    void mInitiate();
    bool mLoadData();
    bool mSaveData();

    void mPlayMusic(int aIdx, bool aLoop, int aTimeSamples);
    bool mIsMusicPlaying(std::string_view aName) const;
    void mStopMusic();
    void mPauseMusic(bool aPause);

    int mPlaySound(int aIdx, bool aLoop, float aDelay, float aVolume, float aPitch, enFade aFade,
                   float aFadeFrequency, float aFadeAmount);
    void mPlaySound(int aIdx);
    void mPlaySound(int aIdx, bool aLoop);
    void mPlaySound(int aIdx, bool aLoop, float aPitch);
    void mPlaySound(int aIdx, bool aLoop, int& aSoundID);
    void mStopSound(int aIdx, int aSoundID);
    void mStopSound();
    void mPauseSound(bool aPause);

    void mPause(bool aPaused);
    bool mIsPaused() const { return pPaused; }
    void UMSG_PAUSE_SOUND() { mPause(true); }
    void UMSG_RESUME_SOUND() { mPause(false); }

    bool receiveMessage(std::string_view aName, const engine::Message* aMessage) override;

    clSoundManagerDefs::stCapabilities pCapabilities;
    clSoundManagerDefs::stDataInfo& pMusic = pCapabilities.pMusic;
    clSoundManagerDefs::stDataInfo& pSound = pCapabilities.pSound;

    int mSoundCount() const { return static_cast<int>(pSoundList.size()); }
    int mMusicCount() const { return static_cast<int>(pMusicList.size()); }
    const stAudioEntry& mEntry(int aIndex) const { return pAudio[static_cast<std::size_t>(aIndex)]; }
    int mEntryCount() const { return static_cast<int>(pAudio.size()); }

protected:
    void onCreate() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    struct stClip {
        std::string pName;  // file name without ".wav"; empty when the file is missing
        std::string pPath;  // resource path
        engine::backends::ClipHandle pHandle = engine::backends::kNoClip;
    };
    // Reads "<folder>/manifest.txt" and loads the clips it names in id order; files the
    // manifest and the folder disagree on are warned about and left silent.
    void mLoadFolder(std::string_view aFolder, int aExpected, bool aStreamed, std::vector<stClip>& aList);
    bool mIsBusy(const stAudioEntry& aEntry) const;
    int mTakeEffectEntry();
    void mStopEntry(stAudioEntry& aEntry);
    void mRunFade(stAudioEntry& aEntry, float aSeconds);

    std::vector<stClip> pMusicList;
    std::vector<stClip> pSoundList;
    std::vector<stAudioEntry> pAudio;
    int pMusicClip = -1;  // what the music entry holds
    int pSoundID = 0;     // last effect id handed out
    int pLoadStep = 0;
    bool pPaused = false;
    std::string pFilePath;
};
