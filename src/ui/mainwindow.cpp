// The main window's construction: controls, menus, start-up, settings and
// translation. The load, review and convert flows are in mainwindowflows.cpp.

#include "ui/mainwindow.h"

#include "app/commandline.h"
#include "app/installnotice.h"
#include "app/transactionview.h"
#include "i18n/languagechoices.h"
#include "i18n/translatoraccess.h"
#include "output/ofxaccounttype.h"
#include "output/ofxparser.h"
#include "pdftext/pdf2extractor.h"
#include "settings/storages.h"
#include "support/myapp.h"
#include "support/sharedops.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"
#include "ui/balanceproofbar.h"
#include "ui/currencybox.h"
#include "ui/mainwindowtexts.h"
#include "ui/qttranslations.h"
#include "ui/statementaccountboxes.h"
#include "ui/transactionitem.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The one name passed to the translator, the settings storage and the user's language folder;
// FormCreate hands each of them this same value.
const QString kInternalName = QStringLiteral("Brisvel");

// A column fitted to a very long payee or memo stays within reach of the
// columns after it; the user can still widen it.
constexpr int kMaxFittedColumnWidth = 600;

// Sets a widget's object name and returns the same pointer, so construction, naming and assignment
// fit in one expression.
template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A check box's caption longer than this many average characters is shown
// on two lines: one long caption would otherwise widen the whole settings
// column and take its room from the list.
constexpr int kOneLineCaptionChars = 34;

// The caption, broken at the blank nearest its middle when it is long.
QString balancedCaption(const QString& text, const QFontMetrics& metrics)
{
    // The limit scales with the font: with an average character 7 pixels wide, a caption up to 34
    // × 7 = 238 pixels stays on one line.
    if (metrics.horizontalAdvance(text) <= kOneLineCaptionChars * metrics.averageCharWidth())
        return text;
    // Picks the blank closest to the middle, and on a tie the earlier one wins, since only a
    // strictly closer blank replaces it. For "Open file after save" (20 characters, middle 10),
    // the blanks at 4, 9 and 15 lie 6, 1 and 5 away, so index 9 becomes the line break.
    const qsizetype middle = text.size() / 2;
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ' && (best < 0 || qAbs(i - middle) < qAbs(best - middle)))
            best = i;
    }
    // A long caption with no blank stays on one line.
    if (best < 0)
        return text;
    QString broken = text;
    // Only that one blank is replaced, so the caption has at most two lines.
    broken[best] = u'\n';
    return broken;
}

// An editable box that does not add typed text to its list. collectSettings reads the typed text
// back with currentText, so it is saved without growing the choices.
QComboBox* editableBox(const char* name, QWidget* parent)
{
    auto* box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

}  // namespace

TfmMain::TfmMain(const TMainWindowOptions& options, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("fmMain"));
    FormCreate(options);
}

// Detaches the window from the application-wide event filter, the translator, the PDF password
// prompt and the message box handler. The prompt and handler lambdas capture this pointer and
// would otherwise call into a destroyed window.
TfmMain::~TfmMain()
{
    qApp->removeEventFilter(this);
    Translator().RemoveForm(this);
    InstallQtTranslations(QString());
    TPDF2Extractor::SetPasswordPrompt({});
    SetMessageBoxHandler({});
    ClearListView();
}

