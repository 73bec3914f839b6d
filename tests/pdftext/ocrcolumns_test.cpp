// Column rules for the blocks OCR read, without the engine: left edges a
// point or two off their column, decimal marks lost in a column of
// amounts, a lone sign standing before words, a lone star between columns.

#include "pdftexttestsupport.h"

#include "pdftext/ocrcolumnedges.h"
#include "pdftext/ocrdecimalmarks.h"
#include "pdftext/ocrwordblocks.h"

namespace {

// A block from its left and right edges and its baseline, in points.
TPdfTextBlock block(const char* text, double left, double right, double baseline = 700)
{
    return OcrTestBlock(text, left, right, baseline, 90);
}

double leftOf(const TPdfTextBlock& b)
{
    return std::min(b.bounds[0], b.bounds[4]);
}

// A word as OCR gives it, in pixels of a 300 dpi bitmap.
TOcrWord word(const char* text, int left, int top, int right, int baseline, int line, float confidence = 90)
{
    return OcrTestWord(text, {left, top, right, baseline}, baseline, line, confidence);
}

TEST(OcrColumnEdgesTest, LinesOfOneColumnShareTheirLeftEdge)
{
    std::vector<TPdfTextBlock> blocks {
        block("MAPLEWOOD HARDWARE", 92.3, 240, 700),
        block("CARD 3318 06/13", 91.6, 150, 690),    // a point to the left
        block("CAPITOL FUEL STOP", 92.1, 240, 680),
        block("REF 836168", 93.2, 130, 670),         // near the others
        block("Beginning Balance", 97.5, 160, 660),  // further: another edge
        block("06/13", 39.2, 58, 700),
        block("100.37", 448.2, 468, 700),            // amounts keep their edges
        block("1,876.55", 441.0, 468, 690),
    };
    AlignOcrColumnEdges(blocks);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(leftOf(blocks[static_cast<std::size_t>(i)]), 92) << i;
    EXPECT_DOUBLE_EQ(leftOf(blocks[4]), 97.5);
    EXPECT_DOUBLE_EQ(leftOf(blocks[5]), 39.2);  // one line is no column
    EXPECT_DOUBLE_EQ(leftOf(blocks[6]), 448.2);
    EXPECT_DOUBLE_EQ(leftOf(blocks[7]), 441.0);
    EXPECT_DOUBLE_EQ(blocks[1].bounds[2], 150);  // the right edge stays
}

TEST(OcrColumnEdgesTest, EdgesSpreadOverAFewPointsOfAStraightenedScan)
{
    // A scan straightened to a tenth of a degree still lets a column's edge
    // wander by a point or two down the page.
    std::vector<TPdfTextBlock> blocks;
    for (const double left : {89.1, 89.8, 90.0, 90.2, 90.5, 90.6, 91.0, 91.4, 91.9})
        blocks.push_back(block("J. de Boer", left, 140));
    blocks.push_back(block("Omschrijving: rente", 96.0, 160));  // an indented line stays indented
    AlignOcrColumnEdges(blocks);
    for (std::size_t i = 0; i + 1 < blocks.size(); ++i)
        EXPECT_DOUBLE_EQ(leftOf(blocks[i]), 90) << i;
    EXPECT_DOUBLE_EQ(leftOf(blocks.back()), 96.0);
}

TEST(OcrColumnEdgesTest, AContinuationLineAPointLeftOfItsRowJoinsTheColumn)
{
    // A continuation line read a point left of its description would sort
    // before its row and break it.
    std::vector<TPdfTextBlock> blocks;
    double baseline = 700;
    for (const char* description : {"COMPRA BAR", "RECIBO LUZ", "REINTEGRO", "TRANSF. A MARTA"})
        blocks.push_back(block(description, 146, 260, baseline -= 10));
    blocks.push_back(block("TARJETA 4940", 145, 336, baseline -= 10));
    blocks.push_back(block("CONCEPTO: CENA", 151, 250, baseline -= 10));  // indented
    blocks.push_back(block("-54.57", 144, 170, baseline -= 10));          // an amount
    blocks.push_back(block("Page 1", 300, 330, baseline -= 10));
    AlignOcrColumnEdges(blocks);
    EXPECT_DOUBLE_EQ(leftOf(blocks[4]), 146);
    EXPECT_DOUBLE_EQ(blocks[4].bounds[2], 336);  // the right edge stays
    EXPECT_DOUBLE_EQ(leftOf(blocks[5]), 151);
    EXPECT_DOUBLE_EQ(leftOf(blocks[6]), 144);
    EXPECT_DOUBLE_EQ(leftOf(blocks[7]), 300);
}

TEST(OcrColumnEdgesTest, ALineOpeningWithAMarkJoinsItsColumn)
{
    // "/merchant@bank/UPI" under its description, a point left of it.
    std::vector<TPdfTextBlock> blocks;
    double baseline = 700;
    for (const char* description : {"UPI/4030/TIFFIN CTR", "POS 4599 PONNI", "IMPS CR/4081/PRIYA"})
        blocks.push_back(block(description, 94.2, 260, baseline -= 10));
    blocks.push_back(block("/tiffin@bank/UPI", 93.1, 180, baseline -= 10));
    blocks.push_back(block("+12.50", 93.4, 120, baseline -= 10));  // a signed amount keeps its edge
    blocks.push_back(block("+28.03.2024 Karte 4471", 92.2, 180, baseline -= 10));  // a speck glued to a date
    AlignOcrColumnEdges(blocks);
    SnapOcrEdgesToColumns(blocks, {});
    EXPECT_DOUBLE_EQ(leftOf(blocks[3]), 94);
    EXPECT_DOUBLE_EQ(leftOf(blocks[4]), 93.4);
    EXPECT_DOUBLE_EQ(leftOf(blocks[5]), 94);
}

TEST(OcrColumnEdgesTest, ALineAFewPointsOffTheColumnJoinsTheEdgeMostLinesShare)
{
    // A description column at 104; OCR put the edges of three lines whose
    // first letter is thin two points right, alike: an edge of their own.
    std::vector<TPdfTextBlock> blocks;
    double baseline = 700;
    for (int i = 0; i < 5; ++i)
        blocks.push_back(block("Supermarkt De Korenbloem", 104.3, 220, baseline -= 10));
    for (int i = 0; i < 3; ++i)
        blocks.push_back(block("Fietsenmaker Van der Linde", 106.4, 222, baseline -= 10));
    blocks.push_back(block("Omschrijving: huur", 110.5, 200, baseline -= 10));  // indented: a letter and more
    blocks.push_back(block("-18,95", 106.2, 130, baseline -= 10));              // amounts stand flush right
    blocks.push_back(block("Vervolg", 300.5, 330, baseline -= 10));             // no column near
    AlignOcrColumnEdges(blocks);
    SnapOcrEdgesToColumns(blocks, {});
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_DOUBLE_EQ(leftOf(blocks[i]), 104) << i;
    EXPECT_DOUBLE_EQ(blocks[6].bounds[2], 222);  // the right edge stays
    EXPECT_DOUBLE_EQ(leftOf(blocks[8]), 110.5);
    EXPECT_DOUBLE_EQ(leftOf(blocks[9]), 106.2);
    EXPECT_DOUBLE_EQ(leftOf(blocks[10]), 300.5);
}

TEST(OcrColumnEdgesTest, ALeftEdgeGuessedPastDustJoinsTheColumnItsBoxReaches)
{
    std::vector<TPdfTextBlock> blocks;
    double baseline = 700;
    for (int i = 0; i < 3; ++i)
        blocks.push_back(block("Geldautomaat Oudegracht", 104.6, 220, baseline -= 10));
    // "_Fietsenmaker Van der Linde": the underscore's share moved the edge
    // five points right; the box began at the column.
    blocks.push_back(block("Fietsenmaker Van der Linde", 109.6, 222, baseline -= 10));
    // The same guess from a box that began further right stays where it is.
    blocks.push_back(block("Fietsenmaker Van der Linde", 114.6, 222, baseline -= 10));
    AlignOcrColumnEdges(blocks);
    SnapOcrEdgesToColumns(blocks, {{3, 104.6}, {4, 109.6}});
    EXPECT_DOUBLE_EQ(leftOf(blocks[3]), 104);
    EXPECT_DOUBLE_EQ(leftOf(blocks[4]), 114.6);

    // From the words: the dust is read into the word's box.
    TOcrPage page = OcrTestPage({});
    for (int line = 0; line < 3; ++line)
        page.words.push_back(word("Geldautomaat", 436, 400 + 50 * line, 700, 430 + 50 * line, line));
    page.words.push_back(word("_Fietsenmaker", 436, 550, 676, 580, 3, 40));
    page.words.push_back(word("Linde", 700, 550, 790, 580, 3));
    const std::vector<TPdfTextBlock> read = OcrWordBlocks(page, 720, 300);
    ASSERT_EQ(read.size(), 4U);
    EXPECT_EQ(read[3].text, QStringLiteral("Fietsenmaker Linde"));
    EXPECT_DOUBLE_EQ(leftOf(read[3]), leftOf(read[0]));
}

// Dust read as a word and left out earlier on the page must not hand a
// later block's guessed edge to the block after it: a date would take the
// description's box edge and leave its column.
TEST(OcrColumnEdgesTest, AGuessedEdgeStaysWithItsBlockWhenDustBeforeItIsLeftOut)
{
    TOcrPage page = OcrTestPage({});
    auto row = [&](int line, const char* description, float confidence = 90) {
        const int top = 200 + 50 * line;
        page.words.push_back(word("08-03-2024", 160, top, 370, top + 30, line));
        page.words.push_back(word(description, 436, top, 700, top + 30, line, confidence));
    };
    for (int line = 0; line < 5; ++line)
        row(line, "Geldautomaat");
    // A blot between the columns, read as a doubted short word.
    page.words.push_back(word("ily", 1300, 300, 1360, 330, 2, 30));
    row(5, "_Fietsenmaker", 40);
    row(6, "Geldautomaat");
    const std::vector<TPdfTextBlock> read = OcrWordBlocks(page, 720, 300);
    ASSERT_EQ(read.size(), 14U);
    for (const TPdfTextBlock& b : read) {
        if (b.text == QStringLiteral("08-03-2024"))
            EXPECT_LT(leftOf(b), 40);
        else
            EXPECT_DOUBLE_EQ(leftOf(b), leftOf(read[1])) << b.text.toStdString();
    }
}

struct MarkCase {
    const char* read;
    QChar mark;
    const char* meant;
};

class OcrLostDecimalMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(OcrLostDecimalMark, PutsTheMarkBeforeTheLastTwoDigits)
{
    const MarkCase& c = GetParam();
    EXPECT_EQ(WithDecimalMarkRestored(QString::fromUtf8(c.read), c.mark), QString::fromUtf8(c.meant));
}

INSTANTIATE_TEST_SUITE_P(Numbers, OcrLostDecimalMark, ::testing::Values(
    MarkCase{"1989", u'.', "19.89"},
    MarkCase{"114671", u'.', "1146.71"},
    MarkCase{"-10802", u',', "-108,02"},
    MarkCase{"(4500)", u'.', "(45.00)"},
    MarkCase{"2795-", u',', "27,95-"},
    MarkCase{"\xE2\x80\x9C" "1327", u'.', "13.27"},  // a speck before it
    // Not a bare number of an amount's size: left as read.
    MarkCase{"89", u'.', "89"},
    MarkCase{"0412", u'.', "0412"},
    MarkCase{"041", u'.', "0.41"},           // but an amount below one
    MarkCase{"19.89", u'.', "19.89"},
    MarkCase{"1,146", u'.', "1,146"},
    MarkCase{"REF 1989", u'.', "REF 1989"}));

TEST(OcrLostDecimalMarkTest, OnlyInAColumnOfAmounts)
{
    std::vector<TPdfTextBlock> blocks {
        block("39.71", 367, 387.4, 700),
        block("68.89", 368, 388.0, 690),
        block("1989", 369, 388.9, 680),     // the amounts' column: 19.89
        block("1041", 44, 60, 700),         // check numbers: a column of their own
        block("1042", 44, 61, 690),
        block("1043", 44, 60.5, 680),
        block("2024", 200, 230, 650),       // alone: no column
        block("351.76", 274, 299, 700),     // one amount among bare numbers
        block("1044", 280, 299.5, 690),
        block("1045", 279, 298.5, 680),
    };
    RestoreLostDecimalMarks(blocks, u'.');
    QStringList texts;
    for (const TPdfTextBlock& b : blocks)
        texts << b.text;
    EXPECT_EQ(texts, QStringList({"39.71", "68.89", "19.89", "1041", "1042", "1043", "2024", "351.76", "1044", "1045"}));
}

TEST(OcrLostDecimalMarkTest, AMarkReadAsADigitWhereTheInkHoldsNoMoreCharacters)
{
    // Amounts of five characters print 23 points wide, of six 28.
    std::vector<TPdfTextBlock> blocks {
        block("44,80", 506, 529, 700),
        block("130,00", 501, 529, 690),
        block("26,50", 506, 529, 680),
        block("40,17", 506, 529, 670),
        block("35725", 506, 529, 660),   // five characters' ink: the comma read as 7
        block("13900", 501, 529, 650),   // six characters' ink: the comma lost
        block("041", 515, 529, 640),     // three characters' ink, too few digits for a mark in their place
    };
    RestoreLostDecimalMarks(blocks, u',');
    EXPECT_EQ(blocks[6].text, QStringLiteral("0,41"));
    EXPECT_EQ(blocks[4].text, QStringLiteral("35,25"));
    EXPECT_EQ(blocks[4].ocrConfidence, 0);
    EXPECT_EQ(blocks[5].text, QStringLiteral("139,00"));
    EXPECT_GT(blocks[5].ocrConfidence, 0);

    EXPECT_EQ(WithDecimalMarkForDigit(QStringLiteral("(13367)"), u','), QStringLiteral("(13,67)"));
    EXPECT_EQ(WithDecimalMarkForDigit(QStringLiteral("725"), u','), QStringLiteral("725"));
}

TEST(OcrWordBlocksTest, ALoneSignAColumnAwayIsDust)
{
    // 300 dpi on a page of 720 x 300 points.
    TOcrPage page = OcrTestPage({
        word("-", 350, 420, 370, 428, 0, 90),        // a speck left of the description column
        word("LONDON", 420, 400, 560, 440, 0),
        word("-", 1500, 520, 1520, 528, 1, 90),      // a speck a column before an amount
        word("45.00", 1700, 500, 1800, 540, 1),
        word("Total", 420, 600, 520, 640, 2),
        word("-", 1700, 620, 1720, 628, 2, 90),      // last on its line: a dash for nothing
    });
    // A sign far from every word and amount is dust too, last on its line or not.
    EXPECT_EQ(OcrTestBlockTexts(page), QStringList({"LONDON", "45.00", "Total"}));

    // Where the sure amounts print their signs before the figures, a sign
    // set apart is one of them.
    page.words.push_back(word("-12.50", 1700, 700, 1800, 740, 3));
    EXPECT_EQ(OcrTestBlockTexts(page), QStringList({"LONDON", "-", "45.00", "Total", "-", "-12.50"}));
}

TEST(OcrWordBlocksTest, ACharacterReadOffASmudgeIsDust)
{
    // A blot under a description, read as one wide "8", would stand in the
    // row as a cell of its own; a real "8" or "W" is no wider than tall.
    TOcrPage page = OcrTestPage({
        word("Betaalpas", 380, 400, 550, 434, 0, 91),
        word("8", 1360, 410, 1418, 434, 0, 60),      // 58 x 24 pixels
        word("Terminal", 380, 500, 540, 534, 1, 93),
        word("8", 560, 500, 580, 534, 1, 60),        // 20 x 34: a digit
        word("W", 380, 600, 410, 634, 2, 70),
        word("8", 1360, 710, 1418, 734, 3, 95),      // wide, but the engine is sure of it
    });
    EXPECT_EQ(OcrTestBlockTexts(page), QStringList({"Betaalpas", "Terminal 8", "W", "8"}));
}

TEST(OcrWordBlocksTest, AMinusTheEngineDoubtsIsDust)
{
    TOcrPage page = OcrTestPage({
        word("996.05-", 1100, 400, 1260, 440, 0, 10),   // a speck after the amount
        word("12.50", 1100, 500, 1290, 540, 1, 90),
        word("-45.00", 1100, 600, 1230, 640, 2, 90),
        word("-", 1000, 720, 1008, 728, 3, 90),         // as tall as wide: a speck, not a dash
        word("7.25", 1100, 700, 1200, 740, 3, 90),
        word("33.50\xE2\x80\x94", 1100, 800, 1300, 840, 4, 10),  // read long: a dash all the same
    });
    EXPECT_EQ(OcrTestBlockTexts(page), QStringList({"996.05", "12.50", "-45.00", "7.25", "33.50"}));
}

TEST(OcrWordBlocksTest, ADoubtedMinusStandsWhereTheSureAmountsPrintTheirs)
{
    TOcrPage page = OcrTestPage({
        word("-24,58", 1846, 400, 1957, 440, 0, 88),
        word("+195,96", 1830, 500, 1957, 540, 1, 90),
        word("-71,43", 1846, 600, 1973, 640, 2, 17),   // the minus is printed
        word("--2.410,36", 1800, 700, 1973, 740, 3, 0),  // two dashes are a speck
        word("12,50-", 1846, 800, 1973, 840, 4, 10),   // no sure amount prints a minus after
    });
    EXPECT_EQ(OcrTestBlockTexts(page), QStringList({"-24,58", "+195,96", "-71,43", "2.410,36", "12,50"}));
}

// A speck after a signed amount read surely as a second minus, or a minus
// read as an equals sign: the sign stays on the side where the page's sure
// amounts print theirs, whichever side that is; with nothing to show which
// mark is the sign, the word stays as read.
TEST(OcrWordBlocksTest, AnAmountsMisreadSignsKeepThePagesSigns)
{
    struct Case {
        const char* sure[2];  // the page's other amounts, read surely
        const char* read;
        const char* meant;
    };
    for (const Case& c : {Case{{"-24,58", "+195,96"}, "-72,77-", "-72,77"},
                          Case{{"-24,58", "-128,40"}, "+72,77-", "+72,77"},
                          Case{{"24,58-", "128,40"}, "-72,77-", "72,77-"},
                          // Signs on neither side, or on both: nothing shows the speck.
                          Case{{"24,58", "128,40"}, "-72,77-", "-72,77-"},
                          Case{{"-24,58", "128,40-"}, "-72,77-", "-72,77-"},
                          // An equals sign is a minus where minuses stand, else a speck.
                          Case{{"-24,58", "+195,96"}, "=59,99", "-59,99"},
                          Case{{"24,58", "128,40"}, "=59,99", "59,99"},
                          Case{{"-24,58", "+195,96"}, "=5999", "=5999"}}) {
        TOcrPage page = OcrTestPage({
            word(c.sure[0], 1846, 400, 1973, 440, 0, 90),
            word(c.sure[1], 1820, 500, 1973, 540, 1, 90),
            word(c.read, 1846, 600, 1990, 640, 2, 91),
        });
        const std::vector<TPdfTextBlock> blocks = OcrWordBlocks(page, 720, 300);
        ASSERT_EQ(blocks.size(), 3u) << c.read;
        EXPECT_EQ(blocks[2].text, QString::fromLatin1(c.meant)) << c.sure[0] << " " << c.read;
    }
}

TEST(OcrWordBlocksTest, ALoneMarkBetweenColumnsIsASpeckUnlessASignOrCurrency)
{
    TOcrPage page = OcrTestPage({
        word("IMPS", 400, 400, 480, 440, 0),
        word("*", 1720, 400, 1740, 440, 0, 92),  // a speck read surely, a column before the amount
        word("9,621.17", 1760, 400, 1930, 440, 0),
        word("#", 1300, 500, 1320, 540, 1, 95),
        word("45.00", 1760, 500, 1870, 540, 1),
        word("$", 1700, 600, 1720, 640, 2, 95),  // a currency column
        word("12.50", 1760, 600, 1870, 640, 2),
    });
    EXPECT_EQ(OcrTestBlockTexts(page), QStringList({"IMPS", "9,621.17", "45.00", "$", "12.50"}));
}

}  // namespace
