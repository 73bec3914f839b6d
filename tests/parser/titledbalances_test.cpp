// Balances printed under the column titles of a summary box.

#include "common/testpaths.h"
#include "parser/statementparser.h"
#include "parser/summarybalances.h"
#include "parser/titledbalances.h"
#include "pdftext/pdf2extractor.h"
#include "pdftext/textpage.h"

#include <gtest/gtest.h>

namespace {

TEST(TitledBalances, AreReadUnderTheirStackedTitles)
{
    // "BEGINNING" over "BALANCE" and "ENDING" over "BALANCE", the values on
    // the line below; the running balance column is titled "Balance" alone.
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(QStringLiteral("bramblewood_checking_2023_09.pdf")), pages);
    ASSERT_FALSE(pages.empty());
    const TTitledBalances titled = FindBalancesUnderTitles(*pages.front());
    EXPECT_DOUBLE_EQ(titled.opening.value_or(0), 318.40);
    EXPECT_DOUBLE_EQ(titled.closing.value_or(0), 898.31);
    const TSummaryBalances summary = FindSummaryBalances(pages);
    EXPECT_DOUBLE_EQ(summary.opening.value_or(0), 318.40);
    EXPECT_DOUBLE_EQ(summary.closing.value_or(0), 898.31);
}

TEST(TitledBalances, LabelsWithTheirValueBesideThemAreNoTitles)
{
    // A summary box of labels and values side by side, a table whose
    // running balance column is titled "Balance" and whose first row is the
    // beginning balance: no value stands under a balance title.
    TPageList pages;
    TPDF2Extractor::Process(testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")), pages);
    ASSERT_FALSE(pages.empty());
    const TTitledBalances titled = FindBalancesUnderTitles(*pages.front());
    EXPECT_FALSE(titled.opening);
    EXPECT_FALSE(titled.closing);
}

}  // namespace
