// The reader by geometry: titles read as whole words, runs given to the
// column they stand in, tables that end where their rows end, and the
// reading the printed balances prove. Pages are built from runs as a
// statement's producer places them (points, Top on the baseline).

#include "model/parsedtransaction.h"
#include "parser/labelledbalances.h"
#include "parser/readingchooser.h"
#include "parser/statementparser.h"
#include "parser/tablereading.h"
#include "parser/titlewords.h"
#include "pagesfixture.h"
#include "parsertestsupport.h"
#include "pdftext/textpage.h"
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

struct TTitleCase {
    const char* title;
    TTitleRole role;
};

class TitleWordsTest : public ::testing::TestWithParam<TTitleCase> {};

TEST_P(TitleWordsTest, NamesARoleByWholeWords)
{
    const TTitleCase& c = GetParam();
    EXPECT_EQ(TitleRoleOfWords(QString::fromUtf8(c.title)), c.role) << c.title;
}

INSTANTIATE_TEST_SUITE_P(Titles, TitleWordsTest, ::testing::Values(
    // A part of a word names nothing: details are no date, information no money.
    TTitleCase {"Transaction Details", TTitleRole::Description},
    TTitleCase {"Additional Information", TTitleRole::None},
    TTitleCase {"Updated", TTitleRole::None},
    // Plurals, abbreviations and glued titles are folded.
    TTitleCase {"Withdrawals", TTitleRole::Debit}, TTitleCase {"Debit Amt", TTitleRole::Debit},
    TTitleCase {"Credit Amt", TTitleRole::Credit}, TTitleCase {"TransDate", TTitleRole::BookingDate},
    TTitleCase {"Value Date", TTitleRole::ValueDate}, TTitleCase {"ValueDate", TTitleRole::ValueDate},
    TTitleCase {"AMOUNT($)", TTitleRole::Amount}, TTitleCase {"Money in", TTitleRole::Credit},
    TTitleCase {"Money out", TTitleRole::Debit}, TTitleCase {"£ Balance", TTitleRole::Balance},
    // Other languages, accents dropped.
    TTitleCase {"Buchung / Verwendungszweck", TTitleRole::Description},
    TTitleCase {"Soll", TTitleRole::Debit}, TTitleCase {"Débit", TTitleRole::Debit},
    TTitleCase {"Wert", TTitleRole::ValueDate}));

TEST(TitleWordsPairs, PaymentsBesideReceiptsIsMoneyOut)
{
    const std::vector<TTitleRole> paired = TitleRolesOfRow({u"Date"_qs, u"Payments"_qs, u"Receipts"_qs});
    EXPECT_EQ(paired[1], TTitleRole::Debit);
    // Alone, 'Payments' may be a card's money in: no role is guessed.
    EXPECT_EQ(TitleRolesOfRow({u"Date"_qs, u"Payments"_qs})[1], TTitleRole::None);
}

using TableReadingTest = PagesFixture;

// Date, description, a column whose title no list knows, money in, money
// out, balance: the unknown column shifts nothing, a figure standing a
// little left of its title is still that column's, a description's second
// line joins its row, and the box of totals under the table ends it.
void addTitledTable(TPage& page)
{
    AddRun(page, {"Date", 40, 100, 20});
    AddRun(page, {"Description", 90, 100, 50});
    AddRun(page, {"Channel", 250, 100, 35});
    AddRun(page, {"Money in", 330, 100, 35});
    AddRun(page, {"Money out", 390, 100, 40});
    AddRun(page, {"Balance", 460, 100, 35});
    for (const TRun& run : std::initializer_list<TRun> {
             {"Opening balance", 90, 112, 70}, {"1,000.00", 458, 112, 37},
             {"3rd Mar", 40, 124, 30}, {"Card purchase at", 90, 124, 70}, {"Corner shop", 90, 134, 50},
             {"POS", 255, 124, 15}, {"25.50", 398, 124, 24}, {"974.50", 466, 124, 29},
             {"12th Mar", 40, 146, 30}, {"Salary", 90, 146, 30}, {"BACS", 255, 146, 20},
             {"1,500.00", 318, 146, 37}, {"2,474.50", 458, 146, 37},
             {"Totals this page", 330, 170, 80}, {"1,500.00", 318, 182, 37}, {"25.50", 398, 182, 24}}) {
        AddRun(page, run);
    }
}

