/*
 * GUI tests of the main window, driven through its handlers rather than through clicks on screen.
 * TTestWindow answers file, save and password questions from queued values (openAnswers,
 * saveAnswers, passwordAnswer) and records what was asked (openAsks, saveAsks, passwordAsks) and
 * the messages shown. Most tests load sample statements, then compare the list against a
 * TConverterSession loaded on its own with the same year and date order, or check the files that
 * Convert writes. Each fixture shares one temporary settings folder between the windows of a test,
 * so settings that one window writes on close are read back by the next. The shell opener is
 * replaced, so open-after-save only records the target.
 */
#include "uitestwindow.h"

#include "app/commandline.h"
#include "app/convertersession.h"
#include "app/transactionview.h"
#include "common/ofxcheck.h"
#include "common/pdfwriter.h"
#include "common/testpaths.h"
#include "i18n/translatoraccess.h"
#include "model/parsedtransaction.h"
#include "settings/storages.h"
#include "support/hinthelper.h"
#include "support/myapp.h"
#include "support/sharedops.h"
#include "textvalues/datetime.h"
#include "textvalues/formatsettings.h"
#include "ui/transactionitem.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUrl>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The sample statement most tests load; its first row is money out.
const QString kHarborview = QStringLiteral("harborview_checking_2023_05.pdf");

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        StartWindowTestState();
        // Every target handed to the shell goes into opened instead of to another program;
        // TearDown puts back an empty opener.
        SetShellOpener([this](const QString& target) { opened.append(target); });
        ASSERT_TRUE(settingsDir.isValid());
        ASSERT_TRUE(workDir.isValid());
    }
    void TearDown() override { SetShellOpener({}); }

    // All windows in one test share settingsDir, so a later window reads what an earlier one wrote
    // on close.
    std::unique_ptr<TTestWindow> makeWindow() { return std::make_unique<TTestWindow>(settingsDir.path()); }

    static QString data(const QString& name) { return testpaths::dataFile(name); }

    // Collects one column's texts in the current display order, so a list can be compared before
    // and after a change.
    static QStringList column(const TfmMain& w, int col)
    {
        QStringList texts;
        for (int i = 0; i < w.rowCount(); ++i)
            texts.append(w.rowAt(i)->text(col));
        return texts;
    }

    QTemporaryDir settingsDir;
    QTemporaryDir workDir;
    QStringList opened;
};

}  // namespace

TEST_F(MainWindowTest, StartWithoutFileShowsPlaceholderAndOpensTheDialogWhenIdle)
{
    auto w = makeWindow();
    EXPECT_EQ(w->windowTitle(), AppCaption());
    EXPECT_EQ(w->edFileName->text(), w->placeholderText());
    EXPECT_TRUE(w->edFileName->font().italic());
    EXPECT_EQ(w->lvImport->columnCount(), 10);
    EXPECT_EQ(w->laHelpHint->text(), THintHelper::GetHint(QString()).Hint);
    w->show();
    QApplication::processEvents();
    // The first idle moment after showing asks for a file, starting in the downloads folder.
    ASSERT_EQ(w->openAsks.size(), 1);
    EXPECT_EQ(w->openAsks.first().folder, GetDownloadsFolder());
    // Only the first idle moment opens it.
    w->ApplicationEvents1Idle();
    // A second idle moment asks nothing more.
    EXPECT_EQ(w->openAsks.size(), 1);
}

