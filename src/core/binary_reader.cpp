#include "core/binary_reader.h"

#include <stdexcept>
#include <string>

const std::uint8_t* clBinaryReader::mTake(std::size_t aCount, const char* aWhat) {
    if (mRemaining() < aCount) {
        throw std::runtime_error("unexpected end of file at byte " + std::to_string(pPosition) + " reading " +
                                 aWhat + " (" + std::to_string(mRemaining()) + " of " + std::to_string(aCount) +
                                 " bytes left)");
    }
    const std::uint8_t* at = pBytes.data() + pPosition;
    pPosition += aCount;
    return at;
}

std::uint8_t clBinaryReader::ReadByte() { return *mTake(1, "a byte"); }

std::int32_t clBinaryReader::ReadInt32() {
    const std::uint8_t* b = mTake(4, "an int32");
    std::uint32_t v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(v);
}

std::int64_t clBinaryReader::ReadInt64() {
    const std::uint8_t* b = mTake(8, "an int64");
    std::uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = v << 8 | b[i];
    return static_cast<std::int64_t>(v);
}
