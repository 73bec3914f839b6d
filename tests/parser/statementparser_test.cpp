/*
 * Tests TPDFStatementParser through DriverFixture, covering FlushTable, which closes the current
 * table and opens a new one, and Run, which walks whole pages into transactions. The FlushTable
 * tests set up the fixture's single complete table, flush it, and compare the new current table
 * with the old one. The bank cases set the global CurrentBankCode first, because which header and
 * flags carry over depends on it. RunTest builds pages of positioned text runs, runs a fresh
 * parser, and checks the memos and amounts of the resulting transactions.
 */
#include "driverfixture.h"

#include "model/parsedtransaction.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

class FlushTableTest : public DriverFixture {
protected:
    // The table current before any flush; index 0 stays valid because each flush appends.
    TCompleteTable& old() const { return *parser->CompleteTables()[0]; }
    void giveOldAHeader() { setHeader({{"Date", 10, 80}, {"Description", 60, 80}, {"Amount", 300, 80}}); }
    // One empty line is enough for the old table to count as having rows.
    void giveOldALine() { old().Lines.push_back(std::make_unique<TLine>()); }
};

TEST_F(FlushTableTest, NewTableIsCurrentAndLast)
{
    // The arguments are keepheader, the new table's title and keepskip.
    parser->FlushTable(false, QStringLiteral("DEPOSITS"), false);
    ASSERT_EQ(parser->CompleteTables().size(), 2u);
    EXPECT_EQ(parser->CurrentTable(), parser->CompleteTables().back().get());
    EXPECT_EQ(table().HeaderText, QStringLiteral("DEPOSITS"));
    EXPECT_TRUE(table().LastDate.isEmpty());
}

TEST_F(FlushTableTest, CarriesFlagsAndPeriod)
{
    old().debits = true;
    old().checks = true;
    old().skip = true;
    old().fromdate = date(2016, 12, 15);
    old().todate = date(2017, 1, 14);
    parser->FlushTable(true, QStringLiteral("x"), false);
    EXPECT_TRUE(table().debits);
    EXPECT_TRUE(table().checks);
    EXPECT_FALSE(table().skip);  // only with keepskip
    EXPECT_EQ(table().fromdate, date(2016, 12, 15));
    EXPECT_EQ(table().todate, date(2017, 1, 14));

    // This flush first makes a fresh current table whose skip is set on its own, so the next check
    // tests only the third argument.
    parser->FlushTable(true, QStringLiteral("x"), false);
    parser->CurrentTable()->skip = true;
    parser->FlushTable(true, QStringLiteral("x"), true);
    EXPECT_TRUE(table().skip);
}

// The kept header shares the old table's title runs (the pointers compare equal), and they are
// moved to top 0 so they lie above every run on any page.
TEST_F(FlushTableTest, KeptHeaderIsSharedAndLiesAboveEveryRun)
{
    giveOldAHeader();
    parser->FlushTable(true, QString(), false);
    ASSERT_EQ(table().Header->Texts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table().Header->Texts[i], old().Header->Texts[i]);
        EXPECT_EQ(table().Header->Texts[i]->Top, 0);
    }
    EXPECT_EQ(table().Header->Top, 0);
    EXPECT_TRUE(table().HeaderFound());
}

// Neither the header nor a title is kept, so the header and all four flags are cleared even though
// the old table has rows.
TEST_F(FlushTableTest, WithoutKeepingNorTitleTheSectionEnds)
{
    giveOldAHeader();
    old().debits = true;
    old().credits = true;
    old().alltransactions = true;
    giveOldALine();
    old().checks = true;
    parser->FlushTable(false, QString(), true);
    EXPECT_FALSE(table().HeaderFound());
    EXPECT_FALSE(table().debits);
    EXPECT_FALSE(table().credits);
    EXPECT_FALSE(table().alltransactions);
    EXPECT_FALSE(table().checks);
}

// With no lines in the old table, alltransactions is cleared on both tables; once the current
// table holds a line, the mark carries over.
TEST_F(FlushTableTest, ActivityMarkOfAnEmptyTableIsDropped)
{
    old().alltransactions = true;
    parser->FlushTable(true, QStringLiteral("x"), false);
    EXPECT_FALSE(old().alltransactions);
    EXPECT_FALSE(table().alltransactions);

    table().alltransactions = true;
    table().Lines.push_back(std::make_unique<TLine>());
    parser->FlushTable(true, QStringLiteral("x"), false);
    EXPECT_TRUE(table().alltransactions);
}

// One bank's rule: its code, the flush arguments, whether the old table has rows, and what the new
// table must keep.
struct TBankFlush {
    int bank;
    bool keepheader;
    const char* title;
    bool oldHasLines;
    bool headerKept;
    bool directionKept;  // debits and credits
    bool checksKept;
};

