// Dates as OCR misreads them, mended word by word or block by block before
// any reader sees them: dates with a month name, and amounts with a speck
// that read as dotted dates.

#include "pdftexttestsupport.h"

#include "pdftext/ocrdatedigits.h"
#include "pdftext/ocrdateseparators.h"
#include "pdftext/ocrdotteddates.h"
#include "pdftext/ocrmonthdates.h"
#include "pdftext/ocrwordblocks.h"

namespace {

struct MonthDateCase {
    const char16_t* read;
    const char16_t* meant;
};

class OcrMonthDates : public ::testing::TestWithParam<MonthDateCase> {};

TEST_P(OcrMonthDates, MendsOnlyWhatHasOneReading)
{
    const MonthDateCase& c = GetParam();
    const QString read = QString::fromUtf16(c.read);
    EXPECT_EQ(OcrNamedMonthDateText(read), QString::fromUtf16(c.meant)) << read.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Misread, OcrMonthDates, ::testing::Values(
    MonthDateCase{u"Q9 Jan 24", u"09 Jan 24"},      // a tailed 0
    MonthDateCase{u"O1JAN", u"01JAN"},
    MonthDateCase{u"O7 JAN", u"07 JAN"},
    MonthDateCase{u"2l DEC 2O23", u"21 DEC 2023"},
    MonthDateCase{u"05 Jan 24°", u"05 Jan 24"},     // a speck after the year
    MonthDateCase{u"_30DEC", u"30DEC"},             // dust before the day
    MonthDateCase{u"\u201C11 Jan 24", u"11 Jan 24"},   // a quote speck before it
    MonthDateCase{u"27:-DEC", u"27-DEC"},           // a speck beside the dash
    MonthDateCase{u"27 DEG.", u"27 DEC."},          // one letter of the month
    MonthDateCase{u"14 Fcb 2024", u"14 Feb 2024"},
    MonthDateCase{u"13 Jan24", u"13 Jan 24"},       // a space lost
    MonthDateCase{u"13Jan 24", u"13 Jan 24"},
    MonthDateCase{u"13 Jan24-", u"13 Jan 24"},
    MonthDateCase{u"05'Jan 24", u"05 Jan 24"},
    // A raised ordinal suffix read as a double mark: printed as its
    // neighbours print theirs, in full.
    MonthDateCase{u"11\" Mar", u"11th Mar"},
    MonthDateCase{u"1\u201D Mar", u"1st Mar"},
    MonthDateCase{u"22\" Feb 2022", u"22nd Feb 2022"},
    MonthDateCase{u"13\"Jan", u"13th Jan"}));

INSTANTIATE_TEST_SUITE_P(AsRead, OcrMonthDates, ::testing::Values(
    // Already dates, in the ways statements print them.
    MonthDateCase{u"05 Jan 24", u"05 Jan 24"},
    MonthDateCase{u"02Jan24", u"02Jan24"},
    MonthDateCase{u"5. Jan. 2024", u"5. Jan. 2024"},
    MonthDateCase{u"14 DEC", u"14 DEC"},
    MonthDateCase{u"05 Jan.", u"05 Jan."},
    MonthDateCase{u"3 mars 2024", u"3 mars 2024"},
    // A month letter with two readings ("JUN", "JUL"): no date to choose.
    MonthDateCase{u"12 JUX", u"12 JUX"},
    // No digit of its own, a day past 31, letters with no digit: words.
    MonthDateCase{u"Sept", u"Sept"},
    MonthDateCase{u"SO RENT", u"SO RENT"},
    MonthDateCase{u"45 Jan 24", u"45 Jan 24"},
    MonthDateCase{u"ee JAN", u"ee JAN"},
    MonthDateCase{u"2 DAYS", u"2 DAYS"},
    MonthDateCase{u"LONDON", u"LONDON"},
    MonthDateCase{u"", u""}));

struct ImpossibleDateCase {
    const char16_t* read;
    const char16_t* above;  // the column's dates right above and below
    const char16_t* below;
    const char16_t* meant;  // empty: nothing decides, the word stays
};

class OcrImpossibleDates : public ::testing::TestWithParam<ImpossibleDateCase> {};

TEST_P(OcrImpossibleDates, TakeTheOneDigitTheNeighboursAllow)
{
    const ImpossibleDateCase& c = GetParam();
    const QString above = QString::fromUtf16(c.above);
    const QString below = QString::fromUtf16(c.below);
    // The column shows the day first (a 13th).
    const QStringList column {above, below, u"13-03-2024"_qs};
    const std::optional<QString> mended =
        OcrImpossibleDateMended(QString::fromUtf16(c.read), u"dd-dd-dddd"_qs, above, below, column);
    EXPECT_EQ(mended.value_or(QString()), QString::fromUtf16(c.meant)) << QString::fromUtf16(c.read).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Column, OcrImpossibleDates, ::testing::Values(
    ImpossibleDateCase{u".61-03-2024", u"", u"03-03-2024", u"01-03-2024"},   // a speck, a 6 for a 0
    ImpossibleDateCase{u"04-13-2024", u"02-03-2024", u"05-03-2024", u"04-03-2024"},
    ImpossibleDateCase{u"28-13-2024", u"27-03-2024", u"", u"28-03-2024"},    // after the one above
    // Several digits fit (the 3rd and the 13th), or none does: as read.
    ImpossibleDateCase{u"63-03-2024", u"03-03-2024", u"13-03-2024", u""},
    ImpossibleDateCase{u"41-03-2024", u"02-03-2024", u"05-03-2024", u""},
    // A date as read, however far out of order, is the parser's to judge.
    ImpossibleDateCase{u"21-03-2024", u"02-03-2024", u"05-03-2024", u""},
    // Nothing around it, or not of the column's shape.
    ImpossibleDateCase{u"61-03-2024", u"", u"", u""},
    ImpossibleDateCase{u"61-03-24", u"02-03-2024", u"05-03-2024", u""}));

struct DotCase {
    const char16_t* read;
    QStringList page;  // the page's other words
    const char16_t* meant;
};

class OcrDottedDates : public ::testing::TestWithParam<DotCase> {};

TEST_P(OcrDottedDates, ASpeckAfterAnAmountIsNoDateOnAPageOfSlashedDatesOrWhereNoMonthFollows)
{
    const DotCase& c = GetParam();
    const TPageDateStyle style = OcrPageDateStyle(c.page);
    const QString read = QString::fromUtf16(c.read);
    EXPECT_EQ(OcrAmountNotDottedDate(read, style), QString::fromUtf16(c.meant)) << read.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Words, OcrDottedDates, ::testing::Values(
    DotCase{u"21.09.", {"01/18", "01/19", "PETS", "4.55"}, u"21.09"},
    DotCase{u"21.09.", {"01-18-2024", "01-19-2024"}, u"21.09"},
    // Pages that print dates with dots keep them.
    DotCase{u"21.09.", {"Kontoauszug", "01.09.2024", "05.09.", "21.09."}, u"21.09."},
    DotCase{u"05.02.", {"05.02.24", "01/18", "01/19"}, u"05.02."},
    // One slashed date is no style; dated with a year is no speck.
    DotCase{u"21.09.", {"01/18", "PETS"}, u"21.09."},
    DotCase{u"21.09.2024", {"01/18", "01/19"}, u"21.09.2024"},
    DotCase{u"21.09", {"01/18", "01/19"}, u"21.09"},
    // No month after the day: an amount on any page.
    DotCase{u"9.30.", {"06", "Jan24", "VIS"}, u"9.30"},
    DotCase{u"9.30.", {"01.09.2024", "05.09."}, u"9.30"}));

class OcrSignedDates : public ::testing::TestWithParam<MonthDateCase> {};

TEST_P(OcrSignedDates, DatesCarryNoSign)
{
    const MonthDateCase& c = GetParam();
    const QString read = QString::fromUtf16(c.read);
    EXPECT_EQ(OcrDateText(read), QString::fromUtf16(c.meant)) << read.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Words, OcrSignedDates, ::testing::Values(
    MonthDateCase{u"+28.03.2024", u"28.03.2024"},
    MonthDateCase{u"-05/02/24", u"05/02/24"},
    // Amounts keep their signs; a date without a year may be one.
    MonthDateCase{u"-28.03", u"-28.03"},
    MonthDateCase{u"+1.234.56", u"+1.234.56"},
    MonthDateCase{u"-1,234.56", u"-1,234.56"}));

TOcrWord ocrWord(const char* text, int left, int right, int line)
{
    const int baseline = 400 + 100 * line;
    return OcrTestWord(text, {left, baseline - 40, right, baseline + 8}, baseline, line, 90);
}

TEST(OcrDateBlocksTest, ADateReadAsSeveralWordsBecomesOneBlock)
{
    // 300 dpi on a page of 720 x 300 points; letters 40 pixels high.
    TOcrPage page;
    page.width = 3000;
    page.height = 1250;
    page.words = {
        ocrWord("13", 100, 142, 0), ocrWord("Jan24-", 152, 290, 0), ocrWord("BP", 500, 560, 0),
        ocrWord("Q9", 100, 142, 1), ocrWord("Jan", 160, 230, 1), ocrWord("24", 245, 290, 1),
        ocrWord("05", 100, 142, 2), ocrWord("Jan", 160, 230, 2), ocrWord("24°", 245, 300, 2),
        // A number a column away from a month name is no day of it; the
        // month's block alone reads as a month and its day.
        ocrWord("12", 100, 142, 3), ocrWord("Jan24", 300, 410, 3),
    };
    QStringList texts;
    for (const TPdfTextBlock& block : OcrWordBlocks(page, 720, 300))
        texts << block.text;
    EXPECT_EQ(texts, QStringList({"13 Jan 24", "BP", "09 Jan 24", "05 Jan 24", "12", "Jan 24"}));
}

}  // namespace
