// The little-endian reader and writer under the save files, and the saturating counters.
#include "core/binary_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/binary_writer.h"
#include "progression/saturating.h"

namespace {

// Pins down the byte format that clBinaryWriter produces and clBinaryReader consumes, plus the
// clamping arithmetic of the saturating functions. Reads are sequential: a successful one moves
// the position on, so values must be read back in the order and with the types they were written.
// Fixed byte arrays check the layout on its own, and round trips check that both sides agree on
// it. Strings carry their length in front of their bytes.
TEST(BinaryReader, ReadsLittleEndianValuesInOrder) {
    const std::uint8_t bytes[] = {0x04, 0x03, 0x02, 0x01, 0xff, 0xff, 0xff, 0xff, 0x02, 0x00,
                                  0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80};
    clBinaryReader reader(bytes);
    EXPECT_EQ(reader.ReadInt32(), 0x01020304);
    EXPECT_EQ(reader.ReadInt32(), -1);
    EXPECT_TRUE(reader.ReadBoolean());   // 2: any non-zero byte
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<std::int64_t>::min() + 1);
    EXPECT_EQ(reader.mRemaining(), 0u);
}

TEST(BinaryReader, ShortDataThrowsAndSaysWhere) {
    struct Case {
        std::size_t size;
        int kind;  // 0 byte, 1 int32, 2 int64
        const char* expect;
    };
    const std::uint8_t bytes[8] = {};
    // The span below cuts the eight zero bytes down to c.size, which leaves each read exactly one
    // byte short: 0 of 1, 3 of 4 and 7 of 8.
    for (Case c : {Case{0, 0, "at byte 0 reading a byte"}, Case{3, 1, "at byte 0 reading an int32 (3 of 4"},
                   Case{7, 2, "at byte 0 reading an int64 (7 of 8"}}) {
        clBinaryReader reader(std::span<const std::uint8_t>(bytes, c.size));
        try {
            if (c.kind == 0) reader.ReadByte();
            if (c.kind == 1) reader.ReadInt32();
            if (c.kind == 2) reader.ReadInt64();
            ADD_FAILURE() << "no throw for " << c.expect;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.expect), std::string::npos) << e.what();
        }
        EXPECT_EQ(reader.mPosition(), 0u);  // a failed read consumes nothing
    }
}

TEST(BinaryWriter, WritesWhatTheReaderReads) {
    clBinaryWriter writer;
    writer.Write(std::int32_t{-123456});
    writer.Write(true);
    writer.Write(false);
    writer.WriteByte(7);
    writer.Write(std::int64_t{-2});
    writer.Write(std::numeric_limits<std::int64_t>::max());
    ASSERT_EQ(writer.mBytes().size(), 4u + 1 + 1 + 1 + 8 + 8);
    EXPECT_EQ(writer.mBytes()[0], 0xc0);  // -123456 = 0xfffe1dc0, lowest byte first
    clBinaryReader reader(writer.mBytes());
    EXPECT_EQ(reader.ReadInt32(), -123456);
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_FALSE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadByte(), 7);
    EXPECT_EQ(reader.ReadInt64(), -2);
    EXPECT_EQ(reader.ReadInt64(), std::numeric_limits<std::int64_t>::max());
}

TEST(Saturating, StaysInsideTheInt32Range) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t kBig = std::numeric_limits<std::int64_t>::max();
    struct Add {
        std::int32_t a;
        std::int64_t b;
        std::int32_t expected;
    };
    // The second operand is 64-bit, so 5 + kBig would overflow even a 64-bit sum and still has to
    // come out as kMax. kMax - 1 + 1 lands exactly on the limit without any clamping.
    for (Add c : {Add{1, 2, 3}, Add{kMax, 1, kMax}, Add{kMax - 1, 1, kMax}, Add{kMin, -1, kMin}, Add{5, kBig, kMax},
                  Add{5, -kBig - 1, kMin}, Add{-5, 10, 5}}) {
        EXPECT_EQ(saturating::add(c.a, c.b), c.expected) << c.a << " + " << c.b;
    }
    EXPECT_EQ(saturating::mul(3, 7), 21);
    EXPECT_EQ(saturating::mul(kMax, 3), kMax);
    EXPECT_EQ(saturating::mul(kMin, 2), kMin);
    // Negating the minimum gives 2147483648, one above the int32 maximum, so it clamps to kMax.
    EXPECT_EQ(saturating::mul(kMin, -1), kMax);
}

TEST(BinaryReader, StringsReadBackWithTheirLengthInSevenBitGroups) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    };
    // Each prefix byte holds seven bits of the length, lowest group first, with the top bit set
    // when another byte follows. 300 is 2 * 128 + 44, so it becomes 0x2C | 0x80 = 0xAC, then 0x02.
    // 127 and 128 sit on either side of the step from one byte to two.
    for (const Case& c : {Case{0, {0x00}}, Case{1, {0x01}}, Case{127, {0x7F}}, Case{128, {0x80, 0x01}},
                          Case{300, {0xAC, 0x02}}, Case{16384, {0x80, 0x80, 0x01}}}) {
        const std::string text(c.length, 'x');
        clBinaryWriter writer;
        writer.WriteString(text);
        // A value after the string shows that ReadString stops exactly at the string's end.
        writer.Write(std::int32_t{7});
        std::vector<std::uint8_t> bytes = writer.mBytes();
        ASSERT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
        EXPECT_EQ(bytes.size(), c.prefix.size() + c.length + 4);
        clBinaryReader reader(bytes);
        EXPECT_EQ(reader.ReadString(), text);
        EXPECT_EQ(reader.ReadInt32(), 7);
    }
    // UTF-8 is taken as it stands; the length counts bytes.
    clBinaryWriter writer;
    writer.WriteString("caf\xC3\xA9 \xE4\xB8\xAD");
    // 3 bytes for caf, 2 for the accented letter, 1 for the space and 3 for the last character.
    EXPECT_EQ(writer.mBytes().front(), 9);
    clBinaryReader reader(writer.mBytes());
    EXPECT_EQ(reader.ReadString(), "caf\xC3\xA9 \xE4\xB8\xAD");
}

}  // namespace
