#pragma once
// Language codes and menu captions of locales, from Qt's locale data.
//
// A language code is the ISO 639 language in lower case, optionally "-" and
// the ISO 3166 country in lower case ("de", "en-ca"); "default" means no
// translation. Codes reach file and resource names, so only codes that pass
// IsValidLanguageCode are ever looked up (a stored setting is untrusted).

#include <QList>
#include <QLocale>
#include <QString>

inline const QString kDefaultLanguage = QStringLiteral("default");

struct TMyLocaleInfo {
    QString Language;         // "en"
    QString Country;          // "ca"; empty when the locale has none
    QString CountryLanguage;  // the code a file is looked up by
    QString Caption;          // "en-ca - Canadian English ( Canada )"
};

// "de" / "de-de" for a locale; empty for the C locale.
QString GetLanguageForLocale(const QLocale& locale, bool addCountry);

// With captionCountry, CountryLanguage is language-country and the caption
// "code - native language ( native country )"; without, the language alone
// and "code - native language". Missing names fall back to the codes.
TMyLocaleInfo GetMyLocaleInfo(const QLocale& locale, bool captionCountry);

// Letters, digits and one "-" only, nothing a path could be built from.
bool IsValidLanguageCode(const QString& code);

// Every locale Qt knows, in Qt's order (the C locale left out).
QList<QLocale> InstalledLocales();