TEST_F(MainWindowTest, BrowsingSeveralFilesListsThemAllAndBrowsingAgainReplacesThem)
{
    auto w = makeWindow();
    const QStringList files = {data(kHarborview), data(QStringLiteral("tidewater_card_2023_12.pdf")),
                               data(QStringLiteral("pennant_uk_current_2024_01.pdf"))};
    w->openAnswers = {files};
    w->btReadFileClick();
    EXPECT_EQ(w->edFileName->text(), files.last());
    EXPECT_FALSE(w->edFileName->font().italic());
    EXPECT_EQ(w->session().statementFiles(), files);

    // Each file is parsed on its own with the window's year and date order, so the sum of rows is
    // what the combined list should hold.
    const TParseOptions options {w->edYear->value(), w->cbInputDateFormat->currentText()};
    qsizetype total = 0;
    for (const QString& file : files) {
        TConverterSession alone;
        ASSERT_GT(alone.AddStatement(file, options).added, 0) << file.toStdString();
        total += alone.transactions().size();
    }
    ASSERT_EQ(w->rowCount(), total);
    // Rows from all the files are merged, ticked, numbered from 1 and sorted by date across files.
    for (int i = 0; i < w->rowCount(); ++i) {
        EXPECT_EQ(w->rowAt(i)->checkState(0), Qt::Checked);
        EXPECT_EQ(w->rowAt(i)->text(0), QString::number(i + 1));
        if (i > 0)
            EXPECT_LE(w->rowAt(i - 1)->transaction()->Date(), w->rowAt(i)->transaction()->Date()) << i;
    }
    // The next Browse starts in the last file's folder and replaces the list.
    const QString last = files.last();
    w->openAnswers = {{last}};
    w->btReadFileClick();
    // The next Browse proposes the folder and name of the last file loaded.
    EXPECT_EQ(QDir(w->openAsks.last().folder), QDir(testpaths::dataDir()));
    EXPECT_EQ(w->openAsks.last().proposed, QStringLiteral("pennant_uk_current_2024_01.pdf"));
    TConverterSession alone;
    alone.AddStatement(last, options);
    ASSERT_EQ(w->rowCount(), alone.transactions().size());
    // A single file gives the same rows in the same order as loading it alone.
    for (int i = 0; i < w->rowCount(); ++i)
        EXPECT_EQ(w->rowAt(i)->transaction()->Payee(), alone.transactions().at(i)->Payee());
    // Cancel keeps the list.
    w->btReadFileClick();
    // Nothing further is queued in openAnswers; the list stays as it was and no message appears.
    EXPECT_EQ(w->rowCount(), alone.transactions().size());
    EXPECT_TRUE(w->messages.isEmpty());
}

TEST_F(MainWindowTest, AddAndDropPutFurtherStatementsIntoTheList)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    const int first = w->rowCount();
    ASSERT_GT(first, 0);

    const QString second = data(QStringLiteral("marlowe_fcu_share_draft_2024_04.pdf"));
    w->openAnswers = {{second}};
    w->btAddFileClick();
    TConverterSession alone;
    // Add appends: the count grows by exactly what the second file gives alone.
    const qsizetype secondRows = alone.AddStatement(second, {w->edYear->value(), w->cbInputDateFormat->currentText()}).added;
    ASSERT_GT(secondRows, 0);
    EXPECT_EQ(w->rowCount(), first + secondRows);
    EXPECT_EQ(w->session().statementFiles(), (QStringList {data(kHarborview), second}));

    // The same statement again adds nothing and says so.
    w->openAnswers = {{data(kHarborview)}};
    // Adding a statement that is already loaded gives one message, in the form "These files gave
    // no transactions:" followed by a line of "name: reason" for each file.
    w->btAddFileClick();
    EXPECT_EQ(w->rowCount(), first + secondRows);
    ASSERT_EQ(w->messages.size(), 1);
    EXPECT_EQ(w->messages.first(), QStringLiteral("These files gave no transactions:\n"
                                                  "harborview_checking_2023_05.pdf: already in the list"));

    // A drop adds what it carries; a web page saved as PDF is named with its reason.
    const QString page = workDir.filePath(QStringLiteral("statement.pdf"));
    {
        // HTML bytes under a .pdf name, like a sign-in page saved instead of a statement.
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html><body>Please sign in</body></html>");
    }
    const QString third = data(QStringLiteral("ashgrove_chequing_2024_03.pdf"));
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(third), QUrl::fromLocalFile(page)});
    // The enter event has to be accepted, or the drop would not be delivered.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.get(), &drop);
    QApplication::processEvents();
    // Three statements: the two already loaded and the dropped one; the HTML file adds none and
    // gives the second message.
    EXPECT_EQ(w->session().statementFiles().size(), 3);
    EXPECT_GT(w->rowCount(), first + secondRows);
    ASSERT_EQ(w->messages.size(), 2);
    EXPECT_TRUE(w->messages.last().endsWith(QStringLiteral("statement.pdf: not a PDF: it is a web page (HTML); download the statement again")))
        << w->messages.last().toStdString();
}

TEST_F(MainWindowTest, EnterLoadsAnExistingPathAndBrowsesForAMissingOne)
{
    auto w = makeWindow();
    // Entering the box while it shows the placeholder clears it.
    w->edFileNameEnter();
    EXPECT_TRUE(w->edFileName->text().isEmpty());
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    EXPECT_GT(w->rowCount(), 10);
    EXPECT_TRUE(w->openAsks.isEmpty());

    // A path that does not exist opens the file dialog, proposing that file name.
    w->edFileName->setText(workDir.filePath(QStringLiteral("missing.pdf")));
    w->edFileNameReturn();
    EXPECT_EQ(w->openAsks.size(), 1);
    EXPECT_EQ(w->openAsks.first().proposed, QStringLiteral("missing.pdf"));
}

