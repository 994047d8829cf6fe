// The sound manager: clips by manifest, sources, pause, stale ids, fades and "sound.dat".
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "core/game_data.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/node.h"
#include "engine/scene.h"
#include "engine/storage.h"
#include "services/sound_manager.h"
#include "test_support.h"

namespace {

using engine::backends::SourceState;
using Fade = clSoundManager::enFade;

// The outcome of the read is dropped here. The tests compare the returned bytes with the two they
// expect in "sound.dat", so the check lies in that comparison.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    engine::readWholeFile(path, bytes);
    return bytes;
}
// Opening the stream truncates, so an old file of another length leaves no tail and an empty
// vector gives an empty file. The stream closes on return, so the bytes can be read straight
// afterwards. The folder must exist already.
void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}


// Fixture for the tests below. make() adds a manager to the scene, the tests drive it and step the
// runtime, then judge it by the recorded audio calls, the log lines and the bytes of "sound.dat".
class SoundManager : public test::RuntimeTest {
protected:
    // Each call adds a new node with its own manager and points sound_ at it; an earlier manager
    // stays in the scene until its node is destroyed. A test that needs a special asset root, save
    // folder or "sound.dat" must set it up before this call, because loading reads them.
    clSoundManager& make(bool load = true) {
        sound_ = scene().createNode("SoundManager")->addComponent<clSoundManager>();
        if (load) {
            // Loading is spread over three calls, and only the third reports that it is finished.
            // The same call is therefore made three times, with a different answer expected from
            // the last.
            EXPECT_FALSE(sound_->mLoadAudio());
            EXPECT_FALSE(sound_->mLoadAudio());
            EXPECT_TRUE(sound_->mLoadAudio());
        }
        return *sound_;
    }
    // The cast is unchecked: it holds only while the test runtime is built with the recording
    // audio backend.
    engine::backends::headless::RecordingAudio& audio() { return static_cast<engine::backends::headless::RecordingAudio&>(rt().audio()); }
    // Finds the entry that holds this id now and asks the backend for its source's state. An id
    // that no entry holds any more gives Stopped, so Stopped can mean an ended source as well as
    // one since taken over by another effect. Entry 0 is left out of the search.
    SourceState stateOf(int id) {
        for (int i = 1; i < sound_->mEntryCount(); ++i) {
            const clSoundManager::stAudioEntry& e = sound_->mEntry(i);
            if (e.pID == id && e.pSource != engine::backends::kNoSource) return audio().state(e.pSource);
        }
        return SourceState::Stopped;
    }
    // Counts the recorded calls of one kind since the backend began recording. An empty clip
    // matches calls for every clip; otherwise the clip name has to be equal, folder included and
    // extension left off, as in "Sounds/03_stray".
    int countCalls(std::string_view what, std::string_view clip = {}) {
        int n = 0;
        for (const auto& c : audio().calls()) n += c.what == what && (clip.empty() || c.clip == clip);
        return n;
    }
    std::string datPath() { return saveFolder_.file("sound.dat"); }

    // Not owned: the node owns the component, so this dangles once the node is destroyed and
    // flushed, until make() is called again.
    clSoundManager* sound_ = nullptr;
};

TEST_F(SoundManager, LoadsEveryClipTheBuildWroteInIdOrderAndCreatesTheSwitches) {
    clSoundManager& sound = make();
    EXPECT_EQ(sound.mSoundCount(), clGameDefs::cSOUND_COUNT);
    EXPECT_EQ(sound.mMusicCount(), 3);
    EXPECT_EQ(log().warningCount(), 0);
    // No settings file existed before make(), so these bytes are the ones loading wrote: first the
    // music switch, then the effects switch, both on.
    EXPECT_EQ(readFile(datPath()), (std::vector<std::uint8_t>{1, 1}));
    // An assertion that ends the test, because the next two lines read the last recorded call and
    // would be judging some load call if nothing had been played.
    ASSERT_GT(sound.mPlaySound(clGameDefs::cSOUND_GUN_FIRE, false, 0, 1, 1, Fade::None, 0, 0), 0);
    EXPECT_EQ(audio().calls().back().what, "play");
    EXPECT_EQ(audio().calls().back().clip, "Sounds/02_gun_fire");
    sound.mPlayMusic(clGameDefs::cMUSIC_GAME, true, 0);
    EXPECT_EQ(audio().musicPath(), "Musics/01_Music_Game");
    EXPECT_TRUE(sound.mIsMusicPlaying(clGameDefs::cMUSIC_NAME_GAME));
    EXPECT_FALSE(sound.mIsMusicPlaying(clGameDefs::cMUSIC_NAME_MENU));
}