TEST_F(TableReadingTest, GivesEachRunTheColumnItStandsIn)
{
    addTitledTable(newPage());
    const std::vector<TReadTable> tables = ReadTables(pages);
    ASSERT_EQ(tables.size(), 1U);
    const std::vector<TReadRow>& rows = tables[0].rows;
    ASSERT_EQ(rows.size(), 3U);

    EXPECT_EQ(rows[0].balanceKind, TBalanceLineKind::Opening);
    ASSERT_TRUE(rows[0].balance.has_value());
    EXPECT_DOUBLE_EQ(rows[0].balance->value, 1000);

    EXPECT_EQ(std::floor(rows[1].date), EncodeDate(2020, 3, 3));
    ASSERT_TRUE(rows[1].debit.has_value());
    EXPECT_DOUBLE_EQ(rows[1].debit->value, 25.50);
    EXPECT_FALSE(rows[1].credit.has_value());
    EXPECT_DOUBLE_EQ(rows[1].balance->value, 974.50);
    EXPECT_TRUE(rows[1].description.contains(u"Corner shop"_qs)) << rows[1].description.toStdString();

    EXPECT_EQ(std::floor(rows[2].date), EncodeDate(2020, 3, 12));
    ASSERT_TRUE(rows[2].credit.has_value());
    EXPECT_DOUBLE_EQ(rows[2].credit->value, 1500);
    EXPECT_FALSE(rows[2].debit.has_value());
    EXPECT_DOUBLE_EQ(rows[2].balance->value, 2474.50);
}

TEST_F(TableReadingTest, TheBalancesProveTheReading)
{
    addTitledTable(newPage());
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -25.50);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), 1500);
}

TEST_F(TableReadingTest, TitlesStackedOverTwoLinesAndRowsOfTheNextPage)
{
    TPage& first = newPage();
    add(first, {{"Transaction", 40, 90, 50}, {"Posting", 100, 90, 35}, {"Date", 40, 100, 20},
                   {"Date", 100, 100, 20}, {"Activity Description", 160, 100, 90}, {"Amount", 420, 100, 35},
                   {"01/03", 40, 112, 25}, {"02/03", 100, 112, 25}, {"Bakery", 160, 112, 30},
                   {"12.00", 430, 112, 25}});
    TPage& second = newPage();
    add(second, {{"03/03", 40, 60, 25}, {"04/03", 100, 60, 25}, {"Books", 160, 60, 30},
                    {"-40.00", 425, 60, 30}});
    const std::vector<TReadTable> tables = ReadTables(pages);
    ASSERT_EQ(tables.size(), 1U);
    ASSERT_EQ(tables[0].rows.size(), 2U);
    // The posting date dates the row, the transaction date beside it is
    // the day of purchase.
    EXPECT_EQ(std::floor(tables[0].rows[0].date), EncodeDate(2020, 3, 2));
    EXPECT_EQ(std::floor(tables[0].rows[1].date), EncodeDate(2020, 3, 4));
    EXPECT_EQ(tables[0].rows[1].userDateDays, -1);
    EXPECT_DOUBLE_EQ(tables[0].rows[1].amount->value, -40);
}

TEST_F(TableReadingTest, NewestFirstRowsAreChainedInDateOrder)
{
    TPage& page = newPage();
    add(page, {{"Date", 40, 100, 20}, {"Details", 90, 100, 40}, {"Amount", 330, 100, 35},
                  {"Balance", 420, 100, 35},
                  {"20/03", 40, 112, 25}, {"Refund", 90, 112, 30}, {"5.00", 340, 112, 20}, {"75.00", 425, 112, 25},
                  {"10/03", 40, 124, 25}, {"Fuel", 90, 124, 30}, {"-30.00", 335, 124, 25}, {"70.00", 425, 124, 25},
                  {"01/03", 40, 136, 25}, {"Deposit", 90, 136, 30}, {"100.00", 335, 136, 25},
                  {"100.00", 425, 136, 25}});
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
    ASSERT_EQ(transactions.size(), 3);
    EXPECT_EQ(std::floor(transactions[0]->Date()), EncodeDate(2020, 3, 1));
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), 100);
    EXPECT_DOUBLE_EQ(transactions[2]->Amount(), 5);
}

