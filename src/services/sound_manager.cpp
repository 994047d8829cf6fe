/*
 * Plays the game's music and sound effects through the audio backend and keeps the two on/off
 * switches in a small file. Entry 0 of pAudio belongs to the music and the entries after it to
 * effects, each tying a backend source to a clip, an id and a fade. onCreate builds that table,
 * then mLoadAudio has to be called until it returns true, which fills the clip lists and settles
 * the switches. After that, play calls look clips up by position, onUpdate moves the fades on, and
 * the pause calls mark what they halted so that a resume touches nothing else.
 */
#include "services/sound_manager.h"

#include <array>
#include <climits>
#include <cstdint>
#include <sstream>

#include "core/aux_functions.h"
#include "core/game_data.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/storage.h"
#include "engine/time.h"

namespace {
// mLoadFolder cuts cWAV.size() characters from WAV and Ogg names alike, so both endings must stay
// the same length.
constexpr std::string_view cWAV = ".wav";
// The browser's page packs its clips as Ogg Vorbis, under the names the manifest gives the WAVs.
constexpr std::string_view cOGG = ".ogg";

// The size test comes first because the subtraction would wrap around for a text shorter than the
// tail, and substr would then throw.
bool endsWith(std::string_view aText, std::string_view aTail) {
    return aText.size() >= aTail.size() && aText.substr(aText.size() - aTail.size()) == aTail;
}
}  // namespace

void clSoundManager::onCreate() {
    // Every entry exists from the start: playing during a run never allocates.
    pAudio.assign(static_cast<std::size_t>(1 + cEFFECT_SOURCE_COUNT), stAudioEntry{});
    // No save folder: the switches live for this launch only, never in the working folder.
    const std::string folder = clAuxFunctions::mGetApplicationSavePath();
    // An empty path is the sign for "no saving" that mInitiate, mLoadData and mSaveData test
    // before touching storage.
    pFilePath = folder.empty() ? std::string() : folder + std::string(clSoundManagerDefs::cSOUND_DATA_FILENAME);
    pCapabilities = clSoundManagerDefs::stCapabilities(true, 1.0f);
}

// Playback is stopped before the clips are released, so no source is still playing a clip whose
// handle goes away. Music has no handles to release, since mLoadFolder gives them to effects
// alone.
void clSoundManager::onDestroy() {
    mStopSound();
    mStopMusic();
    for (stClip& clip : pSoundList) {
        if (clip.pHandle != engine::backends::kNoClip) engine::backends::audio().releaseClip(clip.pHandle);
    }
    pSoundList.clear();
}

bool clSoundManager::receiveMessage(std::string_view aName, const engine::Message* aMessage) {
    if (aName == "UMSG_PAUSE_SOUND") {
        UMSG_PAUSE_SOUND();
        return true;
    }
    if (aName == "UMSG_RESUME_SOUND") {
        UMSG_RESUME_SOUND();
        return true;
    }
    return engine::Component::receiveMessage(aName, aMessage);
}

// Does one step per call, so the loading can be spread over several calls: music list, effect
// list, then the switches. The first two calls return false, the third returns true, and later
// calls do nothing but return true again.
bool clSoundManager::mLoadAudio() {
    switch (pLoadStep) {
        case 0:
            // The list length is the highest music id plus one, because ids are used directly as
            // positions.
            mLoadFolder("Musics", clGameDefs::cMUSIC_BOSS + 1, true, pMusicList);
            break;
        case 1:
            mLoadFolder("Sounds", clGameDefs::cSOUND_COUNT, false, pSoundList);
            break;
        case 2:
            mInitiate();
            break;
        default:
            break;
    }
    if (pLoadStep < 3) ++pLoadStep;
    return pLoadStep >= 3;
}

