// The headless sound backend: plays nothing, keeps every source's state as a real mixer
// would on the frame clock, and records every call with the time it was made, so tests can
// assert on what the game asked to hear and when.
// Limits: clip lengths come from WAV headers only (an Ogg clip plays until stopped); no mixing;
// the record holds the latest kKeptCalls calls at least (older ones are let go in one block).
// Recording a call never allocates: call names are fixed texts and paths are kept once each.
// Depends on: the asset folder and the frame clock.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/audio.h"

namespace engine::backends::headless {

struct AudioCall {
    double time = 0.0;      // seconds since start on the frame clock (unscaled)
    std::string_view what;  // "play", "pause", "resume", "stop", "music", ...
    std::string_view clip;  // resource path, when the call is about a clip; valid while the backend lives
    engine::backends::SourceId source = engine::backends::kNoSource;
    engine::backends::PlayParams params;
};

class RecordingAudio final : public engine::backends::Audio {
public:
    static constexpr std::size_t kKeptCalls = 8192;

    explicit RecordingAudio(int sources = 32);

    engine::backends::ClipHandle loadClip(std::string_view resourcePath) override;
    void releaseClip(engine::backends::ClipHandle clip) override;
    engine::backends::SourceId play(engine::backends::ClipHandle clip, const engine::backends::PlayParams& params) override;
    void setGain(engine::backends::SourceId source, float gain) override;
    void pause(engine::backends::SourceId source) override;
    void resume(engine::backends::SourceId source) override;
    void stop(engine::backends::SourceId source) override;
    engine::backends::SourceState state(engine::backends::SourceId source) const override;
    bool playMusic(std::string_view resourcePath, bool loop, float gain) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool musicPlaying() const override { return musicPlaying_; }
    void update(float seconds) override;

    const std::vector<AudioCall>& calls() const { return calls_; }
    std::string_view musicPath() const { return music_; }

private:
    struct Clip {
        std::string_view path;  // kept in paths_
        float length = 0.0f;  // 0: unknown, plays until stopped
    };
    struct Source {
        engine::backends::SourceState state = engine::backends::SourceState::Stopped;
        engine::backends::ClipHandle clip = engine::backends::kNoClip;
        engine::backends::PlayParams params;
        float delayLeft = 0.0f;
        float position = 0.0f;  // seconds into the clip
        engine::backends::SourceState stateBeforePause = engine::backends::SourceState::Playing;
    };
    // Length in seconds; 0 for an unknown clip, which plays until stopped.
    float clipLength(engine::backends::ClipHandle clip) const;
    Source* find(engine::backends::SourceId id);
    const Source* find(engine::backends::SourceId id) const;
    void record(std::string_view what, engine::backends::SourceId source = engine::backends::kNoSource, std::string_view clip = {},
                engine::backends::PlayParams params = {});
    // The one kept copy of a path; released clips keep theirs, so old records stay readable.
    std::string_view keep(std::string_view path);

    std::set<std::string, std::less<>> paths_;
    std::map<engine::backends::ClipHandle, Clip> clips_;
    engine::backends::ClipHandle nextClip_ = 1;
    std::vector<Source> sources_;
    std::vector<AudioCall> calls_;
    std::string_view music_;
    bool musicPlaying_ = false;
    bool musicPausedByGame_ = false;
};

// Seconds of sound in a RIFF/WAVE file's bytes, or 0 when they are not a PCM WAV.
float wavLength(const std::vector<std::uint8_t>& bytes);

}  // namespace engine::backends::headless