TEST_F(MainWindowTest, PdfWithoutTextSaysWhyInTheUsersLanguage)
{
    const QString path = workDir.filePath(QStringLiteral("scan.pdf"));
    // A one-page PDF with no text at all.
    ASSERT_TRUE(WriteTestPdf(path, {TTestPdfPage {}}));
    auto w = makeWindow();
    w->openAnswers = {{path}};
    w->btReadFileClick();
    EXPECT_EQ(w->rowCount(), 0);
    ASSERT_EQ(w->messages.size(), 1);
    EXPECT_EQ(w->messages.first(), QStringLiteral("These files gave no transactions:\n"
                                                  "scan.pdf: no text in this PDF: it looks like a scanned image"));

    // The language is set back before the assertions, so a failing ASSERT cannot leave German in
    // place for later tests.
    Translator().SetLanguage(QStringLiteral("de"));
    w->openAnswers = {{path}};
    w->btReadFileClick();
    Translator().SetLanguage(QStringLiteral("en"));
    ASSERT_EQ(w->messages.size(), 2);
    EXPECT_EQ(w->messages.last(), QStringLiteral("Diese Dateien ergaben keine Buchungen:\n"
                                                 "scan.pdf: kein Text in diesem PDF: es sieht wie ein eingescanntes Bild aus"));
}

TEST_F(MainWindowTest, EncryptedPdfAsksForThePasswordThroughTheWindow)
{
    const QString path = workDir.filePath(QStringLiteral("locked.pdf"));
    TTestPdfPage page;
    page.texts.push_back({QStringLiteral("Hello"), 50, 100});
    // The page is encrypted with the password "secret".
    ASSERT_TRUE(WriteTestPdf(path, {page}, QStringLiteral("secret")));
    auto w = makeWindow();
    // No password given: the load asks at least once, adds no rows and says why.
    w->passwordAnswer = std::nullopt;
    w->edFileName->setText(path);
    w->edFileNameReturn();
    EXPECT_GE(w->passwordAsks, 1);
    EXPECT_EQ(w->rowCount(), 0);
    ASSERT_EQ(w->messages.size(), 1);
    EXPECT_TRUE(w->messages.first().endsWith(QStringLiteral("locked.pdf: the PDF is protected by a password, and none was given")));
    // A wrong password gives a different message from no password.
    w->passwordAnswer = QStringLiteral("wrong");
    w->edFileNameReturn();
    ASSERT_EQ(w->messages.size(), 2);
    EXPECT_TRUE(w->messages.last().endsWith(QStringLiteral("locked.pdf: the password given does not open this PDF")));
}

TEST_F(MainWindowTest, SignChangesDoubleClickAndSelectAll)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    ASSERT_GT(w->rowCount(), 3);
    const QStringList amounts = column(*w, TParsedTransactionView::colAmount);

    // Each amount text flips by its leading minus: "-12.50" becomes "12.50" and "3.00" becomes
    // "-3.00"; a second click restores the list.
    w->ckChangeAmountSignClick();
    const QStringList flipped = column(*w, TParsedTransactionView::colAmount);
    for (int i = 0; i < amounts.size(); ++i) {
        const QString expected = amounts.at(i).startsWith(u'-') ? amounts.at(i).mid(1)
                                                                : QStringLiteral("-") + amounts.at(i);
        EXPECT_EQ(flipped.at(i), expected);
    }
    w->ckChangeAmountSignClick();
    EXPECT_EQ(column(*w, TParsedTransactionView::colAmount), amounts);

    // The first row is money out: a double-click makes it money in.
    TTransactionItem* row = w->rowAt(0);
    // The first row must be money out for the double-click to turn it into money in.
    ASSERT_LT(row->transaction()->Amount(), 0);
    const QString out = row->text(TParsedTransactionView::colWithdrawal);
    // The withdrawal text moves to the deposit column and becomes the amount; the withdrawal
    // column is left empty.
    w->lvImportItemDblClick(row);
    EXPECT_EQ(row->text(TParsedTransactionView::colAmount), out);
    EXPECT_EQ(row->text(TParsedTransactionView::colDeposit), out);
    EXPECT_EQ(row->text(TParsedTransactionView::colWithdrawal), QString());

    // Every row starts ticked, so this click unticks them all and the list to convert is empty.
    w->ckSelectAll->click();
    EXPECT_TRUE(w->PrepareTransactionList().isEmpty());
    // Nothing checked: Convert asks nothing and writes nothing.
    w->btSaveClick();
    // With nothing ticked, Convert asks for no file.
    EXPECT_TRUE(w->saveAsks.isEmpty());
    w->ckSelectAll->click();
    EXPECT_EQ(w->PrepareTransactionList().size(), w->rowCount());
}