// Each identifier plays the clip made for it: the clip's file is named after the sound, so a
// constant that points at the wrong place in the list plays a file of another name.
TEST_F(SoundManager, EachSoundIdentifierPlaysTheClipNamedAfterIt) {
// Takes the value and the text from the same token, so the expected name cannot drift from the
// constant it is checked against.
#define SOUND(name) {clGameDefs::name, #name}
    const std::pair<int, std::string> sounds[] = {
        SOUND(cSOUND_CLICK_TAP),      SOUND(cSOUND_GAME_OVER),     SOUND(cSOUND_GUN_FIRE),
        SOUND(cSOUND_HELI),           SOUND(cSOUND_EXPLOSION_3),   SOUND(cSOUND_COIN),
        SOUND(cSOUND_ZOMBIE_CHASE_1), SOUND(cSOUND_ZOMBIE_EAT),    SOUND(cSOUND_RICOCHET),
        SOUND(cSOUND_PLAYER_YEAH),    SOUND(cSOUND_PLAYER_OH_YEAH), SOUND(cSOUND_MENU_GOT_MISSIONS),
        SOUND(cSOUND_BOSS_ENTER),     SOUND(cSOUND_TANK_LOOP),     SOUND(cSOUND_TRUCK_GO),
        SOUND(cSOUND_TRUCK_SKID)};
#undef SOUND
    clSoundManager& sound = make();
    for (const auto& [id, name] : sounds) {
        SCOPED_TRACE(name);
        ASSERT_GT(sound.mPlaySound(id, false, 0, 1, 1, Fade::None, 0, 0), 0);
        // Both sides are brought to the same form. "cSOUND_GUN_FIRE" loses its prefix and is
        // lowered to "gun_fire"; "Sounds/02_gun_fire" is cut after its first underscore, which is
        // the one behind the number, and gives "gun_fire" too.
        std::string stem = name.substr(std::string("cSOUND_").size());
        // The parameter is an unsigned char because tolower is undefined for negative values,
        // which a plain char may hold.
        std::transform(stem.begin(), stem.end(), stem.begin(), [](unsigned char c) { return std::tolower(c); });
        const std::string clip(audio().calls().back().clip);
        EXPECT_EQ(clip.substr(clip.find('_') + 1), stem) << clip;
    }
    // The last identifier is the last clip: the list has no clip past it.
    EXPECT_EQ(clGameDefs::cSOUND_COUNT, clGameDefs::cSOUND_TRUCK_SKID + 1);
}

