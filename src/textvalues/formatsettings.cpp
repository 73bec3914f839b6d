/*
 * Builds the number and date conventions from a QLocale and keeps one process-wide copy, made from
 * the system locale on first use. ScopedFormatSettings replaces that copy for its lifetime and
 * then puts the saved one back.
 */
#include "textvalues/formatsettings.h"

TFormatSettings TFormatSettings::fromLocale(const QLocale& locale)
{
    TFormatSettings s;
    const QString decimal = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    // When the locale gives an empty separator, '.' and ',' are used instead.
    s.DecimalSeparator = decimal.isEmpty() ? QChar(u'.') : decimal.front();
    s.ThousandSeparator = group.isEmpty() ? QChar(u',') : group.front();
    s.ShortDateFormat = locale.dateFormat(QLocale::ShortFormat);
    // The separator is the first character of the pattern that is no field letter.
    s.DateSeparator = u'/';
    for (const QChar c : s.ShortDateFormat) {
        // Apostrophes quote literal text in Qt patterns and are skipped; 'dd.MM.yy' gives '.', and
        // a pattern with no other character keeps '/'.
        if (!c.isLetter() && c != u'\'') {
            s.DateSeparator = c;
            break;
        }
    }
    for (int month = 1; month <= 12; ++month) {
        s.ShortMonthNames << locale.monthName(month, QLocale::ShortFormat);
        s.LongMonthNames << locale.monthName(month, QLocale::LongFormat);
    }
    return s;
}

TFormatSettings& FormatSettings()
{
    static TFormatSettings settings = TFormatSettings::fromLocale(QLocale::system());
    return settings;
}

ScopedFormatSettings::ScopedFormatSettings(const TFormatSettings& settings)
    : m_saved(FormatSettings())
{
    FormatSettings() = settings;
}

ScopedFormatSettings::ScopedFormatSettings(const QLocale& locale)
    : ScopedFormatSettings(TFormatSettings::fromLocale(locale))
{
}

ScopedFormatSettings::~ScopedFormatSettings() { FormatSettings() = m_saved; }
