#include "store/big5.h"
#include "support/printing.h"

namespace store::big5 {
namespace {

bool finds(QStringView text, QStringView key)
{
    return contains(view(encode(text).value()), view(encode(key).value()));
}

TEST(Big5, HasTheCharactersOfTheWindowsTable)
{
    EXPECT_EQ(encode(u"許功蓋碁"), QByteArray::fromHex("b35ca55cbb5cf9d6"));
    EXPECT_EQ(decode(view(encode(u"銹裏恒～ a").value())), "銹裏恒～ a");
}

TEST(Big5, NamesTheFirstCharacterThatItLacks)
{
    for (const QString character : {"堃", "é", "车", "😀", "\u00AD"}) {
        EXPECT_FALSE(encode(QString("王" + character)));
        EXPECT_EQ(firstUnstorable(QString("王" + character + "堃")), character);
    }
    EXPECT_EQ(firstUnstorable(u"王?"), "");
}

TEST(Big5, NeverCutsACharacterInHalf)
{
    EXPECT_EQ(width(u"A公升"), 5);
    EXPECT_EQ(cut(QString("A公升"), 4), "A公");
    EXPECT_EQ(decode(cut(view(encode(u"A公升").value()), 4)), "A公");
}

TEST(Big5, SearchesByCharactersNotByBytes)
{
    EXPECT_TRUE(finds(u"許Toyota", u"tOYO"));
    EXPECT_TRUE(finds(u"甲乙", u"乙"));
    EXPECT_FALSE(finds(u"乙", u"A"));
    EXPECT_FALSE(finds(u"許功蓋", u"\\"));
    EXPECT_FALSE(finds(u"兀", u"乙")); // A461 and A441
    EXPECT_EQ(upper("ab兀α"), "AB兀α");
}

} // namespace
} // namespace store::big5
