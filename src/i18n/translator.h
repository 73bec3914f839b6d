#pragma once
// The translator: picks the language, finds its file (folders of PathList
// first, then the built-in resources) and hands every registered window the
// entries of its section. Main thread only.
//
// Built-in files are the Qt resources ":/i18n/languages/<code>.lng"; a file
// "<code>.lng" in a folder of PathList wins over them. The file is read again
// on every pass, so edits on disk take effect at the next window.
//
// Windows are held as plain pointers and are not owned: a window calls
// RemoveForm before it is destroyed.

#include "i18n/languagefile.h"
#include "i18n/translatable.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

enum class TTranlationLanguageFileType { tlftFile, tlftResource, tlftNotAvailable };

class TVeldornTranslator {
public:
    // locale stands for the user's locale (and the installer's choice, which
    // this platform does not record): QLocale::system() in the program, any
    // locale in tests.
    explicit TVeldornTranslator(const QString& appName, const QLocale& locale = QLocale::system());
    TVeldornTranslator(const TVeldornTranslator&) = delete;
    TVeldornTranslator& operator=(const TVeldornTranslator&) = delete;

    QString Language() const { return m_language; }
    // Stores the code and translates every registered window again.
    void SetLanguage(const QString& value);

    // One pass over the window (always true); registers it.
    bool Translate(ITranslatable* o);
    void RemoveForm(ITranslatable* o);
    bool IsRegistered(const ITranslatable* o) const;

    // Ordered folders, first match wins.
    QStringList& PathList() { return m_pathList; }
    const QStringList& PathList() const { return m_pathList; }
    // Adds the folder in front unless it is listed already.
    void AddPathInFront(const QString& folder);

    // Reloads the file; the lines of the section, else of "---default---",
    // else an empty list (found false).
    QStringList GetTranslateStrings(const QString& name, bool* found = nullptr);
    void LoadLanguageFile();

    // aPath + code + ".lng" when aPath is given; otherwise the first existing
    // candidate in PathList, or the candidate in the last folder. Empty when
    // the code is not valid or there is no folder.
    QString GetFileName(const QString& aLang = QString(), const QString& aPath = QString()) const;
    // "EN_CA" for "en-ca"; "LNG_EN_CA" as the built-in file's name.
    static QString GetResourceLanguageName(const QString& aLang);
    QString GetResourceLanguageFileName(const QString& aLang = QString()) const;
    // The Qt resource path of a built-in file (whether or not it exists).
    static QString ResourcePath(const QString& aLang);
    bool IsResourceLanguageFileAvailable(const QString& aLang = QString()) const;

    TTranlationLanguageFileType GetTranslationType(const QString& aLanguage) const;
    bool IsTranslationAvailable(const QString& aLanguage) const;
    // Where the text of the language comes from: the file on disk, else the
    // resource; empty when neither exists.
    QString GetLanguageSource(const QString& aLanguage) const;
    // The raw lines of that language's file or resource; untouched when none.
    void GetLanguageFile(const QString& aLanguage, QStringList& list) const;
    // The first folder of PathList (the per-user one once it is added).
    QString GetPathToWrite() const;

    QLocale CurrentLocale() const { return m_currentLocale; }
    void SetCurrentLocale(const QLocale& locale) { m_currentLocale = locale; }
    // No installer records a locale here: the user's locale stands for it.
    QLocale GetInstallerLocale() const { return m_currentLocale; }
    QString GetDefaultLanguage() const;
    QString GetDefaultAvailableLanguage() const;

    QString AppName() const { return m_appName; }

private:
    QString normalisedCode(const QString& aLang) const;

    QString m_language;
    QLocale m_currentLocale;
    QString m_appName;
    QList<ITranslatable*> m_translatedForms;   // not owned
    TLanguageFileContent m_languageFileContent;
    QStringList m_pathList;
};
