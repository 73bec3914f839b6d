// Typing, value tests, leading date / amount extraction and geometry of
// text elements.

#include "pdftexttestsupport.h"

#include "pdftext/textelement.h"
#include "pdftext/textline.h"
#include "textvalues/amount.h"
#include "textvalues/datehelper.h"
#include "textvalues/formatsettings.h"

#include <limits>

namespace {

// TypingCase pairs a raw UTF-16 text with the type the TTextElement constructor must give it; the
// instantiation below lists the cases and the failure message prints the text so a failing case
// names its input.
struct TypingCase {
    const char16_t* text;
    TTextElementType type;
};

class ElementTypingTest : public TTextRulesTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(ElementTypingTest, TypesTheValue)
{
    const TypingCase& c = GetParam();
    const TTextElement element(QString::fromUtf16(c.text));
    EXPECT_EQ(element.ElementType(), c.type) << QString::fromUtf16(c.text).toStdString();
}

// The cases show "NIL" in either case typing as a number, a bare month name and the empty string
// as text, and both spelled-out and ISO dates typing as dates.
INSTANTIATE_TEST_SUITE_P(Values, ElementTypingTest,
    ::testing::Values(TypingCase {u"NIL", tenumber}, TypingCase {u"Nil", tenumber}, TypingCase {u"JAN", tetext},
        TypingCase {u"01/05/2020", tedate}, TypingCase {u"12.50", tenumber}, TypingCase {u"1,234.56", tenumber},
        TypingCase {u"(45.00)", tenumber}, TypingCase {u"Coffee shop", tetext}, TypingCase {u"", tetext},
        // A date-like text with a "$" is money, never a date.
        TypingCase {u"$1/5", tetext},
        // Six characters without "/", "-" or space and with one dot: never a date.
        TypingCase {u"1205.5", tenumber}, TypingCase {u"010520", tenumber},
        TypingCase {u"JAN 05 2020", tedate}, TypingCase {u"2020-01-05", tedate}));

// These tests read and change the shared TDateHelper::DotIsDateSeparator flag, so each expectation
// depends on the flag's value when the test starts.
class ElementDotDatesTest : public TTextRulesTest {};

TEST_F(ElementDotDatesTest, TwoDotDateIsADateWhileDotsCount)
{
    // ASSERT stops the test at once if dots are already off, because the later checks only mean
    // something with the flag on.
    ASSERT_TRUE(TDateHelper::DotIsDateSeparator());
    EXPECT_TRUE(TTextElement(QStringLiteral("12.05.2020")).isDate());
    EXPECT_TRUE(TDateHelper::DotIsDateSeparator()) << "a dotted date keeps dots on";
}

TEST_F(ElementDotDatesTest, SlashDateSwitchesDottedDatesOffForGood)
{
    // Building one slash date is enough to turn the flag off; the dotted text that passed in the
    // test above is then no longer a date.
    const TTextElement slash(QStringLiteral("01/05/2020"));
    EXPECT_TRUE(slash.isDate());
    EXPECT_FALSE(TDateHelper::DotIsDateSeparator());
    EXPECT_FALSE(TTextElement(QStringLiteral("12.05.2020")).isDate());
}

TEST_F(ElementDotDatesTest, DottedNumberSwitchesDottedDatesOff)
{
    // Typing "12.50" as a number also turns dotted dates off, because the dot has now been read as
    // a decimal mark.
    EXPECT_EQ(TTextElement(QStringLiteral("12.50")).ElementType(), tenumber);
    EXPECT_FALSE(TDateHelper::DotIsDateSeparator());
}

TEST_F(ElementDotDatesTest, RetypingFollowsEachNewValue)
{
    // SetValue re-runs the typing each time: text, then date, then number, while Value still
    // returns the raw "NIL".
    TTextElement element(QStringLiteral("Coffee"));
    EXPECT_TRUE(element.isText());
    element.SetValue(QStringLiteral("01/05/2020"));
    EXPECT_TRUE(element.isDate());
    element.SetValue(QStringLiteral("NIL"));
    EXPECT_EQ(element.ElementType(), tenumber);
    EXPECT_EQ(element.Value(), QStringLiteral("NIL"));
}

// ValueTestCase holds the expected answers of the two static checks for one text; in the cases,
// number is true only for positive whole numbers.
struct ValueTestCase {
    const char16_t* text;
    bool amount;
    bool number;
};

class ElementValueTestsTest : public TTextRulesTest, public ::testing::WithParamInterface<ValueTestCase> {};

TEST_P(ElementValueTestsTest, ChecksAmountsAndNumbers)
{
    const ValueTestCase& c = GetParam();
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(TTextElement::CheckIfAmount(text), c.amount) << text.toStdString();
    EXPECT_EQ(TTextElement::CheckIfNumber(text), c.number) << text.toStdString();
}

// Amounts need a decimal part ("12.5", "12,50"), while numbers must be positive ints: "0", "-5"
// and "99999999999" fail. A leading "*" or "^" and a trailing "*" are accepted around the digits,
// but "^-3" is not.
INSTANTIATE_TEST_SUITE_P(Texts, ElementValueTestsTest,
    ::testing::Values(ValueTestCase {u"12.5", true, false}, ValueTestCase {u"12,50", true, false},
        ValueTestCase {u"12", false, true}, ValueTestCase {u"1,234.56", true, false},
        ValueTestCase {u"*123", false, true}, ValueTestCase {u"12^3*", false, true},
        ValueTestCase {u" 42 ", false, true}, ValueTestCase {u"0", false, false},
        ValueTestCase {u"-5", false, false}, ValueTestCase {u"99999999999", false, false},
        ValueTestCase {u"Coffee", false, false}, ValueTestCase {u"", false, false},
        // Read in place when there are no marks: the int range, signs and
        // blanks as the integer reader takes them.
        ValueTestCase {u"2147483647", false, true}, ValueTestCase {u"2147483648", false, false},
        ValueTestCase {u"+5", false, true}, ValueTestCase {u"\t7\n", false, true}, ValueTestCase {u"1 2", false, false},
        ValueTestCase {u"--5", false, false}, ValueTestCase {u" ", false, false}, ValueTestCase {u"+", false, false},
        ValueTestCase {u"*2147483648", false, false}, ValueTestCase {u"^-3", false, false}));

// isWholeNumber agrees with CheckIfNumber: "*123" counts, while a decimal or a word does not.
TEST_F(ElementValueTestsTest, WholeNumbers)
{
    EXPECT_TRUE(TTextElement(QStringLiteral("12345")).isWholeNumber());
    EXPECT_TRUE(TTextElement(QStringLiteral("*123")).isWholeNumber());
    EXPECT_FALSE(TTextElement(QStringLiteral("123.45")).isWholeNumber());
    EXPECT_FALSE(TTextElement(QStringLiteral("Coffee")).isWholeNumber());
}

TEST_F(ElementValueTestsTest, AmountAndDateValues)
{
    // The thousands comma is skipped, so "1,234.56" reads as 1234.56; a text that is not an amount
    // gives 0.
    TTextElement amount(QStringLiteral("1,234.56"));
    EXPECT_DOUBLE_EQ(amount.AmountValue(), 1234.56);
    EXPECT_TRUE(amount.isAmount());
    EXPECT_DOUBLE_EQ(TTextElement(QStringLiteral("Coffee")).AmountValue(), 0);

    // "1/5" has no year, so SetYear supplies 2019, and DateValue adds kOneOClockPm to the day
    // number. After SetYear(0), the expectation shows 2024 is used.
    TTextElement date(QStringLiteral("1/5"));
    date.SetYear(2019);
    EXPECT_DOUBLE_EQ(date.DateValue(), EncodeDate(2019, 1, 5) + kOneOClockPm);
    date.SetYear(0);
    EXPECT_DOUBLE_EQ(date.DateValue(), EncodeDate(2024, 1, 5) + kOneOClockPm) << "year 0 is the statement year";
    EXPECT_DOUBLE_EQ(TTextElement(QStringLiteral("Coffee")).DateValue(), 0);
}

// The element keeps its amount answers; they must be those of the value
// it holds now, read with the decimal separator in force now.
TEST_F(ElementValueTestsTest, RememberedAmountsFollowValueAndSeparator)
{
    // The texts mix spaces, commas, dots, a "CR" suffix, parentheses, an empty string and a date,
    // so each separator makes a different subset of them amounts.
    const char16_t* const texts[] = {u"1 234", u"12,50", u"1.234,56", u"12.5", u"Coffee", u"45.00 CR", u"(7,5)",
        u"1 234,5", u"", u"01/05"};
    // '.' comes twice, so the last pass goes back to a separator used earlier after the element
    // has answered under ' '.
    const QChar separators[] = {u'.', u',', u' ', u'.'};
    TTextElement element;
    for (const QChar separator : separators) {
        // The decimal separator is a shared setting assigned in place; the element must read it
        // when asked, not when its value was set.
        FormatSettings().DecimalSeparator = separator;
        for (const char16_t* raw : texts) {
            const QString text = QString::fromUtf16(raw);
            // Asked before and after the same value is set again, as the
            // walk retypes every run.
            for (int round = 0; round < 2; ++round) {
                element.SetValue(text);
                SCOPED_TRACE(text.toStdString() + " with '" + QString(separator).toStdString() + "'");
                // isAmount is asked before and after AmountValue, so working out the value must
                // not leave a stale amount answer; the static check and the free AmountValue are
                // the references.
                EXPECT_EQ(element.isAmount(), TTextElement::CheckIfAmount(text));
                EXPECT_EQ(element.AmountValue(), AmountValue(text));
                EXPECT_EQ(element.isAmount(), TTextElement::CheckIfAmount(text));
            }
        }
    }

    // The separator changes while the element keeps its value.
    FormatSettings().DecimalSeparator = u'.';
    const TTextElement spaced(QStringLiteral("1 234"));
    // With '.' as decimal mark, the space in "1 234" is skipped (1234). With ' ' it becomes the
    // decimal point (1.234), without any new SetValue.
    EXPECT_DOUBLE_EQ(spaced.AmountValue(), 1234);
    FormatSettings().DecimalSeparator = u' ';
    EXPECT_DOUBLE_EQ(spaced.AmountValue(), 1.234);
}

TEST_F(ElementValueTestsTest, TypeNames)
{
    // ElementTypeAsString gives lower-case names that match the three element types.
    EXPECT_EQ(TTextElement(QStringLiteral("01/05/2020")).ElementTypeAsString(), QStringLiteral("date"));
    EXPECT_EQ(TTextElement(QStringLiteral("12.50")).ElementTypeAsString(), QStringLiteral("number"));
    EXPECT_EQ(TTextElement(QStringLiteral("Coffee")).ElementTypeAsString(), QStringLiteral("text"));
}

class ElementExtractTest : public TTextRulesTest {};

TEST_F(ElementExtractTest, LongestLeadingDateWins)
{
    // "JAN 05" is already a date, but the longer "JAN 05 2020" is taken; the memo is the rest
    // without the joining space.
    const TTextElement element(QStringLiteral("JAN 05 2020 Coffee shop"));
    QString date;
    QString memo;
    ASSERT_TRUE(element.ExtractDate(date, memo));
    EXPECT_EQ(date, QStringLiteral("JAN 05 2020"));
    EXPECT_EQ(memo, QStringLiteral("Coffee shop"));
    EXPECT_TRUE(element.StartsWithDate());
}

TEST_F(ElementExtractTest, DateEndingPastPositionNineteenIsNotFound)
{
    // 'January 05, 2020' ends at position 16; 22 characters do not fit.
    const TTextElement far(QStringLiteral("Wednesday January 05, 2020 Coffee"));
    // The outputs are preset so the test can see that a failed extraction leaves date as it was.
    QString date = QStringLiteral("untouched");
    QString memo = QStringLiteral("untouched");
    EXPECT_FALSE(far.ExtractDate(date, memo));
    EXPECT_EQ(date, QStringLiteral("untouched"));
    // StartsWithDate is false when the date comes after other text.
    EXPECT_FALSE(TTextElement(QStringLiteral("Coffee 01/05/2020")).StartsWithDate());
}

TEST_F(ElementExtractTest, LeadingAmount)
{
    QString amount;
    QString memo;
    // In "12.50   Coffee" the amount is the first seven characters and one space is dropped as the
    // joiner, leaving "Coffee" as the memo.
    ASSERT_TRUE(TTextElement(QStringLiteral("12.50   Coffee")).ExtractAmount(amount, memo));
    EXPECT_EQ(amount, QStringLiteral("12.50  ")) << "the longest prefix wins, blanks and all";
    EXPECT_EQ(memo, QStringLiteral("Coffee"));
    EXPECT_FALSE(TTextElement(QStringLiteral("12.50")).ExtractAmount(amount, memo)) << "needs a space after it";
}

class ElementGeometryTest : public TTextRulesTest {};

TEST_F(ElementGeometryTest, DerivedEdges)
{
    // The arguments give top 100, left 50, height 10 and width 1. Bottom = 100+10-1 = 109, Middle
    // = 100+10/2 = 105, Right = 50+1-1 = 50, HMiddle = 50+1/2 = 50; with width 31, HMiddle =
    // 50+31/2 = 65.
    TTextElement element(QStringLiteral("x"), 100, 50, 10, 1);
    EXPECT_EQ(element.Bottom(), 109);
    EXPECT_EQ(element.Middle(), 105);
    EXPECT_EQ(element.Right(), 50);
    EXPECT_EQ(element.HMiddle(), 50);
    element.Width = 31;
    EXPECT_EQ(element.HMiddle(), 65);
}

TEST_F(ElementGeometryTest, ExtremeNumbersSaturate)
{
    const int max = std::numeric_limits<int>::max();
    // With every field at INT_MAX, Right and Bottom stay at INT_MAX instead of wrapping. With top
    // and height at INT_MIN, Bottom stays at INT_MIN.
    TTextElement element(QStringLiteral("x"), max, max, max, max);
    EXPECT_EQ(element.Right(), max);
    EXPECT_EQ(element.Bottom(), max);
    element.Top = std::numeric_limits<int>::min();
    element.Height = std::numeric_limits<int>::min();
    EXPECT_EQ(element.Bottom(), std::numeric_limits<int>::min());
}

TEST_F(ElementGeometryTest, OverlapTestsAreInclusive)
{
    // Element spans x 50..59 and y 100..109.
    const TTextElement element(QStringLiteral("x"), 100, 50, 10, 10);
    // The line box x 59..80 touches the element's last column 59, and y 109..120 touches its last
    // row 109; moving to 60 and 110 makes both tests fail.
    TLine line;
    line.Left = 59;
    line.Right = 80;
    line.Top = 109;
    line.Bottom = 120;
    EXPECT_TRUE(element.FitsLineHorizontally(line));
    EXPECT_TRUE(element.FitsLineVertically(line));
    line.Top = 110;
    line.Left = 60;
    EXPECT_FALSE(element.FitsLineHorizontally(line));
    EXPECT_FALSE(element.FitsLineVertically(line));

    // These other elements span y 0..9, so the result rests on x alone: 59..63 touches 59 and
    // passes, 60..64 misses, and 40..50 touches the left edge 50.
    EXPECT_TRUE(element.FitsElementVertically(TTextElement(QStringLiteral("y"), 0, 59, 10, 5)));
    EXPECT_FALSE(element.FitsElementVertically(TTextElement(QStringLiteral("y"), 0, 60, 10, 5)));
    EXPECT_TRUE(element.FitsElementVertically(TTextElement(QStringLiteral("y"), 0, 40, 10, 11)));
}

TEST_F(ElementGeometryTest, UnderLineNeedsTheMiddleRightOfTheLineStart)
{
    TLine line;
    line.Left = 54;
    line.Right = 100;
    // Middle of x 50..59 is 55.
    EXPECT_TRUE(TTextElement(QStringLiteral("x"), 0, 50, 10, 10).UnderLine(line));
    line.Left = 55;
    EXPECT_FALSE(TTextElement(QStringLiteral("x"), 0, 50, 10, 10).UnderLine(line));
    line.Left = 0;
    line.Right = 50;
    // The element's left edge, 50, is not below line.Right 50, so the test fails even though the
    // middle is right of Left 0.
    EXPECT_FALSE(TTextElement(QStringLiteral("x"), 0, 50, 10, 10).UnderLine(line)) << "Left must be < line.Right";
}

}  // namespace
