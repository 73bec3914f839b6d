/*
 * Checks the date helpers that read month names, choose a day, month and year order, list date
 * separators and rewrite format strings. Each helper is run against a table of text cases or a
 * fixed sequence of calls. Most cases run inside DateFixture or a DateStateScope, which installs a
 * locale's format settings and a known date state and calls ResetToStartState when it is
 * destroyed, so changes to the preferred or confirmed order, the years or the dot rule do not
 * reach the next case. The step-by-step tests depend on call order: for example, RescanNeeded
 * turns true only after the confirmed order stops matching the preferred one.
 */
#include "datetestfixture.h"

#include "textvalues/datehelper.h"

namespace {

// One input text and the exact text expected back; both the month-name suite and the
// format-normalizing suite use it.
struct TextCase {
    const char16_t* text;
    const char16_t* expected;
};

// Prints only the quoted input, so a failing parameter is named by its text and the expected value
// is left out.
std::ostream& operator<<(std::ostream& os, const TextCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

// Runs without DateFixture, so these cases must hold under whatever locale and date state are
// installed.
class MonthToEnglishTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(MonthToEnglishTest, ReplacesFirstForeignName)
{
    // Only the first foreign name is replaced: 'enero enero' gives 'January enero'. Input case is
    // ignored ('JANVIER') and the result is title case. Abbreviations map to abbreviations ('dic'
    // to 'Dec', 'juil.' to 'Jul.'), and surrounding text such as a day, a year or a dot is kept.
    EXPECT_EQ(TDateHelper::MonthToEnglish(QString::fromUtf16(GetParam().text)), QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, MonthToEnglishTest, ::testing::Values(
    TextCase{u"janvier", u"January"},
    TextCase{u"5 JANVIER 2020", u"5 January 2020"},
    TextCase{u"Januarie", u"January"},
    TextCase{u"Januar", u"January"},
    TextCase{u"JANUAR 2020", u"January 2020"},
    // The German name begins the English one: no second "y".
    TextCase{u"January", u"January"},
    TextCase{u"February", u"February"},
    TextCase{u"März", u"March"},
    TextCase{u"MÄRZ", u"March"},
    TextCase{u"Maart", u"March"},
    TextCase{u"maio", u"May"},
    TextCase{u"diciembre", u"December"},
    TextCase{u"dic", u"Dec"},
    TextCase{u"Décembre", u"December"},
    TextCase{u"août", u"August"},
    TextCase{u"juil.", u"Jul."},
    TextCase{u"Oktober", u"October"},
    TextCase{u"enero enero", u"January enero"},
    TextCase{u"", u""},
    TextCase{u"12/05/2020", u"12/05/2020"}));

// Month number LocateMonth must return, 1 to 12, or 0 when the text names no month.
struct MonthCase {
    const char16_t* text;
    int month;
};

std::ostream& operator<<(std::ostream& os, const MonthCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

// Under the US-English fixture, full German names such as 'März' and 'Dezember' are found, but
// 'Dez' and the French 'janv' give 0.
class LocateMonthTest : public DateFixture, public ::testing::WithParamInterface<MonthCase> {};

TEST_P(LocateMonthTest, FindsMonthByBeginningOfName)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(TDateHelper::LocateMonth(text), GetParam().month);
    // HasMonth must agree with LocateMonth: true exactly when the month found is above 0.
    EXPECT_EQ(TDateHelper::HasMonth(text), GetParam().month > 0);
}

// A beginning of an English name counts ('janu', 'Sept', 'sep'), and spaces around it are ignored.
// Two-letter 'Ma' and 'JU' give 0, and a text running past the name ('Januaryx') gives 0.
INSTANTIATE_TEST_SUITE_P(English, LocateMonthTest, ::testing::Values(
    MonthCase{u"Jan", 1},
    MonthCase{u"JANUARY", 1},
    MonthCase{u"janu", 1},
    MonthCase{u"  mar  ", 3},
    MonthCase{u"May", 5},
    MonthCase{u"JUN", 6},
    MonthCase{u"JUL", 7},
    MonthCase{u"Sept", 9},
    MonthCase{u"sep", 9},
    MonthCase{u"März", 3},
    MonthCase{u"Dezember", 12},
    MonthCase{u"Ma", 0},
    MonthCase{u"JU", 0},
    MonthCase{u"Dez", 0},
    MonthCase{u"janv", 0},
    MonthCase{u"Januaryx", 0},
    MonthCase{u"xyz", 0},
    MonthCase{u"", 0}));

// Locale whose month names LocateMonth should use, the text to look up and the month expected.
struct LocaleMonthCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char16_t* text;
    int month;
};

// Prints the language and text; the territory is left out of the name.
std::ostream& operator<<(std::ostream& os, const LocaleMonthCase& c)
{
    return os << QLocale::languageToString(c.language).toStdString() << " '"
              << QString::fromUtf16(c.text).toStdString() << '\'';
}

class LocaleLocateMonthTest : public ::testing::TestWithParam<LocaleMonthCase> {};

TEST_P(LocaleLocateMonthTest, UsesMonthNamesOfLocale)
{
    const auto& c = GetParam();
    // The scope installs this locale and the known date state for this case only, and resets to
    // the start state when it ends.
    const DateStateScope scope {QLocale(c.language, c.territory)};
    EXPECT_EQ(TDateHelper::LocateMonth(QString::fromUtf16(c.text)), c.month);
}

// Locale abbreviations are matched regardless of case ('okt', 'FÉVR'), while under US English the
// Italian 'gennaio' gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, LocaleLocateMonthTest, ::testing::Values(
    LocaleMonthCase{QLocale::German, QLocale::Germany, u"Dez", 12},
    LocaleMonthCase{QLocale::German, QLocale::Germany, u"okt", 10},
    LocaleMonthCase{QLocale::French, QLocale::France, u"janv", 1},
    LocaleMonthCase{QLocale::French, QLocale::France, u"FÉVR", 2},
    LocaleMonthCase{QLocale::Italian, QLocale::Italy, u"gennaio", 1},
    LocaleMonthCase{QLocale::Italian, QLocale::Italy, u"giu", 6},
    LocaleMonthCase{QLocale::Dutch, QLocale::Netherlands, u"mrt", 3},
    LocaleMonthCase{QLocale::English, QLocale::UnitedStates, u"gennaio", 0}));

