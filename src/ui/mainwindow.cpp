// The main window's construction: controls, menus, start-up, settings and
// translation. The load, review and convert flows are in mainwindowflows.cpp.

#include "ui/mainwindow.h"

#include "app/commandline.h"
#include "app/installnotice.h"
#include "app/transactionview.h"
#include "i18n/languagechoices.h"
#include "i18n/translatoraccess.h"
#include "ofx/ofxaccounttype.h"
#include "ofx/ofxparser.h"
#include "pdftext/pdf2extractor.h"
#include "settings/storages.h"
#include "support/myapp.h"
#include "support/sharedops.h"
#include "textvalues/datehelper.h"
#include "textvalues/datetime.h"
#include "ui/balanceproofbar.h"
#include "ui/currencybox.h"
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
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kInternalName = QStringLiteral("Brisvel");

template <typename W>
W* named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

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

TfmMain::~TfmMain()
{
    qApp->removeEventFilter(this);
    Translator().RemoveForm(this);
    TPDF2Extractor::SetPasswordPrompt({});
    SetMessageBoxHandler({});
    ClearListView();
}

void TfmMain::FormCreate(const TMainWindowOptions& options)
{
    setWindowTitle(AppCaption());
    buildControls();
    buildMenus();

    // Messages and the PDF password go through this window from now on;
    // the lambdas dispatch to the (overridable) seams at call time.
    SetMessageCaption(MyApp().Name);
    SetMessageBoxHandler([this](const QString& text, unsigned flags, const QString& caption) {
        return showMessage(text, flags, caption);
    });
    TPDF2Extractor::SetPasswordPrompt([this](const QString& fileName) { return askPassword(fileName); });

    SetTranslatorAppName(kInternalName);
    ClearListView();
    if (options.settingsBase.isEmpty())
        InitStorages(kInternalName);
    else
        InitStorages(kInternalName, options.settingsBase);

    if (IsFirstRun(AppStorage())) {
        MarkInstalled(AppStorage());
        AppStorage().Flush();
        m_FirstTimeRun = true;
        QCoreApplication::processEvents();
        SendInstallNotice(MyApp().InstallNoticeURL, MyApp().Name, MyApp().Version, options.installNoticeTimeoutMs);
    }

    m_settings = ReadMainSettings(AppStorage(), Translator().Language());
    m_settings.maximized = AppStorage().ReadBoolean(QStringLiteral("Maximized"), false);
    ApplyStoredLanguage(Translator());
    QStringList targets;
    TOFXParser::FillOFXVersions(targets);
    cbTarget->addItems(targets);
    cbTarget->setMaxVisibleItems(targets.size() < 10 ? int(targets.size()) : 10);
    restoreSettings(m_settings);

    const int thisYear = YearOf(Today());
    edYear->blockSignals(true);
    edYear->setRange(1900, thisYear + 100);
    edYear->setValue(thisYear);
    edYear->blockSignals(false);
    TDateHelper::SetStatementYear(thisYear);

    const QString languageFolder = UserLanguageFolder(kInternalName);
    if (!languageFolder.isEmpty())
        AddTranslatorPath(languageFolder);
    Translator().Translate(this);
    PopulateColumnHeader();
    pcMain->setCurrentWidget(tsGrid);

    m_ProfilesFolder = MakeSubFolder(QStringLiteral("CSV Mappings"), CompanyStorage().StorageFolder());
    edFileNameExit();

    if (LoadFromCommandLine())
        return;

    if (m_settings.formWidth && m_settings.formHeight && *m_settings.formWidth > 100 && *m_settings.formHeight > 100)
        resize(*m_settings.formWidth, *m_settings.formHeight);
    if (m_settings.formTop && m_settings.formLeft)
        move(*m_settings.formLeft, *m_settings.formTop);
    scOutput->verticalScrollBar()->setValue(0);
    SetHint(QString());
    QCoreApplication::processEvents();
    m_FirstTime = true;
}

