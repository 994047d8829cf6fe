/*
 * Decodes integers, bytes and strings from a span, with every read going through mTake, which
 * checks the bytes left and advances pPosition. Nothing in the data marks a value's type, so reads
 * must follow the order of the writes. The span does not own its bytes; the buffer has to outlive
 * the reader.
 */
#include "core/binary_reader.h"

#include <stdexcept>
#include <string>

#include "engine/utf8.h"

const std::uint8_t* clBinaryReader::mTake(std::size_t aCount, const char* aWhat) {
    // Compared with the bytes left, as pPosition + aCount could overflow. A refused read leaves
    // pPosition unmoved.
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
    // Each byte is widened to unsigned first; as a plain int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    std::uint32_t v = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                      static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(v);
}

std::int64_t clBinaryReader::ReadInt64() {
    const std::uint8_t* b = mTake(8, "an int64");
    std::uint64_t v = 0;
    // Runs from the last byte down, so b[0] ends up lowest.
    for (int i = 7; i >= 0; --i) v = v << 8 | b[i];
    return static_cast<std::int64_t>(v);
}

std::string clBinaryReader::ReadString() {
    // Kept for the error messages, since reading the length moves pPosition on.
    const std::size_t start = pPosition;
    std::uint32_t length = 0;
    for (int group = 0;; ++group) {
        const std::uint8_t b = *mTake(1, "a string length");
        // Has to stop here: a sixth group would shift a 32-bit value by 35, which is undefined.
        if (group == 4 && (b & 0x80)) {
            throw std::runtime_error("string length at byte " + std::to_string(start) + " runs past 5 groups");
        }
        // The fifth group holds only the top 3 bits of 31; more would make the length negative.
        if (group == 4 && b > 0x07) {
            throw std::runtime_error("string length at byte " + std::to_string(start) + " is above 2^31 - 1");
        }
        // Bytes 0xAC 0x02 give 44 | 2 << 7 = 300.
        length |= static_cast<std::uint32_t>(b & 0x7F) << (7 * group);
        if ((b & 0x80) == 0) break;
    }
    // Tested before any text is copied, so a damaged length cannot cause a huge allocation.
    if (length > mRemaining()) {
        throw std::runtime_error("string at byte " + std::to_string(start) + " claims " + std::to_string(length) +
                                 " bytes, " + std::to_string(mRemaining()) + " left");
    }
    const std::uint8_t* at = mTake(length, "a string");
    std::string text(reinterpret_cast<const char*>(at), length);
    if (!engine::isValidUtf8(text)) {
        throw std::runtime_error("string at byte " + std::to_string(start) + " is not UTF-8");
    }
    return text;
}