// Fills aList so that a clip's position equals its id. The list is given its full length first,
// and a position without a usable file keeps an empty name and path, which the play methods treat
// as silence.
void clSoundManager::mLoadFolder(std::string_view aFolder, int aExpected, bool aStreamed, std::vector<stClip>& aList) {
    aList.assign(static_cast<std::size_t>(aExpected), stClip{});
    const std::string folder(aFolder);
    std::vector<std::string> files;
    for (const std::string& name : engine::resources().list(folder)) {
        if (endsWith(name, cWAV) || endsWith(name, cOGG)) files.push_back(name);
    }
    // Marks the files that a manifest line has claimed; whatever stays unmarked is reported as
    // extra.
    std::vector<bool> named(files.size(), false);
    // Each disagreement is a detail; the folder is said once, with how many there were.
    int problems = 0;
    auto problem = [&problems](const std::string& aText) {
        engine::log().debug(aText);
        ++problems;
    };
    std::string text;
    if (!engine::resources().readText(folder + "/manifest.txt", text)) {
        // Without the manifest the sorted file names still carry their positions.
        engine::log().warning("SoundManager: no manifest in \"" + folder + "\", loading by file name order");
        for (std::size_t i = 0; i < files.size(); ++i) {
            std::string stem = files[i].substr(0, files[i].size() - cWAV.size());
            int id = static_cast<int>(i);
            if (id >= aExpected) {
                problem("SoundManager: extra file \"" + folder + "/" + files[i] + "\"");
                continue;
            }
            aList[i].pName = stem;
            named[i] = true;
        }
    } else {
        std::istringstream lines(text);
        std::string line;
        int lineNumber = 0;
        while (std::getline(lines, line)) {
            ++lineNumber;
            if (line.empty() || line[0] == '#') continue;
            // A line holds an id, a constant, a file name and a loop flag, parted by white space:
            // "3 CLICK click.wav 0" gives position 3 the name "click". The constant serves only
            // the messages, and the flag is checked but not stored, as looping is chosen by
            // whoever plays the clip.
            std::istringstream fields(line);
            long id = -1;
            std::string constant, file;
            int loop = -1;
            if (!(fields >> id >> constant >> file >> loop) || (loop != 0 && loop != 1)) {
                problem("SoundManager: bad manifest line " + std::to_string(lineNumber) + " in \"" +
                                        folder + "\"");
                continue;
            }
            if (id < 0 || id >= aExpected) {
                problem("SoundManager: manifest id " + std::to_string(id) + " out of range in \"" +
                                        folder + "\"");
                continue;
            }
            stClip& clip = aList[static_cast<std::size_t>(id)];
            // The first line that finds its file wins the id. A line whose file was missing leaves
            // the name empty, so a later line with the same id can still fill the position.
            if (!clip.pName.empty()) {
                problem("SoundManager: manifest id " + std::to_string(id) + " twice in \"" +
                                        folder + "\"");
                continue;
            }
            // The WAV the manifest names, or the Ogg of the same name in its place.
            const std::string ogg = endsWith(file, cWAV) ? file.substr(0, file.size() - cWAV.size()) + std::string(cOGG)
                                                         : std::string();
            // When the search finds nothing, at ends equal to files.size(). An empty ogg cannot
            // match by accident, since each collected name ends in one of the two extensions.
            std::size_t at = 0;
            while (at < files.size() && files[at] != file && files[at] != ogg) ++at;
            if (at == files.size() || !endsWith(file, cWAV)) {
                // A missing clip stays silent rather than shifting every later id.
                problem("SoundManager: missing file \"" + folder + "/" + file + "\" for " + constant);
                continue;
            }
            named[at] = true;
            clip.pName = file.substr(0, file.size() - cWAV.size());
        }
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!named[i]) problem("SoundManager: extra file \"" + folder + "/" + files[i] + "\"");
        }
    }
    // An id whose file was missing above is counted here a second time, so the total is the number
    // of messages, not of silent clips.
    for (std::size_t i = 0; i < aList.size(); ++i) {
        stClip& clip = aList[i];
        if (clip.pName.empty()) {
            problem("SoundManager: no clip for position " + std::to_string(i) + " in \"" + folder + "\"");
            continue;
        }
        // The path carries no extension, for example "Sounds/click", so it is the same whether a
        // WAV or an Ogg lies in the folder.
        clip.pPath = folder + "/" + clip.pName;
        // Music streams at play time; effects are decoded once here.
        if (!aStreamed) clip.pHandle = engine::backends::audio().loadClip(clip.pPath);
    }
    if (problems > 0) {
        engine::log().warning("SoundManager: " + std::to_string(problems) + (problems == 1 ? " problem" : " problems") +
                              " with the clips of \"" + folder + "\"; the clips in question stay silent");
    }
}