// A custom short-month list with a single entry: 'XAN' matches that entry regardless of case and
// gives 1, 'Dec' still gives 12 although the list has no twelfth entry, and 'Zzz' gives 0.
TEST(DateSettingsTest, MonthListsMayBeShortInCustomSettings)
{
    TFormatSettings settings;
    settings.ShortMonthNames = QStringList {QStringLiteral("Xan")};
    const ScopedFormatSettings scope {settings};
    EXPECT_EQ(TDateHelper::LocateMonth(QStringLiteral("XAN")), 1);
    EXPECT_EQ(TDateHelper::LocateMonth(QStringLiteral("Dec")), 12);
    EXPECT_EQ(TDateHelper::LocateMonth(QStringLiteral("Zzz")), 0);
}

// The index follows the first letter of the format, ignoring case and separators: 'M/d/yy' gives
// 0, 'dd.MM.yyyy' gives 1, 'yyyy-MM-dd' gives 2, and 'x/y/z' gives -1. An empty format falls back
// to the preferred order, which is m/d/y (0) under the fixture and becomes d/m/y (1) after 'D-M-Y'
// is set.
TEST_F(DateFixture, FormatIndexFollowsFirstLetter)
{
    EXPECT_EQ(TDateHelper::GetDefaultDateFormats(), (QStringList {"m/d/y", "d/m/y", "y/m/d"}));
    EXPECT_EQ(TDateHelper::GetDateFormatIndex(QStringLiteral("M/d/yy")), 0);
    EXPECT_EQ(TDateHelper::GetDateFormatIndex(QStringLiteral("dd.MM.yyyy")), 1);
    EXPECT_EQ(TDateHelper::GetDateFormatIndex(QStringLiteral("yyyy-MM-dd")), 2);
    EXPECT_EQ(TDateHelper::GetDateFormatIndex(QStringLiteral("x/y/z")), -1);
    EXPECT_EQ(TDateHelper::GetDateFormatIndex(QString()), 0);
    TDateHelper::SetPreferredDateFormat(QStringLiteral("D-M-Y"));
    EXPECT_EQ(TDateHelper::GetDateFormatIndex(QString()), 1);
}

