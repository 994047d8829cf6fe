// 16-bit PCM mono WAV files: the only audio format the game's clips use.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sfx {

// Float samples in [-1, 1] to a complete WAV file image (44-byte header + data).
// Samples beyond full scale are clamped, so a file never wraps around.
std::vector<std::uint8_t> encodeWav(const std::vector<float>& samples, int sampleRate);

// Writes the bytes to a file; false when the file cannot be written.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace sfx
