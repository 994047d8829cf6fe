// The headless sound backend keeps source states on the frame clock and records every call.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/backends/gl/picture_support.h"
#include "engine/backends/headless/recording_audio.h"
#include "engine/runtime.h"
#include "test_support.h"

namespace {

using engine::backends::headless::RecordingAudio;
using engine::backends::SourceState;

TEST(WavLength, ReadsTheHeaderAndSurvivesJunk) {
    EXPECT_NEAR(engine::backends::headless::wavLength(test::silentWav(0.5f)), 0.5f, 1e-4f);
    auto truncated = test::silentWav(1.0f);
    truncated.resize(truncated.size() / 2);  // the data is cut short: only what is there counts
    // Half of the file still includes the header, so slightly less than half of the samples
    // remain; hence the wider tolerance here.
    EXPECT_NEAR(engine::backends::headless::wavLength(truncated), 0.5f, 0.01f);
    // No bytes, a bare tag, and a header whose size field claims far more than follows and whose
    // next chunk name stops after three letters.
    for (const std::vector<std::uint8_t>& junk :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'R', 'I', 'F', 'F'},
          std::vector<std::uint8_t>{'R', 'I', 'F', 'F', 0xff, 0xff, 0xff, 0xff, 'W', 'A', 'V', 'E', 'd', 'a', 't'}}) {
        EXPECT_EQ(engine::backends::headless::wavLength(junk), 0.0f);
    }
}

// SetUp loads one half-second clip, so the record already holds a load before a test body makes
// its first call.
class Recording : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_.file("Sounds"));
        auto bytes = test::silentWav(0.5f);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the runtime looks for it.
        std::ofstream(folder_.file("Sounds/Half.wav"), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        engine::RuntimeOptions options;
        options.assetFolder = folder_.path();
        options.echoLog = false;
        options.captureLog = true;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        audio_ = static_cast<RecordingAudio*>(&runtime_->audio());
        clip_ = audio_->loadClip("Sounds/Half");
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime_->step(0.1);
    }
    // Declared before the runtime so that it is destroyed after it; audio_ points into the runtime
    // and owns nothing.
    picture::ScratchFolder folder_;
    std::unique_ptr<engine::Runtime> runtime_;
    RecordingAudio* audio_ = nullptr;
    engine::backends::ClipHandle clip_ = engine::backends::kNoClip;
};

TEST_F(Recording, SourcesRunOnTheFrameClock) {
    ASSERT_NE(clip_, engine::backends::kNoClip);
    engine::backends::PlayParams delayed;
    delayed.delay = 0.25f;
    engine::backends::SourceId a = audio_->play(clip_, delayed);
    engine::backends::PlayParams looping;
    looping.loop = true;
    engine::backends::SourceId b = audio_->play(clip_, looping);
    struct Step {
        int frames;
        SourceState a, b;
    };
    // 0.1 s frames: a waits 0.25 s, then plays its 0.5 s; b loops on.
    for (Step s : {Step{2, SourceState::Delayed, SourceState::Playing}, Step{1, SourceState::Playing, SourceState::Playing},
                   Step{4, SourceState::Playing, SourceState::Playing}, Step{1, SourceState::Stopped, SourceState::Playing},
                   Step{10, SourceState::Stopped, SourceState::Playing}}) {
        // The counts add up: 0.2 s is inside the delay, 0.3 s is past it, 0.7 s is short of the
        // end at 0.75 s and 0.8 s is beyond it.
        frames(s.frames);
        EXPECT_EQ(audio_->state(a), s.a);
        EXPECT_EQ(audio_->state(b), s.b);
    }
}

TEST_F(Recording, EveryCallIsRecordedWithItsTime) {
    frames(3);
    engine::backends::SourceId s = audio_->play(clip_, {});
    frames(2);
    audio_->pause(s);
    audio_->resume(s);
    audio_->stop(s);
    EXPECT_FALSE(audio_->playMusic("Musics/None", true, 1.0f));
    std::vector<std::string> what;
    for (const auto& call : audio_->calls()) what.emplace_back(call.what);
    // The failed playMusic leaves a warning in the log but no entry here.
    EXPECT_EQ(what, (std::vector<std::string>{"load", "play", "pause", "resume", "stop"}));
    // Entry 0 is the load from SetUp, so the play after three frames is entry 1 and the pause two
    // frames later is entry 2.
    EXPECT_NEAR(audio_->calls()[1].time, 0.3, 1e-6);
    EXPECT_NEAR(audio_->calls()[2].time, 0.5, 1e-6);
    EXPECT_EQ(audio_->calls()[1].clip, "Sounds/Half");
    EXPECT_EQ(runtime_->log().warningCount(), 1);  // the missing music
}

TEST_F(Recording, ALongRecordKeepsTheLatestCallsInOrder) {
    const std::size_t total = 2 * RecordingAudio::kKeptCalls + 10;
    for (std::size_t i = 1; i < total; ++i) {  // the clip's load was the first
        if (i % 2 == 1) {
            audio_->play(clip_, {});
        } else {
            audio_->stop(0);
        }
        if (i % 1000 == 0) frames(1);
    }
    audio_->releaseClip(clip_);  // what was recorded about it stays readable
    const auto& calls = audio_->calls();
    // More calls were made than the upper bound allows, so the oldest, the load among them, must
    // have been dropped. The release adds no entry of its own.
    ASSERT_GE(calls.size(), RecordingAudio::kKeptCalls);
    ASSERT_LE(calls.size(), 2 * RecordingAudio::kKeptCalls);
    // The last call made is the last one kept, and the kept ones still alternate in order.
    EXPECT_EQ(calls.back().what, (total - 1) % 2 == 1 ? "play" : "stop");
    for (std::size_t i = 1; i < calls.size(); ++i) {
        ASSERT_NE(calls[i].what, calls[i - 1].what) << i;
        ASSERT_GE(calls[i].time, calls[i - 1].time) << i;
        if (calls[i].what == "play") {
            ASSERT_EQ(calls[i].clip, "Sounds/Half") << i;
        }
    }
    // The last i is odd, so no frame was stepped after it and the division counts the steps before
    // it: a last i of 8201 would give 8 steps, or 0.8 s.
    EXPECT_NEAR(calls.back().time, 0.1 * static_cast<double>((total - 1) / 1000), 1e-6);
}

TEST_F(Recording, APoolThatIsFullSaysSo) {
    RecordingAudio small(2);
    // The clip table is the small one's own: load through it.
    engine::backends::ClipHandle clip = small.loadClip("Sounds/Half");
    // No frame passes between these calls, so neither source finishes and the third play finds
    // both places taken.
    EXPECT_NE(small.play(clip, {}), engine::backends::kNoSource);
    EXPECT_NE(small.play(clip, {}), engine::backends::kNoSource);
    EXPECT_EQ(small.play(clip, {}), engine::backends::kNoSource);
    EXPECT_EQ(small.play(engine::backends::kNoClip, {}), engine::backends::kNoSource);
}

}  // namespace