// Order matters here. Controls and menus must exist before applyTexts captions them. Storage is
// initialised before anything reads AppStorage, and settings are restored only after the version
// box is filled.
void TfmMain::FormCreate(const TMainWindowOptions& options)
{
    setWindowTitle(AppCaption());
    buildControls();
    buildMenus();
    applyTexts();

    // Messages and the PDF password go through this window from now on;
    // the lambdas dispatch to the (overridable) seams at call time.
    SetMessageCaption(MyApp().Name);
    SetMessageBoxHandler([this](const QString& text, unsigned flags, const QString& caption) {
        return showMessage(text, flags, caption);
    });
    TPDF2Extractor::SetPasswordPrompt([this](const QString& fileName) { return askPassword(fileName); });

    SetTranslatorAppName(kInternalName);
    ClearListView();
    // When no settings base is given, InitStorages picks its own place; otherwise the given base
    // is passed on.
    if (options.settingsBase.isEmpty())
        InitStorages(kInternalName);
    else
        InitStorages(kInternalName, options.settingsBase);

    // The install mark is written and flushed before the notice is sent, so a later start is not
    // taken as a first one even if the send does not finish. processEvents handles pending events
    // before that send, which waits at most the timeout from the options.
    if (IsFirstRun(AppStorage())) {
        MarkInstalled(AppStorage());
        AppStorage().Flush();
        m_FirstTimeRun = true;
        QCoreApplication::processEvents();
        SendInstallNotice(MyApp().InstallNoticeURL, MyApp().Name, MyApp().Version, options.installNoticeTimeoutMs);
    }

    m_settings = ReadMainSettings(AppStorage(), Translator().Language());
    // The maximized state is read apart from ReadMainSettings, under its own key.
    m_settings.maximized = AppStorage().ReadBoolean(QStringLiteral("Maximized"), false);
    ApplyStoredLanguage(Translator());
    QStringList targets;
    TOFXParser::FillOFXVersions(targets);
    cbTarget->addItems(targets);
    // The list shows at most ten versions before it scrolls: 4 versions show 4 rows, 15 show 10.
    cbTarget->setMaxVisibleItems(targets.size() < 10 ? int(targets.size()) : 10);
    // Runs after cbTarget is filled, because restoreSettings picks the saved version by matching
    // the box's own item texts.
    restoreSettings(m_settings);
    // From here on a change of the boxes is the user's.
    m_accountBoxes = new TStatementAccountBoxes(edOFXAccountNumber, edOFXCurrency, this);

    const int thisYear = YearOf(Today());
    // Signals are blocked so that setting the range (1900 to a century ahead) and this year does
    // not call edYearChange during start-up; the date helper is told the year directly instead.
    edYear->blockSignals(true);
    edYear->setRange(1900, thisYear + 100);
    edYear->setValue(thisYear);
    edYear->blockSignals(false);
    TDateHelper::SetStatementYear(thisYear);

    const QString languageFolder = UserLanguageFolder(kInternalName);
    // A user language folder is added to the translator's search only when one is found.
    if (!languageFolder.isEmpty())
        AddTranslatorPath(languageFolder);
    Translator().Translate(this);
    PopulateColumnHeader();
    pcMain->setCurrentWidget(tsGrid);

    m_ProfilesFolder = MakeSubFolder(QStringLiteral("CSV Mappings"), CompanyStorage().StorageFolder());
    edFileNameExit();

    // The place and size come before the statements of the command line: a
    // message about one shows the window behind it.
    if (m_settings.formWidth && m_settings.formHeight && *m_settings.formWidth > 100 && *m_settings.formHeight > 100)
        resize(*m_settings.formWidth, *m_settings.formHeight);
    // The position is restored only when both coordinates were saved, and the saved size only when
    // both sides exceed 100 pixels.
    if (m_settings.formTop && m_settings.formLeft)
        move(*m_settings.formLeft, *m_settings.formTop);
    // A statement named on the command line takes over start-up, and then the scroll reset, hint
    // and idle scheduling below are skipped.
    if (LoadFromCommandLine())
        return;

    scOutput->verticalScrollBar()->setValue(0);
    SetHint(QString());
    QCoreApplication::processEvents();
    m_FirstTime = true;
    // Shown already for a message about a statement of the command line:
    // the first idle moment that the showing asked for has passed.
    if (m_shownOnce)
        QTimer::singleShot(0, this, &TfmMain::ApplicationEvents1Idle);
}