// Relies on the order of its tests: a file that does not exist is created with the current
// switches without a load attempt, and isHeld is asked after mLoadData because that call is what
// places the hold.
void clSoundManager::mInitiate() {
    if (pFilePath.empty()) return;
    // A file that does not load is written back with the switches in use, so the same
    // complaint does not come back at every boot; one that cannot be read is left alone.
    if (!engine::fileExists(pFilePath) || (!mLoadData() && !engine::storage().isHeld(pFilePath))) mSaveData();
}

// Sets the switches only after every check has passed, so a failed load returns false with both as
// they were.
bool clSoundManager::mLoadData() {
    if (pFilePath.empty()) return false;
    engine::SaveFile file = engine::readSaveFile(pFilePath, cDATA_FILE_SIZE + engine::kSaveFileMargin);
    if (file.state == engine::SaveFileState::Unreadable) {
        engine::holdUnreadable(pFilePath, file.error);
        return false;
    }
    if (file.state != engine::SaveFileState::Read) {
        engine::log().error("clSoundManager::mLoadData -> Exception: " + file.error);
        return false;
    }
    if (file.bytes.size() != cDATA_FILE_SIZE) {
        // Half a file, or one with more than the two switches, must not switch anything: keep
        // the values the player has.
        engine::log().error("clSoundManager::mLoadData -> Exception: file of " + std::to_string(file.bytes.size()) +
                            " bytes instead of " + std::to_string(cDATA_FILE_SIZE));
        return false;
    }
    // The order must match mSaveData: music first, effects second. Any nonzero byte counts as on.
    pMusic.pCanPlay = file.bytes[0] != 0;
    pSound.pCanPlay = file.bytes[1] != 0;
    return true;
}

// Writes one byte per switch, so music on and effects off becomes 1, 0. The array's length has to
// agree with cDATA_FILE_SIZE, or the next mLoadData refuses the file.
bool clSoundManager::mSaveData() {
    // Playing without saving, or the file was found unreadable (said once then).
    if (pFilePath.empty() || !engine::storage().canWrite(pFilePath)) return false;
    const std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(pMusic.pCanPlay ? 1 : 0),
                                            static_cast<std::uint8_t>(pSound.pCanPlay ? 1 : 0)};
    std::string error;
    if (!engine::atomicWrite(pFilePath, bytes, &error)) {
        engine::log().error("clSoundManager::mSaveData -> Exception: " + error);
        return false;
    }
    return true;
}

// Starts a track in entry 0, replacing the current one. A bad index or switched-off music returns
// early and leaves the current track alone, whereas a valid index whose clip is missing still ends
// it and leaves silence.
void clSoundManager::mPlayMusic(int aIdx, bool aLoop, int aTimeSamples) {
    (void)aTimeSamples;  // the streamed track always starts at its beginning
    if (aIdx < 0 || aIdx >= mMusicCount() || !pMusic.pCanPlay) return;
    const stClip& clip = pMusicList[static_cast<std::size_t>(aIdx)];
    engine::backends::Audio& audio = engine::backends::audio();
    if (pMusicClip >= 0) mStopMusic();
    if (clip.pPath.empty()) return;
    pAudio[0].pPaused = false;
    if (!audio.playMusic(clip.pPath, aLoop, pMusic.pVolume)) return;
    // Recorded only once the backend has accepted the track, so after a failure pMusicClip stays
    // -1 and the pause and query methods see no music.
    pMusicClip = aIdx;
    pAudio[0].pClip = aIdx;
    pAudio[0].pLoop = aLoop;
    pAudio[0].pVolume = pMusic.pVolume;
    // A track begun while the game is paused is halted at once and marked, so that mPause(false)
    // sets it going.
    if (pPaused) mPauseMusic(true);
}

