// Little-endian writer that builds a save file in memory; the owner then hands the bytes to
// the atomic write, so a file on disk is always complete.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

class clBinaryWriter {
public:
    void Write(std::int32_t aValue);
    void Write(std::int64_t aValue);
    // One byte: 1 or 0.
    void Write(bool aValue) { WriteByte(aValue ? 1 : 0); }
    void WriteByte(std::uint8_t aValue) { pBytes.push_back(aValue); }
    // Its byte length in 7-bit groups, low group first, then the bytes (clBinaryReader::ReadString).
    void WriteString(std::string_view aText);

    const std::vector<std::uint8_t>& mBytes() const { return pBytes; }

private:
    std::vector<std::uint8_t> pBytes;
};
