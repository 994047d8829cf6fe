// What the game may ask of sound output: clips loaded by resource path, a pool of sources to
// play them on, and one streamed music track. Times are in seconds on the frame clock.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine::backends {

using ClipHandle = std::uint32_t;
inline constexpr ClipHandle kNoClip = 0;
using SourceId = int;
inline constexpr SourceId kNoSource = -1;

enum class SourceState { Stopped, Delayed, Playing, Paused };

struct PlayParams {
    float gain = 1.0f;    // 0..1
    float pitch = 1.0f;   // 1 = as recorded; also speeds the clip up
    bool loop = false;
    float delay = 0.0f;   // seconds of silence before it starts
    float offset = 0.0f;  // seconds into the clip to start from
};

class Audio {
public:
    virtual ~Audio() = default;
    // A WAV or Ogg Vorbis file at the resource path (extension optional); kNoClip and one
    // WARNING line when it is missing or unreadable.
    virtual ClipHandle loadClip(std::string_view resourcePath) = 0;
    virtual void releaseClip(ClipHandle clip) = 0;

    // kNoSource when the clip is unknown or every source is busy.
    virtual SourceId play(ClipHandle clip, const PlayParams& params) = 0;
    virtual void setGain(SourceId source, float gain) = 0;
    virtual void pause(SourceId source) = 0;   // playing or delayed sources only
    virtual void resume(SourceId source) = 0;  // paused sources only
    virtual void stop(SourceId source) = 0;
    virtual SourceState state(SourceId source) const = 0;

    // One music track, streamed; a new one replaces the old. False (and a WARNING) when missing.
    virtual bool playMusic(std::string_view resourcePath, bool loop, float gain) = 0;
    virtual void stopMusic() = 0;
    // The game's own pause of the track (its pause screen): the track holds its place and
    // resumeMusic carries on from there.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool musicPlaying() const = 0;

    // Once per frame from the frame loop: delays count down, music refills.
    virtual void update(float seconds) = 0;
};

Audio& audio();

}  // namespace engine::backends