void TfmMain::buildControls()
{
    resize(1100, 620);
    auto* central = new QWidget(this);
    setCentralWidget(central);

    // Top bar.
    edFileName = named(new QLineEdit(central), "edFileName");
    btReadFile = named(new QPushButton(QStringLiteral("Browse"), central), "btReadFile");
    btAddFile = named(new QPushButton(QStringLiteral("Add"), central), "btAddFile");
    auto* topBar = new QHBoxLayout;
    topBar->addWidget(edFileName, 1);
    topBar->addWidget(btReadFile);
    topBar->addWidget(btAddFile);

    // Left column.
    auto* left = named(new QWidget(central), "pnLeft");
    cbInputDateFormat = named(new QComboBox(left), "cbInputDateFormat");
    cbInputDateFormat->addItems(InputDateFormats());
    cbInputDateFormat->setToolTip(QStringLiteral("Input date format"));
    edYear = named(new QSpinBox(left), "edYear");
    edYear->setKeyboardTracking(false);
    edYear->setToolTip(QStringLiteral("Change year for all transactions"));
    edYear->installEventFilter(this);
    ckChangeAmountSign = named(new QPushButton(QStringLiteral("Change + / -"), left), "ckChangeAmountSign");
    ckChangeAmountSign->setToolTip(QStringLiteral(
        "Useful for credit card files supplying expenses as positive numbers. CLick once for whole file"));
    ckSelectAll = named(new QCheckBox(QStringLiteral("Select &All"), left), "ckSelectAll");
    ckSelectAll->setChecked(true);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->addWidget(named(new QLabel(QStringLiteral("Dates:"), left), "laInputDateFormat"));
    leftLayout->addWidget(cbInputDateFormat);
    leftLayout->addWidget(named(new QLabel(QStringLiteral("Set year if missing:"), left), "laYear"));
    leftLayout->addWidget(edYear);
    leftLayout->addSpacing(12);
    leftLayout->addWidget(ckChangeAmountSign);
    leftLayout->addWidget(ckSelectAll);
    leftLayout->addStretch();
    left->setMinimumWidth(120);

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
    lvImport->setSortingEnabled(true);
    lvImport->header()->setSortIndicatorShown(true);
    lvImport->header()->setSectionsClickable(true);
    // Grid lines between cells.
    lvImport->setStyleSheet(QStringLiteral(
        "QTreeWidget::item { border-right: 1px solid #d8d8d8; border-bottom: 1px solid #d8d8d8; }"));
    auto* gridLayout = new QVBoxLayout(tsGrid);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->addWidget(lvImport);
    pnBalanceProof = new TBalanceProofBar(tsGrid);
    gridLayout->addWidget(pnBalanceProof);
    pcMain->addTab(tsGrid, QStringLiteral("Transactions"));
    btSave = named(new QPushButton(QStringLiteral("Convert"), centre), "btSave");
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
    scOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* settings = named(new QWidget(scOutput), "pnOutput");
    auto* settingsLayout = new QVBoxLayout(settings);
    auto labelled = [](QBoxLayout* layout, QWidget* parent, const char* labelName, const QString& label, QWidget* w) {
        auto* l = named(new QLabel(label, parent), labelName);
        l->setBuddy(w);
        layout->addWidget(l);
        layout->addWidget(w);
        return l;
    };

    auto* targetGroup = named(new QGroupBox(QStringLiteral("Target"), settings), "gbTarget");
    auto* targetLayout = new QVBoxLayout(targetGroup);
    cbTarget = named(new QComboBox(targetGroup), "cbTarget");
    labelled(targetLayout, targetGroup, "laTarget", QStringLiteral("Target:"), cbTarget);
    cbOutputFormat = named(new QComboBox(targetGroup), "cbOutputFormat");
    cbOutputFormat->addItems(OutputFormatNames());
    laOutputFormat = labelled(targetLayout, targetGroup, "laOutputFormat", QStringLiteral("Output format:"), cbOutputFormat);

    auto* ofxGroup = named(new QGroupBox(QStringLiteral("OFX"), settings), "gbOFX");
    auto* ofxLayout = new QVBoxLayout(ofxGroup);
    cbOFXAccountType = editableBox("cbOFXAccountType", ofxGroup);
    cbOFXAccountType->addItems(OFXAccountTypes());
    labelled(ofxLayout, ofxGroup, "laOFXAccountType", QStringLiteral("Account Type:"), cbOFXAccountType);
    edOFXAccountNumber = editableBox("edOFXAccountNumber", ofxGroup);
    edOFXAccountNumber->setEditText(QStringLiteral("10000001"));
    laAccountNumber = labelled(ofxLayout, ofxGroup, "laOFXAccountNumber", QStringLiteral("Account #:"), edOFXAccountNumber);
    edOFXCurrency = named(new TCurrencyBox(ofxGroup), "edOFXCurrency");
    labelled(ofxLayout, ofxGroup, "laOFXCurrency", QStringLiteral("Currency:"), edOFXCurrency);
    edOFXBalance = named(new QDoubleSpinBox(ofxGroup), "edOFXBalance");
    edOFXBalance->setDecimals(2);
    edOFXBalance->setRange(-1e12, 1e12);
    edOFXBalance->setGroupSeparatorShown(true);
    edOFXBalance->setButtonSymbols(QAbstractSpinBox::NoButtons);
    labelled(ofxLayout, ofxGroup, "laOFXBalance", QStringLiteral("End balance:"), edOFXBalance);
    edOFXBankID = editableBox("edOFXBankID", ofxGroup);
    edOFXBankID->setToolTip(QStringLiteral("Try to enter bank id as 9 digits number (add leading zeros)"));
    laBankID = labelled(ofxLayout, ofxGroup, "laOFXBankID", QStringLiteral("Bank ID:"), edOFXBankID);
    cbBranchID = editableBox("cbBranchID", ofxGroup);
    cbBranchID->setToolTip(QStringLiteral("Leave empty unless your software needs it"));
    labelled(ofxLayout, ofxGroup, "laBranchID", QStringLiteral("Branch ID:"), cbBranchID);
    cbOFXEncoding = named(new QComboBox(ofxGroup), "cbOFXEncoding");
    cbOFXEncoding->addItems(OFXEncodings());
    labelled(ofxLayout, ofxGroup, "laOFXEncoding", QStringLiteral("Encoding:"), cbOFXEncoding);

    auto* extrasGroup = named(new QGroupBox(QStringLiteral("Extras"), settings), "gbExtras");
    auto* extrasLayout = new QVBoxLayout(extrasGroup);
    ckPayeeMemoDuplicate = named(new QCheckBox(QStringLiteral("Duplicate Payee as Memo when missing"), extrasGroup),
                                 "ckPayeeMemoDuplicate");
    ckPayeeMemoDuplicate->setChecked(true);
    ckDeterministicReference = named(
        new QCheckBox(QStringLiteral("Generate the reference from date, amount, payee, check"), extrasGroup),
        "ckDeterministicReference");
    ckOpenAfterSave = named(new QCheckBox(QStringLiteral("Open After Save"), extrasGroup), "ckOpenAfterSave");
    for (QCheckBox* box : {ckPayeeMemoDuplicate, ckDeterministicReference, ckOpenAfterSave})
        extrasLayout->addWidget(box);
    settingsLayout->addWidget(targetGroup);
    settingsLayout->addWidget(ofxGroup);
    settingsLayout->addWidget(extrasGroup);
    settingsLayout->addStretch();
    scOutput->setWidget(settings);
    // The settings scroll up and down only: the column is as wide as they need.
    scOutput->setMinimumWidth(settings->minimumSizeHint().width() + scOutput->verticalScrollBar()->sizeHint().width()
                              + 2 * scOutput->frameWidth());

    auto* helpPanel = named(new QWidget(central), "pnHelp");
    laHelpHint = named(new QLabel(helpPanel), "laHelpHint");
    laHelpHint->setWordWrap(true);
    laHelpHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btHint = named(new QPushButton(QStringLiteral("Help"), helpPanel), "btHint");
    btHint->hide();
    auto* helpLayout = new QVBoxLayout(helpPanel);
    helpLayout->addWidget(laHelpHint, 1);
    helpLayout->addWidget(btHint, 0, Qt::AlignRight);
    helpPanel->setMinimumHeight(103);

    auto* rightSplitter = named(new QSplitter(Qt::Vertical, central), "spRight");
    rightSplitter->addWidget(scOutput);
    rightSplitter->addWidget(helpPanel);
    rightSplitter->setStretchFactor(0, 1);
    rightSplitter->setStretchFactor(1, 0);

    auto* splitter = named(new QSplitter(Qt::Horizontal, central), "spMain");
    splitter->addWidget(left);
    splitter->addWidget(centre);
    splitter->addWidget(rightSplitter);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 0);
    splitter->setSizes({160, 640, 360});

    auto* layout = new QVBoxLayout(central);
    layout->addLayout(topBar);
    layout->addWidget(splitter, 1);

    connect(btReadFile, &QPushButton::clicked, this, &TfmMain::btReadFileClick);
    connect(btAddFile, &QPushButton::clicked, this, &TfmMain::btAddFileClick);
    connect(btSave, &QPushButton::clicked, this, &TfmMain::btSaveClick);
    connect(ckSelectAll, &QCheckBox::clicked, this, &TfmMain::ckSelectAllClick);
    connect(ckChangeAmountSign, &QPushButton::clicked, this, &TfmMain::ckChangeAmountSignClick);
    connect(cbInputDateFormat, &QComboBox::currentIndexChanged, this, &TfmMain::cbInputDateFormatChange);
    connect(edYear, &QSpinBox::valueChanged, this, &TfmMain::edYearChange);
    connect(edOFXBalance, &QDoubleSpinBox::valueChanged, this, [this] { m_balanceEdited = true; });
    connect(edFileName, &QLineEdit::returnPressed, this, &TfmMain::edFileNameReturn);
    connect(lvImport, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { lvImportItemDblClick(item); });
    connect(btHint, &QPushButton::clicked, this, [this] {
        if (!m_hintLink.isEmpty())
            ShellOpen(m_hintLink);
    });
    edFileName->installEventFilter(this);
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    btReadFile->setFocus();
}

