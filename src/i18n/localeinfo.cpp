#include "i18n/localeinfo.h"

#include <QRegularExpression>

namespace {

// Qt names locales "language_TERRITORY" (territory may also be a UN M.49
// number such as 419); the script never appears in name().
void splitLocaleName(const QLocale& locale, QString& language, QString& country)
{
    const QString name = locale.name();
    const qsizetype underscore = name.indexOf(u'_');
    language = (underscore < 0 ? name : name.left(underscore)).toLower();
    country = underscore < 0 ? QString() : name.mid(underscore + 1).toLower();
    if (language == u"c")
        language.clear(), country.clear();
}

// Without a country the caption must name the language alone, but Qt's
// native names of some locales carry a regional qualifier ("British
// English"); the language's own locale gives the most neutral name, and when
// even that one is qualified the English name of the language is taken.
QString neutralLanguageName(const QLocale& locale)
{
    const QLocale main(locale.language());
    const QString native = main.nativeLanguageName();
    const QString english = QLocale::languageToString(locale.language());
    if (!english.isEmpty() && native.size() > english.size() && native.endsWith(english))
        return english;
    return native;
}

}  // namespace

QString GetLanguageForLocale(const QLocale& locale, bool addCountry)
{
    QString language;
    QString country;
    splitLocaleName(locale, language, country);
    if (language.isEmpty())
        return QString();
    return addCountry && !country.isEmpty() ? language + u'-' + country : language;
}

TMyLocaleInfo GetMyLocaleInfo(const QLocale& locale, bool captionCountry)
{
    TMyLocaleInfo info;
    splitLocaleName(locale, info.Language, info.Country);
    if (captionCountry) {
        info.CountryLanguage = info.Country.isEmpty() ? info.Language : info.Language + u'-' + info.Country;
        QString languageName = locale.nativeLanguageName();
        if (languageName.isEmpty())
            languageName = info.Language;
        QString countryName = locale.nativeTerritoryName();
        if (countryName.isEmpty())
            countryName = info.Country;
        info.Caption = QStringLiteral("%1 - %2 ( %3 )").arg(info.CountryLanguage, languageName, countryName);
    } else {
        info.CountryLanguage = info.Language;
        QString languageName = neutralLanguageName(locale);
        if (languageName.isEmpty())
            languageName = info.Language;
        info.Caption = QStringLiteral("%1 - %2").arg(info.Language, languageName);
    }
    return info;
}

bool IsValidLanguageCode(const QString& code)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z]{2,8}(-[A-Za-z0-9]{2,8})?$"));
    return pattern.match(code).hasMatch();
}

QList<QLocale> InstalledLocales()
{
    QList<QLocale> result;
    const QList<QLocale> all = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    for (const QLocale& locale : all) {
        if (locale.language() != QLocale::C)
            result.append(locale);
    }
    return result;
}
