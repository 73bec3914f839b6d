/*
 * Owns the single, lazily created translator of the process. The app name and the locale are read
 * only when Translator() first builds it, so they must be set before that call. That first call
 * adds the program's folder and picks the starting language. Folders added afterwards, such as the
 * per-user one, go in front of it, and ApplyStoredLanguage switches to the saved setting when it
 * differs.
 */
#include "i18n/translatoraccess.h"

#include "settings/storages.h"
#include "support/sharedops.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

namespace {

struct TTranslatorHolder {
    QString appName;
    std::optional<QLocale> locale;
    std::unique_ptr<TVeldornTranslator> translator;
};

TTranslatorHolder& holder()
{
    static TTranslatorHolder instance;
    return instance;
}

}  // namespace

TVeldornTranslator& Translator()
{
    TTranslatorHolder& h = holder();
    if (!h.translator) {
        // Without SetTranslatorLocale the system locale is used.
        h.translator = std::make_unique<TVeldornTranslator>(h.appName, h.locale.value_or(QLocale::system()));
        // Before the per-user folder is added, so the starting language sees
        // only the program's folder and the built-in files.
        if (QCoreApplication::instance())
            h.translator->PathList().append(QCoreApplication::applicationDirPath());
        // No window is registered yet, so this only stores the starting code.
        h.translator->SetLanguage(h.translator->GetDefaultAvailableLanguage());
    }
    return *h.translator;
}

void SetTranslatorAppName(const QString& name)
{
    holder().appName = name;
}

void SetTranslatorLocale(const QLocale& locale)
{
    holder().locale = locale;
}

TVeldornTranslator& AddTranslatorPath(const QString& folder)
{
    TVeldornTranslator& translator = Translator();
    translator.AddPathInFront(folder);
    return translator;
}

QString UserLanguageFolder(const QString& appInternalName)
{
    const QString base = CompanyStorage().StorageFolder();
    // Without a storage folder, no per-user language folder is made.
    if (base.isEmpty())
        return QString();
    return MakeSubFolder(appInternalName, base);
}

void ApplyStoredLanguage(TVeldornTranslator& translator)
{
    const QString stored = AppStorage().ReadString(QStringLiteral("language"), translator.Language());
    // The current language is the default for a missing setting, so only a different stored value
    // triggers a new pass.
    if (stored != translator.Language())
        translator.SetLanguage(stored);
}