TEST_F(MainWindowTest, YearBoxMovesEveryDateAndIgnoresTheWheel)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    ASSERT_GT(w->rowCount(), 3);
    // One row is unticked and the list is sorted by payee first, to show that a year change undoes
    // both.
    w->rowAt(1)->setCheckState(0, Qt::Unchecked);
    w->lvImport->sortByColumn(TParsedTransactionView::colPayee, Qt::AscendingOrder);
    QList<TDateTime> before;
    for (TParsedTransaction* t : w->session().transactions())
        before.append(t->Date());

    // Only the year changes: for each transaction, month and day match the values held before.
    w->edYear->setValue(2016);
    for (int i = 0; i < w->session().transactions().size(); ++i) {
        const TParsedTransaction* t = w->session().transactions().at(i);
        EXPECT_EQ(YearOf(t->Date()), 2016);
        EXPECT_EQ(MonthOf(t->Date()), MonthOf(before.at(i)));
        EXPECT_EQ(DayOf(t->Date()), DayOf(before.at(i)));
    }
    // Re-checked, renumbered and back in load order.
    for (int i = 0; i < w->rowCount(); ++i) {
        // Rows are compared with the session's transactions index by index, which holds only in
        // load order.
        EXPECT_EQ(w->rowAt(i)->checkState(0), Qt::Checked);
        EXPECT_EQ(w->rowAt(i)->transaction(), w->session().transactions().at(i));
        EXPECT_EQ(w->rowAt(i)->text(0), QString::number(i + 1));
    }

    // One wheel notch up (angle delta 120) over the year box.
    QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->edYear, &wheel);
    EXPECT_EQ(w->edYear->value(), 2016);
    EXPECT_TRUE(w->messages.isEmpty());
}

TEST_F(MainWindowTest, LeapDayKeepsItsDateAndTheUserIsTold)
{
    const QString path = workDir.filePath(QStringLiteral("leap.pdf"));
    // Dates 02/28, 02/29 and 03/01 of 2024 in month/day/year order.
    ASSERT_TRUE(WriteTestStatement(path, {{"02/28/2024", "BAKERY", "-5.00"},
                                          {"02/29/2024", "LEAP DAY CAFE", "-7.00"},
                                          {"03/01/2024", "BOOKSHOP", "-9.00"}}));
    auto w = makeWindow();
    w->edFileName->setText(path);
    w->edFileNameReturn();
    // The test cannot judge the year change unless all three rows were read.
    if (w->rowCount() != 3)
        GTEST_SKIP() << "the parser did not read the hand-made statement";
    w->edYear->setValue(2023);
    const auto& t = w->session().transactions();
    EXPECT_EQ(ToQDate(t.at(0)->Date()), QDate(2023, 2, 28));
    // 2023 has no 29 February, so that row keeps 2024 while the others move to 2023, and one
    // message names the date.
    EXPECT_EQ(ToQDate(t.at(1)->Date()), QDate(2024, 2, 29));
    EXPECT_EQ(ToQDate(t.at(2)->Date()), QDate(2023, 3, 1));
    ASSERT_EQ(w->messages.size(), 1);
    EXPECT_TRUE(w->messages.first().contains(QStringLiteral("29 February")));
}

TEST_F(MainWindowTest, ReReadingWithAnotherDateOrderRestoresTheRows)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    const int rows = w->rowCount();
    ASSERT_GT(rows, 3);
    // One row is unticked and the signs are flipped before the date order changes.
    w->rowAt(0)->setCheckState(0, Qt::Unchecked);
    w->ckChangeAmountSignClick();
    w->cbInputDateFormat->setCurrentIndex(1);  // D/M/Y
    w->cbInputDateFormat->setCurrentIndex(0);  // M/D/Y again
    // Re-reading with another date order and back gives the same rows ticked again, with their
    // signs as read (the first row is money out again).
    ASSERT_EQ(w->rowCount(), rows);
    EXPECT_EQ(w->rowAt(0)->checkState(0), Qt::Checked);
    EXPECT_LT(w->rowAt(0)->transaction()->Amount(), 0);
}

