/*
 * Checks how TDateHelper reads printed dates: ConvertDate on whole texts, by the preferred order
 * or by a given order and year, FindDate and FindDateRange on texts holding dates among words, and
 * the format that an unambiguous date confirms. Most suites derive from DateFixture, whose
 * preferred month-day-year order and statement year settle ambiguous fields and missing years.
 * Other tests build a DateStateScope or ScopedFormatSettings to change month names or separators.
 * Settings switched inside a test, such as dots as separators or the statement and current years,
 * hold for every later call in it, so the order of calls matters.
 */
#include "datetestfixture.h"

#include "textvalues/datehelper.h"

namespace {

// One conversion row: the text and the date expected, where nullopt means ConvertDate must fail.
struct ConvertCase {
    const char16_t* text;
    std::optional<TYmd> date;  // nullopt: not a date
};

std::ostream& operator<<(std::ostream& os, const ConvertCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

void expectConversion(const ConvertCase& c)
{
    // Starts at -1 so a failed conversion is seen to write 0 rather than leave the value
    // untouched; show prints the value in failure messages.
    TDateTime date = -1;
    const bool ok = TDateHelper::ConvertDate(QString::fromUtf16(c.text), date, 0);
    // ASSERT stops on a wrong success flag before the date comparison.
    ASSERT_EQ(ok, c.date.has_value()) << show(date);
    if (c.date)
        EXPECT_DOUBLE_EQ(date, convertedDate(*c.date)) << show(date);
    else
        EXPECT_EQ(date, 0);
}

// Month-day-year preferred, statement year 2024, "/" as system separator.
class ConvertDateTest : public DateFixture, public ::testing::WithParamInterface<ConvertCase> {};

TEST_P(ConvertDateTest, ReadsPrintedDate) { expectConversion(GetParam()); }

// Under month-day-year "01/05/2020" is January 5, while "13/01/2020" reads day first because 13 is
// no month; six- and eight-digit runs read month, day, year unless they start with a four-digit
// year, as "20200105" does, and symbols around the date are skipped.
INSTANTIATE_TEST_SUITE_P(Numeric, ConvertDateTest, ::testing::Values(
    ConvertCase{u"01/05/2020", TYmd{2020, 1, 5}},
    ConvertCase{u"1/5", TYmd{2024, 1, 5}},
    ConvertCase{u"05.01.2020", TYmd{2020, 5, 1}},
    ConvertCase{u"5.1.20", TYmd{2020, 5, 1}},
    ConvertCase{u"2020-01-05", TYmd{2020, 1, 5}},
    ConvertCase{u"20200105", TYmd{2020, 1, 5}},
    ConvertCase{u"010520", TYmd{2020, 1, 5}},
    ConvertCase{u"01052020", TYmd{2020, 1, 5}},
    ConvertCase{u"03-15-2020", TYmd{2020, 3, 15}},
    ConvertCase{u"5'1'20", TYmd{2020, 5, 1}},
    ConvertCase{u"#01/05/2020*", TYmd{2020, 1, 5}},
    ConvertCase{u"  01/05/2020  ", TYmd{2020, 1, 5}},
    ConvertCase{u"13/01/2020", TYmd{2020, 1, 13}},
    ConvertCase{u"02/29/2024", TYmd{2024, 2, 29}}));

// A time after the date, with or without seconds, after a T or followed by a zone in parentheses,
// leaves the date as read; a time alone is no date.
INSTANTIATE_TEST_SUITE_P(TimeOfDay, ConvertDateTest, ::testing::Values(
    ConvertCase{u"01/05/2020 10:30", TYmd{2020, 1, 5}},
    ConvertCase{u"01/05/2020 9:30:00", TYmd{2020, 1, 5}},
    ConvertCase{u"2020-01-05T10:30:00", TYmd{2020, 1, 5}},
    ConvertCase{u"01/05/2020 (UTC+1)", TYmd{2020, 1, 5}},
    ConvertCase{u"10:30", std::nullopt}));

// Month names come before or after the day, glued to day and year as in "01JAN20" (January 1,
// 2020), with ordinal suffixes, a weekday or a period; "JAN05/JAN06" gives its first date, and a
// missing year is filled with 2024.
INSTANTIATE_TEST_SUITE_P(MonthNames, ConvertDateTest, ::testing::Values(
    ConvertCase{u"JAN 05 2020", TYmd{2020, 1, 5}},
    ConvertCase{u"05 JAN 2020", TYmd{2020, 1, 5}},
    ConvertCase{u"January 5, 2020", TYmd{2020, 1, 5}},
    ConvertCase{u"01JAN20", TYmd{2020, 1, 1}},
    ConvertCase{u"Jan 5", TYmd{2024, 1, 5}},
    ConvertCase{u"5 Jan", TYmd{2024, 1, 5}},
    ConvertCase{u"Jan. 5", TYmd{2024, 1, 5}},
    ConvertCase{u"JAN05/JAN06", TYmd{2024, 1, 5}},
    ConvertCase{u"5TH JAN 2020", TYmd{2020, 1, 5}},
    ConvertCase{u"2ND MAR 2020", TYmd{2020, 3, 2}},
    ConvertCase{u"Wednesday 5 Feb 2020", TYmd{2020, 2, 5}},
    ConvertCase{u"SEP 30 2020", TYmd{2020, 9, 30}},
    // The comma after the day must not leave an empty field behind.
    ConvertCase{u"Jan 15, 2021", TYmd{2021, 1, 15}},
    ConvertCase{u"SEP 30, 2020", TYmd{2020, 9, 30}}));

// Full and short month names of other languages are read, with a period after the day or "DE"
// between the words.
INSTANTIATE_TEST_SUITE_P(OtherLanguages, ConvertDateTest, ::testing::Values(
    ConvertCase{u"5 janvier 2020", TYmd{2020, 1, 5}},
    ConvertCase{u"5. März 2020", TYmd{2020, 3, 5}},
    ConvertCase{u"5 DE ENERO 2020", TYmd{2020, 1, 5}},
    ConvertCase{u"12 dic 2020", TYmd{2020, 12, 12}},
    ConvertCase{u"1 août 2020", TYmd{2020, 8, 1}},
    ConvertCase{u"3 Desember 2020", TYmd{2020, 12, 3}},
    ConvertCase{u"7 outubro 2020", TYmd{2020, 10, 7}}));

// Two-digit years reach up to 29 years after the current year (2024).
INSTANTIATE_TEST_SUITE_P(TwoDigitYears, ConvertDateTest, ::testing::Values(
    ConvertCase{u"1/5/53", TYmd{1953, 1, 5}},
    ConvertCase{u"1/5/54", std::nullopt},
    ConvertCase{u"1/5/69", std::nullopt},
    ConvertCase{u"1/5/70", TYmd{1970, 1, 5}},
    ConvertCase{u"1/5/99", TYmd{1999, 1, 5}},
    ConvertCase{u"1/5/00", TYmd{2000, 1, 5}},
    ConvertCase{u"1/5/49", TYmd{2049, 1, 5}},
    ConvertCase{u"1/5/1901", std::nullopt},
    ConvertCase{u"1/5/1902", TYmd{1902, 1, 5}}));

// No real statement prints a three-digit year or one before 1902: such a
// text is a reference or a misprint, not a date of antiquity.
INSTANTIATE_TEST_SUITE_P(ImplausibleYears, ConvertDateTest, ::testing::Values(
    ConvertCase{u"1/5/120", std::nullopt},
    ConvertCase{u"1/5/0120", std::nullopt},
    ConvertCase{u"1/5/1899", std::nullopt},
    ConvertCase{u"1/5/99999", std::nullopt}));

// A day the calendar does not have is no date in any order: it is neither
// moved to another day nor reported as a date without value.
INSTANTIATE_TEST_SUITE_P(MissingDays, ConvertDateTest, ::testing::Values(
    ConvertCase{u"02/29/2023", std::nullopt},
    ConvertCase{u"29/02/2023", std::nullopt},
    ConvertCase{u"29 FEB 2023", std::nullopt},
    ConvertCase{u"31/04/2020", std::nullopt},
    ConvertCase{u"00/05/2020", std::nullopt}));

// A weekday followed by a comma, an ordinal after the month name, a currency symbol or sign before
// the digits, a lone month or digit, an all-zero date, a date after the word balance, four slash
// fields and a five-digit run all give no date.
INSTANTIATE_TEST_SUITE_P(NotDates, ConvertDateTest, ::testing::Values(
    ConvertCase{u"Monday, January 5, 2020", std::nullopt},
    ConvertCase{u"AUGUST 1ST 2020", std::nullopt},
    ConvertCase{u"$12.00", std::nullopt},
    ConvertCase{u"+12/05", std::nullopt},
    ConvertCase{u"\u00A312/05", std::nullopt},
    ConvertCase{u"12.50", std::nullopt},
    ConvertCase{u"JAN", std::nullopt},
    ConvertCase{u"0", std::nullopt},
    ConvertCase{u"00/00/0000", std::nullopt},
    ConvertCase{u"Opening BALANCE 01/01/2020", std::nullopt},
    ConvertCase{u"balance 01/01/2020", std::nullopt},
    ConvertCase{u"1/2/3/4", std::nullopt},
    ConvertCase{u"12345", std::nullopt},
    // A date is a whole run: a description that ends in one is none.
    ConvertCase{u"PAYMENT 06/07", std::nullopt},
    ConvertCase{u"REF12/05", std::nullopt},
    ConvertCase{u"TRANSFER TO SAVINGS 03/14", std::nullopt},
    ConvertCase{u"", std::nullopt}));

TEST_F(DateFixture, DotIsNoSeparatorWhenSwitchedOff)
{
    TDateTime date = -1;
    // The switch holds for later conversions in this test; dots are switched back on before the
    // final checks so the same text is seen to convert once they count.
    TDateHelper::ConsiderDotAsSeparator(false);
    EXPECT_FALSE(TDateHelper::ConvertDate(QStringLiteral("12.05.2020"), date, 0));
    EXPECT_EQ(date, 0);
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("12/05/2020"), date, 0));
    TDateHelper::ConsiderDotAsSeparator(true);
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("12.05.2020"), date, 0));
    // Under the preferred month-day order "12.05.2020" is December 5.
    EXPECT_DOUBLE_EQ(date, convertedDate({2020, 12, 5}));
}

