/*
 * Keeps at most one Qt base catalogue installed, held in a function-local static so that each call
 * removes the one installed before it.
 */
#include "ui/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace {

std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

}  // namespace

bool InstallQtTranslations(const QString& languageCode)
{
    std::unique_ptr<QTranslator>& current = installed();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString code = languageCode.toLower();
    // An empty code, "default" or any code starting with en leaves no catalogue installed and
    // reports success.
    if (code.isEmpty() || code == QStringLiteral("default") || code.startsWith(QStringLiteral("en")))
        return true;
    // "pt" finds qtbase_pt_BR through the locale's own fallbacks.
    const QLocale locale(QString(code).replace(u'-', u'_'));
    auto translator = std::make_unique<QTranslator>();
    // When loading fails, the previous catalogue is already removed, so Qt's own texts stay
    // English.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current = std::move(translator);
    return true;
}
