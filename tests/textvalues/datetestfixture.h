#pragma once
// Date tests start from a known state: an English (US) locale, month-day-year
// preferred, statement and current year 2024, dots separating dates; and
// leave the process-wide state as a fresh process has it.

#include "textvalues/datehelper.h"
#include "textvalues/formatsettings.h"

#include <gtest/gtest.h>

#include <optional>

// Installs the locale's settings and the known date state for its lifetime.
class DateStateScope {
public:
    explicit DateStateScope(const QLocale& locale)
        : m_settings(locale)
    {
        TDateHelper::ResetToStartState();
        TDateHelper::SetPreferredDateFormat(QStringLiteral("m/d/y"));
        TDateHelper::SetStatementYear(2024);
        TDateHelper::SetCurrentYear(2024);
        TDateHelper::ConsiderDotAsSeparator(true);
    }
    ~DateStateScope() { TDateHelper::ResetToStartState(); }
    DateStateScope(const DateStateScope&) = delete;
    DateStateScope& operator=(const DateStateScope&) = delete;

private:
    ScopedFormatSettings m_settings;
};

class DateFixture : public ::testing::Test {
protected:
    DateStateScope m_scope {QLocale(QLocale::English, QLocale::UnitedStates)};
};

struct TYmd {
    int year, month, day;
};

// The day number a converted date must have: the day at 13:00.
inline TDateTime convertedDate(const TYmd& d) { return EncodeDate(d.year, d.month, d.day) + kOneOClockPm; }

inline std::string show(TDateTime date)
{
    int y, m, d;
    if (!DecodeDate(date, y, m, d))
        return "no date (" + std::to_string(date) + ")";
    return QDate(y, m, d).toString(Qt::ISODate).toStdString() + " + " + std::to_string(TimeOf(date));
}
