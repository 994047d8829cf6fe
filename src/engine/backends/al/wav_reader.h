// WAV files (RIFF/WAVE) to 16-bit PCM without any library: 8-bit unsigned, 16, 24 and 32-bit
// signed and 32-bit float samples, plain or in the extensible header, any channel count mixed
// down to what the caller plays. Every size and field is checked against the bytes: a broken
// file is refused with a reason, never read past its end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/backends/al/sound_decoder.h"

namespace engine::backends::al {

// Decodes `bytes` at the file's own rate into at most `maxChannels` channels (a file with more
// is mixed down: to one, all averaged; to two, the front left and right with the centre and
// bass in both). False with `error` set when the file is broken, unsupported or longer than
// kMaxClipSeconds. A data chunk cut short is read up to the file's end.
bool decodeWav(const std::vector<std::uint8_t>& bytes, int maxChannels, Pcm& out, std::string& error);

}  // namespace engine::backends::al
