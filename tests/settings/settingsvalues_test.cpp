/*
 * Checks the settingsvalues text conversions for integers, booleans, floats and dates. Float and
 * date texts follow the active TFormatSettings, which each test installs with
 * ScopedFormatSettings. formatWith starts from US English settings and overrides the decimal and
 * thousands separators and the short date pattern. dayNumber gives the expected TDateTime as days
 * counted from 30 December 1899, where day 0 falls.
 */
#include "settings/settingsvalues.h"

#include "textvalues/formatsettings.h"

#include <gtest/gtest.h>

#include <QDate>
#include <cmath>
#include <limits>

using namespace settingsvalues;

namespace {

TFormatSettings formatWith(QChar decimal, QChar thousand, const QString& shortDate)
{
    TFormatSettings fs = TFormatSettings::fromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    fs.DecimalSeparator = decimal;
    fs.ThousandSeparator = thousand;
    fs.ShortDateFormat = shortDate;
    return fs;
}

// For example, 1 January 1900 is 2 and 30 December 1899 is 0.
TDateTime dayNumber(int y, int m, int d) { return double(QDate(1899, 12, 30).daysTo(QDate(y, m, d))); }

}  // namespace

struct IntegerCase {
    const char16_t* text;
    std::optional<int> expected;
};

class ParseIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ParseIntegerTest, ReadsDecimalAndHex)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(ParseInteger(text), GetParam().expected) << text.toStdString();
}

// Decimal and 0x/0X hex with a sign and surrounding blanks are read within int range. 2147483648
// and 0x80000000 give nullopt instead of wrapping, as do trailing junk, inner blanks, decimals and
// a full-width digit.
INSTANTIATE_TEST_SUITE_P(Texts, ParseIntegerTest, ::testing::Values(
    IntegerCase{u"800", 800},
    IntegerCase{u"-42", -42},
    IntegerCase{u"+7", 7},
    IntegerCase{u"  12 ", 12},
    IntegerCase{u"0x320", 800},
    IntegerCase{u"0X1f", 31},
    IntegerCase{u"-0x10", -16},
    IntegerCase{u"2147483647", 2147483647},
    IntegerCase{u"-2147483648", std::numeric_limits<int>::min()},
    IntegerCase{u"0x7FFFFFFF", 2147483647},
    IntegerCase{u"2147483648", std::nullopt},
    IntegerCase{u"0x80000000", std::nullopt},
    IntegerCase{u"99999999999999999999999", std::nullopt},
    IntegerCase{u"abc", std::nullopt},
    IntegerCase{u"", std::nullopt},
    IntegerCase{u"-", std::nullopt},
    IntegerCase{u"0x", std::nullopt},
    IntegerCase{u"0x1g", std::nullopt},
    IntegerCase{u"12abc", std::nullopt},
    IntegerCase{u"1 2", std::nullopt},
    IntegerCase{u"1.5", std::nullopt},
    IntegerCase{u"$10", std::nullopt},
    IntegerCase{u"\uFF11", std::nullopt}));

struct BooleanCase {
    const char16_t* text;
    std::optional<bool> expected;
};

class ParseBooleanTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(ParseBooleanTest, TakesAnyNonZeroIntegerAsTrue)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(ParseBoolean(text), GetParam().expected) << text.toStdString();
}

// Any integer ParseInteger accepts works, hex included; words such as "yes" and "true" give
// nullopt.
INSTANTIATE_TEST_SUITE_P(Texts, ParseBooleanTest, ::testing::Values(
    BooleanCase{u"1", true},
    BooleanCase{u"0", false},
    BooleanCase{u"2", true},
    BooleanCase{u"-1", true},
    BooleanCase{u"0x0", false},
    BooleanCase{u"yes", std::nullopt},
    BooleanCase{u"true", std::nullopt},
    BooleanCase{u"", std::nullopt}));