void TfmMain::buildMenus()
{
    mnFile = menuBar()->addMenu(QStringLiteral("File"));
    mnLoad = mnFile->addAction(QStringLiteral("Load..."), this, &TfmMain::btReadFileClick);
    mnSave = mnFile->addAction(QStringLiteral("Save..."), this, &TfmMain::btSaveClick);
    mnFile->addSeparator();
    mnOpenMappingFolder = mnFile->addAction(QStringLiteral("Open Mapping Folder"), this, &TfmMain::OpenMappingFolder1Click);
    mnFile->addSeparator();
    mnExit = mnFile->addAction(QStringLiteral("Exit"), this, &QWidget::close);

    mnEdit = menuBar()->addMenu(QStringLiteral("Edit"));

    mnLanguage = menuBar()->addMenu(QStringLiteral("Language"));
    mnAddEditTranslation = mnLanguage->addAction(QStringLiteral("Add/Edit translation..."), this,
                                                 &TfmMain::mnAddEditTranslationClick);
    mnSubmitTranslation = mnLanguage->addAction(QStringLiteral("Submit selected translation"), this,
                                                &TfmMain::Submitselectedtranslation1Click);
    mnLanguage->addSeparator()->setData(1);
    mnAddEditTranslation->setData(1);
    mnSubmitTranslation->setData(1);
    connect(mnLanguage, &QMenu::aboutToShow, this, &TfmMain::rebuildLanguageMenu);

    mnHelp = menuBar()->addMenu(QStringLiteral("Help"));
    mnOnlineHelp = mnHelp->addAction(QStringLiteral("Online Help"), this, &TfmMain::mnOnlineHelpClick);
    mnCheckForUpdates = mnHelp->addAction(QStringLiteral("Check For Updates..."), this, &TfmMain::mnCheckForUpdatesClick);
    mnHelp->addSeparator();
    mnAbout = mnHelp->addAction(QStringLiteral("About"), this, &TfmMain::mnAboutClick);
}

