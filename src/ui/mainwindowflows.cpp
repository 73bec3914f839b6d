// The main window's flows: loading statements, the review operations on
// the list, the help panel, Convert, and the dialogs behind them.

#include "ui/mainwindow.h"

#include "app/commandline.h"
#include "app/inputproblem.h"
#include "app/ocrchoice.h"
#include "app/outputformat.h"
#include "output/ofxconversion.h"
#include "app/pastedpath.h"
#include "app/transactionview.h"
#include "i18n/languagechoices.h"
#include "i18n/translatoraccess.h"
#include "model/parsedtransaction.h"
#include "output/ofxaccounttype.h"
#include "output/ofxparser.h"
#include "output/recordcount.h"
#include "settings/storages.h"
#include "support/hinthelper.h"
#include "support/myapp.h"
#include "support/sharedops.h"
#include "textvalues/datehelper.h"
#include "textvalues/textutils.h"
#include "ui/aboutbox.h"
#include "ui/accountcolumn.h"
#include "ui/balanceproofbar.h"
#include "ui/firstnotice.h"
#include "ui/mainwindowtexts.h"
#include "ui/ocrprogress.h"
#include "ui/statementaccountboxes.h"
#include "ui/selftranslate.h"
#include "ui/transactionitem.h"
#include "ui/updatecheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