TEST(FormatValuesTest, IntegersAndBooleans)
{
    // The minimum int is written as -2147483647 - 1 because the literal 2147483648 does not fit in
    // an int.
    EXPECT_EQ(FormatInteger(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(FormatBoolean(true), "1");
    EXPECT_EQ(FormatBoolean(false), "0");
}

struct FloatCase {
    QChar decimal;
    QChar thousand;
    const char16_t* text;
    std::optional<double> expected;
};

class ParseFloatTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(ParseFloatTest, ReadsTheLocaleDecimalSeparatorOnly)
{
    const FloatCase& c = GetParam();
    ScopedFormatSettings scope(formatWith(c.decimal, c.thousand, "M/d/yyyy"));
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(ParseFloat(text), c.expected) << text.toStdString();
}

// Only the active decimal separator is read; a thousands separator makes the text invalid.
// Exponents work, but an overflowing 1e999, INF, NaN and hex give nullopt.
INSTANTIATE_TEST_SUITE_P(Texts, ParseFloatTest, ::testing::Values(
    FloatCase{u'.', u',', u"1.5", 1.5},
    FloatCase{u'.', u',', u"-0.25", -0.25},
    FloatCase{u'.', u',', u"3", 3.0},
    FloatCase{u'.', u',', u".5", 0.5},
    FloatCase{u'.', u',', u"5.", 5.0},
    FloatCase{u'.', u',', u"1e20", 1e20},
    FloatCase{u'.', u',', u"1.5E-3", 1.5e-3},
    FloatCase{u'.', u',', u" 2.5 ", 2.5},
    FloatCase{u'.', u',', u"1,234.5", std::nullopt},
    FloatCase{u'.', u',', u"1.2.3", std::nullopt},
    FloatCase{u'.', u',', u"1e", std::nullopt},
    FloatCase{u'.', u',', u"1e999", std::nullopt},
    FloatCase{u'.', u',', u"INF", std::nullopt},
    FloatCase{u'.', u',', u"NAN", std::nullopt},
    FloatCase{u'.', u',', u"nan", std::nullopt},
    FloatCase{u'.', u',', u"0x10", std::nullopt},
    FloatCase{u'.', u',', u"", std::nullopt},
    FloatCase{u'.', u',', u".", std::nullopt},
    FloatCase{u'.', u',', u"abc", std::nullopt},
    FloatCase{u',', u'.', u"1,5", 1.5},
    FloatCase{u',', u'.', u"-1234,25", -1234.25},
    FloatCase{u',', u'.', u"1.5", std::nullopt},
    FloatCase{u',', u'.', u"1.234,5", std::nullopt}));

TEST(FormatFloatTest, RoundTripsThroughTheLocaleSeparator)
{
    for (const QChar decimal : {QChar(u'.'), QChar(u',')}) {
        ScopedFormatSettings scope(formatWith(decimal, decimal == u'.' ? u',' : u'.', "M/d/yyyy"));
        // The values include a repeating fraction and the extremes, and each must parse back to
        // exactly the same double. The text never holds the other separator.
        for (const double value : {0.0, -0.1, 1.0 / 3.0, 123456789.125, 1e-300, -1.7976931348623157e308}) {
            const QString text = FormatFloat(value);
            EXPECT_FALSE(text.contains(decimal == u'.' ? u',' : u'.')) << text.toStdString();
            EXPECT_EQ(ParseFloat(text), value) << text.toStdString();
        }
    }
}

TEST(FormatFloatTest, UsesTheLocaleSeparator)
{
    ScopedFormatSettings scope(formatWith(u',', u'.', "dd.MM.yyyy"));
    EXPECT_EQ(FormatFloat(2.5), "2,5");
}

TEST(FormatFloatTest, NonFiniteValuesNeverReadBack)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double value : {nan, inf, -inf}) {
        // Non-finite values still give some text, but ParseFloat must reject it, so they cannot
        // come back as numbers.
        const QString text = FormatFloat(value);
        EXPECT_FALSE(text.isEmpty());
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text.toStdString();
    }
}

struct DateFormatCase {
    const char* pattern;
    int year;
    int month;
    int day;
    const char16_t* text;
};

class DateFormatTest : public ::testing::TestWithParam<DateFormatCase> {};

TEST_P(DateFormatTest, WritesTheShortFormatWithTheFullYearAndReadsItBack)
{
    const DateFormatCase& c = GetParam();
    ScopedFormatSettings scope(formatWith(u'.', u',', QString::fromLatin1(c.pattern)));
    const TDateTime date = dayNumber(c.year, c.month, c.day);
    // A time of day, which is not written; before day 0 it counts away from zero.
    const TDateTime withTime = date < 0 ? date - 0.75 : date + 0.75;
    EXPECT_EQ(FormatDate(withTime), QString::fromUtf16(c.text)) << c.pattern;
    EXPECT_EQ(ParseDate(QString::fromUtf16(c.text)), date) << c.pattern;
}