void TfmMain::buildControls()
{
    // This default size holds until FormCreate restores a saved one.
    resize(1100, 620);
    // m_placeholder holds the placeholder text in use, so that applyTexts can later tell whether
    // the file name box still shows it.
    m_texts = MainWindowTexts();
    m_placeholder = m_texts.Text(mainkey::Placeholder);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Top bar.
    edFileName = named(new QLineEdit(central), "edFileName");
    btReadFile = named(new QPushButton(central), "btReadFile");
    btAddFile = named(new QPushButton(central), "btAddFile");
    auto* topBar = new QHBoxLayout;
    topBar->addWidget(edFileName, 1);
    topBar->addWidget(btReadFile);
    topBar->addWidget(btAddFile);

    // Left column.
    pnLeft = named(new QWidget(central), "pnLeft");
    cbInputDateFormat = named(new QComboBox(pnLeft), "cbInputDateFormat");
    cbInputDateFormat->addItems(InputDateFormats());
    cbInputDateFormat->setToolTip(QStringLiteral("Input date format"));
    edYear = named(new QSpinBox(pnLeft), "edYear");
    // With keyboard tracking off, valueChanged, and so edYearChange, fires once typing ends rather
    // than on each digit.
    edYear->setKeyboardTracking(false);
    edYear->setToolTip(QStringLiteral("Change year for all transactions"));
    edYear->installEventFilter(this);
    ckChangeAmountSign = named(new QPushButton(pnLeft), "ckChangeAmountSign");
    ckChangeAmountSign->setToolTip(QStringLiteral(
        "Useful for credit card files supplying expenses as positive numbers. CLick once for whole file"));
    ckSelectAll = named(new QCheckBox(pnLeft), "ckSelectAll");
    ckSelectAll->setChecked(true);
    laInputDateFormat = named(new QLabel(pnLeft), "laInputDateFormat");
    // The buddy lets a mnemonic in the label's text move focus to the box.
    laInputDateFormat->setBuddy(cbInputDateFormat);
    laYear = named(new QLabel(pnLeft), "laYear");
    laYear->setBuddy(edYear);
    auto* leftLayout = new QVBoxLayout(pnLeft);
    leftLayout->addWidget(laInputDateFormat);
    leftLayout->addWidget(cbInputDateFormat);
    leftLayout->addWidget(laYear);
    leftLayout->addWidget(edYear);
    leftLayout->addSpacing(12);
    leftLayout->addWidget(ckChangeAmountSign);
    leftLayout->addWidget(ckSelectAll);
    leftLayout->addStretch();

    // Centre: the list and Convert.
    auto* centre = named(new QWidget(central), "pnCentre");
    pcMain = named(new QTabWidget(centre), "pcMain");
    tsGrid = named(new QWidget(pcMain), "tsGrid");
    lvImport = named(new QTreeWidget(tsGrid), "lvImport");
    lvImport->setRootIsDecorated(false);
    lvImport->setUniformRowHeights(true);
    lvImport->setAllColumnsShowFocus(true);
    lvImport->setSelectionBehavior(QAbstractItemView::SelectRows);
    lvImport->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Clicking a header sorts the rows by that column.
    lvImport->setSortingEnabled(true);
    lvImport->header()->setSortIndicatorShown(true);
    lvImport->header()->setSectionsClickable(true);
    // Every column keeps the width it was given (by the texts or the user):
    // a stretched last column would change with the window.
    lvImport->header()->setStretchLastSection(false);
    // Grid lines between cells.
    lvImport->setStyleSheet(QStringLiteral(
        "QTreeWidget::item { border-right: 1px solid #d8d8d8; border-bottom: 1px solid #d8d8d8; }"));
    auto* gridLayout = new QVBoxLayout(tsGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(lvImport);
    pnBalanceProof = new TBalanceProofBar(tsGrid);
    gridLayout->addWidget(pnBalanceProof);
    // The tab and all other captions start empty; applyTexts fills them.
    pcMain->addTab(tsGrid, QString());
    btSave = named(new QPushButton(centre), "btSave");
    btSave->setToolTip(QStringLiteral("Please click this button to convert \r\ndata you've just loaded"));
    auto* bottomBar = new QHBoxLayout;
    bottomBar->addStretch();
    bottomBar->addWidget(btSave);
    auto* centreLayout = new QVBoxLayout(centre);
    centreLayout->setContentsMargins(0, 0, 0, 0);
    centreLayout->addWidget(pcMain, 1);
    centreLayout->addLayout(bottomBar);

    // Right column: output settings over the help panel.
    scOutput = named(new QScrollArea(central), "scOutput");
    scOutput->setWidgetResizable(true);
    // With no horizontal bar, fitPanels instead widens the scroll area to the settings' own width,
    // so nothing is cut off at the side.
    scOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pnOutput = named(new QWidget(scOutput), "pnOutput");
    auto* settingsLayout = new QVBoxLayout(pnOutput);
    // Adds a named label above its widget, makes the widget its buddy and returns the label, so
    // applyTexts can set its text.
    auto labelled = [](QBoxLayout* layout, QWidget* parent, const char* labelName, QWidget* w) {
        auto* l = named(new QLabel(parent), labelName);
        l->setBuddy(w);
        layout->addWidget(l);
        layout->addWidget(w);
        return l;
    };

    gbTarget = named(new QGroupBox(pnOutput), "gbTarget");
    auto* targetLayout = new QVBoxLayout(gbTarget);
    cbTarget = named(new QComboBox(gbTarget), "cbTarget");
    laTarget = labelled(targetLayout, gbTarget, "laTarget", cbTarget);
    cbOutputFormat = named(new QComboBox(gbTarget), "cbOutputFormat");
    cbOutputFormat->addItems(OutputFormatNames());
    laOutputFormat = labelled(targetLayout, gbTarget, "laOutputFormat", cbOutputFormat);

    gbOFX = named(new QGroupBox(pnOutput), "gbOFX");
    auto* ofxLayout = new QVBoxLayout(gbOFX);
    cbOFXAccountType = editableBox("cbOFXAccountType", gbOFX);
    cbOFXAccountType->addItems(OFXAccountTypes());
    laOFXAccountType = labelled(ofxLayout, gbOFX, "laOFXAccountType", cbOFXAccountType);
    edOFXAccountNumber = editableBox("edOFXAccountNumber", gbOFX);
    // restoreSettings overwrites this with the saved account number during FormCreate.
    edOFXAccountNumber->setEditText(QStringLiteral("10000001"));
    laAccountNumber = labelled(ofxLayout, gbOFX, "laOFXAccountNumber", edOFXAccountNumber);
    edOFXCurrency = named(new TCurrencyBox(gbOFX), "edOFXCurrency");
    laOFXCurrency = labelled(ofxLayout, gbOFX, "laOFXCurrency", edOFXCurrency);
    edOFXBalance = named(new QDoubleSpinBox(gbOFX), "edOFXBalance");
    edOFXBalance->setDecimals(2);
    // Balances are kept to two decimals within ±10^12; with no arrow buttons the value can only be
    // typed.
    edOFXBalance->setRange(-1e12, 1e12);
    edOFXBalance->setGroupSeparatorShown(true);
    edOFXBalance->setButtonSymbols(QAbstractSpinBox::NoButtons);
    laOFXBalance = labelled(ofxLayout, gbOFX, "laOFXBalance", edOFXBalance);
    edOFXBankID = editableBox("edOFXBankID", gbOFX);
    edOFXBankID->setToolTip(QStringLiteral("Try to enter bank id as 9 digits number (add leading zeros)"));
    laBankID = labelled(ofxLayout, gbOFX, "laOFXBankID", edOFXBankID);
    cbBranchID = editableBox("cbBranchID", gbOFX);
    cbBranchID->setToolTip(QStringLiteral("Leave empty unless your software needs it"));
    laBranchID = labelled(ofxLayout, gbOFX, "laBranchID", cbBranchID);
    cbOFXEncoding = named(new QComboBox(gbOFX), "cbOFXEncoding");
    cbOFXEncoding->addItems(OFXEncodings());
    laOFXEncoding = labelled(ofxLayout, gbOFX, "laOFXEncoding", cbOFXEncoding);

    gbExtras = named(new QGroupBox(pnOutput), "gbExtras");
    auto* extrasLayout = new QVBoxLayout(gbExtras);
    ckPayeeMemoDuplicate = named(new QCheckBox(gbExtras), "ckPayeeMemoDuplicate");
    ckPayeeMemoDuplicate->setChecked(true);
    ckDeterministicReference = named(new QCheckBox(gbExtras), "ckDeterministicReference");
    ckOpenAfterSave = named(new QCheckBox(gbExtras), "ckOpenAfterSave");
    for (QCheckBox* box : {ckPayeeMemoDuplicate, ckDeterministicReference, ckOpenAfterSave})
        extrasLayout->addWidget(box);
    settingsLayout->addWidget(gbTarget);
    settingsLayout->addWidget(gbOFX);
    settingsLayout->addWidget(gbExtras);
    settingsLayout->addStretch();
    scOutput->setWidget(pnOutput);

    pnHelp = named(new QWidget(central), "pnHelp");
    laHelpHint = named(new QLabel(pnHelp), "laHelpHint");
    laHelpHint->setWordWrap(true);
    laHelpHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btHint = named(new QPushButton(pnHelp), "btHint");
    btHint->hide();
    auto* helpLayout = new QVBoxLayout(pnHelp);
    helpLayout->addWidget(laHelpHint, 1);
    helpLayout->addWidget(btHint, 0, Qt::AlignRight);
    pnHelp->setMinimumHeight(103);

    auto* rightSplitter = named(new QSplitter(Qt::Vertical, central), "spRight");
    rightSplitter->addWidget(scOutput);
    rightSplitter->addWidget(pnHelp);
    // The settings take any extra height, and the help panel keeps its size.
    rightSplitter->setStretchFactor(0, 1);
    rightSplitter->setStretchFactor(1, 0);
    // A column squeezed below its texts would cut them off.
    rightSplitter->setChildrenCollapsible(false);

    spMain = named(new QSplitter(Qt::Horizontal, central), "spMain");
    spMain->addWidget(pnLeft);
    spMain->addWidget(centre);
    spMain->addWidget(rightSplitter);
    spMain->setStretchFactor(0, 0);
    // Only the centre column takes extra width; the side columns keep what fitPanels gives them.
    spMain->setStretchFactor(1, 1);
    spMain->setStretchFactor(2, 0);
    spMain->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(central);
    layout->addLayout(topBar);
    layout->addWidget(spMain, 1);

    connect(btReadFile, &QPushButton::clicked, this, &TfmMain::btReadFileClick);
    connect(btAddFile, &QPushButton::clicked, this, &TfmMain::btAddFileClick);
    connect(btSave, &QPushButton::clicked, this, &TfmMain::btSaveClick);
    connect(ckSelectAll, &QCheckBox::clicked, this, &TfmMain::ckSelectAllClick);
    connect(ckChangeAmountSign, &QPushButton::clicked, this, &TfmMain::ckChangeAmountSignClick);
    connect(cbInputDateFormat, &QComboBox::currentIndexChanged, this, &TfmMain::cbInputDateFormatChange);
    connect(edYear, &QSpinBox::valueChanged, this, &TfmMain::edYearChange);
    // Any change of the balance, typed or set from code, marks it as edited.
    connect(edOFXBalance, &QDoubleSpinBox::valueChanged, this, [this] { m_balanceEdited = true; });
    connect(edFileName, &QLineEdit::returnPressed, this, &TfmMain::edFileNameReturn);
    connect(edFileName, &QLineEdit::textEdited, this, &TfmMain::edFileNameEdited);
    // Every change of the text, typed or set, is remembered; textEdited above fires only on the
    // user's typing.
    connect(edFileName, &QLineEdit::textChanged, this, [this](const QString& text) { m_lastFileNameText = text; });
    connect(lvImport, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { lvImportItemDblClick(item); });
    // Widths the user drags are stored per column, and the list grows when a higher column is
    // resized. Resizes made while m_fittingColumns is set are the program's own and are not
    // stored.
    connect(lvImport->header(), &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (m_fittingColumns || column < 0)
            return;
        if (m_columnWidths.size() <= column)
            m_columnWidths.resize(column + 1);
        m_columnWidths[column] = width;
    });
    connect(btHint, &QPushButton::clicked, this, [this] {
        // The help button opens nothing while no link is set.
        if (!m_hintLink.isEmpty())
            ShellOpen(m_hintLink);
    });
    edFileName->installEventFilter(this);
    // The application-wide filter sees events of every object; the destructor removes it.
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    btReadFile->setFocus();
}