// pMusicClip stays set when a track runs out by itself, so the backend is asked as well.
bool clSoundManager::mIsMusicPlaying(std::string_view aName) const {
    if (pMusicClip < 0 || !engine::backends::audio().musicPlaying()) return false;
    return pMusicList[static_cast<std::size_t>(pMusicClip)].pName == aName;
}

void clSoundManager::mStopMusic() {
    engine::backends::audio().stopMusic();
    pMusicClip = -1;
    pAudio[0].pClip = -1;
    pAudio[0].pPaused = false;
}

// pPaused is set only after the backend was told to pause, and a resume acts only on that mark, so
// music that was not halted here is not resumed.
void clSoundManager::mPauseMusic(bool aPause) {
    if (pMusicClip < 0) return;
    stAudioEntry& music = pAudio[0];
    if (aPause) {
        if (!engine::backends::audio().musicPlaying()) return;
        engine::backends::audio().pauseMusic();
        music.pPaused = true;
    } else if (music.pPaused) {
        engine::backends::audio().resumeMusic();
        music.pPaused = false;
    }
}

// Everything but Stopped counts as busy, so a source that is paused or still waiting out its delay
// is not taken for a free one.
bool clSoundManager::mIsBusy(const stAudioEntry& aEntry) const {
    if (aEntry.pSource == engine::backends::kNoSource) return false;
    return engine::backends::audio().state(aEntry.pSource) != engine::backends::SourceState::Stopped;
}

// Returns the position of an effect entry to use, or -1 when all of them are sounding. The search
// starts at 1 because entry 0 is the music's.
int clSoundManager::mTakeEffectEntry() {
    // A free source first; a source this manager paused only when nothing else is free, and a
    // paused one-shot before a paused loop (a click on the pause screen must not end the
    // tank's engine that resumes with the game).
    for (int i = 1; i < mEntryCount(); ++i) {
        stAudioEntry& entry = pAudio[static_cast<std::size_t>(i)];
        if (!entry.pPaused && !mIsBusy(entry)) return i;
    }
    // With no free entry, a paused loop at 2 and a paused one-shot at 5, the first pass looks for
    // one-shots and returns 5; the loop at 2 would go only in the second pass.
    for (bool loop : {false, true}) {
        for (int i = 1; i < mEntryCount(); ++i) {
            stAudioEntry& entry = pAudio[static_cast<std::size_t>(i)];
            if (entry.pPaused && entry.pLoop == loop) return i;
        }
    }
    return -1;
}

// Frees the entry but leaves pID as it is; callers that end an effect for good overwrite the id
// themselves.
void clSoundManager::mStopEntry(stAudioEntry& aEntry) {
    if (aEntry.pSource != engine::backends::kNoSource) engine::backends::audio().stop(aEntry.pSource);
    aEntry.pSource = engine::backends::kNoSource;
    aEntry.pClip = -1;
    aEntry.pPaused = false;
    aEntry.pFade = enFade::None;
}

