/*
 * Locates the engine's language data, maps window languages to engine languages, and checks
 * requested languages against the installed data files. Failures produce a message naming the
 * Debian packages to install. OcrDataFolder tries $TESSDATA_PREFIX, then its tessdata subfolder,
 * when either holds a .traineddata file, and otherwise takes the first usual folder that exists.
 * Both choice functions fill TOcrLanguageChoice::languages only when nothing they need is missing.
 */
#include "ocr/ocrlanguages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Where Debian's packages put the data, newest engine first.
const char* const kUsualFolders[] = {
    "/usr/share/tesseract-ocr/5/tessdata",
    "/usr/share/tesseract-ocr/4.00/tessdata",
    "/usr/share/tessdata",
};

struct TUiLanguage {
    const char* ui;
    const char* ocr;
};

// The window's languages and Dutch, whose statements the parser reads too.
constexpr TUiLanguage kUiLanguages[] = {
    {"en", "eng"}, {"de", "deu"}, {"es", "spa"}, {"fr", "fra"}, {"it", "ita"},
    {"pl", "pol"}, {"pt", "por"}, {"ru", "rus"}, {"uk", "ukr"}, {"nl", "nld"},
};

bool holdsLanguageFiles(const QString& folder)
{
    // The empty test comes first because QDir with an empty path means the current directory.
    return !folder.isEmpty() && !QDir(folder).entryList({QStringLiteral("*.traineddata")}, QDir::Files).isEmpty();
}

// Engine language names are lower-case letters with an optional script
// part ("chi_sim"); anything else would be read as a path.
bool isLanguageName(const QString& name)
{
    // "eng" and "chi_sim" match; "en", "ENG" and "../x" do not.
    static const QRegularExpression pattern(QStringLiteral("^[a-z]{3}(_[a-z]{3,4})?$"));
    return pattern.match(name).hasMatch();
}

QString missingMessage(const QStringList& missing)
{
    QStringList packages;
    for (const QString& name : missing)
        packages << (isLanguageName(name) ? OcrLanguagePackage(name) : QString());
    packages.removeAll(QString());
    QString message = QStringLiteral("OCR language data not installed: %1").arg(missing.join(QStringLiteral(", ")));
    if (!packages.isEmpty())
        message += QStringLiteral(" (install %1)").arg(packages.join(QStringLiteral(" ")));
    return message;
}

}  // namespace

QString OcrDataFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TESSDATA_PREFIX");
    if (holdsLanguageFiles(fromEnvironment))
        return fromEnvironment;
    if (holdsLanguageFiles(fromEnvironment + QStringLiteral("/tessdata")))
        return fromEnvironment + QStringLiteral("/tessdata");
    // These folders only need to exist; whether they hold any language file is not checked.
    for (const char* folder : kUsualFolders) {
        if (QFileInfo(QString::fromLatin1(folder)).isDir())
            return QString::fromLatin1(folder);
    }
    return {};
}

QString OcrLanguageForUi(const QString& uiLanguage)
{
    // Strips a region after "-" or "_" and lowercases, so "pt-BR" and "en_CA" match "pt" and "en".
    const QString base = uiLanguage.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
    for (const TUiLanguage& known : kUiLanguages) {
        if (base == QLatin1String(known.ui))
            return QString::fromLatin1(known.ocr);
    }
    return {};
}

QString OcrLanguagePackage(const QString& language)
{
    // "chi_sim" becomes "tesseract-ocr-chi-sim".
    return QStringLiteral("tesseract-ocr-") + QString(language).replace(u'_', u'-');
}

bool OcrLanguageInstalled(const QString& language, const QString& dataFolder)
{
    // The name check comes first, so a path-like name is never joined onto the folder.
    return isLanguageName(language) && !dataFolder.isEmpty()
        && QFileInfo(QDir(dataFolder).filePath(language + QStringLiteral(".traineddata"))).isFile();
}

TOcrLanguageChoice ResolveOcrLanguages(const QString& request, const QString& dataFolder)
{
    static const QRegularExpression separators(QStringLiteral("[+,\\s]+"));
    TOcrLanguageChoice choice;
    QStringList wanted;
    // "Deu, eng+deu" becomes deu, eng: lowercased, split on plus, comma or whitespace, with later
    // duplicates dropped.
    for (const QString& name : request.toLower().split(separators, Qt::SkipEmptyParts)) {
        if (!wanted.contains(name))
            wanted << name;
    }
    for (const QString& name : std::as_const(wanted)) {
        if (!OcrLanguageInstalled(name, dataFolder))
            choice.missing << name;
    }
    if (wanted.isEmpty()) {
        choice.message = QStringLiteral("no OCR language given");
        return choice;
    }
    if (!choice.missing.isEmpty()) {
        choice.message = missingMessage(choice.missing);
        return choice;
    }
    choice.languages = wanted.join(u'+');
    return choice;
}

TOcrLanguageChoice DefaultOcrLanguages(const QString& uiLanguage, const QString& dataFolder)
{
    TOcrLanguageChoice choice;
    QStringList languages;
    const QString own = OcrLanguageForUi(uiLanguage);
    if (!own.isEmpty() && OcrLanguageInstalled(own, dataFolder))
        languages << own;
    // An English window already holds "eng", so the result is "eng" alone rather than "eng+eng".
    if (!languages.contains(QStringLiteral("eng")) && OcrLanguageInstalled(QStringLiteral("eng"), dataFolder))
        languages << QStringLiteral("eng");
    if (languages.isEmpty()) {
        // Only English is reported missing, even when the window's own language is missing too.
        choice.missing << QStringLiteral("eng");
        choice.message = missingMessage(choice.missing);
        return choice;
    }
    choice.languages = languages.join(u'+');
    return choice;
}
