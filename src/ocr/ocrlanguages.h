#pragma once
// Which language data the OCR engine reads a page with, and where that data
// is. Languages are named as the engine names them ("eng", "deu"); several
// are joined with "+" ("deu+eng"), the first one leading. Each comes from
// the Debian package tesseract-ocr-<name>.

#include <QString>
#include <QStringList>

// The folder holding the language files: $TESSDATA_PREFIX when it holds
// any, else the first of the engine's usual folders that exists; empty
// when none does.
QString OcrDataFolder();

// The engine's language for a window language code ("de", "en-ca", "pt");
// empty for a language it has no data for.
QString OcrLanguageForUi(const QString& uiLanguage);

// The Debian package holding a language's data ("deu" -> tesseract-ocr-deu).
QString OcrLanguagePackage(const QString& language);

// What a request of languages resolves to.
struct TOcrLanguageChoice {
    QString languages;     // "deu+eng": every one installed; empty when none can be used
    QStringList missing;   // asked for by name, not installed
    QString message;       // empty when nothing asked for is missing
};

// A request given by name ("deu+eng", also "deu,eng" or "deu eng"): every
// language must be installed, or the message names the packages to install.
// Names that are no language names are refused the same way.
TOcrLanguageChoice ResolveOcrLanguages(const QString& request, const QString& dataFolder);

// The default: the window's language, then English; a language whose data
// is missing is left out without a message. Empty (with a message naming
// tesseract-ocr-eng) when not even English is installed.
TOcrLanguageChoice DefaultOcrLanguages(const QString& uiLanguage, const QString& dataFolder);

// Whether the data of one language is in the folder.
bool OcrLanguageInstalled(const QString& language, const QString& dataFolder);
