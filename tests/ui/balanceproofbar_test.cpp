// The window's line under the list (figures and the balance proof's
// verdict), the rows it marks and the End balance box it fills.

#include "uitestwindow.h"
#include "common/balancestatementpdf.h"
#include "common/testpaths.h"
#include "i18n/languagechoices.h"
#include "i18n/translatoraccess.h"
#include "support/sharedops.h"
#include "ui/balanceproofbar.h"
#include "ui/transactionitem.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Each test gets a fresh window over an empty settings folder, with a shell opener that does
// nothing, so no file or link is opened outside the test.
class BalanceProofBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartWindowTestState();
        SetShellOpener([](const QString&) {});
        ASSERT_TRUE(settingsDir.isValid());
        ASSERT_TRUE(workDir.isValid());
        window = std::make_unique<TTestWindow>(settingsDir.path());
    }
    void TearDown() override
    {
        // The window is destroyed first, while the no-op opener is still installed.
        window.reset();
        SetShellOpener({});
    }

    // Loads a file as a user does: the path goes into the box, then Return is handled.
    void load(const QString& path)
    {
        window->edFileName->setText(path);
        window->edFileNameReturn();
    }

    // saveAnswers supplies the path the save dialog returns, so btSaveClick writes there. If no
    // file appears, the open is reported as a test failure and the result is empty.
    QByteArray convert()
    {
        const QString path = workDir.filePath(QStringLiteral("out.ofx"));
        window->saveAnswers = {path};
        window->btSaveClick();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Uses the default locale so the expected text is formatted the way the bar formats it.
    static QString money(double value) { return QLocale().toString(value, 'f', 2); }

    QTemporaryDir settingsDir;
    QTemporaryDir workDir;
    std::unique_ptr<TTestWindow> window;
};

TEST_F(BalanceProofBarTest, AProvenStatementShowsItsFiguresAndFillsTheEndBalance)
{
    load(testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")));
    ASSERT_EQ(window->rowCount(), 41);
    EXPECT_EQ(window->pnBalanceProof->verdictText(),
        QStringLiteral("Balance proven: %1 → %2").arg(money(2310.44), money(2410.36)));
    // No-break spaces become plain spaces so the prefixes below compare.
    const QString figures = window->pnBalanceProof->figuresText().replace(QChar::Nbsp, u' ');
    EXPECT_TRUE(figures.startsWith(QStringLiteral("Transactions: 41"))) << figures.toStdString();
    EXPECT_TRUE(figures.contains(QStringLiteral("Money in: "))) << figures.toStdString();
    // On a proven statement, no row carries a warning tooltip.
    for (int i = 0; i < window->rowCount(); ++i)
        EXPECT_TRUE(window->rowAt(i)->toolTip(0).isEmpty()) << i;

    // The printed closing balance fills the box and is written to the OFX as BALAMT together with
    // its DTASOF date.
    EXPECT_DOUBLE_EQ(window->edOFXBalance->value(), 2410.36);
    const QByteArray ofx = convert();
    EXPECT_TRUE(ofx.contains("<BALAMT>2410.36\r\n<DTASOF>20230526")) << ofx.right(400).toStdString();
}

TEST_F(BalanceProofBarTest, TheUsersOwnEndBalanceWins)
{
    // A value the user entered before loading is kept and is also what the OFX receives.
    window->edOFXBalance->setValue(99.5);
    load(testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")));
    EXPECT_DOUBLE_EQ(window->edOFXBalance->value(), 99.5);
    EXPECT_TRUE(convert().contains("<BALAMT>99.50\r\n"));
}

TEST_F(BalanceProofBarTest, RowsTheBalancesCannotConfirmAreMarked)
{
    const QString pdf = workDir.filePath(QStringLiteral("short.pdf"));
    // 980.00 follows from the first amount. Then 980.00 - 4.50 = 975.50, but 968.25 is printed, so
    // 7.25 is missing after row 1. After that, 968.25 + 500.00 = 1,468.25 agrees again, so only
    // row 1 is marked.
    ASSERT_TRUE(WriteBalanceStatement(pdf, {{"05/02/2024", "GROCERY OUTLET", -20.00, "980.00"},
                                               {"05/03/2024", "COFFEE HOUSE", -4.50, "968.25"},
                                               {"05/06/2024", "PAYROLL ACME", 500.00, "1,468.25"}}));
    load(pdf);
    ASSERT_EQ(window->rowCount(), 3);
    EXPECT_EQ(window->pnBalanceProof->verdictText(),
        QStringLiteral("Does not add up: %1 missing after row 1").arg(money(7.25)));
    EXPECT_TRUE(window->rowAt(0)->toolTip(0).isEmpty());
    EXPECT_TRUE(window->rowAt(0)->icon(0).isNull());
    EXPECT_EQ(window->rowAt(1)->toolTip(0),
        QStringLiteral("The balances printed around this row do not agree with the amounts."));
    EXPECT_FALSE(window->rowAt(1)->icon(0).isNull());
    EXPECT_TRUE(window->rowAt(2)->toolTip(0).isEmpty());
    // No closing balance is printed: the box keeps its empty value.
    EXPECT_DOUBLE_EQ(window->edOFXBalance->value(), 0);
}

TEST_F(BalanceProofBarTest, SeveralStatementsEachSayTheirVerdict)
{
    const QString pdf = workDir.filePath(QStringLiteral("short.pdf"));
    ASSERT_TRUE(WriteBalanceStatement(pdf, {{"05/02/2024", "GROCERY OUTLET", -20.00, "980.00"},
                                               {"05/03/2024", "COFFEE HOUSE", -4.50, "968.25"}}));
    // 41 rows from the harborview statement plus 2 from the short one gives 43.
    window->LoadFiles({testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")), pdf}, true);
    ASSERT_EQ(window->rowCount(), 43);
    const QString text = window->pnBalanceProof->verdictText();
    // Each statement is named with the account it prints.
    EXPECT_TRUE(text.contains(QStringLiteral("harborview_checking_2023_05.pdf (account 4417): Balance proven: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("short.pdf: Does not add up: %1 missing after row 1").arg(money(7.25))))
        << text.toStdString();
    // Only the short statement's row after the gap is marked.
    int marked = 0;
    for (int i = 0; i < window->rowCount(); ++i)
        marked += window->rowAt(i)->toolTip(0).isEmpty() ? 0 : 1;
    EXPECT_EQ(marked, 1);
    // The latest statement's closing balance: harborview's, as the short
    // one prints none.
    EXPECT_DOUBLE_EQ(window->edOFXBalance->value(), 2410.36);
}

TEST_F(BalanceProofBarTest, TheVerdictFollowsTheLanguage)
{
    load(testpaths::dataFile(QStringLiteral("harborview_checking_2023_05.pdf")));
    // Changing the language rewrites the verdict and figures without reloading; the switch back to
    // English restores the English text.
    ASSERT_TRUE(ChooseLanguage(Translator(), QStringLiteral("de")));
    EXPECT_TRUE(window->pnBalanceProof->verdictText().startsWith(QStringLiteral("Saldo bestätigt: ")))
        << window->pnBalanceProof->verdictText().toStdString();
    EXPECT_TRUE(window->pnBalanceProof->figuresText().replace(QChar::Nbsp, u' ').startsWith(QStringLiteral("Buchungen: 41")));
    ChooseLanguage(Translator(), QStringLiteral("en"));
    EXPECT_TRUE(window->pnBalanceProof->verdictText().startsWith(QStringLiteral("Balance proven: ")));
}

}  // namespace