void TfmMain::buildMenus()
{
    // Menus and actions start with empty captions; applyTexts names them.
    mnFile = menuBar()->addMenu(QString());
    mnLoad = mnFile->addAction(QString(), this, &TfmMain::btReadFileClick);
    mnSave = mnFile->addAction(QString(), this, &TfmMain::btSaveClick);
    mnFile->addSeparator();
    mnOpenMappingFolder = mnFile->addAction(QString(), this, &TfmMain::OpenMappingFolder1Click);
    mnFile->addSeparator();
    mnExit = mnFile->addAction(QString(), this, &QWidget::close);

    mnEdit = menuBar()->addMenu(QString());

    mnLanguage = menuBar()->addMenu(QString());
    mnAddEditTranslation = mnLanguage->addAction(QString(), this, &TfmMain::mnAddEditTranslationClick);
    mnSubmitTranslation = mnLanguage->addAction(QString(), this, &TfmMain::Submitselectedtranslation1Click);
    mnOcrLanguages = mnLanguage->addAction(QString(), this, &TfmMain::mnOcrLanguagesClick);
    // The separator and the three fixed actions are marked before any language item exists.
    mnLanguage->addSeparator()->setData(1);
    mnAddEditTranslation->setData(1);
    mnSubmitTranslation->setData(1);
    mnOcrLanguages->setData(1);
    // The language items are rebuilt each time the menu is about to show, not once here.
    connect(mnLanguage, &QMenu::aboutToShow, this, &TfmMain::rebuildLanguageMenu);

    mnHelp = menuBar()->addMenu(QString());
    mnOnlineHelp = mnHelp->addAction(QString(), this, &TfmMain::mnOnlineHelpClick);
    mnCheckForUpdates = mnHelp->addAction(QString(), this, &TfmMain::mnCheckForUpdatesClick);
    mnHelp->addSeparator();
    mnAbout = mnHelp->addAction(QString(), this, &TfmMain::mnAboutClick);
}

