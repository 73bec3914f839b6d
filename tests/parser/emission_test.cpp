/*
 * Tests EmitTable on its own: each test builds rows directly in the parser's current table, with
 * each cell under the header column of the same index, and emits them into a transaction list that
 * TearDown deletes. One TEmissionState lives for the whole test and is passed to every emit, so a
 * date carried from one table reaches the next. The cases cover signs from the section, the
 * statement kind, a type column and debit/credit columns, rows dropped as totals, undated or
 * amount-only lines, check numbers, years across a period, and rows shorter or longer than the
 * header.
 */
#include "driverfixture.h"

#include "model/parsedaccount.h"
#include "model/parsedtransaction.h"
#include "parser/emission.h"

namespace {

class EmissionTest : public DriverFixture {
protected:
    void TearDown() override
    {
        qDeleteAll(transactions);
        transactions.clear();
        DriverFixture::TearDown();
    }

    // Create takes value, top, left, height and width in that order, as setHeader passes them.
    // Column k starts at left 10 + 100k and is 60 wide (column 2 spans 210 to 270), so a cell
    // never reaches the next column.
    TTextElement* run(const char* text, int column)
    {
        return parser->Arena().Create(QString::fromUtf8(text), 100, 10 + 100 * column, 10, 60);
    }
    void titles(std::initializer_list<const char*> names)
    {
        table().Header->Clear();
        int column = 0;
        for (const char* name : names)
            table().Header->AddText(run(name, column++));
    }
    // A row whose k-th cell stands under header column k.
    void row(std::initializer_list<const char*> cells)
    {
        auto line = std::make_unique<TLine>();
        int column = 0;
        for (const char* cell : cells)
            line->AddText(run(cell, column++));
        // The table takes the line through the unique_ptr; the runs stay in the parser's arena.
        table().Lines.push_back(std::move(line));
    }
    // The same state is passed to every emit, which lets a date reach rows in a later table.
    void emit() { EmitTable(table(), state, transactions); }

    QList<double> amounts() const
    {
        QList<double> list;
        for (const TParsedTransaction* t : transactions)
            list << t->Amount();
        return list;
    }
    QStringList memos() const
    {
        QStringList list;
        for (const TParsedTransaction* t : transactions)
            list << t->Memo();
        return list;
    }