// The folder disagrees with its manifest in both directions: clip 1 is listed but has no file, and
// 03_stray.wav is there but not listed. Clips must keep the id of their manifest line; if they
// were numbered by the files found, the gunshot would move from 2 to 1.
TEST_F(SoundManager, ManifestAndFolderDisagreeingIsWarnedAndNeverAWrongSound) {
    test::TempFolder assets;
    std::filesystem::create_directories(assets.file("Sounds"));
    writeFile(assets.file("Sounds/00_click_tap.wav"), test::silentWav(0.1f));
    writeFile(assets.file("Sounds/02_gun_fire.wav"), test::silentWav(0.1f));
    writeFile(assets.file("Sounds/03_stray.wav"), test::silentWav(0.1f));
    std::ofstream(assets.file("Sounds/manifest.txt")) << "# test manifest\n"
                                                        << "0 cSOUND_CLICK_TAP 00_click_tap.wav 0\n"
                                                        << "1 cSOUND_GAME_OVER 01_game_over.wav 0\n"
                                                        << "2 cSOUND_GUN_FIRE 02_gun_fire.wav 0\n";
    // Has to come before make(), which reads the manifests and clips from this root.
    rt().resources().setRoot(assets.path());
    clSoundManager& sound = make();
    // The details at debug level; one line for the folder, naming how many.
    EXPECT_EQ(log().countContaining("DEBUG: SoundManager: missing file \"Sounds/01_game_over.wav\""), 1);
    EXPECT_EQ(log().countContaining("DEBUG: SoundManager: extra file \"Sounds/03_stray.wav\""), 1);
    EXPECT_EQ(log().countContaining("WARNING: SoundManager: " + std::to_string(clGameDefs::cSOUND_COUNT) +
                                    " problems with the clips of \"Sounds\""),
              1)
        << testing::PrintToString(log().lines());
    // The temporary root has no "Musics" folder at all, so music adds its own warnings to the one
    // for the sounds.
    EXPECT_EQ(log().countContaining("no manifest in \"Musics\""), 1);
    EXPECT_EQ(log().warningCount(), 3);  // the two folders and the missing manifest
    // The missing clip is silent; the one after it is still the gunshot, not the stray file.
    EXPECT_EQ(sound.mPlaySound(clGameDefs::cSOUND_GAME_OVER, false, 0, 1, 1, Fade::None, 0, 0), -1);
    EXPECT_GT(sound.mPlaySound(clGameDefs::cSOUND_GUN_FIRE, false, 0, 1, 1, Fade::None, 0, 0), 0);
    EXPECT_EQ(audio().calls().back().clip, "Sounds/02_gun_fire");
    // An unlisted file is not even loaded, so no id can reach it.
    EXPECT_EQ(countCalls("load", "Sounds/03_stray"), 0);
}

// The browser's page packs its clips as Ogg under the names the manifests give the WAVs: each
// .ogg stands in for its WAV, every clip in its place, with not one warning.
TEST_F(SoundManager, AnOggInPlaceOfTheManifestsWavIsTheSameClip) {
    test::TempFolder assets;
    for (const char* folder : {"Sounds", "Musics"}) {
        std::filesystem::create_directories(assets.file(folder));
        const std::string from = std::string(SHAMBLE_TEST_ASSETS) + "/" + folder;
        // The manifest is copied unchanged, so it goes on naming .wav files that do not exist in
        // this root.
        std::filesystem::copy_file(from + "/manifest.txt", assets.file(std::string(folder) + "/manifest.txt"));
        for (const auto& entry : std::filesystem::directory_iterator(from)) {
            if (entry.path().extension() != ".wav") continue;
            const std::string stem = entry.path().stem().string();
            // The content is a silent WAV under an .ogg name. What is tested is which file is
            // found for each manifest line, not the decoding of Ogg. The stem is kept, so
            // 02_gun_fire.wav becomes 02_gun_fire.ogg.
            writeFile(assets.file(std::string(folder) + "/" + stem + ".ogg"), test::silentWav(0.1f));
        }
    }
    rt().resources().setRoot(assets.path());
    clSoundManager& sound = make();
    EXPECT_EQ(log().warningCount(), 0) << testing::PrintToString(log().lines());
    EXPECT_EQ(sound.mSoundCount(), clGameDefs::cSOUND_COUNT);
    ASSERT_GT(sound.mPlaySound(clGameDefs::cSOUND_GUN_FIRE, false, 0, 1, 1, Fade::None, 0, 0), 0);
    EXPECT_EQ(audio().calls().back().clip, "Sounds/02_gun_fire");
    sound.mPlayMusic(clGameDefs::cMUSIC_BOSS, true, 0);
    EXPECT_EQ(audio().musicPath(), "Musics/02_Music_Boss");
}