// Sections whose heading says which way the money goes, each with its own
// title row and a totals line, and a table of day-end balances: the
// balances of the summary prove the signs the headings give.
TEST_F(TableReadingTest, HeadingsGiveUnsignedAmountsTheirWay)
{
    TPage& page = newPage();
    add(page, {{"Beginning Balance", 40, 60, 80}, {"$1,000.00", 400, 60, 45},
                  {"Ending Balance", 40, 72, 70}, {"$1,170.00", 400, 72, 45},
                  {"DEPOSITS AND ADDITIONS", 40, 100, 150, 18}, {"DATE", 40, 116, 20, 9},
                  {"DESCRIPTION", 100, 116, 50, 9}, {"AMOUNT", 420, 116, 30, 9},
                  {"03/01", 40, 128, 22}, {"Deposit", 100, 128, 35}, {"$300.00", 415, 128, 35},
                  {"Total Deposits and Additions", 40, 140, 120}, {"$300.00", 415, 140, 35},
                  {"CHECKS PAID", 40, 170, 90, 18}, {"DATE", 300, 180, 20, 9},
                  {"CHECK NUMBER", 40, 189, 55, 9}, {"DESCRIPTION", 100, 189, 50, 9}, {"PAID", 300, 189, 20, 9},
                  {"AMOUNT", 420, 189, 30, 9}, {"1042", 40, 201, 20}, {"03/05", 300, 201, 22},
                  {"$130.00", 415, 201, 35}, {"Total Checks Paid", 40, 213, 80}, {"$130.00", 415, 213, 35},
                  {"DAILY ENDING BALANCE", 40, 250, 150, 18}, {"DATE", 40, 266, 20, 9},
                  {"AMOUNT", 150, 266, 30, 9}, {"DATE", 250, 266, 20, 9}, {"AMOUNT", 420, 266, 30, 9},
                  {"03/01", 40, 278, 22}, {"1,300.00", 140, 278, 40}, {"03/05", 250, 278, 22},
                  {"1,170.00", 410, 278, 40}});
    TSummaryBalances summary;
    summary.opening = 1000;
    summary.closing = 1170;
    const TGeometricReading reading = ReadByGeometry(pages, false, summary, {}, transactions);
    EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), 300);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), -130);
    EXPECT_EQ(std::floor(transactions[1]->Date()), EncodeDate(2020, 5, 3));
}

TEST_F(TableReadingTest, ATitleRowWithoutDatedRowsIsNoTable)
{
    // A price list: titles of money, no dates, no rows with dates.
    add(newPage(), {{"Date", 40, 100, 20}, {"Service", 90, 100, 40}, {"Fee", 330, 100, 20},
                       {"Amount", 400, 100, 35}, {"Transfer", 90, 112, 40}, {"2.50", 410, 112, 20}});
    EXPECT_TRUE(ReadTables(pages).empty());
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.rows, 0);
    EXPECT_TRUE(transactions.isEmpty());
}