namespace {

// Restores the normal cursor however the parse ends.
class TBusyCursor {
public:
    TBusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyCursor() { QApplication::restoreOverrideCursor(); }
    // Copying is deleted so each override pushed by the constructor is popped exactly once; a copy
    // would restore the cursor a second time when it was destroyed.
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;
};

// How often the first idle moment looks again while a message is open (ms).
constexpr int kIdleRetryMs = 200;

// Gives the absolute folder of path only when path is non-empty and that folder exists, and an
// empty string otherwise; for example, "D:/bank/jan.pdf" gives "D:/bank" if D:/bank is a folder.
// The empty check keeps an empty path from producing a folder.
QString existingFolderOf(const QString& path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    return !path.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

}  // namespace

// ---- seams -----------------------------------------------------------------

QStringList TfmMain::askOpenFiles(const QString& startFolder, const QString& proposedName)
{
    // Two filter entries separated by ";;": PDF files in either letter case first, then all files,
    // each labelled in the window's language.
    const QString filter = QStringLiteral("(%1) (*.PDF *.pdf);;%2 (*)")
                               .arg(Text(mainkey::PdfFiles), Text(mainkey::AllFiles));
    // With no proposed name the dialog opens on the folder alone; otherwise the name is joined to
    // the folder so the dialog preselects it.
    const QString start = proposedName.isEmpty() ? startFolder : QDir(startFolder).filePath(proposedName);
    return QFileDialog::getOpenFileNames(this, Text(mainkey::OpenTitle), start, filter);
}

QString TfmMain::askSaveFile(const QString& startFolder, const QString& proposedName)
{
    const QString start = QDir(startFolder).filePath(proposedName);
    // The filter is "*" followed by whatever ExtractFileExt gives for the proposed name, used as
    // both the filter's label and its pattern, so the dialog offers only the output format's
    // extension.
    const QString pattern = u'*' + ExtractFileExt(proposedName);
    return QFileDialog::getSaveFileName(this, Text(mainkey::SaveTitle), start, QStringLiteral("(%1) (%1)").arg(pattern));
}

int TfmMain::showMessage(const QString& text, unsigned flags, const QString& caption)
{
    // A message needs the window behind it, also one that comes while the
    // window is still being made (a statement named on the command line).
    if (!isVisible())
        show();
    // Over whatever dialog is open, so that it never hides the question.
    QWidget* owner = QApplication::activeModalWidget();
    QMessageBox box(owner ? owner : this);
    box.setWindowTitle(caption);
    box.setText(text);
    // Any icon value not listed leaves the box without an icon.
    switch (flags & 0xF0) {
    case mb::ICONERROR: box.setIcon(QMessageBox::Critical); break;
    case mb::ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case mb::ICONWARNING: box.setIcon(QMessageBox::Warning); break;
    case mb::ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    // An unknown button value falls back to a single OK button.
    switch (flags & 0x0F) {
    case mb::OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case mb::YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    // box.button() is null for buttons this box does not show, so only the buttons on screen get
    // translated texts.
    const std::pair<QMessageBox::StandardButton, quint16> buttons[] = {
        {QMessageBox::Ok, mainkey::ButtonOK}, {QMessageBox::Cancel, mainkey::ButtonCancel},
        {QMessageBox::Yes, mainkey::ButtonYes}, {QMessageBox::No, mainkey::ButtonNo}};
    for (const auto& [which, key] : buttons) {
        if (QAbstractButton* button = box.button(which))
            button->setText(Text(key));
    }
    // Any result other than Cancel, Yes or No is reported as IDOK.
    switch (box.exec()) {
    case QMessageBox::Cancel: return mb::IDCANCEL;
    case QMessageBox::Yes: return mb::IDYES;
    case QMessageBox::No: return mb::IDNO;
    default: return mb::IDOK;
    }
}

// The file name is not used. Cancel returns nullopt, so callers can tell a cancelled prompt from
// an accepted empty password, which comes back as an empty string.
std::optional<QString> TfmMain::askPassword(const QString& fileName)
{
    Q_UNUSED(fileName);
    if (!isVisible())
        show();
    QInputDialog dialog(this);
    dialog.setWindowTitle(MyApp().Name);
    dialog.setLabelText(Text(mainkey::PdfPassword));
    dialog.setTextEchoMode(QLineEdit::Password);
    dialog.setOkButtonText(Text(mainkey::ButtonOK));
    dialog.setCancelButtonText(Text(mainkey::ButtonCancel));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void TfmMain::showFirstNotice()
{
    TConverterFirstNotice::Show(this);
}

void TfmMain::showAbout()
{
    TfmAbout::ShowForm(QStringLiteral("Brisvel"), AppVersionText(), MyApp().ProductURL, 2008, this);
}

// ---- start-up and command line -----------------------------------------------

void TfmMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Runs only on the first show. The idle step is queued with a zero timer, so it runs after
    // this event returns and the window is on screen.
    if (!m_shownOnce) {
        m_shownOnce = true;
        fitPanels();
        QTimer::singleShot(0, this, &TfmMain::ApplicationEvents1Idle);
    }
}

// Runs its start-up steps once, and only while m_FirstTime is set. While any modal dialog is open,
// it asks again every kIdleRetryMs instead.
void TfmMain::ApplicationEvents1Idle()
{
    if (!m_FirstTime)
        return;
    // A message still waiting for its answer (a statement named on the
    // command line) comes first: the notice and the file dialog would
    // cover it.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kIdleRetryMs, this, &TfmMain::ApplicationEvents1Idle);
        return;
    }
    // Cleared before any dialog opens, so the steps below run at most once.
    m_FirstTime = false;
    if (m_FirstTimeRun)
        showFirstNotice();
    // The refused saved account type is reported once and then forgotten.
    if (m_refusedSavedAccountType) {
        AppMessageBox(ofxaccounttype::AccountTypeRefusal(*m_refusedSavedAccountType, Text(mainkey::SavedAccountTypeReset)),
                      mb::OK | mb::ICONWARNING, MyApp().Name);
        m_refusedSavedAccountType.reset();
    }
    // LoadFiles writes each loaded file's path into the box. An empty box or the placeholder
    // therefore means nothing was loaded from the command line, and the open dialog is offered at
    // once.
    if (edFileName->text().isEmpty() || edFileName->text() == m_placeholder)
        btReadFileClick();
}

bool TfmMain::LoadFromCommandLine()
{
    // The result is false on every path shown, including after loading.
    if (TCommandLine::IgnoreCommandLine() || TCommandLine::Params().isEmpty())
        return false;
    const TCommandLineRequest request = SortCommandLine(TCommandLine::Params(), m_ProfilesFolder);
    QStringList existing;
    // Inputs that are not existing files are dropped without a message. The rest are appended to
    // the list rather than replacing it.
    for (const QString& input : request.inputs) {
        if (QFileInfo(input).isFile())
            existing.append(input);
    }
    if (!existing.isEmpty())
        LoadFiles(existing, false);
    // The window never converts: the command-line road runs without it.
    return false;
}

// ---- file-name box ---------------------------------------------------------------

void TfmMain::edFileNameExit()
{
    // Only an empty box gets the grey italic placeholder. A box holding a path keeps its normal
    // look.
    if (!edFileName->text().isEmpty())
        return;
    QFont font = edFileName->font();
    font.setItalic(true);
    edFileName->setFont(font);
    QPalette palette = edFileName->palette();
    palette.setColor(QPalette::Text, Qt::gray);
    edFileName->setPalette(palette);
    edFileName->setText(m_placeholder);
}

void TfmMain::edFileNameEnter()
{
    // Removes the placeholder and undoes the italic font and grey palette set by edFileNameExit.
    if (edFileName->text() == m_placeholder)
        edFileName->clear();
    QFont font = edFileName->font();
    font.setItalic(false);
    edFileName->setFont(font);
    edFileName->setPalette(QPalette());
}

void TfmMain::edFileNameReturn()
{
    // The pasted text is cleaned by PathFromPastedText first. An existing file replaces the list;
    // anything else opens the file dialog. The box is rewritten only when cleaning changed the
    // text.
    const QString path = PathFromPastedText(edFileName->text());
    if (path != m_placeholder && QFileInfo(path).isFile()) {
        if (path != edFileName->text())
            edFileName->setText(path);
        LoadFiles({path}, true);
    } else {
        btReadFileClick();
    }
}

void TfmMain::edFileNameEdited(const QString& text)
{
    // m_lastFileNameText still holds the text before this edit: the box
    // reports a change after the edit.
    // Typing adds one character at a time; a paste adds the whole path.
    if (text.size() < m_lastFileNameText.size() + 2)
        return;
    const QString path = PathFromPastedText(text);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    edFileName->setText(path);
    LoadFiles({path}, true);
}

QString TfmMain::fileNameBoxPath() const
{
    const QString text = edFileName->text();
    // Maps the placeholder to an empty path so it is never taken for a file name.
    return text == m_placeholder ? QString() : text;
}

bool TfmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Swallowing the wheel event keeps scrolling the window from changing the year by accident.
    if (watched == edYear && event->type() == QEvent::Wheel)
        return true;  // the wheel never changes the year
    // Focus events only toggle the placeholder; they fall through and still reach the box.
    if (watched == edFileName) {
        if (event->type() == QEvent::FocusIn)
            edFileNameEnter();
        else if (event->type() == QEvent::FocusOut)
            edFileNameExit();
    }
    // Must come before the general tooltip branch below. Otherwise a row's own balance-proof
    // tooltip would be swallowed and turned into a hint.
    if (event->type() == QEvent::ToolTip && watched == lvImport->viewport()) {
        // A row the balance proof marks explains itself in its own tooltip.
        const QTreeWidgetItem* item = lvImport->itemAt(static_cast<QHelpEvent*>(event)->pos());
        if (item && !item->toolTip(0).isEmpty())
            return QMainWindow::eventFilter(watched, event);
    }
    // Any other tooltip in this window is consumed: no popup appears, and the help panel shows the
    // hint of the nearest ancestor with a real object name. Parts named "qt_" are Qt's own inner
    // widgets.
    if (event->type() == QEvent::ToolTip) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this) {
            // Inner parts of a control (a combo box's editor) have no name of
            // their own: the hint is the control's.
            QObject* named = widget;
            while (named && (named->objectName().isEmpty() || named->objectName().startsWith(QStringLiteral("qt_"))))
                named = named->parent();
            SetHint(named ? named->objectName() : QString());
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- loading -----------------------------------------------------------------------

QStringList TfmMain::askStatements()
{
    // Picks the dialog's start folder and proposed name. For example, with the box holding
    // "D:/bank/jan.pdf", no remembered folder and D:/bank existing, the dialog opens in D:/bank
    // proposing "jan.pdf". A remembered m_openFolder always wins, and the box then supplies only
    // the name. The Downloads folder is the fallback.
    QString proposed;
    const QString text = textutils::Trim(edFileName->text());
    if (text != m_placeholder && !text.isEmpty()) {
        if (m_openFolder.isEmpty()) {
            const QString folder = existingFolderOf(text);
            m_openFolder = folder.isEmpty() ? GetDownloadsFolder() : folder;
        }
        proposed = QFileInfo(text).fileName();
    } else if (m_openFolder.isEmpty()) {
        m_openFolder = GetDownloadsFolder();
    }
    return askOpenFiles(m_openFolder, proposed);
}

void TfmMain::btReadFileClick()
{
    // Read replaces the list, while Add (below) appends to it. A cancelled dialog returns no files
    // and changes nothing.
    const QStringList files = askStatements();
    if (!files.isEmpty())
        LoadFiles(files, true);
}

void TfmMain::btAddFileClick()
{
    const QStringList files = askStatements();
    if (!files.isEmpty())
        LoadFiles(files, false);
}

void TfmMain::LoadFile(const QString& aFileName)
{
    // Appends; it never empties the list.
    LoadFiles({aFileName}, false);
}

void TfmMain::showPrintedClosingBalance()
{
    // Once the user has typed a balance, loads leave it alone. With no printed closing balance the
    // box shows 0.
    if (m_balanceEdited)
        return;
    // Set without counting as the user's edit.
    const QSignalBlocker quiet(edOFXBalance);
    edOFXBalance->setValue(m_session.PrintedClosingBalance().value_or(0));
}

void TfmMain::LoadFiles(const QStringList& files, bool replace)
{
    // m_parsing is set only around a parse. processEvents inside a parse can deliver a drop or a
    // timer, and this guard turns such a second load away.
    if (m_parsing)
        return;  // two parses must never overlap (events run inside a parse)
    // The list is emptied before reading, so it stays empty even if every file fails.
    if (replace)
        ClearListView();
    QStringList problems;
    for (const QString& file : files) {
        // Each file's path goes into the box and its folder becomes the next open folder, so after
        // the loop both show the last file read. edFileNameEnter drops any placeholder styling
        // left on the box.
        edFileName->setText(file);
        m_openFolder = QFileInfo(file).absolutePath();
        edFileNameEnter();
        const TStatementLoad load = parseWithBusyCursor(file);
        // Cancel stops the whole load: the files after it are not read.
        if (load.cancelled)
            break;
        if (load.problem != TInputProblem::None || load.alreadyInList)
            problems.append(loadProblemLine(file, load));
        QCoreApplication::processEvents();
    }
    // The list is rebuilt once for the whole batch, and all problems go out in one message.
    UpdateTransactionsView();
    showPrintedClosingBalance();
    m_accountBoxes->ShowRead(m_session, m_texts);
    reportLoadProblems(problems);
}

TStatementLoad TfmMain::parseWithBusyCursor(const QString& fileName)
{
    m_parsing = true;
    // The year and date order are taken from the controls at the moment each file is read.
    const TParseOptions options {edYear->value(), cbInputDateFormat->currentText()};
    TStatementLoad load;
    {
        const TBusyCursor busy;
        TOcrProgress progress(this, Text(mainkey::OcrProgress), Text(mainkey::ButtonCancel));
        // These OCR settings, as returned by the progress dialog's Attach for this file, live
        // until the block closes, together with the progress dialog and the busy cursor. All of
        // them are gone before m_parsing is cleared.
        const TScopedOcrSettings ocr(progress.Attach(windowOcrSettings(), fileName));
        load = m_session.AddStatement(fileName, options,
                                      [this](int stage, const QString& text) { PDFParseCallback(stage, text); });
    }
    m_parsing = false;
    return load;
}

TOcrSettings TfmMain::windowOcrSettings() const
{
    // Tries the saved languages with the window's language. If ChooseOcr reports an error, it asks
    // again with no saved languages.
    const TOcrChoice saved = ChooseOcr(QString(), QString(), m_settings.ocrLanguages, Translator().Language());
    if (saved.error.isEmpty())
        return saved.settings;
    // The saved languages went missing since: the default reads the scan.
    return ChooseOcr(QString(), QString(), QString(), Translator().Language()).settings;
}

void TfmMain::mnOcrLanguagesClick()
{
    bool ok = false;
    // The dialog's title is the menu item's text with its "..." removed. It starts from the
    // current saved languages.
    const QString typed = QInputDialog::getText(this, QString(Text(mainkey::MenuOcrLanguages)).remove(QStringLiteral("...")),
                                                Text(mainkey::OcrLanguagesPrompt), QLineEdit::Normal,
                                                m_settings.ocrLanguages, &ok);
    if (!ok)
        return;
    const TOcrChoice choice = ChooseOcr(QString(), typed, QString(), Translator().Language());
    // A blank entry is never refused.
    if (!typed.trimmed().isEmpty() && !choice.error.isEmpty()) {
        AppMessageBox(choice.error, mb::ICONWARNING);
        return;
    }
    // A blank entry clears the saved languages, falling back to the default. Otherwise the
    // normalised languages from ChooseOcr are stored, not the raw typed text.
    m_settings.ocrLanguages = typed.trimmed().isEmpty() ? QString() : choice.settings.languages;
}

QString TfmMain::loadProblemLine(const QString& fileName, const TStatementLoad& load) const
{
    // "Already in list" takes precedence over the parse problem. The line reads "jan.pdf: reason",
    // with the folder left off.
    const QString reason = load.alreadyInList ? Text(mainkey::AlreadyInList)
                                              : Text(InputProblemTextKey(load.problem));
    return QFileInfo(fileName).fileName() + QStringLiteral(": ") + reason;
}

void TfmMain::reportLoadProblems(const QStringList& lines)
{
    // The heading is followed by one line per file. An empty list shows nothing.
    if (!lines.isEmpty())
        AppMessageBox(Text(mainkey::NoTransactionsFrom) + u'\n' + lines.join(u'\n'), mb::ICONINFORMATION);
}

void TfmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepts the drag if any dropped URL is a local file, whatever its extension.
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) {
            event->acceptProposedAction();
            return;
        }
    }
}

