/*
 * Checks the text helpers against fixed examples and, for searching, against QString itself.
 * Trimming, strict integer reading, the two upper-casing variants, 1-based Pos and first-match
 * replacement, ASCII tests and letter masks, and accent stripping each get small tables of inputs.
 * Those tables include empty, null, surrogate and 100000-character texts. ReadIntegerTest and
 * FindTest are parameterised, so each table row runs as its own case.
 */
#include "textvalues/textutils.h"

#include <gtest/gtest.h>

using namespace textutils;

TEST(TrimTest, RemovesBlanksAndControlCharactersButKeepsNoBreakSpace)
{
    // Trim drops space, tab, CR, LF and the control \x01, but U+00A0 survives, so a no-break space
    // counts as content.
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n abc \x01")), QStringLiteral("abc"));
    EXPECT_EQ(Trim(QString(QChar(0xA0)) + u'x'), QString(QChar(0xA0)) + u'x');
    EXPECT_EQ(Trim(QString()), QString());
    EXPECT_EQ(TrimLeft(QStringLiteral("  a ")), QStringLiteral("a "));
    EXPECT_EQ(TrimRight(QStringLiteral("  a ")), QStringLiteral("  a"));
}

// One row: the input and the expected result, where nullopt means the text must be rejected.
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

// Leading blanks and a sign are accepted, but trailing blanks, a lone sign, letters and non-ASCII
// digits are not. The range is exactly 32-bit: 2147483647 passes and 2147483648 fails. The lowest
// value is written through long long because 2147483648 does not fit an int before it is negated.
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
    // UpperCaseAscii changes only a to z, so é stays; UpperCase maps it too.
    EXPECT_EQ(UpperCaseAscii(QStringLiteral("café")), QStringLiteral("CAFé"));
    EXPECT_EQ(UpperCase(QStringLiteral("café")), QStringLiteral("CAFÉ"));
}

TEST(TextUtilsTest, PosAndReplaceFirst)
{
    // The needle comes first and the result is 1-based: "b" sits at index 1 of "abcb", which gives
    // 2. A result of 0 means not found, which is also what an empty needle gives.
    EXPECT_EQ(Pos(QStringLiteral("b"), QStringLiteral("abcb")), 2);
    EXPECT_EQ(Pos(QStringLiteral("z"), QStringLiteral("abc")), 0);
    EXPECT_EQ(Pos(QString(), QStringLiteral("abc")), 0);
    // Only the first "-" changes; with the ignore-case variant, an empty replacement deletes the
    // match.
    EXPECT_EQ(ReplaceFirst(QStringLiteral("a-b-c"), QStringLiteral("-"), QStringLiteral("/")), QStringLiteral("a/b-c"));
    EXPECT_EQ(ReplaceFirstIgnoreCase(QStringLiteral("xMonday"), QStringLiteral("MONDAY"), QString()), QStringLiteral("x"));
}

TEST(TextUtilsTest, TakesInvalidSurrogatesAndLongTexts)
{
    QString junk;
    // A lone high surrogate followed by 100000 nines, which is both too long for an int and starts
    // with a non-digit.
    junk.append(QChar(0xD800));
    junk.append(QString(100000, u'9'));
    EXPECT_FALSE(ReadInteger(junk).has_value());
    // Trim must not treat the surrogate as a blank, so the length is unchanged.
    EXPECT_EQ(Trim(junk).size(), junk.size());
}

// The quick searches must find exactly what QString finds, with its case
// folding, for any text: plain ASCII, accented letters, signs that fold to
// ASCII letters (Kelvin sign, long s), surrogates and long texts.
QString u16(const char16_t* text) { return QString::fromUtf16(text); }

struct FindCase {
    QString text;
    QString needle;
};

// Prints at most 40 characters of the text, so the 600-character rows stay readable in failure
// output.
std::ostream& operator<<(std::ostream& os, const FindCase& c)
{
    return os << c.text.left(40).toStdString() << " / " << c.needle.toStdString();
}

class FindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FindsWhatQStringFinds)
{
    const FindCase& c = GetParam();
    EXPECT_EQ(IndexOf(c.text, c.needle), c.text.indexOf(c.needle));
    // Must fold like Qt::CaseInsensitive, including characters whose folded form is an ASCII
    // letter.
    EXPECT_EQ(IndexOfIgnoreCase(c.text, c.needle), c.text.indexOf(c.needle, 0, Qt::CaseInsensitive));
    QString removed = c.text;
    // RemoveAll edits in place and must match QString::remove, which drops non-overlapping matches
    // from left to right: "x--y--" without "--" is "xy".
    RemoveAll(removed, c.needle);
    QString expected = c.text;
    expected.remove(c.needle);
    EXPECT_EQ(removed, expected);
}

// "aaab" with "aab" is found at index 1 only if a failed partial match restarts correctly. The
// 600-character prefix places the match far into the text.
INSTANTIATE_TEST_SUITE_P(Cases, FindTest, ::testing::Values(
    FindCase{u16(u"Posting Date"), u16(u"date")},
    FindCase{u16(u"Posting Date"), u16(u"Date")},
    FindCase{u16(u"aaab"), u16(u"aab")},
    FindCase{u16(u"abc"), u16(u"abcd")},
    FindCase{u16(u"abc"), QString()},
    FindCase{QString(), u16(u"a")},
    FindCase{QString(), QString()},
    FindCase{u16(u"x--y--"), u16(u"--")},
    FindCase{u16(u"DÉCEMBRE"), u16(u"décembre")},
    FindCase{u16(u"decembre"), u16(u"décembre")},
    FindCase{u16(u"MÄRZ 5"), u16(u"märz")},
    FindCase{u16(u"\u212Aelvin"), u16(u"kelvin")},
    FindCase{u16(u"kelvin"), u16(u"\u212Aelvin")},
    FindCase{u16(u"Ba\u017Fe"), u16(u"BASE")},
    FindCase{u16(u"BASE"), u16(u"ba\u017Fe")},
    FindCase{u16(u"a\U0001D400b"), u16(u"B")},
    FindCase{u16(u"a\U0001D400b"), u16(u"\U0001D400")},
    FindCase{QString(QChar(0xD800)) + u16(u"ab"), u16(u"AB")},
    FindCase{QString(600, u'x') + u16(u"Statement Period"), u16(u"statement period")},
    FindCase{QString(600, u'x') + u16(u"Statement Period"), u16(u"Statement Period")}));

TEST(TextUtilsTest, AsciiHelpers)
{
    EXPECT_TRUE(IsAscii(u16(u"Date 05/12 $3.00")));
    EXPECT_FALSE(IsAscii(u16(u"Café")));
    EXPECT_TRUE(IsAscii(QString()));
    // Sets bit n for the nth letter of the alphabet, counting from a and ignoring case: "aZ 9é"
    // sets bit 0 for a and bit 25 for Z. Digits, blanks and accented letters set nothing, and a
    // reordered word gives the same mask.
    EXPECT_EQ(AsciiLetterMask(u16(u"aZ 9é")), (1u << 0) | (1u << 25));
    EXPECT_EQ(AsciiLetterMask(u16(u"MONDAY")), AsciiLetterMask(u16(u"yadnom")));
    EXPECT_EQ(AsciiLetterMask(u16(u"123 -/")), 0u);
}

TEST(TextUtilsWithoutAccents, DropsMarksAndKeepsCase)
{
    const struct {
        const char16_t* text;
        const char16_t* plain;
    } cases[] = {{u"Débit", u"Debit"}, {u"DÉC", u"DEC"}, {u"paź", u"paz"}, {u"Obciążenia", u"Obciazenia"},
        {u"Łódź", u"Lodz"}, {u"Straße", u"Strasse"}, {u"ВХОДЯЩИЙ", u"ВХОДЯЩИИ"}, {u"Valor (R$)", u"Valor (R$)"},
        {u"", u""}};
    // Marks are removed while case is kept. Letters with no separate mark are still mapped (Ł to
    // L, ł to l, ß to ss), Cyrillic Й becomes И, and text without marks is unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(textutils::WithoutAccents(QString::fromUtf16(c.text)), QString::fromUtf16(c.plain))
            << QString::fromUtf16(c.text).toStdString();
}
