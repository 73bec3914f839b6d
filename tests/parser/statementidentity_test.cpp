/*
 * Tests how account identity is read from statement text and how a statement holding several
 * accounts is split. The single-row cases pass cells to AccountNumberInRow and
 * LabelledCurrencyInRow in several languages. The reading cases pass whole pages of TTextRow, with
 * each page's table row spans, to ReadIdentityMarks and check the document identity it builds. The
 * split tests build a TIdentityReading by hand, ask PlanAccountSplits where another account's rows
 * begin, and then pass split points to SplitByAccount to divide rows and balance lines. Period
 * dates depend on the shared TDateHelper settings, so the reading tests fix them first and reset
 * them afterwards.
 */
#include "parser/accountsplit.h"
#include "parser/statementidentity.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

namespace {

// QString::split keeps empty parts, so a text with no bar gives one cell and an empty text gives
// one empty cell.
QStringList cellsOf(const char16_t* text) { return QString::fromUtf16(text).split(QStringLiteral("|")); }

// One row and the number and currency expected from it; both strings point to literals, so a case
// is valid for the whole program run.
struct RowCase {
    const char16_t* cells;  // cells split at "|"
    const char* number;     // "" when the row names none
    const char* currency;   // "" when the row names none
};

class IdentityRowTest : public ::testing::TestWithParam<RowCase> {};

// Streaming the rejoined cells after each check names the row that failed.
TEST_P(IdentityRowTest, ReadsTheNumberAndCurrencyAfterTheirLabels)
{
    const QStringList cells = cellsOf(GetParam().cells);
    EXPECT_EQ(AccountNumberInRow(cells).toStdString(), GetParam().number) << cells.join(u'|').toStdString();
    EXPECT_EQ(LabelledCurrencyInRow(cells).toStdString(), GetParam().currency) << cells.join(u'|').toStdString();
}

// Expected numbers keep digits only: grouping spaces and dashes are dropped ("5071-223" gives
// "5071223"), and masked groups leave only the printed digits ("XXXX XXXX 4417" gives "4417").
// After "Transit 00412", the digits following the account label are taken, not the transit digits.
// A currency may sit in another cell of the same row, as in "Conta nº 12345-6|Moeda: BRL".
INSTANTIATE_TEST_SUITE_P(Languages, IdentityRowTest, ::testing::Values(
    RowCase{u"Account Number:  000000912774306", "000000912774306", ""},
    RowCase{u"Account number|XXXX XXXX 4417", "4417", ""},
    RowCase{u"Account ending in 7732   Statement Period: 12/15/2023 to 01/14/2024", "7732", ""},
    RowCase{u"Transit 00412  Account 5071-223", "5071223", ""},
    RowCase{u"Kontonummer 1234567 · EUR", "1234567", "EUR"},
    RowCase{u"Girokonto Privat · Währung EUR", "", "EUR"},
    RowCase{u"N° de compte ****0921", "0921", ""},
    RowCase{u"Devise : EUR", "", "EUR"},
    RowCase{u"Número de cuenta: 0049 1500 05 1234567892", "00491500051234567892", ""},
    RowCase{u"Numero di conto 000012345678", "000012345678", ""},
    RowCase{u"Conta nº 12345-6|Moeda: BRL", "123456", "BRL"},
    RowCase{u"Nr rachunku 61 1090 1014 0000 0712 1981 2874|Waluta PLN", "61109010140000071219812874", "PLN"},
    RowCase{u"Номер счета 40817810099910004312|Валюта RUB", "40817810099910004312", "RUB"},
    RowCase{u"Номер рахунку 26001234567890|Валюта: UAH", "26001234567890", "UAH"},
    RowCase{u"Rekeningnummer 123456789", "123456789", ""},
    // Digits that are no account number.
    RowCase{u"Sort Code 40-12-76", "", ""},
    RowCase{u"Customer Service 1-800-555-0142", "", ""},
    RowCase{u"Account Number  1-800-555-0142", "", ""},
    RowCase{u"Kontoauszug 2/2024", "", ""},
    // Nothing printed.
    RowCase{u"Thank you for banking with us", "", ""}));

// Builds a row at a page and top offset, leaving the remaining TTextRow fields at their defaults;
// the split test passes a fourth value explicitly.
TTextRow row(int page, int top, const char16_t* cells)
{
    return {page, top, cellsOf(cells)};
}

class IdentityReadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the shared date settings the period reading uses: current year 2024 and day-first
        // order, so "01.02.2024" reads as 1 February 2024.
        TDateHelper::ResetToStartState();
        TDateHelper::SetCurrentYear(2024);
        TDateHelper::SetPreferredDateFormat(QStringLiteral("D/M/Y"));
    }
    // Reset again so the fixed year and format do not reach later tests.
    void TearDown() override { TDateHelper::ResetToStartState(); }
};