void TfmMain::rebuildLanguageMenu()
{
    // Fixed items carry data 1; the language items of the last opening go.
    for (QAction* action : mnLanguage->actions()) {
        if (!action->data().isValid()) {
            mnLanguage->removeAction(action);
            // Removed from the menu at once and deleted later by the event loop.
            action->deleteLater();
        }
    }
    const TLanguageMenu menu = AvailableLanguages(Translator());
    // Only a language file of the user's own can be sent to us.
    mnSubmitTranslation->setEnabled(menu.canSubmitCurrent);
    for (const TLanguageChoice& choice : menu.choices) {
        QAction* item = mnLanguage->addAction(choice.caption);
        item->setCheckable(true);
        item->setChecked(choice.current);
        // The code is copied so the lambda keeps its own value after the loop's choice is gone.
        const QString code = choice.code;
        connect(item, &QAction::triggered, this, [code] { ChooseLanguage(Translator(), code); });
    }
}

void TfmMain::restoreSettings(const TMainSettings& s)
{
    // Signals are blocked so that picking the saved date format does not call
    // cbInputDateFormatChange during start-up.
    cbInputDateFormat->blockSignals(true);
    cbInputDateFormat->setCurrentIndex(SelectIndex(InputDateFormats(), s.inputDateFormat));
    cbInputDateFormat->blockSignals(false);
    cbOFXEncoding->setCurrentIndex(SelectIndex(OFXEncodings(), s.encoding));
    // A saved type no conversion could use (empty, junk) is not shown: the
    // box starts with the default and the user is told once shown.
    const bool usableType = ofxaccounttype::CheckAccountType(s.defaultAccountType);
    cbOFXAccountType->setEditText(usableType ? s.defaultAccountType : TMainSettings().defaultAccountType);
    if (!usableType)
        m_refusedSavedAccountType = s.defaultAccountType;
    edOFXBankID->setEditText(s.defaultBankID);
    edOFXAccountNumber->setEditText(s.defaultAccountNumber);
    cbBranchID->setEditText(s.branchNumber);
    ckPayeeMemoDuplicate->setChecked(s.payeeMemoDuplicate);
    // MatchFixedString compares without regard to case, so a saved "usd" finds "USD"; a code not
    // in the list falls back to the first entry.
    const int currency = edOFXCurrency->findText(s.defaultCurrency, Qt::MatchFixedString);
    edOFXCurrency->setCurrentIndex(currency < 0 ? 0 : currency);
    ckDeterministicReference->setChecked(s.deterministicReference);
    QStringList targets;
    for (int i = 0; i < cbTarget->count(); ++i)
        targets.append(cbTarget->itemText(i));
    // The version box has no fixed list here, so its choices are gathered from the items
    // FormCreate added.
    cbTarget->setCurrentIndex(SelectIndex(targets, s.ofxVersion));
    cbOutputFormat->setCurrentIndex(SelectIndex(OutputFormatNames(), s.outputFormat));
    ckOpenAfterSave->setChecked(s.openAfterSave);
    m_openFolder = s.loadPath;
    m_saveFolder = s.savePath;
    // Saved widths seed m_columnWidths. fitColumns uses any width above zero as it is and measures
    // the other columns.
    m_columnWidths = s.columnWidths;
}