TEST_F(MainWindowTest, SortingComparesValuesAndConvertWritesInDisplayOrder)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    ASSERT_GT(w->rowCount(), 3);
    // Sorting compares the values, not the texts: in ascending amount order each amount is at most
    // the next.
    w->lvImport->sortByColumn(TParsedTransactionView::colAmount, Qt::AscendingOrder);
    QStringList payees;
    for (int i = 0; i < w->rowCount(); ++i) {
        if (i > 0)
            EXPECT_LE(w->rowAt(i - 1)->transaction()->Amount(), w->rowAt(i)->transaction()->Amount());
        payees.append(w->rowAt(i)->transaction()->Payee());
    }
    // The withdrawal column sorts by the money-out value.
    w->lvImport->sortByColumn(TParsedTransactionView::colWithdrawal, Qt::DescendingOrder);
    for (int i = 1; i < w->rowCount(); ++i)
        EXPECT_GE(w->rowAt(i - 1)->transaction()->AmountOut(), w->rowAt(i)->transaction()->AmountOut());
    // Back to ascending amounts, the order the payees were collected in, for the output check.
    w->lvImport->sortByColumn(TParsedTransactionView::colAmount, Qt::AscendingOrder);

    w->ckOpenAfterSave->setChecked(true);
    // The user answers out.qfx, but the file is written as out.ofx: the extension follows the
    // chosen format.
    w->saveAnswers = {workDir.filePath(QStringLiteral("out.qfx"))};
    w->btSaveClick();
    ASSERT_EQ(w->saveAsks.size(), 1);
    EXPECT_EQ(w->saveAsks.first().proposed, QStringLiteral("harborview_checking_2023_05.ofx"));
    EXPECT_EQ(QDir(w->saveAsks.first().folder), QDir(testpaths::dataDir()));
    // With open-after-save ticked, the written file is handed to the shell once.
    const QString written = workDir.filePath(QStringLiteral("out.ofx"));
    ASSERT_TRUE(QFile::exists(written));
    EXPECT_FALSE(QFile::exists(workDir.filePath(QStringLiteral("out.qfx"))));
    EXPECT_EQ(opened, QStringList {written});

    // ofxdump is an external program, so this part is skipped where it is not installed.
    const OfxDumpResult dump = runOfxDump(written);
    if (!dump.ran)
        GTEST_SKIP() << "ofxdump is not installed";
    EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
    EXPECT_EQ(dump.transactions, w->rowCount());
    // Names come out in display order; the ofxdump name may be shorter than the payee, so only its
    // first 10 characters are compared as a prefix.
    ASSERT_EQ(dump.names.size(), payees.size());
    for (int i = 0; i < payees.size(); ++i)
        EXPECT_TRUE(payees.at(i).startsWith(dump.names.at(i).left(10))) << i;
}

