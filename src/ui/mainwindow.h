#pragma once
// The main window: the user loads PDF statements, reviews the transactions
// in the list and converts the checked rows into an OFX file.
//
// The window holds one TConverterSession, which owns the transactions; the
// list rows only point at them. Everything that needs no widget lives in
// the session and in output/ofxconversion.h; the window maps controls onto
// them. Dialogs go through the virtual ask* methods so tests can answer.

#include "app/convertersession.h"
#include "app/mainsettings.h"
#include "app/outputformat.h"
#include "pdftext/ocrpages.h"
#include "i18n/texttable.h"
#include "i18n/translatable.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TBalanceProofBar;
class TStatementAccountBoxes;
class TTransactionItem;

struct TMainWindowOptions {
    // Folder below which the settings files live; empty: the user's
    // configuration folder.
    QString settingsBase;
    // How long the first start waits for the install notice, in ms.
    int installNoticeTimeoutMs = 5000;
};

class TfmMain : public QMainWindow, public ITranslatable {
    Q_OBJECT
public:
    explicit TfmMain(const TMainWindowOptions& options = {}, QWidget* parent = nullptr);
    ~TfmMain() override;

    // ITranslatable
    void Translate(quint16 iKey, const QString& value) override;
    QString GetTranslateSectionName() const override { return QStringLiteral("TfmMain"); }
    void PostTranslate() override;

    // Adds every statement named on the command line to the list; the
    // interactive road never converts. True when it converted.
    bool LoadFromCommandLine();

    // Adds one statement to the list and rebuilds it; a file that gives
    // nothing is reported with its reason.
    void LoadFile(const QString& aFileName);
    // Adds the statements to the list (emptied first with replace) and
    // reports, in one message, every file that gave nothing and why.
    void LoadFiles(const QStringList& files, bool replace);
    void ClearListView();
    void UpdateTransactionsView();
    void PopulateColumnHeader();
    void RepopulateItems();
    void AdjustYear(int newyear);
    void SetHint(const QString& s, bool AsIs = false);
    // The checked rows' transactions in display order.
    QList<TParsedTransaction*> PrepareTransactionList() const;
    // Writes the checked rows to aFileName in the chosen output format; says
    // why and returns false when that fails (an account type that is no OFX
    // type, a document missing a row, or "Cannot save to this file").
    bool SaveOFXFile(const QString& aFileName);

    const TConverterSession& session() const { return m_session; }
    // The window was maximized when it last closed.
    bool StartMaximized() const { return m_settings.maximized; }
    TTransactionItem* rowAt(int index) const;
    int rowCount() const;
    QString placeholderText() const { return m_placeholder; }
    // The window's texts in the current language (English where the
    // language file has none).
    QString Text(quint16 key) const { return m_texts.Text(key); }
    // Widths the user gave the list's columns, by position (0: fitted).
    const QList<int>& ColumnWidths() const { return m_columnWidths; }
    // The name proposed by Convert for the file-name box's text, with the
    // output format's extension.
    static QString ProposedOutputName(const QString& fileNameBoxText, const QString& placeholder,
                                      const QString& extension = QStringLiteral(".ofx"));

