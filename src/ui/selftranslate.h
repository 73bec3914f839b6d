#pragma once
// The translation editor: the user picks a language, sees every entry of a
// language file beside the text of a base language, types translations and
// saves them as "<code>.lng" (UTF-8 with a byte-order mark) in the per-user
// language folder, where the translator finds it before the built-in files.
// After saving it offers to send the file to the maker's translation
// service. Main thread only.
//
// The texts of the languages come from the process's translator
// (Translator()); the window registers with it while it lives.

#include "i18n/translatable.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TfmSelfTranslate : public QDialog, public ITranslatable {
    Q_OBJECT
public:
    // Fills both language boxes, loads the grid and translates the window.
    explicit TfmSelfTranslate(QWidget* parent = nullptr);
    ~TfmSelfTranslate() override;

    // Shows the editor modally. Returns the language code that was saved
    // when the editor closed with OK, otherwise aLanguage.
    static QString ShowSelfTranslate(QWidget* parent, const QString& aLanguage, const QString& AppInternalName,
                                     const QString& AppVersion, const QString& aUrlHome);

    // Posts the file to aUrlHome + "lib/translate.php" and tells the user
    // the outcome in a message box (the service's answer, or where to
    // e-mail the file instead). True when the service accepted it.
    static bool SendLanguageFile(const QString& aLanguage, const QString& aFileName, const QString& AppInternalName,
                                 const QString& AppVersion, const QString& aUrlHome);

    // The code of the box's selected entry, empty when none is selected.
    static QString GetSelectedLanguage(const QComboBox* cb);

    // What ShowSelfTranslate stores before showing the window; with the
    // current language equal to the user's own locale the editor starts on
    // "Edit Existing Translation".
    void Setup(const QString& aLanguage, const QString& AppInternalName, const QString& AppVersion,
               const QString& aUrlHome);

    // ITranslatable
    void Translate(quint16 iKey, const QString& value) override;
    QString GetTranslateSectionName() const override { return QStringLiteral("TfmSelfTranslate"); }
    void PostTranslate() override {}

    void Load();
    // True when a file was written (the window then closes with OK).
    bool Save();

    bool Dirty() const { return m_dirty; }
    QString TargetLanguage() const;
    QString BaseLanguage() const;
    // The grid as file lines, in grid order.
    QStringList GridLines() const;
    // The file the last successful save wrote; empty before.
    QString SavedFileName() const { return m_savedFileName; }

    // The save dialog ("Save the language file", asks before overwriting);
    // returns the chosen name, empty for Cancel. Tests answer it.
    using TSaveFileChooser = std::function<QString(QWidget* parent, const QString& title, const QString& startFile)>;
    void SetSaveFileChooser(TSaveFileChooser chooser) { m_saveFileChooser = std::move(chooser); }

private:
    void fillLanguageBoxes();
    void languageBoxChanged();
    void modeChanged();
    QString askSaveFile(const QString& startFile);

    QRadioButton* rbNewTranslation = nullptr;
    QRadioButton* rbEditTranslation = nullptr;
    QComboBox* cbNewLanguage = nullptr;     // every locale
    QComboBox* cbBaseLanguage = nullptr;    // locales with a translation
    QLabel* laBasedOn = nullptr;
    QLabel* laTranslation = nullptr;
    QPushButton* btLoad = nullptr;
    QTableWidget* sgTranslation = nullptr;
    QPushButton* btSave = nullptr;

    bool m_dirty = false;
    bool m_loading = false;
    QString m_urlHome;
    QString m_appName = QStringLiteral("Brisvel");
    QString m_appVersion;
    QString m_savedFileName;
    QString m_saveErrorText;
    QString m_sendQuestionText;
    TSaveFileChooser m_saveFileChooser;
};

// What the main window's Language menu calls. RunTranslationEditor returns
// the language to make current (the saved one, so its new texts show at
// once) or empty when the editor was cancelled. SubmitSelectedTranslation
// sends the current language's file when it is a file on disk; the product
// name, version and page default to the application's identity.
QString RunTranslationEditor(QWidget* parent, const QString& productName, const QString& version,
                             const QString& productUrl);
bool SubmitSelectedTranslation(QWidget* parent, const QString& productName = QString(),
                               const QString& version = QString(), const QString& productUrl = QString());