class FlushTableBanks : public FlushTableTest, public ::testing::WithParamInterface<TBankFlush> {};

TEST_P(FlushTableBanks, LayoutRules)
{
    const TBankFlush& c = GetParam();
    CurrentBankCode = c.bank;
    giveOldAHeader();
    old().debits = true;
    old().credits = true;
    old().checks = true;
    if (c.oldHasLines)
        giveOldALine();
    parser->FlushTable(c.keepheader, QString::fromUtf8(c.title), false);
    EXPECT_EQ(table().HeaderFound(), c.headerKept) << c.bank;
    EXPECT_EQ(table().debits, c.directionKept) << c.bank;
    EXPECT_EQ(table().credits, c.directionKept) << c.bank;
    EXPECT_EQ(table().checks, c.checksKept) << c.bank;
}

// Bank 0 keeps everything. The other codes show bank-dependent exceptions; for example, code 15
// keeps the header after rows but clears debits and credits while keeping checks.
INSTANTIATE_TEST_SUITE_P(Banks, FlushTableBanks,
    ::testing::Values(TBankFlush {0, true, "", true, true, true, true},
        TBankFlush {17, true, "T", true, false, true, true},   // never keeps the header
        TBankFlush {24, true, "", true, false, false, false},  // no title: no header, flags cleared
        TBankFlush {24, true, "T", true, true, false, false},  // flags cleared all the same
        TBankFlush {25, true, "T", false, true, false, false},
        TBankFlush {26, true, "T", true, true, false, false},
        TBankFlush {27, true, "", true, false, false, false},
        TBankFlush {27, true, "T", true, true, true, true},
        TBankFlush {15, true, "T", true, true, false, true},   // kept header after rows: no direction
        TBankFlush {20, true, "T", false, true, true, true},   // ... only after rows
        TBankFlush {21, false, "T", true, false, true, true})); // ... only with the header kept

// The whole walk over pages made in the test.
class RunTest : public DriverFixture {
protected:
    void TearDown() override
    {
        // The list owns its raw pointers, so they are deleted here before the fixture tears down.
        qDeleteAll(transactions);
        transactions.clear();
        DriverFixture::TearDown();
    }

    TPage& newPage()
    {
        pages.push_back(std::make_unique<TPage>());
        // Page numbers start at 1 and follow the order in which pages are added.
        pages.back()->Number = static_cast<int>(pages.size());
        return *pages.back();
    }
    // A row places its date at left 50, its text at 100 with width 80, and its amount at 305, just
    // right of the "Amount" title at 300, so each lands in its header's column.
    static void addRow(TPage& target, int top, const char* date, const char* text, const char* amount)
    {
        add(target, {date, 50, top});
        add(target, {text, 100, top, 80});
        add(target, {amount, 305, top});
    }
    static void addHeader(TPage& target, int top)
    {
        add(target, {"Date", 50, top});
        add(target, {"Description", 100, top, 80});
        add(target, {"Amount", 300, top, 40});
    }
    void run()
    {
        // Each call makes a new parser; the transaction list is not cleared, so results add up
        // across calls.
        parser = std::make_unique<TPDFStatementParser>();
        parser->Run(pages, transactions);
    }
    QStringList memos() const
    {
        QStringList list;
        for (const TParsedTransaction* t : transactions)
            list << t->Memo();
        return list;
    }

    TPageList pages;
    TTransactionList transactions;
};

TEST_F(RunTest, NoPagesOrEmptyPagesGiveNothing)
{
    // Runs first with no pages and then with two blank pages.
    run();
    EXPECT_TRUE(transactions.isEmpty());
    newPage();
    newPage();
    run();
    EXPECT_TRUE(transactions.isEmpty());
}

TEST_F(RunTest, SecondRunStartsFromNoTable)
{
    TPage& first = newPage();
    addHeader(first, 80);
    addRow(first, 100, "01/05/2023", "COFFEE SHOP", "-12.50");
    run();
    pages.clear();  // the first run's tables now refer to freed runs
    TPage& second = newPage();
    addRow(second, 100, "01/06/2023", "BOOK STORE", "-20.00");
    // The same parser runs again on page 2's headerless row without reaching into the first run's
    // table, and its memo is appended to the list.
    parser->Run(pages, transactions);
    EXPECT_EQ(memos(), (QStringList {"COFFEE SHOP", "BOOK STORE"}));
}