TEST_F(TableReadingTest, ABoxOfAveragesIsNoTable)
{
    // The month's average balance, dated and titled like the list below it:
    // a figure about the account, no transaction.
    add(newPage(), {{"Date", 48, 100, 17}, {"Average balance for the month", 108, 100, 115}, {"Amount", 521, 100, 30},
                       {"11th Mar", 48, 112, 31}, {"Average credit balance", 108, 112, 83}, {"2,856.69", 515, 112, 35},
                       {"Date", 48, 150, 15}, {"Description", 96, 150, 37}, {"Money in", 420, 150, 29},
                       {"Money out", 466, 150, 35}, {"Balance", 528, 150, 24},
                       {"12th Feb", 48, 162, 28}, {"Balance brought forward", 96, 162, 100}, {"2,937.11", 524, 162, 27},
                       {"15th Feb", 48, 174, 28}, {"Card payment", 96, 174, 60}, {"32.56", 484, 174, 17},
                       {"2,904.55", 525, 174, 27},
                       {"16th Feb", 48, 186, 28}, {"Giro credit", 96, 186, 60}, {"375.90", 429, 186, 21},
                       {"3,280.45", 525, 186, 27}});
    const TGeometricReading reading = ReadByGeometry(pages, false, {}, {}, transactions);
    EXPECT_EQ(reading.proof.verdict, TProofVerdict::Proven);
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -32.56);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), 375.90);
}

// Checks paid, their numbers masked and a mark beside one read as a digit:
// a walk that takes the totals line for a row of no words gives way to the
// reading by geometry that every total proves.
TEST_F(TableReadingTest, AWalkRowOfNoWordsGivesWayToTheProvenReading)
{
    TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
    TPage& first = newPage();
    add(first, {{"CHASE", 41, 57, 92, 18}, {"DATE", 41, 530, 19, 8}, {"AMOUNT", 507, 530, 30, 8},
                    {"04/03", 41, 542, 22, 9}});
    const char* deposits[] = {"1,200.00", "2,450.00", "310.00", "95.50", "700.00"};
    int top = 542;
    for (const char* amount : deposits) {
        add(first, {{"Deposit", 104, top, 30, 8}, {amount, 500, top, 38, 8}});
        top += 12;
    }
    add(first, {{"$4,755.50", 489, top, 49, 8}, {"Total Deposits and Additions", 41, top + 1, 124, 8}});
    add(newPage(), {{"CHECKS PAID", 35, 106, 106, 15}, {"DATE", 414, 125, 18, 8}, {"DESCRIPTION", 128, 134, 47, 8},
                       {"PAID", 414, 134, 16, 8}, {"AMOUNT:", 508, 134, 32, 8},
                       {"4", 70, 147, 5, 8}, {"04/15", 414, 147, 22, 8}, {"$612.40", 498, 147, 39, 8},
                       {"XXXX", 35, 159, 22, 8}, {"04/09", 414, 159, 22, 8}, {"1,083.15", 504, 159, 34, 8},
                       {"Total Checks Paid", 35, 173, 75, 8}, {"$1,695.55", 497, 173, 41, 8}});
    TPDFStatementParser parser;
    parser.ParsePages(pages, transactions);
    ASSERT_EQ(transactions.size(), 7);
    EXPECT_DOUBLE_EQ(transactions[5]->Amount(), -612.40);
    EXPECT_DOUBLE_EQ(transactions[6]->Amount(), -1083.15);
}

TEST_F(TableReadingTest, BalancesAndTotalsUnderTheirLabels)
{
    add(newPage(), {{"Alter Kontostand", 390, 100, 60}, {"+ 2,853.82", 500, 112, 40},
                       {"Summe Zahlungseingänge", 390, 200, 90}, {"+ 4,764.70", 500, 212, 40},
                       {"Summe Zahlungsausgänge", 390, 230, 90}, {"- 2,304.47", 500, 242, 40},
                       {"Neuer Kontostand", 390, 260, 60}, {"EUR", 300, 272, 20}, {"+ 5,314.05", 500, 272, 40}});
    const TLabelledBalances found = FindLabelledBalances(pages);
    ASSERT_TRUE(found.balances.opening.has_value());
    EXPECT_DOUBLE_EQ(*found.balances.opening, 2853.82);
    ASSERT_TRUE(found.balances.closing.has_value());
    EXPECT_DOUBLE_EQ(*found.balances.closing, 5314.05);
    ASSERT_TRUE(found.totalIn.has_value());
    EXPECT_DOUBLE_EQ(*found.totalIn, 4764.70);
    ASSERT_TRUE(found.totalOut.has_value());
    EXPECT_DOUBLE_EQ(*found.totalOut, 2304.47);
}

}  // namespace
