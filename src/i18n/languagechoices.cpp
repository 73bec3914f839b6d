/*
 * Builds the Language menu's items from a list of locales and the translator's available files,
 * and switches the language when an item is picked. Items are deduplicated in locale order, then
 * sorted by caption with a stable sort. Of two captions that compare equal ignoring case, the
 * earlier locale therefore stays first.
 */
#include "i18n/languagechoices.h"

#include "i18n/localeinfo.h"
#include "settings/storages.h"

#include <QSet>
#include <algorithm>

TLanguageMenu AvailableLanguages(const TVeldornTranslator& translator, const QList<QLocale>& locales)
{
    TLanguageMenu menu;
    QSet<QString> seenCaptions;
    QSet<QString> seenCodes;
    for (const QLocale& locale : locales) {
        // The code with country is tried first. Only when no translation exists for it is the code
        // without country tried; a locale with neither, or with an empty code, is dropped.
        TMyLocaleInfo info = GetMyLocaleInfo(locale, true);
        if (info.CountryLanguage.isEmpty())
            continue;
        if (!translator.IsTranslationAvailable(info.CountryLanguage)) {
            info = GetMyLocaleInfo(locale, false);
            if (!translator.IsTranslationAvailable(info.CountryLanguage))
                continue;
        }
        // Qt may name the same language differently from one locale to the
        // next, so the code is checked as well as the caption: one item per
        // file.
        const QString code = info.CountryLanguage.toLower();
        const QString caption = info.Caption.toCaseFolded();
        if (seenCodes.contains(code) || seenCaptions.contains(caption))
            continue;
        seenCodes.insert(code);
        seenCaptions.insert(caption);

        TLanguageChoice choice;
        choice.code = info.CountryLanguage;
        choice.caption = info.Caption;
        choice.source = translator.GetLanguageSource(choice.code);
        choice.onDisk = translator.GetTranslationType(choice.code) == TTranlationLanguageFileType::tlftFile;
        choice.current = choice.code.compare(translator.Language(), Qt::CaseInsensitive) == 0;
        menu.choices.append(choice);
    }
    std::stable_sort(menu.choices.begin(), menu.choices.end(), [](const TLanguageChoice& a, const TLanguageChoice& b) {
        return a.caption.compare(b.caption, Qt::CaseInsensitive) < 0;
    });
    // Follows the translator's current language, which need not be among the listed choices.
    menu.canSubmitCurrent = translator.GetTranslationType(translator.Language()) == TTranlationLanguageFileType::tlftFile;
    return menu;
}

TLanguageMenu AvailableLanguages(const TVeldornTranslator& translator)
{
    return AvailableLanguages(translator, InstalledLocales());
}

bool ChooseLanguage(TVeldornTranslator& translator, const QString& code)
{
    if (code.compare(translator.Language(), Qt::CaseInsensitive) == 0)
        return false;
    translator.SetLanguage(code);
    // Stores the language the translator reports after switching, rather than the code as passed.
    AppStorage().WriteString(QStringLiteral("language"), translator.Language());
    return true;
}