// Plays an effect and returns its id, or -1 when nothing started. The id, not the entry's
// position, is what a caller keeps, because the entry may be given to another effect later.
int clSoundManager::mPlaySound(int aIdx, bool aLoop, float aDelay, float aVolume, float aPitch, enFade aFade,
                               float aFadeFrequency, float aFadeAmount) {
    if (aIdx < 0 || aIdx >= mSoundCount() || !pSound.pCanPlay) return -1;
    const stClip& clip = pSoundList[static_cast<std::size_t>(aIdx)];
    if (clip.pHandle == engine::backends::kNoClip) return -1;  // its file was missing: stay silent
    int index = mTakeEffectEntry();
    engine::backends::SourceId source = engine::backends::kNoSource;
    if (index > 0) {
        stAudioEntry& entry = pAudio[static_cast<std::size_t>(index)];
        // The entry may still hold a paused source, which has to be stopped before its number is
        // overwritten, or nothing could reach it any more.
        mStopEntry(entry);
        engine::backends::PlayParams params;
        params.gain = aVolume;
        params.pitch = aPitch;
        params.loop = aLoop;
        params.delay = aDelay > 0.0f ? aDelay : 0.0f;
        source = engine::backends::audio().play(clip.pHandle, params);
    }
    // Covers both failures: no entry to take, and a backend that gave no source. Past this point
    // index is therefore above 0.
    if (source == engine::backends::kNoSource) {
        engine::log().info("SoundManager: Need More AudioSource!!!");
        return -1;
    }
    // The backend hands a source out again only once it has stopped: whoever held it is done.
    for (stAudioEntry& other : pAudio) {
        // Without this, an old entry would still point at the reused source, and stopping or
        // pausing it would hit the new effect.
        if (other.pSource == source) other.pSource = engine::backends::kNoSource;
    }
    stAudioEntry& entry = pAudio[static_cast<std::size_t>(index)];
    // Starts over at 1 instead of overflowing into negative numbers, which mStopSound reads as
    // "nothing" or "by name".
    pSoundID = pSoundID >= INT_MAX ? 1 : pSoundID + 1;
    entry.pID = pSoundID;
    entry.pSource = source;
    entry.pClip = aIdx;
    entry.pPaused = false;
    entry.pLoop = aLoop;
    entry.pVolume = aVolume;
    entry.pFade = enFade::None;
    // Delayed effects get no fade. pFadeFrequency is the time in seconds between steps, not a
    // rate: starting at volume 0 with 0.1 and an amount of 0.25, a fade-in reaches full volume on
    // its fourth step, after about 0.4 seconds. A frequency of 0 makes a step every frame.
    if (!(aDelay > 0.0f) && aFade != enFade::None && aFadeAmount > 0.0f) {
        entry.pFade = aFade;
        // Ties the fade to this one effect, so mRunFade drops it once the entry carries another
        // id.
        entry.pFadeID = entry.pID;
        entry.pFadeFrequency = aFadeFrequency > 0.0f ? aFadeFrequency : 0.0f;
        entry.pFadeAmount = aFadeAmount;
        entry.pFadeWait = entry.pFadeFrequency;
    }
    return entry.pID;  // effects started while paused (the pause screen's clicks) play at once
}

void clSoundManager::mPlaySound(int aIdx) { mPlaySound(aIdx, false, 0.0f, pSound.pVolume, 1.0f, enFade::None, 0, 0); }
void clSoundManager::mPlaySound(int aIdx, bool aLoop) {
    mPlaySound(aIdx, aLoop, 0.0f, pSound.pVolume, 1.0f, enFade::None, 0, 0);
}
void clSoundManager::mPlaySound(int aIdx, bool aLoop, float aPitch) {
    mPlaySound(aIdx, aLoop, 0.0f, pSound.pVolume, aPitch, enFade::None, 0, 0);
}
// Always writes aSoundID, with -1 when nothing started, so the caller's variable can be handed to
// mStopSound as it is.
void clSoundManager::mPlaySound(int aIdx, bool aLoop, int& aSoundID) {
    aSoundID = mPlaySound(aIdx, aLoop, 0.0f, pSound.pVolume, 1.0f, enFade::None, 0, 0);
}

// Stops at most one effect. With an id of 0 or more aIdx is ignored; with a negative id other than
// -1, the first entry whose clip has the same name as clip aIdx is stopped.
void clSoundManager::mStopSound(int aIdx, int aSoundID) {
    // -1 is what a caller holds when its effect never started: it owns nothing to stop.
    if (aSoundID == -1) return;
    const bool byName = aSoundID < 0;
    if (byName && (aIdx < 0 || aIdx >= mSoundCount())) return;
    for (int i = 1; i < mEntryCount(); ++i) {
        stAudioEntry& entry = pAudio[static_cast<std::size_t>(i)];
        // Must come before the name comparison, which uses pClip as a position and would read
        // outside the list at -1.
        if (entry.pClip < 0) continue;
        bool match = byName ? pSoundList[static_cast<std::size_t>(entry.pClip)].pName ==
                                  pSoundList[static_cast<std::size_t>(aIdx)].pName
                            : entry.pID == aSoundID;
        if (!match) continue;
        entry.pID = -1;
        mStopEntry(entry);
        return;
    }
}