TMainSettings TfmMain::collectSettings() const
{
    // Starts from m_settings, so fields with no control in this window keep the values read at
    // start-up.
    TMainSettings s = m_settings;
    s.inputDateFormat = cbInputDateFormat->currentText();
    s.loadPath = m_openFolder;
    s.savePath = m_saveFolder;
    s.openAfterSave = ckOpenAfterSave->isChecked();
    s.deterministicReference = ckDeterministicReference->isChecked();
    // What the user had or typed, never a number read from a statement.
    s.defaultCurrency = m_accountBoxes ? m_accountBoxes->SettingsCurrency() : edOFXCurrency->currentText();
    s.defaultBankID = edOFXBankID->currentText();
    s.defaultAccountNumber = m_accountBoxes ? m_accountBoxes->SettingsAccountNumber() : edOFXAccountNumber->currentText();
    s.payeeMemoDuplicate = ckPayeeMemoDuplicate->isChecked();
    s.defaultAccountType = cbOFXAccountType->currentText();
    s.branchNumber = cbBranchID->currentText();
    s.encoding = cbOFXEncoding->currentText();
    s.ofxVersion = cbTarget->currentText();
    s.outputFormat = cbOutputFormat->currentText();
    // While maximized, normalGeometry gives the restored frame, so the saved place and size are
    // those the window returns to; the maximized state itself is saved apart.
    const QRect frame = isMaximized() ? normalGeometry() : geometry();
    s.formTop = frame.top();
    s.formLeft = frame.left();
    s.formWidth = frame.width();
    s.formHeight = frame.height();
    s.maximized = isMaximized();
    s.columnWidths = m_columnWidths;
    return s;
}