// A negative index is clamped to the first entry, but an index past the end gives an empty string.
// This holds for the default list and for a passed list, including an empty one.
TEST_F(DateFixture, FormatByIndexClampsBelowAndEndsEmpty)
{
    EXPECT_EQ(TDateHelper::GetDateFormatByIndex(-5), QStringLiteral("m/d/y"));
    EXPECT_EQ(TDateHelper::GetDateFormatByIndex(2), QStringLiteral("y/m/d"));
    EXPECT_EQ(TDateHelper::GetDateFormatByIndex(3), QString());
    EXPECT_EQ(TDateHelper::GetDateFormatByIndex(1, {QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("b"));
    EXPECT_EQ(TDateHelper::GetDateFormatByIndex(0, {}), QString());
}

// Setting a preferred order reduces it to the canonical 'd/m/y' and also makes it the confirmed
// and current order, so no rescan is pending. Confirming a different order makes RescanNeeded true
// until SetConfirmedAsPreferredDateFormat copies the confirmed order over.
TEST_F(DateFixture, PreferredAndConfirmedFormats)
{
    TDateHelper::SetPreferredDateFormat(QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(TDateHelper::PreferredDateFormat(), QStringLiteral("d/m/y"));
    EXPECT_EQ(TDateHelper::ConfirmedDateFormat(), QStringLiteral("d/m/y"));
    EXPECT_EQ(TDateHelper::GetCurrentDateFormat(), QStringLiteral("d/m/y"));
    EXPECT_FALSE(TDateHelper::RescanNeeded());

    TDateHelper::SetConfirmedDateFormat(QStringLiteral("m/d/y"));
    EXPECT_TRUE(TDateHelper::RescanNeeded());
    TDateHelper::SetConfirmedAsPreferredDateFormat();
    EXPECT_EQ(TDateHelper::PreferredDateFormat(), QStringLiteral("m/d/y"));
    EXPECT_FALSE(TDateHelper::RescanNeeded());

    // Same first letter, same order: no rescan.
    TDateHelper::SetConfirmedDateFormat(QStringLiteral("MM-DD-YYYY"));
    EXPECT_FALSE(TDateHelper::RescanNeeded());

    // An unknown or empty format leaves the preferred order unchanged.
    TDateHelper::SetPreferredDateFormat(QStringLiteral("unknown"));
    EXPECT_EQ(TDateHelper::PreferredDateFormat(), QStringLiteral("m/d/y"));
    TDateHelper::SetPreferredDateFormat(QString());
    EXPECT_EQ(TDateHelper::PreferredDateFormat(), QStringLiteral("m/d/y"));
}

TEST_F(DateFixture, RescanAfterDayMonthStatement)
{
    // What the statement parser does after a run over a day-month file.
    EXPECT_TRUE(TDateHelper::IsDate(QStringLiteral("01/02/2020")));
    // '01/02/2020' fits either order, so it leaves the confirmed order alone. '25/02/2020' fits
    // only day-first, so the confirmed order moves away from m/d/y and a rescan becomes needed.
    EXPECT_FALSE(TDateHelper::RescanNeeded());
    EXPECT_TRUE(TDateHelper::IsDate(QStringLiteral("25/02/2020")));
    ASSERT_TRUE(TDateHelper::RescanNeeded());
    TDateHelper::SetConfirmedAsPreferredDateFormat();
    TDateTime date = 0;
    // Once d/m/y is preferred, the ambiguous text reads as 1 February; convertedDate adds the
    // 13:00 time every converted date carries.
    ASSERT_TRUE(TDateHelper::ConvertDate(QStringLiteral("01/02/2020"), date));
    EXPECT_DOUBLE_EQ(date, convertedDate({2020, 2, 1}));
}

// SetCurrentYear overrides the year until InitCurrentYear puts back the system year; the statement
// year is set separately.
TEST_F(DateFixture, YearSettings)
{
    TDateHelper::SetCurrentYear(2031);
    EXPECT_EQ(TDateHelper::CurrentYear(), 2031);
    TDateHelper::InitCurrentYear();
    EXPECT_EQ(TDateHelper::CurrentYear(), QDate::currentDate().year());
    TDateHelper::SetStatementYear(2016);
    EXPECT_EQ(TDateHelper::StatementYear(), 2016);
}

// Dot rule to apply and the full separator list expected, in order.
struct SeparatorCase {
    QLocale::Language language;
    QLocale::Territory territory;
    bool dot;
    QStringList separators;
};

class SeparatorsTest : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(SeparatorsTest, SystemSeparatorFirstWithoutDuplicates)
{
    const auto& c = GetParam();
    const DateStateScope scope {QLocale(c.language, c.territory)};
    TDateHelper::ConsiderDotAsSeparator(c.dot);
    EXPECT_EQ(TDateHelper::DotIsDateSeparator(), c.dot);
    // The locale's own separator comes first and appears only once. For German, '.' leads the list
    // and stays even with dots off, while US English drops '.' when dots are off. In every case
    // here the apostrophe comes last.
    EXPECT_EQ(TDateHelper::GetDateSeparators(), c.separators);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorsTest, ::testing::Values(
    SeparatorCase{QLocale::English, QLocale::UnitedStates, true, {"/", "-", ".", "'"}},
    SeparatorCase{QLocale::English, QLocale::UnitedStates, false, {"/", "-", "'"}},
    SeparatorCase{QLocale::German, QLocale::Germany, true, {".", "/", "-", "'"}},
    SeparatorCase{QLocale::German, QLocale::Germany, false, {".", "/", "-", "'"}},
    SeparatorCase{QLocale::Dutch, QLocale::Netherlands, true, {"-", "/", ".", "'"}}));

// A system separator that is a digit is skipped, so the default list is used and '11/12/2021'
// reads month first as 12 November.
TEST(DateSettingsTest, SeparatorThatIsADigitIsIgnored)
{
    TFormatSettings settings;
    settings.DateSeparator = u'1';
    const ScopedFormatSettings scope {settings};
    TDateHelper::ResetToStartState();
    EXPECT_EQ(TDateHelper::GetDateSeparators(), (QStringList {"/", "-", ".", "'"}));
    TDateTime date = 0;
    EXPECT_TRUE(TDateHelper::ConvertDate(QStringLiteral("11/12/2021"), date, 0));
    EXPECT_DOUBLE_EQ(date, convertedDate({2021, 11, 12}));
    TDateHelper::ResetToStartState();
}

// The pattern of the locale decides the order a fresh process prefers.
struct StartCase {
    QLocale::Language language;
    QLocale::Territory territory;
    // Order expected as both preferred and confirmed after ResetToStartState for this locale.
    const char16_t* preferred;
};

class StartStateTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartStateTest, PreferredOrderFromLocale)
{
    const auto& c = GetParam();
    const ScopedFormatSettings settings {QLocale(c.language, c.territory)};
    // Each setting is first moved away from its start value, so the checks show that
    // ResetToStartState puts every one of them back: both years become the current year, dots
    // count as separators, and the preferred and confirmed orders equal the locale's order.
    TDateHelper::SetStatementYear(1999);
    TDateHelper::SetCurrentYear(1999);
    TDateHelper::ConsiderDotAsSeparator(false);
    TDateHelper::SetConfirmedDateFormat(QStringLiteral("y/m/d"));
    TDateHelper::ResetToStartState();
    EXPECT_EQ(TDateHelper::PreferredDateFormat(), QString::fromUtf16(c.preferred));
    EXPECT_EQ(TDateHelper::ConfirmedDateFormat(), QString::fromUtf16(c.preferred));
    EXPECT_FALSE(TDateHelper::RescanNeeded());
    EXPECT_EQ(TDateHelper::StatementYear(), QDate::currentDate().year());
    EXPECT_EQ(TDateHelper::CurrentYear(), QDate::currentDate().year());
    EXPECT_TRUE(TDateHelper::DotIsDateSeparator());
    TDateHelper::ResetToStartState();
}

INSTANTIATE_TEST_SUITE_P(Cases, StartStateTest, ::testing::Values(
    StartCase{QLocale::English, QLocale::UnitedStates, u"m/d/y"},
    StartCase{QLocale::English, QLocale::UnitedKingdom, u"d/m/y"},
    StartCase{QLocale::German, QLocale::Germany, u"d/m/y"},
    // Year-first systems start with month-day-year.
    StartCase{QLocale::Swedish, QLocale::Sweden, u"m/d/y"},
    StartCase{QLocale::Japanese, QLocale::Japan, u"m/d/y"}));

// Every non-letter character is wrapped in double quotes on its own, so ', ' gives "," and " "
// side by side. Quotes already in the input are dropped ('"dd"/mm' gives dd"/"mm), and the case of
// the field letters is kept.
class NormalizeDateFormatTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(NormalizeDateFormatTest, QuotesEverythingButFieldLetters)
{
    EXPECT_EQ(TDateHelper::NormalizeDateFormat(QString::fromUtf16(GetParam().text)),
        QString::fromUtf16(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeDateFormatTest, ::testing::Values(
    TextCase{u"DD.MM.YYYY", u"DD\".\"MM\".\"YYYY"},
    TextCase{u"YYYY-MM-DD", u"YYYY\"-\"MM\"-\"DD"},
    TextCase{u"mm/dd/yy", u"mm\"/\"dd\"/\"yy"},
    TextCase{u"\"dd\"/mm", u"dd\"/\"mm"},
    TextCase{u"d MMM, y", u"d\" \"MMM\",\"\" \"y"},
    TextCase{u"", u""}));

TEST(DateHelperTest, EnglishMonthNames)
{
    // Names are looked up by 1-based month; 0 and 13 give an empty string.
    EXPECT_EQ(TDateHelper::EnglishMonthName(1), QStringLiteral("January"));
    EXPECT_EQ(TDateHelper::EnglishMonthAbbreviation(9), QStringLiteral("Sep"));
    EXPECT_EQ(TDateHelper::EnglishMonthName(0), QString());
    EXPECT_EQ(TDateHelper::EnglishMonthAbbreviation(13), QString());
}

}  // namespace