    // Handlers, public so menus, the command line and tests use them alike.
    void btReadFileClick();
    void btAddFileClick();
    void btSaveClick();
    void ckSelectAllClick();
    void ckChangeAmountSignClick();
    void cbInputDateFormatChange();
    void edYearChange(int value);
    void edFileNameEnter();
    void edFileNameExit();
    void edFileNameReturn();
    // Typed or pasted text in the file-name box; a pasted path of an
    // existing file loads at once, as Enter would.
    void edFileNameEdited(const QString& text);
    void lvImportItemDblClick(QTreeWidgetItem* item);
    void ApplicationEvents1Idle();
    void mnAboutClick();
    void OpenMappingFolder1Click();
    void mnOnlineHelpClick();
    void mnAddEditTranslationClick();
    void Submitselectedtranslation1Click();
    void mnCheckForUpdatesClick();
    // Asks for the languages scanned statements are read in.
    void mnOcrLanguagesClick();

protected:
    // Seams for dialogs; tests override them.
    virtual QStringList askOpenFiles(const QString& startFolder, const QString& proposedName);
    virtual QString askSaveFile(const QString& startFolder, const QString& proposedName);
    virtual int showMessage(const QString& text, unsigned flags, const QString& caption);
    virtual std::optional<QString> askPassword(const QString& fileName);
    virtual void showFirstNotice();
    virtual void showAbout();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // PDFs dropped onto the window are added to the list.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void FormCreate(const TMainWindowOptions& options);
    void buildControls();
    void buildMenus();
    // The OCR settings a statement is read with: the saved languages, else
    // the window's language and English.
    TOcrSettings windowOcrSettings() const;
    void restoreSettings(const TMainSettings& s);
    TMainSettings collectSettings() const;
    void FormCloseQuery();
    TStatementLoad parseWithBusyCursor(const QString& fileName);
    // "file: reason" for a statement that gave nothing, in the window's language.
    QString loadProblemLine(const QString& fileName, const TStatementLoad& load) const;
    void reportLoadProblems(const QStringList& lines);
    QStringList askStatements();
    TOutputFormat chosenOutputFormat() const;
    QString fileNameBoxPath() const;
    void PDFParseCallback(int stage, const QString& stext);
    void rebuildLanguageMenu();
    void applyTexts();
    // Gives the side columns the width their texts need and the list the
    // rest; called when the texts change and when the window is first shown.
    void fitPanels();
    // Each column as wide as its header and every cell need, unless the
    // user sized it.
    void fitColumns();
    void showPrintedClosingBalance();

public:
    // Controls, named as the help panel and the settings know them.
    QLineEdit* edFileName = nullptr;
    QPushButton* btReadFile = nullptr;
    QPushButton* btAddFile = nullptr;
    QComboBox* cbInputDateFormat = nullptr;
    QSpinBox* edYear = nullptr;
    QPushButton* ckChangeAmountSign = nullptr;
    QCheckBox* ckSelectAll = nullptr;
    QTabWidget* pcMain = nullptr;
    QWidget* tsGrid = nullptr;
    QTreeWidget* lvImport = nullptr;
    QPushButton* btSave = nullptr;
    QScrollArea* scOutput = nullptr;
    QComboBox* cbTarget = nullptr;
    QComboBox* cbOutputFormat = nullptr;
    QComboBox* cbOFXAccountType = nullptr;
    QComboBox* edOFXAccountNumber = nullptr;
    QComboBox* edOFXCurrency = nullptr;
    QDoubleSpinBox* edOFXBalance = nullptr;
    QComboBox* edOFXBankID = nullptr;
    QComboBox* cbBranchID = nullptr;
    QComboBox* cbOFXEncoding = nullptr;
    QCheckBox* ckPayeeMemoDuplicate = nullptr;
    QCheckBox* ckDeterministicReference = nullptr;
    QCheckBox* ckOpenAfterSave = nullptr;
    QLabel* laHelpHint = nullptr;
    QPushButton* btHint = nullptr;
    QLabel* laBankID = nullptr;
    QLabel* laAccountNumber = nullptr;
    QLabel* laOutputFormat = nullptr;
    QLabel* laInputDateFormat = nullptr;
    QLabel* laYear = nullptr;
    QLabel* laTarget = nullptr;
    QLabel* laOFXAccountType = nullptr;
    QLabel* laOFXCurrency = nullptr;
    QLabel* laOFXBalance = nullptr;
    QLabel* laBranchID = nullptr;
    QLabel* laOFXEncoding = nullptr;
    QGroupBox* gbTarget = nullptr;
    QGroupBox* gbOFX = nullptr;
    QGroupBox* gbExtras = nullptr;
    QWidget* pnLeft = nullptr;
    QWidget* pnOutput = nullptr;
    QWidget* pnHelp = nullptr;
    QSplitter* spMain = nullptr;
    // Under the list: count, money in and out, the balance proof's verdict.
    TBalanceProofBar* pnBalanceProof = nullptr;
    // The account number and currency boxes as defaults read from the statements.
    TStatementAccountBoxes* m_accountBoxes = nullptr;

    QMenu* mnFile = nullptr;
    QMenu* mnEdit = nullptr;
    QMenu* mnLanguage = nullptr;
    QMenu* mnHelp = nullptr;
    QAction* mnLoad = nullptr;
    QAction* mnSave = nullptr;
    QAction* mnOpenMappingFolder = nullptr;
    QAction* mnExit = nullptr;
    QAction* mnAddEditTranslation = nullptr;
    QAction* mnSubmitTranslation = nullptr;
    QAction* mnOcrLanguages = nullptr;
    QAction* mnOnlineHelp = nullptr;
    QAction* mnCheckForUpdates = nullptr;
    QAction* mnAbout = nullptr;

private:
    TConverterSession m_session;
    TMainSettings m_settings;  // what the start read; the close writes it back updated
    bool m_FirstTime = false;
    bool m_FirstTimeRun = false;
    bool m_shownOnce = false;
    bool m_parsing = false;
    // The user changed the End balance box: a statement's printed closing
    // balance no longer replaces it.
    bool m_balanceEdited = false;
    QString m_ProfilesFolder;
    QString m_openFolder;
    QString m_saveFolder;
    QString m_hintLink;
    TTextTable m_texts;
    QString m_placeholder;
    QString m_lastFileNameText;   // the box's text before the last edit
    QList<int> m_columnWidths;
    bool m_fittingColumns = false;   // widths set by the window, not the user
    // The saved account type the box did not take, until the user is told.
    std::optional<QString> m_refusedSavedAccountType;
};
