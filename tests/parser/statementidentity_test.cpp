#include "parser/accountsplit.h"
#include "parser/statementidentity.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"

#include <gtest/gtest.h>

namespace {

QStringList cellsOf(const char16_t* text) { return QString::fromUtf16(text).split(QStringLiteral("|")); }

struct RowCase {
    const char16_t* cells;  // cells split at "|"
    const char* number;     // "" when the row names none
    const char* currency;   // "" when the row names none
};

class IdentityRowTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(IdentityRowTest, ReadsTheNumberAndCurrencyAfterTheirLabels)
{
    const QStringList cells = cellsOf(GetParam().cells);
    EXPECT_EQ(AccountNumberInRow(cells).toStdString(), GetParam().number) << cells.join(u'|').toStdString();
    EXPECT_EQ(LabelledCurrencyInRow(cells).toStdString(), GetParam().currency) << cells.join(u'|').toStdString();
}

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

TTextRow row(int page, int top, const char16_t* cells)
{
    return {page, top, cellsOf(cells)};
}

class IdentityReadingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TDateHelper::ResetToStartState();
        TDateHelper::SetCurrentYear(2024);
        TDateHelper::SetPreferredDateFormat(QStringLiteral("D/M/Y"));
    }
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
    const TIdentityReading reading = ReadIdentityMarks(rows, {{1, 290, 400, 0, 1}});
    EXPECT_EQ(reading.document.iban, QStringLiteral("DE00200311000004412790"));
    EXPECT_FALSE(reading.document.ibanValid);
    EXPECT_EQ(reading.document.currency, QStringLiteral("EUR"));
    EXPECT_EQ(reading.document.bankName, QStringLiteral("Alstertor Bank"));
    EXPECT_EQ(reading.document.periodStart, EncodeDate(2024, 2, 1));
    EXPECT_EQ(reading.document.periodEnd, EncodeDate(2024, 2, 29));
    EXPECT_EQ(reading.document.OFXAccountId(), QStringLiteral("DE00200311000004412790"));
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
    const TIdentityReading reading = ReadIdentityMarks(rows, {{1, 200, 230, 0, 3}});
    EXPECT_EQ(reading.document.accountNumber, QStringLiteral("0921"));
    EXPECT_EQ(reading.document.currency, QStringLiteral("GBP"));
}

TEST_F(IdentityReadingTest, WeakOrNoEvidenceLeavesTheSettingsInCharge)
{
    struct Case {
        std::vector<TTextRow> rows;
        const char* why;
    };
    const std::vector<Case> cases {
        {{row(1, 60, u"Beginning Balance|$1,204.55"), row(1, 72, u"Ending Balance|$980.10")}, "a lone dollar sign"},
        {{row(1, 60, u"Kontoauszug"), row(1, 72, u"Saldo|1.204,55")}, "no mark at all"},
        {{row(1, 60, u"Amounts in EUR"), row(1, 72, u"Amounts in GBP")}, "two currencies, no balance"},
        // A period that ends before it starts is no period.
        {{row(1, 60, u"Zeitraum 29.02.2024 bis 01.02.2024")}, "a reversed period"},
    };
    for (const Case& c : cases) {
        const TIdentityReading reading = ReadIdentityMarks(c.rows, {});
        EXPECT_TRUE(reading.document.currency.isEmpty()) << c.why;
        EXPECT_FALSE(reading.document.HasNumber()) << c.why;
        EXPECT_EQ(reading.document.periodEnd, 0) << c.why;
        EXPECT_TRUE(reading.document.Key().isEmpty()) << c.why;
    }
}

// Two accounts in one document, each with an opening and a closing line.
TEST(AccountSplitTest, EachAccountGetsItsRowsAndBalances)
{
    TIdentityReading reading;
    reading.document.accountNumber = QStringLiteral("31926054");
    reading.document.currency = QStringLiteral("GBP");
    reading.marks = {{1, 200, {}}, {1, 500, {}}, {2, 30, {}}};
    reading.marks[0].identity.accountNumber = QStringLiteral("31926054");
    reading.marks[1].identity.accountNumber = QStringLiteral("31926089");
    // The second account's number repeated in a page header.
    reading.marks[2].identity.accountNumber = QStringLiteral("31926089");
    const std::vector<TTableSpan> tables {{1, 220, 480, 0, 10}, {1, 520, 700, 10, 3}, {2, 50, 120, 13, 2}};
    TStatementBalances balances;
    balances.lines = {{0, 1520.40, false}, {10, 3116.98, true}, {10, 8000.00, false}, {15, 7861.62, true}};
    balances.totalOut = 100;

    const std::vector<TAccountPart> parts = SplitByAccount(reading, tables, 15, balances);
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].identity.accountNumber, QStringLiteral("31926054"));
    EXPECT_EQ(parts[0].firstRow, 0);
    EXPECT_EQ(parts[0].rowCount, 10);
    ASSERT_EQ(parts[0].balances.lines.size(), 2u);
    EXPECT_DOUBLE_EQ(*parts[0].balances.Closing(), 3116.98);
    EXPECT_EQ(parts[1].identity.accountNumber, QStringLiteral("31926089"));
    EXPECT_EQ(parts[1].identity.currency, QStringLiteral("GBP"));
    EXPECT_EQ(parts[1].firstRow, 10);
    EXPECT_EQ(parts[1].rowCount, 5);
    ASSERT_EQ(parts[1].balances.lines.size(), 2u);
    EXPECT_EQ(parts[1].balances.lines[0].afterRow, 0);
    EXPECT_EQ(parts[1].balances.lines[1].afterRow, 5);
    // The totals are the whole statement's: no part keeps them.
    EXPECT_FALSE(parts[0].balances.totalOut || parts[1].balances.totalOut);
}

TEST(AccountSplitTest, OneAccountNamedAgainKeepsEverything)
{
    TIdentityReading reading;
    reading.document.iban = QStringLiteral("CH9300762011623852957");
    reading.marks = {{2, 20, {}}};
    // The continuation page names the account by the number inside its IBAN.
    reading.marks[0].identity.accountNumber = QStringLiteral("11623852957");
    TStatementBalances balances;
    balances.lines = {{0, 10, false}, {4, 20, true}};
    balances.totalIn = 10;
    const std::vector<TAccountPart> parts = SplitByAccount(reading, {{1, 100, 700, 0, 2}, {2, 40, 300, 2, 2}}, 4, balances);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].rowCount, 4);
    EXPECT_EQ(parts[0].balances.lines.size(), 2u);
    EXPECT_TRUE(parts[0].balances.totalIn.has_value());
}

}  // namespace
