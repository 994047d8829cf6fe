// The WAV reader on files assembled byte by byte: each sample format, channel mixing, chunks in
// any order or cut short, and broken headers refused with their reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/backends/al/sound_decoder.h"
#include "engine/backends/al/wav_reader.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Low byte first, as WAV wants: 0x1234 becomes 34 12. Bits above the low 16 are dropped.
void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A chunk: its id, its size (the body's own unless given) and the body, padded to even.
Bytes chunk(const char* id, const Bytes& body, std::int64_t size = -1) {
    Bytes b(id, id + 4);
    // The size is a 64-bit argument so that -1 can mean "the body's own" while a huge 32-bit size
    // such as 0xFFFFFFF0 still gets through as given.
    put32(b, static_cast<std::uint32_t>(size < 0 ? static_cast<std::int64_t>(body.size()) : size));
    b.insert(b.end(), body.begin(), body.end());
    // Padding follows the real body and is not counted in the size: three bytes are announced as 3
    // but take up 4.
    if (body.size() % 2) b.push_back(0);
    return b;
}

// Builds a plain fmt chunk; code 1 is PCM and 3 is float. Unless a block align is given it is
// worked out, so 2 channels of 16 bits make 4. A given one may contradict the other fields, and
// the byte rate follows it.
Bytes fmt(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, int blockAlign = -1) {
    Bytes b;
    put16(b, code);
    put16(b, channels);
    put32(b, rate);
    const std::uint16_t align = static_cast<std::uint16_t>(blockAlign < 0 ? channels * bits / 8 : blockAlign);
    put32(b, rate * align);
    put16(b, align);
    put16(b, bits);
    return chunk("fmt ", b);
}

// WAVE_FORMAT_EXTENSIBLE with a sub-format of `code` (a broken GUID when `guidOk` is false).
Bytes extensible(std::uint16_t code, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits, bool guidOk = true) {
    Bytes b;
    put16(b, 0xFFFE);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    put16(b, bits);
    // The extension's length: 2 bytes of valid bits, 4 of speaker mask and 16 of sub-format.
    put16(b, 22);
    put16(b, bits);
    // The speaker mask: front centre for mono, front left and right otherwise.
    put32(b, channels == 1 ? 0x4 : 0x3);
    put16(b, code);
    for (std::uint8_t v : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}) {
        // Flipping bits in all of the remaining bytes spoils the GUID while the format code before
        // it still names a known format, so a reader that looked at the code alone would accept
        // it.
        b.push_back(guidOk ? v : static_cast<std::uint8_t>(v ^ 0x5A));
    }
    return chunk("fmt ", b);
}

Bytes riff(std::initializer_list<Bytes> chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b{'R', 'I', 'F', 'F'};
    // The size counts WAVE and the chunks, but not the 8 bytes of RIFF and the size itself.
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

Bytes floats(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t raw = 0;
        // Copies the float's bit pattern so that put32 can write it low byte first.
        std::memcpy(&raw, &v, sizeof raw);
        put32(b, raw);
    }
    return b;
}

Bytes s16(std::initializer_list<int> values) {
    Bytes b;
    // The cast keeps the two's complement bits: -1 becomes FF FF.
    for (int v : values) put16(b, static_cast<std::uint16_t>(v));
    return b;
}

// maxChannels goes into the decoder; the fields after it are what must come out.
struct Good {
    const char* name;
    Bytes file;
    int maxChannels;
    int channels;
    int rate;
    std::vector<std::int16_t> samples;
};

