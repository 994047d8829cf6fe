// libFuzzer target for the WAV reader: any bytes are read without a crash or a read past their
// end; a file taken is at most two channels at a real rate, whole frames, no longer than a clip
// may be and no more frames than its bytes can hold, and mixing to one channel keeps its length.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/backends/al/wav_reader.h"

namespace {

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "wav reader fuzz: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An exact-size copy: the sanitizer sees any read past the file's last byte.
    const std::vector<std::uint8_t> bytes(data, data + size);
    engine::backends::al::Pcm stereo;
    std::string error;
    const bool taken = engine::backends::al::decodeWav(bytes, 2, stereo, error);
    if (!taken) {
        if (error.empty()) fail("refused without a reason");
        return 0;
    }
    if (stereo.channels < 1 || stereo.channels > 2) fail("channel count out of range");
    if (stereo.rate <= 0) fail("no rate");
    if (stereo.samples.size() % static_cast<std::size_t>(stereo.channels) != 0) fail("a frame cut in the middle");
    const std::size_t frames = stereo.samples.size() / static_cast<std::size_t>(stereo.channels);
    if (frames > size) fail("more frames than bytes");
    if (stereo.seconds() > engine::backends::al::kMaxClipSeconds + 0.01f) fail("longer than a clip may be");
    engine::backends::al::Pcm mono;
    if (!engine::backends::al::decodeWav(bytes, 1, mono, error)) fail("taken as stereo, refused as mono");
    if (mono.channels != 1 || mono.samples.size() != frames || mono.rate != stereo.rate) fail("mono differs in length");
    return 0;
}
