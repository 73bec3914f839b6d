// The window and whose account each statement is: the account number and
// currency boxes show what the statement prints as defaults the user may
// change, the list shows an Account column for several accounts, and
// Convert writes one OFX statement per account.

#include "uitestwindow.h"
#include "app/transactionview.h"
#include "common/ofxcheck.h"
#include "common/testpaths.h"
#include "support/sharedops.h"
#include "ui/transactionitem.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh window over its own settings folder, plus a work folder that receives
// every converted file.
class StatementAccountsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartWindowTestState();
        // A shell opener that ignores its target keeps any open request made while converting from
        // reaching the desktop.
        SetShellOpener([](const QString&) {});
        ASSERT_TRUE(settingsDir.isValid());
        ASSERT_TRUE(workDir.isValid());
        window = std::make_unique<TTestWindow>(settingsDir.path());
    }
    void TearDown() override
    {
        // The window is destroyed before the opener is reset, so nothing it does while closing
        // reaches the real opener.
        window.reset();
        SetShellOpener({});
    }

    // Answers the save dialog with out.ofx, runs Convert, checks the written file with runOfxDump
    // and returns its text as UTF-8. Every call overwrites the same file, so a test may convert
    // several times.
    QString convert()
    {
        const QString path = workDir.filePath(QStringLiteral("out.ofx"));
        window->saveAnswers = {path};
        window->btSaveClick();
        const OfxDumpResult dump = runOfxDump(path);
        EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    // Resolves a test statement by its base name with .pdf appended.
    static QString pdf(const char* name) { return testpaths::dataFile(QString::fromLatin1(name) + QStringLiteral(".pdf")); }

    QTemporaryDir settingsDir;
    QTemporaryDir workDir;
    std::unique_ptr<TTestWindow> window;
};

TEST_F(StatementAccountsTest, TheBoxesShowWhatTheStatementPrintsAndTheUsersOwnWins)
{
    // The number shown before loading is kept so the test can confirm that the value typed later
    // differs from it.
    const QString ownNumber = window->edOFXAccountNumber->currentText();
    window->LoadFiles({pdf("osprey_running_balance_2024_05")}, true);
    EXPECT_EQ(window->edOFXAccountNumber->currentText(), QStringLiteral("CH9300762011623852957"));
    EXPECT_EQ(window->edOFXCurrency->currentText(), QStringLiteral("CHF"));
    // Told apart from a typed value.
    EXPECT_TRUE(window->edOFXAccountNumber->font().italic());
    EXPECT_FALSE(window->edOFXAccountNumber->toolTip().isEmpty());
    QString ofx = convert();
    EXPECT_TRUE(ofx.contains(QStringLiteral("<ACCTID>CH9300762011623852957\r\n")));
    EXPECT_TRUE(ofx.contains(QStringLiteral("<CURDEF>CHF\r\n")));

    // Typing replaces the statement's default, and the box is expected to drop the italic mark.
    window->edOFXAccountNumber->setEditText(QStringLiteral("55-1234"));
    EXPECT_FALSE(window->edOFXAccountNumber->font().italic());
    ofx = convert();
    // Typed 55-1234 is expected in the OFX as 551234, with the dash dropped. The currency still
    // comes from the statement.
    EXPECT_TRUE(ofx.contains(QStringLiteral("<ACCTID>551234\r\n")));
    EXPECT_TRUE(ofx.contains(QStringLiteral("<CURDEF>CHF\r\n")));
    EXPECT_NE(ownNumber, QStringLiteral("55-1234"));
}

TEST_F(StatementAccountsTest, SeveralAccountsGetAnAccountColumnAndAStatementEach)
{
    window->LoadFiles({pdf("pennant_uk_current_2024_01"), pdf("alstertor_kontoauszug_2024_02")}, true);
    // The Account column comes right after the transaction view's own columns, so its index equals
    // their count.
    const int accountColumn = TParsedTransactionView::ColumnCount();
    ASSERT_EQ(window->lvImport->columnCount(), accountColumn + 1);
    QSet<QString> shown;
    for (int i = 0; i < window->rowCount(); ++i)
        shown.insert(window->rowAt(i)->text(accountColumn));
    // Each cell shows the account number and the currency separated by a space.
    EXPECT_EQ(shown, (QSet<QString> {QStringLiteral("61028833 GBP"), QStringLiteral("DE00200311000004412790 EUR")}));
    const QString ofx = convert();
    // Two accounts yield two statement responses in one file.
    EXPECT_EQ(ofx.count(QStringLiteral("<STMTRS>")), 2);
    EXPECT_TRUE(ofx.contains(QStringLiteral("<CURDEF>GBP\r\n")));
    EXPECT_TRUE(ofx.contains(QStringLiteral("<CURDEF>EUR\r\n")));

    // One account again: the column goes.
    window->LoadFiles({pdf("pennant_uk_current_2024_01")}, true);
    // Reloading replaces the earlier files, and with one account the column count drops back.
    EXPECT_EQ(window->lvImport->columnCount(), accountColumn);
}

}  // namespace
