// OpenAL Soft through its wave-file output: what the mixer really wrote, sample by sample.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>

#include "core/game_data.h"
#include "engine/backends/al/openal_audio.h"
#include "engine/backends/gl/picture_support.h"
#include "engine/node.h"
#include "engine/runtime.h"
#include "engine/scene.h"
#include "flow/game_statics.h"
#include "services/sound_manager.h"

namespace {

// Shared by the mixer's configuration, the tone files and the conversions between seconds and
// samples: sample i of the left channel lies at i / 48000 s.
constexpr int kRate = 48000;

// Where this process's mixer writes. OpenAL Soft reads its configuration once per process, so
// every test here shares the one file; each opened device starts it afresh. The names live in
// plain buffers so the clean-up at exit never reads a destroyed string.
char gWavePath[512];
char gConfPath[512];

// The static's initialiser runs on the first call and later calls just return the path. That first
// call must come before a device is opened, because the mixer finds its configuration through the
// environment variable set here.
const char* waveOutput() {
    static const bool written = [] {
        std::string base = (std::filesystem::temp_directory_path() / ("shamble-al-" + std::to_string(getpid()))).string();
        std::snprintf(gWavePath, sizeof gWavePath, "%s.wav", base.c_str());
        std::snprintf(gConfPath, sizeof gConfPath, "%s.conf", base.c_str());
        std::ofstream conf(gConfPath);
        // Stereo and int16 are what readMixed relies on when it steps four bytes per frame.
        conf << "[general]\ndrivers = wave\nchannels = stereo\nfrequency = " << kRate
             << "\nsample-type = int16\nperiod_size = 256\n[wave]\nfile = " << gWavePath << "\n";
        setenv("ALSOFT_CONF", gConfPath, 1);
        // atexit takes a plain function pointer, so the lambda can capture nothing and works on
        // the global buffers.
        std::atexit([] {
            std::remove(gWavePath);
            std::remove(gConfPath);
        });
        return true;
    }();
    (void)written;
    return gWavePath;
}

// Writes a 16-bit stereo file with the same sine in both channels. 0.25 s makes 12000 frames,
// hence 24000 samples and 48000 bytes of data. An amplitude of 1 would be full scale.
void writeToneWav(const std::filesystem::path& file, float seconds, float amplitude, float hertz) {
    std::vector<std::int16_t> samples;
    int frames = static_cast<int>(seconds * kRate);
    for (int i = 0; i < frames; ++i) {
        auto v = static_cast<std::int16_t>(
            std::lround(amplitude * 32767.0f * std::sin(6.2831853f * hertz * static_cast<float>(i) / kRate)));
        samples.push_back(v);
        samples.push_back(v);
    }
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    auto data = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the fmt chunk and 8
    // for the data header make the 36.
    u32(36 + data);
    out.write("WAVEfmt ", 8);
    // The fmt body: 16 bytes long, PCM, two channels, the rate, bytes per second, 4 bytes per
    // frame, 16 bits per sample.
    u32(16);
    u16(1);
    u16(2);
    u32(kRate);
    u32(kRate * 4);
    u16(4);
    u16(16);
    out.write("data", 4);
    u32(data);
    out.write(reinterpret_cast<const char*>(samples.data()), data);
}

// The mixed output's left channel, -1..1.
std::vector<float> readMixed(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> left;
    // Starts after the 12 bytes of RIFF, size and WAVE, then hops from chunk to chunk until it
    // meets the data.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::uint32_t size;
        std::memcpy(&size, &bytes[at + 4], 4);
        if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // Reads to the end of the file and does not use the chunk's stated size. Each step is
            // one stereo frame, of which the first two bytes are the left sample.
            for (std::size_t i = at + 8; i + 4 <= bytes.size(); i += 4) {
                std::int16_t v;
                std::memcpy(&v, &bytes[i], 2);
                left.push_back(static_cast<float>(v) / 32768.0f);
            }
            break;
        }
        at += 8 + size;
    }
    return left;
}