    TEmissionState state;
    TTransactionList transactions;
};

TEST_F(EmissionTest, OneTransactionPerRowInTheDefaultAccount)
{
    titles({"Date", "Description", "Amount"});
    row({"01/05/2024", "COFFEE SHOP", "-12.50"});
    emit();
    ASSERT_EQ(transactions.size(), 1);
    const TParsedTransaction& t = *transactions[0];
    // Transaction dates carry kOneOClockPm on top of the printed day.
    EXPECT_EQ(t.Date(), date(2024, 1, 5) + kOneOClockPm);
    EXPECT_DOUBLE_EQ(t.Amount(), -12.5);
    EXPECT_EQ(t.Memo(), QStringLiteral("COFFEE SHOP"));
    EXPECT_EQ(t.Payee(), QStringLiteral("COFFEE SHOP"));
    ASSERT_NE(t.Account(), nullptr);
    EXPECT_EQ(t.Account()->AccountLabel(), QStringLiteral("Default"));
}

struct TSignCase {
    const char* name;
    // kind is stored in StatementKind before the rows are emitted; debits and credits are the
    // table's section flags. With kind 2 and no section, 25.00 becomes -25 and -850.00 becomes
    // 850.
    int kind;
    bool debits;
    bool credits;
    std::vector<const char*> amounts;
    QList<double> expected;
};

class EmissionSigns : public EmissionTest, public ::testing::WithParamInterface<TSignCase> {};

TEST_P(EmissionSigns, FollowTheSectionAndTheStatementKind)
{
    const TSignCase& c = GetParam();
    StatementKind = c.kind;
    table().debits = c.debits;
    table().credits = c.credits;
    titles({"Date", "Description", "Amount"});
    for (const char* amount : c.amounts)
        row({"01/05/2024", "SHOP", amount});
    emit();
    EXPECT_EQ(amounts(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EmissionSigns,
    ::testing::Values(
        TSignCase {"SignedAmountsInWithdrawals", 1, true, false, {"25.00", "-10.00"}, {25, -10}},
        TSignCase {"WithdrawalsAreMoneyOut", 1, true, false, {"25.00", "3.00"}, {-25, -3}},
        TSignCase {"WithdrawalPrintedWithCR", 1, true, false, {"25.00 CR"}, {25}},
        TSignCase {"DepositsAreMoneyIn", 1, false, true, {"25.00", "3.00"}, {25, 3}},
        TSignCase {"NoSectionKeepsThePrintedSign", 1, false, false, {"25.00", "3.00"}, {25, 3}},
        TSignCase {"CardPurchasesChangeSign", 2, false, false, {"25.00", "-850.00"}, {-25, 850}},
        TSignCase {"CardPaymentsSectionIsMoneyIn", 2, false, true, {"25.00", "3.00"}, {25, 3}},
        TSignCase {"CardChargesSectionIsMoneyOut", 2, true, false, {"25.00", "3.00"}, {-25, -3}}),
    [](const ::testing::TestParamInfo<TSignCase>& info) { return std::string(info.param.name); });

TEST_F(EmissionTest, DebitAndCreditColumns)
{
    titles({"Date", "Description", "Withdrawals", "Deposits", "Balance"});
    row({"01/05/2024", "SHOP", "10.00", "", "90.00"});
    row({"01/06/2024", "MIXED", "10.00", "4.00", "84.00"});
    row({"01/07/2024", "SALARY", "", "100.00", "184.00"});
    emit();
    // Both columns on one row net out: 10.00 out and 4.00 in on MIXED gives -6.
    EXPECT_EQ(amounts(), (QList<double> {-10, -6, 100}));
    EXPECT_DOUBLE_EQ(transactions[2]->Balance(), 184);
}

TEST_F(EmissionTest, RowsWithoutDateTakeTheLastDate)
{
    titles({"Date", "Description", "Amount"});
    row({"01/05/2024", "SHOP", "-5.00"});
    row({"", "BAKERY", "-3.00"});
    emit();
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_EQ(DateOf(transactions[1]->Date()), date(2024, 1, 5));
}

TEST_F(EmissionTest, CarriedDateCrossesTables)
{
    titles({"Date", "Description", "Amount"});
    row({"01/05/2024", "SHOP", "-5.00"});
    emit();
    // A flush with true starts a new table, and the undated BAKERY row still gets 5 January from
    // the shared state.
    parser->FlushTable(true, QString(), false);
    row({"", "BAKERY", "-3.00"});
    emit();
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_EQ(DateOf(transactions[1]->Date()), date(2024, 1, 5));
}

TEST_F(EmissionTest, DescriptionLineWithoutAmountExtendsThePreviousMemo)
{
    titles({"Date", "Description", "Amount"});
    row({"01/05/2024", "CARD PURCHASE", "-5.00"});
    row({"", "SEATTLE WA", ""});
    emit();
    ASSERT_EQ(transactions.size(), 1);
    EXPECT_EQ(transactions[0]->Memo(), QStringLiteral("CARD PURCHASE SEATTLE WA"));
}

TEST_F(EmissionTest, ContinuationOnlyForTheLineRightAfterATransaction)
{
    titles({"Date", "Description", "Amount"});
    row({"01/05/2024", "CARD PURCHASE", "-5.00"});
    row({"", "SEATTLE WA", ""});
    // Only the first amountless line after a transaction extends its memo; CARD 1234 follows a
    // continuation line, not a transaction, and is dropped.
    row({"", "CARD 1234", ""});
    emit();
    ASSERT_EQ(transactions.size(), 1);
    EXPECT_EQ(transactions[0]->Memo(), QStringLiteral("CARD PURCHASE SEATTLE WA"));
}

struct TDroppedRow {
    const char* description;
    const char* amount;
    bool kept;
};

class EmissionRows : public EmissionTest, public ::testing::WithParamInterface<TDroppedRow> {};

TEST_P(EmissionRows, BalanceAndTotalLinesAreNoTransactions)
{
    titles({"Date", "Description", "Amount"});
    row({"01/05/2024", GetParam().description, GetParam().amount});
    emit();
    // Opening balance, Total deposits, TOTAL and Nil are dropped while Credit balance is kept, so
    // a row is not dropped just because its text holds the word balance.
    EXPECT_EQ(transactions.size(), GetParam().kept ? 1 : 0) << GetParam().description;
}

INSTANTIATE_TEST_SUITE_P(Cases, EmissionRows,
    ::testing::Values(TDroppedRow {"Opening balance", "1,234.56", false},
        TDroppedRow {"Total deposits", "500.00", false}, TDroppedRow {"Credit balance", "12.00", true},
        TDroppedRow {"TOTAL", "12.00", false}, TDroppedRow {"Nil", "12.00", false},
        // A printed 0.00 is a row; a line without any amount is none.
        TDroppedRow {"Coffee", "0.00", true}, TDroppedRow {"Coffee", "", false},
        TDroppedRow {"Coffee", "12.00", true}));

TEST_F(EmissionTest, UndatedRowsAreDropped)
{
    titles({"Date", "Description", "Amount"});
    row({"", "COFFEE", "-5.00"});
    emit();
    EXPECT_TRUE(transactions.isEmpty());
}

TEST_F(EmissionTest, CarriedRowWithOnlyAnAmountIsDropped)
{
    titles({"Date", "Description", "Amount"});
    row({"01/05/2024", "SHOP", "-5.00"});
    // With no date and no text, a carried date alone does not make -7.00 a transaction.
    row({"", "", "-7.00"});
    emit();
    EXPECT_EQ(transactions.size(), 1);
}

TEST_F(EmissionTest, CheckColumn)
{
    titles({"Check", "Date", "Amount"});
    // A trailing '*' is stripped from the number, and the memo falls back to 'Check #1234'; in
    // '1235^Rent' the text after '^' becomes the memo.
    row({"1234*", "01/05/2024", "50.00"});
    row({"1235^Rent", "01/06/2024", "900.00"});
    emit();
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_EQ(transactions[0]->CheckNum(), QStringLiteral("1234"));
    EXPECT_EQ(transactions[0]->Memo(), QStringLiteral("Check #1234"));
    EXPECT_EQ(transactions[1]->CheckNum(), QStringLiteral("1235"));
    EXPECT_EQ(transactions[1]->Memo(), QStringLiteral("Rent"));
    // A check column makes a table of checks: money out.
    EXPECT_EQ(amounts(), (QList<double> {-50, -900}));
    EXPECT_TRUE(table().checks);
}

TEST_F(EmissionTest, SignedAmountsBesideACheckColumnKeepTheirSign)
{
    titles({"Date", "Cheque #", "Description", "Amount", "Balance"});
    row({"03/19/2024", "", "E-TRANSFER RECEIVED", "337.20", "3,887.36"});
    // The parenthesised (150.24) reads as -150.24, and 337.20 stays positive although the table
    // has a cheque column; debits stays unset.
    row({"03/20/2024", "231", "CHEQUE", "(150.24)", "3,737.12"});
    emit();
    EXPECT_EQ(amounts(), (QList<double> {337.2, -150.24}));
    EXPECT_EQ(transactions[1]->CheckNum(), QStringLiteral("231"));
    EXPECT_TRUE(table().checks);
    EXPECT_FALSE(table().debits);
}

TEST_F(EmissionTest, CheckColumnIgnoredInACreditsTable)
{
    // In a credits table the check column gives no check number and the amount keeps its positive
    // sign.
    table().credits = true;
    titles({"Check", "Date", "Amount"});
    row({"1234", "01/05/2024", "50.00"});
    emit();
    ASSERT_EQ(transactions.size(), 1);
    EXPECT_TRUE(transactions[0]->CheckNum().isEmpty());
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), 50);
}

TEST_F(EmissionTest, CheckNumberFromTheDescription)
{
    titles({"Date", "Description", "Amount"});
    row({"04/03/2024", "CHECK # 2217", "-128.92"});
    emit();
    ASSERT_EQ(transactions.size(), 1);
    EXPECT_EQ(transactions[0]->CheckNum(), QStringLiteral("2217"));
}

TEST_F(EmissionTest, SideBySideCheckListing)
{
    // The ' #3', ' #4' and ' #5' titles mark a second listing beside the first. Each row gives one
    // transaction per filled half, so the empty right half of the second row gives none: 3 in all.
    titles({"Check", "Date", "Amount", "Check #3", "Date #4", "Amount #5"});
    row({"101", "01/05/2024", "50.00", "102", "01/07/2024", "20.00"});
    row({"103", "01/09/2024", "10.00", "", "", ""});
    emit();
    ASSERT_EQ(transactions.size(), 3);
    EXPECT_EQ(transactions[1]->CheckNum(), QStringLiteral("102"));
    EXPECT_EQ(DateOf(transactions[1]->Date()), date(2024, 1, 7));
    EXPECT_EQ(amounts(), (QList<double> {-50, -20, -10}));
    EXPECT_EQ(transactions[1]->Memo(), QStringLiteral("Check #102"));
}

TEST_F(EmissionTest, PeriodAcrossAYearChange)
{
    TDateHelper::SetStatementYear(2016);
    // The period runs from 15 December 2016 to 14 January 2017, so DEC 20 falls in 2016 and JAN 05
    // in 2017.
    table().fromdate = date(2016, 12, 15);
    table().todate = date(2017, 1, 14);
    titles({"Date", "Description", "Amount"});
    row({"DEC 20", "SHOP", "-5.00"});
    row({"JAN 05", "SHOP", "-6.00"});
    emit();
    ASSERT_EQ(transactions.size(), 2);
    EXPECT_EQ(transactions[0]->Date(), date(2016, 12, 20) + kOneOClockPm);
    EXPECT_EQ(transactions[1]->Date(), date(2017, 1, 5) + kOneOClockPm);
}

TEST_F(EmissionTest, TypeColumnDecidesTheSign)
{
    titles({"Date", "Description", "Type", "Amount"});
    // DR forces money out and CR money in whatever sign is printed; X leaves 7.00 as printed. Each
    // type text is also appended to the memo.
    row({"01/05/2024", "SHOP", "DR", "5.00"});
    row({"01/06/2024", "REFUND", "CR", "-6.00"});
    row({"01/07/2024", "OTHER", "X", "7.00"});
    emit();
    EXPECT_EQ(amounts(), (QList<double> {-5, 6, 7}));
    EXPECT_EQ(memos(), (QStringList {"SHOP DR", "REFUND CR", "OTHER X"}));
    EXPECT_TRUE(transactions[0]->TransType().isEmpty());
    EXPECT_EQ(transactions[0]->TransactionType(), 1);
}

TEST_F(EmissionTest, ReversedTableNegatesTheBalance)
{
    // A reversed table negates the balance as well as the amount: 5.00 and 100.00 become -5 and
    // -100.
    table().reversed = true;
    titles({"Date", "Description", "Amount", "Balance"});
    row({"01/05/2024", "SHOP", "5.00", "100.00"});
    emit();
    ASSERT_EQ(transactions.size(), 1);
    EXPECT_DOUBLE_EQ(transactions[0]->Amount(), -5);
    EXPECT_DOUBLE_EQ(transactions[0]->Balance(), -100);
}

TEST_F(EmissionTest, RowsLongerOrShorterThanTheHeader)
{
    titles({"Date", "Description", "Amount"});
    // A row holding only a date gives no transaction, and cells beyond the three titles are
    // ignored, leaving just -5.
    row({"01/05/2024"});
    row({"01/05/2024", "SHOP", "-5.00", "stray", "runs"});
    emit();
    EXPECT_EQ(amounts(), (QList<double> {-5}));
}

TEST_F(EmissionTest, TableWithoutHeaderOrLines)
{
    // Emitting with no header and no lines gives nothing, and a row added later under an empty
    // header gives nothing either.
    emit();
    row({"01/05/2024", "SHOP", "-5.00"});
    emit();
    EXPECT_TRUE(transactions.isEmpty());
}

}  // namespace
