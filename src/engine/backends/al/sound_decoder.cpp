/*
 * Turns the bytes of a sound file into 16-bit samples, either all at once for clips or piece by
 * piece for music. Ogg data is recognised by its first bytes and goes to stb_vorbis; everything
 * else is handed to the WAV reader. Both stream classes count samples over all channels, and a
 * read of 0 tells the caller that the end is reached and a rewind is needed to go on.
 */
#include "engine/backends/al/sound_decoder.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/backends/al/wav_reader.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-value"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#if !defined(__clang__)  // a GCC warning only
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define STB_VORBIS_NO_STDIO
#include <stb_vorbis.h>
#pragma GCC diagnostic pop

namespace engine::backends::al {

namespace {
// Goes by content, so a file with the wrong extension still reaches the right decoder.
bool isOgg(const std::vector<std::uint8_t>& b) { return b.size() >= 4 && std::memcmp(b.data(), "OggS", 4) == 0; }

class OggStream final : public MusicStream {
public:
    // Takes over the decoder handle and closes it in the destructor, whose body runs before bytes_
    // is freed.
    OggStream(std::vector<std::uint8_t> bytes, stb_vorbis* vorbis) : bytes_(std::move(bytes)), vorbis_(vorbis) {
        info_ = stb_vorbis_get_info(vorbis_);
    }
    ~OggStream() override { stb_vorbis_close(vorbis_); }
    // Capped at two because the OpenAL side has formats for mono and stereo; read asks stb_vorbis
    // for the same number.
    int channels() const override { return std::min(info_.channels, 2); }
    int rate() const override { return static_cast<int>(info_.sample_rate); }
    int read(std::int16_t* out, int maxSamples) override {
        // The limit is in samples but the result is in frames, so 4096 stereo frames are returned
        // as 8192.
        int frames = stb_vorbis_get_samples_short_interleaved(vorbis_, channels(), out, maxSamples);
        return frames * channels();
    }
    void rewind() override { stb_vorbis_seek_start(vorbis_); }

private:
    std::vector<std::uint8_t> bytes_;  // stb_vorbis reads from these for the stream's life
    stb_vorbis* vorbis_;
    stb_vorbis_info info_{};
};

class PcmStream final : public MusicStream {
public:
    explicit PcmStream(Pcm pcm) : pcm_(std::move(pcm)) {}
    int channels() const override { return pcm_.channels; }
    int rate() const override { return pcm_.rate; }
    int read(std::int16_t* out, int maxSamples) override {
        std::size_t n = std::min(static_cast<std::size_t>(maxSamples), pcm_.samples.size() - at_);
        // Rounds down to whole frames: room for 5 stereo samples yields 4, so left and right do
        // not swap on the next read.
        n -= n % static_cast<std::size_t>(pcm_.channels);
        std::memcpy(out, pcm_.samples.data() + at_, n * sizeof(std::int16_t));
        at_ += n;
        return static_cast<int>(n);
    }
    void rewind() override { at_ = 0; }

private:
    Pcm pcm_;
    std::size_t at_ = 0;
};
}  // namespace

bool decodeSound(const std::vector<std::uint8_t>& bytes, Pcm& out, std::string& error) {
    // stb_vorbis takes the length as an int, so a larger size would not survive the cast.
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "empty or oversized file";
        return false;
    }
    if (!isOgg(bytes)) return decodeWav(bytes, 2, out, error);
    int vorbisError = 0;
    stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &vorbisError, nullptr);
    if (!vorbis) {
        error = "not a readable Ogg Vorbis file (" + std::to_string(vorbisError) + ")";
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    unsigned int frames = stb_vorbis_stream_length_in_samples(vorbis);
    // Checked before the samples are allocated, since the decoded size follows from the frame
    // count: 441000 frames at 44100 Hz are 10 seconds.
    if (info.channels < 1 || info.sample_rate == 0 ||
        static_cast<float>(frames) / static_cast<float>(info.sample_rate) > kMaxClipSeconds) {
        stb_vorbis_close(vorbis);
        error = "an Ogg clip too long or without channels";
        return false;
    }
    out.channels = std::min(info.channels, 2);
    out.rate = static_cast<int>(info.sample_rate);
    out.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(out.channels));
    int got = stb_vorbis_get_samples_short_interleaved(vorbis, out.channels, out.samples.data(),
                                                       static_cast<int>(out.samples.size()));
    // Trims to what was really decoded: if 1000 stereo frames were announced and 990 came out,
    // 2000 samples shrink to 1980 and no silent tail remains.
    out.samples.resize(static_cast<std::size_t>(got) * static_cast<std::size_t>(out.channels));
    stb_vorbis_close(vorbis);
    return true;
}

std::unique_ptr<MusicStream> openMusic(std::vector<std::uint8_t> bytes, std::string& error) {
    if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "empty or oversized file";
        return nullptr;
    }
    // Ogg music stays compressed in memory and is decoded as it plays, while a WAV is decoded in
    // full here and its file bytes are freed on return.
    if (isOgg(bytes)) {
        int vorbisError = 0;
        stb_vorbis* vorbis = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &vorbisError, nullptr);
        if (!vorbis) {
            error = "not a readable Ogg Vorbis file (" + std::to_string(vorbisError) + ")";
            return nullptr;
        }
        // The vector's buffer does not move when the vector itself is moved into the stream.
        return std::make_unique<OggStream>(std::move(bytes), vorbis);
    }
    Pcm pcm;
    if (!decodeWav(bytes, 2, pcm, error)) return nullptr;
    return std::make_unique<PcmStream>(std::move(pcm));
}

}  // namespace engine::backends::al