// Largest absolute sample between two times in seconds: 0.4 to 0.6 covers samples 19200 up to
// 28800. A window beyond the end of the recording gives 0.
float peak(const std::vector<float>& s, float from, float to) {
    float p = 0.0f;
    for (auto i = static_cast<std::size_t>(from * kRate); i < s.size() && i < static_cast<std::size_t>(to * kRate); ++i) {
        p = std::max(p, std::fabs(s[i]));
    }
    return p;
}

// Time in seconds of the first sample louder than the level, of either sign, or -1 when there is
// none.
float firstAbove(const std::vector<float>& s, float level) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::fabs(s[i]) > level) return static_cast<float>(i) / kRate;
    }
    return -1.0f;
}

class OpenAlWave : public ::testing::Test {
protected:
    void SetUp() override {
        waveOutput();
        writeToneWav(folder_.file("Sounds/Quiet.wav"), 0.25f, 0.2f, 440.0f);
        writeToneWav(folder_.file("Sounds/Loud.wav"), 0.25f, 0.9f, 660.0f);
        engine::RuntimeOptions options;
        options.assetFolder = folder_.path();
        options.echoLog = false;
        options.captureLog = true;
        std::string error;
        auto audio = engine::backends::al::OpenAlAudio::open(16, error);
        ASSERT_TRUE(audio) << error;
        // The raw pointer is taken before ownership moves into the options and then to the
        // runtime. It stays usable until finish() destroys the runtime.
        audio_ = audio.get();
        options.audio = std::move(audio);
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        // Taken last, once the device is open, so that times on this clock roughly match positions
        // in the wave file; the tests allow a tolerance for the difference.
        start_ = std::chrono::steady_clock::now();
    }
    // Real time passes: the wave writer mixes at the device's pace.
    void waitUntil(double seconds) {
        // The argument is a point on the clock begun in SetUp, not a duration: waiting until 0.5
        // and then until 1.0 takes one second altogether.
        while (true) {
            double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
            // Passes the time really gone by since the last update, so sleeps that overrun add no
            // drift. It runs before the exit test, so the source states are fresh when this
            // returns.
            audio_->update(static_cast<float>(t - last_));
            last_ = t;
            if (t >= seconds) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    std::vector<float> finish() {
        runtime_.reset();  // closes the device: the file is complete
        return readMixed(waveOutput());
    }

    // Declared before the runtime and so destroyed after it, which keeps the sound files in place
    // while the runtime exists.
    picture::ScratchFolder folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    engine::backends::al::OpenAlAudio* audio_ = nullptr;
    std::chrono::steady_clock::time_point start_;
    double last_ = 0.0;
};

TEST_F(OpenAlWave, ADelayedClipIsHeardAtItsTimeAndLevel) {
    engine::backends::ClipHandle clip = audio_->loadClip("Sounds/Loud");
    ASSERT_NE(clip, engine::backends::kNoClip);
    engine::backends::PlayParams params;
    params.gain = 0.5f;
    // With a clip of 0.25 s the sound should last from 0.4 to 0.65 s, so the states below are
    // sampled before, inside and after that span.
    params.delay = 0.4f;
    engine::backends::SourceId source = audio_->play(clip, params);
    ASSERT_NE(source, engine::backends::kNoSource);
    EXPECT_EQ(audio_->state(source), engine::backends::SourceState::Delayed);
    waitUntil(0.5);
    EXPECT_EQ(audio_->state(source), engine::backends::SourceState::Playing);
    waitUntil(1.0);
    EXPECT_EQ(audio_->state(source), engine::backends::SourceState::Stopped);
    std::vector<float> mixed = finish();
    // Makes sure the recording reaches 0.9 s, since peak() over samples that are not there would
    // pass as silence.
    ASSERT_GT(mixed.size(), static_cast<std::size_t>(0.9 * kRate));
    float heard = firstAbove(mixed, 0.05f);
    EXPECT_NEAR(heard, 0.4f, 0.08f);
    // 0.9 of full scale at half gain, for about the clip's length, then silence.
    EXPECT_NEAR(peak(mixed, heard, heard + 0.2f), 0.45f, 0.04f);
    // The two quiet windows keep a margin around the sound: 0.01 s before it is heard, and from
    // 0.3 s after, which is 0.05 s beyond the clip's length.
    EXPECT_LT(peak(mixed, 0.0f, heard - 0.01f), 0.01f);
    EXPECT_LT(peak(mixed, heard + 0.3f, 0.9f), 0.01f);
}

// The game's own gunshot, as the build synthesised it, played by the sound manager the way the
// gun plays it: it is heard at once and loud, and it is over within the second.
TEST_F(OpenAlWave, TheSoundManagerPlaysTheGunshot) {
    // The game's real sounds are needed here, so the resource root moves away from the scratch
    // folder with its test tones.
    runtime_->resources().setRoot(SHAMBLE_TEST_ASSETS);
    resetGameStatics();
    auto* sound = runtime_->scene().createNode("SoundManager")->addComponent<clSoundManager>();
    // Loading goes in steps: each call does some of the work and the loop ends when one returns
    // true.
    while (!sound->mLoadAudio()) {
    }
    // Loading takes real time (and much of it in a sanitizer build): count from the shot.
    const double shot = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count() + 0.05;
    // The shot was set 0.05 s ahead of the clock, so this brings the device up to date before the
    // sound starts.
    waitUntil(shot);
    const int id = sound->mPlaySound(clGameDefs::cSOUND_GUN_FIRE, false, 0.0f, 1.0f, 1.0f, clSoundManager::enFade::None, 0, 0);
    EXPECT_GT(id, 0);
    waitUntil(shot + 1.2);
    std::vector<float> mixed = finish();
    resetGameStatics();
    const float from = static_cast<float>(shot);
    const float heard = firstAbove(mixed, 0.1f);
    EXPECT_NEAR(heard, from, 0.1f);
    // Silence up to the shot also shows that loading the sounds played none of them.
    EXPECT_LT(peak(mixed, 0.0f, from - 0.02f), 0.01f);
    EXPECT_GT(peak(mixed, heard, heard + 0.1f), 0.3f);
    // The window ends at 1.15 s, inside the 1.2 s waited for, so it measures recorded sound.
    EXPECT_LT(peak(mixed, from + 0.9f, from + 1.15f), 0.05f);
}

TEST_F(OpenAlWave, BadClipsAreRefusedWithAWarning) {
    {
        // The inner block closes both streams, which flushes the files before the loader opens
        // them.
        std::ofstream junk(folder_.file("Sounds/Junk.wav"), std::ios::binary);
        junk << "RIFF\x10\x01\x02\x03WAVEjunkjunk";
        std::ofstream ogg(folder_.file("Sounds/Junk.ogg"), std::ios::binary);
        ogg << "OggS and then nothing a decoder wants";
    }
    // Counted as a difference because starting the runtime may have logged warnings already. The
    // four refusals below must add one each.
    int before = runtime_->log().warningCount();
    EXPECT_EQ(audio_->loadClip("Sounds/Junk.wav"), engine::backends::kNoClip);
    EXPECT_EQ(audio_->loadClip("Sounds/Junk.ogg"), engine::backends::kNoClip);
    EXPECT_EQ(audio_->loadClip("Sounds/Missing"), engine::backends::kNoClip);
    EXPECT_EQ(audio_->loadClip("../../etc/passwd"), engine::backends::kNoClip);
    EXPECT_EQ(runtime_->log().warningCount() - before, 4);
    // A refused clip can be passed straight on: playing it yields no source, and asking about an
    // id that was never handed out reports Stopped.
    EXPECT_EQ(audio_->play(engine::backends::kNoClip, {}), engine::backends::kNoSource);
    EXPECT_EQ(audio_->state(99), engine::backends::SourceState::Stopped);
    audio_->pause(-3);  // nothing happens, nothing breaks
}

}  // namespace
