#pragma once
// The OCR settings of a run, from what the user asked for: the command
// line's --ocr and --ocr-lang, the window's saved languages, the window's
// language. Languages asked for by name must all be installed; the default
// (the window's language and English) uses what is.

#include "pdftext/ocrpages.h"

#include <QString>

struct TOcrChoice {
    TOcrSettings settings;
    QString error;  // a language asked for is not installed (names its package); empty when sound
};

// mode is "auto", "always", "never" or empty (auto). requested wins over
// saved; both empty choose the default for uiLanguage.
TOcrChoice ChooseOcr(const QString& mode, const QString& requested, const QString& saved, const QString& uiLanguage);