void TfmMain::dropEvent(QDropEvent* event)
{
    QStringList files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    if (files.isEmpty())
        return;
    // Only local files are kept, and they are appended to the list.
    event->acceptProposedAction();
    // Finished after the drop returns: the source waits for it otherwise.
    QTimer::singleShot(0, this, [this, files] { LoadFiles(files, false); });
}

void TfmMain::PDFParseCallback(int stage, const QString& stext)
{
    // The stage and text are ignored.
    Q_UNUSED(stage);
    Q_UNUSED(stext);
    // Keeps the window painting while a long statement is read.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfmMain::ClearListView()
{
    // lvImport is null until the controls are built, and a call before then does nothing.
    if (!lvImport)
        return;
    lvImport->setUpdatesEnabled(false);
    // The rows point at the session's transactions, so the rows are cleared before the
    // transactions they refer to.
    lvImport->clear();
    m_session.ClearTransactions();
    lvImport->setUpdatesEnabled(true);
    pnBalanceProof->ShowSession(m_session);
}

void TfmMain::UpdateTransactionsView()
{
    lvImport->setUpdatesEnabled(false);
    // Sorting is off while filling so each insert does not re-sort.
    lvImport->setSortingEnabled(false);
    lvImport->clear();
    QList<QTreeWidgetItem*> rows;
    int number = 0;
    for (TParsedTransaction* transaction : m_session.transactions()) {
        // The tree takes ownership of the rows added below; clear() deletes them on the next
        // rebuild. Rows are numbered 1, 2, 3, … in session order.
        auto* row = new TTransactionItem(transaction);
        transaction->SetRow(++number);
        row->FillTransactionListItem();
        // Every rebuild checks every row again, so earlier unchecks are lost after a load, a year
        // change or a date-format change.
        row->setCheckState(0, Qt::Checked);
        rows.append(row);
    }
    lvImport->addTopLevelItems(rows);
    // Load order again: the first column ascending.
    lvImport->sortByColumn(0, Qt::AscendingOrder);
    lvImport->setSortingEnabled(true);
    pnBalanceProof->MarkRows(m_session, *lvImport);
    ShowAccountColumn(*lvImport, m_texts);
    fitColumns();
    lvImport->setUpdatesEnabled(true);
    pnBalanceProof->ShowSession(m_session);
}

void TfmMain::RepopulateItems()
{
    // Refreshes the texts of the existing rows without rebuilding them, so checks and sort order
    // stay as they are.
    for (int i = 0; i < rowCount(); ++i)
        rowAt(i)->FillTransactionListItem();
    pnBalanceProof->ShowSession(m_session);
}

int TfmMain::rowCount() const
{
    return lvImport->topLevelItemCount();
}

TTransactionItem* TfmMain::rowAt(int index) const
{
    // Every top-level row this file adds is a TTransactionItem. The index is in display order,
    // after sorting.
    return static_cast<TTransactionItem*>(lvImport->topLevelItem(index));
}

// ---- review ------------------------------------------------------------------------

void TfmMain::ckSelectAllClick()
{
    const Qt::CheckState state = ckSelectAll->isChecked() ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < rowCount(); ++i) {
        // Rows with no transaction keep their check state.
        if (rowAt(i)->transaction())
            rowAt(i)->setCheckState(0, state);
    }
}

