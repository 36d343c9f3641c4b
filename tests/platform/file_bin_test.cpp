/*
 * Pins the byte layout of binary fields written to and read from memory, and the conversion
 * between UTF-8 and Windows-1252.
 */
#include "platform/cp1252.h"
#include "platform/file_bin.h"

#include <gtest/gtest.h>

TEST(FileBin, FieldsAreLittleEndianAtTheirOffsets)
{
    FileBin f = FileBin::inMemoria();
    f.scriviInt32(0x01020304);
    f.scriviFloat(5.0f);
    f.scriviInt16(1);
    f.scriviDouble(1.5);
    // 5.0f is 0x40A00000 and 1.5 is 0x3FF8000000000000, each stored lowest byte first with no
    // padding between fields.
    const std::vector<uint8_t> atteso = {0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0xA0, 0x40, 0x01,
                                         0x00, 0, 0, 0, 0, 0, 0, 0xF8, 0x3F};
    EXPECT_EQ(f.byte(), atteso);
}

TEST(FileBin, ShortReadFailsAndLeavesZero)
{
    FileBin f = FileBin::daByte({1, 2, 3, 4, 5, 6});
    int32_t a = 0, b = 77;
    EXPECT_TRUE(f.leggiInt32(a));
    EXPECT_EQ(a, 0x04030201);
    EXPECT_FALSE(f.leggiInt32(b));
    // Only 05 and 06 were left: they fill the low half, and the old 77 does not survive.
    EXPECT_EQ(b, 0x0605);
    EXPECT_TRUE(f.fallito());
}

TEST(FileBin, TextFieldsAreWindows1252FixedLength)
{
    FileBin f = FileBin::inMemoria();
    f.scriviTesto("Però €", 8);
    f.scriviTesto("abcdefghij", 4);
    // The second text keeps three letters, so that its four-byte field still ends in a zero.
    const std::vector<uint8_t> atteso = {'P', 'e', 'r', 0xF2, ' ', 0x80, 0, 0, 'a', 'b', 'c', 0};
    EXPECT_EQ(f.byte(), atteso);

    FileBin r = FileBin::daByte(atteso);
    EXPECT_EQ(r.testo(8), "Però €");
    EXPECT_EQ(r.testo(4), "abc");
}

TEST(FileBin, TextWithoutTerminatorStopsAtFieldEnd)
{
    FileBin r = FileBin::daByte({'A', 'B', 'C', 'D', 'E'});
    EXPECT_EQ(r.testo(3), "ABC");
    EXPECT_EQ(r.testo(2), "DE");
    EXPECT_FALSE(r.fallito());
}

TEST(Cp1252, RoundTripAndUnmappable)
{
    EXPECT_EQ(utf8DaCp1252("\xE8\xB2\x80"), "è²€");
    EXPECT_EQ(cp1252DaUtf8("è²€"), "\xE8\xB2\x80");
    EXPECT_EQ(cp1252DaUtf8("漢"), "?");
    // The literal is split because \xFFb would be read as one hex escape.
    EXPECT_EQ(cp1252DaUtf8("a\xFF" "b"), "a?b");
}
