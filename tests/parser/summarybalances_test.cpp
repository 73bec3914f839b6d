// Opening and closing balances printed in a statement's summary box.

#include "model/statementbalances.h"
#include "parser/summarybalances.h"
#include "parsertestsupport.h"
#include "textvalues/formatsettings.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Tests two steps: FindSummaryBalances reads the opening and closing amounts printed beside
// balance labels on the pages, and AddSummaryBalances turns them into balance lines in account
// sign. Each test either builds its own pages through page() and AddRun or fills a
// TStatementBalances by hand. SetUp and TearDown bracket every test with StartParserTestState and
// EndParserTestState.
class SummaryBalances : public ::testing::Test {
protected:
    void SetUp() override { StartParserTestState(); }
    void TearDown() override { EndParserTestState(); }

    // Appends a fresh page numbered by its position from 1; the unique_ptr keeps the returned
    // reference valid when later pages are added.
    TPage& page()
    {
        pages.push_back(std::make_unique<TPage>());
        pages.back()->Number = static_cast<int>(pages.size());
        return *pages.back();
    }

    TPageList pages;
    ScopedFormatSettings m_format {QLocale(QLocale::English, QLocale::UnitedStates)};
};

TEST_F(SummaryBalances, ReadTheAmountAfterTheLabelOnItsLine)
{
    TPage& first = page();
    // Runs are {text, left, top, width}: this title's amount sits on the line below (top 116), not
    // on its own line.
    AddRun(first, {"DAILY ENDING BALANCE", 40, 100, 120});  // a title: its amounts are on other lines
    AddRun(first, {"01/30", 44, 116});
    AddRun(first, {"$5,768.42", 132, 116});
    AddRun(first, {"Previous Balance", 346, 128, 62});
    AddRun(first, {"$1,204.55", 530, 128, 35});
    AddRun(first, {"$9.99", 600, 128, 35});  // further right: not the label's amount
    AddRun(first, {"New Balance", 346, 176, 47});
    // One point lower than its label at 176, yet still read as that label's amount.
    AddRun(first, {"$4,286.96", 530, 177, 35});
    const TSummaryBalances summary = FindSummaryBalances(pages);
    EXPECT_DOUBLE_EQ(summary.opening.value_or(0), 1204.55);
    EXPECT_DOUBLE_EQ(summary.closing.value_or(0), 4286.96);

    // A card's amount owed is negative in account sign.
    TStatementBalances balances;
    // With 27 rows and a card account, the opening is placed after row 0 and the closing after row
    // 27, and both are negated.
    AddSummaryBalances(summary, 27, true, balances);
    ASSERT_EQ(balances.lines.size(), 2U);
    EXPECT_EQ(balances.lines[0].afterRow, 0);
    EXPECT_DOUBLE_EQ(balances.lines[0].value, -1204.55);
    EXPECT_EQ(balances.lines[1].afterRow, 27);
    EXPECT_DOUBLE_EQ(balances.Closing().value_or(0), -4286.96);
}

// Balances already found among the rows, after rows 0 and 3, are kept: the summary's 100 and 400
// neither replace them nor add lines.
TEST_F(SummaryBalances, GiveWayToTheBalancesAmongTheRows)
{
    TStatementBalances balances;
    balances.lines = {{0, 10}, {3, 40, true}};
    AddSummaryBalances({100.0, 400.0}, 3, false, balances);
    ASSERT_EQ(balances.lines.size(), 2U);
    EXPECT_DOUBLE_EQ(balances.lines[0].value, 10);
    EXPECT_DOUBLE_EQ(balances.lines[1].value, 40);
}

// A CR or DR mark after the amount gives the sign; what the sign means differs between a bank
// account and a card.
TEST_F(SummaryBalances, AMarkGivesTheSignOfABankAccountsBalance)
{
    TPage& first = page();
    AddRun(first, {"Opening balance:", 40, 100, 80});
    AddRun(first, {"$5,000.00 CR", 200, 100, 60});
    AddRun(first, {"Closing balance:", 40, 112, 80});
    AddRun(first, {"$312.40 DR", 200, 112, 60});
    const TSummaryBalances summary = FindSummaryBalances(pages);

    // On a bank account a credit is money the customer has.
    TStatementBalances bank;
    AddSummaryBalances(summary, 4, false, bank);
    ASSERT_EQ(bank.lines.size(), 2U);
    EXPECT_DOUBLE_EQ(bank.lines[0].value, 5000);
    EXPECT_DOUBLE_EQ(bank.Closing().value_or(0), -312.40);

    // On a card a credit balance is owed to the customer: as before.
    TStatementBalances card;
    // On a card the lines are the summary's values negated, as in the first test.
    AddSummaryBalances(summary, 4, true, card);
    ASSERT_EQ(card.lines.size(), 2U);
    EXPECT_DOUBLE_EQ(card.lines[0].value, -summary.opening.value_or(0));
    EXPECT_DOUBLE_EQ(card.Closing().value_or(0), -summary.closing.value_or(0));
}

// A label with no number on its line gives no opening, and an empty page list gives no closing.
TEST_F(SummaryBalances, ALabelWithoutAnAmountGivesNothing)
{
    TPage& first = page();
    AddRun(first, {"Opening balance", 40, 100, 80});
    AddRun(first, {"see overleaf", 200, 100, 60});
    EXPECT_FALSE(FindSummaryBalances(pages).opening);
    EXPECT_FALSE(FindSummaryBalances({}).closing);
}

}  // namespace