void TfmMain::ckChangeAmountSignClick()
{
    // Negates every amount, then refreshes the rows so the user's checks survive.
    m_session.ChangeAmountSigns();
    RepopulateItems();
}

void TfmMain::lvImportItemDblClick(QTreeWidgetItem* item)
{
    auto* row = static_cast<TTransactionItem*>(item);
    // A double-click with no row, or on a row without a transaction, does nothing.
    if (!row || !row->transaction())
        return;
    TConverterSession::NegateAmount(row->transaction());
    row->FillTransactionListItem();
    pnBalanceProof->ShowSession(m_session);
}

void TfmMain::cbInputDateFormatChange()
{
    // Does nothing while a parse runs or when no statement is loaded.
    if (m_parsing || m_session.statementFiles().isEmpty())
        return;
    // The file names are captured before the reload. Problems are matched to loads by position, so
    // the i-th load belongs to the i-th name. Only parse problems are reported here, not "already
    // in list".
    const QStringList files = m_session.statementFiles();
    m_parsing = true;
    QList<TStatementLoad> loads;
    {
        const TBusyCursor busy;
        // Emptied first: the rows point at the session's transactions, which the reload reads
        // anew.
        lvImport->clear();
        const TParseOptions options {edYear->value(), cbInputDateFormat->currentText()};
        // Read again with the same languages; without Cancel, which would
        // leave the list emptied half way.
        const TScopedOcrSettings ocr(windowOcrSettings());
        loads = m_session.ReloadStatements(options,
                                           [this](int stage, const QString& text) { PDFParseCallback(stage, text); });
    }
    m_parsing = false;
    UpdateTransactionsView();
    QStringList problems;
    for (qsizetype i = 0; i < loads.size(); ++i) {
        if (loads.at(i).problem != TInputProblem::None)
            problems.append(loadProblemLine(files.at(i), loads.at(i)));
    }
    reportLoadProblems(problems);
}