// A settings file counts only if it is exactly two bytes long, and any other length must leave
// both switches as they were. A byte other than 0 means on, which is why the first case uses 2.
// The very long case is 8 << 20 = 8,388,608 bytes.
TEST_F(SoundManager, SettingsFileCases) {
    struct Case {
        const char* name;
        bool exists;
        std::vector<std::uint8_t> bytes;
        bool loaded;
        bool music, effects;  // switches afterwards (both start off here)
    };
    const Case cases[] = {
        {"music off, effects on", true, {0, 2}, true, false, true},
        {"both on", true, {1, 1}, true, true, true},
        {"short file", true, {1}, false, false, false},
        {"empty file", true, {}, false, false, false},
        {"one byte too many", true, {1, 1, 0}, false, false, false},
        {"far too long", true, std::vector<std::uint8_t>(8 << 20, 1), false, false, false},
        {"missing file", false, {}, false, false, false},
    };
    // Without the three loading calls, so that each case below makes its own call to mLoadData()
    // on the same manager.
    clSoundManager& sound = make(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left; for the case with no file this is the whole setup.
        std::filesystem::remove(datPath());
        if (c.exists) writeFile(datPath(), c.bytes);
        // Both start off so that a refused file full of ones shows up: if {1} were half applied,
        // music would turn on.
        sound.pMusic.pCanPlay = false;
        sound.pSound.pCanPlay = false;
        log().clear();
        EXPECT_EQ(sound.mLoadData(), c.loaded);
        EXPECT_EQ(sound.pMusic.pCanPlay, c.music);
        EXPECT_EQ(sound.pSound.pCanPlay, c.effects);
        EXPECT_EQ(log().countContaining("ERROR: clSoundManager::mLoadData -> Exception: "), c.loaded ? 0 : 1);
    }
}

// The replacement below is a plain function with no captures, so its switch has to live outside
// the test. It must be back at 0 when a test ends.
int gFailRename = 0;
int failingRename(const char* from, const char* to) {
    // The comma expression sets errno first and then returns -1, just as a real rename fails
    // across file systems.
    if (gFailRename) return errno = EXDEV, -1;
    return engine::posixFileOps().rename(from, to);
}

// A save must replace the file whole or leave it alone. The first save puts {0, 1} on disk; the
// second would write {0, 0}, so finding {0, 1} afterwards proves that the old file survived.
TEST_F(SoundManager, SavingGoesThroughTheAtomicWriteAndAFailureKeepsTheOldFile) {
    clSoundManager& sound = make();
    sound.pMusic.pCanPlay = false;
    ASSERT_TRUE(sound.mSaveData());
    EXPECT_EQ(readFile(datPath()), (std::vector<std::uint8_t>{0, 1}));
    // Everything but the rename is real, so the failure comes at the last step, after the new
    // bytes have been written elsewhere. The table is static because only its address is handed
    // over and it must stay valid while in use.
    static const engine::FileOps ops{engine::posixFileOps().open, engine::posixFileOps().write,
                                       engine::posixFileOps().fsync, engine::posixFileOps().close, failingRename};
    gFailRename = 1;
    engine::setFileOpsForTesting(&ops);
    sound.pSound.pCanPlay = false;
    bool saved = sound.mSaveData();
    // The real operations are put back before the checks, which is why the result is kept in a
    // variable first. Left in place, the table would affect every later file write in the process.
    engine::setFileOpsForTesting(nullptr);
    gFailRename = 0;
    EXPECT_FALSE(saved);
    EXPECT_EQ(log().countContaining("ERROR: clSoundManager::mSaveData -> Exception: "), 1);
    EXPECT_EQ(readFile(datPath()), (std::vector<std::uint8_t>{0, 1}));
}

// The damaged files hold 0, 1, 3 and 8,388,608 bytes, all zeros. If one of those bytes were
// applied, a switch would go off, so switches that are still on show that the file was refused as
// a whole.
TEST_F(SoundManager, AFileThatDoesNotLoadIsWrittenBackWithTheSwitchesInUse) {
    // Said once, then mended: the next boot finds a whole file and says nothing.
    for (const std::vector<std::uint8_t>& damaged : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{0},
                                                     std::vector<std::uint8_t>{0, 0, 0}, std::vector<std::uint8_t>(8 << 20, 0)}) {
        SCOPED_TRACE(damaged.size());
        writeFile(datPath(), damaged);
        log().clear();
        clSoundManager& first = make();
        EXPECT_EQ(log().countContaining("ERROR: clSoundManager::mLoadData -> Exception: "), 1);
        EXPECT_TRUE(first.pMusic.pCanPlay);  // half a file switched nothing
        EXPECT_EQ(readFile(datPath()), (std::vector<std::uint8_t>{1, 1}));
        // Destruction is deferred until the flush. Without both calls the old manager would still
        // be in the scene when the next one starts; after them the reference `first` must not be
        // used.
        first.node().destroy();
        scene().flushDestroyed();
        log().clear();
        // Stands for the next boot: it reads the repaired {1, 1} and has no error to log.
        make();
        EXPECT_EQ(log().errorCount(), 0);
        sound_->node().destroy();
        scene().flushDestroyed();
    }
}

