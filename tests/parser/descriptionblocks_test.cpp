// Where a table's description blocks stand, learnt from its own lines, and
// the descriptions the blocks then give; then three statements whose blocks
// stand above, around and below their amount lines through the parser.

#include "common/testpaths.h"
#include "model/parsedtransaction.h"
#include "parser/descriptionblocks.h"
#include "parser/parserstate.h"
#include "parser/statementparser.h"
#include "textvalues/datehelper.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <vector>

namespace {

// A table's lines written compactly: "r" a row line with its own text,
// "-" a line of description only; each line's text is its position.
std::vector<TBlockLine> linesOf(const char* shape)
{
    std::vector<TBlockLine> lines;
    int row = 0;
    for (const char* c = shape; *c != '\0'; ++c) {
        const QString text = QString::number(c - shape);
        lines.push_back({*c == 'r' ? row++ : -1, text});
    }
    return lines;
}

struct LayoutCase {
    const char* shape;
    TBlockPlacement placement;
    int linesAbove;
    std::vector<const char*> descriptions;  // per row, empty: not asked
};

class BlockLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BlockLayouts, AreLearntFromTheFirstAndLastRows)
{
    const LayoutCase& c = GetParam();
    const std::vector<TBlockLine> lines = linesOf(c.shape);
    const TBlockLayout layout = LearnBlockLayout(lines);
    EXPECT_EQ(layout.placement, c.placement) << c.shape;
    EXPECT_EQ(layout.linesAbove, c.linesAbove) << c.shape;
    if (c.descriptions.empty())
        return;
    const std::vector<QString> found = DescriptionsOfBlocks(lines, layout, static_cast<int>(c.descriptions.size()));
    ASSERT_EQ(found.size(), c.descriptions.size());
    for (std::size_t k = 0; k < found.size(); ++k)
        EXPECT_EQ(found[k], QString::fromLatin1(c.descriptions[k])) << c.shape << " row " << k;
}

using P = TBlockPlacement;
INSTANTIATE_TEST_SUITE_P(Shapes, BlockLayouts, ::testing::Values(
    // Two lines over each amount line, the third on it.
    LayoutCase{"--r--r--r", P::Above, 0, {"0 1 2", "3 4 5", "6 7 8"}},
    // Blocks of different sizes above.
    LayoutCase{"-r---r--r", P::Above, 0, {"0 1", "2 3 4 5", "6 7 8"}},
    // Centred blocks of three.
    LayoutCase{"-r--r--r-", P::Around, 1, {"0 1 2", "3 4 5", "6 7 8"}},
    // Centred blocks of five.
    LayoutCase{"--r----r--", P::Around, 2, {"0 1 2 3 4", "5 6 7 8 9"}},
    // Blocks below: the reading's own rule stays.
    LayoutCase{"r--r--r--", P::Below, 0, {}},
    LayoutCase{"rr-r", P::Below, 0, {}},
    // A line over the first row of a table whose blocks run on below it
    // (a sub-heading): the gaps hold too few lines for blocks around.
    LayoutCase{"-r-r-r-", P::Below, 0, {}},
    // Lines above the first row but rows without any line above them.
    LayoutCase{"--rr--r", P::Below, 0, {}},
    LayoutCase{"--r", P::Below, 0, {}}, LayoutCase{"", P::Below, 0, {}}));

class DescriptionBlockStatements : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        TDateHelper::ResetToStartState();
        TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
    }
    void TearDown() override
    {
        qDeleteAll(found);
        ResetParserState();
        TDateHelper::ResetToStartState();
    }
    TTransactionList found;
};

// Every block starts with one of these words and holds no other's: a block
// glued to its neighbour's holds two, a block cut apart none.
TEST_P(DescriptionBlockStatements, GiveEachRowItsWholeBlock)
{
    const QStringList kinds {u"CARD PURCHASE"_qs, u"DIRECT DEBIT"_qs, u"STANDING ORDER"_qs,
        u"CASH WITHDRAWAL"_qs, u"CREDIT TRANSFER"_qs, u"INWARD PAYMENT"_qs};
    // Each block's last line: a reference, a terminal, a mandate.
    const QRegularExpression lastLine(u"((MANDATE|REF|TERMINAL|PAYROLL|ORDER) \\d+|CARD 0412)$"_qs);
    TPDFStatementParser parser;
    parser.Parse(testpaths::dataFile(QString::fromLatin1(GetParam()) + u".pdf"_qs), found);
    ASSERT_EQ(found.size(), 15);
    for (const TParsedTransaction* t : found) {
        int named = 0;
        for (const QString& kind : kinds)
            named += t->Memo().count(kind);
        EXPECT_EQ(named, 1) << qPrintable(t->Memo());
        EXPECT_TRUE(lastLine.match(t->Memo()).hasMatch())
            << "the block does not end with its last line: " << qPrintable(t->Memo());
    }
}

INSTANTIATE_TEST_SUITE_P(Placements, DescriptionBlockStatements,
    ::testing::Values("elmstead_above_2024_04", "fallowmere_centred_2024_05", "gorsebrook_below_2024_06"));

}  // namespace
