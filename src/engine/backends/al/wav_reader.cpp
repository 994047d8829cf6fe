/*
 * Turns a WAV file held in memory into interleaved 16-bit PCM in one pass. decodeWav walks the
 * chunks, has readFormat check the header, then averages each frame's channels into one or two
 * outputs. sampleAt and targetsOf rely on those checks and test nothing themselves, so the header
 * must pass before a sample is read. The output is written only once nothing can be refused any
 * more, so a failed call leaves it as it was.
 */
#include "engine/backends/al/wav_reader.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::backends::al {

namespace {
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// The extensible header's sub-format GUID after its first two bytes (the format code).
constexpr std::uint8_t kGuidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                        0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
// Beyond these a header is broken rather than an unusual recording.
constexpr int kMaxFileChannels = 64;
constexpr std::uint32_t kMaxRate = 768000;

std::uint16_t le16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened to unsigned before its shift, so a top byte of 0x80 or more never reaches
// an int's sign bit. Reading by bytes also works at odd addresses.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[3]} << 24);
}

struct Format {
    std::uint16_t code = 0;  // kFormatPcm or kFormatFloat once read
    int channels = 0;
    std::uint32_t rate = 0;
    int blockAlign = 0;
    int bits = 0;
};

// The caller must have checked that `size` bytes really lie in the file; only the chunk's own
// minimum lengths are checked here. `f` may be half filled on failure.
bool readFormat(const std::uint8_t* chunk, std::size_t size, Format& f, std::string& error) {
    if (size < 16) {
        error = "fmt chunk shorter than 16 bytes";
        return false;
    }
    f.code = le16(chunk);
    f.channels = le16(chunk + 2);
    f.rate = le32(chunk + 4);
    f.blockAlign = le16(chunk + 12);
    f.bits = le16(chunk + 14);
    if (f.code == kFormatExtensible) {
        // The extension starts at byte 18 and needs 22 bytes, which makes the 40.
        if (size < 40 || le16(chunk + 16) < 22) {
            error = "extensible fmt chunk shorter than 40 bytes";
            return false;
        }
        if (std::memcmp(chunk + 26, kGuidTail, sizeof kGuidTail) != 0) {
            error = "unknown extensible sub-format";
            return false;
        }
        // The real code replaces the extensible marker, so the checks below treat both header
        // kinds alike.
        f.code = le16(chunk + 24);
    }
    if (f.channels == 0 || f.channels > kMaxFileChannels) {
        error = "channel count " + std::to_string(f.channels) + " out of range";
        return false;
    }
    if (f.rate == 0 || f.rate > kMaxRate) {
        error = "sample rate " + std::to_string(f.rate) + " out of range";
        return false;
    }
    const bool pcm = f.code == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    const bool real = f.code == kFormatFloat && f.bits == 32;
    if (!pcm && !real) {
        error = "unsupported sample format (format " + std::to_string(f.code) + ", " + std::to_string(f.bits) + " bits)";
        return false;
    }
    // Six channels of 24 bits must give 18. Equality also means the block align is never zero, so
    // it can divide the data size, and that every channel's sample lies inside its frame.
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = "block align " + std::to_string(f.blockAlign) + " does not match " + std::to_string(f.channels) +
                " channels of " + std::to_string(f.bits) + " bits";
        return false;
    }
    return true;
}

// One sample as 16 bits.
std::int32_t sampleAt(const std::uint8_t* p, const Format& f) {
    switch (f.bits) {
    case 8:
        // Eight-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255
        // becomes 32512.
        return (static_cast<std::int32_t>(p[0]) - 128) * 256;
    case 16:
        return static_cast<std::int16_t>(le16(p));
    case 24:
        // Little-endian, so skipping the first byte drops the lowest 8 bits and keeps the upper
        // 16.
        return static_cast<std::int16_t>(le16(p + 1));
    default:
        break;
    }
    const std::uint32_t raw = le32(p);
    if (f.code == kFormatPcm) return static_cast<std::int16_t>(raw >> 16);
    float value = 0.0f;
    std::memcpy(&value, &raw, sizeof value);
    // Clamping would let a NaN through, so it is made silence first, and infinities with it.
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

// Where a file's channel goes in the output: its own place, else mixed into one or both.
// Returns a bit mask of output channels.
unsigned targetsOf(int channel, int outChannels) {
    // Six channels into two give masks 1, 2, 3, 3, 1, 2: the last two alternate left and right.
    if (channel < outChannels) return 1u << channel;
    if (outChannels == 1) return 1u;
    if (outChannels == 2 && (channel == 2 || channel == 3)) return 3u;  // centre and bass: both sides
    return 1u << (channel % outChannels);
}
}  // namespace