TEST_F(RunTest, OnePageStatement)
{
    TPage& p = newPage();
    add(p, {"Statement period 01/01/2023 to 01/31/2023", 50, 40, 200});
    addHeader(p, 80);
    // The period line supplies 2023, so the yearless "01/05" becomes 5 January 2023.
    addRow(p, 100, "01/05", "COFFEE SHOP", "-12.50");
    addRow(p, 115, "01/06", "BOOK STORE", "-20.00");
    run();
    ASSERT_EQ(transactions.size(), 2);
    // Each transaction's date is its day plus kOneOClockPm.
    EXPECT_EQ(transactions[0]->Date(), date(2023, 1, 5) + kOneOClockPm);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), -20);
    EXPECT_EQ(TDateHelper::StatementYear(), 2023);  // stays after the run
}

TEST_F(RunTest, HeaderRepeatedOnPageTwoOpensANewTable)
{
    TPage& first = newPage();
    add(first, {"WITHDRAWALS", 50, 60, 80});
    addHeader(first, 80);
    // Under the "WITHDRAWALS" title a positive 12.50 becomes -12.5, and the table opened by page
    // 2's repeated header keeps that direction.
    addRow(first, 100, "01/05/2023", "COFFEE SHOP", "12.50");
    TPage& second = newPage();
    addHeader(second, 40);
    addRow(second, 60, "01/07/2023", "BAKERY", "3.10");
    run();
    ASSERT_EQ(transactions.size(), 2);
    // The withdrawals section goes on under the repeated header.
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -12.5);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), -3.1);
    const auto& tables = parser->CompleteTables();
    // The first table still holds its one row, its title and the debits flag after the second
    // table opens.
    EXPECT_TRUE(std::any_of(tables.begin(), tables.end(),
        [](const std::unique_ptr<TCompleteTable>& t) { return t->Lines.size() == 1 && t->HeaderText == "WITHDRAWALS" && t->debits; }));
}

TEST_F(RunTest, RunningHeadOfPageTwoKeepsTheSection)
{
    TPage& first = newPage();
    add(first, {"WITHDRAWALS", 50, 60, 80});
    addHeader(first, 80);
    addRow(first, 100, "01/05/2023", "COFFEE SHOP", "12.50");
    TPage& second = newPage();
    // The account line above page 2's header is a running head and keeps the withdrawals section;
    // the same line below the rows ends it, so the later 1.10 stays positive.
    add(second, {"Account Number: 000912774306", 50, 20, 150});
    addHeader(second, 40);
    addRow(second, 60, "01/07/2023", "BAKERY", "3.10");
    add(second, {"Account Number: 000912774306", 50, 100, 150});
    add(second, {"01/08/2023", 50, 120});
    add(second, {"Interest", 100, 120, 80});
    add(second, {"1.10", 305, 120});
    run();
    ASSERT_EQ(transactions.size(), 3);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), -3.1);
    // Below the page's rows the same line ends the section.
    EXPECT_DOUBLE_EQ(transactions[2]->Amount(), 1.1);
}

TEST_F(RunTest, RowsAtTheTopOfPageTwoContinueThePreviousTable)
{
    TPage& first = newPage();
    add(first, {"WITHDRAWALS", 50, 60, 80});
    addHeader(first, 80);
    addRow(first, 100, "01/05/2023", "COFFEE SHOP", "12.50");
    TPage& second = newPage();
    // Page 2 has no header, so its rows join the withdrawals table from page 1.
    addRow(second, 40, "01/07/2023", "BAKERY", "3.10");
    addRow(second, 55, "01/08/2023", "FLORIST", "9.00");
    run();
    EXPECT_EQ(memos(), (QStringList {"COFFEE SHOP", "BAKERY", "FLORIST"}));
    ASSERT_EQ(transactions.size(), 3);
    EXPECT_DOUBLE_EQ(transactions[2]->Amount(), -9);  // the withdrawals section goes on
}

TEST_F(RunTest, SkippedSectionGivesNothing)
{
    TPage& p = newPage();
    addHeader(p, 80);
    addRow(p, 100, "01/05/2023", "COFFEE SHOP", "-12.50");
    // The balance-summary title starts a section whose row gives no transaction.
    add(p, {"DAILY BALANCE SUMMARY", 50, 140, 120});
    addRow(p, 160, "01/06/2023", "BALANCE", "800.00");
    run();
    EXPECT_EQ(memos(), (QStringList {"COFFEE SHOP"}));
}

TEST_F(RunTest, BankAndKindStartAfreshEveryRun)
{
    // Run resets both globals before detection; this page's text yields bank code 0 and kind 1.
    CurrentBankCode = 5;
    StatementKind = 2;
    TPage& p = newPage();
    add(p, {"Harbour checking statement", 50, 40, 150});
    run();
    EXPECT_EQ(CurrentBankCode, 0);
    EXPECT_EQ(StatementKind, 1);
}