void TfmMain::edYearChange(int value)
{
    // The date helper gets the new year before the session adjusts the dates already read.
    TDateHelper::SetCurrentYear(value);
    AdjustYear(value);
}

void TfmMain::AdjustYear(int newyear)
{
    // The kept transactions are only counted. For example, with 3 kept, %1 becomes 3 and %2 the
    // new year. The rebuild re-checks every row.
    const QList<TParsedTransaction*> kept = m_session.AdjustYear(newyear);
    UpdateTransactionsView();
    if (!kept.isEmpty()) {
        AppMessageBox(Text(mainkey::LeapDayKept).arg(kept.size()).arg(newyear), mb::ICONINFORMATION);
    }
}

// ---- help panel and menus -------------------------------------------------------------

void TfmMain::SetHint(const QString& s, bool AsIs)
{
    // AsIs shows the text exactly as given and hides the link button.
    if (AsIs) {
        laHelpHint->setText(s);
        btHint->hide();
        return;
    }
    const THintPackage hint = THintHelper::GetHint(s);
    // A name without a hint leaves the panel unchanged.
    if (hint.Hint.isEmpty())
        return;
    // The panel shows the translated text at FirstHint plus the hint's index, not hint.Hint
    // itself. The link button appears only when the hint has a URL.
    laHelpHint->setText(Text(quint16(mainkey::FirstHint + THintHelper::HintIndex(s))));
    m_hintLink = hint.ButtonURL;
    btHint->setVisible(!m_hintLink.isEmpty());
}

