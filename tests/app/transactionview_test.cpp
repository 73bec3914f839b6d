/*
 * Tests how TParsedTransactionView turns one transaction into ten text cells. It covers the header
 * and which columns align right, cell text under US English and German format settings, and the
 * plain form given when Row's second argument is true. It also covers FormatAmountPattern's
 * rounding and sign rules. ScopedFormatSettings sets the locale for one test body, and the fixture
 * calls SetFormats(false) before each test so an earlier test's format choice does not carry over.
 */
#include "app/transactionview.h"

#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"
#include "textvalues/formatsettings.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <memory>

namespace {

using V = TParsedTransactionView;

// Zero arguments are left unset rather than set to zero, so a transaction made with a zero amount
// or date 0 has that field unset.
std::unique_ptr<TParsedTransaction> transaction(double amountIn, double amountOut, TDateTime date = 0)
{
    auto t = std::make_unique<TParsedTransaction>();
    if (amountIn != 0)
        t->SetAmountIn(amountIn);
    if (amountOut != 0)
        t->SetAmountOut(amountOut);
    if (date != 0)
        t->SetDate(date);
    return t;
}

class TransactionViewTest : public ::testing::Test {
protected:
    void SetUp() override { V::SetFormats(false); }
};

}  // namespace

TEST_F(TransactionViewTest, HeaderNamesAndAlignment)
{
    const QStringList expected {"Row #", "Date", "Amount", "Withdrawal", "Deposit", "Payee",
                                "Description", "Check #", "Reference", "Balance"};
    EXPECT_EQ(V::Header(), expected);
    EXPECT_EQ(V::ColumnCount(), 10);
    for (const QString& name : expected) {
        const bool right = name == "Row #" || name == "Amount" || name == "Withdrawal" || name == "Deposit"
                           || name == "Balance";
        EXPECT_EQ(V::IsRightColumn(name), right) << name.toStdString();
    }
    // Name lookup ignores case, so "balance" still counts as a right column.
    EXPECT_TRUE(V::IsRightColumn(QStringLiteral("balance")));
}

TEST_F(TransactionViewTest, EnglishCellsOfMoneyInAndMoneyOut)
{
    ScopedFormatSettings english(QLocale(QLocale::English, QLocale::UnitedStates));
    // The one-o'clock time part does not appear in the date cell.
    auto in = transaction(1000.5, 0, EncodeDate(2015, 3, 3) + kOneOClockPm);
    in->SetRow(7);
    in->SetPayee(QStringLiteral("ACME"));
    in->SetMemo(QStringLiteral("memo text"));
    in->SetCheckNum(QStringLiteral("1234"));
    in->SetReference2(QStringLiteral("REF-9"));
    const QStringList row = V::Row(*in, false);
    // The money-in amount fills both Amount and Deposit, Withdrawal stays empty, and an unset
    // balance shows as 0.00.
    const QStringList expected {"7", "2015-Mar-03", "1,000.50", "", "1,000.50", "ACME", "memo text", "1234",
                                "REF-9", "0.00"};
    EXPECT_EQ(row, expected);

    auto out = transaction(0, 12);
    const QStringList outRow = V::Row(*out, false);
    // A money-out of 12 shows as -12.00 under Amount and as 12.00 under Withdrawal.
    EXPECT_EQ(outRow.at(V::colAmount), QStringLiteral("-12.00"));
    EXPECT_EQ(outRow.at(V::colWithdrawal), QStringLiteral("12.00"));
    EXPECT_EQ(outRow.at(V::colDeposit), QString());
    // No date is day 0.
    EXPECT_EQ(outRow.at(V::colDate), QStringLiteral("1899-Dec-30"));
    // Column numbers outside 0 to 9 give an empty string.
    EXPECT_EQ(V::ColumnValue(*out, 10), QString());
    EXPECT_EQ(V::ColumnValue(*out, -1), QString());
}

TEST_F(TransactionViewTest, GermanCellsUseTheLocalesSeparatorsAndMonthNames)
{
    ScopedFormatSettings german(QLocale(QLocale::German, QLocale::Germany));
    auto t = transaction(1000.5, 0, EncodeDate(2015, 3, 3));
    t->SetBalance(-1234567.891);
    QStringList row {"stale"};
    // Passing a list fills it in place: the stale entry is replaced, leaving exactly ten cells.
    V::Row(*t, false, &row);
    ASSERT_EQ(row.size(), 10);
    EXPECT_EQ(row.at(V::colAmount), QStringLiteral("1.000,50"));
    // The value -1234567.891 is rounded to two decimals, and its thousands are grouped with dots.
    EXPECT_EQ(row.at(V::colBalance), QStringLiteral("-1.234.567,89"));
    // ShortMonthNames is zero-based, so index 2 is March under the German settings.
    EXPECT_EQ(row.at(V::colDate), QStringLiteral("2015-") + FormatSettings().ShortMonthNames.at(2)
                                      + QStringLiteral("-03"));
}

TEST_F(TransactionViewTest, OutputSetWritesPlainNumbersAndSlashDates)
{
    ScopedFormatSettings german(QLocale(QLocale::German, QLocale::Germany));
    auto t = transaction(0, 1234.5, EncodeDate(2015, 3, 3));
    const QStringList row = V::Row(*t, true);
    // The output form drops thousands grouping but keeps the locale's decimal comma, and it writes
    // the date with slashes and a four-digit year.
    EXPECT_EQ(row.at(V::colAmount), QStringLiteral("-1234,50"));
    EXPECT_EQ(row.at(V::colDate), QStringLiteral("03/03/2015"));
    // Resets the format choice at the end of this test.
    V::SetFormats(false);
}

TEST(AmountPatternTest, Cases)
{
    ScopedFormatSettings english(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        const char* pattern;
        double value;
        const char* expected;
    };
    // The cases treat the part before the semicolon as the positive form and the part after it as
    // the negative one. A comma asks for thousands grouping, and the digits after the point set
    // the decimal count. The value -0.001 rounds to zero and prints without a minus, and infinity
    // and NaN also give 0.00. A pattern with no negative part still prints -3.00, and an empty
    // pattern acts like "0".
    const Case cases[] = {
        {",0.00;-,0.00", 0, "0.00"},
        {",0.00;-,0.00", -0.001, "0.00"},  // never "-0.00"
        {",0.00;-,0.00", 999.999, "1,000.00"},
        {",0.00;-,0.00", -1234567.5, "-1,234,567.50"},
        {",0.00;-,0.00", std::numeric_limits<double>::infinity(), "0.00"},
        {",0.00;-,0.00", std::nan(""), "0.00"},
        {"0.00;-0.00", 1234.5, "1234.50"},
        {",0.000000;-,0.000000", 1.5, "1.500000"},
        {"0.00", -3, "-3.00"},
        {"0", 2.4, "2"},
        {"", 2.4, "2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatAmountPattern(QString::fromLatin1(c.pattern), c.value), QString::fromLatin1(c.expected))
            << c.pattern << " " << c.value;
    // Huge values print in full, without exponent.
    EXPECT_EQ(FormatAmountPattern(QStringLiteral("0.00"), 1e20), QStringLiteral("100000000000000000000.00"));
}
