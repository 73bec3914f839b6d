#include "textvalues/textutils.h"

#include <gtest/gtest.h>

using namespace textutils;

TEST(TrimTest, RemovesBlanksAndControlCharactersButKeepsNoBreakSpace)
{
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n abc \x01")), QStringLiteral("abc"));
    EXPECT_EQ(Trim(QString(QChar(0xA0)) + u'x'), QString(QChar(0xA0)) + u'x');
    EXPECT_EQ(Trim(QString()), QString());
    EXPECT_EQ(TrimLeft(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(TrimRight(QStringLiteral("  a ")), QStringLiteral("  a"));
}

struct IntegerCase {
    const char16_t* text;
    std::optional<int> value;
};

class ReadIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ReadIntegerTest, ReadsSignedDecimalWithin32Bits)
{
    const auto& c = GetParam();
    EXPECT_EQ(ReadInteger(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadIntegerTest, ::testing::Values(
    IntegerCase{u"12", 12},
    IntegerCase{u"  -7", -7},
    IntegerCase{u"+5", 5},
    IntegerCase{u"2147483647", 2147483647},
    IntegerCase{u"-2147483648", int(-2147483648LL)},
    IntegerCase{u"2147483648", std::nullopt},
    IntegerCase{u"99999999999999999999", std::nullopt},
    IntegerCase{u"12 ", std::nullopt},
    IntegerCase{u"", std::nullopt},
    IntegerCase{u"-", std::nullopt},
    IntegerCase{u"1a", std::nullopt},
    IntegerCase{u"\u0661", std::nullopt}));

TEST(TextUtilsTest, UpperCaseVariantsDifferOnAccents)
{
    EXPECT_EQ(UpperCaseAscii(QStringLiteral("café")), QStringLiteral("CAFé"));
    EXPECT_EQ(UpperCase(QStringLiteral("café")), QStringLiteral("CAFÉ"));
}

TEST(TextUtilsTest, PosAndReplaceFirst)
{
    EXPECT_EQ(Pos(QStringLiteral("b"), QStringLiteral("abcb")), 2);
    EXPECT_EQ(Pos(QStringLiteral("z"), QStringLiteral("abc")), 0);
    EXPECT_EQ(Pos(QString(), QStringLiteral("abc")), 0);
    EXPECT_EQ(ReplaceFirst(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("/")), QStringLiteral("a/b-c"));
    EXPECT_EQ(ReplaceFirstIgnoreCase(QStringLiteral("xMonday"), QStringLiteral("MONDAY"), QString()), QStringLiteral("x"));
}

TEST(TextUtilsTest, TakesInvalidSurrogatesAndLongTexts)
{
    QString junk;
    junk.append(QChar(0xD800));
    junk.append(QString(100000, u'9'));
    EXPECT_FALSE(ReadInteger(junk).has_value());
    EXPECT_EQ(Trim(junk).size(), junk.size());
}