void TfmMain::mnAboutClick()
{
    showAbout();
}

void TfmMain::OpenMappingFolder1Click()
{
    ShellOpen(m_ProfilesFolder);
}

void TfmMain::mnOnlineHelpClick()
{
    ShellOpen(MyApp().ManualURL);
}

void TfmMain::mnAddEditTranslationClick()
{
    const QString language = RunTranslationEditor(this, MyApp().Name, AppVersionText(), MyApp().ProductURL);
    if (language.isEmpty())
        return;
    // The editor may have changed the current language's own file: switching
    // to it again shows the new texts in every open window.
    if (!ChooseLanguage(Translator(), language))
        Translator().SetLanguage(language);
}

void TfmMain::mnCheckForUpdatesClick()
{
    // Asked for by the user: the check reports its outcome either way.
    RunUpdateCheck(this, true);
}

void TfmMain::Submitselectedtranslation1Click()
{
    SubmitSelectedTranslation(this, MyApp().Name, AppVersionText(), MyApp().ProductURL);
}

// ---- convert -----------------------------------------------------------------------------

QList<TParsedTransaction*> TfmMain::PrepareTransactionList() const
{
    // Only checked rows that carry a transaction are included, in the list's current display
    // order, not load order.
    QList<TParsedTransaction*> list;
    for (int i = 0; i < rowCount(); ++i) {
        const TTransactionItem* row = rowAt(i);
        if (row->checkState(0) == Qt::Checked && row->transaction())
            list.append(row->transaction());
    }
    return list;
}