TEST_F(IdentityReadingTest, ReadsTheFirstPageAroundTheTables)
{
    const std::vector<TTextRow> rows {
        row(1, 40, u"Alstertor Bank"),
        row(1, 120, u"Kontoauszug 2/2024"),
        row(1, 134, u"Zeitraum 01.02.2024 bis 29.02.2024"),
        row(1, 152, u"Girokonto Privat · Währung EUR"),
        row(1, 164, u"IBAN DE00 2003 1100 0004 4127 90"),
        // A transaction's memo names someone else's IBAN: inside the table.
        row(1, 300, u"02.02.|Überweisung|IBAN DE00 2005 0550 1234 5678 90|25,00"),
    };
    // Page 1 has one table row span from 300 to 310, so the memo row at top 300 counts as inside a
    // table and its IBAN is ignored.
    const TIdentityReading reading = ReadIdentityMarks(rows, {{1, {{300, 310}}}});
    // The IBAN is kept without spaces and serves as the OFX account id even though ibanValid is
    // false for it.
    EXPECT_EQ(reading.document.iban, QStringLiteral("DE00200311000004412790"));
    EXPECT_FALSE(reading.document.ibanValid);
    EXPECT_EQ(reading.document.currency, QStringLiteral("EUR"));
    EXPECT_EQ(reading.document.bankName, QStringLiteral("Alstertor Bank"));
    EXPECT_EQ(reading.document.periodStart, EncodeDate(2024, 2, 1));
    EXPECT_EQ(reading.document.periodEnd, EncodeDate(2024, 2, 29));
    EXPECT_EQ(reading.document.OFXAccountId(), QStringLiteral("DE00200311000004412790"));
    // The bank code is the eight digits after country and check digits: "DE00 2003 1100 …" gives
    // "20031100".
    EXPECT_EQ(reading.document.BankCode(), QStringLiteral("20031100"));
}

TEST_F(IdentityReadingTest, TheBalancesCurrencyWinsOverForeignPurchases)
{
    // A card statement in pounds with purchases abroad printed in euros.
    const std::vector<TTextRow> rows {
        row(1, 60, u"Card number|****0921"),
        row(1, 80, u"Previous balance|£412.10"),
        row(1, 92, u"New balance|£530.75"),
        row(1, 200, u"03/05|HOTEL LISBOA|EUR 120.00|£104.12"),
        row(1, 212, u"04/05|CAFE PORTO|EUR 14.00|£12.15"),
        row(1, 224, u"05/05|TAXI FARO|EUR 20.00|£17.36"),
    };
    // Each purchase row lies inside a table span, while the balance rows at 80 and 92 lie outside,
    // so the pound signs beside the balances give GBP and the euro amounts are not counted.
    const TIdentityReading reading = ReadIdentityMarks(rows, {{1, {{200, 205}, {212, 217}, {224, 229}}}});
    EXPECT_EQ(reading.document.accountNumber, QStringLiteral("0921"));
    EXPECT_EQ(reading.document.currency, QStringLiteral("GBP"));
}

TEST_F(IdentityReadingTest, WeakOrNoEvidenceLeavesTheSettingsInCharge)
{
    struct Case {
        std::vector<TTextRow> rows;
        const char* why;
    };
    // Neither a lone dollar sign nor two differing codes without a balance count as a currency.
    // Codes beside purchases abroad do not count either. A reversed period leaves periodEnd at 0.
    const std::vector<Case> cases {
        {{row(1, 60, u"Beginning Balance|$1,204.55"), row(1, 72, u"Ending Balance|$980.10")}, "a lone dollar sign"},
        {{row(1, 60, u"Kontoauszug"), row(1, 72, u"Saldo|1.204,55")}, "no mark at all"},
        {{row(1, 60, u"Amounts in EUR"), row(1, 72, u"Amounts in GBP")}, "two currencies, no balance"},
        {{row(1, 60, u"PREVIOUS BALANCE|$1,204.55"), row(1, 80, u"07/02|CLOUD HOSTING|$24.31"),
             row(1, 89, u"FOREIGN CURRENCY 18.20 USD"), row(1, 98, u"@ EXCHANGE RATE 1.33571"),
             row(1, 110, u"07/04|BOOKSHOP LONDON|$41.02"), row(1, 119, u"24.10 GBP @ 1.70207")},
            "dollar signs, and the currencies of purchases abroad"},
        // A period that ends before it starts is no period.
        {{row(1, 60, u"Zeitraum 29.02.2024 bis 01.02.2024")}, "a reversed period"},
    };
    for (const Case& c : cases) {
        // With no table spans, every row counts as outside a table.
        const TIdentityReading reading = ReadIdentityMarks(c.rows, {});
        EXPECT_TRUE(reading.document.currency.isEmpty()) << c.why;
        // Each case must leave currency, number, period and key empty, so the settings stay in
        // charge.
        EXPECT_FALSE(reading.document.HasNumber()) << c.why;
        EXPECT_EQ(reading.document.periodEnd, 0) << c.why;
        EXPECT_TRUE(reading.document.Key().isEmpty()) << c.why;
    }
}

TIdentityMark mark(int page, int top, const char* number)
{
    // Only the account number is set; the mark's other identity fields stay empty.
    TIdentityMark m {page, top, {}};
    m.identity.accountNumber = QString::fromLatin1(number);
    return m;
}

