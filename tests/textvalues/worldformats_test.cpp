// The number and date forms of statements printed outside the US, UK and
// Canada: the evidence a document's number format is decided from, the
// day-first dates of other languages, periods written as sentences, and
// the debit and credit marks after an amount.

#include "datetestfixture.h"

#include "textvalues/amount.h"
#include "textvalues/amountmarks.h"
#include "textvalues/datehelper.h"
#include "textvalues/monthnames.h"
#include "textvalues/numbershape.h"
#include "textvalues/periodtext.h"

namespace {

// One row: a text and the decimal mark its shape proves, or None when the shape fits more than one
// reading.
struct ShapeCase {
    const char16_t* text;
    TDecimalMark mark;
};

std::ostream& operator<<(std::ostream& os, const ShapeCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

class DecimalMarkTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(DecimalMarkTest, ShapeProvesTheDecimalMarkOrNothing)
{
    EXPECT_EQ(DecimalMarkOf(QString::fromUtf16(GetParam().text)), GetParam().mark);
}

// A comma with two decimals after dot, space or narrow no-break space groups is Comma, even with a
// D or C after it. Apostrophe, right single quote and lakh groups before a dot are Dot, as are
// brackets, a trailing minus and DR or Cr. "5.69" is Dot because 69 cannot be a month, while
// "12.05" in the next list can be one.
INSTANTIATE_TEST_SUITE_P(Forms, DecimalMarkTest, ::testing::Values(
    ShapeCase{u"1.234,56", TDecimalMark::Comma},
    ShapeCase{u"24,58", TDecimalMark::Comma},
    ShapeCase{u"-35,90", TDecimalMark::Comma},
    ShapeCase{u"+3.021,34", TDecimalMark::Comma},
    ShapeCase{u"1 150,00", TDecimalMark::Comma},
    ShapeCase{u"1\u202F150,00", TDecimalMark::Comma},
    ShapeCase{u"99,90 D", TDecimalMark::Comma},
    ShapeCase{u"2.418,77 C", TDecimalMark::Comma},
    ShapeCase{u"1,234.56", TDecimalMark::Dot},
    ShapeCase{u"($45.00)", TDecimalMark::Dot},
    ShapeCase{u"12'877.05", TDecimalMark::Dot},
    ShapeCase{u"18\u2019304.15", TDecimalMark::Dot},
    ShapeCase{u"1,84,215.40 Cr", TDecimalMark::Dot},
    ShapeCase{u"76.31 DR", TDecimalMark::Dot},
    ShapeCase{u"128.92-", TDecimalMark::Dot},
    ShapeCase{u"5.69", TDecimalMark::Dot}));

// Two dots, lakh groups ending in two digits, digit runs joined by spaces or a dash, and an amount
// with words around it give None too, so only a whole amount text decides.
INSTANTIATE_TEST_SUITE_P(NearMisses, DecimalMarkTest, ::testing::Values(
    ShapeCase{u"12.05", TDecimalMark::None},          // may be a day and month
    ShapeCase{u"02.01", TDecimalMark::None},
    ShapeCase{u"04.03.24", TDecimalMark::None},       // a dotted date
    ShapeCase{u"12.2023", TDecimalMark::None},
    ShapeCase{u"1,234", TDecimalMark::None},          // no decimals: either way
    ShapeCase{u"1.234.56", TDecimalMark::None},
    ShapeCase{u"12,34,56.78", TDecimalMark::None},    // lakh groups need a last group of three
    ShapeCase{u"040 000 000-0", TDecimalMark::None},  // a phone number
    ShapeCase{u"DE00 2003 1100 0004 4127 90", TDecimalMark::None},
    ShapeCase{u"Miete 1.234,56 Euro bezahlt", TDecimalMark::None},
    ShapeCase{u"", TDecimalMark::None}));

// Accepted: a day and a month each followed by a dot, then optionally a 2- or 4-digit year.
// Rejected: a missing final dot, day 32, day 00, month 13, a fourth part, or letters.
TEST(DottedDayMonth, OnlyDayAndMonthWithDots)
{
    for (const char16_t* yes : {u"02.01.", u"02.01.2024", u"04.03.24", u"1.2."})
        EXPECT_TRUE(IsDottedDayMonth(QString::fromUtf16(yes))) << QString::fromUtf16(yes).toStdString();
    for (const char16_t* no : {u"02.01", u"32.01.", u"00.13.", u"12.13.2024", u"1.234.567", u"2.5.2024.1", u"a.b."})
        EXPECT_FALSE(IsDottedDayMonth(QString::fromUtf16(no))) << QString::fromUtf16(no).toStdString();
}

// 1 to 12 for a month word or abbreviation in several languages, in any case, with or without
// accent or trailing dot; 0 otherwise. "set", "out" and "gen" are months, but "ja", "Summe", "12"
// and "marché" are not, so a word that merely starts like "mar" does not count.
TEST(MonthWords, EveryLanguageAndNoCollision)
{
    const struct {
        const char16_t* word;
        int month;
    } cases[] = {{u"mrt", 3}, {u"JANV", 1}, {u"DÉC", 12}, {u"déc.", 12}, {u"Mai", 5}, {u"mei", 5}, {u"okt", 10},
        {u"março", 3}, {u"febrero", 2}, {u"gennaio", 1}, {u"sierpnia", 8}, {u"paź", 10}, {u"января", 1},
        {u"дек", 12}, {u"juil", 7}, {u"Dezember", 12}, {u"set", 9}, {u"out", 10}, {u"gen", 1},
        {u"ja", 0}, {u"Text", 0}, {u"Summe", 0}, {u"12", 0}, {u"", 0}, {u"marché", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MonthOfWord(QString::fromUtf16(c.word)), c.month) << QString::fromUtf16(c.word).toStdString();
}

// nullopt means ConvertDate must report failure.
struct DayFirstCase {
    const char16_t* text;
    std::optional<TYmd> date;
};

std::ostream& operator<<(std::ostream& os, const DayFirstCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

// Day first preferred (as for a European statement), statement year 2024.
class DayFirstDateTest : public ::testing::TestWithParam<DayFirstCase> {
protected:
    // m_scope is built with a US English locale, so the day-first order the rows expect can only
    // come from the preferred format set here.
    void SetUp() override { TDateHelper::SetPreferredDateFormat(QStringLiteral("d/m/y")); }
    DateStateScope m_scope {QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_P(DayFirstDateTest, ReadsTheDate)
{
    // Starts at -1, so show(date) in a failure message reveals whether the call wrote anything.
    TDateTime date = -1;
    const bool ok = TDateHelper::ConvertDate(QString::fromUtf16(GetParam().text), date, 0);
    // A mismatch in success stops the case, so the value is compared only when a date is expected.
    ASSERT_EQ(ok, GetParam().date.has_value()) << show(date);
    if (GetParam().date)
        EXPECT_DOUBLE_EQ(date, convertedDate(*GetParam().date)) << show(date);
}

// Rows without a year take 2024: "04.03.24" is 4 March and "06/05" is 6 May. Month words may
// follow a dot, a slash or "de", in several languages.
INSTANTIATE_TEST_SUITE_P(Forms, DayFirstDateTest, ::testing::Values(
    DayFirstCase{u"02.01.", TYmd{2024, 1, 2}},
    DayFirstCase{u"02.01", TYmd{2024, 1, 2}},
    DayFirstCase{u"02.01.2024", TYmd{2024, 1, 2}},
    DayFirstCase{u"04.03.24", TYmd{2024, 3, 4}},
    DayFirstCase{u"05-03-2024", TYmd{2024, 3, 5}},
    DayFirstCase{u"06/05", TYmd{2024, 5, 6}},
    DayFirstCase{u"2 mrt", TYmd{2024, 3, 2}},
    DayFirstCase{u"04 JANV", TYmd{2024, 1, 4}},
    DayFirstCase{u"21 DÉC", TYmd{2024, 12, 21}},
    DayFirstCase{u"28 DEC", TYmd{2024, 12, 28}},
    DayFirstCase{u"04/MAR", TYmd{2024, 3, 4}},
    DayFirstCase{u"3. Mai", TYmd{2024, 5, 3}},
    DayFirstCase{u"3. Mai 2023", TYmd{2023, 5, 3}},
    DayFirstCase{u"15 de março", TYmd{2024, 3, 15}},
    DayFirstCase{u"15 de março de 2023", TYmd{2023, 3, 15}},
    DayFirstCase{u"1 januari 2024", TYmd{2024, 1, 1}},
    DayFirstCase{u"7 września 2024", TYmd{2024, 9, 7}},
    DayFirstCase{u"7 сентября 2024", TYmd{2024, 9, 7}}));

// Impossible dates (31 February, month 13, day 32) and a non-month word must fail, as must a bare
// month and year, long digit groups, and a valid date followed by more words.
INSTANTIATE_TEST_SUITE_P(NearMisses, DayFirstDateTest, ::testing::Values(
    DayFirstCase{u"31.02.", std::nullopt},
    DayFirstCase{u"00.13.", std::nullopt},
    DayFirstCase{u"32 mrt", std::nullopt},
    DayFirstCase{u"3 Summe", std::nullopt},
    DayFirstCase{u"12.2023", std::nullopt},
    DayFirstCase{u"040 000 000-0", std::nullopt},
    DayFirstCase{u"DE00 2003 1100 0004", std::nullopt},
    DayFirstCase{u"2 mrt Albert Heijn", std::nullopt}));

// first nullopt means no period is found; second is read only when first is set.
struct PeriodCase {
    const char16_t* text;
    std::optional<TYmd> first;
    std::optional<TYmd> second;
};

std::ostream& operator<<(std::ostream& os, const PeriodCase& c)
{
    return os << '\'' << QString::fromUtf16(c.text).toStdString() << '\'';
}

class PeriodTextTest : public ::testing::TestWithParam<PeriodCase> {
protected:
    void SetUp() override { TDateHelper::SetPreferredDateFormat(QStringLiteral("d/m/y")); }
    DateStateScope m_scope {QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_P(PeriodTextTest, FindsBothDates)
{
    TDateTime first = -1;
    TDateTime second = -1;
    // Scans a sentence for a start and an end date joined by a word such as bis, au, al, t/m, a,
    // do or по.
    const bool ok = FindPeriodInText(QString::fromUtf16(GetParam().text), first, second);
    ASSERT_EQ(ok, GetParam().first.has_value()) << show(first) << " " << show(second);
    if (!ok)
        return;
    // Both sides go through DateOf, so only the day is compared.
    EXPECT_EQ(DateOf(first), DateOf(convertedDate(*GetParam().first))) << show(first);
    EXPECT_EQ(DateOf(second), DateOf(convertedDate(*GetParam().second))) << show(second);
}

// In "del 1 al 29 de febrero de 2024" the start borrows the end's month and year. In "15 décembre
// au 14 janvier 2024" December comes after January, so the start falls in the year before: 15
// December 2023.
INSTANTIATE_TEST_SUITE_P(Languages, PeriodTextTest, ::testing::Values(
    PeriodCase{u"Zeitraum 01.02.2024 bis 29.02.2024", TYmd{2024, 2, 1}, TYmd{2024, 2, 29}},
    PeriodCase{u"vom 15.12.2023 bis 15.01.2024", TYmd{2023, 12, 15}, TYmd{2024, 1, 15}},
    PeriodCase{u"du 01/01/2024 au 31/01/2024", TYmd{2024, 1, 1}, TYmd{2024, 1, 31}},
    PeriodCase{u"Periodo dal 01/03/2024 al 31/03/2024", TYmd{2024, 3, 1}, TYmd{2024, 3, 31}},
    PeriodCase{u"del 1 al 29 de febrero de 2024", TYmd{2024, 2, 1}, TYmd{2024, 2, 29}},
    PeriodCase{u"periode 1 januari t/m 31 januari 2024", TYmd{2024, 1, 1}, TYmd{2024, 1, 31}},
    PeriodCase{u"Período: de 01/04/2024 a 30/04/2024", TYmd{2024, 4, 1}, TYmd{2024, 4, 30}},
    PeriodCase{u"od 01.05.2024 do 31.05.2024", TYmd{2024, 5, 1}, TYmd{2024, 5, 31}},
    PeriodCase{u"с 01.06.2024 по 30.06.2024", TYmd{2024, 6, 1}, TYmd{2024, 6, 30}},
    PeriodCase{u"15 décembre au 14 janvier 2024", TYmd{2023, 12, 15}, TYmd{2024, 1, 14}}));

// A single date, a month and year, a page count, and a date with a time are not periods.
INSTANTIATE_TEST_SUITE_P(NoPeriod, PeriodTextTest, ::testing::Values(
    PeriodCase{u"AUTO 01/01/2024", std::nullopt, std::nullopt},
    PeriodCase{u"Kontoauszug 2/2024", std::nullopt, std::nullopt},
    PeriodCase{u"Seite 1 von 3", std::nullopt, std::nullopt},
    PeriodCase{u"Emitido em 02/05/2024 às 09:14", std::nullopt, std::nullopt},
    PeriodCase{u"", std::nullopt, std::nullopt}));

// The mark follows the amount: DR, CR, D, C, S or H in any case, spaced or glued, optionally with
// a period. A mark with no amount, a trailing minus, EUR, "No." or a word after an integer all
// give None.
TEST(AmountMarks, DirectionOfEveryMark)
{
    const struct {
        const char16_t* text;
        TAmountMark mark;
    } cases[] = {{u"76.31 DR", TAmountMark::Debit}, {u"2,793.24 CR", TAmountMark::Credit},
        {u"8,500.00 Dr", TAmountMark::Debit}, {u"1,845.00 Cr", TAmountMark::Credit},
        {u"1.320,00 D", TAmountMark::Debit}, {u"2.418,77 C", TAmountMark::Credit},
        {u"12,00S", TAmountMark::Debit}, {u"12,00 H", TAmountMark::Credit}, {u"45.00cr", TAmountMark::Credit},
        {u"45.00", TAmountMark::None}, {u"45.00-", TAmountMark::None}, {u"CR", TAmountMark::None},
        {u"12 MONTHS", TAmountMark::None}, {u"45.00 EUR", TAmountMark::None},
        // Abbreviated with a period, spaced or glued.
        {u"998.00Dr.", TAmountMark::Debit}, {u"26,425.24Cr.", TAmountMark::Credit},
        {u"998.00 DR.", TAmountMark::Debit}, {u"Dr.", TAmountMark::None}, {u"45.00 No.", TAmountMark::None}};
    for (const auto& c : cases)
        EXPECT_EQ(AmountMarkOf(QString::fromUtf16(c.text)), c.mark) << QString::fromUtf16(c.text).toStdString();
}

TEST(AmountMarks, ValuesReadWithEveryGroupingAndMark)
{
    // US English settings, yet comma-decimal amounts still read correctly, so the amount's shape
    // decides rather than the locale.
    ScopedFormatSettings format {QLocale(QLocale::English, QLocale::UnitedStates)};
    const struct {
        const char16_t* text;
        double value;
    } cases[] = {{u"1,84,215.40", 184215.40}, {u"18\u2019304.15", 18304.15}, {u"1\u202F150,00", 1150.00},
        {u"1\u00A0150,00", 1150.00}, {u"12,00 S", -12.00}, {u"12,00H", 12.00}, {u"1.320,00 D", -1320.00},
        {u"($45.00)", -45.00}, {u"+3.021,34", 3021.34}};
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_TRUE(IsAmountText(text)) << text.toStdString();
        EXPECT_DOUBLE_EQ(AmountValue(text), c.value) << text.toStdString();
    }
}

}  // namespace