void TfmMain::rebuildLanguageMenu()
{
    // Fixed items carry data 1; the language items of the last opening go.
    for (QAction* action : mnLanguage->actions()) {
        if (!action->data().isValid()) {
            mnLanguage->removeAction(action);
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
        const QString code = choice.code;
        connect(item, &QAction::triggered, this, [code] { ChooseLanguage(Translator(), code); });
    }
}

void TfmMain::restoreSettings(const TMainSettings& s)
{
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
    const int currency = edOFXCurrency->findText(s.defaultCurrency, Qt::MatchFixedString);
    edOFXCurrency->setCurrentIndex(currency < 0 ? 0 : currency);
    ckDeterministicReference->setChecked(s.deterministicReference);
    QStringList targets;
    for (int i = 0; i < cbTarget->count(); ++i)
        targets.append(cbTarget->itemText(i));
    cbTarget->setCurrentIndex(SelectIndex(targets, s.ofxVersion));
    cbOutputFormat->setCurrentIndex(SelectIndex(OutputFormatNames(), s.outputFormat));
    ckOpenAfterSave->setChecked(s.openAfterSave);
    m_openFolder = s.loadPath;
    m_saveFolder = s.savePath;
}

TMainSettings TfmMain::collectSettings() const
{
    TMainSettings s = m_settings;
    s.inputDateFormat = cbInputDateFormat->currentText();
    s.loadPath = m_openFolder;
    s.savePath = m_saveFolder;
    s.openAfterSave = ckOpenAfterSave->isChecked();
    s.deterministicReference = ckDeterministicReference->isChecked();
    s.defaultCurrency = edOFXCurrency->currentText();
    s.defaultBankID = edOFXBankID->currentText();
    s.defaultAccountNumber = edOFXAccountNumber->currentText();
    s.payeeMemoDuplicate = ckPayeeMemoDuplicate->isChecked();
    s.defaultAccountType = cbOFXAccountType->currentText();
    s.branchNumber = cbBranchID->currentText();
    s.encoding = cbOFXEncoding->currentText();
    s.ofxVersion = cbTarget->currentText();
    s.outputFormat = cbOutputFormat->currentText();
    const QRect frame = isMaximized() ? normalGeometry() : geometry();
    s.formTop = frame.top();
    s.formLeft = frame.left();
    s.formWidth = frame.width();
    s.formHeight = frame.height();
    s.maximized = isMaximized();
    return s;
}

void TfmMain::FormCloseQuery()
{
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
    using V = TParsedTransactionView;
    if (pnBalanceProof->Translate(iKey, value))
        return;
    switch (iKey) {
    case 10003: btReadFile->setText(value); break;
    case 10011: ckSelectAll->setText(value); break;
    case 10015: pcMain->setTabText(pcMain->indexOf(tsGrid), value); break;
    case 10017: V::SetColumnName(V::colRow, value); break;
    case 10019: V::SetColumnName(V::colDate, value); break;
    case 10022: V::SetColumnName(V::colAmount, value); break;
    case 10029: mnFile->setTitle(value); break;
    case 10030: mnLoad->setText(value); break;
    case 10031: mnSave->setText(value); break;
    case 10032: mnExit->setText(value); break;
    case 10033: mnEdit->setTitle(value); break;
    case 10036: mnLanguage->setTitle(value); break;
    case 10037: mnAddEditTranslation->setText(value); break;
    case 10038: mnHelp->setTitle(value); break;
    case 10039: mnAbout->setText(value); break;
    case 10040: mnOnlineHelp->setText(value); break;
    case 10043: m_openTitle = value; break;
    case 10044: m_saveTitle = value; break;
    case 10046: mnCheckForUpdates->setText(value); break;
    case 10048: mnSubmitTranslation->setText(value); break;
    case 10062: V::SetColumnName(V::colCheckNum, value); break;
    case 10063: m_cannotSave = value; break;
    case 10066: m_allFiles = value; break;
    case 10068: V::SetColumnName(V::colBalance, value); break;
    case 10072: V::SetColumnName(V::colPayee, value); break;
    case 10084: ckOpenAfterSave->setText(value); break;
    case 10205: ckChangeAmountSign->setText(value); break;
    case 10207: laOutputFormat->setText(value); break;
    case 10209: laBankID->setText(value); break;
    case 10210: laAccountNumber->setText(value); break;
    case 10211: {
        const bool showing = edFileName->text() == m_placeholder;
        m_placeholder = value;
        if (showing)
            edFileName->setText(m_placeholder);
        break;
    }
    case 10450: m_accountTypeRefusal = value; break;
    case 10451: m_recordCountFailure = value; break;
    case 10452: m_savedAccountTypeReset = value; break;
    case 10500: btAddFile->setText(value); break;
    case 10501: m_noTransactionsFrom = value; break;
    case 10513: m_alreadyInList = value; break;
    default:
        // The reasons a statement gives nothing; hidden controls and
        // unknown keys are passed over.
        if (iKey > 10501 && iKey < 10513)
            m_problemTexts.insert(iKey, value);
        break;
    }
}

void TfmMain::PostTranslate()
{
    PopulateColumnHeader();
    pnBalanceProof->ShowSession(m_session);
}

void TfmMain::PopulateColumnHeader()
{
    const QStringList& header = TParsedTransactionView::Header();
    lvImport->setUpdatesEnabled(false);
    lvImport->setColumnCount(int(header.size()));
    lvImport->setHeaderLabels(header);
    const QFontMetrics metrics(lvImport->font());
    for (int i = 0; i < header.size(); ++i) {
        lvImport->setColumnWidth(i, metrics.horizontalAdvance(header.at(i)) + 20);
        const Qt::Alignment align = TParsedTransactionView::IsRightColumn(header.at(i))
                                        ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
        lvImport->headerItem()->setTextAlignment(i, align);
    }
    lvImport->sortByColumn(0, Qt::AscendingOrder);
    if (rowCount() > 0) {
        RepopulateItems();
        for (int i = 0; i < header.size(); ++i)
            lvImport->resizeColumnToContents(i);
    }
    lvImport->setUpdatesEnabled(true);
}