TEST(WavReader, ReadsEachFormatAndMixesChannels) {
    // A data chunk said to hold 1000 bytes, the file ending after two and a half samples.
    Bytes cut = riff({fmt(1, 1, 8000, 16), chunk("data", {1, 0, 2, 0, 3}, 1000)});
    // Drops the pad byte that chunk() added to the five-byte body, so the file really ends in the
    // middle of the third sample.
    cut.pop_back();
    const Bytes list = chunk("LIST", {'a', 'b', 'c'});  // odd-sized: padded
    // Everything comes out as 16 bits. 8-bit values are centred on 128 and scaled by 256: 0xFF
    // gives 127 * 256 = 32512. 24-bit and 32-bit values keep their top two bytes: 0xFEDCBA gives
    // 0xFEDC, which is -292. Floats are scaled by 32767 and rounded, so 0.5 gives 16384, and 2.0
    // is clipped to 32767.
    const std::vector<Good> cases{
        {"8-bit unsigned", riff({fmt(1, 1, 8000, 8), chunk("data", {0x00, 0x80, 0xFF})}), 2, 1, 8000, {-32768, 0, 32512}},
        {"16-bit", riff({fmt(1, 1, 22050, 16), chunk("data", s16({-32767, 32767, 5}))}), 2, 1, 22050, {-32767, 32767, 5}},
        {"24-bit", riff({fmt(1, 1, 44100, 24), chunk("data", {0x56, 0x34, 0x12, 0xBA, 0xDC, 0xFE})}), 2, 1, 44100,
         {0x1234, -292}},
        {"32-bit", riff({fmt(1, 1, 48000, 32), chunk("data", {0, 0, 0xFF, 0x7F, 0, 0, 0, 0x80})}), 2, 1, 48000,
         {32767, -32768}},
        {"32-bit float, clipped past 1", riff({fmt(3, 1, 48000, 32), chunk("data", floats({0.5f, -1.0f, 2.0f}))}), 2, 1,
         48000, {16384, -32767, 32767}},
        {"extensible 16-bit stereo", riff({extensible(1, 2, 44100, 16), chunk("data", s16({100, -100, 7, 8}))}), 2, 2,
         44100, {100, -100, 7, 8}},
        {"extensible float", riff({extensible(3, 1, 32000, 32), chunk("data", floats({-0.25f}))}), 2, 1, 32000, {-8192}},
        {"stereo to mono", riff({fmt(1, 2, 44100, 16), chunk("data", s16({1000, 3000, -4, 2}))}), 1, 1, 44100, {2000, -1}},
        // Front left, right, centre, bass, back left, back right.
        {"5.1 to stereo", riff({fmt(1, 6, 48000, 16), chunk("data", s16({600, 0, 300, 0, 0, 900}))}), 2, 2, 48000,
         {225, 300}},
        {"mono stays mono", riff({fmt(1, 1, 11025, 16), chunk("data", s16({9}))}), 2, 1, 11025, {9}},
        {"chunks around and between", riff({list, fmt(1, 1, 8000, 16), chunk("fact", {1, 0, 0, 0}), chunk("data", s16({4, 5})), list}),
         2, 1, 8000, {4, 5}},
        {"data cut short: what is there", cut, 2, 1, 8000,
         {1, 2}},
    };
    // The mixing rows expect averages: 1000 and 3000 make 2000. In the 5.1 row the results fit a
    // mean over four channels a side, with centre and bass shared: (600 + 300 + 0 + 0) / 4 = 225
    // on the left and (0 + 300 + 0 + 900) / 4 = 300 on the right. The channel limit never adds
    // channels, so mono stays mono under a limit of 2.
    for (const Good& c : cases) {
        engine::backends::al::Pcm pcm;
        std::string error;
        ASSERT_TRUE(engine::backends::al::decodeWav(c.file, c.maxChannels, pcm, error)) << c.name << ": " << error;
        EXPECT_EQ(pcm.channels, c.channels) << c.name;
        EXPECT_EQ(pcm.rate, c.rate) << c.name;
        EXPECT_EQ(pcm.samples, c.samples) << c.name;
    }
}

// The error is a part of the message that must appear, not the whole text.
struct Broken {
    const char* name;
    Bytes file;
    const char* error;
};