TEST_F(SoundManager, AFileThatCannotBeReadIsNeverWrittenOver) {
    // A directory in the file's place exists but cannot be read as a file, whatever rights the
    // test runs with. This is a different case from a damaged file, which does get written back.
    std::filesystem::create_directory(datPath());
    clSoundManager& sound = make();
    EXPECT_EQ(log().countContaining("ERROR: Save file \"" + datPath() + "\" cannot be read"), 1);
    sound.pMusic.pCanPlay = false;
    EXPECT_FALSE(sound.mSaveData());
    EXPECT_TRUE(std::filesystem::is_directory(datPath()));
    // Still the one line from loading: the refused save returns false without logging an error of
    // its own.
    EXPECT_EQ(log().errorCount(), 1);
}

TEST_F(SoundManager, WithoutASaveFolderNothingIsWrittenAnywhere) {
    rt().storage().setSaveFolder("");
    test::TempFolder cwd;
    const std::filesystem::path before = std::filesystem::current_path();
    // A path built without a folder would be relative and land in the working directory. Moving
    // into an empty temporary folder makes such a stray file visible.
    std::filesystem::current_path(cwd.path());
    clSoundManager& sound = make();
    sound.pMusic.pCanPlay = false;
    EXPECT_FALSE(sound.mSaveData());
    // The working directory belongs to the whole process, so it is restored before the checks and
    // before the temporary folder goes away.
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_empty(cwd.path()));
    EXPECT_FALSE(std::filesystem::exists(datPath()));
    EXPECT_EQ(log().errorCount(), 0);  // the one line about it is the session's, at start
}

TEST_F(SoundManager, AnExistingFileIsReadAtStartNotOverwritten) {
    writeFile(datPath(), {0, 0});
    clSoundManager& sound = make();
    EXPECT_FALSE(sound.pMusic.pCanPlay);
    EXPECT_FALSE(sound.pSound.pCanPlay);
    // With the effects switch off a play request is refused with -1, the same answer as for a
    // missing clip.
    EXPECT_EQ(sound.mPlaySound(clGameDefs::cSOUND_CLICK_TAP, false, 0, 1, 1, Fade::None, 0, 0), -1);
    sound.mPlayMusic(clGameDefs::cMUSIC_MENU, true, 0);
    EXPECT_FALSE(audio().musicPlaying());
}

TEST_F(SoundManager, WithEverySourceBusyANewEffectIsDroppedWithOneLine) {
    clSoundManager& sound = make();
    for (int i = 0; i < clSoundManager::cEFFECT_SOURCE_COUNT; ++i) {
        // Ids count up from 1, one for each effect started, so the ids here run from 1 to
        // cEFFECT_SOURCE_COUNT. Loops are used because they do not end and free their source.
        EXPECT_EQ(sound.mPlaySound(clGameDefs::cSOUND_TANK_LOOP, true, 0, 1, 1, Fade::None, 0, 0), i + 1);
    }
    // Starts at a value that is no answer, to show that the call overwrites the caller's id with
    // -1 when it drops the effect. A caller keeping an old id could later stop the wrong sound.
    int id = 123;
    sound.mPlaySound(clGameDefs::cSOUND_CLICK_TAP, false, id);
    EXPECT_EQ(id, -1);
    EXPECT_EQ(log().countContaining("SoundManager: Need More AudioSource!!!"), 1);
    // Holding -1 stops nothing.
    sound.mStopSound(clGameDefs::cSOUND_TANK_LOOP, id);
    for (int i = 1; i <= clSoundManager::cEFFECT_SOURCE_COUNT; ++i) EXPECT_EQ(stateOf(i), SourceState::Playing) << i;
    // Valid sound ids run from 0 to cSOUND_COUNT - 1; the values just outside either end are
    // refused.
    EXPECT_EQ(sound.mPlaySound(-1, false, 0, 1, 1, Fade::None, 0, 0), -1);
    EXPECT_EQ(sound.mPlaySound(clGameDefs::cSOUND_COUNT, false, 0, 1, 1, Fade::None, 0, 0), -1);
}

