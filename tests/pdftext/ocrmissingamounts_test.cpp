// A row whose amount OCR did not see at all gets a stand-in of nothing in
// the column of amounts, for the balance proof to fill; lines that are no
// such row get none.

#include "pdftexttestsupport.h"

#include "pdftext/ocrmissingamounts.h"

#include <algorithm>

namespace {

TPdfTextBlock block(const char* text, double left, double right, double baseline)
{
    return OcrTestBlock(text, left, right, baseline, 92);
}

// A row of a checking account: date, description, amount, balance.
void addRow(std::vector<TPdfTextBlock>& blocks, double baseline, const char* amount, const char* balance)
{
    blocks.push_back(block("06/12", 40, 60, baseline));
    blocks.push_back(block("GRANITE CITY GROCERY", 92, 200, baseline));
    if (amount != nullptr)
        blocks.push_back(block(amount, 470 - 4.5 * static_cast<double>(qstrlen(amount)), 470, baseline));
    blocks.push_back(block(balance, 569 - 4.5 * static_cast<double>(qstrlen(balance)), 569, baseline));
}

// Four rows whose balances follow from their amounts; the last balance
// printed is 1,052.68 at baseline 664.
std::vector<TPdfTextBlock> table()
{
    std::vector<TPdfTextBlock> blocks;
    blocks.push_back(block("Date", 40, 56, 712));
    blocks.push_back(block("Balance", 540, 569, 712));
    // Each balance is the one above less its amount: 1,104.64 − 17.71 = 1,086.93.
    addRow(blocks, 700, "24.42", "1,104.64");
    addRow(blocks, 688, "17.71", "1,086.93");
    addRow(blocks, 676, "34.25", "1,052.68");
    addRow(blocks, 664, "41.45", "1,011.23");
    return blocks;
}

// Returns pointers into blocks, so they stay valid only while that vector is not added to.
std::vector<const TPdfTextBlock*> standIns(const std::vector<TPdfTextBlock>& blocks)
{
    std::vector<const TPdfTextBlock*> found;
    for (const TPdfTextBlock& b : blocks) {
        if (b.ocrConfidence == 0)
            found.push_back(&b);
    }
    return found;
}

TEST(OcrMissingAmountTest, ARowWithItsBalanceAndNoAmountGetsAStandInInTheAmountColumn)
{
    std::vector<TPdfTextBlock> blocks = table();
    // 1,011.23 − 20.01 = 991.22, and the next row's 991.22 − 42.99 = 948.23 goes on from it.
    addRow(blocks, 652, nullptr, "991.22");   // 20.01 not seen
    addRow(blocks, 640, "42.99", "948.23");
    MarkMissingAmounts(blocks, u'.');
    const std::vector<const TPdfTextBlock*> added = standIns(blocks);
    ASSERT_EQ(added.size(), 1U);
    EXPECT_EQ(added[0]->text, QStringLiteral("0.00"));
    EXPECT_NEAR(BlockRight(*added[0]), 470, 1);
    EXPECT_DOUBLE_EQ(BlockBottom(*added[0]), 652);
}

TEST(OcrMissingAmountTest, TheLastRowAboveTheClosingBalanceGetsOneToo)
{
    std::vector<TPdfTextBlock> blocks = table();
    // 1,011.23 + 0.41 = 1,011.64, the figure the Ending Balance line repeats below it.
    addRow(blocks, 652, nullptr, "1,011.64");  // interest of 0.41 not seen
    blocks.push_back(block("Ending Balance", 92, 150, 640));
    blocks.push_back(block("1,011.64", 533, 569, 640));
    MarkMissingAmounts(blocks, u'.');
    EXPECT_EQ(standIns(blocks).size(), 1U);
}

struct NoRowCase {
    const char* name;
    std::vector<TPdfTextBlock> line;
};

class OcrMissingAmountNone : public ::testing::TestWithParam<NoRowCase> {};

TEST_P(OcrMissingAmountNone, LinesThatAreNoSuchRowGetNone)
{
    std::vector<TPdfTextBlock> blocks = table();
    // Each case adds its line at baseline 652, between the table and a row at 640.
    for (const TPdfTextBlock& b : GetParam().line)
        blocks.push_back(b);
    // 1,011.23 − 42.99 = 968.24, so this row follows straight from the table's last balance and no
    // amount is missing in between.
    addRow(blocks, 640, "42.99", "968.24");
    MarkMissingAmounts(blocks, u'.');
    EXPECT_TRUE(standIns(blocks).empty()) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Lines, OcrMissingAmountNone, ::testing::Values(
    NoRowCase{"the balance as it was above", {block("06/18", 40, 60, 652), block("BALANCE FORWARD", 92, 160, 652),
                                              block("1,011.23", 533, 569, 652)}},
    NoRowCase{"no date", {block("CARD 3318", 92, 130, 652), block("991.22", 542, 569, 652)}},
    NoRowCase{"no description", {block("06/18", 40, 60, 652), block("991.22", 542, 569, 652)}},
    NoRowCase{"ink across the amount column", {block("06/18", 40, 60, 652), block("ONION RIVER DINER", 92, 180, 652),
                                               block("suoe", 452, 470, 652), block("991.22", 542, 569, 652)}}));

TEST(OcrMissingAmountTest, NoneAboveTheTableOrWhereTheRightColumnIsNoRunningBalance)
{
    // The opening balance, dated, above every amount of the table.
    std::vector<TPdfTextBlock> blocks = table();
    // Between the header at 712 and the first row at 700; 1,129.06 − 24.42 = 1,104.64, so its
    // balance leads into the first row.
    blocks.push_back(block("06/01", 40, 60, 706));
    blocks.push_back(block("Beginning Balance", 92, 160, 706));
    blocks.push_back(block("1,129.06", 533, 569, 706));
    MarkMissingAmounts(blocks, u'.');
    EXPECT_TRUE(standIns(blocks).empty());

    // A card statement: foreign-currency figures beside the amounts.
    std::vector<TPdfTextBlock> card;
    // Foreign figures end at 470, where the checking rows put their amounts, and the fourth row
    // has none; the right column at 569 holds amounts, not a running balance.
    const char* foreign[] = {"20.00", "35.50", "12.00", nullptr, "8.40"};
    const char* amounts[] = {"18.31", "32.48", "10.98", "45.10", "7.69"};
    for (int row = 0; row < 5; ++row) {
        // Rows 12 points apart: baselines 700, 688, 676, 664 and 652.
        const double baseline = 700 - 12 * row;
        card.push_back(block("03/05", 40, 60, baseline));
        card.push_back(block("HOTEL DE LA GARE", 92, 180, baseline));
        if (foreign[row] != nullptr)
            card.push_back(block(foreign[row], 450, 470, baseline));
        card.push_back(block(amounts[row], 549, 569, baseline));
    }
    MarkMissingAmounts(card, u'.');
    EXPECT_TRUE(standIns(card).empty());
}

}  // namespace
