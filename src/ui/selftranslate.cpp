/*
 * A dialog for writing a language file by hand: a two-column grid pairs each line of the file
 * being edited with the base language's text, and Save writes the grid back to a file and offers
 * to send it. Load reads the target language's file, or the base file when the target has none,
 * and makes one row per line. Lines without '=' become read-only header rows; the others become
 * key rows whose left cell shows the base text. GridLines turns the rows back into file lines.
 * m_loading marks fills made by the code itself, and m_dirty, set by a user edit, stops box
 * changes from reloading over that edit.
 */
#include "ui/selftranslate.h"

#include "buildconfig.h"
#include "i18n/languagefile.h"
#include "i18n/localeinfo.h"
#include "i18n/texttable.h"
#include "i18n/translationsubmit.h"
#include "i18n/translatoraccess.h"
#include "settings/storages.h"
#include "support/myapp.h"
#include "support/sharedops.h"
#include "textvalues/textutils.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSet>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>

namespace {

// Each key row stores its key here, so GridLines can rebuild "key = text" without parsing the
// shown text, which is the base language's.
constexpr int kKeyRole = Qt::UserRole;          // entry rows: the key text
// Only header rows get this role, and its presence is how GridLines tells them apart from key
// rows.
constexpr int kHeaderRole = Qt::UserRole + 1;   // header rows: the whole line

const QString kSaveErrorDefault = QStringLiteral("Could not save the language file. Please select another location");
const QString kResponseCaptionDefault = QStringLiteral("Received response:");
// The \n here is two characters that ExpandLineBreaks turns into a line break, and %s is replaced
// by the support address rather than by printf-style formatting.
const QString kSendFailureDefault = QStringLiteral("Unable to send the file.\\nPlease send the file by e-mail to %s");
const QString kSendQuestionDefault =
    QStringLiteral("Would you like to send the language file to us to be included on the official release?");

// The support address users are asked to mail a file to when sending fails;
// stored in the application settings so it can change without a build.
QString supportAddress()
{
    QString host = QUrl(QStringLiteral(BRISVEL_WEB_HOST)).host();
    if (host.startsWith(QStringLiteral("www.")))
        host = host.mid(4);
    if (host.isEmpty())
        host = QStringLiteral("example.com");
    return AppStorage().ReadString(QStringLiteral("SupportEmail"), QStringLiteral("support@") + host);
}

// The editor's own texts for what runs without a window (the menu's
// "Submit selected translation") or only now and then (the save dialog).
QString editorText(quint16 key, const QString& fallback)
{
    // Keys 32012, 32013 and 32015 to 32017 are read through here rather than through Translate.
    return SectionText(Translator(), QStringLiteral("TfmSelfTranslate"), key, fallback);
}

// A cell's text must stay one file line: a pasted break would split the
// entry, so it is kept as the two characters the file uses for breaks.
QString oneLine(const QString& text)
{
    QString result = text;
    // \r\n is replaced first so that a Windows break becomes one escape. "a\r\nb" gives one \n
    // pair between a and b, while replacing \r first would give two pairs.
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
    result.replace(QChar(u'\r'), QStringLiteral("\\n"));
    result.replace(QChar(u'\n'), QStringLiteral("\\n"));
    return textutils::Trim(result);
}

struct TBaseTexts {
    // The 0x1f separator keeps section and key from running together: plain joining would make
    // section "ab" with key "c" equal to section "a" with key "bc". A key repeated within one
    // section keeps its last value.
    QHash<QString, QString> bySectionKey;   // "section\x1fkey" (section folded)
    // Used when the target line's section has no such key in the base file.
    QHash<QString, QString> byKey;          // first occurrence in the file
};

QString sectionOf(const QString& line)
{
    // Takes the text between the first '[' and the next ']', or the rest of the line when there is
    // no ']'. So "[TfmMain" and "[TfmMain]" both give "tfmmain" once case-folded, and section
    // lookups ignore case.
    const qsizetype open = line.indexOf(u'[');
    const qsizetype close = line.indexOf(u']', open + 1);
    return line.mid(open + 1, close < 0 ? -1 : close - open - 1).toCaseFolded();
}

TBaseTexts baseTexts(const QStringList& lines)
{
    TBaseTexts texts;
    QString section;
    for (const QString& line : lines) {
        const qsizetype eq = line.indexOf(u'=');
        // A line without '=' sets the section only if it holds '['. Blank lines and other such
        // lines are skipped and leave the current section unchanged. Entries before the first
        // header are stored under an empty section.
        if (eq < 0) {
            if (line.contains(u'['))
                section = sectionOf(line);
            continue;
        }
        const QString key = textutils::Trim(line.left(eq));
        const QString value = textutils::Trim(line.mid(eq + 1));
        texts.bySectionKey.insert(section + QChar(0x1f) + key, value);
        // Here the first occurrence wins, while bySectionKey keeps the last.
        if (!texts.byKey.contains(key))
            texts.byKey.insert(key, value);
    }
    return texts;
}

void selectCode(QComboBox* box, const QString& code)
{
    for (int i = 0; i < box->count(); ++i) {
        // Matches the stored code while ignoring case, so "DE" finds an item stored as "de".
        if (box->itemData(i).toString().compare(code, Qt::CaseInsensitive) == 0) {
            box->setCurrentIndex(i);
            return;
        }
    }
    // With no match, no item is selected, and GetSelectedLanguage then reports an empty language.
    box->setCurrentIndex(-1);
}

bool writeLanguageFile(const QString& fileName, const QStringList& lines)
{
    if (fileName.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces the target only at commit, so a failed
    // write leaves any earlier file as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A fixed three-byte prefix comes first, then each line in UTF-8 ending in CR LF, the last
    // line included.
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    // A short write returns false without calling commit, so the temporary file is dropped.
    return file.write(bytes) == bytes.size() && file.commit();
}

}  // namespace

TfmSelfTranslate::TfmSelfTranslate(QWidget* parent)
    : QDialog(parent)
    , m_saveErrorText(kSaveErrorDefault)
    , m_sendQuestionText(kSendQuestionDefault)
{
    setObjectName(QStringLiteral("TfmSelfTranslate"));
    setWindowTitle(QStringLiteral("Translate yourself! (Thank you in advance!)"));
    resize(591, 421);

    rbNewTranslation = new QRadioButton(QStringLiteral("Create New Translation"), this);
    rbNewTranslation->setObjectName(QStringLiteral("rbNewTranslation"));
    rbNewTranslation->setChecked(true);
    rbEditTranslation = new QRadioButton(QStringLiteral("Edit Existing Translation"), this);
    rbEditTranslation->setObjectName(QStringLiteral("rbEditTranslation"));
    cbNewLanguage = new QComboBox(this);
    cbNewLanguage->setObjectName(QStringLiteral("cbNewLanguage"));
    laBasedOn = new QLabel(QStringLiteral("Based on:"), this);
    laBasedOn->setObjectName(QStringLiteral("laBasedOn"));
    cbBaseLanguage = new QComboBox(this);
    cbBaseLanguage->setObjectName(QStringLiteral("cbBaseLanguage"));
    btLoad = new QPushButton(QStringLiteral("Load"), this);
    btLoad->setObjectName(QStringLiteral("btLoad"));
    laTranslation = new QLabel(QStringLiteral("Translation:"), this);
    laTranslation->setObjectName(QStringLiteral("laTranslation"));
    // Column 0 shows the base text and column 1 holds the editable translation. Setting the header
    // labels creates the header items that Translate later renames.
    sgTranslation = new QTableWidget(0, 2, this);
    sgTranslation->setObjectName(QStringLiteral("sgTranslation"));
    sgTranslation->setHorizontalHeaderLabels({QStringLiteral("Original"), QStringLiteral("Translation")});
    sgTranslation->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sgTranslation->verticalHeader()->setVisible(false);
    btSave = new QPushButton(QStringLiteral("Save"), this);
    btSave->setObjectName(QStringLiteral("btSave"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(rbNewTranslation, 0, 0);
    layout->addWidget(rbEditTranslation, 0, 1, 1, 2);
    layout->addWidget(cbNewLanguage, 1, 0, 2, 1, Qt::AlignBottom);
    layout->addWidget(laBasedOn, 1, 1, 1, 2);
    layout->addWidget(cbBaseLanguage, 2, 1);
    layout->addWidget(btLoad, 2, 2);
    layout->addWidget(laTranslation, 3, 0, 1, 3);
    layout->addWidget(sgTranslation, 4, 0, 1, 3);
    layout->addWidget(btSave, 5, 2, Qt::AlignRight);
    layout->setRowStretch(4, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);

    // The boxes are filled before any signal is connected, so filling them starts no reload.
    fillLanguageBoxes();

    connect(btLoad, &QPushButton::clicked, this, &TfmSelfTranslate::Load);
    connect(btSave, &QPushButton::clicked, this, [this] { Save(); });
    connect(cbNewLanguage, &QComboBox::currentIndexChanged, this, &TfmSelfTranslate::languageBoxChanged);
    connect(cbBaseLanguage, &QComboBox::currentIndexChanged, this, &TfmSelfTranslate::languageBoxChanged);
    connect(rbNewTranslation, &QRadioButton::toggled, this, &TfmSelfTranslate::modeChanged);
    // Only user edits in the translation column mark the grid dirty. The items Load creates arrive
    // while m_loading is set.
    connect(sgTranslation, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (!m_loading && item->column() == 1)
            m_dirty = true;
    });

    // The first Load uses the boxes' initial picks: new-translation mode, with the default
    // language as the target.
    Load();
    // Translation runs last, once every widget it renames exists, and replaces the English
    // captions set above.
    Translator().Translate(this);
}

TfmSelfTranslate::~TfmSelfTranslate()
{
    Translator().RemoveForm(this);
}

void TfmSelfTranslate::fillLanguageBoxes()
{
    TVeldornTranslator& translator = Translator();
    QList<std::pair<QString, QString>> existing;   // caption, code
    QList<std::pair<QString, QString>> all;
    QSet<QString> existingCaptions;
    QSet<QString> allCaptions;
    for (const QLocale& locale : InstalledLocales()) {
        // Each locale is looked at twice, without and with its country, and any code that
        // IsValidLanguageCode rejects is skipped.
        for (const bool withCountry : {false, true}) {
            const TMyLocaleInfo info = GetMyLocaleInfo(locale, withCountry);
            if (!IsValidLanguageCode(info.CountryLanguage))
                continue;
            // Captions are the duplicate test, so two codes with the same caption give one item:
            // the one found first.
            if (!allCaptions.contains(info.Caption)) {
                allCaptions.insert(info.Caption);
                all.append({info.Caption, info.CountryLanguage});
            }
            // The base box lists only languages for which IsTranslationAvailable holds, since only
            // those have lines to start from.
            if (!existingCaptions.contains(info.Caption) && translator.IsTranslationAvailable(info.CountryLanguage)) {
                existingCaptions.insert(info.Caption);
                existing.append({info.Caption, info.CountryLanguage});
            }
        }
    }
    const auto byCaption = [](const std::pair<QString, QString>& a, const std::pair<QString, QString>& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    };
    // Stable sorting keeps the discovery order among captions that are equal when case is ignored.
    std::stable_sort(existing.begin(), existing.end(), byCaption);
    std::stable_sort(all.begin(), all.end(), byCaption);

    m_loading = true;
    for (const auto& [caption, code] : existing)
        cbBaseLanguage->addItem(caption, code);
    for (const auto& [caption, code] : all)
        cbNewLanguage->addItem(caption, code);
    // The base box starts at the language in use. If that language is not listed, the box moves to
    // English, and if English is not listed either, nothing is selected.
    selectCode(cbBaseLanguage, translator.Language());
    // Without a translation in use the user still needs a text to start
    // from: English, the language every window is written in.
    if (cbBaseLanguage->currentIndex() < 0)
        selectCode(cbBaseLanguage, QStringLiteral("en"));
    selectCode(cbNewLanguage, translator.GetDefaultLanguage());
    m_loading = false;
}

QString TfmSelfTranslate::GetSelectedLanguage(const QComboBox* cb)
{
    // Returns an empty string when there is no box or nothing is selected, and Load then loads no
    // file for that side.
    if (cb == nullptr || cb->currentIndex() < 0)
        return QString();
    return cb->currentData().toString();
}

QString TfmSelfTranslate::TargetLanguage() const
{
    // In edit mode the base box also names the target, so the existing file is edited instead of a
    // new one being started.
    return GetSelectedLanguage(rbNewTranslation->isChecked() ? cbNewLanguage : cbBaseLanguage);
}

QString TfmSelfTranslate::BaseLanguage() const
{
    return GetSelectedLanguage(cbBaseLanguage);
}

void TfmSelfTranslate::Setup(const QString& aLanguage, const QString& AppInternalName, const QString& AppVersion,
                             const QString& aUrlHome)
{
    m_urlHome = aUrlHome;
    if (!AppInternalName.isEmpty())
        m_appName = AppInternalName;
    m_appVersion = AppVersion;
    // Asking for the default language means editing it. Checking the edit button unchecks the new
    // one, whose toggled signal reloads through modeChanged unless the grid is dirty.
    if (aLanguage.compare(Translator().GetDefaultLanguage(), Qt::CaseInsensitive) == 0)
        rbEditTranslation->setChecked(true);
}

void TfmSelfTranslate::modeChanged()
{
    const bool creating = rbNewTranslation->isChecked();
    // Only creating needs the separate new-language box and the Based on label. In edit mode the
    // base box alone picks the file.
    laBasedOn->setVisible(creating);
    cbNewLanguage->setVisible(creating);
    languageBoxChanged();
}

void TfmSelfTranslate::languageBoxChanged()
{
    // Box changes reload only outside a fill and only while no translation cell has been edited,
    // so an edit survives switching the boxes.
    if (!m_loading && !m_dirty)
        Load();
}

void TfmSelfTranslate::Load()
{
    TVeldornTranslator& translator = Translator();
    const QString target = TargetLanguage();
    const QString base = BaseLanguage();

    QStringList baseLines;
    // The base lines supply the left column's texts even when the target has its own file.
    if (!base.isEmpty() && translator.IsTranslationAvailable(base))
        translator.GetLanguageFile(base, baseLines);
    QStringList lines;
    if (!target.isEmpty() && translator.IsTranslationAvailable(target))
        translator.GetLanguageFile(target, lines);
    // A target without a file starts as a copy of the base file, so each key shows the base text
    // in both columns.
    if (lines.isEmpty())
        lines = baseLines;
    const TBaseTexts texts = baseTexts(baseLines);

    m_loading = true;
    sgTranslation->clearContents();
    // The count is capped at one million so that it fits the int row count.
    sgTranslation->setRowCount(int(std::min<qsizetype>(lines.size(), 1000000)));
    QString section;
    for (int row = 0; row < sgTranslation->rowCount(); ++row) {
        const QString& line = lines.at(row);
        const qsizetype eq = line.indexOf(u'=');
        auto* original = new QTableWidgetItem;
        auto* translation = new QTableWidgetItem;
        original->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // A line without '=' becomes a read-only row on both sides and keeps its full text for
        // GridLines. If it holds '[', it also changes the section for the rows after it.
        if (eq < 0) {
            if (line.contains(u'['))
                section = sectionOf(line);
            original->setText(line);
            original->setData(kHeaderRole, line);
            translation->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        } else {
            const QString key = textutils::Trim(line.left(eq));
            const QString value = textutils::Trim(line.mid(eq + 1));
            // The left cell prefers the base text in the same section, then the first base text
            // with that key anywhere, then the line's own value. For example, a target line "10003
            // = Parcourir" under [TfmMain], with a base line "10003=Browse" in that section, shows
            // Browse beside Parcourir.
            QString shown = texts.bySectionKey.value(section + QChar(0x1f) + key);
            if (shown.isEmpty())
                shown = texts.byKey.value(key, value);
            original->setText(shown.isEmpty() ? value : shown);
            original->setData(kKeyRole, key);
            translation->setText(value);
            translation->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        }
        sgTranslation->setItem(row, 0, original);
        sgTranslation->setItem(row, 1, translation);
    }
    m_loading = false;
}

QStringList TfmSelfTranslate::GridLines() const
{
    QStringList lines;
    for (int row = 0; row < sgTranslation->rowCount(); ++row) {
        const QTableWidgetItem* original = sgTranslation->item(row, 0);
        const QTableWidgetItem* translation = sgTranslation->item(row, 1);
        if (original == nullptr)
            continue;
        const QVariant header = original->data(kHeaderRole);
        if (header.isValid()) {
            // Every line without '=' is written back exactly as it was read, blank lines included.
            lines.append(header.toString());
            continue;
        }
        // Key rows are rebuilt from the stored key as "key = translation", so any spacing around
        // '=' in the source becomes single spaces.
        lines.append(original->data(kKeyRole).toString() + QStringLiteral(" = ")
                     + oneLine(translation ? translation->text() : QString()));
    }
    return lines;
}

QString TfmSelfTranslate::askSaveFile(const QString& startFile)
{
    const QString title = editorText(32015, QStringLiteral("Save the language file"));
    // A chooser set in m_saveFileChooser replaces the file dialog entirely.
    if (m_saveFileChooser)
        return m_saveFileChooser(this, title, startFile);
    // With the English fallbacks, the filter reads "Language files (*.lng);;All files (*)".
    const QString filter = QStringLiteral("%1 (*.lng);;%2 (*)")
                               .arg(editorText(32016, QStringLiteral("Language files")),
                                    editorText(32017, QStringLiteral("All files")));
    // QFileDialog asks before overwriting unless told otherwise.
    return QFileDialog::getSaveFileName(this, title, startFile, filter);
}

bool TfmSelfTranslate::Save()
{
    const QStringList lines = GridLines();
    // An empty grid has nothing that could become a language file.
    if (lines.isEmpty())
        return false;
    const QString target = TargetLanguage();
    // The user's own language folder comes first; the translator's write path is used only when
    // that folder is empty.
    QString folder = UserLanguageFolder(m_appName);
    if (folder.isEmpty())
        folder = Translator().GetPathToWrite();
    // Without a language there is no name the translator would look for:
    // the user names the file in the save dialog.
    const bool named = IsValidLanguageCode(target);
    const QString code = named ? target : QStringLiteral("language");
    // There is no automatic file name when there is no folder or no valid code; saved is then
    // false, and the loop below runs at once.
    QString fileName = folder.isEmpty() || !named ? QString()
                                                  : IncludeTrailingSeparator(folder) + code + QStringLiteral(".lng");

    bool saved = !fileName.isEmpty() && writeLanguageFile(fileName, lines);
    if (saved) {
        // The translator must look in this folder, or the new language
        // would not be found when it becomes current.
        AddTranslatorPath(folder);
    }
    // Each failure shows the error text, then a save dialog starting at the failed name or at
    // code.lng, for example language.lng for an unnamed target. This repeats until a write
    // succeeds or the user cancels, which returns false and leaves the dialog open.
    while (!saved) {
        AppMessageBox(m_saveErrorText, mb::OK | mb::ICONERROR);
        const QString start = fileName.isEmpty() ? code + QStringLiteral(".lng") : fileName;
        const QString chosen = askSaveFile(start);
        if (chosen.isEmpty())
            return false;
        fileName = chosen;
        saved = writeLanguageFile(fileName, lines);
    }
    // The result is set before the send question, so the dialog counts as accepted whatever the
    // answer.
    m_savedFileName = fileName;
    setResult(QDialog::Accepted);

    if (QFileInfo::exists(fileName)
        && AppMessageBox(m_sendQuestionText, mb::YESNO | mb::ICONQUESTION) == mb::IDYES)
        SendLanguageFile(target, fileName, m_appName, m_appVersion, m_urlHome);
    accept();
    return true;
}

void TfmSelfTranslate::Translate(quint16 iKey, const QString& value)
{
    // The two message texts are kept in members because Save shows them later, not when
    // translation runs.
    switch (iKey) {
    case 32001: setWindowTitle(value); break;
    case 32002: rbNewTranslation->setText(value); break;
    case 32003: rbEditTranslation->setText(value); break;
    case 32004: laBasedOn->setText(value); break;
    case 32005: laTranslation->setText(value); break;
    case 32007: btLoad->setText(value); break;
    case 32008: sgTranslation->horizontalHeaderItem(0)->setText(value); break;
    case 32009: sgTranslation->horizontalHeaderItem(1)->setText(value); break;
    case 32010: btSave->setText(value); break;
    case 32011: m_saveErrorText = value; break;
    case 32014: m_sendQuestionText = value; break;
    default: break;   // 32012 and 32013 are read by SendLanguageFile itself
    }
}

bool TfmSelfTranslate::SendLanguageFile(const QString& aLanguage, const QString& aFileName,
                                        const QString& AppInternalName, const QString& AppVersion,
                                        const QString& aUrlHome)
{
    // This method uses only its arguments, so SubmitSelectedTranslation can call it without any
    // dialog.
    const TTranslationSubmitResult result = PostLanguageFile(aUrlHome, aLanguage, aFileName, AppInternalName, AppVersion);
    if (result.ok) {
        AppMessageBox(editorText(32012, kResponseCaptionDefault) + QChar(u'\n') + result.response,
                      mb::OK | mb::ICONINFORMATION);
        return true;
    }
    // The \n escapes are expanded before %s takes the support address, so the English fallback
    // gives two lines ending in that address.
    QString failure = ExpandLineBreaks(editorText(32013, kSendFailureDefault));
    failure.replace(QStringLiteral("%s"), supportAddress());
    AppMessageBox(failure, mb::OK | mb::ICONINFORMATION);
    return false;
}

QString TfmSelfTranslate::ShowSelfTranslate(QWidget* parent, const QString& aLanguage, const QString& AppInternalName,
                                            const QString& AppVersion, const QString& aUrlHome)
{
    TfmSelfTranslate editor(parent);
    editor.Setup(aLanguage, AppInternalName, AppVersion, aUrlHome);
    // TargetLanguage is read after exec returns; the widgets still exist because the editor lives
    // until this function ends.
    if (editor.exec() == QDialog::Accepted)
        return editor.TargetLanguage();
    return aLanguage;
}

QString RunTranslationEditor(QWidget* parent, const QString& productName, const QString& version,
                             const QString& productUrl)
{
    TfmSelfTranslate editor(parent);
    // Starts from the language in use and, unlike ShowSelfTranslate, returns an empty string when
    // the dialog is not accepted.
    editor.Setup(Translator().Language(), productName, version, productUrl);
    if (editor.exec() != QDialog::Accepted)
        return QString();
    return editor.TargetLanguage();
}

bool SubmitSelectedTranslation(QWidget* parent, const QString& productName, const QString& version,
                               const QString& productUrl)
{
    Q_UNUSED(parent);
    TVeldornTranslator& translator = Translator();
    const QString language = translator.Language();
    // Only a language whose translation comes from a file can be sent; any other type returns
    // false, and nothing is posted.
    if (translator.GetTranslationType(language) != TTranlationLanguageFileType::tlftFile)
        return false;
    // Empty arguments fall back to a fixed product name and to the application's own version and
    // URL.
    return TfmSelfTranslate::SendLanguageFile(language, translator.GetFileName(language),
                                              productName.isEmpty() ? QStringLiteral("Brisvel") : productName,
                                              version.isEmpty() ? MyApp().Version : version,
                                              productUrl.isEmpty() ? MyApp().ProductURL : productUrl);
}