TEST_F(RunTest, DayMonthOrderShownByTheStatementDatesTheRows)
{
    TPage& p = newPage();
    addHeader(p, 80);
    addRow(p, 100, "05/01/2023", "COFFEE SHOP", "-12.50");
    // "13/01" can only be day first, so the order is learnt as d/m/y and "05/01" then reads as 5
    // January.
    addRow(p, 115, "13/01/2023", "BOOK STORE", "-20.00");
    run();
    EXPECT_EQ(TDateHelper::PreferredDateFormat(), QStringLiteral("d/m/y"));
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_EQ(DateOf(transactions[0]->Date()), date(2023, 1, 5));
}

TEST_F(RunTest, CardStatementPurchasesAreMoneyOut)
{
    TPage& p = newPage();
    add(p, {"Rewards Visa Signature", 50, 40, 150});
    addHeader(p, 80);
    // Read as a card statement, a purchase of 12.50 comes out as -12.5 and a payment of -100 as
    // +100.
    addRow(p, 100, "01/05/2023", "COFFEE SHOP", "12.50");
    addRow(p, 115, "01/06/2023", "PAYMENT THANK YOU", "-100.00");
    run();
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -12.5);
    EXPECT_DOUBLE_EQ(transactions[1]->Amount(), 100);
}

TEST_F(RunTest, RowsWithoutHeaderBecomeTransactions)
{
    TPage& p = newPage();
    addRow(p, 100, "01/05/2023", "COFFEE SHOP", "-12.50");
    addRow(p, 115, "01/06/2023", "BOOK STORE", "-20.00");
    run();
    EXPECT_EQ(memos(), (QStringList {"COFFEE SHOP", "BOOK STORE"}));
}

// Bad input: the walk must end, and must not crash, whatever the pages hold.
TEST_F(RunTest, HostilePagesEnd)
{
    // Fifty empty runs with zero width and height.
    TPage& empties = newPage();
    for (int i = 0; i < 50; ++i)
        add(empties, {"", 10 * (i % 5), 10 * i, 0, 0});

    TPage& dates = newPage();
    // Three hundred identical dates in a ten-column grid.
    for (int i = 0; i < 300; ++i)
        add(dates, {"01/05", 40 * (i % 10), 12 * (i / 10)});

    TPage& oneColumn = newPage();
    add(oneColumn, {"Amount", 50, 20});
    for (int i = 0; i < 100; ++i)
        add(oneColumn, {"12.50", 50, 40 + 12 * i});

    TPage& titles = newPage();
    // Title words repeated over six columns, so header matching is tried many times.
    for (int i = 0; i < 200; ++i)
        add(titles, {(i % 3 == 0) ? "Date" : (i % 3 == 1) ? "Transaction" : "details", 30 * (i % 6), 11 * (i / 6)});

    TPage& noise = newPage();
    // The fixed seed 7 makes this page the same on every run, so a failure reproduces.
    QRandomGenerator random(7);
    const char* words[] = {"DEC", "31", "-", "TO", "01/31/2017", "12.50", "CR", "Total", "DEPOSITS", "CHECKS",
        "Balance", "forward", "=", "2016", "JAN 05 Coffee", "Check", "#", "", "Amount", "Date"};
    for (int i = 0; i < 3000; ++i) {
        add(noise, {words[random.bounded(20)], static_cast<int>(random.bounded(600)),
            static_cast<int>(random.bounded(800)), static_cast<int>(random.bounded(1, 120)),
            static_cast<int>(random.bounded(1, 20))});
    }
    TPage& extremes = newPage();
    // Positions and sizes at the int limits, together with negative sizes, exercise arithmetic on
    // positions.
    add(extremes, {"Date", std::numeric_limits<int>::max() - 5, std::numeric_limits<int>::min() + 5});
    add(extremes, {"Amount", std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
        std::numeric_limits<int>::max(), std::numeric_limits<int>::max()});
    add(extremes, {"01/05", 0, 0, -5, -5});

    // Only that the walk ends without a crash is checked.
    run();
    SUCCEED();
}

// One hundred fifty pages, each with its own header and 40 rows at 15-unit steps from top 60, must
// give exactly 6000 transactions.
TEST_F(RunTest, LongStatementIsReadInOnePass)
{
    // 150 pages of 40 rows: every row comes out once.
    for (int n = 0; n < 150; ++n) {
        TPage& p = newPage();
        addHeader(p, 40);
        for (int r = 0; r < 40; ++r)
            addRow(p, 60 + 15 * r, "01/05/2023", "COFFEE SHOP", "-1.00");
    }
    run();
    EXPECT_EQ(transactions.size(), 150 * 40);
}

}  // namespace
