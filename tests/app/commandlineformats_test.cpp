// QIF and CSV from the command line, read back with readers of the formats'
// own rules, and one output per statement with --output-dir.

#include "commandlinefixture.h"
#include "common/formatreaders.h"

#include <QDate>
#include <QFileInfo>

namespace {

using namespace commandlinetest;

// Adds nothing to the fixture; the separate name only groups these tests.
class CommandLineFormatsTest : public CommandLineConversionTest {};

// The transactions of a QIF file as the test data lists them.
QList<WrittenTransaction> qifTransactions(const QifFile& qif, const QString& datePattern)
{
    // Each QIF date is reparsed with its case's pattern and rewritten as yyyyMMdd, keeping the
    // amount text, so the list compares directly with writtenTransactions of the OFX output; a
    // date that fails to parse becomes an empty string.
    QList<WrittenTransaction> result;
    for (const QifRecord& r : qif.records)
        result.append({QDate::fromString(r.date, datePattern).toString(QStringLiteral("yyyyMMdd")), r.amount});
    std::sort(result.begin(), result.end());
    return result;
}

TEST_F(CommandLineFormatsTest, QifIsReadBackInTheDateOrderChosen)
{
    // Each case pairs extra command-line options with the QIF type header and the date pattern the
    // output should use; the case without options expects month first.
    struct Case {
        QString statement;
        QStringList options;
        QString type;
        QString datePattern;
    };
    const Case cases[] = {
        {QStringLiteral("harborview_checking_2023_05"), {}, QStringLiteral("Bank"), QStringLiteral("MM/dd/yyyy")},
        {QStringLiteral("pennant_uk_current_2024_01"), {QStringLiteral("--date-order"), QStringLiteral("d/m/y")},
         QStringLiteral("Bank"), QStringLiteral("dd/MM/yyyy")},
        {QStringLiteral("tidewater_card_2023_12"), {QStringLiteral("--account-type"), QStringLiteral("credit card")},
         QStringLiteral("CCard"), QStringLiteral("MM/dd/yyyy")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statement.toStdString());
        const QString output = out(c.statement + QStringLiteral(".qif"));
        const QString input = testpaths::dataFile(c.statement + QStringLiteral(".pdf"));
        // Options come first, then -o with the output path, then the input PDF.
        const RunResult result = run(c.options + QStringList {QStringLiteral("-o"), output, input});
        ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
        // ReadQif applies the format's own rules; a non-empty error means the bytes are not valid
        // QIF.
        const QifFile qif = ReadQif(readAll(output));
        EXPECT_TRUE(qif.error.isEmpty()) << qif.error.toStdString();
        EXPECT_EQ(qif.type, c.type);
        // The same transactions as the OFX file of the same statement.
        const QString ofx = out(c.statement + QStringLiteral(".ofx"));
        // The OFX run uses the same options, so both files come from one statement converted the
        // same way.
        ASSERT_EQ(run(c.options + QStringList {QStringLiteral("-o"), ofx, input}).exitCode, 0);
        EXPECT_EQ(qifTransactions(qif, c.datePattern), writtenTransactions(ofx));
        // Every record must carry at least a payee or a memo.
        for (const QifRecord& r : qif.records)
            EXPECT_FALSE(r.payee.isEmpty() && r.memo.isEmpty()) << r.date.toStdString();
    }
}

TEST_F(CommandLineFormatsTest, CsvIsReadBackWithEveryColumn)
{
    const QStringList statements = {QStringLiteral("harborview_checking_2023_05"), QStringLiteral("ashgrove_chequing_2024_03")};
    // Both statements go into one output file; CSV is chosen by --format even though the file name
    // ends in .txt.
    QStringList args = {QStringLiteral("--format"), QStringLiteral("CSV"), QStringLiteral("-o"), out(QStringLiteral("all.txt"))};
    QList<WrittenTransaction> expected;
    for (const QString& statement : statements) {
        args.append(testpaths::dataFile(statement + QStringLiteral(".pdf")));
        expected += expectedTransactions(statement);
    }
    // Both statements' expected pairs are merged and sorted, to match the sorted written list.
    std::sort(expected.begin(), expected.end());
    const RunResult result = run(args);
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();

    QString error;
    const QList<QStringList> records = ReadCsv(readAll(out(QStringLiteral("all.txt"))), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(records.isEmpty());
    // The header row has these nine columns in this order.
    EXPECT_EQ(records.first(), (QStringList {QStringLiteral("Date"), QStringLiteral("Amount"), QStringLiteral("Payee"),
                                             QStringLiteral("Memo"), QStringLiteral("Check number"), QStringLiteral("Balance"),
                                             QStringLiteral("Statement"), QStringLiteral("Account"),
                                             QStringLiteral("Currency")}));
    QList<WrittenTransaction> written;
    // Each statement names its own account: rows come account by account,
    // each account's sorted by date.
    QMap<QString, QString> lastDate;
    for (qsizetype i = 1; i < records.size(); ++i) {
        const QStringList& r = records.at(i);
        ASSERT_EQ(r.size(), 9) << i;
        // Dates are written as yyyy-MM-dd; dropping the dashes gives the yyyyMMdd form of
        // WrittenTransaction.
        written.append({QString(r.at(0)).remove(u'-'), r.at(1)});
        EXPECT_GE(r.at(0), lastDate.value(r.at(7))) << "rows sorted by date";
        lastDate[r.at(7)] = r.at(0);
        // The Statement column holds a path whose base name is one of the input statements.
        EXPECT_TRUE(statements.contains(QFileInfo(r.at(6)).completeBaseName())) << r.at(6).toStdString();
        EXPECT_FALSE(r.at(2).isEmpty() && r.at(3).isEmpty()) << i;
    }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, expected);
}

TEST_F(CommandLineFormatsTest, OutputDirWritesOneFilePerStatementNamedAfterIt)
{
    const QString dir = out(QStringLiteral("converted"));
    ASSERT_TRUE(QDir().mkpath(dir));
    const QStringList statements = {QStringLiteral("harborview_checking_2023_05"), QStringLiteral("marlowe_fcu_share_draft_2024_04")};
    QStringList args = {QStringLiteral("--output-dir"), dir};
    for (const QString& statement : statements)
        args.append(testpaths::dataFile(statement + QStringLiteral(".pdf")));
    // A missing input is added last, so the run must end with exit code 4 and an error naming it,
    // while the two real statements are still written.
    args.append(out(QStringLiteral("missing.pdf")));
    const RunResult result = run(args);
    EXPECT_EQ(result.exitCode, 4) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(QStringLiteral("missing.pdf: no such file")));
    QStringList expectedFiles;
    for (const QString& statement : statements)
        expectedFiles.append(statement + QStringLiteral(".ofx"));
    // Only the two outputs exist, each named after its input with .ofx, and nothing is written for
    // the missing file.
    EXPECT_EQ(QDir(dir).entryList(QDir::Files, QDir::Name), expectedFiles);
    for (const QString& statement : statements) {
        const QString written = QDir(dir).filePath(statement + QStringLiteral(".ofx"));
        // ok() must hold for each written file, and describe() gives the details when it does not.
        const OfxDumpResult dump = runOfxDump(written);
        EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
        EXPECT_EQ(writtenTransactions(written), expectedTransactions(statement)) << statement.toStdString();
    }

    // --format names the extension.
    const QString qifDir = out(QStringLiteral("qif"));
    ASSERT_TRUE(QDir().mkpath(qifDir));
    // The format name given in lowercase also selects QIF and gives the output file the .qif
    // extension.
    ASSERT_EQ(run({QStringLiteral("--format"), QStringLiteral("qif"), QStringLiteral("--output-dir"), qifDir,
                   testpaths::dataFile(statements.first() + QStringLiteral(".pdf"))}).exitCode, 0);
    EXPECT_EQ(QDir(qifDir).entryList(QDir::Files), QStringList {statements.first() + QStringLiteral(".qif")});
}

}  // namespace
