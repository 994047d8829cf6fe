// Sound on OpenAL Soft: a pool of sources playing decoded clips (WAV, Ogg Vorbis), delays
// counted on the frame clock, and one music source streamed through a small buffer queue.
// Limits: 2D sound only (no positions); delays are as fine as one frame; mono or stereo.
// Depends on: OpenAL Soft (any of its output backends), stb_vorbis (Ogg); WAV is read in wav_reader.
#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/al/sound_decoder.h"
#include "engine/backends/audio.h"

namespace engine::backends::al {

// The OpenAL backend, or the silent recorder when no device opens; then `warning` says why,
// for the caller to log once its log is up.
std::unique_ptr<engine::backends::Audio> openAudio(std::string& warning, int sources = 32);

class OpenAlAudio final : public engine::backends::Audio {
public:
    // Null when OpenAL Soft finds no output device.
    static std::unique_ptr<OpenAlAudio> open(int sources, std::string& error);
    ~OpenAlAudio() override;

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

private:
    struct Clip {
        ALuint buffer = 0;
        float length = 0.0f;
    };
    struct Source {
        ALuint name = 0;
        engine::backends::ClipHandle clip = engine::backends::kNoClip;
        float delayLeft = 0.0f;
        bool delayed = false;       // waiting out its delay
        bool heldDelay = false;     // paused while waiting
    };
    OpenAlAudio(ALCdevice* device, ALCcontext* context);
    Source* find(engine::backends::SourceId id);
    const Source* find(engine::backends::SourceId id) const;
    bool refill(ALuint buffer);

    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::vector<Source> sources_;
    std::map<engine::backends::ClipHandle, Clip> clips_;
    engine::backends::ClipHandle nextClip_ = 1;

    static constexpr int kMusicBuffers = 4;
    static constexpr int kMusicChunkSamples = 8192;
    ALuint musicSource_ = 0;
    std::array<ALuint, kMusicBuffers> musicBuffers_{};
    std::unique_ptr<MusicStream> music_;
    std::vector<std::int16_t> chunk_;
    bool musicLoop_ = false;
    bool musicPlaying_ = false;
    bool musicPausedByGame_ = false;
};

}  // namespace engine::backends::al