TEST_F(SoundManager, AClickOnThePauseScreenLeavesThePausedTankLoopAlone) {
    clSoundManager& sound = make();
    int tank = -1;
    sound.mPlaySound(clGameDefs::cSOUND_TANK_LOOP, true, tank);
    // The other sources are all taken by one-shots that have ended.
    for (int i = 1; i < clSoundManager::cEFFECT_SOURCE_COUNT; ++i) sound.mPlaySound(clGameDefs::cSOUND_CLICK_TAP);
    // Long enough for the clicks to end, so their sources are free again while the looping tank
    // still holds its own.
    steps(60);
    sound.mPause(true);
    EXPECT_EQ(stateOf(tank), SourceState::Paused);
    // A paused source is silent but not free. If it were picked for the click, the resume below
    // would find the tank's loop gone.
    int click = sound.mPlaySound(clGameDefs::cSOUND_CLICK_TAP, false, 0, 1, 1, Fade::None, 0, 0);
    EXPECT_GT(click, 0);
    EXPECT_EQ(stateOf(click), SourceState::Playing);  // heard at once, under the pause screen
    sound.mPause(false);
    EXPECT_EQ(stateOf(tank), SourceState::Playing);
}

TEST_F(SoundManager, ResumeRestartsOnlyWhatWasPlaying) {
    clSoundManager& sound = make();
    int loop = -1, shot = -1;
    sound.mPlaySound(clGameDefs::cSOUND_HELI, true, loop);
    sound.mPlaySound(clGameDefs::cSOUND_GUN_FIRE, false, shot);
    steps(120);  // the shot is over
    EXPECT_EQ(stateOf(shot), SourceState::Stopped);
    sound.mPause(true);
    EXPECT_EQ(stateOf(loop), SourceState::Paused);
    sound.mPause(false);
    EXPECT_EQ(stateOf(loop), SourceState::Playing);
    EXPECT_EQ(stateOf(shot), SourceState::Stopped);
    // Counts the calls to the backend as well as the states: one resume, for the loop, and none
    // for the finished shot.
    EXPECT_EQ(countCalls("resume"), 1);
}

// A music request made during a pause is remembered rather than dropped: nothing sounds until
// mPause(false), which then starts it without a second request.
TEST_F(SoundManager, MusicStartedWhilePausedWaitsForTheGame) {
    clSoundManager& sound = make();
    sound.mPause(true);
    sound.mPlayMusic(clGameDefs::cMUSIC_MENU, true, 0);
    EXPECT_FALSE(audio().musicPlaying());
    EXPECT_FALSE(sound.mIsMusicPlaying(clGameDefs::cMUSIC_NAME_MENU));
    sound.mPause(false);
    EXPECT_TRUE(sound.mIsMusicPlaying(clGameDefs::cMUSIC_NAME_MENU));
    sound.mStopMusic();
    EXPECT_FALSE(audio().musicPlaying());
}

TEST_F(SoundManager, AStaleIdStopsNothingOnceItsSourceIsReused) {
    clSoundManager& sound = make();
    int first = sound.mPlaySound(clGameDefs::cSOUND_CLICK_TAP, false, 0, 1, 1, Fade::None, 0, 0);
    steps(120);
    // Every entry busy with loops now, one of them on the first effect's source.
    for (int i = 0; i < clSoundManager::cEFFECT_SOURCE_COUNT; ++i) sound.mPlaySound(clGameDefs::cSOUND_TANK_LOOP, true);
    // The click's id is no longer held by an entry. With n sources the loops have the ids first +
    // 1 to first + n, so stopping by the old id must match none of them, although one loop now
    // uses the click's source.
    sound.mStopSound(clGameDefs::cSOUND_CLICK_TAP, first);
    for (int id = first + 1; id <= first + clSoundManager::cEFFECT_SOURCE_COUNT; ++id)
        EXPECT_EQ(stateOf(id), SourceState::Playing) << id;
    // By name stops the first holding that clip; stop-all ends the rest.
    sound.mStopSound(clGameDefs::cSOUND_TANK_LOOP, clSoundManager::cSOUND_ID_BY_NAME);
    EXPECT_EQ(stateOf(first + 1), SourceState::Stopped);
    EXPECT_EQ(stateOf(first + 2), SourceState::Playing);
    sound.mStopSound();
    EXPECT_EQ(stateOf(first + 2), SourceState::Stopped);
}

