// The command-line road, run as a user runs it: the built program converts
// statement PDFs into an OFX file, with its settings in a scratch
// configuration folder and no display.

#include "common/ofxcheck.h"
#include "common/balancestatementpdf.h"
#include "common/testpaths.h"
#include "ofx/ofxoptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>
#include <unistd.h>

namespace {

struct RunResult {
    int exitCode = -1;
    QString errors;
};

struct WrittenTransaction {
    QString date;    // yyyyMMdd
    QString amount;  // as written
    bool operator<(const WrittenTransaction& o) const { return std::tie(date, amount) < std::tie(o.date, o.amount); }
    bool operator==(const WrittenTransaction& o) const = default;
};

void PrintTo(const WrittenTransaction& t, std::ostream* os) { *os << t.date.toStdString() << ' ' << t.amount.toStdString(); }

class CommandLineConversionTest : public ::testing::Test {
protected:
    QString settingsFile() const { return m_home.filePath(QStringLiteral("config/Orvanta/Brisvel.ini")); }

    void writeSettings(const QByteArray& text)
    {
        QDir().mkpath(m_home.filePath(QStringLiteral("config/Orvanta")));
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    RunResult run(const QStringList& args)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        // The command line must not need a display.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(env);
        process.start(testpaths::binaryDir() + QStringLiteral("/brisvel"), args);
        EXPECT_TRUE(process.waitForFinished(120000));
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

    QString out(const QString& name) const { return m_work.filePath(name); }

    QTemporaryDir m_home;
    QTemporaryDir m_work;
};

QList<WrittenTransaction> writtenTransactions(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QString text = QString::fromUtf8(file.readAll());
    QList<WrittenTransaction> result;
    static const QRegularExpression record(QStringLiteral("<STMTTRN>\\r\\n(.*?)</STMTTRN>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression posted(QStringLiteral("<DTPOSTED>(\\d{8})"));
    static const QRegularExpression amount(QStringLiteral("<TRNAMT>([^\\r]*)"));
    for (auto it = record.globalMatch(text); it.hasNext();) {
        const QString body = it.next().captured(1);
        result.append({posted.match(body).captured(1), amount.match(body).captured(1)});
    }
    std::sort(result.begin(), result.end());
    return result;
}

QList<WrittenTransaction> expectedTransactions(const QString& statement)
{
    QFile file(testpaths::dataFile(statement + QStringLiteral(".json")));
    file.open(QIODevice::ReadOnly);
    QList<WrittenTransaction> result;
    const QJsonArray list = QJsonDocument::fromJson(file.readAll()).object()[QStringLiteral("transactions")].toArray();
    for (const QJsonValue& value : list) {
        const QJsonObject t = value.toObject();
        result.append({t[QStringLiteral("date")].toString().remove(u'-'),
                       QString::number(t[QStringLiteral("amount")].toDouble(), 'f', 2)});
    }
    std::sort(result.begin(), result.end());
    return result;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

TEST_F(CommandLineConversionTest, ConvertsEveryTransactionOfAStatement)
{
    const QString statements[] = {QStringLiteral("harborview_checking_2023_05"),
                                  QStringLiteral("marlowe_fcu_share_draft_2024_04"),
                                  QStringLiteral("pennant_uk_current_2024_01")};
    for (const QString& statement : statements) {
        const QString output = out(statement + QStringLiteral(".ofx"));
        const RunResult result = run({testpaths::dataFile(statement + QStringLiteral(".pdf")), output});
        EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
        const OfxDumpResult dump = runOfxDump(output);
        EXPECT_TRUE(dump.ok()) << statement.toStdString() << ": " << dump.describe().toStdString();
        EXPECT_EQ(writtenTransactions(output), expectedTransactions(statement)) << statement.toStdString();
    }
}

TEST_F(CommandLineConversionTest, EachInputReplacesTheListSoTheLastOneIsWritten)
{
    const QString output = out(QStringLiteral("both.OFX"));
    const RunResult result = run({testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")),
                                  testpaths::dataFile(QStringLiteral("marlowe_fcu_share_draft_2024_04.pdf")), output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_EQ(writtenTransactions(output), expectedTransactions(QStringLiteral("marlowe_fcu_share_draft_2024_04")));
}

TEST_F(CommandLineConversionTest, SavedOutputChoicesShapeTheFile)
{
    writeSettings("[main]\nencoding=Unicode\nDefaultAccountType=CREDIT CARD\nDefaultAccountNumber=12-34\n"
                  "DefaultCurrency=EUR\nofxversion=YNAB\ninstalled=46000\n");
    const QString output = out(QStringLiteral("card.ofx"));
    ASSERT_EQ(run({testpaths::dataFile(QStringLiteral("tidewater_card_2023_12.pdf")), output}).exitCode, 0);
    const QByteArray bytes = readAll(output);
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFOFXHEADER:100\r\n"));
    EXPECT_TRUE(bytes.contains("ENCODING:UTF-8\r\nCHARSET:CSUNICODE\r\n"));
    EXPECT_TRUE(bytes.contains("<CREDITCARDMSGSRSV1>"));
    EXPECT_FALSE(bytes.contains("<BANKMSGSRSV1>"));
    EXPECT_TRUE(bytes.contains("<ACCTID>1234\r\n"));
    EXPECT_TRUE(bytes.contains("<CURDEF>EUR\r\n"));
    EXPECT_TRUE(runOfxDump(output).ok());
}

TEST_F(CommandLineConversionTest, SaysForEachStatementWhetherItsBalancesAddUp)
{
    const QString output = out(QStringLiteral("proof.ofx"));
    const RunResult result = run({testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")), output});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errors.contains(
        QStringLiteral("harborview_checking_2023_05.pdf: 41 transactions, balance proven (2,310.44 -> 2,410.36)\n")))
        << result.errors.toStdString();
    // The printed closing balance and the statement's last day.
    const QByteArray bytes = readAll(output);
    EXPECT_TRUE(bytes.contains("<LEDGERBAL>\r\n<BALAMT>2410.36\r\n<DTASOF>20230526")) << bytes.toStdString();
    EXPECT_TRUE(runOfxDump(output).ok());
}

TEST_F(CommandLineConversionTest, UnsignedAmountsTakeTheirSignsFromTheBalances)
{
    const QString statement = QStringLiteral("quarry_hill_checking_2024_06");
    const QString output = out(QStringLiteral("quarry.ofx"));
    const RunResult result = run({testpaths::dataFile(statement + QStringLiteral(".pdf")), output});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("35 transactions, balance repaired"))) << result.errors.toStdString();
    EXPECT_EQ(writtenTransactions(output), expectedTransactions(statement));
    EXPECT_TRUE(runOfxDump(output).ok());
}

TEST_F(CommandLineConversionTest, StrictFailsAStatementThatDoesNotAddUpButWritesTheFile)
{
    // The printed balance after the coffee says 7.25 more went out than the
    // rows show: a row is missing after the first one.
    const QString pdf = out(QStringLiteral("short.pdf"));
    ASSERT_TRUE(WriteBalanceStatement(pdf, {{"05/02/2024", "GROCERY OUTLET", -20.00, "980.00"},
                                        {"05/03/2024", "COFFEE HOUSE", -4.50, "968.25"},
                                        {"05/06/2024", "PAYROLL ACME", 500.00, "1,468.25"}}));
    const QString output = out(QStringLiteral("short.ofx"));
    RunResult result = run({QStringLiteral("--strict"), pdf, output});
    EXPECT_EQ(result.exitCode, 3) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(
        QStringLiteral("short.pdf: 3 transactions, does not add up: 7.25 missing after row 1 (05/02 GROCERY OUTLET)")))
        << result.errors.toStdString();
    EXPECT_EQ(writtenTransactions(output).size(), 3);
    EXPECT_TRUE(runOfxDump(output).ok());

    result = run({pdf, output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();

    // Balances that add up pass --strict.
    ASSERT_TRUE(WriteBalanceStatement(pdf, {{"05/02/2024", "GROCERY OUTLET", -20.00, "980.00"},
                                        {"05/03/2024", "COFFEE HOUSE", -4.50, "975.50"}}));
    result = run({QStringLiteral("--strict"), pdf, output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(QStringLiteral("2 transactions, balance proven (1,000.00 -> 975.50)")))
        << result.errors.toStdString();
}

TEST_F(CommandLineConversionTest, UnwritableOutputFailsLoudlyAndWritesNothing)
{
    const QString pdf = testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf"));

    const QString missingFolder = out(QStringLiteral("no/such/folder/out.ofx"));
    RunResult result = run({pdf, missingFolder});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("Cannot save to this file"))) << result.errors.toStdString();
    EXPECT_FALSE(QFile::exists(missingFolder));

    // A folder where the file should go cannot be replaced, not even by root.
    const QString folder = out(QStringLiteral("folder.ofx"));
    ASSERT_TRUE(QDir().mkpath(folder));
    result = run({pdf, folder});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(CommandLineConversionTest, ReadOnlyOutputIsLeftAsItWas)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only files";
    const QString pdf = testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf"));
    const QString readOnly = out(QStringLiteral("locked.ofx"));
    {
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    QFile::setPermissions(m_work.path(), QFile::ReadOwner | QFile::ExeOwner);
    const RunResult result = run({pdf, readOnly});
    QFile::setPermissions(m_work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(readAll(readOnly), QByteArray("keep me"));
}

TEST_F(CommandLineConversionTest, InputsThatAreNoStatementsGiveAnEmptyDocument)
{
    const QString notPdf = out(QStringLiteral("notes.pdf"));
    {
        QFile file(notPdf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("this is not a PDF at all\n");
    }
    const QString output = out(QStringLiteral("empty.ofx"));
    const RunResult result = run({notPdf, out(QStringLiteral("missing.pdf")), output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QByteArray bytes = readAll(output);
    EXPECT_TRUE(bytes.startsWith("OFXHEADER:100\r\n"));
    EXPECT_TRUE(bytes.endsWith("</SIGNONMSGSRSV1>\r\n</OFX>\r\n"));
    EXPECT_FALSE(bytes.contains("<STMTTRN>"));
}

TEST_F(CommandLineConversionTest, JunkInTheSettingsFileIsReadAsDefaultsAndKept)
{
    const QByteArray junk = QByteArray("garbage\x01\x02\xff\xfe line\n[main]\nencoding=\x80\x81\nformwidth=abc\n"
                                       "odd line without equals\n[other]\nkeep=this\n");
    writeSettings(junk);
    const QString output = out(QStringLiteral("out.ofx"));
    const RunResult result = run({testpaths::dataFile(QStringLiteral("ashgrove_chequing_2024_03.pdf")), output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(readAll(output).contains("CHARSET:1252"));
    const QByteArray after = readAll(settingsFile());
    // The first run marks itself; nothing that was there is lost.
    EXPECT_TRUE(after.contains("installed="));
    EXPECT_TRUE(after.contains("[other]"));
    EXPECT_TRUE(after.contains("keep=this"));
    EXPECT_TRUE(after.contains("odd line without equals"));
}

// Every target with every account type a user can choose or type: the file
// holds one record per transaction of the statement, or, for a text that
// is no account type, the conversion is refused and no file is left.
struct AccountTypeCase {
    const char* accountType;
    const char* acctType;  // the ACCTTYPE written; nullptr: none (no bank statement); "": refused
};

class EveryRowReachesTheFileTest : public CommandLineConversionTest,
                                   public ::testing::WithParamInterface<std::tuple<int, AccountTypeCase>> {};

TEST_P(EveryRowReachesTheFileTest, RecordsOutEqualRowsInOrTheConversionIsRefused)
{
    const auto& [target, c] = GetParam();
    const QString statement = QStringLiteral("harborview_checking_2023_05");
    writeSettings("[main]\nDefaultAccountType=" + QByteArray(c.accountType) + "\nofxversion="
                  + ofxoptions::TargetNames().at(target).toUtf8() + "\ninstalled=46000\n");
    const QString output = out(QStringLiteral("out.ofx"));
    const RunResult result = run({testpaths::dataFile(statement + QStringLiteral(".pdf")), output});

    if (c.acctType && !*c.acctType) {
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.errors.contains(QStringLiteral("is not an OFX account type"))) << result.errors.toStdString();
        EXPECT_TRUE(result.errors.contains(QStringLiteral("MONEYMRKT"))) << result.errors.toStdString();
        EXPECT_FALSE(QFile::exists(output));
        return;
    }
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const OfxDumpResult dump = runOfxDump(output);
    EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
    EXPECT_EQ(dump.transactions, expectedTransactions(statement).size());
    const QByteArray bytes = readAll(output);
    if (c.acctType)
        EXPECT_TRUE(bytes.contains("<ACCTTYPE>" + QByteArray(c.acctType) + "\r\n")) << c.accountType;
    else
        EXPECT_FALSE(bytes.contains("<ACCTTYPE>")) << c.accountType;
}

std::string everyRowName(const ::testing::TestParamInfo<std::tuple<int, AccountTypeCase>>& info)
{
    const auto& [target, c] = info.param;
    QString name = QStringLiteral("target%1_%2").arg(target).arg(QLatin1String(c.accountType));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(TargetsTimesAccountTypes, EveryRowReachesTheFileTest,
    ::testing::Combine(::testing::Range(0, 11), ::testing::Values(
        AccountTypeCase{"CHECKING", "CHECKING"},
        AccountTypeCase{"SAVINGS", "SAVINGS"},
        AccountTypeCase{"CREDIT CARD", nullptr},
        AccountTypeCase{"CREDITLINE", "CREDITLINE"},
        AccountTypeCase{"INVESTMENT", nullptr},
        AccountTypeCase{"MONEYMRKT", "MONEYMRKT"},
        AccountTypeCase{"CASH", "CHECKING"},
        AccountTypeCase{"Pocket money", ""})),
    everyRowName);

TEST_F(CommandLineConversionTest, VersionAndHelpAnswerAsTheOnlyParameter)
{
    QProcess process;
    process.start(testpaths::binaryDir() + QStringLiteral("/brisvel"), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("Brisvel 3.0.6.7"));

    process.start(testpaths::binaryDir() + QStringLiteral("/brisvel"), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_TRUE(process.readAllStandardOutput().contains("OUT.ofx"));
}

TEST_F(CommandLineConversionTest, TheUpdateInstallRoadInstallsNothingUnverifiedAndOpensNoWindow)
{
    const QString installed = out(QStringLiteral("brisvel-installed"));
    QFile file(installed);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("OLD PROGRAM");
    file.close();
    const QString archive = out(QStringLiteral("Brisvel.zip"));
    QFile junk(archive);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("PK\x03\x04 not really an archive");
    junk.close();

    const RunResult result = run({QStringLiteral("--install-update"), archive, installed});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("could not be installed"))) << result.errors.toStdString();
    EXPECT_EQ(readAll(installed), QByteArray("OLD PROGRAM"));
}

}  // namespace
