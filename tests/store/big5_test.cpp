/*
 * Checks the conversion between Unicode text and Big5 bytes, as well as measuring, cutting,
 * searching and capitalising such text. A Big5 character is two bytes, and the second may equal an
 * ASCII letter or a backslash, so work done byte by byte goes wrong. The tests cover the whole
 * code range where they can, and pick characters with such second bytes elsewhere.
 */
#include "store/big5.h"
#include "support/printing.h"

#include <QStringDecoder>

namespace store::big5 {
namespace {

// Searches in the encoded bytes. Both texts must be storable in Big5, since value() is called on
// the results unchecked.
bool finds(QStringView text, QStringView key)
{
    return contains(view(encode(text).value()), view(encode(key).value()));
}

TEST(Big5, HasTheCharactersOfTheWindowsTable)
{
    // The first three characters end in 5C, the code of the backslash. The fourth comes from the
    // Windows extension of Big5.
    EXPECT_EQ(encode(u"許功蓋碁"), QByteArray::fromHex("b35ca55cbb5cf9d6"));
    EXPECT_EQ(decode(view(encode(u"銹裏恒～ a").value())), "銹裏恒～ a");
}

TEST(Big5, AgreesWithTheSystemsTableWhereThereIsOne)
{
    if (!QStringDecoder("windows-950").isValid())
        GTEST_SKIP() << "this Qt has no ICU";
    for (int code = 0x8140; code <= 0xFEFE; ++code) {
        const char bytes[] = {char(code >> 8), char(code)};
        const QString theirs = QStringDecoder("windows-950").decode({bytes, 2});
        // Skips codes that are no single character in the system's table. A2CC and A2CE are second
        // codes of 十 and 卅, so encoding does not give the same bytes back.
        if (theirs.size() != 1 || theirs == QChar::ReplacementCharacter || code == 0xA2CC || code == 0xA2CE)
            continue;
        ASSERT_EQ(decode({bytes, 2}), theirs) << code;
        ASSERT_EQ(encode(theirs), QByteArray(QStringEncoder("windows-950").encode(theirs))) << code;
    }
}

TEST(Big5, WritesAnyBytesBackAsTheyWereButForEightFramePieces)
{
    int changed = 0;
    for (int code = 0; code <= 0xFFFF; ++code) {
        // The pair follows a whole character, 大. Two bytes and two bytes give the width 4, even
        // where the pair is no valid character.
        const QByteArray bytes = QByteArray("\xA4\x6A") + char(code >> 8) + char(code);
        changed += encode(decode(view(bytes))) != bytes ? 1 : 0;
        ASSERT_EQ(width(decode(view(bytes))), 4) << code;
    }
    EXPECT_EQ(changed, 8);
}

TEST(Big5, DropsHalfACharacterOnlyWhereItWouldSwallowTheNext)
{
    const QString cutOff = decode("\xA4\x6A\xA6");
    EXPECT_EQ(cut(std::string_view("\xA4\x6A\xA6"), 3), "\xA4\x6A\xA6");
    // A line break cannot be the second half of a character, so the lone A6 may stay. Before 號 or
    // F it would join the next byte into a different character, and is dropped.
    EXPECT_EQ(encode(QString(cutOff + "\r\n3")), QByteArray("\xA4\x6A\xA6\r\n3"));
    EXPECT_EQ(encode(QString(cutOff + "號")), encode(u"大號"));
    EXPECT_EQ(encode(QString(cutOff + "F")), encode(u"大F"));
}

TEST(Big5, NamesTheFirstCharacterThatItLacks)
{
    for (const QString character : {"堃", "é", "车", "😀", "\u00AD"}) {
        EXPECT_FALSE(encode(QString("王" + character)));
        // The text ends in 堃, which is unstorable too, so the answer must be the first culprit.
        // The emoji takes two UTF-16 units and has to come back whole.
        EXPECT_EQ(firstUnstorable(QString("王" + character + "堃")), character);
    }
    // A real question mark is storable and must not be taken for a failed conversion.
    EXPECT_EQ(firstUnstorable(u"王?"), "");
}

TEST(Big5, NeverCutsACharacterInHalf)
{
    EXPECT_EQ(width(u"A公升"), 5);
    // The widths are 1 + 2 + 2. A limit of 4 would split 升, so only 3 bytes are kept.
    EXPECT_EQ(cut(QString("A公升"), 4), "A公");
    EXPECT_EQ(decode(cut(view(encode(u"A公升").value()), 4)), "A公");
}

TEST(Big5, SearchesByCharactersNotByBytes)
{
    EXPECT_TRUE(finds(u"許Toyota", u"tOYO"));
    EXPECT_TRUE(finds(u"甲乙", u"乙"));
    // 乙 is A4 41, and 41 alone would be the letter A.
    EXPECT_FALSE(finds(u"乙", u"A"));
    EXPECT_FALSE(finds(u"許功蓋", u"\\"));
    // 61 and 41 are a and A, so ignoring case byte by byte would make these two characters equal.
    EXPECT_FALSE(finds(u"兀", u"乙")); // A461 and A441
    EXPECT_EQ(upper("ab兀α"), "AB兀α");
}

} // namespace
} // namespace store::big5
