#pragma once
// What the Language menu shows and what choosing an item does. The menu
// itself belongs to the main window; this gives it the items.

#include "i18n/translator.h"

#include <QList>
#include <QLocale>
#include <QString>

struct TLanguageChoice {
    QString code;       // language code, the file's name without ".lng"
    QString caption;    // menu text, e.g. "de - Deutsch ( Deutschland )"
    QString source;     // the file on disk, or the ":/" resource path
    bool onDisk = false;
    bool current = false;   // code equals the translator's language
};

struct TLanguageMenu {
    QList<TLanguageChoice> choices;   // sorted by caption, ignoring case
    // "Submit selected translation" is offered only for a file on disk.
    bool canSubmitCurrent = false;
};

// For every locale (in the given order): its code with country when a
// translation exists for it, else its code without country when one exists;
// locales with neither are skipped, and so is a code or caption already
// listed.
TLanguageMenu AvailableLanguages(const TVeldornTranslator& translator, const QList<QLocale>& locales);
// The same over InstalledLocales().
TLanguageMenu AvailableLanguages(const TVeldornTranslator& translator);

// The user picked a language: nothing when it is the current one (ignoring
// case); otherwise the translator switches (every registered window is
// translated again) and the setting "language" of AppStorage() is written.
// True when the language changed.
bool ChooseLanguage(TVeldornTranslator& translator, const QString& code);