void clSoundManager::mStopSound() {
    for (int i = 1; i < mEntryCount(); ++i) {
        stAudioEntry& entry = pAudio[static_cast<std::size_t>(i)];
        if (entry.pClip < 0 && entry.pSource == engine::backends::kNoSource) continue;
        mStopEntry(entry);
        entry.pID = 0;
    }
}

// Pauses the effects that are sounding or waiting to start, and on resume wakes only the entries
// marked here. Effects started during the pause carry no mark and simply play on.
void clSoundManager::mPauseSound(bool aPause) {
    engine::backends::Audio& audio = engine::backends::audio();
    for (int i = 1; i < mEntryCount(); ++i) {
        stAudioEntry& entry = pAudio[static_cast<std::size_t>(i)];
        if (aPause) {
            if (entry.pPaused || !mIsBusy(entry)) continue;
            engine::backends::SourceState state = audio.state(entry.pSource);
            if (state != engine::backends::SourceState::Playing && state != engine::backends::SourceState::Delayed) continue;
            audio.pause(entry.pSource);
            entry.pPaused = true;
        } else if (entry.pPaused) {
            // A marked entry may have lost its source to a newer effect in mPlaySound; then only
            // the mark is cleared.
            if (entry.pSource != engine::backends::kNoSource) audio.resume(entry.pSource);
            entry.pPaused = false;
        }
    }
}

// The flag is kept for mPlayMusic, which has to halt a track started later in the pause;
// mPlaySound does not look at it.
void clSoundManager::mPause(bool aPaused) {
    pPaused = aPaused;
    mPauseMusic(aPaused);
    mPauseSound(aPaused);
}

void clSoundManager::onUpdate() {
    // Unscaled time keeps fades at their own pace when the game's time scale changes.
    const float seconds = engine::time().unscaledFrameTime();
    for (int i = 1; i < mEntryCount(); ++i) mRunFade(pAudio[static_cast<std::size_t>(i)], seconds);
}

// Moves one entry's fade on by a frame. The volume changes in steps of pFadeAmount: a fade-out
// from 1.0 by 0.3 passes 0.7, 0.4 and 0.1, and the fourth step falls below zero and stops the
// effect.
void clSoundManager::mRunFade(stAudioEntry& aEntry, float aSeconds) {
    if (aEntry.pFade == enFade::None) return;
    if (aEntry.pFadeID != aEntry.pID || aEntry.pClip < 0 || !mIsBusy(aEntry)) {
        aEntry.pFade = enFade::None;  // its effect is over; the source may be someone else's now
        return;
    }
    // Returning before the countdown freezes the fade, so it goes on from the same point after the
    // pause.
    if (aEntry.pPaused) return;
    // Time beyond the step is dropped, not carried over: with a wait of 0.1, a frame of 0.35
    // seconds gives one step, and the next wait is a full 0.1 again.
    aEntry.pFadeWait -= aSeconds;
    if (aEntry.pFadeWait > 0.0f) return;
    aEntry.pFadeWait = aEntry.pFadeFrequency;  // at most one step a frame
    if (aEntry.pFade == enFade::In) {
        aEntry.pVolume += aEntry.pFadeAmount;
        if (aEntry.pVolume >= 1.0f) {
            aEntry.pVolume = 1.0f;
            aEntry.pFade = enFade::None;
        }
        engine::backends::audio().setGain(aEntry.pSource, aEntry.pVolume);
        return;
    }
    aEntry.pVolume -= aEntry.pFadeAmount;
    if (aEntry.pVolume <= 0.0f) {
        aEntry.pVolume = 0.0f;
        // A faded-out effect gives up its id, so a caller still holding it can no longer match
        // this entry.
        aEntry.pID = -1;
        mStopEntry(aEntry);
        return;
    }
    engine::backends::audio().setGain(aEntry.pSource, aEntry.pVolume);
}
