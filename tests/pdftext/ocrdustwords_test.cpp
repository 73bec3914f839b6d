// Dust OCR read as a short word between the columns of a table is left
// out; short words of the print, which stand in columns, and marks a row
// may print alone stay.

#include "pdftexttestsupport.h"

#include "pdftext/ocrdustwords.h"

#include <algorithm>

namespace {

TPdfTextBlock block(const char* text, double left, double right, double baseline, float confidence = 93)
{
    return OcrTestBlock(text, left, right, baseline, confidence);
}

// Five rows of a table 12 points apart: date, description, amount,
// balance; the middle row's baseline is 476.
std::vector<TPdfTextBlock> table(int rows = 5)
{
    std::vector<TPdfTextBlock> blocks;
    for (int row = 0; row < rows; ++row) {
        const double baseline = 500 - 12 * row;
        blocks.push_back(block("02-08", 40, 60, baseline));
        blocks.push_back(block("ATM WITHDRAWAL FEE", 100, 180, baseline));
        blocks.push_back(block("2.50", 262, 276, baseline));
        blocks.push_back(block("77.83", 330, 350, baseline));
    }
    return blocks;
}

struct DustCase {
    const char* name;
    TPdfTextBlock word;
    int rows;
    bool leftOut;
};

class OcrDustWords : public ::testing::TestWithParam<DustCase> {};

TEST_P(OcrDustWords, LeavesOutOnlyDoubtedLettersStandingInNoColumn)
{
    const DustCase& c = GetParam();
    std::vector<TPdfTextBlock> blocks = table(c.rows);
    const std::size_t printed = blocks.size();
    blocks.push_back(c.word);
    LeaveOutDustWords(blocks);
    const bool kept = std::any_of(blocks.begin(), blocks.end(),
                                  [&](const TPdfTextBlock& b) { return b.text == c.word.text; });
    EXPECT_EQ(!kept, c.leftOut) << c.name;
    EXPECT_EQ(blocks.size(), printed + (c.leftOut ? 0 : 1)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Words, OcrDustWords, ::testing::Values(
    DustCase{"a doubted blot between the columns", block("Sos", 220, 230, 476, 56), 5, true},
    DustCase{"a smudge read as small letters", block("ate", 290, 300, 476, 32), 5, true},
    DustCase{"a credit mark printed on this row only", block("Cr", 290, 298, 476, 40), 5, false},
    DustCase{"a code in capitals printed on this row only", block("EUR", 290, 302, 476, 40), 5, false},
    DustCase{"a single letter may be a mark", block("H", 290, 294, 476, 40), 5, false},
    DustCase{"a sure word between the columns", block("Sos", 220, 230, 476, 91), 5, false},
    DustCase{"a doubted word under the descriptions", block("Fee", 120, 132, 476, 40), 5, false},
    DustCase{"a doubted word reaching into the amounts", block("Dr", 258, 266, 476, 40), 5, false},
    DustCase{"four letters are words", block("Soss", 220, 234, 476, 40), 5, false},
    DustCase{"a digit among the letters", block("S0s", 220, 230, 476, 40), 5, false},
    DustCase{"a row at the table's edge", block("Sos", 220, 230, 488, 40), 5, false},
    DustCase{"the page's own text", block("Sos", 220, 230, 476, -1), 5, false}));

// Rows 22 points apart whose descriptions go on to a second line that
// prints no amount, the first row's baseline at 500: dust under a row's
// amount falls on such a line.
std::vector<TPdfTextBlock> cardRows(int rows)
{
    std::vector<TPdfTextBlock> blocks;
    for (int row = 0; row < rows; ++row) {
        const double baseline = 500 - 22 * row;
        blocks.push_back(block("15 Jan 24", 40, 77, baseline));
        blocks.push_back(block("VIS CORNER SHOP", 100, 180, baseline));
        blocks.push_back(block("14.19", 369, 389, baseline));
        blocks.push_back(block("3,866.82", 522, 554, baseline));
        blocks.push_back(block("LONDON", 100, 135, baseline - 10));
    }
    return blocks;
}

struct UnderAmountCase {
    const char* name;
    TPdfTextBlock word;
    bool leftOut;
};

class OcrDustUnderAmounts : public ::testing::TestWithParam<UnderAmountCase> {};

TEST_P(OcrDustUnderAmounts, LeavesOutDoubtedLettersUnderARowsAmount)
{
    const UnderAmountCase& c = GetParam();
    std::vector<TPdfTextBlock> blocks = cardRows(3);
    blocks.push_back(c.word);
    LeaveOutDustWords(blocks);
    const bool kept = std::any_of(blocks.begin(), blocks.end(),
                                  [&](const TPdfTextBlock& b) { return b.text == c.word.text; });
    EXPECT_EQ(!kept, c.leftOut) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Words, OcrDustUnderAmounts, ::testing::Values(
    UnderAmountCase{"a doubted blot under the amount", block("eee", 364, 399, 468, 45), true},
    UnderAmountCase{"a sure word under the amount", block("eee", 364, 399, 468, 92), false},
    UnderAmountCase{"a doubted word under the description", block("eee", 140, 160, 468, 45), false},
    UnderAmountCase{"a doubted word on a line of its own far below", block("eee", 364, 399, 420, 45), false}));

// A current account with money out and money in columns: a row prints
// one amount, in one of them.
struct OtherColumnCase {
    const char* name;
    bool paidIn;  // the row prints its amount in the money-in column
    float confidence;
    bool leftOut;
};

class OcrDustInTheOtherColumn : public ::testing::TestWithParam<OtherColumnCase> {};

TEST_P(OcrDustInTheOtherColumn, LeavesOutDoubtedLettersWhereTheRowPrintsNoAmount)
{
    const OtherColumnCase& c = GetParam();
    std::vector<TPdfTextBlock> blocks = cardRows(4);
    const double baseline = 500 - 22 * 4;
    blocks.push_back(block("CR FENWICK & HALL LTD SALARY", 100, 239, baseline));
    if (c.paidIn)
        blocks.push_back(block("2,485.89", 431, 464, baseline));
    blocks.push_back(block("6,352.71", 522, 554, baseline));
    blocks.push_back(block("aie", 379, 399, baseline, c.confidence));
    LeaveOutDustWords(blocks);
    const bool kept = std::any_of(blocks.begin(), blocks.end(),
                                  [](const TPdfTextBlock& b) { return b.text == QStringLiteral("aie"); });
    EXPECT_EQ(!kept, c.leftOut) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, OcrDustInTheOtherColumn, ::testing::Values(
    OtherColumnCase{"the row's amount stands in the money-in column", true, 40, true},
    OtherColumnCase{"a sure word stays", true, 92, false},
    // Ink where the row's only amount belongs may be that amount unread.
    OtherColumnCase{"the row prints no amount besides its balance", false, 40, false}));

}  // namespace