bool decodeWav(const std::vector<std::uint8_t>& bytes, int maxChannels, Pcm& out, std::string& error) {
    const std::uint8_t* b = bytes.data();
    const std::size_t size = bytes.size();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    // The RIFF size is not trusted: chunks are walked up to the file's end.
    Format format;
    bool haveFormat = false;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t at = 12;
    while (at + 8 <= size) {
        const std::uint8_t* id = b + at;
        const std::size_t chunkSize = le32(b + at + 4);
        at += 8;
        // Cannot wrap below zero: the loop condition has already found the 8 header bytes just
        // skipped.
        const std::size_t left = size - at;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (haveFormat) {
                error = "two fmt chunks";
                return false;
            }
            if (chunkSize > left) {
                error = "fmt chunk runs past the end of the file";
                return false;
            }
            if (!readFormat(b + at, chunkSize, format, error)) return false;
            haveFormat = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!haveFormat) {
                error = "data chunk before the fmt chunk";
                return false;
            }
            data = b + at;
            dataSize = std::min(chunkSize, left);  // a file cut short plays what it has
            break;
        }
        // Tested before advancing, so `at` passes the end by one padding byte at most, which the
        // loop condition handles.
        if (chunkSize > left) break;
        at += chunkSize + (chunkSize & 1);  // chunks of odd size are padded to even
    }
    if (!haveFormat) {
        error = "no fmt chunk";
        return false;
    }
    if (!data) {
        error = "no data chunk";
        return false;
    }
    // A partial last frame is dropped: 10 bytes at a block align of 4 make 2 frames. An empty data
    // chunk succeeds with no samples.
    const std::size_t frames = dataSize / static_cast<std::size_t>(format.blockAlign);
    // Must come before the samples are allocated, since the frame count sets their size.
    if (static_cast<double>(frames) / format.rate > kMaxClipSeconds) {
        error = "longer than " + std::to_string(static_cast<int>(kMaxClipSeconds)) + " s";
        return false;
    }
    // Never more channels than the file has, so each output gets at least its own channel and no
    // share is zero. A `maxChannels` below 1 counts as 1.
    const int outChannels = std::clamp(maxChannels, 1, std::min(format.channels, 2));
    std::vector<unsigned> targets(static_cast<std::size_t>(format.channels));
    std::vector<std::int32_t> shares(static_cast<std::size_t>(outChannels), 0);
    for (int c = 0; c < format.channels; ++c) {
        targets[static_cast<std::size_t>(c)] = targetsOf(c, outChannels);
        for (int o = 0; o < outChannels; ++o) {
            if (targets[static_cast<std::size_t>(c)] & (1u << o)) ++shares[static_cast<std::size_t>(o)];
        }
    }
    const std::size_t sampleBytes = static_cast<std::size_t>(format.bits / 8);
    out.channels = outChannels;
    out.rate = static_cast<int>(format.rate);
    out.samples.assign(frames * static_cast<std::size_t>(outChannels), 0);
    // Wide enough for the sum: 64 channels at full scale reach about 2.1 million.
    std::int32_t mixed[2] = {0, 0};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const std::uint8_t* p = data + frame * static_cast<std::size_t>(format.blockAlign);
        mixed[0] = mixed[1] = 0;
        for (int c = 0; c < format.channels; ++c) {
            const std::int32_t value = sampleAt(p + static_cast<std::size_t>(c) * sampleBytes, format);
            for (int o = 0; o < outChannels; ++o) {
                if (targets[static_cast<std::size_t>(c)] & (1u << o)) mixed[o] += value;
            }
        }
        for (int o = 0; o < outChannels; ++o) {
            // Dividing by the number of channels mixed in brings the sum back into 16-bit range,
            // so the cast cannot wrap.
            out.samples[frame * static_cast<std::size_t>(outChannels) + static_cast<std::size_t>(o)] =
                static_cast<std::int16_t>(mixed[o] / shares[static_cast<std::size_t>(o)]);
        }
    }
    return true;
}

}  // namespace engine::backends::al