TEST(WavReader, RefusesBrokenFilesWithTheirReason) {
    const Bytes data = chunk("data", s16({1, 2}));
    Bytes cutHeader = riff({fmt(1, 1, 8000, 16), data});
    // The fmt body begins at byte 20 (12 of RIFF header, 8 of chunk header), so 30 bytes leave 10
    // of its 16.
    cutHeader.resize(30);  // inside the fmt chunk
    Bytes ogg{'O', 'g', 'g', 'S'};
    // Some rows also fix the order of checks. The 4-bit row works out to a block align of 0 yet
    // must be refused for its format. The huge chunk size must not wrap round and lead back to the
    // data chunk behind it. The too-long row needs few bytes because its rate is 1 Hz: 1300 bytes
    // are 650 samples, so 650 s.
    const std::vector<Broken> cases{
        {"nothing but RIFF", {'R', 'I', 'F', 'F', 4, 0}, "not a RIFF/WAVE file"},
        {"header cut short", cutHeader, "fmt chunk runs past the end of the file"},
        {"zero channels", riff({fmt(1, 0, 8000, 16, 2), data}), "channel count 0 out of range"},
        {"zero rate", riff({fmt(1, 1, 0, 16), data}), "sample rate 0 out of range"},
        {"huge chunk size", riff({fmt(1, 1, 8000, 16), chunk("LIST", {1, 2}, 0xFFFFFFF0), data}), "no data chunk"},
        {"data before fmt", riff({data, fmt(1, 1, 8000, 16)}), "data chunk before the fmt chunk"},
        {"no fmt", riff({chunk("LIST", {1, 2})}), "no fmt chunk"},
        {"short fmt", riff({chunk("fmt ", {1, 0, 1, 0}), data}), "fmt chunk shorter than 16 bytes"},
        {"block align", riff({fmt(1, 2, 8000, 16, 3), data}), "block align 3 does not match 2 channels of 16 bits"},
        {"zero block align", riff({fmt(1, 1, 8000, 16, 0), data}), "block align 0 does not match"},
        {"compressed", riff({fmt(2, 1, 8000, 4), data}), "unsupported sample format (format 2, 4 bits)"},
        {"12-bit", riff({fmt(1, 1, 8000, 12, 2), data}), "unsupported sample format (format 1, 12 bits)"},
        {"64-bit float", riff({fmt(3, 1, 8000, 64), data}), "unsupported sample format (format 3, 64 bits)"},
        {"extensible of another kind", riff({extensible(1, 1, 8000, 16, false), data}), "unknown extensible sub-format"},
        {"too long", riff({fmt(1, 1, 1, 16), chunk("data", Bytes(1300, 0))}), "longer than 600 s"},
        {"Ogg bytes", ogg, "not a RIFF/WAVE file"},
    };
    for (const Broken& c : cases) {
        engine::backends::al::Pcm pcm;
        std::string error;
        EXPECT_FALSE(engine::backends::al::decodeWav(c.file, 2, pcm, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
}

TEST(WavReader, ClipsAndMusicPlayAtMostTwoChannels) {
    const Bytes file = riff({fmt(1, 6, 48000, 16), chunk("data", s16({600, 0, 300, 0, 0, 900}))});
    engine::backends::al::Pcm pcm;
    std::string error;
    // No channel limit is passed here, yet the result must equal the six-channel row decoded above
    // with a limit of 2.
    ASSERT_TRUE(engine::backends::al::decodeSound(file, pcm, error)) << error;
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_EQ(pcm.samples, (std::vector<std::int16_t>{225, 300}));
    auto music = engine::backends::al::openMusic(file, error);
    ASSERT_TRUE(music) << error;
    EXPECT_EQ(music->channels(), 2);
    std::int16_t read[4] = {};
    // The count is in samples, not frames: the file's single frame comes back as one left and one
    // right sample, though four were asked for.
    EXPECT_EQ(music->read(read, 4), 2);
}

}  // namespace