void TfmMain::FormCloseQuery()
{
    // The settings are written and flushed on every close.
    WriteMainSettings(AppStorage(), collectSettings());
    AppStorage().Flush();
}

void TfmMain::closeEvent(QCloseEvent* event)
{
    // The close is never refused.
    FormCloseQuery();
    event->accept();
}

void TfmMain::Translate(quint16 iKey, const QString& value)
{
    // A key the balance bar accepts is its own; every other key goes to the window's table.
    if (pnBalanceProof->Translate(iKey, value))
        return;
    // The texts are shown once the pass ends (PostTranslate).
    m_texts.Take(iKey, value);
}

void TfmMain::PostTranslate()
{
    // Order matters: the table ends its pass before applyTexts reads it. fitPanels comes last
    // because the new captions change the widths the columns need.
    InstallQtTranslations(Translator().Language());
    m_texts.EndPass();
    applyTexts();
    PopulateColumnHeader();
    pnBalanceProof->ShowSession(m_session);
    fitPanels();
}

void TfmMain::applyTexts()
{
    using namespace mainkey;
    const TTextTable& t = m_texts;
    btReadFile->setText(t.Text(Browse));
    btAddFile->setText(t.Text(AddFile));
    laInputDateFormat->setText(t.Text(Dates));
    laYear->setText(t.Text(Year));
    ckChangeAmountSign->setText(t.Text(ChangeAmountSign));
    ckSelectAll->setText(t.Text(SelectAll));
    pcMain->setTabText(pcMain->indexOf(tsGrid), t.Text(TransactionsTab));
    btSave->setText(t.Text(Convert));
    gbTarget->setTitle(t.Text(TargetGroup));
    laTarget->setText(t.Text(Target));
    laOutputFormat->setText(t.Text(OutputFormat));
    gbOFX->setTitle(t.Text(OFXGroup));
    laOFXAccountType->setText(t.Text(AccountType));
    laAccountNumber->setText(t.Text(AccountNumber));
    laOFXCurrency->setText(t.Text(Currency));
    laOFXBalance->setText(t.Text(EndBalance));
    laBankID->setText(t.Text(BankID));
    laBranchID->setText(t.Text(BranchID));
    laOFXEncoding->setText(t.Text(Encoding));
    gbExtras->setTitle(t.Text(ExtrasGroup));
    const QFontMetrics metrics(gbExtras->font());
    ckPayeeMemoDuplicate->setText(balancedCaption(t.Text(PayeeMemoDuplicate), metrics));
    ckDeterministicReference->setText(balancedCaption(t.Text(DeterministicReference), metrics));
    ckOpenAfterSave->setText(balancedCaption(t.Text(OpenAfterSave), metrics));
    btHint->setText(t.Text(Help));

    mnFile->setTitle(t.Text(MenuFile));
    mnLoad->setText(t.Text(MenuLoad));
    mnSave->setText(t.Text(MenuSave));
    mnOpenMappingFolder->setText(t.Text(MenuOpenMappingFolder));
    mnExit->setText(t.Text(MenuExit));
    mnEdit->setTitle(t.Text(MenuEdit));
    mnLanguage->setTitle(t.Text(MenuLanguage));
    mnAddEditTranslation->setText(t.Text(MenuAddEditTranslation));
    mnSubmitTranslation->setText(t.Text(MenuSubmitTranslation));
    mnOcrLanguages->setText(t.Text(MenuOcrLanguages));
    mnHelp->setTitle(t.Text(Help));
    mnOnlineHelp->setText(t.Text(MenuOnlineHelp));
    mnCheckForUpdates->setText(t.Text(MenuCheckForUpdates));
    mnAbout->setText(t.Text(MenuAbout));

    using V = TParsedTransactionView;
    const std::pair<int, quint16> columns[] = {
        {V::colRow, ColumnRow},       {V::colDate, ColumnDate},         {V::colAmount, ColumnAmount},
        {V::colWithdrawal, ColumnWithdrawal}, {V::colDeposit, ColumnDeposit}, {V::colPayee, ColumnPayee},
        {V::colDescription, ColumnDescription}, {V::colCheckNum, ColumnCheckNum},
        {V::colReference, ColumnReference}, {V::colBalance, ColumnBalance},
    };
    for (const auto& [position, key] : columns)
        V::SetColumnName(position, t.Text(key));

    // The placeholder is swapped only while the box still shows the old one exactly; a typed file
    // name stays.
    const bool showing = edFileName->text() == m_placeholder;
    m_placeholder = t.Text(Placeholder);
    if (showing)
        edFileName->setText(m_placeholder);
    // The panel shows the general hint again, now in the new language.
    SetHint(QString());
}

