// The command-line road, run as a user runs it: the built program converts
// statement PDFs into an OFX file, with its settings in a scratch
// configuration folder and no display.

#include "common/ofxcheck.h"
#include "common/balancestatementpdf.h"
#include "common/testpaths.h"
#include "output/ofxoptions.h"
#include "commandlinefixture.h"
#include "common/pdfwriter.h"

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

using namespace commandlinetest;

// Converts each of three statements alone in the older form, input then output, and compares the
// written rows with the statement's known rows.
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
        // Compares the whole lists, so a missing, extra or changed row fails, not just a wrong
        // count.
        EXPECT_EQ(writtenTransactions(output), expectedTransactions(statement)) << statement.toStdString();
    }
}

TEST_F(CommandLineConversionTest, SeveralStatementsGoIntoOneFileAccountByAccountWithStableReferences)
{
    // References from date, amount and payee: the same for a statement
    // converted alone or with others.
    writeSettings("[main]\ndeterministicreference=1\ninstalled=46000\n");
    // Three statements of three different accounts, so the file must hold three statement
    // responses.
    const QStringList names = {QStringLiteral("pennant_uk_current_2024_01"), QStringLiteral("harborview_checking_2023_05"),
                               QStringLiteral("marlowe_fcu_share_draft_2024_04")};
    QStringList inputs;
    QList<WrittenTransaction> expected;
    for (const QString& name : names) {
        inputs.append(testpaths::dataFile(name + QStringLiteral(".pdf")));
        expected += expectedTransactions(name);
    }
    // The expected rows are pooled and sorted; writtenTransactions(all) must come back equal to
    // this sorted list.
    std::sort(expected.begin(), expected.end());

    const QString all = out(QStringLiteral("all.ofx"));
    // The -o form, with every input after the output name.
    const RunResult result = run(QStringList {QStringLiteral("-o"), all} + inputs);
    ASSERT_EQ(result.exitCode, 0) << result.errors.toStdString();
    const OfxDumpResult dump = runOfxDump(all);
    EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
    EXPECT_EQ(dump.transactions, expected.size());
    EXPECT_EQ(writtenTransactions(all), expected);
    // Three statements of three accounts: three statement responses, each
    // sorted by date and spanning its own rows.
    const QStringList responses = QString::fromLatin1(readAll(all)).split(QStringLiteral("<STMTRS>")).mid(1);
    ASSERT_EQ(responses.size(), 3);
    // Only eight digits are captured. As year-month-day text their string order is their date
    // order, so EXPECT_LE on strings compares dates.
    static const QRegularExpression start(QStringLiteral("<DTSTART>(\\d{8})"));
    static const QRegularExpression end(QStringLiteral("<DTEND>(\\d{8})"));
    static const QRegularExpression posted(QStringLiteral("<DTPOSTED>(\\d{8})"));
    for (const QString& response : responses) {
        QStringList dates;
        for (auto it = posted.globalMatch(response); it.hasNext();)
            dates.append(it.next().captured(1));
        ASSERT_FALSE(dates.isEmpty());
        for (qsizetype i = 1; i < dates.size(); ++i)
            EXPECT_LE(dates.at(i - 1), dates.at(i)) << i;
        // A response's DTSTART may not be after its first posted date, and its DTEND may not be
        // before its last.
        EXPECT_LE(start.match(response).captured(1), dates.first());
        EXPECT_GE(end.match(response).captured(1), dates.last());
    }

    // The older form gives the same transactions.
    const QString older = out(QStringLiteral("older.OFX"));
    // The older form again, with an upper-case .OFX suffix on the output named last.
    ASSERT_EQ(run(inputs + QStringList {older}).exitCode, 0);
    EXPECT_EQ(writtenTransactions(older), expected);

    // A FITID repeated in the combined file would collapse in the set, making the set smaller than
    // the list.
    const QSet<QString> together(dump.fitids.begin(), dump.fitids.end());
    EXPECT_EQ(together.size(), dump.fitids.size()) << "a FITID is written twice";
    for (const QString& input : inputs) {
        // Each input is converted alone under its own name, and every FITID it gets must already
        // occur in the combined file.
        const QString alone = out(QFileInfo(input).baseName() + QStringLiteral(".ofx"));
        ASSERT_EQ(run({QStringLiteral("-o"), alone, input}).exitCode, 0);
        const OfxDumpResult aloneDump = runOfxDump(alone);
        ASSERT_GT(aloneDump.fitids.size(), 0);
        for (const QString& fitid : aloneDump.fitids)
            EXPECT_TRUE(together.contains(fitid)) << input.toStdString() << ": " << fitid.toStdString();
    }
}