TEST_F(SoundManager, FadesEndAndBelongToTheirEffect) {
    clSoundManager& sound = make();
    // A fade-out takes the volume down in steps and stops the source at 0.
    int out = sound.mPlaySound(clGameDefs::cSOUND_HELI, true, 0, 1, 1, Fade::Out, 0.1f, 0.5f);
    // From volume 1 in steps of 0.5 the fade needs two steps to reach 0. The first check falls
    // before the end of the fade, the second well after it.
    steps(6);
    EXPECT_EQ(stateOf(out), SourceState::Playing);
    steps(12);
    EXPECT_EQ(stateOf(out), SourceState::Stopped);
    // An amount of 0 never starts a fade that could not end.
    int still = sound.mPlaySound(clGameDefs::cSOUND_HELI, true, 0, 0.5f, 1, Fade::In, 0.1f, 0.0f);
    steps(30);
    EXPECT_EQ(stateOf(still), SourceState::Playing);
    // The zero amount leaves no fade pending on an entry, and the finished fade-out above has
    // cleared its own.
    for (int i = 1; i < sound.mEntryCount(); ++i) EXPECT_EQ(sound.mEntry(i).pFade, Fade::None);
    sound.mStopSound();
    // A fade whose effect was stopped does not stop the effect that reuses the source.
    int fading = sound.mPlaySound(clGameDefs::cSOUND_HELI, true, 0, 1, 1, Fade::Out, 0.1f, 0.25f);
    sound.mStopSound(clGameDefs::cSOUND_HELI, fading);
    int next = sound.mPlaySound(clGameDefs::cSOUND_TANK_LOOP, true, 0, 1, 1, Fade::None, 0, 0);
    // The old fade needed four steps of 0.25 to reach 0. This wait is far longer, so a fade left
    // behind on the source would have silenced the tank by now.
    steps(120);
    EXPECT_EQ(stateOf(next), SourceState::Playing);
    // Fading in stops at full volume: from 0.2 by 0.3 a step to 0.5, 0.8 and then 1 (not 1.1),
    // and no step after that.
    int in = sound.mPlaySound(clGameDefs::cSOUND_TRUCK_LOOP, true, 0, 0.2f, 1, Fade::In, 0.05f, 0.3f);
    int entry = -1;
    for (int i = 1; i < sound.mEntryCount(); ++i) {
        if (sound.mEntry(i).pID == in) entry = i;
    }
    ASSERT_GT(entry, 0);
    // The tank's loop is still playing, so the source is noted here to count this effect's gain
    // calls alone.
    const engine::backends::SourceId source = sound.mEntry(entry).pSource;
    // Calls from before this point, including those made when the effect started, stay out of the
    // count.
    const std::size_t callsBefore = audio().calls().size();
    steps(60);
    EXPECT_EQ(sound.mEntry(entry).pID, in);
    EXPECT_FLOAT_EQ(sound.mEntry(entry).pVolume, 1.0f);
    EXPECT_EQ(sound.mEntry(entry).pFade, Fade::None);
    EXPECT_EQ(stateOf(in), SourceState::Playing);
    int gainSteps = 0;
    for (std::size_t i = callsBefore; i < audio().calls().size(); ++i) {
        gainSteps += audio().calls()[i].what == "gain" && audio().calls()[i].source == source;
    }
    // One call each for 0.5, 0.8 and 1. A fourth would mean that the fade kept running at full
    // volume.
    EXPECT_EQ(gainSteps, 3);
}

// The pause can also be reached by message name. The two names must have the same effect as
// mPause(true) and mPause(false), on the flag as well as on the playing source.
TEST_F(SoundManager, PauseEntryPointsByNameFollowTheGame) {
    clSoundManager& sound = make();
    int loop = -1;
    sound.mPlaySound(clGameDefs::cSOUND_HELI, true, loop);
    EXPECT_TRUE(sound.receiveMessage("UMSG_PAUSE_SOUND", nullptr));
    EXPECT_TRUE(sound.mIsPaused());
    EXPECT_EQ(stateOf(loop), SourceState::Paused);
    EXPECT_TRUE(sound.receiveMessage("UMSG_RESUME_SOUND", nullptr));
    EXPECT_EQ(stateOf(loop), SourceState::Playing);
}

}  // namespace