// One row for the overload taking an order string and a year to use for texts printed without one.
struct FormatCase {
    const char16_t* text;
    const char16_t* format;
    // Per the rows, a positive value fills a missing year, 0 falls back to the statement year and
    // -1 leaves a year-less text no date, while a printed year is still read with -1.
    int yearToUse;
    std::optional<TYmd> date;
};

std::ostream& operator<<(std::ostream& os, const FormatCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << "' as '"
              << QString::fromUtf16(c.format).toStdString() << "' year " << c.yearToUse;
}

class ConvertWithFormatTest : public DateFixture, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ConvertWithFormatTest, TriesGivenOrderFirst)
{
    const auto& c = GetParam();
    TDateTime date = -1;
    const bool ok = TDateHelper::ConvertDate(QString::fromUtf16(c.text), date, QString::fromUtf16(c.format), c.yearToUse);
    ASSERT_EQ(ok, c.date.has_value()) << show(date);
    if (c.date)
        EXPECT_DOUBLE_EQ(date, convertedDate(*c.date)) << show(date);
}

// Orders match in either case, "d/m/y" and "D/M/Y" both reading day first; with y/m/d, "20/05/01"
// is May 1, 2020, and with d/m/y the compact "01052020" is also May 1, 2020.
INSTANTIATE_TEST_SUITE_P(Cases, ConvertWithFormatTest, ::testing::Values(
    FormatCase{u"01/05/2020", u"d/m/y", 0, TYmd{2020, 5, 1}},
    FormatCase{u"01/05/2020", u"D/M/Y", 0, TYmd{2020, 5, 1}},
    // Not one of the three orders: the first order is tried first.
    FormatCase{u"01/05/2020", u"dd/mm/yyyy", 0, TYmd{2020, 1, 5}},
    // Empty: the preferred order.
    FormatCase{u"01/05/2020", u"", 0, TYmd{2020, 1, 5}},
    FormatCase{u"20/05/01", u"y/m/d", 0, TYmd{2020, 5, 1}},
    FormatCase{u"01052020", u"d/m/y", 0, TYmd{2020, 5, 1}},
    FormatCase{u"1/5", u"d/m/y", 2019, TYmd{2019, 5, 1}},
    FormatCase{u"1/5", u"m/d/y", 0, TYmd{2024, 1, 5}},
    FormatCase{u"1/5", u"m/d/y", -1, std::nullopt},
    FormatCase{u"1/5/2020", u"m/d/y", -1, TYmd{2020, 1, 5}}));