// A small statement of two rows, protected when a password is given.
bool writeSmallStatement(const QString& path, const QString& password = QString())
{
    // An empty password leaves the PDF unprotected. Each row is date, payee and signed amount as
    // printed text.
    return WriteTestStatement(path,
                              {{QStringLiteral("03/01/2024"), QStringLiteral("Coffee Shop"), QStringLiteral("-4.50")},
                               {QStringLiteral("03/02/2024"), QStringLiteral("Salary"), QStringLiteral("1,200.00")}},
                              password);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE returns only from this helper, not from the calling test. A file that cannot be
    // opened shows up as this failure and as the caller's later failures.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs each table case on the built program and checks the exit status, the stderr messages and
// whether an output was left. In these cases 0 means converted, 1 an output folder that does not
// exist, 2 a usage error and 4 an input that could not be read.
TEST_F(CommandLineConversionTest, CommandLineFormsAndExitStatuses)
{
    const QString good = testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf"));
    const QString scanned = testpaths::dataFile(QStringLiteral("scanned_page.pdf"));
    // Part of a scanned statement's one page (200 dpi, skewed, dust): OCR reads it.
    const QString scan = testpaths::dataFile(QStringLiteral("scan_small_statement.pdf"));
    const QString eng = QStringLiteral("--ocr-lang=eng");
    const QString missing = out(QStringLiteral("missing.pdf"));
    const QString html = out(QStringLiteral("page.pdf"));
    // A downloaded page saved under a .pdf name, with stray bytes and blanks before its markup,
    // must be reported as a web page.
    writeFile(html, "\xEF\xBB\xBF  <!DOCTYPE html>\n<html><body>Session expired</body></html>\n");
    const QString cut = out(QStringLiteral("cut.pdf"));
    // Only the first 3000 bytes of a good statement: a truncated file that must be reported as
    // damaged.
    writeFile(cut, readAll(good).left(3000));
    // Padding or a mail gateway's trailer after a complete file.
    const QString padded = out(QStringLiteral("padded.pdf"));
    // 2 KB of zero bytes after a complete file must not stop it converting.
    writeFile(padded, readAll(good) + QByteArray(2048, '\0'));
    const QString trailed = out(QStringLiteral("trailed.pdf"));
    writeFile(trailed, readAll(good) + QByteArray("\r\n-- \r\nScanned by MailGuard. No virus found.\r\n").repeated(40));
    // Cut after its last object: the cross-reference and trailer are gone.
    const QString cutAtXref = out(QStringLiteral("cutxref.pdf"));
    {
        const QByteArray whole = readAll(good);
        // Keeps everything before the last line that begins with xref.
        writeFile(cutAtXref, whole.left(whole.lastIndexOf("\nxref")));
    }
    // Two data-folder statements that must convert: one protected only against changes, one whose
    // page is stored rotated.
    const QString ownerOnly = testpaths::dataFile(QStringLiteral("tern_owner_only_rc4_128.pdf"));
    const QString turned = testpaths::dataFile(QStringLiteral("ashgrove_turned_90.pdf"));
    const QString locked = out(QStringLiteral("locked.pdf"));
    // A protected and an unprotected copy of the same two-row statement.
    ASSERT_TRUE(writeSmallStatement(locked, QStringLiteral("s3cret")));
    const QString unlocked = out(QStringLiteral("unlocked.pdf"));
    ASSERT_TRUE(writeSmallStatement(unlocked));
    const QString password = out(QStringLiteral("password.txt"));
    // The right password file ends in LF, the wrong one in CR LF, and the empty one's first line
    // is blank. The blank line is a usage error, not a wrong password.
    writeFile(password, "s3cret\n");
    const QString wrongPassword = out(QStringLiteral("wrong.txt"));
    writeFile(wrongPassword, "guess\r\n");
    const QString emptyPassword = out(QStringLiteral("empty.txt"));
    writeFile(emptyPassword, "\n");
    const QString outDir = out(QStringLiteral("outdir"));
    ASSERT_TRUE(QDir().mkpath(outDir));
    // A second file with the same name in another folder, so --output-dir would write both to one
    // name.
    const QString twin = out(QStringLiteral("copy/harborview_checking_2023_05.pdf"));
    ASSERT_TRUE(QDir().mkpath(out(QStringLiteral("copy"))));
    ASSERT_TRUE(QFile::copy(good, twin));
    const QString output = out(QStringLiteral("out.ofx"));
    const QString o = QStringLiteral("-o");

    struct Case {
        const char* what;
        QStringList args;
        int exitCode;
        QStringList messages;  // each must be on stderr
        bool written;          // out.ofx, or a file in outdir, is there afterwards
        bool offscreen = false;
    };
    // A failing input beside a good one still writes the file but exits with 4. A password file
    // that is missing or empty is a usage error, with exit 2 and nothing written.
    const Case cases[] = {
        {"one statement", {o, output, good}, 0, {}, true},
        {"missing file", {o, output, missing}, 4, {QStringLiteral("missing.pdf: no such file"), QStringLiteral("not written")}, false},
        {"HTML page", {o, output, html}, 4, {QStringLiteral("page.pdf: not a PDF: it is a web page")}, false},
        {"truncated PDF", {o, output, cut}, 4, {QStringLiteral("cut.pdf: damaged PDF")}, false},
        {"PDF cut before its cross-reference", {o, output, cutAtXref}, 4, {QStringLiteral("cutxref.pdf: damaged PDF")}, false},
        {"complete PDF followed by 2 KB of zeros", {o, output, padded}, 0, {}, true},
        {"complete PDF followed by a mail trailer", {o, output, trailed}, 0, {}, true},
        {"PDF protected only against changes", {o, output, ownerOnly}, 0,
         {QStringLiteral("tern_owner_only_rc4_128.pdf (account 0099123456): 8 transactions, balance proven")}, true},
        {"page stored turned a quarter", {o, output, turned}, 0,
         {QStringLiteral("ashgrove_turned_90.pdf (account 5071223): 18 transactions, balance proven")}, true},
        {"image-only PDF that OCR finds nothing in", {o, output, scanned}, 4,
         {QStringLiteral("scanned_page.pdf: a scanned image: OCR read it but found no transactions")}, false},
        {"image-only PDF with OCR switched off", {QStringLiteral("--no-ocr"), o, output, scanned}, 4,
         {QStringLiteral("scanned_page.pdf: no text in this PDF")}, false},
        {"scanned statement", {eng, o, output, scan}, 0,
         {QStringLiteral("scan_small_statement.pdf (account 5071223): 18 transactions, read from a scan (OCR), balance proven (4,210.00 -> 6,985.30)")},
         true},
        {"scanned statement, OCR switched off", {QStringLiteral("--ocr"), QStringLiteral("never"), o, output, scan}, 4,
         {QStringLiteral("scan_small_statement.pdf: no text in this PDF")}, false},
        {"OCR language not installed", {QStringLiteral("--ocr-lang"), QStringLiteral("deu+xyz"), o, output, scan}, 2,
         {QStringLiteral("--ocr-lang: OCR language data not installed: xyz (install tesseract-ocr-xyz)")}, false},
        {"OCR mode not in its list", {QStringLiteral("--ocr=sometimes"), o, output, good}, 2,
         {QStringLiteral("--ocr: \"sometimes\" is not one of: auto, always, never")}, false},
        {"protected PDF without a password", {o, output, locked}, 4,
         {QStringLiteral("locked.pdf: the PDF is protected by a password"), QStringLiteral("--password-file")}, false},
        {"protected PDF with its password", {QStringLiteral("--password-file"), password, o, output, locked}, 0, {}, true},
        {"protected PDF with a wrong password", {QStringLiteral("--password-file"), wrongPassword, o, output, locked}, 4,
         {QStringLiteral("locked.pdf: the password given does not open this PDF")}, false},
        {"a password file for a statement that needs none", {QStringLiteral("--password-file"), password, o, output, unlocked},
         0, {}, true},
        {"a failing input beside a good one", {o, output, missing, good}, 4, {QStringLiteral("missing.pdf: no such file")}, true},
        {"unknown option", {QStringLiteral("--bogus"), o, output, good}, 2, {QStringLiteral("unknown option --bogus"), QStringLiteral("Usage:")}, false},
        {"unknown option in the older form, offscreen", {good, output, QStringLiteral("--anything")}, 2,
         {QStringLiteral("unknown option --anything")}, false, true},
        {"missing value", {good, o}, 2, {QStringLiteral("-o needs a value")}, false},
        {"missing value before another option", {QStringLiteral("--target"), o, output, good}, 2, {QStringLiteral("--target needs a value")}, false},
        {"format not in its list", {QStringLiteral("--format"), QStringLiteral("xls"), o, output, good}, 2,
         {QStringLiteral("\"xls\" is not one of: ofx, qif, csv")}, false},
        {"account type not in its list", {QStringLiteral("--account-type=loan"), o, output, good}, 2,
         {QStringLiteral("--account-type: Account type \"loan\" is not an OFX account type")}, false},
        {"target not in its list", {QStringLiteral("--target"), QStringLiteral("Nowhere"), o, output, good}, 2, {QStringLiteral("Regular OFX")}, false},
        {"date order not in its list", {QStringLiteral("--date-order"), QStringLiteral("D-M-Y"), o, output, good}, 2, {QStringLiteral("M/D/Y, D/M/Y, Y/M/D")}, false},
        {"year not a year", {QStringLiteral("--year"), QStringLiteral("20x4"), o, output, good}, 2, {QStringLiteral("--year")}, false},
        {"currency unknown", {QStringLiteral("--currency"), QStringLiteral("XYZ1"), o, output, good}, 2, {QStringLiteral("--currency")}, false},
        {"input given twice", {o, output, good, testpaths::dataDir() + QStringLiteral("./harborview_checking_2023_05.pdf")}, 2,
         {QStringLiteral("is given twice")}, false},
        {"output is an input", {o, unlocked, unlocked}, 2, {QStringLiteral("is one of the statements")}, false},
        {"password file missing", {QStringLiteral("--password-file"), out(QStringLiteral("nope.txt")), o, output, locked}, 2,
         {QStringLiteral("nope.txt: the file cannot be read")}, false},
        {"password file empty", {QStringLiteral("--password-file"), emptyPassword, o, output, locked}, 2,
         {QStringLiteral("the first line is empty")}, false},
        {"output folder missing", {QStringLiteral("--output-dir"), out(QStringLiteral("no/such")), good}, 1,
         {QStringLiteral("no such folder")}, false},
        {"two inputs of one name into one folder", {QStringLiteral("--output-dir"), outDir, good, twin}, 2,
         {QStringLiteral("would both be written to harborview_checking_2023_05.ofx")}, false},
        {"-o and --output-dir together", {QStringLiteral("--output-dir"), outDir, o, output, good}, 2, {QStringLiteral("cannot be used together")}, false},
        {"no output named", {good, unlocked}, 2, {QStringLiteral("no display is available")}, false},
        {"no display", {good}, 2, {QStringLiteral("no display is available"), QStringLiteral("brisvel -o OUT.ofx")}, false},
        {"nothing at all without a display", {}, 2, {QStringLiteral("no display is available")}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing out.ofx and outdir first keeps one case's file from counting as written for the
        // next.
        QFile::remove(output);
        for (const QString& name : QDir(outDir).entryList(QDir::Files))
            QFile::remove(QDir(outDir).filePath(name));
        // The offscreen flag is set only for the older-form case with an unknown option.
        const RunResult result = run(c.args, c.offscreen);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.errors.toStdString();
        for (const QString& message : c.messages)
            EXPECT_TRUE(result.errors.contains(message)) << message.toStdString() << " not in:\n" << result.errors.toStdString();
        // Either output kind counts: out.ofx itself or any file the --output-dir cases put in
        // outdir.
        const bool written = QFile::exists(output) || !QDir(outDir).isEmpty(QDir::Files);
        EXPECT_EQ(written, c.written);
        // A file that was written must also pass ofxdump.
        if (written && QFile::exists(output))
            EXPECT_TRUE(runOfxDump(output).ok());
        // Nothing half-written is left beside the output.
        EXPECT_EQ(QDir(m_work.path()).entryList({QStringLiteral("*.ofx*")}, QDir::Files), written && QFile::exists(output) ? QStringList {QStringLiteral("out.ofx")} : QStringList {});
    }
}

TEST_F(CommandLineConversionTest, SavedOutputChoicesShapeTheFile)
{
    // The saved settings are Unicode encoding, credit card account type, a default account number
    // and currency, and the YNAB target.
    writeSettings("[main]\nencoding=Unicode\nDefaultAccountType=CREDIT CARD\nDefaultAccountNumber=12-34\n"
                  "DefaultCurrency=EUR\nofxversion=YNAB\ninstalled=46000\n");
    const QString output = out(QStringLiteral("card.ofx"));
    ASSERT_EQ(run({testpaths::dataFile(QStringLiteral("tidewater_card_2023_12.pdf")), output}).exitCode, 0);
    const QByteArray bytes = readAll(output);
    // With encoding=Unicode, the file starts with the given leading bytes and then the header, and
    // it declares UTF-8 with CHARSET:CSUNICODE.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBFOFXHEADER:100\r\n"));
    EXPECT_TRUE(bytes.contains("ENCODING:UTF-8\r\nCHARSET:CSUNICODE\r\n"));
    // A credit card account goes into the credit card message set, never into the bank one.
    EXPECT_TRUE(bytes.contains("<CREDITCARDMSGSRSV1>"));
    EXPECT_FALSE(bytes.contains("<BANKMSGSRSV1>"));
    // The saved number is a default: the statement prints its own
    // ("Account ending in 7732"). Its "$" does not tell the currency, so
    // the saved one stands.
    EXPECT_TRUE(bytes.contains("<ACCTID>7732\r\n"));
    EXPECT_TRUE(bytes.contains("<CURDEF>EUR\r\n"));
    EXPECT_TRUE(runOfxDump(output).ok());
}

TEST_F(CommandLineConversionTest, SaysForEachStatementWhetherItsBalancesAddUp)
{
    const QString output = out(QStringLiteral("proof.ofx"));
    const RunResult result = run({testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")), output});
    EXPECT_EQ(result.exitCode, 0);
    // The proof line gives the file, the account, the row count, and then the opening and closing
    // balances with thousands separators.
    EXPECT_TRUE(result.errors.contains(
        QStringLiteral("harborview_checking_2023_05.pdf (account 4417): 41 transactions, balance proven (2,310.44 -> 2,410.36)\n")))
        << result.errors.toStdString();
    // The printed closing balance and the statement's last day.
    const QByteArray bytes = readAll(output);
    // LEDGERBAL carries the printed closing balance without separators, and DTASOF the statement's
    // last day.
    EXPECT_TRUE(bytes.contains("<LEDGERBAL>\r\n<BALAMT>2410.36\r\n<DTASOF>20230526")) << bytes.toStdString();
    EXPECT_TRUE(runOfxDump(output).ok());
}

TEST_F(CommandLineConversionTest, SeveralStatementsEachGetTheirLineAndEachAccountItsClosingBalance)
{
    const QString output = out(QStringLiteral("both.ofx"));
    // --strict fails a run whose statements do not add up; both of these add up, so the run must
    // exit 0.
    const RunResult result = run({QStringLiteral("--strict"), QStringLiteral("-o"), output,
        testpaths::dataFile(QStringLiteral("marlowe_fcu_share_draft_2024_04.pdf")),
        testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf"))});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(QStringLiteral("marlowe_fcu_share_draft_2024_04.pdf (account 008841709): 24 transactions, balance proven")))
        << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(QStringLiteral("harborview_checking_2023_05.pdf (account 4417): 41 transactions, balance proven")))
        << result.errors.toStdString();
    // Two accounts, each with the closing balance its statement prints.
    EXPECT_TRUE(readAll(output).contains("<BALAMT>2747.60\r\n"));
    // One BALAMT per account, each the closing balance its own statement prints.
    EXPECT_TRUE(readAll(output).contains("<BALAMT>2410.36\r\n"));
    EXPECT_TRUE(runOfxDump(output).ok());
}

TEST_F(CommandLineConversionTest, UnsignedAmountsTakeTheirSignsFromTheBalances)
{
    const QString statement = QStringLiteral("quarry_hill_checking_2024_06");
    const QString output = out(QStringLiteral("quarry.ofx"));
    const RunResult result = run({testpaths::dataFile(statement + QStringLiteral(".pdf")), output});
    EXPECT_EQ(result.exitCode, 0);
    // The amounts are printed without signs, so their signs are taken from the running balances.
    // The proof line calls this repaired rather than proven.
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
    // The run exits 3, yet the file is still written. Here is the gap: opening 1,000.00 less 20.00
    // gives the printed 980.00. Less 4.50 should give 975.50, but 968.25 is printed, 7.25 more,
    // which is reported after row 1. Adding 500.00 then meets the printed 1,468.25.
    EXPECT_EQ(result.exitCode, 3) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(
        QStringLiteral("short.pdf: 3 transactions, does not add up: 7.25 missing after row 1 (05/02 GROCERY OUTLET)")))
        << result.errors.toStdString();
    EXPECT_EQ(writtenTransactions(output).size(), 3);
    EXPECT_TRUE(runOfxDump(output).ok());

    // Without --strict, the same unbalanced statement is a success.
    result = run({pdf, output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();

    // Balances that add up pass --strict.
    ASSERT_TRUE(WriteBalanceStatement(pdf, {{"05/02/2024", "GROCERY OUTLET", -20.00, "980.00"},
                                        {"05/03/2024", "COFFEE HOUSE", -4.50, "975.50"}}));
    // The statement is rewritten so that every printed balance matches its rows.
    result = run({QStringLiteral("--strict"), pdf, output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    EXPECT_TRUE(result.errors.contains(QStringLiteral("2 transactions, balance proven (1,000.00 -> 975.50)")))
        << result.errors.toStdString();
}

TEST_F(CommandLineConversionTest, UnwritableOutputFailsLoudlyAndWritesNothing)
{
    const QString pdf = testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf"));

    // The output path lies in folders that do not exist: the run must fail and create no file.
    const QString missingFolder = out(QStringLiteral("no/such/folder/out.ofx"));
    RunResult result = run({pdf, missingFolder});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.errors.contains(QStringLiteral("Cannot save to this file"))) << result.errors.toStdString();
    EXPECT_FALSE(QFile::exists(missingFolder));

    // A folder where the file should go cannot be replaced, not even by root.
    const QString folder = out(QStringLiteral("folder.ofx"));
    // A directory occupies the output name, and it must still be a directory after the failed run.
    ASSERT_TRUE(QDir().mkpath(folder));
    result = run({pdf, folder});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(CommandLineConversionTest, ReadOnlyOutputIsLeftAsItWas)
{
    // Root is not held back by file permissions, so the test's premise fails for it.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only files";
    const QString pdf = testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf"));
    const QString readOnly = out(QStringLiteral("locked.ofx"));
    {
        QFile file(readOnly);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    // The file is made read-only and its folder unwritable. This way neither writing into the file
    // nor replacing it with a new file in that folder can succeed.
    QFile::setPermissions(readOnly, QFile::ReadOwner);
    QFile::setPermissions(m_work.path(), QFile::ReadOwner | QFile::ExeOwner);
    const RunResult result = run({pdf, readOnly});
    // Write permission is restored right after the run, before any check, so the fixture can still
    // remove the scratch folder.
    QFile::setPermissions(m_work.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(readAll(readOnly), QByteArray("keep me"));
}

TEST_F(CommandLineConversionTest, JunkInTheSettingsFileIsReadAsDefaultsAndKept)
{
    // The junk includes stray bytes, an encoding value that is no known name, a non-numeric width,
    // a line without '=' and a second section.
    const QByteArray junk = QByteArray("garbage\x01\x02\xff\xfe line\n[main]\nencoding=\x80\x81\nformwidth=abc\n"
                                       "odd line without equals\n[other]\nkeep=this\n");
    writeSettings(junk);
    const QString output = out(QStringLiteral("out.ofx"));
    const RunResult result = run({testpaths::dataFile(QStringLiteral("ashgrove_chequing_2024_03.pdf")), output});
    EXPECT_EQ(result.exitCode, 0) << result.errors.toStdString();
    // The unreadable encoding is treated as the default, which writes CHARSET:1252.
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
    // The text saved as DefaultAccountType.
    const char* accountType;
    const char* acctType;  // the ACCTTYPE written; nullptr: none (no bank statement); "": refused
};

// Joins the conversion fixture with a parameter made of a target index and an account type case.
class EveryRowReachesTheFileTest : public CommandLineConversionTest,
                                   public ::testing::WithParamInterface<std::tuple<int, AccountTypeCase>> {};

TEST_P(EveryRowReachesTheFileTest, RecordsOutEqualRowsInOrTheConversionIsRefused)
{
    const auto& [target, c] = GetParam();
    const QString statement = QStringLiteral("harborview_checking_2023_05");
    // Saves the account type and the target name found at the given index in
    // ofxoptions::TargetNames().
    writeSettings("[main]\nDefaultAccountType=" + QByteArray(c.accountType) + "\nofxversion="
                  + ofxoptions::TargetNames().at(target).toUtf8() + "\ninstalled=46000\n");
    const QString output = out(QStringLiteral("out.ofx"));
    const RunResult result = run({testpaths::dataFile(statement + QStringLiteral(".pdf")), output});

    // Non-null and empty marks a refused type; testing for null first keeps the nullptr cases from
    // being dereferenced. The refusal must list MONEYMRKT among the accepted types and leave no
    // file behind.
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
    // For nullptr, the file must have no ACCTTYPE element at all, as for the credit card and
    // investment types.
    if (c.acctType)
        EXPECT_TRUE(bytes.contains("<ACCTTYPE>" + QByteArray(c.acctType) + "\r\n")) << c.accountType;
    else
        EXPECT_FALSE(bytes.contains("<ACCTTYPE>")) << c.accountType;
}

std::string everyRowName(const ::testing::TestParamInfo<std::tuple<int, AccountTypeCase>>& info)
{
    const auto& [target, c] = info.param;
    // Test names may hold only letters, digits and underscores, so everything else becomes '_'.
    // Target 2 with "CREDIT CARD" becomes target2_CREDIT_CARD.
    QString name = QStringLiteral("target%1_%2").arg(target).arg(QLatin1String(c.accountType));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return name.toStdString();
}

// Target indices 0 to 10 combined with eight account types make 88 test instances.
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
    // Started directly through QProcess rather than run(), so that standard output can be read.
    process.start(testpaths::binaryDir() + QStringLiteral("/brisvel"), {QStringLiteral("--version")});
    // Waits up to 30 seconds for the program to end.
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardOutput().startsWith("Brisvel 3.0.6.7"));

    process.start(testpaths::binaryDir() + QStringLiteral("/brisvel"), {QStringLiteral("--help")});
    ASSERT_TRUE(process.waitForFinished(30000));
    EXPECT_TRUE(process.readAllStandardOutput().contains("OUT.ofx"));
}

// The install road gets a .zip file that is not a real archive and an installed file. It must fail
// with exit 1 and leave the installed file's bytes as they were.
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
