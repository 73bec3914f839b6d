// Whose account each statement is, end to end: the built program reads the
// account number, currency and closing balance a statement prints and
// writes one account per statement account in every format. Every OFX is
// read back by ofxdump and by Python's ofxparse.
//
// Statements: pennant_uk_current (GBP, "Account Number 61028833" beside a
// sort code), alstertor_kontoauszug (EUR, an IBAN with a wrong check
// digit), kestrel_two_accounts (a current and a savings account in one
// PDF), osprey_running_balance (CHF, whose only balances are the rows'
// running balances). See tests/data/identity_statements.py.

#include "commandlinefixture.h"
#include "common/formatreaders.h"
#include "common/ofxparseread.h"

#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace {

using namespace commandlinetest;

// Adds an ofxparse gate and OFX reading helpers to the command-line fixture. Each test runs the
// built program on statements from the data folder, then inspects the OFX text and ofxparse's
// accounts.
class AccountIdentityTest : public CommandLineConversionTest {
protected:
    // A skip here ends every test of this class before its body runs, so a machine without
    // ofxparse reports skipped tests rather than failures.
    void SetUp() override
    {
        // scripts/deps.sh installs it; only a machine without it skips.
        if (!ofxparseAvailable())
            GTEST_SKIP() << "Python's ofxparse is not installed (Debian package python3-ofxparse)";
    }

    // Maps a statement's base name to its PDF file in the test data folder.
    QString pdf(const char* name) const { return testpaths::dataFile(QString::fromLatin1(name) + QStringLiteral(".pdf")); }

    // The OFX passes both readers; ofxparse's accounts are returned.
    QList<OfxParseAccount> readBack(const QString& path)
    {
        // EXPECT rather than ASSERT lets the accounts come back even when a reader complains.
        // Callers therefore check the size with ASSERT_EQ before indexing into the list.
        const OfxDumpResult dump = runOfxDump(path);
        EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
        const OfxParseResult parsed = readWithOfxparse(path);
        EXPECT_TRUE(parsed.available) << parsed.error.toStdString();
        EXPECT_TRUE(parsed.ok) << parsed.error.toStdString();
        return parsed.accounts;
    }

    static QStringList values(const QString& ofx, const char* tag)
    {
        QStringList found;
        // Captures the text after an opening tag, up to the line end or the next tag. Closing tags
        // begin with "</" and never match. A leaf such as ACCTID yields its value, while an
        // aggregate such as STMTRS yields an empty capture, so the list length counts its
        // occurrences.
        const QRegularExpression element(QStringLiteral("<%1>([^\\r\\n<]*)").arg(QLatin1String(tag)));
        for (auto it = element.globalMatch(ofx); it.hasNext();)
            found.append(it.next().captured(1));
        return found;
    }
};

// The number of rows expectedTransactions lists for a statement, used as the count each account
// must hold.
int truthCount(const char* statement)
{
    return int(expectedTransactions(QString::fromLatin1(statement)).size());
}

TEST_F(AccountIdentityTest, TwoBanksOfTwoCurrenciesAreTwoAccounts)
{
    const RunResult result = run({QStringLiteral("-o"), out(QStringLiteral("both.ofx")),
                                  pdf("pennant_uk_current_2024_01"), pdf("alstertor_kontoauszug_2024_02")});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString ofx = QString::fromUtf8(readAll(out(QStringLiteral("both.ofx"))));
    // Two STMTRS openings mean one statement response per account, in the order of the inputs, as
    // the lists below show.
    EXPECT_EQ(values(ofx, "STMTRS").size(), 2);
    EXPECT_EQ(values(ofx, "CURDEF"), (QStringList {QStringLiteral("GBP"), QStringLiteral("EUR")}));
    // The IBAN keeps its wrong check digit: it is printed so.
    EXPECT_EQ(values(ofx, "ACCTID"), (QStringList {QStringLiteral("61028833"), QStringLiteral("DE00200311000004412790")}));
    // value(1) gives an empty string instead of failing when fewer than two BANKID elements exist.
    // The expected bank code is the eight digits after the IBAN's country letters and check
    // digits.
    EXPECT_EQ(values(ofx, "BANKID").value(1), QStringLiteral("20031100"));

    const QList<OfxParseAccount> accounts = readBack(out(QStringLiteral("both.ofx")));
    ASSERT_EQ(accounts.size(), 2);
    EXPECT_EQ(accounts[0].accountId, QStringLiteral("61028833"));
    EXPECT_EQ(accounts[0].currency, QStringLiteral("GBP"));
    // Each account must hold exactly its own statement's row count, so no row has been moved to
    // the other account.
    EXPECT_EQ(accounts[0].transactions, truthCount("pennant_uk_current_2024_01"));
    EXPECT_EQ(accounts[1].accountId, QStringLiteral("DE00200311000004412790"));
    EXPECT_EQ(accounts[1].currency, QStringLiteral("EUR"));
    EXPECT_EQ(accounts[1].transactions, truthCount("alstertor_kontoauszug_2024_02"));
}

