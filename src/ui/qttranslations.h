#pragma once
// Qt's own texts in the window's language: the buttons of message boxes and
// dialogs, the file dialog, the context menu of text boxes. They come from
// Qt's translation catalogues (Debian package qt6-translations-l10n); where
// a language has none, Qt's texts stay English. Main thread only.

#include <QString>

// Puts the catalogue for the language code ("de", "pt", "en-ca") in place of
// the one installed before; "default" or English removes it. False when no
// catalogue was found for a language other than English.
bool InstallQtTranslations(const QString& languageCode);
