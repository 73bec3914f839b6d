#include "output/ofxtext.h"

#include "qstringprint.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

using namespace ofxtext;

struct FoldCase {
    const char16_t* text;
    const char16_t* expected;
};

class FoldToAsciiTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(FoldToAsciiTest, KeepsBaseLettersAndMarksTheRest)
{
    const auto& c = GetParam();
    EXPECT_EQ(FoldToAscii(QString::fromUtf16(c.text)), QString::fromUtf16(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, FoldToAsciiTest, ::testing::Values(
    FoldCase{u"Café Crème", u"Cafe Creme"},
    FoldCase{u"Ångström Żabka", u"Angstrom Zabka"},
    FoldCase{u"a\tb\r\nc\x01", u"a b  c "},
    // Compatibility forms fold to their plain letters.
    FoldCase{u"ﬁle Ｘ²", u"file X2"},
    FoldCase{u"Straße €5 東京", u"Stra?e ?5 ??"},
    // One "?" for a character outside the basic plane, one for a broken half.
    FoldCase{u"a\U0001F600b", u"a?b"},
    // Fullwidth signs would decompose to markup and an unescaped ampersand.
    FoldCase{u"＜b＞＆", u"?b??"},
    FoldCase{u"", u""}));

TEST(FoldToAsciiTest, UnpairedSurrogateBecomesQuestionMark)
{
    const QString broken = QStringLiteral("a") + QChar(0xD83D) + QStringLiteral("b") + QChar(0xDE00);
    EXPECT_EQ(FoldToAscii(broken), QStringLiteral("a?b?"));
}

TEST(MarkupTest, RemovesBreaksAndAngleBrackets)
{
    EXPECT_EQ(RemoveMarkup(QStringLiteral("A<br>B<BR>C<Br>")), QStringLiteral("ABC"));
    EXPECT_EQ(RemoveMarkup(QStringLiteral("<b>x</b> > y")), QStringLiteral("bx/b  y"));
}

TEST(AmpersandTest, EscapesEveryOrOnlyBareAmpersands)
{
    EXPECT_EQ(EscapeAmpersands(QStringLiteral("A&B&amp;")), QStringLiteral("A&amp;B&amp;amp;"));
    EXPECT_EQ(EscapeBareAmpersands(QStringLiteral("A&B&amp;C&")), QStringLiteral("A&amp;B&amp;C&amp;"));
}

struct CutCase {
    const char16_t* text;
    int limit;
    const char16_t* expected;
};

class CutEscapedTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutEscapedTest, NeverSplitsAnEntityOrASurrogatePair)
{
    const auto& c = GetParam();
    EXPECT_EQ(CutEscaped(QString::fromUtf16(c.text), c.limit), QString::fromUtf16(c.expected))
        << c.limit;
}

INSTANTIATE_TEST_SUITE_P(Cases, CutEscapedTest, ::testing::Values(
    CutCase{u"ABCDEF", 4, u"ABCD"},
    CutCase{u"ABC", 4, u"ABC"},
    // The entity ends exactly at the limit: kept whole.
    CutCase{u"AB&amp;CD", 7, u"AB&amp;"},
    // Every cut inside the entity drops all of it.
    CutCase{u"AB&amp;CD", 6, u"AB"},
    CutCase{u"AB&amp;CD", 3, u"AB"},
    CutCase{u"AB&amp;CD", 2, u"AB"},
    CutCase{u"&amp;&amp;", 9, u"&amp;"},
    CutCase{u"AB\U0001F600", 3, u"AB"},
    CutCase{u"AB", -1, u""}));

TEST(ElementValueTest, MakesAnyTextOneSafeValue)
{
    EXPECT_EQ(ElementValue(QStringLiteral("  \t value \r\n")), QStringLiteral("value"));
    EXPECT_EQ(ElementValue(QStringLiteral("a\r\nb\x01" "c\td")), QStringLiteral("a  b c\td"));
    EXPECT_EQ(ElementValue(QStringLiteral("R&D <x> &amp;")), QStringLiteral("R&amp;D x &amp;"));
    EXPECT_EQ(ElementValue(QStringLiteral("a") + QChar(0xDC00)), QStringLiteral("a?"));
    EXPECT_EQ(ElementValue(QStringLiteral(" \x01 ")), QString());
}

// Texts that need no change are returned as they are; these cases check
// that shortcut against the full rule, reached by adding a character that
// forces it and whose effect is known.
class TextRuleShortcutTest : public ::testing::TestWithParam<QString> {};

TEST_P(TextRuleShortcutTest, AgreesWithTheFullRule)
{
    const QString& text = GetParam();
    // Folding goes character by character: a leading "é" folds to "e".
    EXPECT_EQ(FoldToAscii(QStringLiteral("é") + text), QStringLiteral("e") + FoldToAscii(text));
    // Brackets appended after the text can neither join nor end a "<br>".
    EXPECT_EQ(RemoveMarkup(text + QStringLiteral("<>")), RemoveMarkup(text));
    // A leading "<" is removed, and the blanks it kept are trimmed after.
    EXPECT_EQ(ElementValue(QStringLiteral("<") + text), ElementValue(text));
    EXPECT_EQ(EscapeAmpersands(text + QStringLiteral("&")), EscapeAmpersands(text) + QStringLiteral("&amp;"));
}

QList<QString> shortcutCases()
{
    QList<QString> cases {QString(), QStringLiteral("BLUE HERON CAFE"), QStringLiteral("  padded\t"),
                          QStringLiteral("a<br>b<BR"), QStringLiteral("R&D &amp;"), QStringLiteral("Café"),
                          QStringLiteral("東京"), QStringLiteral("a\U0001F600b"), QString(QChar(0xD800)),
                          QString(QChar(0xDC00)) + QStringLiteral("x"), QString(5000, u'x') + QStringLiteral(" ")};
    // Every ASCII character alone, between letters and all at once.
    QString ascii;
    for (char16_t c = 0; c < 0x80; ++c) {
        cases << QString(QChar(c)) << QStringLiteral("a") + QChar(c) + QStringLiteral("b");
        ascii += QChar(c);
    }
    cases << ascii;
    for (const char16_t c : {0x80, 0xA0, 0xFF, 0xFEFF, 0xFFFF})
        cases << QStringLiteral("a") + QChar(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, TextRuleShortcutTest, ::testing::ValuesIn(shortcutCases()));

TEST(Fnv1aTest, MatchesTheReferenceVectors)
{
    EXPECT_EQ(Fnv1a32(QByteArray()), 2166136261u);
    EXPECT_EQ(Fnv1a32(QByteArrayLiteral("a")), 0xe40c292cu);
    EXPECT_EQ(Fnv1a32(QByteArrayLiteral("foobar")), 0xbf9cf968u);
}

}  // namespace