void TfmMain::fitPanels()
{
    // The settings scroll up and down only: their column is as wide as they
    // need, which changes with the language.
    scOutput->setMinimumWidth(pnOutput->minimumSizeHint().width() + scOutput->verticalScrollBar()->sizeHint().width()
                              + 2 * scOutput->frameWidth());
    // The total is the larger of the splitter and the window. With a total of 1100, a left column
    // of 150 and a right column of 277, the centre gets 673; the centre never drops below 1.
    const int total = std::max(spMain->width(), width());
    const int left = pnLeft->sizeHint().width();
    const int right = spMain->widget(2)->minimumSizeHint().width();
    spMain->setSizes({left, std::max(total - left - right, 1), right});
}

void TfmMain::PopulateColumnHeader()
{
    const QStringList& header = TParsedTransactionView::Header();
    // The flag keeps the resizes caused by rebuilding the header from being stored as the user's
    // widths, and updates stay off until the rows are back.
    m_fittingColumns = true;
    lvImport->setUpdatesEnabled(false);
    lvImport->setColumnCount(int(header.size()));
    lvImport->setHeaderLabels(header);
    for (int i = 0; i < header.size(); ++i) {
        const Qt::Alignment align = TParsedTransactionView::IsRightPosition(i)
                                        ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        lvImport->headerItem()->setTextAlignment(i, align);
    }
    // Each rebuild of the header resets the sort to the first column, ascending.
    lvImport->sortByColumn(0, Qt::AscendingOrder);
    if (rowCount() > 0)
        RepopulateItems();
    lvImport->setUpdatesEnabled(true);
    m_fittingColumns = false;
    // Runs after the flag is cleared; fitColumns sets the flag again itself.
    fitColumns();
}

void TfmMain::fitColumns()
{
    // Measured here over every row: the view's own measure reads only the
    // rows on screen, which before the window shows are none or a few.
    const QFontMetrics cells(lvImport->font());
    const QFontMetrics headers(lvImport->header()->font());
    const int padding = 2 * lvImport->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lvImport) + 12;
    const int sortArrow = lvImport->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, lvImport) + 8;
    const int checkBox = lvImport->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lvImport) + 8;
    m_fittingColumns = true;
    for (int column = 0; column < lvImport->columnCount(); ++column) {
        const int chosen = column < m_columnWidths.size() ? m_columnWidths.at(column) : 0;
        if (chosen > 0) {
            lvImport->setColumnWidth(column, chosen);
            continue;
        }
        int widest = headers.horizontalAdvance(lvImport->headerItem()->text(column)) + sortArrow;
        for (int row = 0; row < rowCount(); ++row)
            widest = std::max(widest, cells.horizontalAdvance(rowAt(row)->text(column)) + (column == 0 ? checkBox : 0));
        // A column is as wide as the widest of its header text plus sort arrow and its cell texts,
        // plus padding, capped at 600; column 0 also leaves room for the check box. A 50-pixel
        // header with a 16-pixel arrow and a widest cell of 120 gives 120 + 14 padding = 134,
        // while a 900-pixel memo gets 600.
        lvImport->setColumnWidth(column, std::min(widest + padding, kMaxFittedColumnWidth));
    }
    m_fittingColumns = false;
}
