/*
 * Appends values to a growing buffer in the layout clBinaryReader decodes, lowest byte first
 * whatever the machine's own order.
 */
#include "core/binary_writer.h"

void clBinaryWriter::Write(std::int32_t aValue) {
    auto v = static_cast<std::uint32_t>(aValue);
    for (int i = 0; i < 4; ++i) pBytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void clBinaryWriter::Write(std::int64_t aValue) {
    auto v = static_cast<std::uint64_t>(aValue);
    for (int i = 0; i < 8; ++i) pBytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void clBinaryWriter::WriteString(std::string_view aText) {
    auto length = static_cast<std::uint32_t>(aText.size());
    // 300 goes out as 0xAC 0x02; a length below 0x80, zero included, takes one byte.
    while (length >= 0x80) {
        pBytes.push_back(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    pBytes.push_back(static_cast<std::uint8_t>(length));
    pBytes.insert(pBytes.end(), aText.begin(), aText.end());
}
