/*
 * Builds a run's OCR settings: the mode text sets TOcrMode, and unless the mode is Never, it adds
 * the data folder and a language set resolved from requested, saved or the default.
 */
#include "app/ocrchoice.h"

#include "ocr/ocrlanguages.h"

TOcrChoice ChooseOcr(const QString& mode, const QString& requested, const QString& saved, const QString& uiLanguage)
{
    TOcrChoice choice;
    if (mode == QStringLiteral("never"))
        choice.settings.mode = TOcrMode::Never;
    else if (mode == QStringLiteral("always"))
        choice.settings.mode = TOcrMode::Always;
    if (choice.settings.mode == TOcrMode::Never)
        return choice;

    const QString folder = OcrDataFolder();
    choice.settings.dataFolder = folder;
    // A requested text made only of spaces counts as absent and falls back to saved.
    const QString named = !requested.trimmed().isEmpty() ? requested : saved;
    const TOcrLanguageChoice languages =
        named.trimmed().isEmpty() ? DefaultOcrLanguages(uiLanguage, folder) : ResolveOcrLanguages(named, folder);
    choice.settings.languages = languages.languages;
    choice.error = languages.message;
    return choice;
}
