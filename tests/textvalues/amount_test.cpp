/*
 * Checks ParseAmount, IsAmountText and AmountValue on printed amounts under chosen separator
 * settings. Each fixture holds a ScopedFormatSettings for the whole test, built either from a
 * hand-set TFormatSettings or from a QLocale, so every parse in that test sees those separators.
 * expectAmount runs all three functions on one text: the strict parse and IsAmountText must agree,
 * while AmountValue gives the lenient reading that may find a number among other words. Suites
 * cover grouping, signs, credit and debit marks, currency marks, leniency, rejected forms, huge
 * digit runs and locale separators.
 */
#include "textvalues/amount.h"

#include "textvalues/formatsettings.h"

#include <gtest/gtest.h>

namespace {

// One amount row: whether the strict parse accepts the text, the value it gives (0 on rejection),
// and the value the lenient AmountValue gives.
struct AmountCase {
    const char16_t* text;
    bool isAmount;      // strict
    double value;       // strict value (0 when not an amount)
    double lenient;     // AmountValue
};

// gtest uses this to print a row, quoting its text, in failure messages and parameter listings.
std::ostream& operator<<(std::ostream& os, const AmountCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

// Sets only the two separators; every other field keeps its TFormatSettings default.
TFormatSettings withDecimal(QChar decimal, QChar thousands)
{
    TFormatSettings s;
    s.DecimalSeparator = decimal;
    s.ThousandSeparator = thousands;
    return s;
}

void expectAmount(const AmountCase& c)
{
    const QString text = QString::fromUtf16(c.text);
    // Starts at -1 so the check below shows that a rejected text writes 0 rather than leaving the
    // output untouched.
    double value = -1;
    EXPECT_EQ(ParseAmount(text, value, true), c.isAmount);
    EXPECT_DOUBLE_EQ(value, c.value);
    // IsAmountText must give the same answer as the strict parse for every row.
    EXPECT_EQ(IsAmountText(text), c.isAmount);
    EXPECT_DOUBLE_EQ(AmountValue(text), c.lenient);
}

class DotSeparatorTest : public ::testing::TestWithParam<AmountCase> {
protected:
    // Held for each test's lifetime, so every suite instantiated on this fixture reads with '.' as
    // decimal and ',' as thousands separator.
    ScopedFormatSettings m_settings {withDecimal(u'.', u',')};
};

TEST_P(DotSeparatorTest, ReadsPrintedAmount) { expectAmount(GetParam()); }

// With these settings a comma followed by exactly three digits groups thousands, so "1,234" is
// 1234, while "12,5" is 12.5 and "12,3456" is 12.3456; "1.234,56" still reads 1234.56 against the
// settings, and "1.2.3" is rejected.
INSTANTIATE_TEST_SUITE_P(Separators, DotSeparatorTest, ::testing::Values(
    AmountCase{u"1,234.56", true, 1234.56, 1234.56},
    AmountCase{u"1.234,56", true, 1234.56, 1234.56},
    AmountCase{u"1 234,56", true, 1234.56, 1234.56},
    AmountCase{u"1\u00A0234,56", true, 1234.56, 1234.56},
    AmountCase{u"1'234.56", true, 1234.56, 1234.56},
    AmountCase{u"12,5", true, 12.5, 12.5},
    AmountCase{u"12,3456", true, 12.3456, 12.3456},
    AmountCase{u"1,234", true, 1234, 1234},
    AmountCase{u"1,234,567.89", true, 1234567.89, 1234567.89},
    AmountCase{u"1.234.567,89", true, 1234567.89, 1234567.89},
    AmountCase{u"  42  ", true, 42, 42},
    AmountCase{u".5", true, 0.5, 0.5},
    AmountCase{u"1.2.3", false, 0, 0}));

// Parentheses, a leading or trailing minus, CR, DR, D and OD make the amount negative, but a lone
// trailing C leaves 45.00 positive; a minus inside parentheses gives -45 once, while "--5" gives
// +5.
INSTANTIATE_TEST_SUITE_P(Signs, DotSeparatorTest, ::testing::Values(
    AmountCase{u"(45.00)", true, -45, -45},
    AmountCase{u"45.00-", true, -45, -45},
    AmountCase{u"-45.00", true, -45, -45},
    AmountCase{u"+45.00", true, 45, 45},
    AmountCase{u"45.00 CR", true, -45, -45},
    AmountCase{u"45.00CR", true, -45, -45},
    AmountCase{u"45.00 DR", true, -45, -45},
    AmountCase{u"45.00 dr", true, -45, -45},
    AmountCase{u"45.00 D", true, -45, -45},
    AmountCase{u"45.00OD", true, -45, -45},
    AmountCase{u"45.00C", true, 45, 45},
    AmountCase{u"45.00D", true, -45, -45},
    AmountCase{u"\u00965", true, -5, -5},
    AmountCase{u"(-45.00)", true, -45, -45},
    AmountCase{u"--5", true, 5, 5}));

// Marks glued to the number or abbreviated with a period read as their
// spaced forms do.
INSTANTIATE_TEST_SUITE_P(AbbreviatedMarks, DotSeparatorTest, ::testing::Values(
    AmountCase{u"998.00DR", true, -998, -998},
    AmountCase{u"998.00Dr.", true, -998, -998},
    AmountCase{u"998.00 DR.", true, -998, -998},
    AmountCase{u"26,425.24Cr.", true, -26425.24, -26425.24},
    AmountCase{u"0.00Cr.", true, 0, 0},
    AmountCase{u"DR.", false, 0, 0}));

// Amounts below one printed without the leading zero.
INSTANTIATE_TEST_SUITE_P(NoLeadingZero, DotSeparatorTest, ::testing::Values(
    AmountCase{u".50", true, 0.5, 0.5},
    AmountCase{u"-.50", true, -0.5, -0.5},
    AmountCase{u".05 DR", true, -0.05, -0.05}));

// Currency symbols and codes on either side are skipped, in lowercase too as "gbp 7" shows, and a
// trailing KT changes neither the sign nor the value.
INSTANTIATE_TEST_SUITE_P(Currencies, DotSeparatorTest, ::testing::Values(
    AmountCase{u"$1,000.00", true, 1000, 1000},
    AmountCase{u"USD 12.00", true, 12, 12},
    AmountCase{u"US$ 3.10", true, 3.1, 3.1},
    AmountCase{u"\u20AC 12,00", true, 12, 12},
    AmountCase{u"\u00E2\u201A\u00AC12,00", true, 12, 12},
    AmountCase{u"\u00A312.00", true, 12, 12},
    AmountCase{u"12.00 EUR", true, 12, 12},
    AmountCase{u"gbp 7", true, 7, 7},
    AmountCase{u"12,00 KT", true, 12, 12}));

// The strict parse rejects words around the number, while AmountValue picks 12.5 out of "AMT
// 12.50"; a trailing FEE gives 0 even leniently.
INSTANTIATE_TEST_SUITE_P(Lenient, DotSeparatorTest, ::testing::Values(
    AmountCase{u"AMT 12.50", false, 0, 12.5},
    AmountCase{u"Total: 1,234.56 *", false, 0, 1234.56},
    AmountCase{u"12.00 FEE", false, 0, 0},
    AmountCase{u"ABC", false, 0, 0}));

// 999999999999.99 reads but 1000000000000 does not; exponents, Arabic-Indic digits, NaN and inf
// are no amounts, and a space between digit groups joins them, so "12 34" is 1234.
INSTANTIATE_TEST_SUITE_P(NoAmount, DotSeparatorTest, ::testing::Values(
    AmountCase{u"", false, 0, 0},
    AmountCase{u".", false, 0, 0},
    AmountCase{u"-", false, 0, 0},
    AmountCase{u"1E5", false, 0, 0},
    AmountCase{u"1e5", false, 0, 0},
    AmountCase{u"1000000000000", false, 0, 0},
    AmountCase{u"999999999999.99", true, 999999999999.99, 999999999999.99},
    AmountCase{u"-1000000000000", true, -1000000000000.0, -1000000000000.0},
    AmountCase{u"(1000000000000)", false, 0, 0},
    AmountCase{u"12 34", true, 1234, 1234},
    AmountCase{u"\u0661\u0662", false, 0, 0},
    AmountCase{u"NaN", false, 0, 0},
    AmountCase{u"inf", false, 0, 0}));

class CommaSeparatorTest : public ::testing::TestWithParam<AmountCase> {
protected:
    // With ',' as decimal, "1,234" becomes 1.234, yet "12.50" still reads 12.5 and "1,234.56"
    // still 1234.56.
    ScopedFormatSettings m_settings {withDecimal(u',', u'.')};
};

TEST_P(CommaSeparatorTest, ReadsPrintedAmount) { expectAmount(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, CommaSeparatorTest, ::testing::Values(
    AmountCase{u"1,234", true, 1.234, 1.234},
    AmountCase{u"1,234.56", true, 1234.56, 1234.56},
    AmountCase{u"1.234,56", true, 1234.56, 1234.56},
    AmountCase{u"12.50", true, 12.5, 12.5},
    AmountCase{u"(45,00)", true, -45, -45},
    AmountCase{u",", false, 0, 0},
    AmountCase{u"1,2,3", false, 0, 0}));

// Four hundred nines lie beyond a double's range of about 1.8e308; both parse modes must reject
// them and set the value to 0, which starts at 1 so the write can be seen.
TEST(AmountTest, HugeDigitRunsAreRejectedNotInfinite)
{
    ScopedFormatSettings settings {withDecimal(u'.', u',')};
    const QString digits(400, u'9');
    double value = 1;
    EXPECT_FALSE(ParseAmount(QStringLiteral("-") + digits, value, true));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(ParseAmount(digits, value, false));
    // A hundred thousand ones also give 0 from the lenient reading.
    EXPECT_EQ(AmountValue(QString(100000, u'1')), 0);
}

}  // namespace

namespace {

struct LocaleAmountCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char16_t* text;
    double value;
};

class LocaleAmountTest : public ::testing::TestWithParam<LocaleAmountCase> {};

TEST_P(LocaleAmountTest, ReadsWithLocaleDecimalSeparator)
{
    const auto& c = GetParam();
    // The separators come from the locale, so German "1,234" is 1.234 while US English "1,234" is
    // 1234.
    const ScopedFormatSettings settings {QLocale(c.language, c.territory)};
    double value = 0;
    // ASSERT ends the row on a rejected parse, so no value comparison is made against the
    // untouched 0.
    ASSERT_TRUE(ParseAmount(QString::fromUtf16(c.text), value, true));
    EXPECT_DOUBLE_EQ(value, c.value);
}

INSTANTIATE_TEST_SUITE_P(Cases, LocaleAmountTest, ::testing::Values(
    LocaleAmountCase{QLocale::German, QLocale::Germany, u"1.234,56", 1234.56},
    LocaleAmountCase{QLocale::German, QLocale::Germany, u"1,5", 1.5},
    LocaleAmountCase{QLocale::German, QLocale::Germany, u"1,234", 1.234},
    LocaleAmountCase{QLocale::French, QLocale::France, u"1 234,56", 1234.56},
    LocaleAmountCase{QLocale::English, QLocale::UnitedStates, u"1,234", 1234},
    LocaleAmountCase{QLocale::English, QLocale::UnitedStates, u"1.5", 1.5}));

}  // namespace