QString TfmMain::ProposedOutputName(const QString& fileNameBoxText, const QString& placeholder,
                                    const QString& extension)
{
    // An empty box or the placeholder proposes "file1" plus the extension. A path loses its folder
    // first: "D:/bank/jan.pdf" proposes "jan.ofx".
    if (fileNameBoxText.isEmpty() || fileNameBoxText == placeholder)
        return QStringLiteral("file1") + extension;
    // Two steps: the statement's extension goes, then what looks like one
    // is replaced ("Jan.2015.pdf" proposes "Jan.ofx").
    const QString name = ChangeFileExt(QFileInfo(fileNameBoxText).fileName(), QString());
    return ChangeFileExt(name, extension);
}

TOutputFormat TfmMain::chosenOutputFormat() const
{
    // An unknown or empty format name falls back to OFX.
    return OutputFormatFromName(cbOutputFormat->currentText()).value_or(TOutputFormat::Ofx);
}

void TfmMain::btSaveClick()
{
    // With no checked rows, Convert does nothing and shows no message.
    if (PrepareTransactionList().isEmpty())
        return;
    // Refused before the file is asked for: nothing could be written.
    if (!ofxaccounttype::CheckAccountType(cbOFXAccountType->currentText())) {
        AppMessageBox(ofxaccounttype::AccountTypeRefusal(cbOFXAccountType->currentText(), Text(mainkey::AccountTypeRefusal)),
                      mb::OK | mb::ICONERROR, MyApp().Name);
        return;
    }
    // The first save starts in the folder of the file in the box, if it exists. After that, the
    // folder last saved to is used.
    if (m_saveFolder.isEmpty())
        m_saveFolder = existingFolderOf(fileNameBoxPath());
    const QString extension = OutputFormatExtension(chosenOutputFormat());
    const QString chosen = askSaveFile(m_saveFolder, ProposedOutputName(edFileName->text(), m_placeholder, extension));
    if (chosen.isEmpty())
        return;
    // The format's extension is forced onto the chosen name, replacing any other extension the
    // user typed.
    const QString path = ChangeFileExt(chosen, extension);
    m_saveFolder = QFileInfo(path).absolutePath();

    TWriterSettings w;
    w.encoding = cbOFXEncoding->currentText();
    // Each account's ledger balance is its statements' closing balance
    // (SaveOFXFile); the box supplies one only once the user typed it.
    w.balance = edOFXBalance->value();
    w.supplyBalance = m_balanceEdited;
    if (!m_balanceEdited)
        TOFXParser::ClearBalance();
    w.payeeMemoDuplicate = ckPayeeMemoDuplicate->isChecked();
    w.currency = edOFXCurrency->currentText();
    w.bankID = edOFXBankID->currentText();
    w.accountID = edOFXAccountNumber->currentText();
    w.accountType = cbOFXAccountType->currentText();
    // With no target selected (index -1), target 0 is used.
    w.target = cbTarget->currentIndex() < 0 ? 0 : cbTarget->currentIndex();
    w.branchID = cbBranchID->currentText();
    w.deterministicReference = ckDeterministicReference->isChecked();
    ApplyWriterSettings(w);

    bool saved = false;
    {
        // Held only while SaveOFXFile runs. The file is opened afterwards only if the save
        // succeeded.
        const TDotDecimalSeparator dot;
        saved = SaveOFXFile(path);
    }
    if (saved && ckOpenAfterSave->isChecked())
        ShellOpen(path);
}