TEST_F(DateFixture, StatementYearFillsMissingYear)
{
    TDateTime date = 0;
    // The statement year fills texts without a year, so "Mar 3" becomes March 3, 2018.
    TDateHelper::SetStatementYear(2018);
    ASSERT_TRUE(TDateHelper::ConvertDate(QStringLiteral("Mar 3"), date, 0));
    EXPECT_DOUBLE_EQ(date, convertedDate({2018, 3, 3}));
    ASSERT_TRUE(TDateHelper::IsDate(QStringLiteral("3/3")));
    // With 0, a year-less text such as "3/3" is no longer a date.
    TDateHelper::SetStatementYear(0);
    EXPECT_FALSE(TDateHelper::IsDate(QStringLiteral("3/3")));
}

TEST_F(DateFixture, CurrentYearBoundsTwoDigitYears)
{
    TDateTime date = 0;
    // With the current year at 2030, 45 reads as 2045 and 59 as 1959, while 60 gives no date; at
    // 2024 the fixture already rejects 54, so the rejected band moves with the current year.
    TDateHelper::SetCurrentYear(2030);
    ASSERT_TRUE(TDateHelper::ConvertDate(QStringLiteral("1/5/59"), date, 0));
    EXPECT_DOUBLE_EQ(date, convertedDate({1959, 1, 5}));
    ASSERT_TRUE(TDateHelper::ConvertDate(QStringLiteral("1/5/45"), date, 0));
    EXPECT_DOUBLE_EQ(date, convertedDate({2045, 1, 5}));
    EXPECT_FALSE(TDateHelper::ConvertDate(QStringLiteral("1/5/60"), date, 0));
    // Extreme settings are no reason to overflow.
    TDateHelper::SetCurrentYear(std::numeric_limits<int>::max());
    // At the largest int a two-digit 80 still converts and at the smallest it does not, while a
    // four-digit year converts whatever the current year.
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("1/5/80"), date, 0));
    TDateHelper::SetCurrentYear(std::numeric_limits<int>::min());
    EXPECT_FALSE(TDateHelper::ConvertDate(QStringLiteral("1/5/80"), date, 0));
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("1/5/2020"), date, 0));
}

