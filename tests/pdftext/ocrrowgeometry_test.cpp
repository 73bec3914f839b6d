// What keeps the rows of a scan whole between OCR's words and the page's
// runs, without the engine: a date's misread separator, a word box that
// reaches into the next line, dust read before a word or as a lone sign,
// the jitter of a column's left edge, a date column's misread dates, a date
// glued to its label, and text turned up the margin.

#include "pdftexttestsupport.h"

#include "pdftext/ocrdatecolumns.h"
#include "pdftext/ocrdateseparators.h"
#include "pdftext/ocrlabeldates.h"
#include "pdftext/ocrsidewaystext.h"
#include "pdftext/ocrsplitrows.h"
#include "pdftext/ocrwordblocks.h"
#include "pdftext/textelement.h"

namespace {

struct DateCase {
    const char16_t* read;
    const char16_t* meant;
};

class OcrDateSeparators : public ::testing::TestWithParam<DateCase> {};

TEST_P(OcrDateSeparators, TheDatesOtherSeparatorSaysWhichWasPrinted)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(OcrDateText(QString::fromUtf16(c.read)), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Words, OcrDateSeparators, ::testing::Values(
    DateCase{u"26:03.24", u"26.03.24"},
    DateCase{u"26.03:24", u"26.03.24"},
    DateCase{u"13,02.", u"13.02."},
    DateCase{u"05.02,2024", u"05.02.2024"},
    DateCase{u"01/12;2024", u"01/12/2024"},
    DateCase{u"12-31,2023", u"12-31-2023"},
    // Both separators doubtful: an amount as well as a date.
    DateCase{u"13,02", u"13,02"},
    DateCase{u"21,02,", u"21,02,"},
    // Not a day and a month.
    DateCase{u"12,50.", u"12,50."},
    DateCase{u"31:13.24", u"31:13.24"},
    DateCase{u"1,234.56", u"1,234.56"},
    // Only dotted dates end in their separator.
    DateCase{u"05/02,", u"05/02,"},
    DateCase{u"26.03.24", u"26.03.24"},
    DateCase{u"BOSTON", u"BOSTON"},
    DateCase{u"", u""}));

class OcrLabelDates : public ::testing::TestWithParam<DateCase> {};

TEST_P(OcrLabelDates, ADateGluedToItsLabelStandsApart)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(OcrLabelDateText(QString::fromUtf16(c.read)), QString::fromUtf16(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Words, OcrLabelDates, ::testing::Values(
    DateCase{u"Periodo:.01/04/2024", u"Periodo: 01/04/2024"},
    DateCase{u"Date:'12-31-2023", u"Date: 12-31-2023"},
    DateCase{u"Datum:2024.03.31", u"Datum: 2024.03.31"},
    DateCase{u"au31/05/2024", u"au 31/05/2024"},  // the blank lost
    // Not a label and a whole date.
    DateCase{u"Periodo:.01/04", u"Periodo:.01/04"},
    DateCase{u"Ref:01/04-2024", u"Ref:01/04-2024"},
    DateCase{u"14:20", u"14:20"},
    DateCase{u"01/04/2024", u"01/04/2024"},
    DateCase{u"", u""}));

// 300 dpi on a page of 720 x 300 points: 3000 x 1250 pixels, 0.24 points
// a pixel. Letters of the print stand 30 pixels over their baseline.
TOcrWord word(const char* text, int left, int right, int top = 410, float confidence = 90)
{
    return OcrTestWord(text, {left, top, right, 448}, 440, 0, confidence);
}

QStringList textsOf(const std::vector<TPdfTextBlock>& blocks)
{
    QStringList texts;
    for (const TPdfTextBlock& block : blocks)
        texts << block.text;
    return texts;
}

TEST(OcrRowGeometryTest, AWordBoxReachingIntoTheLineAboveJoinsNoColumns)
{
    // Booking date, value date and description 40 pixels apart: a column
    // gap for print 30 pixels high. The first date's box takes in a stroke
    // of the line above, twice the print's height.
    const std::vector<TPdfTextBlock> blocks = OcrWordBlocks(
        OcrTestPage({word("30/03/2024", 160, 360, 380), word("30/03/2024", 400, 600), word("COMPRA", 640, 790),
            word("BAR", 800, 870)}),
        720, 300);
    EXPECT_EQ(textsOf(blocks),
        QStringList({QStringLiteral("30/03/2024"), QStringLiteral("30/03/2024"), QStringLiteral("COMPRA BAR")}));
    // The row's runs keep the height of its print.
    for (const TPdfTextBlock& block : blocks)
        EXPECT_NEAR(block.bounds[5], 300 - 410 * 0.24, 1e-9) << block.text.toStdString();
}

TEST(OcrRowGeometryTest, TwoDatesSideBySideAreTwoColumnsHoweverNarrowTheGap)
{
    // Booking and value date 17 pixels apart, as far as the words of the
    // description: the gap cannot tell them apart, being dates does.
    const std::vector<TPdfTextBlock> blocks = OcrWordBlocks(
        OcrTestPage({word("31/03/2024", 168, 368), word("31/03/2024", 385, 585), word("COMPRA", 620, 771),
            word("SUPERMERCADO", 785, 1079)}),
        720, 300);
    EXPECT_EQ(textsOf(blocks), QStringList({QStringLiteral("31/03/2024"), QStringLiteral("31/03/2024"),
                                   QStringLiteral("COMPRA SUPERMERCADO")}));
    EXPECT_NEAR(blocks[1].bounds[0], 385 * 0.24, 1e-9);

    // A date with a digit misread is still a date's shape.
    const std::vector<TPdfTextBlock> misread = OcrWordBlocks(
        OcrTestPage({word("98/03/2024", 168, 368), word("09/03/2024", 385, 585)}), 720, 300);
    EXPECT_EQ(textsOf(misread), QStringList({QStringLiteral("98/03/2024"), QStringLiteral("09/03/2024")}));
    // Words that are no dates keep to the gaps.
    const std::vector<TPdfTextBlock> words = OcrWordBlocks(
        OcrTestPage({word("REF", 168, 250), word("4411/2024", 267, 467)}), 720, 300);
    EXPECT_EQ(textsOf(words), QStringList({QStringLiteral("REF 4411/2024")}));
}

TEST(OcrRowGeometryTest, DustBeforeAWordMovesItsLeftEdgeToTheInk)
{
    // "“TARJETA": the quote's share of the box is one eighth.
    const std::vector<TPdfTextBlock> blocks = OcrWordBlocks(OcrTestPage({word("“TARJETA", 600, 800)}), 720, 300);
    ASSERT_EQ(blocks.size(), 1U);
    EXPECT_EQ(blocks[0].text, QStringLiteral("TARJETA"));
    EXPECT_NEAR(blocks[0].bounds[0], 625 * 0.24, 1e-9);

    // A speck standing before the block's first word, dropped from its text.
    const std::vector<TPdfTextBlock> speck =
        OcrWordBlocks(OcrTestPage({word("-", 350, 355, 425, 79), word("CARD", 368, 465), word("4417", 478, 555)}), 720,
            300);
    ASSERT_EQ(speck.size(), 1U);
    EXPECT_EQ(speck[0].text, QStringLiteral("CARD 4417"));
    EXPECT_NEAR(speck[0].bounds[0], 368 * 0.24, 1e-9);
}

TEST(OcrRowGeometryTest, ALoneSignFarFromEveryWordAndAmountIsDust)
{
    const std::vector<TPdfTextBlock> far = OcrWordBlocks(
        OcrTestPage({word("PIXELFORGE", 1000, 1400), word("-", 1720, 1740, 442, 88), word("21.70", 2290, 2370)}), 720,
        300);
    EXPECT_EQ(textsOf(far), QStringList({QStringLiteral("PIXELFORGE"), QStringLiteral("21.70")}));

    // A sign next to its amount is the amount's.
    const std::vector<TPdfTextBlock> near = OcrWordBlocks(
        OcrTestPage({word("PIXELFORGE", 1000, 1400), word("-", 2262, 2282, 442, 88), word("21.70", 2290, 2370)}), 720,
        300);
    EXPECT_EQ(textsOf(near), QStringList({QStringLiteral("PIXELFORGE"), QStringLiteral("-21.70")}));

    // A dash between words is print: a statement's period stays one run.
    const std::vector<TPdfTextBlock> period = OcrWordBlocks(
        OcrTestPage({word("06/01/2024", 2000, 2180), word("-", 2192, 2212, 442), word("06/30/2024", 2225, 2405)}), 720,
        300);
    EXPECT_EQ(textsOf(period), QStringList({QStringLiteral("06/01/2024 - 06/30/2024")}));
}

// A word with its own box and line, pixels of a 300 dpi bitmap.
TOcrWord boxed(const char* text, int left, int top, int right, int bottom, int line, float confidence = 60)
{
    return OcrTestWord(text, {left, top, right, bottom}, bottom, line, confidence);
}

TEST(OcrRowGeometryTest, FiguresTheEngineReadOnALineOfTheirOwnStayWithTheirRow)
{
    // A row whose amount sits 8 pixels (2 points) lower than its words,
    // on a line of its own; the line under the row goes on with the
    // description, and one further down shares no height with it.
    std::vector<TOcrWord> words {
        boxed("26/03/2024", 168, 466, 368, 496, 0, 95), boxed("TRANSFERENCIA", 385, 466, 640, 496, 0, 95),
        boxed("DE", 655, 466, 700, 496, 0, 95), boxed("674,96", 2190, 466, 2305, 496, 0, 95),
        boxed("41,42", 1860, 474, 1955, 504, 1, 95),
        boxed("CONCEPTO:", 610, 508, 800, 538, 2, 95), boxed("PARTE", 815, 508, 915, 538, 2, 95),
        boxed("REGALO", 930, 508, 1060, 538, 2, 95),
        boxed("30,00", 1860, 540, 1955, 570, 3, 95),
    };
    const std::map<int, int> rows = OcrLinesOfRows(words);
    EXPECT_EQ(rows, (std::map<int, int>{{1, 0}}));

    const std::vector<TPdfTextBlock> blocks = OcrWordBlocks(OcrTestPage(words), 720, 300);
    const auto baselineOf = [&](const char* text) {
        for (const TPdfTextBlock& b : blocks) {
            if (b.text == QString::fromUtf8(text))
                return BlockBottom(b);
        }
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(baselineOf("41,42"), baselineOf("674,96"));
    EXPECT_NE(baselineOf("30,00"), baselineOf("674,96"));
}

TEST(OcrRowGeometryTest, TextTurnedUpTheMarginIsNoPartOfTheRows)
{
    // A code printed up the left margin, read glyph by glyph beside the
    // dates of the rows.
    std::vector<TOcrWord> words {
        boxed("Z", 56, 339, 77, 390, 0), boxed("Se", 56, 398, 98, 453, 1),
        boxed("3.", 56, 461, 119, 515, 2), boxed("01/29", 184, 478, 272, 506, 2, 95),
        boxed("3", 56, 523, 77, 550, 3), boxed("3", 36, 557, 77, 613, 4),
        boxed("01/31", 184, 568, 266, 596, 4, 95), boxed("k", 56, 613, 76, 657, 5),
    };
    const std::vector<bool> sideways = OcrSidewaysGlyphs(words);
    EXPECT_EQ(sideways, std::vector<bool>({true, true, true, false, true, true, false, true}));

    TOcrPage page = OcrTestPage(words);
    QStringList texts;
    for (const TPdfTextBlock& b : OcrWordBlocks(page, 720, 300))
        texts << b.text;
    EXPECT_EQ(texts, QStringList({"01/29", "01/31"}));
}

TEST(OcrRowGeometryTest, WordsTheEngineReadTurnedAreNoPartOfTheRows)
{
    // A code printed up the margin that the engine read as whole words of
    // a turned block, on one line with each other beside a row.
    std::vector<TOcrWord> words {
        boxed("18Jan24", 170, 2990, 320, 3020, 3, 95), boxed("ATM", 420, 2990, 480, 3020, 3, 95),
        boxed("94.45", 1540, 2990, 1620, 3020, 3, 95), boxed("PBK", 54, 2957, 73, 3004, 7, 97),
        boxed("0012", 55, 2894, 74, 2948, 7, 96),
    };
    words[3].turned = true;
    words[4].turned = true;
    EXPECT_EQ(OcrSidewaysGlyphs(words), std::vector<bool>({false, false, false, true, true}));
    QStringList texts;
    for (const TPdfTextBlock& b : OcrWordBlocks(OcrTestPage(words), 720, 300))
        texts << b.text;
    EXPECT_EQ(texts, QStringList({"18Jan24", "ATM", "94.45"}));
}

TEST(OcrRowGeometryTest, ShortWordsOfARowEachStayPrint)
{
    // "Dr" and "Cr" after the amounts of rows 45 pixels apart, 28 high.
    std::vector<TOcrWord> column;
    for (int row = 0; row < 6; ++row)
        column.push_back(boxed(row % 2 ? "Cr" : "Dr", 1900, 400 + 45 * row, 1935, 428 + 45 * row, row, 90));
    // Three glyphs in a tower are not yet a turned line.
    for (int glyph = 0; glyph < 3; ++glyph)
        column.push_back(boxed("3", 56, 700 + 30 * glyph, 77, 728 + 30 * glyph, 10 + glyph));
    const std::vector<bool> sideways = OcrSidewaysGlyphs(column);
    EXPECT_EQ(std::count(sideways.begin(), sideways.end(), true), 0);
}

// Runs of a page read by OCR, told apart by the text rules' known state.
class OcrPageRunsTest : public TTextRulesTest {
protected:
    TTextElement* add(const char* text, int left, int width, int top = 100)
    {
        return page.Add(std::make_unique<TTextElement>(QString::fromUtf8(text), top, left, 8, width));
    }
    TPage page;
};

TEST_F(OcrPageRunsTest, DatesOfADateColumnReadWithCommasAreTheColumnsDates)
{
    // A booking date column on 40 and a value date column on 78, dotted
    // dates without a year ("01.02.").
    int top = 100;
    for (const char* date : {"01.02.", "02.02.", "05.02."}) {
        add(date, 40, 22, top);
        add(date, 78, 22, top);
        top += 30;
    }
    TTextElement* commas = add("13,02", 40, 22, top);
    TTextElement* colon = add("21:02", 78, 22, top);
    TTextElement* amount = add("13,02", 444, 22, top);
    TTextElement* title = add("Bu-Tag", 40, 26, 80);
    // Both columns run into one run across a speck between them.
    TTextElement* joined = add("08.02. 7 08,02", 40, 60, top + 30);
    // Read as an amount, a date was not put on its column's edge: a point
    // off it, it is still the column's; five points off, it is not.
    TTextElement* pointOff = add("16,02", 41, 22, top + 60);
    TTextElement* farOff = add("17,02", 45, 22, top + 90);
    // A blank read beside a separator, a speck after the date.
    TTextElement* blank = add("12 .02.", 40, 22, top + 120);
    TTextElement* speck = add("14.02.-", 40, 26, top + 150);

    EXPECT_EQ(RepairOcrDateColumns(page), 6);
    EXPECT_EQ(blank->Value(), QStringLiteral("12.02."));
    EXPECT_EQ(speck->Value(), QStringLiteral("14.02."));
    EXPECT_EQ(pointOff->Value(), QStringLiteral("16.02."));
    EXPECT_EQ(farOff->Value(), QStringLiteral("17,02"));
    EXPECT_EQ(commas->Value(), QStringLiteral("13.02."));
    EXPECT_EQ(colon->Value(), QStringLiteral("21.02."));
    EXPECT_EQ(amount->Value(), QStringLiteral("13,02"));
    EXPECT_EQ(title->Value(), QStringLiteral("Bu-Tag"));
    EXPECT_EQ(joined->Value(), QStringLiteral("08.02."));
    EXPECT_LT(joined->Right(), 78);
    const int next = page.IndexOf(joined) + 1;
    ASSERT_LT(next, page.Count());
    EXPECT_EQ(page.At(next)->Value(), QStringLiteral("08.02."));
    EXPECT_EQ(page.At(next)->Left, 78);
    EXPECT_EQ(page.At(next)->Right(), 99);
    EXPECT_EQ(page.At(next)->Top, joined->Top);
}

TEST_F(OcrPageRunsTest, APageOfFewDatesHasTheColumnsThePagesBeforeItShowed)
{
    TOcrDateColumnsSeen seen;
    int top = 100;
    for (const char* date : {"01.02.", "02.02.", "05.02."}) {
        add(date, 40, 22, top);
        top += 30;
    }
    EXPECT_EQ(RepairOcrDateColumns(page, seen), 0);

    // The last page: two rows, one date read with a comma.
    TPage last;
    last.Add(std::make_unique<TTextElement>(QStringLiteral("29.02."), 100, 40, 8, 22));
    TTextElement* comma = last.Add(std::make_unique<TTextElement>(QStringLiteral("29,02"), 130, 41, 8, 22));
    TPage alone;
    TTextElement* unseen = alone.Add(std::make_unique<TTextElement>(QStringLiteral("29,02"), 130, 41, 8, 22));

    EXPECT_EQ(RepairOcrDateColumns(last, seen), 1);
    EXPECT_EQ(comma->Value(), QStringLiteral("29.02."));
    EXPECT_EQ(RepairOcrDateColumns(alone), 0);
    EXPECT_EQ(unseen->Value(), QStringLiteral("29,02"));
}

TEST_F(OcrPageRunsTest, ASeparatorReadAsADigitInAColumnOfFullDates)
{
    int top = 100;
    for (const char* date : {"2024-03-05", "2024-03-08", "2024-03-11"}) {
        add(date, 40, 38, top);
        top += 12;
    }
    TTextElement* digit = add("2024-03212", 40, 38, top);
    TTextElement* colon = add("2024:03-13", 40, 38, top + 12);
    TTextElement* longer = add("2024-03-132", 40, 40, top + 24);
    EXPECT_EQ(RepairOcrDateColumns(page), 2);
    EXPECT_EQ(digit->Value(), QStringLiteral("2024-03-12"));
    EXPECT_EQ(colon->Value(), QStringLiteral("2024-03-13"));
    EXPECT_EQ(longer->Value(), QStringLiteral("2024-03-132"));
}

TEST_F(OcrPageRunsTest, FiguresAloneBetweenTheColumnsDatesAreADateThatLostItsSeparator)
{
    // A table of checks paid: check numbers on 44, the date paid on 150.
    // The same page's rows print their dates on 44 too, further down.
    int top = 100;
    for (const char* date : {"02/01", "02/05", "02/07"}) {
        add(date, 150, 20, top);
        add("1041", 44, 18, top);
        top += 12;
    }
    TTextElement* lost = add("0216", 150, 20, top);
    TTextElement* check = add("1012", 44, 18, top);
    add("02/21", 150, 20, top + 12);
    for (const char* date : {"02/16", "02/20", "02/22"}) {
        add(date, 44, 21, top + 100);
        top += 12;
    }
    // Figures alone with no dates of the column right around them stay.
    TTextElement* apart = add("0219", 150, 20, 400);

    EXPECT_EQ(RepairOcrDateColumns(page), 1);
    EXPECT_EQ(lost->Value(), QStringLiteral("02/16"));
    EXPECT_EQ(check->Value(), QStringLiteral("1012"));
    EXPECT_EQ(apart->Value(), QStringLiteral("0219"));
}

TEST_F(OcrPageRunsTest, ADateNoCalendarHoldsTakesTheDigitItsNeighboursAllow)
{
    // The first row's date read with a speck before it and a 6 for its 0;
    // the row's own description names a date too, which is no column's.
    TTextElement* first = add(".61-03-2024", 40, 52, 100);
    int top = 130;
    for (const char* date : {"03-03-2024", "03-03-2024", "13-03-2024"}) {
        add(date, 40, 49, top);
        top += 30;
    }
    // Between the 3rd and the 13th, "63" may be either: no digit is taken.
    TTextElement* two = add("63-03-2024", 40, 49, 175);
    first->OcrConfidence = 93;
    EXPECT_EQ(RepairOcrDateColumns(page), 1);
    EXPECT_EQ(first->Value(), QStringLiteral("01-03-2024"));
    EXPECT_EQ(first->OcrConfidence, 0);
    EXPECT_EQ(two->Value(), QStringLiteral("63-03-2024"));
}

TEST_F(OcrPageRunsTest, NoDateColumnNoRepair)
{
    // Two dates on an edge are no column; amounts stay amounts.
    add("01.02.", 40, 22, 100);
    add("02.02.", 40, 22, 130);
    TTextElement* commas = add("13,02", 40, 22, 160);
    EXPECT_EQ(RepairOcrDateColumns(page), 0);
    EXPECT_EQ(commas->Value(), QStringLiteral("13,02"));
}

}  // namespace