bool TfmMain::SaveOFXFile(const QString& aFileName)
{
    // This can be called without the checks in btSaveClick, which is why the failure branch below
    // tests the account type again.
    TOutputChoices choices;
    choices.format = chosenOutputFormat();
    choices.ofx = {cbOFXEncoding->currentText(), cbOFXAccountType->currentText(), cbTarget->currentText()};
    choices.dateOrder = cbInputDateFormat->currentText();
    QString error;
    TRecordCount count;
    // The user's own End balance wins only once typed: the statements'
    // closing balances are each account's otherwise.
    TAccountOverrides overrides = m_accountBoxes->Overrides();
    if (m_balanceEdited)
        overrides.balance = edOFXBalance->value();
    const QList<TAccountStatement> accounts =
        BuildAccountStatements(PrepareTransactionList(), m_session.statementProofs(), overrides);
    if (SaveTransactions(aFileName, accounts, choices, &error, &count))
        return true;
    // Messages are chosen in order: an account type OFX refuses (for OFX output only), then a
    // record count that does not agree, then a generic "cannot save".
    if (choices.format == TOutputFormat::Ofx && !ofxaccounttype::CheckAccountType(choices.ofx.accountType))
        AppMessageBox(ofxaccounttype::AccountTypeRefusal(choices.ofx.accountType, Text(mainkey::AccountTypeRefusal)),
            mb::OK, MyApp().Name);
    else if (!count.agrees())
        AppMessageBox(RecordCountFailure(count, Text(mainkey::RecordCountFailure)), mb::OK, MyApp().Name);
    else
        AppMessageBox(Text(mainkey::CannotSave), mb::OK, MyApp().Name);
    return false;
}