// Which order an unambiguous date proves, starting from month-day-year.
struct ConfirmCase {
    const char16_t* text;
    // The order ConfirmedDateFormat must report after IsDate has read the text.
    const char16_t* confirmed;
};

std::ostream& operator<<(std::ostream& os, const ConfirmCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

class ConfirmTest : public DateFixture, public ::testing::WithParamInterface<ConfirmCase> {};

TEST_P(ConfirmTest, ConfirmsOrderOfUnambiguousDates)
{
    ASSERT_TRUE(TDateHelper::IsDate(QString::fromUtf16(GetParam().text)));
    EXPECT_EQ(TDateHelper::ConfirmedDateFormat(), QString::fromUtf16(GetParam().confirmed));
    // RescanNeeded is expected true exactly when the confirmed order differs from the fixture's
    // month-day-year.
    EXPECT_EQ(TDateHelper::RescanNeeded(), TDateHelper::ConfirmedDateFormat() != QStringLiteral("m/d/y"));
}

// A first field above 12 proves day-month even without a year, a month name shows which number is
// the day, "1/13/2020" and "JAN 13 2020" confirm month-day-year, and compact digit runs such as
// "130120" confirm nothing.
INSTANTIATE_TEST_SUITE_P(Cases, ConfirmTest, ::testing::Values(
    ConfirmCase{u"13/01/2020", u"d/m/y"},
    ConfirmCase{u"13.01.2020", u"d/m/y"},
    ConfirmCase{u"13 JAN 2020", u"d/m/y"},
    ConfirmCase{u"13/01", u"d/m/y"},
    ConfirmCase{u"1/13/2020", u"m/d/y"},
    ConfirmCase{u"JAN 13 2020", u"m/d/y"},
    // Ambiguous or unproven: nothing changes.
    ConfirmCase{u"01/05/2020", u"m/d/y"},
    ConfirmCase{u"130120", u"m/d/y"},
    ConfirmCase{u"13012020", u"m/d/y"}));

TEST_F(DateFixture, TwoDigitYearConfirmsOnlyWhenItIsThisYears)
{
    // The real date is read so the two-digit year can match this year: in 2025 "same" is
    // "31/12/25" and "other" "31/12/24". Day 31 forces day-month reading in both, yet only the
    // text carrying this year's two digits changes the confirmed order.
    const int thisYear = QDate::currentDate().year();
    TDateHelper::SetCurrentYear(thisYear);
    // Padding to two digits with '0' keeps a year such as 2005 as "05".
    const QString same = QStringLiteral("31/12/%1").arg(thisYear % 100, 2, 10, QLatin1Char('0'));
    const QString other = QStringLiteral("31/12/%1").arg((thisYear - 1) % 100, 2, 10, QLatin1Char('0'));
    TDateTime date = 0;
    // "other" is converted first so its checks see the order still unconfirmed; after "same", the
    // day-month order is confirmed and a rescan is requested.
    ASSERT_TRUE(TDateHelper::ConvertDate(other, date, 0));
    EXPECT_DOUBLE_EQ(date, convertedDate({thisYear - 1, 12, 31}));
    EXPECT_EQ(TDateHelper::ConfirmedDateFormat(), QStringLiteral("m/d/y"));
    EXPECT_FALSE(TDateHelper::RescanNeeded());
    ASSERT_TRUE(TDateHelper::ConvertDate(same, date, 0));
    EXPECT_EQ(TDateHelper::ConfirmedDateFormat(), QStringLiteral("d/m/y"));
    EXPECT_TRUE(TDateHelper::RescanNeeded());
}

// Month names of the user's language come from the locale settings.
struct LocaleCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char16_t* text;
    std::optional<TYmd> date;
};

