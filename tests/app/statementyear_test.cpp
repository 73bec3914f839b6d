// The year of rows printed without one comes from the statement, never
// from the day the program runs; only a statement without any printed
// year falls back to this year, and its proof line says so.

#include "app/convertersession.h"
#include "app/proofsummary.h"
#include "common/testpaths.h"
#include "model/parsedtransaction.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"

#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QList<QDate> expectedDates(const QString& name)
{
    QFile file(testpaths::dataFile(name + QStringLiteral(".json")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QDate> dates;
    for (const QJsonValue& row : QJsonDocument::fromJson(file.readAll()).object().value(u"transactions").toArray())
        dates << QDate::fromString(row.toObject().value(u"date").toString(), Qt::ISODate);
    return dates;
}

class StatementYearTest : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override { TDateHelper::ResetToStartState(); }
};

TEST_P(StatementYearTest, ACardWithOnlyItsStatementDatePlacesRowsInTheYearBeforeIt)
{
    // Rows 'Dec 18' .. 'Jan 14' under 'STATEMENT DATE: January 15, 2015'
    // and no period range: December is 2014 and January 2015 whatever
    // today is.
    const TScopedToday today(EncodeDate(GetParam(), 6, 30));
    TConverterSession session;
    const QString name = QStringLiteral("kestrel_card_2015_01");
    const TStatementLoad load = session.AddStatement(testpaths::dataFile(name + QStringLiteral(".pdf")), {});
    ASSERT_EQ(load.problem, TInputProblem::None);
    QList<QDate> dates;
    for (const TParsedTransaction* t : session.transactions())
        dates << ToQDate(t->Date());
    EXPECT_EQ(dates, expectedDates(name));
    ASSERT_EQ(session.statementProofs().size(), 1);
    EXPECT_EQ(session.statementProofs()[0].balances.assumedYear, 0);
}

TEST_P(StatementYearTest, WithoutAnyPrintedYearTodaysYearIsAssumedAndSaid)
{
    // The sample's rows print month and day only, and so does its period
    // once the year is cut from its page: a test PDF made on the fly.
    const TScopedToday today(EncodeDate(GetParam(), 6, 30));
    TConverterSession session;
    const QString file = testpaths::dataFile(QStringLiteral("yearless_statement.pdf"));
    const TStatementLoad load = session.AddStatement(file, {});
    ASSERT_EQ(load.problem, TInputProblem::None);
    for (const TParsedTransaction* t : session.transactions())
        EXPECT_EQ(YearOf(t->Date()), GetParam());
    ASSERT_EQ(session.statementProofs().size(), 1);
    const TStatementProof& proof = session.statementProofs()[0];
    EXPECT_EQ(proof.balances.assumedYear, GetParam());
    EXPECT_TRUE(ProofSummaryLine(proof.file, proof.transactions, proof.proof, proof.balances)
                    .endsWith(QStringLiteral("; no year printed, %1 assumed").arg(GetParam())));
}

TEST_P(StatementYearTest, TheYearGivenByTheUserOutranksTodayButNotThePrintedDate)
{
    const TScopedToday today(EncodeDate(GetParam(), 6, 30));
    TParseOptions options;
    options.year = 2019;
    {
        TConverterSession session;
        session.AddStatement(testpaths::dataFile(QStringLiteral("yearless_statement.pdf")), options);
        ASSERT_FALSE(session.transactions().isEmpty());
        EXPECT_EQ(YearOf(session.transactions().front()->Date()), 2019);
    }
    TConverterSession session;
    session.AddStatement(testpaths::dataFile(QStringLiteral("kestrel_card_2015_01.pdf")), options);
    ASSERT_FALSE(session.transactions().isEmpty());
    EXPECT_EQ(YearOf(session.transactions().back()->Date()), 2015);
}

INSTANTIATE_TEST_SUITE_P(Today, StatementYearTest, ::testing::Values(2015, 2016, 2026, 2041));

}  // namespace
