/*
 * Keeps the current language code, an ordered folder list, the registered windows and the parsed
 * content of the current file. Each pass reloads the file: GetTranslateStrings calls
 * LoadLanguageFile, which calls GetLanguageFile, which takes its path from GetLanguageSource. That
 * source is a "<code>.lng" in the folder list if one exists, else the built-in resource.
 * normalisedCode lowercases codes and turns invalid ones and "default" into empty, which means no
 * file. Translate hands each parsed entry to the window, calls PostTranslate and registers the
 * window, so SetLanguage can later run a pass over every registered window again.
 */
#include "i18n/translator.h"

#include "i18n/localeinfo.h"

#include <QDir>
#include <QFileInfo>

// The resources live in this static library; nothing refers to them by
// name, so they are registered explicitly before the first lookup.
static void registerBuiltInLanguages()
{
    // The initialiser of a function-local static runs once, so the resource is registered only on
    // the first construction.
    static const bool registered = [] {
        Q_INIT_RESOURCE(i18n);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace {

QString withSeparator(const QString& folder)
{
    // An empty folder stays empty, so a candidate built from it is the bare file name.
    if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\'))
        return folder;
    return folder + u'/';
}

bool sameFolder(const QString& a, const QString& b)
{
    // cleanPath makes "lang/" and "lang/./" equal to "lang"; the comparison is still
    // case-sensitive.
    return QDir::cleanPath(a) == QDir::cleanPath(b);
}

}  // namespace

TVeldornTranslator::TVeldornTranslator(const QString& appName, const QLocale& locale)
    : m_language(kDefaultLanguage), m_currentLocale(locale), m_appName(appName)
{
    registerBuiltInLanguages();
}

void TVeldornTranslator::SetLanguage(const QString& value)
{
    // The code is stored as given; an invalid one becomes empty in normalisedCode, so a pass then
    // finds no file.
    m_language = value;
    // A window may unregister itself while being translated; work on a copy.
    const QList<ITranslatable*> forms = m_translatedForms;
    for (ITranslatable* form : forms) {
        // Skips windows that an earlier window's pass removed.
        if (m_translatedForms.contains(form))
            Translate(form);
    }
}

bool TVeldornTranslator::Translate(ITranslatable* o)
{
    // A null window is ignored and still reported as success.
    if (!o)
        return true;
    const QStringList lines = GetTranslateStrings(o->GetTranslateSectionName());
    for (const QString& line : lines) {
        const TLanguageEntry entry = ParseLanguageEntry(line);
        o->Translate(entry.key, entry.value);
    }
    // Called even when the section gave no lines, so the window can settle its fallbacks.
    o->PostTranslate();
    // A window is registered after its first pass and never listed twice.
    if (!m_translatedForms.contains(o))
        m_translatedForms.append(o);
    return true;
}

void TVeldornTranslator::RemoveForm(ITranslatable* o)
{
    m_translatedForms.removeAll(o);
}

bool TVeldornTranslator::IsRegistered(const ITranslatable* o) const
{
    return m_translatedForms.contains(const_cast<ITranslatable*>(o));
}

void TVeldornTranslator::AddPathInFront(const QString& folder)
{
    if (folder.isEmpty())
        return;
    for (const QString& known : std::as_const(m_pathList)) {
        if (sameFolder(known, folder))
            return;
    }
    // Prepending makes the newest folder win: [app] plus user gives [user, app].
    m_pathList.prepend(folder);
}

QStringList TVeldornTranslator::GetTranslateStrings(const QString& name, bool* found)
{
    LoadLanguageFile();
    const QStringList* lines = m_languageFileContent.Section(name);
    // The section "---default---" stands in for a window with no section of its own.
    if (!lines)
        lines = m_languageFileContent.Section(kDefaultSectionName);
    if (found)
        *found = lines != nullptr;
    return lines ? *lines : QStringList();
}

void TVeldornTranslator::LoadLanguageFile()
{
    // Clearing first means a language with no file leaves empty content rather than the previous
    // language's entries.
    m_languageFileContent.Clear();
    QStringList lines;
    GetLanguageFile(m_language, lines);
    m_languageFileContent.Parse(lines);
}

QString TVeldornTranslator::normalisedCode(const QString& aLang) const
{
    const QString code = aLang.isEmpty() ? m_language : aLang;
    // "default" in any case means no translation, like an invalid code.
    if (!IsValidLanguageCode(code) || code.compare(kDefaultLanguage, Qt::CaseInsensitive) == 0)
        return QString();
    // Files and resources are named in lower case; a code typed as "DE" in
    // the settings still finds de.lng on case-sensitive file systems.
    return code.toLower();
}

QString TVeldornTranslator::GetFileName(const QString& aLang, const QString& aPath) const
{
    const QString code = normalisedCode(aLang);
    if (code.isEmpty())
        return QString();
    const QString fileName = code + QStringLiteral(".lng");
    // With an explicit folder the path is built without checking that the file exists.
    if (!aPath.isEmpty())
        return withSeparator(aPath) + fileName;
    QString candidate;
    for (const QString& folder : m_pathList) {
        candidate = withSeparator(folder) + fileName;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    // When no folder has the file, the last folder's candidate is returned: [user, app] without
    // de.lng gives app/de.lng; with no folders, empty.
    return candidate;
}

QString TVeldornTranslator::GetResourceLanguageName(const QString& aLang)
{
    // Example: "en-ca" gives "EN_CA"; only the first dash is replaced.
    QString name = aLang.toUpper();
    const qsizetype dash = name.indexOf(u'-');
    if (dash >= 0)
        name[dash] = u'_';
    return name;
}

QString TVeldornTranslator::GetResourceLanguageFileName(const QString& aLang) const
{
    return QStringLiteral("LNG_") + GetResourceLanguageName(aLang.isEmpty() ? m_language : aLang);
}

QString TVeldornTranslator::ResourcePath(const QString& aLang)
{
    // Within this class it is only given codes already passed through normalisedCode.
    return QStringLiteral(":/i18n/languages/") + aLang.toLower() + QStringLiteral(".lng");
}

bool TVeldornTranslator::IsResourceLanguageFileAvailable(const QString& aLang) const
{
    const QString code = normalisedCode(aLang);
    return !code.isEmpty() && QFileInfo(ResourcePath(code)).isFile();
}

TTranlationLanguageFileType TVeldornTranslator::GetTranslationType(const QString& aLanguage) const
{
    // An empty argument means unavailable here, although normalisedCode alone would substitute the
    // current language.
    if (normalisedCode(aLanguage).isEmpty() || aLanguage.isEmpty())
        return TTranlationLanguageFileType::tlftNotAvailable;
    const QString fileName = GetFileName(aLanguage);
    // GetFileName can return a path that does not exist, hence the isFile check.
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
        return TTranlationLanguageFileType::tlftFile;
    if (IsResourceLanguageFileAvailable(aLanguage))
        return TTranlationLanguageFileType::tlftResource;
    return TTranlationLanguageFileType::tlftNotAvailable;
}

bool TVeldornTranslator::IsTranslationAvailable(const QString& aLanguage) const
{
    return GetTranslationType(aLanguage) != TTranlationLanguageFileType::tlftNotAvailable;
}

QString TVeldornTranslator::GetLanguageSource(const QString& aLanguage) const
{
    switch (GetTranslationType(aLanguage)) {
    case TTranlationLanguageFileType::tlftFile:
        return GetFileName(aLanguage);
    case TTranlationLanguageFileType::tlftResource:
        // The normalised code lets "DE" find the resource named de.lng.
        return ResourcePath(normalisedCode(aLanguage));
    case TTranlationLanguageFileType::tlftNotAvailable:
        break;
    }
    return QString();
}

void TVeldornTranslator::GetLanguageFile(const QString& aLanguage, QStringList& list) const
{
    const QString source = GetLanguageSource(aLanguage.isEmpty() ? m_language : aLanguage);
    QByteArray bytes;
    // On failure the list is left untouched, which is why LoadLanguageFile passes a fresh one.
    if (source.isEmpty() || !ReadLanguageBytes(source, bytes))
        return;
    list = SplitLanguageLines(bytes);
}

QString TVeldornTranslator::GetPathToWrite() const
{
    return m_pathList.isEmpty() ? QString() : withSeparator(m_pathList.first());
}

QString TVeldornTranslator::GetDefaultLanguage() const
{
    return GetLanguageForLocale(m_currentLocale, true);
}

QString TVeldornTranslator::GetDefaultAvailableLanguage() const
{
    // Both entries are currently the same locale. Example: en_CA tries "en-ca", then "en", and
    // falls back to "default".
    const QLocale locales[] = {GetInstallerLocale(), m_currentLocale};
    for (const QLocale& locale : locales) {
        const QString withCountry = GetLanguageForLocale(locale, true);
        if (!withCountry.isEmpty() && IsTranslationAvailable(withCountry))
            return withCountry;
        const QString withoutCountry = GetLanguageForLocale(locale, false);
        if (!withoutCountry.isEmpty() && IsTranslationAvailable(withoutCountry))
            return withoutCountry;
    }
    return kDefaultLanguage;
}
