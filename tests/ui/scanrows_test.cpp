// Rows read from a scan, as the list shows them: a mark and a tooltip with
// the engine's confidence in the row, a highlight on a date or amount to
// check against the paper, and the statement's verdict saying it came
// from a scan.

#include "uitestwindow.h"
#include "app/transactionview.h"
#include "common/testpaths.h"
#include "model/parsedtransaction.h"
#include "pdftext/ocrpages.h"
#include "support/sharedops.h"
#include "ui/balanceproofbar.h"
#include "ui/transactionitem.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

class ScanRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartWindowTestState();
        SetShellOpener([](const QString&) {});
        ASSERT_TRUE(settingsDir.isValid());
        window = std::make_unique<TTestWindow>(settingsDir.path());
    }
    void TearDown() override
    {
        window.reset();
        SetShellOpener({});
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<TTestWindow> window;
};

TEST_F(ScanRowsTest, RowsOfAScanAreMarkedAndDoubtfulValuesHighlighted)
{
    TOcrSettings english;
    english.languages = QStringLiteral("eng");
    const TScopedOcrSettings ocr(english);
    window->edFileName->setText(testpaths::dataFile(QStringLiteral("scan_small_statement.pdf")));
    window->edFileNameReturn();
    ASSERT_EQ(window->rowCount(), 18);
    EXPECT_TRUE(window->pnBalanceProof->verdictText().startsWith(QStringLiteral("Read from a scan (OCR): Balance proven")))
        << window->pnBalanceProof->verdictText().toStdString();

    const QRegularExpression own(
        QStringLiteral("^Read from a scan by OCR; the engine was (\\d+)% sure of this row's date and amount\\."));
    for (int i = 0; i < window->rowCount(); ++i) {
        const TTransactionItem* row = window->rowAt(i);
        EXPECT_FALSE(row->icon(0).isNull()) << i;
        const QRegularExpressionMatch match = own.match(row->toolTip(0));
        ASSERT_TRUE(match.hasMatch()) << i << row->toolTip(0).toStdString();
        const TOcrConfidence& sure = row->transaction()->OcrConfidence();
        EXPECT_EQ(match.captured(1).toInt(), std::lround(sure.Weakest())) << i;
        EXPECT_EQ(IsHighlightedForReview(*row, TParsedTransactionView::colDate), sure.DateDoubtful()) << i;
        // The balances prove every amount of this statement.
        EXPECT_FALSE(IsHighlightedForReview(*row, TParsedTransactionView::colAmount)) << i;
    }

    // A date the engine was unsure of is highlighted and its tooltip says why.
    TTransactionItem* first = window->rowAt(0);
    first->transaction()->SetOcrConfidence({.date = 35, .amount = 35});
    window->pnBalanceProof->MarkRows(window->session(), *window->lvImport);
    EXPECT_TRUE(IsHighlightedForReview(*first, TParsedTransactionView::colDate));
    EXPECT_FALSE(IsHighlightedForReview(*first, TParsedTransactionView::colAmount));
    EXPECT_TRUE(first->toolTip(TParsedTransactionView::colDate)
                    .contains(QStringLiteral("the engine was 35% sure of this row's date and amount.\n"
                                             "OCR was unsure of this date: please check it against the statement.")))
        << first->toolTip(0).toStdString();

    // The texts come from the language file.
    ASSERT_TRUE(window->pnBalanceProof->Translate(10814, QStringLiteral("Gescannt, %1 % sicher.")));
    ASSERT_TRUE(window->pnBalanceProof->Translate(10815, QStringLiteral("Datum prüfen.")));
    window->pnBalanceProof->MarkRows(window->session(), *window->lvImport);
    EXPECT_EQ(first->toolTip(0), QStringLiteral("Gescannt, 35 % sicher.\nDatum prüfen."));
}

}  // namespace
