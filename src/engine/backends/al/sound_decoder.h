// Sound files to 16-bit PCM: WAV through the game's own reader (wav_reader.h), Ogg Vorbis
// through stb_vorbis. Music streams from an Ogg decoder or a decoded WAV in chunks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::backends::al {

struct Pcm {
    int channels = 0;  // 1 or 2
    int rate = 0;
    std::vector<std::int16_t> samples;  // interleaved
    float seconds() const {
        return rate > 0 && channels > 0 ? static_cast<float>(samples.size()) / static_cast<float>(channels * rate) : 0.0f;
    }
};

// Sounds longer than this are refused as clips: a broken header must not ask for gigabytes.
inline constexpr float kMaxClipSeconds = 600.0f;

// False with `error` set when the bytes are neither a readable WAV nor an Ogg Vorbis file.
bool decodeSound(const std::vector<std::uint8_t>& bytes, Pcm& out, std::string& error);

// Reads a track a chunk at a time, from the start again when asked.
class MusicStream {
public:
    virtual ~MusicStream() = default;
    virtual int channels() const = 0;
    virtual int rate() const = 0;
    // Fills up to `maxSamples` interleaved samples; 0 at the end of the track.
    virtual int read(std::int16_t* out, int maxSamples) = 0;
    virtual void rewind() = 0;
};

std::unique_ptr<MusicStream> openMusic(std::vector<std::uint8_t> bytes, std::string& error);

}  // namespace engine::backends::al
