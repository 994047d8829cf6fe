// Little-endian reader over the bytes of a save file. A read past the end throws
// std::runtime_error naming the offset; the file's owner catches it, keeps what was read so
// far and logs one line, so nothing is thrown across components.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class clBinaryReader {
public:
    explicit clBinaryReader(std::span<const std::uint8_t> aBytes) : pBytes(aBytes) {}

    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    std::uint8_t ReadByte();
    // Any non-zero byte is true.
    bool ReadBoolean() { return ReadByte() != 0; }
    // A string as its length in 7-bit groups (low group first, the high bit set on every byte
    // but the last) and that many bytes of UTF-8. Throws on more than 5 groups, a length above
    // 2^31 - 1, a length past the bytes left, or bytes that are not UTF-8.
    std::string ReadString();

    std::size_t mPosition() const { return pPosition; }
    std::size_t mRemaining() const { return pBytes.size() - pPosition; }

private:
    // Throws when fewer than aCount bytes are left; names what was being read.
    const std::uint8_t* mTake(std::size_t aCount, const char* aWhat);

    std::span<const std::uint8_t> pBytes;
    std::size_t pPosition = 0;
};