// "yy" patterns still write four digits, so the year survives a read. "MMM" and "MMMM" use English
// month names, and quoted text is written literally.
INSTANTIATE_TEST_SUITE_P(Patterns, DateFormatTest, ::testing::Values(
    DateFormatCase{"M/d/yy", 2024, 3, 5, u"3/5/2024"},
    DateFormatCase{"M/d/yyyy", 1999, 12, 31, u"12/31/1999"},
    DateFormatCase{"dd/MM/yyyy", 2024, 3, 5, u"05/03/2024"},
    DateFormatCase{"dd.MM.yy", 1899, 12, 30, u"30.12.1899"},
    DateFormatCase{"yyyy-MM-dd", 2024, 2, 29, u"2024-02-29"},
    DateFormatCase{"d MMM yyyy", 2024, 3, 5, u"5 Mar 2024"},
    DateFormatCase{"d' de 'MMMM' de 'yyyy", 2024, 3, 5, u"5 de March de 2024"},
    DateFormatCase{"yyyy/M/d", 1, 1, 1, u"0001/1/1"},
    DateFormatCase{"yyyy/M/d", 9999, 12, 31, u"9999/12/31"}));

struct ParseDateCase {
    const char* pattern;
    const char16_t* text;
    int year;  // 0: no date
    int month;
    int day;
};

class ParseDateTest : public ::testing::TestWithParam<ParseDateCase> {};

TEST_P(ParseDateTest, ReadsDatesInTheLocaleOrder)
{
    const ParseDateCase& c = GetParam();
    ScopedFormatSettings scope(formatWith(u'.', u',', QString::fromLatin1(c.pattern)));
    const QString text = QString::fromUtf16(c.text);
    const std::optional<TDateTime> expected =
        c.year == 0 ? std::nullopt : std::optional<TDateTime>(dayNumber(c.year, c.month, c.day));
    // ParseDate gets 2025 as its second argument. In the cases, "yy" 74 becomes 2074 and 75
    // becomes 1975, and a year of 0 becomes 2000, while "0000" fails.
    EXPECT_EQ(ParseDate(text, 2025), expected) << c.pattern << " " << text.toStdString();
}

// Day and month come in the pattern's order, leading zeros are optional, and month names ignore
// case. Impossible days, too few or too many parts, five-digit years and huge numbers give
// nullopt.
INSTANTIATE_TEST_SUITE_P(Texts, ParseDateTest, ::testing::Values(
    ParseDateCase{"M/d/yy", u"3/5/24", 2024, 3, 5},
    ParseDateCase{"M/d/yy", u"3/5/74", 2074, 3, 5},
    ParseDateCase{"M/d/yy", u"3/5/75", 1975, 3, 5},
    ParseDateCase{"dd/MM/yyyy", u"5/3/2024", 2024, 3, 5},
    ParseDateCase{"dd.MM.yyyy", u"05.03.2024", 2024, 3, 5},
    ParseDateCase{"d MMM yyyy", u"5 mar 2024", 2024, 3, 5},
    ParseDateCase{"M/d/yyyy", u"2/30/2024", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"13/1/2024", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"3/5", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"3/5/2024/1", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"3/5/20245", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"3/5/0", 2000, 3, 5},
    ParseDateCase{"M/d/yyyy", u"3/5/0000", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"March", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"abc", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"", 0, 0, 0},
    ParseDateCase{"M/d/yyyy", u"99999999999999999999/1/1", 0, 0, 0}));

TEST(FormatDateTest, ValuesOutsideTheCalendarGiveNoText)
{
    ScopedFormatSettings scope(formatWith(u'.', u',', "M/d/yyyy"));
    // Non-finite values and anything outside 0001-01-01..9999-12-31 give empty text.
    for (const double value : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
             1e300, -1e300, dayNumber(9999, 12, 31) + 1, dayNumber(1, 1, 1) - 1})
        EXPECT_TRUE(FormatDate(value).isEmpty()) << value;
}

TEST(FormatDateTest, NegativeDayNumbersTruncateTowardZero)
{
    ScopedFormatSettings scope(formatWith(u'.', u',', "M/d/yyyy"));
    // -1.5 is 29 December 1899 at 12:00.
    EXPECT_EQ(FormatDate(-1.5), "12/29/1899");
}