// A current and a savings account in one document: the heading of the
// second stands between rows of one table; a transfer's memo inside a row
// names the savings account too, and a page header repeats it.
TEST(AccountSplitTest, AnotherAccountStartsBelowItsHeadingOnly)
{
    TIdentityReading reading;
    reading.document.accountNumber = QStringLiteral("31926054");
    reading.document.currency = QStringLiteral("GBP");
    // The first mark repeats the document's own number. The second, at top 500 on page 1, sits
    // between table lines at 490 and 520, and the third repeats it at the head of page 2.
    reading.marks = {mark(1, 200, "31926054"), mark(1, 500, "31926089"), mark(2, 30, "31926089")};
    const std::vector<TTableSpan> tables {{1, {{220, 230, 40}, {240, 250, 40}, {480, 490, 40}, {520, 530, 40}, {540, 550, 40}}},
                                          {2, {{50, 60, 40}, {70, 80, 40}}}};
    // Only one split results: the page 2 mark names the account already in force, so it opens
    // nothing new.
    const std::vector<TAccountSplit> splits = PlanAccountSplits(reading, tables);
    ASSERT_EQ(splits.size(), 1u);
    EXPECT_EQ(splits[0].table, 0u);
    EXPECT_EQ(splits[0].line, 3u);
    EXPECT_EQ(splits[0].identity.accountNumber, QStringLiteral("31926089"));
    // The new account takes the document's currency, since the mark names none.
    EXPECT_EQ(splits[0].identity.currency, QStringLiteral("GBP"));

    // A memo line inside a row is no heading.
    const std::vector<TTextRow> memo {{1, 245, {QStringLiteral("TRANSFER TO Account Number 31926089")}, 100}};
    // The memo's left edge of 100 lies right of the rows' 40, and its top of 245 falls inside the
    // row spanning 240 to 250, so it yields no mark.
    EXPECT_TRUE(ReadIdentityMarks(memo, tables).marks.empty());
    // At the rows' left edge below a row, it is a heading the row's box took in.
    const std::vector<TTextRow> heading {{1, 245, {QStringLiteral("Instant Saver   Account Number 31926089")}, 40}};
    EXPECT_EQ(ReadIdentityMarks(heading, tables).marks.size(), 1u);
}

TEST(AccountSplitTest, EachAccountGetsItsRowsAndBalances)
{
    TAccountIdentity current;
    current.accountNumber = QStringLiteral("31926054");
    TAccountIdentity saver;
    saver.accountNumber = QStringLiteral("31926089");
    TStatementBalances balances;
    // Each balance line is the row count it follows, an amount and a flag. With the split at row
    // 10, the flagged line at 10 closes the first part and the unflagged one opens the second.
    balances.lines = {{0, 1520.40, false}, {10, 3116.98, true}, {10, 8000.00, false}, {13, 7861.62, true}};
    balances.totalOut = 100;

    // Splitting 13 rows at row 10 gives rows 0 to 9 and rows 10 to 12. The second part's afterRow
    // values are rebased by 10, so 10 becomes 0 and 13 becomes 3.
    const std::vector<TAccountPart> parts = SplitByAccount(current, {{10, saver}}, 13, balances);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].identity.accountNumber, QStringLiteral("31926054"));
    EXPECT_EQ(parts[0].firstRow, 0);
    EXPECT_EQ(parts[0].rowCount, 10);
    ASSERT_EQ(parts[0].balances.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(*parts[0].balances.Closing(), 3116.98);
    EXPECT_EQ(parts[1].identity.accountNumber, QStringLiteral("31926089"));
    EXPECT_EQ(parts[1].firstRow, 10);
    EXPECT_EQ(parts[1].rowCount, 3);
    ASSERT_EQ(parts[1].balances.lines.size(), 2u);
    EXPECT_EQ(parts[1].balances.lines[0].afterRow, 0);
    EXPECT_EQ(parts[1].balances.lines[1].afterRow, 3);
    // The totals are the whole statement's: no part keeps them.
    EXPECT_FALSE(parts[0].balances.totalOut || parts[1].balances.totalOut);
}

TEST(AccountSplitTest, OneAccountNamedAgainKeepsEverything)
{
    TIdentityReading reading;
    reading.document.iban = QStringLiteral("CH9300762011623852957");
    // The continuation page names the account by the number inside its IBAN.
    reading.marks = {mark(2, 20, "11623852957")};
    const std::vector<TTableSpan> tables {{1, {{100, 110}, {120, 130}}}, {2, {{40, 50}, {60, 70}}}};
    EXPECT_TRUE(PlanAccountSplits(reading, tables).empty());

    TStatementBalances balances;
    balances.lines = {{0, 10, false}, {4, 20, true}};
    balances.totalIn = 10;
    // With no split points the single part keeps all 4 rows, both balance lines and the totals,
    // which the multi-part split drops.
    const std::vector<TAccountPart> parts = SplitByAccount(reading.document, {}, 4, balances);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].rowCount, 4);
    EXPECT_EQ(parts[0].balances.lines.size(), 2u);
    EXPECT_TRUE(parts[0].balances.totalIn.has_value());
}

}  // namespace