std::ostream& operator<<(std::ostream& os, const LocaleCase& c)
{
    return os << QLocale::languageToString(c.language).toStdString() << " '"
              << QString::fromUtf16(c.text).toStdString() << '\'';
}

class LocaleMonthTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(LocaleMonthTest, ReadsMonthNamesOfLocale)
{
    const auto& c = GetParam();
    // The scope supplies that locale's month names; setting d/m/y makes "05.10.2020" October 5.
    const DateStateScope scope {QLocale(c.language, c.territory)};
    TDateHelper::SetPreferredDateFormat(QStringLiteral("d/m/y"));
    TDateTime date = -1;
    const bool ok = TDateHelper::ConvertDate(QString::fromUtf16(c.text), date, 0);
    ASSERT_EQ(ok, c.date.has_value()) << show(date);
    if (c.date)
        EXPECT_DOUBLE_EQ(date, convertedDate(*c.date)) << show(date);
}

// German and French abbreviations with a period, Dutch "mrt" and Italian "gen" are read under
// their own locale, and German, French and Italian also under US English; "Summe" gives no date.
INSTANTIATE_TEST_SUITE_P(Cases, LocaleMonthTest, ::testing::Values(
    LocaleCase{QLocale::German, QLocale::Germany, u"5. Okt. 2020", TYmd{2020, 10, 5}},
    LocaleCase{QLocale::German, QLocale::Germany, u"24 Dez 2020", TYmd{2020, 12, 24}},
    LocaleCase{QLocale::German, QLocale::Germany, u"05.10.2020", TYmd{2020, 10, 5}},
    // Statements of these languages are read on any machine.
    LocaleCase{QLocale::English, QLocale::UnitedStates, u"5. Okt. 2020", TYmd{2020, 10, 5}},
    LocaleCase{QLocale::English, QLocale::UnitedStates, u"24 Dez 2020", TYmd{2020, 12, 24}},
    LocaleCase{QLocale::Italian, QLocale::Italy, u"5 gennaio 2020", TYmd{2020, 1, 5}},
    LocaleCase{QLocale::Italian, QLocale::Italy, u"5 gen 2020", TYmd{2020, 1, 5}},
    LocaleCase{QLocale::English, QLocale::UnitedStates, u"5 gen 2020", TYmd{2020, 1, 5}},
    LocaleCase{QLocale::English, QLocale::UnitedStates, u"5 gen", TYmd{2024, 1, 5}},
    LocaleCase{QLocale::English, QLocale::UnitedStates, u"5 Summe 2020", std::nullopt},
    LocaleCase{QLocale::Dutch, QLocale::Netherlands, u"5 mrt 2020", TYmd{2020, 3, 5}},
    LocaleCase{QLocale::Dutch, QLocale::Netherlands, u"05-03-2020", TYmd{2020, 3, 5}},
    LocaleCase{QLocale::French, QLocale::France, u"5 janv. 2020", TYmd{2020, 1, 5}},
    LocaleCase{QLocale::English, QLocale::UnitedStates, u"5 janv. 2020", TYmd{2020, 1, 5}},
    // Languages the conversion always knows, whatever the locale.
    LocaleCase{QLocale::Italian, QLocale::Italy, u"5 janvier 2020", TYmd{2020, 1, 5}},
    LocaleCase{QLocale::English, QLocale::UnitedStates, u"5. März 2020", TYmd{2020, 3, 5}}));