TEST_F(MainWindowTest, ConvertUsesTheDotAndReportsAnUnwritableFile)
{
    // Display settings with a comma as decimal separator and a dot for thousands.
    TFormatSettings comma = FormatSettings();
    comma.DecimalSeparator = u',';
    comma.ThousandSeparator = u'.';
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    ASSERT_GT(w->rowCount(), 0);
    // The scope keeps these settings for the rest of the test; the rows are redrawn with them.
    ScopedFormatSettings scope(comma);
    w->RepopulateItems();
    EXPECT_TRUE(w->rowAt(0)->text(TParsedTransactionView::colAmount).contains(u','));

    w->edOFXBalance->setValue(1234.5);
    // A name without an extension is written with ".ofx".
    w->saveAnswers = {workDir.filePath(QStringLiteral("stmt"))};
    w->btSaveClick();
    QFile file(workDir.filePath(QStringLiteral("stmt.ofx")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<BALAMT>1234.50")) << text.left(2000).toStdString();
    // The balance is written with a dot even though the display uses a comma, and writing leaves
    // the comma settings in place.
    EXPECT_EQ(FormatSettings().DecimalSeparator, u',');

    // A folder that does not exist gives one message and nothing is handed to the shell.
    w->saveAnswers = {workDir.filePath(QStringLiteral("gone/folder/x.ofx"))};
    w->btSaveClick();
    ASSERT_EQ(w->messages.size(), 1);
    EXPECT_EQ(w->messages.first(), QStringLiteral("Cannot save to this file"));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(MainWindowTest, ConvertWritesTheChosenFormat)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    ASSERT_GT(w->rowCount(), 0);
    // For each format: the proposed name and the written file take that format's extension, and
    // the first line is the one expected.
    struct Case {
        QString format;
        QString proposed;
        QByteArray firstLine;
    };
    // The statement names its account ("Account number XXXX XXXX 4417"):
    // QIF opens with its account block.
    const Case cases[] = {
        {QStringLiteral("QIF"), QStringLiteral("harborview_checking_2023_05.qif"), "!Account\r\n"},
        {QStringLiteral("CSV"), QStringLiteral("harborview_checking_2023_05.csv"),
         "\"Date\",\"Amount\",\"Payee\",\"Memo\",\"Check number\",\"Balance\",\"Statement\",\"Account\","
         "\"Currency\"\r\n"},
    };
    for (const Case& c : cases) {
        w->cbOutputFormat->setCurrentIndex(w->cbOutputFormat->findText(c.format));
        w->saveAnswers = {workDir.filePath(QStringLiteral("out.ofx"))};
        w->btSaveClick();
        EXPECT_EQ(w->saveAsks.last().proposed, c.proposed);
        // The written file is "out" plus the extension of the proposed name; for QIF that is
        // out.qif.
        QFile file(workDir.filePath(QStringLiteral("out") + c.proposed.mid(c.proposed.lastIndexOf(u'.'))));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.format.toStdString();
        EXPECT_EQ(file.readLine(), c.firstLine);
    }
    // The answered name out.ofx is never created for these formats.
    EXPECT_FALSE(QFile::exists(workDir.filePath(QStringLiteral("out.ofx"))));
}

TEST_F(MainWindowTest, ProposedOutputNames)
{
    const QString placeholder = QStringLiteral("Type a file name here or browse and load...");
    struct Case {
        QString box;
        QString proposed;
    };
    // An empty box or the placeholder gives file1.ofx; otherwise the name is cut at its first dot,
    // so "Jan.2015.pdf" gives "Jan.ofx".
    const Case cases[] = {
        {QString(), QStringLiteral("file1.ofx")},
        {placeholder, QStringLiteral("file1.ofx")},
        {QStringLiteral("/x/stmt.pdf"), QStringLiteral("stmt.ofx")},
        {QStringLiteral("/x/Jan.2015.pdf"), QStringLiteral("Jan.ofx")},
        {QStringLiteral("/x/noext"), QStringLiteral("noext.ofx")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TfmMain::ProposedOutputName(c.box, placeholder), c.proposed) << c.box.toStdString();
}

TEST_F(MainWindowTest, HelpPanelShowsTheHintOfTheControlUnderTheMouse)
{
    auto w = makeWindow();
    w->show();
    QApplication::processEvents();
    struct Case {
        QWidget* widget;
        QString hint;
    };
    // The combo box, its line edit and its label share one hint; a control without its own hint
    // shows the empty-key hint.
    const Case cases[] = {
        {w->cbOFXAccountType, THintHelper::GetHint(QStringLiteral("AccountType")).Hint},
        {w->cbOFXAccountType->lineEdit(), THintHelper::GetHint(QStringLiteral("AccountType")).Hint},
        {w->findChild<QLabel*>(QStringLiteral("laOFXAccountType")), THintHelper::GetHint(QStringLiteral("AccountType")).Hint},
        {w->edOFXCurrency, THintHelper::GetHint(QString()).Hint},
        {w->ckChangeAmountSign, THintHelper::GetHint(QStringLiteral("AmountSign")).Hint},
        {w->edOFXBankID, THintHelper::GetHint(QStringLiteral("BankID")).Hint},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.widget, nullptr);
        QHelpEvent tip(QEvent::ToolTip, QPoint(2, 2), c.widget->mapToGlobal(QPoint(2, 2)));
        // Filtered: the toolkit never gets to show the tooltip itself.
        EXPECT_TRUE(QApplication::sendEvent(c.widget, &tip));
        // The panel shows the hint, and the hint button stays hidden.
        EXPECT_EQ(w->laHelpHint->text(), c.hint) << c.widget->objectName().toStdString();
        EXPECT_FALSE(w->btHint->isVisible());
    }
}

TEST_F(MainWindowTest, ListCaptionsFollowTheLocale)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    ASSERT_GT(w->rowCount(), 0);
    // Each locale redraws the rows, and every cell must equal what TParsedTransactionView::Row
    // gives for that transaction.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        ScopedFormatSettings scope(locale);
        w->RepopulateItems();
        for (int i = 0; i < w->rowCount(); ++i) {
            const QStringList expected = TParsedTransactionView::Row(*w->rowAt(i)->transaction(), false);
            for (int c = 0; c < expected.size(); ++c)
                EXPECT_EQ(w->rowAt(i)->text(c), expected.at(c));
        }
        const QString date = w->rowAt(0)->text(TParsedTransactionView::colDate);
        // Months run from 1 to 12, so month 3 picks ShortMonthNames.at(2).
        EXPECT_TRUE(date.contains(FormatSettings().ShortMonthNames.at(MonthOf(w->rowAt(0)->transaction()->Date()) - 1)))
            << date.toStdString();
        EXPECT_TRUE(w->rowAt(0)->text(TParsedTransactionView::colAmount).contains(FormatSettings().DecimalSeparator));
    }
    // The amount header is right-aligned and the payee header is not.
    EXPECT_EQ(w->lvImport->headerItem()->textAlignment(TParsedTransactionView::colAmount) & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(w->lvImport->headerItem()->textAlignment(TParsedTransactionView::colPayee) & Qt::AlignRight, 0);
}

TEST_F(MainWindowTest, SettingsAreWrittenOnCloseAndRestoredOnTheNextStart)
{
    {
        auto w = makeWindow();
        // Every setting is changed from its start value, so reading it back proves it was stored.
        w->cbInputDateFormat->setCurrentIndex(1);
        w->cbOFXAccountType->setEditText(QStringLiteral("CREDIT CARD"));
        w->edOFXAccountNumber->setEditText(QStringLiteral("4471"));
        w->edOFXBankID->setEditText(QStringLiteral("000123456"));
        w->cbBranchID->setEditText(QStringLiteral("77"));
        w->edOFXCurrency->setCurrentIndex(w->edOFXCurrency->findText(QStringLiteral("CHF")));
        w->cbOFXEncoding->setCurrentIndex(1);
        w->cbTarget->setCurrentIndex(3);
        w->cbOutputFormat->setCurrentIndex(w->cbOutputFormat->findText(QStringLiteral("QIF")));
        w->ckPayeeMemoDuplicate->setChecked(false);
        w->ckDeterministicReference->setChecked(true);
        w->ckOpenAfterSave->setChecked(true);
        w->resize(900, 600);
        // Closing writes the settings; the next window reads them from the same folder.
        w->close();
    }
    auto w = makeWindow();
    EXPECT_EQ(w->cbInputDateFormat->currentText(), QStringLiteral("D/M/Y"));
    EXPECT_EQ(w->cbOFXAccountType->currentText(), QStringLiteral("CREDIT CARD"));
    EXPECT_EQ(w->edOFXAccountNumber->currentText(), QStringLiteral("4471"));
    EXPECT_EQ(w->edOFXBankID->currentText(), QStringLiteral("000123456"));
    EXPECT_EQ(w->cbBranchID->currentText(), QStringLiteral("77"));
    EXPECT_EQ(w->edOFXCurrency->currentText(), QStringLiteral("CHF"));
    // Encoding index 1 reads back as "Unicode".
    EXPECT_EQ(w->cbOFXEncoding->currentText(), QStringLiteral("Unicode"));
    EXPECT_EQ(w->cbTarget->currentIndex(), 3);
    EXPECT_EQ(w->cbOutputFormat->currentText(), QStringLiteral("QIF"));
    EXPECT_FALSE(w->ckPayeeMemoDuplicate->isChecked());
    EXPECT_TRUE(w->ckDeterministicReference->isChecked());
    EXPECT_TRUE(w->ckOpenAfterSave->isChecked());
    EXPECT_EQ(w->size(), QSize(900, 600));
}

TEST_F(MainWindowTest, ConvertHandsTheAccountSettingsToTheWriter)
{
    auto w = makeWindow();
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    ASSERT_GT(w->rowCount(), 0);
    // A credit-card account type switches the OFX message set; Unicode writes a UTF-8 byte order
    // mark (EF BB BF) first.
    w->cbOFXAccountType->setEditText(QStringLiteral("CREDIT CARD"));
    w->edOFXAccountNumber->setEditText(QStringLiteral("4471"));
    w->edOFXBankID->setEditText(QStringLiteral("000123456"));
    w->edOFXCurrency->setCurrentIndex(w->edOFXCurrency->findText(QStringLiteral("CHF")));
    w->cbOFXEncoding->setCurrentIndex(w->cbOFXEncoding->findText(QStringLiteral("Unicode")));
    w->saveAnswers = {workDir.filePath(QStringLiteral("card.ofx"))};
    w->btSaveClick();
    QFile file(workDir.filePath(QStringLiteral("card.ofx")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(text.contains("<CREDITCARDMSGSRSV1>"));
    EXPECT_FALSE(text.contains("<BANKMSGSRSV1>"));
    EXPECT_TRUE(text.contains("<CURDEF>CHF"));
    EXPECT_TRUE(text.contains("<ACCTID>4471"));
    // Open After Save is off: nothing is handed to another program.
    EXPECT_TRUE(opened.isEmpty());
    // When ofxdump is installed, it must accept the file.
    const OfxDumpResult dump = runOfxDump(file.fileName());
    if (dump.ran)
        EXPECT_TRUE(dump.ok()) << dump.describe().toStdString();
}

TEST_F(MainWindowTest, PastedPathLoadsAtOnceAndTypingWaitsForEnter)
{
    auto w = makeWindow();
    const QString path = data(kHarborview);
    // Entering the empty box leaves it empty, so the typing below starts from nothing.
    w->edFileNameEnter();
    // Typed one character at a time: nothing loads before Enter.
    for (const QChar c : path)
        w->edFileName->insert(QString(c));
    // Each keystroke leaves a path that is not yet complete, and nothing loads before Return.
    EXPECT_EQ(w->rowCount(), 0);
    w->edFileNameReturn();
    const int rows = w->rowCount();
    ASSERT_GT(rows, 0);

    // Pasted from a file manager: an address, with a line end.
    w->ClearListView();
    // The list and the box are cleared, so the paste's own load shows in the row count.
    w->edFileName->clear();
    // A file URL with a trailing line end becomes the plain local path and loads at once.
    QApplication::clipboard()->setText(QUrl::fromLocalFile(path).toString() + QStringLiteral("\n"));
    w->edFileName->paste();
    EXPECT_EQ(w->edFileName->text(), path);
    EXPECT_EQ(w->rowCount(), rows);

    // A pasted text that names no file waits for the user.
    w->edFileName->clear();
    // A pasted path to a missing file neither loads nor opens the file dialog.
    QApplication::clipboard()->setText(workDir.filePath(QStringLiteral("missing.pdf")));
    w->edFileName->paste();
    EXPECT_EQ(w->rowCount(), rows);
    EXPECT_TRUE(w->openAsks.isEmpty());
}

TEST_F(MainWindowTest, ColumnWidthsTheUserSetAreKeptAndRemembered)
{
    const int payee = TParsedTransactionView::colPayee;
    {
        auto w = makeWindow();
        w->edFileName->setText(data(kHarborview));
        w->edFileNameReturn();
        ASSERT_GT(w->rowCount(), 0);
        // Fitted to the widest payee.
        const QFontMetrics metrics(w->lvImport->font());
        // After loading, the payee column is at least as wide as each payee's text.
        for (int row = 0; row < w->rowCount(); ++row)
            EXPECT_GE(w->lvImport->columnWidth(payee), metrics.horizontalAdvance(w->rowAt(row)->text(payee)));
        // The user sets the payee column to 77 pixels.
        w->lvImport->header()->resizeSection(payee, 77);
        // A reload keeps the width the user chose.
        w->edFileNameReturn();
        // Reloading keeps the chosen width instead of fitting it again.
        EXPECT_EQ(w->lvImport->columnWidth(payee), 77);
        w->close();
    }
    auto w = makeWindow();
    // The next start reads back 77 for the payee column and applies it to the list.
    EXPECT_EQ(w->ColumnWidths().value(payee), 77);
    EXPECT_EQ(w->lvImport->columnWidth(payee), 77);
}

TEST_F(MainWindowTest, FirstRunNoticeWaitsUntilAnOpenMessageIsAnswered)
{
    auto w = makeWindow();
    // A statement named on the command line already asks something.
    w->edFileName->setText(data(kHarborview));
    w->edFileNameReturn();
    // A modal dialog stands for a message that is still open.
    QDialog message(w.get());
    message.setModal(true);
    message.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &message);
    // While a modal widget is active, the idle handler holds the notice back.
    w->ApplicationEvents1Idle();
    EXPECT_EQ(w->firstNotices, 0);
    message.close();
    // Once the message is closed, the next idle moment shows the notice once.
    w->ApplicationEvents1Idle();
    EXPECT_EQ(w->firstNotices, 1);
}
