#pragma once
// The process's single translator and the start-up steps around it.
// Main thread only.

#include "i18n/translator.h"

#include <QLocale>
#include <QString>

// Created on first use with the name last given to SetTranslatorAppName,
// the program's folder in PathList and the starting language
// (GetDefaultAvailableLanguage). Lives until the process ends.
TVeldornTranslator& Translator();
void SetTranslatorAppName(const QString& name);
// The user's locale the first Translator() call starts from; QLocale::system()
// unless set before that call (tests).
void SetTranslatorLocale(const QLocale& locale);
// Inserts the folder at the front of PathList unless listed already.
TVeldornTranslator& AddTranslatorPath(const QString& folder);

// The per-user language folder: "Brisvel" below the folder of the maker-wide
// settings file (CompanyStorage), created when missing. Empty when that
// store has no file yet.
QString UserLanguageFolder(const QString& appInternalName = QStringLiteral("Brisvel"));

// Start-up: when the setting "language" (default: the current language)
// differs from the current language, switch to it.
void ApplyStoredLanguage(TVeldornTranslator& translator);