struct FindCase {
    const char16_t* text;
    std::optional<TYmd> date;
};

std::ostream& operator<<(std::ostream& os, const FindCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

class FindDateTest : public DateFixture, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindDateTest, SkipsLeadingWords)
{
    const auto& c = GetParam();
    TDateTime date = -1;
    // FindDate reports whether a date was found and is expected to write it, or 0 when none is.
    ASSERT_EQ(TDateHelper::FindDate(QString::fromUtf16(c.text), date), c.date.has_value()) << show(date);
    if (c.date)
        EXPECT_DOUBLE_EQ(date, convertedDate(*c.date)) << show(date);
    else
        EXPECT_EQ(date, 0);
}

// A date after leading words is found, including a month name with a comma before the year; "as of
// March 31" without a year, a text with no date and an empty text give none.
INSTANTIATE_TEST_SUITE_P(Cases, FindDateTest, ::testing::Values(
    FindCase{u"Opening balance as of 03/31/2020", TYmd{2020, 3, 31}},
    FindCase{u"as of March 31", std::nullopt},
    FindCase{u"Statement closing date Jan 15, 2021", TYmd{2021, 1, 15}},
    FindCase{u"Fecha dic 15 2020", TYmd{2020, 12, 15}},
    FindCase{u"03/31/2020", TYmd{2020, 3, 31}},
    FindCase{u"no date here at all", std::nullopt},
    FindCase{u"", std::nullopt}));

struct RangeCase {
    const char16_t* text;
    std::optional<TYmd> first;  // nullopt: no range
    // This default stands only in rows without a range, where the test checks that the second
    // output is 0 instead of reading this field.
    TYmd second {0, 0, 0};
};

