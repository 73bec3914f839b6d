// The QIF and CSV writers with texts that break careless writers: quotes,
// commas, line breaks, a field letter at the start of a memo, non-ASCII.

#include "output/csvexport.h"
#include "output/qifexport.h"
#include "common/formatreaders.h"
#include "model/parsedtransaction.h"
#include "textvalues/datetime.h"

#include <QDate>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One transaction's input values; a balance of 0 is expected to come out as an empty CSV field.
struct Row {
    QDate date;
    double amount;
    QString payee;
    QString memo;
    QString check;
    double balance;
};

// Each row holds hard cases: a quoted payee with a comma and a CRLF memo; a payee starting with a
// caret and memo lines that start like QIF field letters; negative zero with a non-ASCII payee on
// the last day of a year; a leap day with an amount that needs rounding, separators in the payee
// and a memo made only of quotes.
const Row kRows[] = {
    {QDate(2024, 3, 1), -4.5, QStringLiteral("Caf\u00e9 \"Le Coin\", Paris"), QStringLiteral("line one\r\nline two"), QString(), 95.5},
    {QDate(2024, 3, 2), 1200, QStringLiteral("^Salary"), QStringLiteral("D01/01/1999\nT999"), QStringLiteral("1042"), 0},
    {QDate(2024, 12, 31), -0.0, QStringLiteral("\u0417\u0430\u0440\u043f\u043b\u0430\u0442\u0430"), QString(), QString(), -3},
    {QDate(2024, 2, 29), -1234567.891, QStringLiteral("a,b;c\td"), QStringLiteral("\"\""), QString(), 0},
};

class ExportFormatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const Row& row : kRows) {
            // m_owned keeps ownership while m_rows holds the raw pointers the builders take; both
            // live as long as the fixture.
            auto t = std::make_unique<TParsedTransaction>();
            t->SetDate(FromQDate(row.date));
            t->SetAmount(row.amount);
            t->SetPayee(row.payee);
            t->SetMemo(row.memo);
            t->SetCheckNum(row.check);
            t->SetBalance(row.balance);
            // Every row gets the same statement path, with a comma and quotes to exercise CSV
            // quoting.
            t->SetStatementFile(QStringLiteral("/statements/march, \"final\".pdf"));
            m_rows.append(t.get());
            m_owned.push_back(std::move(t));
        }
    }

    std::vector<std::unique_ptr<TParsedTransaction>> m_owned;
    QList<TParsedTransaction*> m_rows;
};

QString flat(const QString& text)
{
    // QIF holds one value per line, so the expected payee and memo have their line breaks turned
    // into spaces and are trimmed.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\n', u' ').trimmed();
}

TEST_F(ExportFormatsTest, CsvKeepsEveryValueInItsField)
{
    QString error;
    const QList<QStringList> records = ReadCsv(BuildCSVDocument(m_rows), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(records.size(), std::size(kRows) + 1);
    EXPECT_EQ(records.first(), CSVColumnNames());
    // Amounts have two decimals: -0.0 is written as 0.00 and -1234567.891 is rounded to
    // -1234567.89.
    const QStringList amounts = {QStringLiteral("-4.50"), QStringLiteral("1200.00"), QStringLiteral("0.00"), QStringLiteral("-1234567.89")};
    // Balances of 0 are expected empty.
    const QStringList balances = {QStringLiteral("95.50"), QString(), QStringLiteral("-3.00"), QString()};
    for (qsizetype i = 0; i < qsizetype(std::size(kRows)); ++i) {
        const QStringList& r = records.at(i + 1);
        const Row& row = kRows[i];
        // The Statement column keeps only the file name, and Account and Currency are empty
        // because the rows set neither.
        EXPECT_EQ(r, (QStringList {row.date.toString(Qt::ISODate), amounts.at(i), row.payee, row.memo, row.check,
                                   balances.at(i), QStringLiteral("march, \"final\".pdf"), QString(), QString()}));
    }
}

TEST_F(ExportFormatsTest, QifHoldsOneValuePerLineInTheChosenDateOrder)
{
    struct Case {
        QString accountType;
        QString dateOrder;
        QString type;
        QString pattern;
    };
    const Case cases[] = {
        {QStringLiteral("CHECKING"), QStringLiteral("M/D/Y"), QStringLiteral("Bank"), QStringLiteral("MM/dd/yyyy")},
        {QStringLiteral("SAVINGS"), QStringLiteral("D/M/Y"), QStringLiteral("Bank"), QStringLiteral("dd/MM/yyyy")},
        {QStringLiteral("CREDIT CARD"), QStringLiteral("Y/M/D"), QStringLiteral("CCard"), QStringLiteral("yyyy/MM/dd")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dateOrder.toStdString());
        // The builder takes the account type and date order as options, given in uppercase here.
        const QByteArray bytes = BuildQIFDocument(m_rows, {c.accountType, c.dateOrder});
        const QifFile qif = ReadQif(bytes);
        ASSERT_TRUE(qif.error.isEmpty()) << qif.error.toStdString() << "\n" << bytes.toStdString();
        EXPECT_EQ(qif.type, c.type);
        ASSERT_EQ(qif.records.size(), qsizetype(std::size(kRows)));
        for (qsizetype i = 0; i < qif.records.size(); ++i) {
            const QifRecord& r = qif.records.at(i);
            EXPECT_EQ(QDate::fromString(r.date, c.pattern), kRows[i].date) << r.date.toStdString();
            // Amounts are compared after rounding to cents, e.g. -1234567.891 times 100 rounds to
            // -123456789, then divided back to -1234567.89.
            EXPECT_DOUBLE_EQ(r.amount.toDouble(), qRound64(kRows[i].amount * 100) / 100.0);
            EXPECT_EQ(r.payee, flat(kRows[i].payee));
            EXPECT_EQ(r.memo, flat(kRows[i].memo));
            EXPECT_EQ(r.number, kRows[i].check);
        }
    }
}

}  // namespace
