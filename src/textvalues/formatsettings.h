#pragma once
// The one seam through which the text rules learn what the user's locale
// prints: separators, month names and the short date format.
//
// The process reads them from QLocale::system() on first use. Tests replace
// them with ScopedFormatSettings; the OFX writer's caller switches the
// decimal separator to "." while a file is written from the window.
// Main thread only, like the rest of the parsing state.

#include <QChar>
#include <QLocale>
#include <QString>
#include <QStringList>

struct TFormatSettings {
    QChar DecimalSeparator {u'.'};
    QChar ThousandSeparator {u','};
    QChar DateSeparator {u'/'};
    // The locale's short date pattern in QLocale notation, e.g. "M/d/yy".
    QString ShortDateFormat {QStringLiteral("M/d/yy")};
    QStringList ShortMonthNames;  // 12 entries, January first
    QStringList LongMonthNames;   // 12 entries

    static TFormatSettings fromLocale(const QLocale& locale);
};

// The process-wide settings; writable.
TFormatSettings& FormatSettings();

// Installs other settings for the lifetime of the object (tests).
class ScopedFormatSettings {
public:
    explicit ScopedFormatSettings(const TFormatSettings& settings);
    explicit ScopedFormatSettings(const QLocale& locale);
    ~ScopedFormatSettings();
    ScopedFormatSettings(const ScopedFormatSettings&) = delete;
    ScopedFormatSettings& operator=(const ScopedFormatSettings&) = delete;

private:
    TFormatSettings m_saved;
};