std::ostream& operator<<(std::ostream& os, const RangeCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

class FindDateRangeTest : public DateFixture, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(FindDateRangeTest, FindsPeriod)
{
    const auto& c = GetParam();
    TDateTime first = -1;
    TDateTime second = -1;
    // One success flag covers both ends; on failure both outputs are expected to be 0.
    ASSERT_EQ(TDateHelper::FindDateRange(QString::fromUtf16(c.text), first, second), c.first.has_value())
        << show(first) << " / " << show(second);
    if (c.first) {
        EXPECT_DOUBLE_EQ(first, convertedDate(*c.first)) << show(first);
        EXPECT_DOUBLE_EQ(second, convertedDate(c.second)) << show(second);
    } else {
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, 0);
    }
}

// Ends are joined by to, TO, through, thru or a bare hyphen, with numeric or month-name dates, and
// the year may change between them; a range word with only one date gives that date to both ends,
// while a lone date without a range word gives no range.
INSTANTIATE_TEST_SUITE_P(Cases, FindDateRangeTest, ::testing::Values(
    RangeCase{u"Statement Period: 01/01/2020 to 01/31/2020", TYmd{2020, 1, 1}, TYmd{2020, 1, 31}},
    RangeCase{u"January 1, 2020 through January 31, 2020", TYmd{2020, 1, 1}, TYmd{2020, 1, 31}},
    RangeCase{u"01/01/2020 thru 01/31/2020", TYmd{2020, 1, 1}, TYmd{2020, 1, 31}},
    RangeCase{u"01/01/2020-01/31/2020", TYmd{2020, 1, 1}, TYmd{2020, 1, 31}},
    RangeCase{u"Nov 01 2016-Nov 30 2016", TYmd{2016, 11, 1}, TYmd{2016, 11, 30}},
    RangeCase{u"12/15/2016 TO 01/14/2017", TYmd{2016, 12, 15}, TYmd{2017, 1, 14}},
    // One side only: both get it.
    RangeCase{u"Period ending 12/31/2020 -", TYmd{2020, 12, 31}, TYmd{2020, 12, 31}},
    RangeCase{u"From 12/31/2020 to date", TYmd{2020, 12, 31}, TYmd{2020, 12, 31}},
    RangeCase{u"Statement date 05/15/2020", std::nullopt},
    // The TO inside OCTOBER is found first.
    RangeCase{u"October 1, 2020 to October 31, 2020", std::nullopt},
    // French ranges are not recognised.
    RangeCase{u"du 01/01/2020 au 31/01/2020", std::nullopt},
    RangeCase{u"", std::nullopt},
    RangeCase{u"TO", std::nullopt}));

}  // namespace

namespace {

// Dates never read the decimal separator: a comma-decimal system reads them
// the same way.
class DecimalSeparatorDateTest : public ::testing::TestWithParam<QChar> {};

TEST_P(DecimalSeparatorDateTest, SameDatesWithEitherDecimalSeparator)
{
    // The scope fixes US English month names; the settings are copied from FormatSettings() so
    // only the decimal separator under test and the opposite thousands separator change.
    const DateStateScope scope {QLocale(QLocale::English, QLocale::UnitedStates)};
    TFormatSettings settings = FormatSettings();
    settings.DecimalSeparator = GetParam();
    settings.ThousandSeparator = GetParam() == u',' ? QChar(u'.') : QChar(u',');
    const ScopedFormatSettings decimal {settings};
    // With either decimal separator "5,1,2020" reads with commas as date separators, while "12,50"
    // and "1.234,56", which look like amounts, give no date.
    const ConvertCase cases[] = {
        {u"05.01.2020", TYmd{2020, 5, 1}},
        {u"5,1,2020", TYmd{2020, 5, 1}},
        {u"January 5, 2020", TYmd{2020, 1, 5}},
        {u"12,50", std::nullopt},
        {u"1.234,56", std::nullopt},
    };
    for (const ConvertCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        expectConversion(c);
    }
}

// Each separator runs the whole case list, '.' with ',' as thousands and ',' with '.'.
INSTANTIATE_TEST_SUITE_P(Separators, DecimalSeparatorDateTest, ::testing::Values(QChar(u'.'), QChar(u',')));

}  // namespace