TEST_F(AccountIdentityTest, StatementsOfOneAccountShareOneStatementResponse)
{
    // The same account's statement under a second name stands for its next month.
    const QString again = out(QStringLiteral("next_month.pdf"));
    // QFile::copy does not overwrite an existing file, so the scratch folder must not yet hold
    // next_month.pdf.
    ASSERT_TRUE(QFile::copy(pdf("osprey_running_balance_2024_05"), again));
    const RunResult result = run({QStringLiteral("-o"), out(QStringLiteral("one.ofx")),
                                  pdf("osprey_running_balance_2024_05"), again});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString ofx = QString::fromUtf8(readAll(out(QStringLiteral("one.ofx"))));
    // A single ACCTID shows that both inputs of one account went into one statement response.
    EXPECT_EQ(values(ofx, "ACCTID"), QStringList {QStringLiteral("CH9300762011623852957")});
    const QList<OfxParseAccount> accounts = readBack(out(QStringLiteral("one.ofx")));
    ASSERT_EQ(accounts.size(), 1);
    // The copy repeats every row, and both sets are kept, giving twice the truth count in the one
    // account.
    EXPECT_EQ(accounts[0].transactions, 2 * truthCount("osprey_running_balance_2024_05"));
}

TEST_F(AccountIdentityTest, TwoBanksAreTwoAccountsInQifAndCsvToo)
{
    // The older positional form takes .qif and .csv as it takes .ofx.
    for (const QString name : {QStringLiteral("both.qif"), QStringLiteral("both.csv")}) {
        // Without -o, the last parameter is the output, and its suffix selects QIF or CSV.
        const RunResult result = run({pdf("pennant_uk_current_2024_01"), pdf("alstertor_kontoauszug_2024_02"), out(name)});
        ASSERT_EQ(result.exitCode, 0) << name.toStdString() << result.errors.toStdString();
    }
    // Each QIF account label is the account number and the currency joined by one space.
    const QifFile qif = ReadQif(readAll(out(QStringLiteral("both.qif"))));
    ASSERT_TRUE(qif.error.isEmpty()) << qif.error.toStdString();
    EXPECT_EQ(qif.accounts, (QStringList {QStringLiteral("61028833 GBP"), QStringLiteral("DE00200311000004412790 EUR")}));
    // Counts the QIF records filed under one account label.
    const auto inAccount = [&qif](const QString& account) {
        return int(std::count_if(qif.records.cbegin(), qif.records.cend(),
                                 [&account](const QifRecord& r) { return r.account == account; }));
    };
    EXPECT_EQ(inAccount(QStringLiteral("61028833 GBP")), truthCount("pennant_uk_current_2024_01"));
    EXPECT_EQ(inAccount(QStringLiteral("DE00200311000004412790 EUR")), truthCount("alstertor_kontoauszug_2024_02"));

    QString error;
    const QList<QStringList> csv = ReadCsv(readAll(out(QStringLiteral("both.csv"))), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(csv.isEmpty());
    // Columns are found by header name in the first row, so their order in the CSV does not
    // matter.
    const qsizetype account = csv.first().indexOf(QStringLiteral("Account"));
    const qsizetype currency = csv.first().indexOf(QStringLiteral("Currency"));
    ASSERT_GE(account, 0);
    ASSERT_GE(currency, 0);
    QMap<QString, int> rows;
    for (qsizetype i = 1; i < csv.size(); ++i)
        ++rows[csv[i].at(account) + u' ' + csv[i].at(currency)];
    EXPECT_EQ(rows.value(QStringLiteral("61028833 GBP")), truthCount("pennant_uk_current_2024_01"));
    EXPECT_EQ(rows.value(QStringLiteral("DE00200311000004412790 EUR")), truthCount("alstertor_kontoauszug_2024_02"));
}

TEST_F(AccountIdentityTest, OnePdfWithTwoAccountsGivesEachItsRowsAndBalance)
{
    const RunResult result = run({QStringLiteral("-o"), out(QStringLiteral("kestrel.ofx")), pdf("kestrel_two_accounts_2024_03")});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString ofx = QString::fromUtf8(readAll(out(QStringLiteral("kestrel.ofx"))));
    // Both accounts of one PDF keep their own numbers and closing balances, in the order they
    // appear in the file.
    EXPECT_EQ(values(ofx, "ACCTID"), (QStringList {QStringLiteral("31926054"), QStringLiteral("31926089")}));
    EXPECT_EQ(values(ofx, "CURDEF"), (QStringList {QStringLiteral("GBP"), QStringLiteral("GBP")}));
    EXPECT_EQ(values(ofx, "BALAMT"), (QStringList {QStringLiteral("3116.98"), QStringLiteral("7861.62")}));
    // The printed period's last day, for both.
    for (const QString& day : values(ofx, "DTASOF"))
        EXPECT_TRUE(day.startsWith(QStringLiteral("20240331"))) << day.toStdString();

    const QList<OfxParseAccount> accounts = readBack(out(QStringLiteral("kestrel.ofx")));
    ASSERT_EQ(accounts.size(), 2);
    // The kestrel PDF's two accounts hold 10 and 3 rows respectively.
    EXPECT_EQ(accounts[0].transactions, 10);
    EXPECT_EQ(accounts[1].transactions, 3);
    EXPECT_EQ(accounts[1].balance.toDouble(), 7861.62);
    // The proof line names each account's statement.
    EXPECT_EQ(result.errors.count(QStringLiteral("kestrel_two_accounts_2024_03")), 2) << result.errors.toStdString();
}

TEST_F(AccountIdentityTest, ARunningBalanceIsTheLedgerBalanceAtThePeriodsEnd)
{
    const RunResult result = run({QStringLiteral("-o"), out(QStringLiteral("osprey.ofx")), pdf("osprey_running_balance_2024_05")});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString ofx = QString::fromUtf8(readAll(out(QStringLiteral("osprey.ofx"))));
    EXPECT_EQ(values(ofx, "CURDEF"), QStringList {QStringLiteral("CHF")});
    EXPECT_EQ(values(ofx, "ACCTID"), QStringList {QStringLiteral("CH9300762011623852957")});
    // This statement prints no separate closing balance, so BALAMT must come from the last row's
    // running balance.
    EXPECT_EQ(values(ofx, "BALAMT"), QStringList {QStringLiteral("8114.85")});
    // The period runs from the first to the last day of the month, so DTASOF and DTEND share the
    // same day.
    EXPECT_TRUE(values(ofx, "DTASOF").value(0).startsWith(QStringLiteral("20240531")));
    EXPECT_TRUE(values(ofx, "DTSTART").value(0).startsWith(QStringLiteral("20240501")));
    EXPECT_TRUE(values(ofx, "DTEND").value(0).startsWith(QStringLiteral("20240531")));
    const QList<OfxParseAccount> accounts = readBack(out(QStringLiteral("osprey.ofx")));
    ASSERT_EQ(accounts.size(), 1);
    EXPECT_EQ(accounts[0].currency, QStringLiteral("CHF"));
}

TEST_F(AccountIdentityTest, TheRunsOptionsWinOverWhatTheStatementPrints)
{
    const RunResult result = run({QStringLiteral("--account-id"), QStringLiteral("777-001"), QStringLiteral("--currency"),
                                  QStringLiteral("USD"), QStringLiteral("-o"), out(QStringLiteral("mine.ofx")),
                                  pdf("osprey_running_balance_2024_05")});
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const QString ofx = QString::fromUtf8(readAll(out(QStringLiteral("mine.ofx"))));
    // --account-id and --currency override what the statement prints; the written ACCTID does not
    // keep the dash of 777-001.
    EXPECT_EQ(values(ofx, "ACCTID"), QStringList {QStringLiteral("777001")});
    EXPECT_EQ(values(ofx, "CURDEF"), QStringList {QStringLiteral("USD")});
    // The result is discarded: readBack is called only for its checks that ofxdump and ofxparse
    // both accept the file.
    readBack(out(QStringLiteral("mine.ofx")));
}

}  // namespace
